// Equations of one line or one circle: satisfied tests.
#include "geometry/solver/gline_equation.h"

#include "geometry/solver/gobject_kind.h"

std::int32_t gline_equation::kind() const {
  return gk_line_equation;
}

std::int32_t gline_equation::ce_type() const {
  return ce_type_of_kind(gk_line_equation);
}

namespace {

// Both brought to a unit normal, coefficient by coefficient within t.
bool same_coefficients(s_line l1, s_line l2, ZQReal t) {
  l1.normalize();
  l2.normalize();
  if (abs(l1.normal.x - l2.normal.x) > t) return false;
  if (abs(l1.normal.y - l2.normal.y) > t) return false;
  if (abs(l1.c - l2.c) > t) return false;
  return true;
}

}  // namespace

bool gline_equation::is_satisfied(ZQReal t) const {
  if (!first_end()) return true;
  return same_coefficients(first_end()->as_line(), line_, t);
}

bool gline_equation::holds_either_way(ZQReal t) const {
  if (!first_end()) return true;
  const s_line held = first_end()->as_line();
  return same_coefficients(held, line_, t) ||
         same_coefficients(held, s_line(-line_.normal.x, -line_.normal.y, -line_.c), t);
}

std::int32_t gcircle_equation::kind() const {
  return gk_circle_equation;
}

std::int32_t gcircle_equation::ce_type() const {
  return ce_type_of_kind(gk_circle_equation);
}

bool gcircle_equation::is_satisfied(ZQReal t) const {
  if (!first_end()) return true;
  const s_circle c1 = first_end()->as_circle();
  if (distance(c1.centre, circle_.centre) > t) return false;
  if (abs(c1.radius - circle_.radius) > t) return false;
  return true;
}

std::int32_t gellipse_equation::kind() const {
  return gk_ellipse_equation;
}

std::int32_t gellipse_equation::ce_type() const {
  return ce_type_of_kind(gk_ellipse_equation);
}
