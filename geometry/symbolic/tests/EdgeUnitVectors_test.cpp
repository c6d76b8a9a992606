// Tests of the unit normals and directions of a relation at its ends, exact and numeric.
#include "geometry/symbolic/EdgeUnitVectors.h"

#include <gtest/gtest.h>

#include <cmath>

#include "geometry/solver/gdistance.h"
#include "geometry/symbolic/SymBasicGeomObj.h"
#include "geometry/symbolic/tests/support/KnownEnds.h"

namespace {

// Graph objects carrying their exact record, as the symbolic twins do.
class TwinPoint : public gpoint, public SymGCirc {
 public:
  TwinPoint(double x, double y) : gpoint(s_point(x, y)), SymGCirc(this) {
    SetPoint(SymPoint(SymScalar(ZQReal(x)), SymScalar(ZQReal(y))));
  }
};

class TwinLine : public gline, public SymGBasicLine {
 public:
  // The numeric line keeps (a, b, c) as the graph stores it; the exact one as typed.
  TwinLine(double a, double b, double c) : gline(s_line(a, b, c)), SymGBasicLine(this) {
    SetLine(SymLine(SymScalar(ZQReal(a)), SymScalar(ZQReal(b)), SymScalar(ZQReal(c)), false));
  }
};

double X(const SymVector& v) {
  return v.GetX().Value().value;
}
double Y(const SymVector& v) {
  return v.GetY().Value().value;
}

TEST(EdgeUnitVectors, NormalAtTheFirstEndOfAPointLineRelation) {
  RefCountPtr<TwinPoint> p(new TwinPoint(1, 5));
  RefCountPtr<TwinLine> l(new TwinLine(3, 4, -2));
  RefCountPtr<gdistance> r(new gdistance(p.Get(), l.Get(), ZQReal(1)));
  const SymVector n = SymEdgeUnitNormal(*r, p.Get());
  EXPECT_NEAR(X(n), 0.6, 1e-12);
  EXPECT_NEAR(Y(n), 0.8, 1e-12);
  const s_vector numeric = EdgeUnitNormal(*r, p.Get());
  EXPECT_EQ(numeric.x.value, l->as_line().normal.x.value);
  EXPECT_EQ(numeric.y.value, l->as_line().normal.y.value);
  // From the line's side, or with a point at the second end, there is no normal.
  EXPECT_EQ(X(SymEdgeUnitNormal(*r, l.Get())), 0);
  EXPECT_EQ(EdgeUnitNormal(*r, l.Get()).x.value, 0);
  RefCountPtr<TwinPoint> q(new TwinPoint(4, 9));
  RefCountPtr<gdistance> pq(new gdistance(p.Get(), q.Get(), ZQReal(5)));
  EXPECT_EQ(X(SymEdgeUnitNormal(*pq, p.Get())), 0);
  EXPECT_EQ(Y(SymEdgeUnitNormal(*pq, p.Get())), 0);
  EXPECT_EQ(EdgeUnitNormal(*pq, p.Get()).y.value, 0);
  r->detach();
  pq->detach();
}

TEST(EdgeUnitVectors, DirectionPointsFromTheOtherEndTowardsTheObject) {
  RefCountPtr<TwinPoint> p(new TwinPoint(1, 5));
  RefCountPtr<TwinPoint> q(new TwinPoint(4, 9));
  RefCountPtr<TwinLine> l(new TwinLine(0, 2, -2));
  RefCountPtr<gdistance> pq(new gdistance(p.Get(), q.Get(), ZQReal(5)));
  RefCountPtr<gdistance> pl(new gdistance(p.Get(), l.Get(), ZQReal(4)));
  // From q (4, 9) towards p (1, 5): (-3, -4) / 5, whichever end p is.
  for (gobject* towards : {static_cast<gobject*>(p.Get()), static_cast<gobject*>(q.Get())}) {
    const double sign = towards == p.Get() ? 1 : -1;
    const SymVector d = SymEdgeUnitDirection(*pq, towards);
    EXPECT_NEAR(X(d), -0.6 * sign, 1e-12);
    EXPECT_NEAR(Y(d), -0.8 * sign, 1e-12);
    const s_vector numeric = EdgeUnitDirection(*pq, towards);
    EXPECT_NEAR(numeric.x.value, -0.6 * sign, 1e-12);
    EXPECT_NEAR(numeric.y.value, -0.8 * sign, 1e-12);
  }
  // A line at the other end gives its unit normal.
  const SymVector n = SymEdgeUnitDirection(*pl, p.Get());
  EXPECT_NEAR(X(n), 0, 1e-12);
  EXPECT_NEAR(Y(n), 1, 1e-12);
  EXPECT_NEAR(EdgeUnitDirection(*pl, p.Get()).y.value, 1, 1e-12);
  pq->detach();
  pl->detach();
}

TEST(EdgeUnitVectors, EndsWithoutAnExactRecordGiveTheZeroVector) {
  auto p = known_ends::Point(0, 0);
  auto l = known_ends::Line(1, 0, 0);
  RefCountPtr<gdistance> r(new gdistance(p.Get(), l.Get(), ZQReal(1)));
  EXPECT_EQ(X(SymEdgeUnitNormal(*r, p.Get())), 0);
  EXPECT_EQ(Y(SymEdgeUnitDirection(*r, p.Get())), 0);
  // The numbers need no record.
  EXPECT_EQ(EdgeUnitNormal(*r, p.Get()).x.value, 1);
  r->detach();
}

}  // namespace
