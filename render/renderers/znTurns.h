// Unit vectors at an angle and vectors turned by an angle, for the marks of angles and directions.
#pragma once

#include <cmath>

#include "geometry/numeric/s_vector.h"

// The unit vector at the angle (radians, anticlockwise from the x axis).
inline s_vector UnitAt(double angle) {
  return s_vector(ZQReal(std::cos(angle)), ZQReal(std::sin(angle)));
}

// The vector turned anticlockwise by the angle.
inline s_vector TurnedBy(const s_vector& v, double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  return s_vector(ZQReal(c * v.x.value - s * v.y.value), ZQReal(s * v.x.value + c * v.y.value));
}
