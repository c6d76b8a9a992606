// Point kernels from distances.
#include "geometry/numeric/point_kernels.h"

#include <cmath>

#include "geometry/numeric/kernel_frame.h"
#include "geometry/numeric/line_kernels.h"
#include "geometry/numeric/numeric_scale.h"

namespace ns = numeric_scale;

namespace {

// Sizes below this share of the figure's size are rounding noise.
constexpr double kRelative = ns::kRounding;

struct xy {
  double x;
  double y;
};

xy values(const s_vector& v) {
  return {v.x.value, v.y.value};
}

double max_norm(xy v) {
  return std::fmax(std::fabs(v.x), std::fabs(v.y));
}

// The unit vector from p to q; (1, 0) when q lies on p.
xy direction(const s_point& p, const s_point& q) {
  if (ns::coincident(p, q)) return {1, 0};
  return values(ns::unit(q - p));
}

}  // namespace

s_point intersect_circles(const s_point& o1, ZQReal r1, const s_point& o2, ZQReal r2, int sign,
                          const s_point& hint, circle_meeting& status) {
  status = circle_meeting::meeting;
  if (!ns::is_finite(o1) || !ns::is_finite(o2) || !ns::is_finite(r1) || !ns::is_finite(r2) ||
      !ns::is_finite(hint)) {
    status = circle_meeting::none;
    return s_point(0, 0);
  }
  const xy p = values(o1);
  const xy d{o2.x.value - p.x, o2.y.value - p.y};
  const double D = std::hypot(d.x, d.y);
  const double a1 = std::fabs(r1.value);
  const double a2 = std::fabs(r2.value);
  const double coordinates = std::fmax(max_norm(p), max_norm(values(o2)));
  // Rounding in the coordinates shows in D, so the tolerance grows with them too.
  const double tol = kRelative * std::fmax(std::fmax(D, std::fmax(a1, a2)), coordinates);

  if (D <= tol) {
    if (std::fabs(a1 - a2) > tol) status = circle_meeting::none;
    const xy u = direction(o1, hint);
    return s_point(p.x + r1.value * u.x, p.y + r1.value * u.y);
  }
  // Both factors are at least 0 when the circles meet: the first fails when they lie apart,
  // the second when one lies inside the other.
  const double apart = a1 + a2 - D;
  const double nested = D - std::fabs(a1 - a2);
  if (apart < -tol || nested < -tol) {
    status = circle_meeting::none;
    return s_point(0, 0);
  }
  const xy u{d.x / D, d.y / D};
  // Distance from o1 to the chord's midpoint, and the half chord from the product of the four
  // factors of Heron's formula, which keeps its accuracy near tangency.
  const double a = (D + (a1 - a2) * (a1 + a2) / D) * 0.5;
  double h = 0;
  if (apart > tol && nested > tol)
    h = std::sqrt(apart * (a1 + a2 + D)) * std::sqrt(nested * (D + std::fabs(a1 - a2))) / (2 * D);
  const double k = sign * h;
  return s_point(p.x + a * u.x - k * u.y, p.y + a * u.y + k * u.x);
}

s_point intersect_circle_line(const s_point& o, ZQReal r, const s_line& l, int sign,
                              circle_meeting& status) {
  status = circle_meeting::meeting;
  s_line unit;
  if (!ns::is_finite(o) || !ns::is_finite(r) || !kernel_frame::unit_line(l, unit)) {
    status = circle_meeting::none;
    return foot_of_perpendicular(o, l);
  }
  const xy n = values(unit.normal);
  const xy p = values(o);
  const double sd = n.x * p.x + n.y * p.y + unit.c.value;
  const xy foot{p.x - sd * n.x, p.y - sd * n.y};
  const double h = std::fabs(sd);
  const double a = std::fabs(r.value);
  const double tol = kRelative * std::fmax(std::fmax(a, h), max_norm(p));
  if (std::fabs(h - a) <= tol) return s_point(foot.x, foot.y);
  if (h > a) {
    status = circle_meeting::none;
    return s_point(foot.x, foot.y);
  }
  const double k = sign * std::sqrt((a - h) * (a + h));
  // Along the line's direction, the normal turned a quarter turn anticlockwise.
  return s_point(foot.x - k * n.y, foot.y + k * n.x);
}

s_point point_at_distance_from_point_and_line(const s_point& o, ZQReal r, const s_line& l, ZQReal d,
                                              int sign, circle_meeting& status) {
  s_line unit;
  if (!ns::is_finite(d) || !kernel_frame::unit_line(l, unit)) {
    status = circle_meeting::none;
    return foot_of_perpendicular(o, offset_line(l, d));
  }
  return intersect_circle_line(o, r, offset_line(unit, d), sign, status);
}

s_point point_at_distances_from_lines(const s_line& l1, ZQReal d1, const s_line& l2, ZQReal d2,
                                      const s_point& hint, line_meeting& status) {
  s_line u1, u2;
  if (!kernel_frame::unit_line(l1, u1) || !kernel_frame::unit_line(l2, u2) || !ns::is_finite(d1) ||
      !ns::is_finite(d2) || !ns::is_finite(hint)) {
    status = line_meeting::parallel;
    return foot_of_perpendicular(hint, offset_line(l1, d1));
  }
  return intersect_lines(offset_line(u1, d1), offset_line(u2, d2), hint, status);
}

s_point point_at_distance_towards(const s_point& p, ZQReal d, const s_point& q) {
  if (!ns::is_finite(p) || !ns::is_finite(q) || !ns::is_finite(d))
    return p + d * (q - p).normalized();
  const xy u = direction(p, q);
  return s_point(p.x.value + d.value * u.x, p.y.value + d.value * u.y);
}

s_point foot_on_offset_line(const s_line& l, ZQReal d, const s_point& p) {
  s_line unit;
  if (!kernel_frame::unit_line(l, unit) || !ns::is_finite(d) || !ns::is_finite(p))
    return foot_of_perpendicular(p, offset_line(l, d));
  return foot_of_perpendicular(p, offset_line(unit, d));
}
