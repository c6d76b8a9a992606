// Numeric circles.
#include "geometry/numeric/s_circle.h"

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
  s_vector d = q - p;
  s_vector w = c.centre - p;
  ZQReal L = d.x * d.x + d.y * d.y;
  ZQReal lever = d.x * w.y - d.y * w.x;
  ZQReal disc = (c.radius * c.radius) * L - lever * lever;
  if (disc < -1e-20) return 0;
  ZQReal k = d.x * w.x + d.y * w.y;
  auto on_segment = [](const ZQReal& t) { return ZQReal(0) <= t && t <= ZQReal(1); };
  if (disc < 1e-20) {
    ZQReal t = k / L;
    if (!on_segment(t)) return 0;
    out1 = p + t * d;
    return 1;
  }
  ZQReal root = sqrt(disc);
  ZQReal inv = L.Reciprocal();
  ZQReal t1 = (k - root) * inv;
  ZQReal t2 = (k + root) * inv;
  // Each crossing is tested on its own: a segment that starts inside the circle and leaves it
  // crosses once, at the larger root.
  int count = 0;
  for (const ZQReal& t : {t1, t2}) {
    if (!on_segment(t)) continue;
    (count == 0 ? out1 : out2) = p + t * d;
    ++count;
  }
  return count;
}

s_circle transformed(const s_circle& c, const transform& t) {
  return s_circle(t.apply(c.centre), abs(t.scale() * c.radius));
}
