// Which step places a line, segment or vector from its open edges.
#include "geometry/solver/line_construction_choice.h"

#include "geometry/solver/construction.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/vertex.h"

bool choose_line_construction(vertex& v, std::unique_ptr<construction>& step, bool create) {
  const std::int32_t n = v.constraint_count();
  if (n == 0 || (n == 2 && (v.is_held() || v.has_fixed_bit()))) {
    if (create) step = std::make_unique<null_construction>(&v);
    return true;
  }
  return false;
}
