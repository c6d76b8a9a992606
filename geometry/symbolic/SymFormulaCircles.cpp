// The formula library's circles from three conditions: on lines, through points, touching a line
// at a point.
#include <algorithm>
#include <cmath>

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/numeric/s_circle.h"
#include "geometry/symbolic/SymFormula.h"
#include "geometry/symbolic/SymVariableContext.h"
#include "geometry/symbolic/SymVector.h"

namespace {

// Collinear to rounding: twice the area below this times the product of two sides.
constexpr double kCircleCollinear = 1e-12;

double CircleNumber(const SymScalar& e) {
  const ZQReal v = e.Value();
  return v.kind == ZQReal::Finite ? v.value : NAN;
}

}  // namespace

void SymFormula::LineConditionRow(const SymLine& line, const SymScalar& e, int f, int s,
                                  SymVector3D& row, SymScalar& rhs) const {
  const SymVector n = line.Normal();
  const SymScalar length = n.Length();
  row = SymVector3D(n.GetX(), n.GetY(), f == 0 ? SymScalar(0) : SymScalar(-s * f) * length);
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
  if (!(std::fabs(CircleNumber(area)) > kCircleCollinear * CircleNumber(d13) * CircleNumber(d23))) {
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
  if (!(std::fabs(CircleNumber(area)) >
        kCircleCollinear * CircleNumber(Distance(p1, p3)) * CircleNumber(Distance(p2, p3)))) {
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
  const double offset =
      std::fabs(CircleNumber(DotProduct(n, a) + line.C()) / CircleNumber(n.Length()));
  if (!(offset > kCircleCollinear * CircleNumber(Distance(a, t)))) {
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

namespace {

// The plane |C - Pi|² - |C - Pj|² = (ei + bi r)² - (ej + bj r)², the squares of r cancelling.
void CirclesPlane(const SymPoint& pi, const SymScalar& ei, int bi, const SymPoint& pj,
                  const SymScalar& ej, int bj, SymVector3D& row, SymScalar& rhs) {
  const SymScalar dx = pj.GetX() - pi.GetX(), dy = pj.GetY() - pi.GetY();
  const SymScalar two(2);
  row = SymVector3D(two * dx, two * dy, two * (SymScalar(bj) * ej - SymScalar(bi) * ei));
  rhs = (ei - ej) * (ei + ej) + (dx * (pj.GetX() + pi.GetX()) + dy * (pj.GetY() + pi.GetY()));
}

}  // namespace

SymCircle SymFormula::NearestCircle(int count, const SymVector3D& s1, const SymVector3D& s2,
                                    const s_circle& near, int& status) const {
  const double size = std::max({1e-300, std::fabs(near.radius.value),
                                std::fabs(near.centre.x.value), std::fabs(near.centre.y.value)});
  const SymVector3D* best = nullptr;
  double bestGap = INFINITY;
  for (int i = 0; i < count && i < 2; ++i) {
    const SymVector3D& s = i == 0 ? s1 : s2;
    const double x = CircleNumber(s.X()), y = CircleNumber(s.Y()), r = CircleNumber(s.Z());
    if (!std::isfinite(x) || !std::isfinite(y) || !(r >= -1e-9 * size)) continue;
    const double gap = std::fabs(x - near.centre.x.value) + std::fabs(y - near.centre.y.value) +
                       std::fabs(r - near.radius.value);
    if (gap < bestGap) {
      bestGap = gap;
      best = &s;
    }
  }
  if (!best) {
    status = 1;
    return SymCircle();
  }
  return SymCircle(*best);
}

SymCircle SymFormula::CircleFromThreeCircleConditions(const SymPoint& p1, const SymScalar& e1,
                                                      int b1, const SymPoint& p2,
                                                      const SymScalar& e2, int b2,
                                                      const SymPoint& p3, const SymScalar& e3,
                                                      int b3, const s_circle& near, int& status,
                                                      bool doubleRoot) const {
  SymVector3D row1(SymScalar(0), SymScalar(0), SymScalar(0)), row2 = row1;
  SymScalar rhs1, rhs2;
  CirclesPlane(p1, e1, b1, p2, e2, b2, row1, rhs1);
  CirclesPlane(p2, e2, b2, p3, e3, b3, row2, rhs2);
  SymVector3D s1 = row1, s2 = row1;
  int singular = 0;
  const int count = SolveTwoPlanesAndCircleCondition(
      row1, NameFirst(rhs1), row2, NameFirst(rhs2), SymVector3D(p2.GetX(), p2.GetY(), -e2),
      SymScalar(0), b2, s1, s2, singular, doubleRoot);
  if (singular != 0) {
    status = 1;
    return SymCircle();
  }
  return NearestCircle(count, s1, s2, near, status);
}

SymCircle SymFormula::CircleFromTwoCirclesAndLine(const SymPoint& p1, const SymScalar& e1, int b1,
                                                  const SymPoint& p2, const SymScalar& e2, int b2,
                                                  const SymLine& line, const SymScalar& e, int b,
                                                  int side, const s_circle& near, int& status,
                                                  bool doubleRoot) const {
  SymVector3D row1(SymScalar(0), SymScalar(0), SymScalar(0)), row2 = row1;
  SymScalar rhs1, rhs2;
  CirclesPlane(p1, e1, b1, p2, e2, b2, row1, rhs1);
  LineConditionRow(line, e, b, side, row2, rhs2);
  SymVector3D s1 = row1, s2 = row1;
  int singular = 0;
  const int count = SolveTwoPlanesAndCircleCondition(
      row1, NameFirst(rhs1), row2, rhs2, SymVector3D(p2.GetX(), p2.GetY(), -e2), SymScalar(0), b2,
      s1, s2, singular, doubleRoot);
  if (singular != 0) {
    status = 1;
    return SymCircle();
  }
  return NearestCircle(count, s1, s2, near, status);
}

SymCircle SymFormula::CircleFromCircleAndTwoLines(const SymPoint& p, const SymScalar& e, int b,
                                                  const SymLine& l1, const SymScalar& e1, int b1,
                                                  int s1, const SymLine& l2, const SymScalar& e2,
                                                  int b2, int s2, const s_circle& near, int& status,
                                                  bool doubleRoot) const {
  SymVector3D row1(SymScalar(0), SymScalar(0), SymScalar(0)), row2 = row1;
  SymScalar rhs1, rhs2;
  LineConditionRow(l1, e1, b1, s1, row1, rhs1);
  LineConditionRow(l2, e2, b2, s2, row2, rhs2);
  SymVector3D r1 = row1, r2 = row1;
  int singular = 0;
  const int count =
      SolveTwoPlanesAndCircleCondition(row1, rhs1, row2, rhs2, SymVector3D(p.GetX(), p.GetY(), -e),
                                       SymScalar(0), b, r1, r2, singular, doubleRoot);
  if (singular != 0) {
    status = 1;
    return SymCircle();
  }
  return NearestCircle(count, r1, r2, near, status);
}
