// Axis-parallel numeric rectangles.
#include "geometry/numeric/s_region.h"

#include "geometry/numeric/quadratic_form.h"
#include "geometry/numeric/s_circle.h"
#include "geometry/numeric/s_ellipse.h"
#include "geometry/numeric/transform.h"

s_region::s_region(const s_point& P, const s_point& Q) : valid(1) {
  if (P.x <= Q.x) {
    left = P.x;
    right = Q.x;
  } else {
    left = Q.x;
    right = P.x;
  }
  if (P.y >= Q.y) {
    top = P.y;
    bottom = Q.y;
  } else {
    top = Q.y;
    bottom = P.y;
  }
}

void s_region::extend(const s_point& p) {
  if (valid == 0) {
    left = right = p.x;
    top = bottom = p.y;
    valid = 1;
    return;
  }
  if (p.x < left) left = p.x;
  if (p.x > right) right = p.x;
  if (p.y > top) top = p.y;
  if (p.y < bottom) bottom = p.y;
}

void s_region::widen_degenerate() {
  if (abs(right - left) < 1e-8) right = left + 0.1;
  if (abs(top - bottom) < 1e-8) top = bottom + 0.1;
}

bool s_region::contains(const s_point& p) const {
  if (p.x < left) return false;
  if (p.x > right) return false;
  if (p.y > top) return false;
  if (p.y < bottom) return false;
  return true;
}

bool s_region::overlaps(const s_region& other) const {
  if (left > other.right + 1e-12) return false;
  if (right < other.left - 1e-12) return false;
  if (top < other.bottom - 1e-12) return false;
  if (bottom > other.top + 1e-12) return false;
  return true;
}

s_region s_region::intersection(const s_region& other) const {
  // Disjoint rectangles have nothing in common: a copy of this one would claim an area that
  // lies outside the other.
  if (!overlaps(other)) return s_region();
  ZQReal l = left > other.left ? left : other.left;
  ZQReal b = bottom > other.bottom ? bottom : other.bottom;
  ZQReal r = right < other.right ? right : other.right;
  ZQReal t = top < other.top ? top : other.top;
  return s_region(l, b, r, t);
}

bool s_region::meets_segment(const s_point& P, const s_point& Q) const {
  if (contains(P) || contains(Q)) return true;
  const s_point ul = corner1(), ur = corner4(), lr = corner2(), ll = corner3();
  const segment_meeting apart = segment_meeting::apart;
  return segment_crossing(P, Q, ul, ur) != apart || segment_crossing(P, Q, ur, lr) != apart ||
         segment_crossing(P, Q, lr, ll) != apart || segment_crossing(P, Q, ll, ul) != apart;
}

bool s_region::meets_circle(const s_circle& c) const {
  const s_point& m = c.centre;
  const ZQReal& r = c.radius;
  const s_point corners[4] = {corner1(), corner4(), corner2(), corner3()};
  ZQReal d[4];
  int outside = 0;  // corners not inside the disc
  for (int i = 0; i < 4; ++i) {
    d[i] = distance(m, corners[i]);
    if (d[i] >= r) ++outside;
  }
  // From the centre inside, a corner outside the disc means the circle line crosses the way
  // to it; with every corner inside, the rectangle lies in the disc.
  if (contains(m)) return outside > 0;
  if (outside == 0) return false;
  if (outside < 4) return true;
  ZQReal largest = d[0];
  for (int i = 1; i < 4; ++i)
    if (d[i] > largest) largest = d[i];
  ZQReal nearest = point_segment_distance(corners[0], corners[1], m);
  for (int i = 1; i < 4; ++i) {
    ZQReal e = point_segment_distance(corners[i], corners[(i + 1) % 4], m);
    if (e < nearest) nearest = e;
  }
  return largest >= r && nearest <= r;
}

s_segment s_region::clip_line(const s_line& l, bool& visible) const {
  const ZQReal& a = l.normal.x;
  const ZQReal& b = l.normal.y;
  s_segment segment;
  if (abs(a) > abs(b))
    segment =
        s_segment(s_point(-(b * top + l.c) / a, top), s_point(-(b * bottom + l.c) / a, bottom));
  else
    segment =
        s_segment(s_point(left, -(a * left + l.c) / b), s_point(right, -(a * right + l.c) / b));
  return clip_segment(segment, *this, visible);
}

bool s_region::crosses_line(const s_line& l) const {
  int s1 = sign_of(signed_distance(corner1(), l));
  if (s1 == 0) return true;
  for (const s_point& corner : {corner2(), corner4(), corner3()})
    if (sign_of(signed_distance(corner, l)) != s1) return true;
  return false;
}

bool s_region::meets_conic(const s_ellipse& k) const {
  quadratic_form q = k.to_quadratic_form();
  const s_point corners[4] = {corner1(), corner4(), corner2(), corner3()};
  int negative = 0;
  for (const s_point& corner : corners)
    if (q.value_at(corner) < ZQReal(0)) ++negative;
  // The conic's two diameters through its centre.
  const ZQReal two(2);
  if (meets_segment(k.p1, two * k.p0 - k.p1) || meets_segment(k.p2, two * k.p0 - k.p2)) return true;
  if (negative > 0 && negative < 4) return true;
  // One sign at all four corners does not keep the curve out: a branch can enter and leave
  // through one edge, or a small oval cross it twice.
  s_point o1, o2;
  return intersect_conic_segment(corners[0], corners[1], q, o1, o2) != 0 ||
         intersect_conic_segment(corners[1], corners[2], q, o1, o2) != 0 ||
         intersect_conic_segment(corners[2], corners[3], q, o1, o2) != 0 ||
         intersect_conic_segment(corners[0], corners[3], q, o1, o2) != 0;
}

ZQReal point_segment_distance(const s_point& A, const s_point& B, const s_point& P) {
  s_vector d = B - A;
  if (d.x * d.x + d.y * d.y < 1e-20) return distance(P, A);
  ZQReal t = dot(P - A, d) * dot(d, d).Reciprocal();
  if (t < ZQReal(0)) t = ZQReal(0);
  if (t > 1) t = ZQReal(1);
  s_point foot = A + t * d;
  ZQReal dx = P.x - foot.x;
  ZQReal dy = P.y - foot.y;
  return sqrt(dx * dx + dy * dy);
}

segment_meeting segment_crossing(const s_point& A, const s_point& B, const s_point& C,
                                 const s_point& D) {
  s_vector d1 = B - A;
  s_vector d2 = D - C;
  s_vector e = C - A;
  ZQReal denominator = d1.x * d2.y - d1.y * d2.x;
  if (abs(denominator) < 1e-12) {
    if (point_segment_distance(A, B, C) < 1e-12 || point_segment_distance(A, B, D) < 1e-12)
      return segment_meeting::at_end;
    if (point_segment_distance(C, D, A) < 1e-12 || point_segment_distance(C, D, B) < 1e-12)
      return segment_meeting::crossing;
    return segment_meeting::apart;
  }
  ZQReal inv = denominator.Reciprocal();
  ZQReal s = (e.x * d2.y - e.y * d2.x) * inv;
  ZQReal u = (e.x * d1.y - e.y * d1.x) * inv;
  if (s < ZQReal(0) || s > 1 || u < ZQReal(0) || u > 1) return segment_meeting::apart;
  s_point X = A + s * d1;
  if (distance(X, C) < 1e-12 || distance(X, D) < 1e-12) return segment_meeting::at_end;
  return segment_meeting::crossing;
}

s_region transformed(const s_region& r, const transform& t) {
  s_region result;
  result.extend(t.apply(r.corner1()));
  result.extend(t.apply(r.corner3()));
  result.extend(t.apply(r.corner4()));
  result.extend(t.apply(r.corner2()));
  return result;
}
