// Whether a solved figure meets its relations: the figure's tolerance and the first unmet one.
#include "geometry/solver/relation_check.h"

#include <algorithm>
#include <cmath>

#include "geometry/numeric/numeric_scale.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/gline_equation.h"
#include "geometry/solver/gob_list.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gobject_kind.h"

namespace relation_check {

namespace {

void widen(double& size, const ZQReal& value) {
  if (numeric_scale::is_finite(value)) size = std::max(size, std::fabs(value.value));
}

}  // namespace

double figure_size(const gob_list& objects) {
  double size = 0;
  objects.for_each_live([&](gobject& o) {
    if (o.is_edge() || !o.is_defined()) return;
    if (HasShape<gpoint>(o)) {
      const s_point p = o.position();
      widen(size, p.x);
      widen(size, p.y);
    } else if (HasShape<gcircle>(o)) {
      const s_circle c = o.as_circle();
      widen(size, c.centre.x);
      widen(size, c.centre.y);
      widen(size, c.radius);
    }
  });
  return size;
}

ZQReal tolerance_for(const edge& relation, double size) {
  // All at one place the figure's lengths are exact; any positive tolerance will do then.
  const double length = kRelativeTolerance * (size > 0 ? size : 1.0);
  switch (relation.kind()) {
    case gk_angle:
    case gk_direction: return ZQReal(kAngleTolerance);
    // A line's normal has no size, its constant and a circle's centre and radius have the
    // figure's.
    case gk_line_equation:
    case gk_circle_equation: return ZQReal(std::max(length, kAngleTolerance));
    default: return ZQReal(length);
  }
}

namespace {

// The links that tie a point to a congruence or to one of the planner's angle helpers stand for
// the construction those make, not for a measure between the two.
bool is_link_end(const gobject* end) {
  return InFamily(end, graph_family::congruence) || InFamily(end, graph_family::helper);
}

}  // namespace

bool is_checked(const gobject& object) {
  if (!object.is_edge() || object.is_removed() || object.has_a(gobject::a_released) ||
      object.is_inactive() || object.is_temporary())
    return false;
  const auto& relation = static_cast<const edge&>(object);
  return !is_link_end(relation.first_end()) && !is_link_end(relation.second_end());
}

const edge* first_unmet(const gob_list& objects) {
  const double size = figure_size(objects);
  const edge* unmet = nullptr;
  objects.for_each_live([&](gobject& o) {
    if (unmet || !is_checked(o)) return;
    const auto& relation = static_cast<const edge&>(o);
    const ZQReal tolerance = tolerance_for(relation, size);
    // A line step keeps the line's own orientation, which the equation's sign need not share.
    const auto* equation = dynamic_cast<const gline_equation*>(&relation);
    const bool met =
        equation ? equation->holds_either_way(tolerance) : relation.is_satisfied(tolerance);
    if (!met) unmet = &relation;
  });
  return unmet;
}

}  // namespace relation_check
