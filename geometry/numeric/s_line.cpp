// Numeric lines.
#include "geometry/numeric/s_line.h"

void s_line::normalize() {
  ZQReal len = normal.length();
  if (abs(len) < 1e-8) return;
  ZQReal f = ZQReal(1) * len.Reciprocal();
  c = c * f;
  normal = normal * f;
}

s_line s_line::reversed() const {
  return s_line(-normal.x, -normal.y, -c);
}

ZQReal s_line::angle() const {
  return normal.angle();
}

ZQReal signed_distance(const s_point& p, const s_line& l) {
  return dot(p, l.normal) + l.c;
}

ZQReal angle_between(const s_line& l1, const s_line& l2) {
  return angle_between(l1.normal, l2.normal);
}
