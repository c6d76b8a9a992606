// Line kernels.
#include "geometry/numeric/line_kernels.h"

#include "geometry/numeric/transform.h"

s_line line_through(const s_point& p, const s_point& q, const s_line& fallback) {
  s_vector d = q - p;
  s_vector n = d.max_norm() < 1e-12 ? fallback.normal : d.unit_normal();
  return s_line(n, p);
}

s_line directed_line_through(const s_point& p, const s_point& q, int sign, const s_line& fallback) {
  s_vector d = sign > 0 ? q - p : p - q;
  s_vector n = d.max_norm() < 1e-12 ? fallback.normal : d.unit_normal();
  return s_line(n, p);
}

s_line offset_line(const s_line& l, ZQReal d) {
  return s_line(l.normal, l.c - d);
}

s_line line_at_angle(const s_line& l, ZQReal angle, const s_point& p) {
  s_vector n = transform::rotation(angle).apply_linear(l.normal);
  return s_line(n, p);
}

s_line line_at_angle_and_distance(const s_line& l, ZQReal angle, const s_point& p, ZQReal d) {
  return offset_line(line_at_angle(l, angle, p), -d);
}

s_line line_with_direction_at_distance(const s_vector& v, const s_point& p, ZQReal d) {
  return offset_line(s_line(v.unit_normal(), p), -d);
}

s_line parallel_line_at_distance(const s_point& p, ZQReal d, const s_line& l) {
  return offset_line(s_line(l.normal, p), -d);
}

s_line line_at_distances_from_points(const s_point& p1, ZQReal d1, const s_point& p2, ZQReal d2,
                                     int branch, const s_line& previous, int& status) {
  status = 0;
  if (abs(d1) < 1e-12 && abs(d2) < 1e-12) return directed_line_through(p1, p2, branch, previous);
  s_vector v = branch == 1 ? p2 - p1 : p1 - p2;
  ZQReal delta = branch == 1 ? d1 - d2 : d2 - d1;
  ZQReal w = dot(v, v);
  if (abs(w) < 1e-12) {
    if (abs(delta) < 1e-12) return parallel_line_at_distance(p1, d1, previous);
    status = 1;
    return previous;
  }
  ZQReal k = delta * w.Reciprocal();
  ZQReal disc = w - delta * delta;
  if (disc < -1e-12) {
    status = 1;
    return previous;
  }
  ZQReal s = abs(disc) < 1e-12 ? ZQReal(0) : sqrt(disc) / w;
  ZQReal a = -v.y * s - v.x * k;
  ZQReal b = v.x * s - v.y * k;
  // With d2 zero, p2 is put exactly on the line.
  ZQReal c = abs(d2) < 1e-12 ? -(a * p2.x + b * p2.y) : d1 - (a * p1.x + b * p1.y);
  return s_line(a, b, c);
}

s_line perpendicular_bisector(const s_point& p, const s_point& q, const s_line& fallback) {
  s_vector d = q - p;
  if (d.max_norm() < 1e-12) return s_line(fallback.normal, p);
  return s_line(d.normalized(), (p + q) * 0.5);
}

s_line angle_bisector_line(const s_line& l1, int s1, const s_line& l2, int s2) {
  s_vector u1 = s1 == -1 ? -l1.normal : l1.normal;
  s_vector u2 = s2 == -1 ? -l2.normal : l2.normal;
  s_vector dir = bisector_direction(u1, u2);
  int status = 0;
  s_point crossing = intersect_lines(l1, l2, s_point(0, 0), status);
  return s_line(dir.unit_normal(), crossing);
}

s_point foot_of_perpendicular(const s_point& p, const s_line& l) {
  return p - l.normal * (dot(l.normal, p) + l.c);
}

s_point reflect_point_in_line(const s_point& p, const s_line& l) {
  return p + ZQReal(2) * (foot_of_perpendicular(p, l) - p);
}

s_point intersect_lines(const s_line& l1, const s_line& l2, const s_point& fallback, int& status) {
  status = 0;
  const s_vector& m1 = l1.normal;
  const s_vector& m2 = l2.normal;
  ZQReal det = cross(m1, m2);
  if (!(abs(det) < 1e-6)) {
    ZQReal r = det.Reciprocal();
    return s_point(r * (m1.y * l2.c - m2.y * l1.c), r * (m2.x * l1.c - m1.x * l2.c));
  }
  if (!(abs(l1.c - l2.c) < 1e-12)) status = 1;
  return foot_of_perpendicular(fallback, l1);
}

int side_of_line(const s_point& p, const s_point& q, const s_point& r) {
  s_vector n = line_through(p, q, s_line(1, 0, 0)).normal;
  return dot(n, r - p) < 0 ? -1 : 1;
}

s_vector bisector_direction(const s_vector& a, const s_vector& b) {
  s_vector s = a + b;
  if (abs(s.max_norm()) < 1e-12) return a;
  return s.normalized();
}

ZQReal distance(const s_line& l1, const s_line& l2) {
  int status = 0;
  intersect_lines(l1, l2, s_point(0, 0), status);
  if (status == 0) return ZQReal(0);
  return signed_distance(foot_of_perpendicular(s_point(0, 0), l1), l2);
}
