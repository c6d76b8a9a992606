// Bringing an exact angle into one turn, or into one half turn, by whole periods taken from its
// cached number.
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

namespace {

// The number of half turns to take away from v so that it lands in [0, pi], and the landed
// number; false when v needs none.
bool HalfTurnsOf(const ZQReal& number, double& k, double& reduced) {
  const double half = M_PI;
  const double v = number.value;
  if (!number.IsFinite() || !std::isfinite(v) || (v >= 0 && v <= half)) return false;
  k = v < 0 ? std::floor(v / half) : std::ceil(v / half) - 1;
  reduced = std::fmod(v, half);
  if (v < 0) {
    if (reduced < 0) reduced += half;
    // A tiny negative remainder rounds up to a whole half turn, which this interval leaves out.
    if (reduced >= half) reduced = 0;
  } else if (reduced == 0) {
    reduced = half;
  }
  return true;
}

}  // namespace

SymScalar ReduceToHalfTurn(const SymScalar& angle) {
  double k = 0, reduced = 0;
  if (!HalfTurnsOf(angle.Value(), k, reduced)) return angle;
  // An exact integer count keeps the result exact; only a count beyond int stays a real.
  const SymScalar count =
      std::fabs(k) < 2147483647.0 ? SymScalar(static_cast<int>(k)) : SymScalar(ZQReal(k));
  SymScalar result = angle - count * Pi();
  result.SetValue(ZQReal(reduced));
  return result;
}

ZQReal ReduceToHalfTurn(const ZQReal& angle) {
  double k = 0, reduced = 0;
  if (!HalfTurnsOf(angle, k, reduced)) return angle;
  return ZQReal(reduced);
}
