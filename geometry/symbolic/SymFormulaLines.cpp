// The line formulas of the formula library: lines at an angle, along a direction, at a distance,
// with a fresh symbol for what one condition leaves free.
#include <cmath>
#include <memory>

#include "engine/core/SymScalarArithmetic.h"
#include "geometry/numeric/s_vector.h"
#include "geometry/symbolic/SymBaseVector.h"
#include "geometry/symbolic/SymFormula.h"
#include "geometry/symbolic/SymVariableContext.h"

namespace {

SymVector Turned(SymVector v, const SymScalar& angle) {
  v.Representation().Rotate(angle);
  return v;
}

// The numeric length of v from its cached components; 0 for a vanishing vector.
double NumericLength(const SymVector& v) {
  const double x = v.GetX().Value().value;
  const double y = v.GetY().Value().value;
  const double squared = x * x + y * y;
  return squared > 1e-12 ? std::sqrt(squared) : 0.0;
}

}  // namespace

SymLine SymFormula::LineAtAngleThroughPoint(SymLine line, SymScalar angle, SymPoint p) const {
  return SymLine(Turned(line.Normal(), angle), p);
}

SymLine SymFormula::LineAtAngleAtDistance(SymLine line, SymScalar angle, SymPoint p,
                                          SymScalar d) const {
  return ParallelLine(LineAtAngleThroughPoint(line, angle, p), -d);
}

SymLine SymFormula::LineAtAngleWithFreeOffset(SymLine line, SymScalar angle, ZQReal c0) const {
  const SymVector m = Turned(line.Normal(), angle);
  const ZQReal k(NumericLength(m) * c0.value);
  return SymLine(m, context_ ? context_->NewDistanceSymbol(k) : SymScalar(k));
}

SymLine SymFormula::LineAlongWithFreeOffset(SymVector v, ZQReal c0) const {
  const SymVector m = v.Perpendicular();
  const ZQReal k(NumericLength(m) * c0.value);
  return SymLine(m, context_ ? context_->NewDistanceSymbol(k) : SymScalar(k));
}

SymLine SymFormula::LineAlongAtDistance(SymVector v, SymPoint p, SymScalar d) const {
  return ParallelLine(SymLine(v.UnitPerpendicular(), p), -d);
}

SymLine SymFormula::LineThroughPointWithFreeAngle(SymPoint p, s_vector n0) const {
  double t0 = std::atan2(n0.y.value, n0.x.value);
  if (t0 < 0) t0 += 2 * M_PI;
  const SymScalar theta = context_ ? context_->NewAngleSymbol(ZQReal(t0)) : SymScalar(ZQReal(t0));
  return SymLine(SymVector(std::make_unique<SymPolarVector>(SymScalar(1), theta)), p);
}

SymLine SymFormula::LineAtDistanceWithFreeAngle(SymPoint p, SymScalar d, s_vector n0) const {
  return ParallelLine(LineThroughPointWithFreeAngle(p, n0), -d);
}
