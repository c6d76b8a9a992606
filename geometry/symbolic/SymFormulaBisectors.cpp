// The formula library's bisectors: of two points and of two lines.
#include <cmath>
#include <memory>
#include <utility>

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/symbolic/SymBaseVector.h"
#include "geometry/symbolic/SymFormula.h"
#include "geometry/symbolic/SymVector.h"

SymLine SymFormula::PerpendicularBisector(SymPoint a, SymPoint b) const {
  const SymScalar nx = b.GetX() - a.GetX();
  const SymScalar ny = b.GetY() - a.GetY();
  const SymScalar mx = (a.GetX() + b.GetX()) / SymScalar(2);
  const SymScalar my = (a.GetY() + b.GetY()) / SymScalar(2);
  return SymLine(SymVector(nx, ny, false), -(nx * mx + ny * my));
}

SymVector SymFormula::BisectorDirection(SymVector u, SymVector v) const {
  const auto* pu = dynamic_cast<const SymPolarVector*>(&u.Representation());
  const auto* pv = dynamic_cast<const SymPolarVector*>(&v.Representation());
  if (!pu || !pv) return u.Normalized() + v.Normalized();
  const SymScalar a = u.Angle();
  const SymScalar b = v.Angle();
  SymScalar theta = (a + b) / SymScalar(2);
  // The mean of two angles more than a half turn apart points away from both.
  if (abs((a - b).Value()).value > M_PI) theta = theta + Pi();
  return SymVector(std::make_unique<SymPolarVector>(SymScalar(1), theta));
}

SymLine SymFormula::BisectorOfLines(SymLine l1, int s1, SymLine l2, int s2, SymPoint p,
                                    bool throughPoint, int& status) const {
  status = 0;
  const SymVector n1 = s1 == -1 ? l1.Normal().Negated() : l1.Normal();
  const SymVector n2 = s2 == -1 ? l2.Normal().Negated() : l2.Normal();
  const SymVector d = BisectorDirection(n1, n2).Perpendicular();
  const SymPoint through = throughPoint ? p : IntersectLines(std::move(l1), std::move(l2), status);
  return SymLine(d, through);
}
