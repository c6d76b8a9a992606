// The formula library's circles from three conditions: on lines, through points, touching a line
// at a point.
#include <cmath>

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/symbolic/SymFormula.h"
#include "geometry/symbolic/SymVariableContext.h"
#include "geometry/symbolic/SymVector.h"

namespace {

// Collinear to rounding: twice the area below this times the product of two sides.
constexpr double kCollinear = 1e-12;

double NumberOf(const SymScalar& e) {
  const ZQReal v = e.Value();
  return v.kind == ZQReal::Finite ? v.value : NAN;
}

}  // namespace

void SymFormula::LineConditionRow(const SymLine& line, const SymScalar& e, int f, int s,
                                  SymVector3D& row, SymScalar& rhs) const {
  const SymVector n = line.Normal();
  const SymScalar length = n.Length();
  row = SymVector3D(n.GetX(), n.GetY(), f == 0 ? SymScalar(0) : SymScalar(-s) * length);
  rhs = (SymScalar(s) * e) * length - line.C();
}

SymCircle SymFormula::CircleFromThreeLines(const SymLine& l1, const SymScalar& e1, int f1, int s1,
                                           const SymLine& l2, const SymScalar& e2, int f2, int s2,
                                           const SymLine& l3, const SymScalar& e3, int f3, int s3,
                                           int& status) const {
  SymVector3D rows[3] = {{SymScalar(0), SymScalar(0), SymScalar(0)},
                         {SymScalar(0), SymScalar(0), SymScalar(0)},
                         {SymScalar(0), SymScalar(0), SymScalar(0)}};
  SymScalar rhs[3];
  LineConditionRow(l1, e1, f1, s1, rows[0], rhs[0]);
  LineConditionRow(l2, e2, f2, s2, rows[1], rhs[1]);
  LineConditionRow(l3, e3, f3, s3, rows[2], rhs[2]);
  int singular = 0;
  const SymVector3D xyr = SolveCramer3(rows[0], rhs[0], rows[1], rhs[1], rows[2], rhs[2], singular);
  if (singular != 0) {
    status = 1;
    return SymCircle();
  }
  return SymCircle(xyr);
}

SymScalar SymFormula::TwiceTriangleArea(const SymPoint& p1, const SymPoint& p2,
                                        const SymPoint& p3) const {
  const SymScalar x1 = p1.GetX(), y1 = p1.GetY();
  const SymScalar x2 = p2.GetX(), y2 = p2.GetY();
  const SymScalar x3 = p3.GetX(), y3 = p3.GetY();
  const SymScalar d = ((((y1 * x2 - y1 * x3) - y2 * x1) + y2 * x3) + y3 * x1) - y3 * x2;
  return d.Value() < ZQReal(0) ? -d : d;
}

SymCircle SymFormula::Circumcircle(const SymPoint& p1, const SymPoint& p2, const SymPoint& p3,
                                   int& status) const {
  const SymScalar area = TwiceTriangleArea(p1, p2, p3);
  const SymScalar d12 = Distance(p1, p2), d23 = Distance(p2, p3), d13 = Distance(p1, p3);
  if (!(std::fabs(NumberOf(area)) > kCollinear * NumberOf(d13) * NumberOf(d23))) {
    status = 1;
    return SymCircle();
  }
  int parallel = 0;
  const SymPoint m =
      IntersectLines(PerpendicularBisector(p1, p3), PerpendicularBisector(p2, p3), parallel);
  if (parallel != 0) {
    status = 1;
    return SymCircle();
  }
  const SymScalar t = NameFirst(area * SymScalar(2));
  return SymCircle(m.GetX(), m.GetY(), ((d12 * d23) * d13) / t);
}

SymCircle SymFormula::CircumcircleBySines(const SymPoint& p1, const SymPoint& p2,
                                          const SymPoint& p3, const SymScalar& a,
                                          const SymScalar& alpha, int& status) const {
  const SymScalar area = TwiceTriangleArea(p1, p2, p3);
  if (!(std::fabs(NumberOf(area)) >
        kCollinear * NumberOf(Distance(p1, p3)) * NumberOf(Distance(p2, p3)))) {
    status = 1;
    return SymCircle();
  }
  int parallel = 0;
  const SymPoint m =
      IntersectLines(PerpendicularBisector(p1, p3), PerpendicularBisector(p2, p3), parallel);
  if (parallel != 0) {
    status = 1;
    return SymCircle();
  }
  return SymCircle(m.GetX(), m.GetY(), abs(a / (SymScalar(2) * sin(alpha))));
}

SymCircle SymFormula::CircleThroughPointTangentAt(const SymPoint& t, const SymPoint& a,
                                                  const SymLine& line, int& status) const {
  status = 0;
  const SymVector n = line.Normal();
  // a must lie off the line: on it (t itself included) no circle touches the line at t.
  const double offset = std::fabs(NumberOf(DotProduct(n, a) + line.C()) / NumberOf(n.Length()));
  if (!(offset > kCollinear * NumberOf(Distance(a, t)))) {
    status = 1;
    return SymCircle();
  }
  const SymLine bisector = PerpendicularBisector(t, a);
  const SymVector u = n.Perpendicular();
  const SymLine normalAtT(u, t);
  int parallel = 0;
  const SymPoint h = IntersectLines(bisector, normalAtT, parallel);
  if (parallel != 0) {
    status = 1;
    return SymCircle();
  }
  const SymScalar d = Distance(h, t);
  const SymScalar r = context_ ? context_->IntroduceVariable2(d, 1) : d;
  return SymCircle(h.GetX(), h.GetY(), r);
}
