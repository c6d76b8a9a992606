// Numeric circles.
#include "geometry/numeric/s_circle.h"

#include <algorithm>
#include <cmath>

#include "geometry/numeric/numeric_scale.h"
#include "geometry/numeric/s_ellipse.h"
#include "geometry/numeric/transform.h"

s_vector3D s_circle::to_vector3D() const {
  return s_vector3D(centre.x, centre.y,
                    centre.x * centre.x + centre.y * centre.y - radius * radius);
}

s_ellipse s_circle::to_ellipse() const {
  return s_ellipse(1, 1, 0, -centre.x, -centre.y,
                   (centre.x * centre.x + centre.y * centre.y) - radius * radius);
}

ZQReal distance(const s_line& l, const s_circle& c) {
  return abs(signed_distance(c.centre, l)) - c.radius;
}

ZQReal distance(const s_circle& c1, const s_circle& c2) {
  ZQReal d = distance(c1.centre, c2.centre);
  const ZQReal& r1 = c1.radius;
  const ZQReal& r2 = c2.radius;
  if (d > (r1 + r2) + 1e-12) return d - (r1 + r2);
  if (r1 > (d + r2) - 1e-12) return r1 - (d + r2);
  if (r2 > (d + r1) - 1e-12) return r2 - (d + r1);
  return d - (r1 + r2);
}

int intersect_segment_circle(const s_point& p, const s_point& q, const s_circle& c, s_point& out1,
                             s_point& out2) {
  namespace ns = numeric_scale;
  if (!ns::is_finite(p) || !ns::is_finite(q) || !ns::is_finite(c.centre) ||
      !ns::is_finite(c.radius))
    return 0;
  // In units of the segment: t runs from 0 at p to 1 at q. Everything on doubles, judged
  // against the size of the terms, so the answer does not change with the figure's size.
  const double dx = q.x.value - p.x.value, dy = q.y.value - p.y.value;
  const double wx = c.centre.x.value - p.x.value, wy = c.centre.y.value - p.y.value;
  const double r = c.radius.value;
  const double L = dx * dx + dy * dy;
  if (L == 0) return 0;
  const double lever = dx * wy - dy * wx;
  const double reach = (r * r) * L;
  const double disc = reach - lever * lever;
  // Tangent when the discriminant is rounding of the two squares it is the difference of.
  const double tangent_band = ns::kRounding * (reach + lever * lever);
  if (disc < -tangent_band) return 0;
  const double k = dx * wx + dy * wy;
  auto on_segment = [](double t) { return 0 <= t && t <= 1; };
  auto at = [&](double t) { return s_point(p.x.value + t * dx, p.y.value + t * dy); };
  if (disc <= tangent_band) {
    const double t = k / L;
    if (!on_segment(t)) return 0;
    out1 = at(t);
    return 1;
  }
  // The root away from k without cancellation, the other from the product of the roots,
  // (k² - disc)/L², that is (|w|²·L - r²·L)/L² = (|w|² - r²)/L.
  const double root = std::sqrt(disc);
  const double far = k >= 0 ? (k + root) / L : (k - root) / L;
  const double near = far != 0 ? ((wx * wx + wy * wy) - r * r) / (L * far) : 0.0;
  const double t1 = std::min(far, near);
  const double t2 = std::max(far, near);
  // Each crossing is tested on its own: a segment that starts inside the circle and leaves it
  // crosses once, at the larger root.
  int count = 0;
  for (double t : {t1, t2}) {
    if (!on_segment(t)) continue;
    (count == 0 ? out1 : out2) = at(t);
    ++count;
  }
  return count;
}

s_circle transformed(const s_circle& c, const transform& t) {
  return s_circle(t.apply(c.centre), abs(t.scale() * c.radius));
}
