// The line formulas of the formula library: lines at an angle, along a direction, at a distance,
// with a fresh symbol for what one condition leaves free.
#include <cmath>
#include <memory>

#include "engine/nodes/SymScalarArithmetic.h"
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

SymLine SymFormula::LineThroughTwoPoints(SymPoint p1, SymPoint p2, int branch, SymScalar s,
                                         bool sKnown, SymScalar v, bool useDirection) const {
  const SymVector n = NormalThroughTwoPoints(p1, p2, branch, s, sKnown, v, useDirection);
  return LineWithNamedOffset(n, OffsetThrough(n, p1));
}

SymVector SymFormula::NormalThroughTwoPoints(const SymPoint& p1, const SymPoint& p2, int branch,
                                             const SymScalar& s, bool sKnown, const SymScalar& v,
                                             bool useDirection) const {
  if (useDirection) {
    SymVector w(std::make_unique<SymPolarVector>(SymScalar(1), v));
    if (branch < 0) w = w.Negated();
    return w.Perpendicular();
  }
  const SymVector u = branch > 0 ? p2 - p1 : p1 - p2;
  SymVector n = u.Perpendicular();
  if (sKnown) n = SymVector(n.GetX() / s, n.GetY() / s, true);
  return n;
}

SymScalar SymFormula::OffsetThrough(const SymVector& normal, const SymPoint& p1) const {
  return DotProduct(normal.Negated(), p1);
}

SymLine SymFormula::LineWithNamedOffset(const SymVector& normal, const SymScalar& offset) const {
  return SymLine(normal, NameSecond(offset));
}

SymLine SymFormula::LineWithNamedOffsetAgain(const SymVector& normal, const SymScalar& offset,
                                             const SymScalar& last, SymKeptName& kept) const {
  if (!context_) return LineWithNamedOffset(normal, offset);
  return SymLine(normal, context_->IntroduceVariable2Again(offset, last, kept));
}

SymLine SymFormula::LineAtDistancesFromTwoPoints(SymPoint p1, SymScalar d1, SymPoint p2,
                                                 SymScalar d2, int branch, int& status) const {
  status = 0;
  const SymVector u = branch == 1 ? p2 - p1 : p1 - p2;
  const SymScalar e = branch == 1 ? d1 - d2 : d2 - d1;
  const SymScalar D = NameSecond(DotProduct(u, u));
  const SymScalar f = e / D;
  const SymScalar g = sqrt(D - e * e) / D;
  const SymScalar ux = u.GetX();
  const SymScalar uy = u.GetY();
  // n = g·perp(u) - f·u: unit, since |u|² (f² + g²) = 1.
  const SymScalar h = NameFirst((-uy) * g - ux * f);
  const SymScalar l = NameFirst((-uy) * f + ux * g);
  // With d2 exactly zero the line goes through p2 itself, not through p2 up to rounding.
  const SymScalar c = d2.IsZero() ? NameFirst(-(h * p2.GetX() + l * p2.GetY()))
                                  : NameFirst((-(h * p1.GetX() + l * p1.GetY())) + d1);
  return SymLine(SymVector(h, l, true), c);
}
