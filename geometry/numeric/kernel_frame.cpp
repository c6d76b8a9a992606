// Local frames of the distance kernels.
#include "geometry/numeric/kernel_frame.h"

#include <cmath>

#include "geometry/numeric/numeric_scale.h"

bool kernel_frame::unit_line(const s_line& l, s_line& out) {
  namespace ns = numeric_scale;
  if (!ns::is_finite(l.normal) || !ns::is_finite(l.c)) return false;
  const double length = ns::magnitude(l.normal);
  if (!(length > 0) || !std::isfinite(length)) return false;
  out = ns::unit_line(l);
  return true;
}

kernel_frame::kernel_frame(const s_point& origin)
    : origin_x(origin.x.value), origin_y(origin.y.value) {}

void kernel_frame::include(const s_point& p) {
  extent = std::fmax(extent, std::fabs(p.x.value - origin_x));
  extent = std::fmax(extent, std::fabs(p.y.value - origin_y));
}

void kernel_frame::include_length(ZQReal length) {
  extent = std::fmax(extent, std::fabs(length.value));
}

void kernel_frame::include(const s_line& l) {
  extent = std::fmax(
      extent, std::fabs(l.c.value + l.normal.x.value * origin_x + l.normal.y.value * origin_y));
}

int kernel_frame::exponent() const {
  if (!(extent > 0)) return 0;
  int e = 0;
  std::frexp(extent, &e);
  return e;
}

s_point kernel_frame::to_frame(const s_point& p) const {
  const int e = exponent();
  return s_point(std::ldexp(p.x.value - origin_x, -e), std::ldexp(p.y.value - origin_y, -e));
}

ZQReal kernel_frame::to_frame(ZQReal length) const {
  return std::ldexp(length.value, -exponent());
}

s_line kernel_frame::to_frame(const s_line& l) const {
  const double c = l.c.value + l.normal.x.value * origin_x + l.normal.y.value * origin_y;
  return s_line(l.normal.x, l.normal.y, std::ldexp(c, -exponent()));
}

s_point kernel_frame::from_frame(const s_point& p) const {
  const int e = exponent();
  return s_point(origin_x + std::ldexp(p.x.value, e), origin_y + std::ldexp(p.y.value, e));
}

ZQReal kernel_frame::length_from_frame(ZQReal length) const {
  return std::ldexp(length.value, exponent());
}
