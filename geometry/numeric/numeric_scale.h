// Scale-free helpers of the kernels: magnitudes, unit directions and tests relative to a size.
#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "engine/core/ZQReal.h"
#include "geometry/numeric/s_line.h"
#include "geometry/numeric/s_vector.h"

// A figure can be drawn at any size, and ZQReal's own arithmetic flushes magnitudes below 1e-12
// (a reciprocal becomes infinite, a square root 0). The kernels therefore compute on the plain
// doubles of finite values and judge every quantity against the size of what it came from.
namespace numeric_scale {

// Two values closer than this, relative to the size they are measured against, are one value:
// a few thousand rounding errors of a double.
inline constexpr double kRounding = 1e-12;

// A finite kind holding an IEEE finite value.
inline bool is_finite(const ZQReal& x) {
  return x.kind == ZQReal::Finite && std::isfinite(x.value);
}
inline bool is_finite(const s_vector& v) {
  return is_finite(v.x) && is_finite(v.y);
}

// The largest magnitude of the values.
inline double largest(std::initializer_list<double> values) {
  double m = 0;
  for (double v : values) m = std::max(m, std::fabs(v));
  return m;
}

// The largest coordinate magnitude of the points: the size rounding of their differences
// depends on.
inline double coordinate_size(std::initializer_list<s_vector> points) {
  double m = 0;
  for (const s_vector& p : points) m = std::max({m, std::fabs(p.x.value), std::fabs(p.y.value)});
  return m;
}

// Whether |x| is no more than rounding relative to size.
inline bool negligible(double x, double size) {
  return std::fabs(x) <= kRounding * size;
}

// p and q are one point: they differ by no more than rounding of their coordinates. Only
// exactly equal points coincide when both are at the origin.
inline bool coincident(const s_vector& p, const s_vector& q) {
  s_vector d = q - p;
  return coordinate_size({d}) <= kRounding * coordinate_size({p, q});
}

// The Euclidean length, without overflow or underflow.
inline double magnitude(const s_vector& v) {
  return std::hypot(v.x.value, v.y.value);
}

// v / |v| for every nonzero finite v, however short; a zero or non-finite vector is answered as
// s_vector::normalize answers it.
inline s_vector unit(const s_vector& v) {
  if (!is_finite(v)) return v.normalized();
  double len = magnitude(v);
  if (len == 0) return s_vector(1, 0);
  return s_vector(v.x.value / len, v.y.value / len);
}

// v turned a quarter turn anticlockwise, with length 1.
inline s_vector unit_normal(const s_vector& v) {
  return unit(s_vector(-v.y, v.x));
}

// The line with its normal scaled to length 1, its constant with it; a line without a finite
// nonzero normal is left as it is.
inline s_line unit_line(const s_line& l) {
  if (!is_finite(l.normal) || !is_finite(l.c)) return l;
  double len = magnitude(l.normal);
  if (len == 0) return l;
  return s_line(l.normal.x.value / len, l.normal.y.value / len, l.c.value / len);
}

// a / b on the doubles when both are finite, so that a small divisor does not turn into an
// infinity; otherwise the extended-real quotient.
inline ZQReal quotient(const ZQReal& a, const ZQReal& b) {
  if (is_finite(a) && is_finite(b) && b.value != 0) return ZQReal(a.value / b.value);
  return a / b;
}

}  // namespace numeric_scale
