// The formula library of one figure engine.
#include "geometry/symbolic/SymFormula.h"

#include "engine/core/SymScalarArithmetic.h"
#include "geometry/symbolic/SymVariableContext.h"

SymLine SymFormula::LineThroughPoints(const SymPoint& p1, const SymPoint& p2) const {
  const SymScalar dx = p2.GetX() - p1.GetX();
  const SymScalar dy = p2.GetY() - p1.GetY();
  return SymLine(SymVector(-dy, dx, false), p1);
}

SymPoint SymFormula::FootOfPerpendicular(const SymPoint& p, const SymLine& line) const {
  const SymScalar a = line.A();
  const SymScalar b = line.B();
  // The squared normal length divides both coordinates: named once when it is not 0 or 1.
  SymScalar s = line.Normal().LengthSquared();
  if (context_) s = context_->IntroduceVariable(s, 0);
  const SymScalar t = (a * p.GetX() + b * p.GetY() + line.C()) / s;
  return SymPoint(p.GetX() - t * a, p.GetY() - t * b);
}

SymLine SymFormula::ParabolaAxis(const SymPoint& vertex, const SymPoint& focus) const {
  return LineThroughPoints(vertex, focus);
}
