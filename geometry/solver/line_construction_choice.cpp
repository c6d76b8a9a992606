// Which step places a line, segment or vector from its open edges.
#include "geometry/solver/line_construction_choice.h"

#include <vector>

#include "geometry/solver/construct_l_a.h"
#include "geometry/solver/construct_l_d.h"
#include "geometry/solver/construct_l_dir.h"
#include "geometry/solver/construction.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/image_construction_choice.h"
#include "geometry/solver/vertex.h"

bool choose_line_construction(vertex& v, std::unique_ptr<construction>& step, bool create) {
  const std::int32_t n = v.constraint_count();
  edge* e1 = v.first_open_edge();
  edge* e2 = e1 ? v.next_open_edge() : nullptr;
  const std::int32_t c1 = e1 ? e1->ce_type() : ce_none;
  const std::int32_t c2 = e2 ? e2->ce_type() : ce_none;
  gobject* self = &v;
  if (n == 0) return offer_step<null_construction>(step, create, self);
  if (n == 1) {
    if (c1 == ce_distance) return offer_step<construct_l_d>(step, create, self, e1);
    if (c1 == ce_angle) return offer_step<construct_l_a>(step, create, self, e1);
    if (c1 == ce_direction) return offer_step<construct_l_dir>(step, create, self, e1);
    return false;
  }
  if (n == 2) {
    if (v.is_held() || v.has_fixed_bit()) return offer_step<null_construction>(step, create, self);
    if (c1 == ce_distance && e1->degree_weight() == 2)
      return offer_step<construct_l_parallel_d>(step, create, self, e1);
    if (c1 == ce_distance && c2 == ce_distance)
      return offer_step<construct_l_d_d>(step, create, self, e1, e2);
    if (c1 == ce_distance && c2 == ce_angle)
      return offer_step<construct_l_a_d>(step, create, self, e2, e1);
    if (c1 == ce_distance && c2 == ce_direction)
      return offer_step<construct_l_dir_d>(step, create, self, e2, e1);
    if (c1 == ce_dependency && !e2 && e1->second_end() == self)
      return offer_step<null_construction>(step, create, self);
    if (c1 == ce_image && !e2) return choose_image_construction(v, *e1, step, create);
    if (c1 == ce_equation && !e2) return offer_step<construct_l_equation>(step, create, self, e1);
    return false;
  }
  return false;
}
