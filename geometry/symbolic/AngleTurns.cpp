// Bringing an exact angle into one turn by whole turns taken from its cached number.
#include "geometry/symbolic/AngleTurns.h"

#include <cmath>

#include "engine/core/SymScalarArithmetic.h"

SymScalar ReduceToOneTurn(const SymScalar& angle) {
  const ZQReal& number = angle.Value();
  const double turn = 2 * M_PI;
  const double v = number.value;
  if (!number.IsFinite() || !std::isfinite(v) || (v >= 0 && v <= turn)) return angle;
  const double k = v < 0 ? std::floor(v / turn) : std::ceil(v / turn) - 1;
  double reduced = std::fmod(v, turn);
  if (v < 0) {
    if (reduced < 0) reduced += turn;
    // A tiny negative remainder rounds up to a whole turn, which this interval leaves out.
    if (reduced >= turn) reduced = 0;
  } else if (reduced == 0) {
    reduced = turn;
  }
  SymScalar result = angle - SymScalar(ZQReal(k)) * (SymScalar(2) * Pi());
  result.SetValue(ZQReal(reduced));
  return result;
}
