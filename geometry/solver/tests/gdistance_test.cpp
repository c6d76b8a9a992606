// Tests of the distance edge: weights, admissible values, measures and insertability.
#include "geometry/solver/gdistance.h"

#include <gtest/gtest.h>

#include "geometry/solver/gincidence.h"
#include "support/figure.h"

namespace {

TEST(Distance, WeighsTwoUnitsOnlyBetweenTwoStraightObjects) {
  RefCountPtr<gpoint> p(new gpoint(s_point(0, 0)));
  RefCountPtr<gpoint> q(new gpoint(s_point(1, 0)));
  RefCountPtr<gline> l(new gline(s_line(0, 1, 0)));
  RefCountPtr<gline> m(new gline(s_line(0, 1, -2)));
  EXPECT_EQ(RefCountPtr<gdistance>(new gdistance(p.Get(), q.Get(), 1))->degree_weight(), 1);
  EXPECT_EQ(RefCountPtr<gdistance>(new gdistance(p.Get(), l.Get(), 1))->degree_weight(), 1);
  EXPECT_EQ(RefCountPtr<gdistance>(new gdistance(l.Get(), m.Get(), 2))->degree_weight(), 2);
}

TEST(Distance, ANegativeValueIsInadmissibleOnlyBetweenPointsOrCircles) {
  RefCountPtr<gpoint> p(new gpoint(s_point(0, 0)));
  RefCountPtr<gpoint> q(new gpoint(s_point(1, 0)));
  RefCountPtr<gline> l(new gline(s_line(0, 1, 0)));
  RefCountPtr<gdistance> pq(new gdistance(p.Get(), q.Get(), 1));
  RefCountPtr<gdistance> pl(new gdistance(p.Get(), l.Get(), 1));
  pq->set_value(-1);
  pl->set_value(-1);
  EXPECT_FALSE(pq->is_defined());
  EXPECT_TRUE(pl->is_defined()) << "a signed distance from a line";
  pq->set_value(0);
  EXPECT_TRUE(pq->is_defined());
  pq->set_value(1e-8);
  EXPECT_TRUE(pq->is_nonzero());
  pq->set_value(9.9e-9);
  EXPECT_FALSE(pq->is_nonzero());
}

TEST(Distance, MeasuresAndSatisfiedTestsAtEveryScale) {
  for (double s : {1e-7, 1e-3, 1.0, 1e4, 1e8}) {
    RefCountPtr<gpoint> p(new gpoint(s_point(s * 1, s * 1)));
    RefCountPtr<gpoint> q(new gpoint(s_point(s * 4, s * 5)));
    RefCountPtr<gline> l(new gline(s_line(3, 4, -17 * s)));   // 3x + 4y = 17 s
    RefCountPtr<gline> m(new gline(s_line(-3, -4, 27 * s)));  // parallel, 2 s from l
    RefCountPtr<gdistance> pq(new gdistance(p.Get(), q.Get(), 5 * s));
    RefCountPtr<gdistance> pl(new gdistance(q.Get(), l.Get(), 3 * s));
    RefCountPtr<gdistance> lm(new gdistance(l.Get(), m.Get(), 2 * s));
    EXPECT_NEAR(pq->measured_distance().value / s, 5, 1e-12) << s;
    EXPECT_NEAR(pl->measured_distance().value / s, 3, 1e-12) << s;
    EXPECT_NEAR(lm->measured_distance().value / s, 2, 1e-12) << s;
    EXPECT_TRUE(pq->is_satisfied(1e-9 * s));
    pq->set_value(5.01 * s);
    EXPECT_FALSE(pq->is_satisfied(1e-3 * s));
  }
  RefCountPtr<gpoint> p(new gpoint(s_point(0, 0)));
  RefCountPtr<gpoint> q(new gpoint(s_point(2, 0)));
  RefCountPtr<gdistance> d(new gdistance(p.Get(), q.Get(), 2));
  EXPECT_FALSE(d->is_satisfied(0));
  EXPECT_TRUE(d->is_satisfied(1e-300));
}

TEST(Distance, TwoLinesThroughACommonPointTakeNoDistance) {
  testfigure::figure f;
  gline* l = f.line(s_line(0, 1, 0));
  gline* m = f.line(s_line(0, 1, -1));
  gpoint* p = f.point(s_point(0, 0));
  f.relation<gincidence>(p, l);
  EXPECT_NE(f.relation<gdistance>(l, m, ZQReal(1)), nullptr) << "no common point yet";
  gline* n = f.line(s_line(0, 1, -3));
  f.relation<gincidence>(p, n);
  EXPECT_EQ(f.relation<gdistance>(l, n, ZQReal(3)), nullptr);
  EXPECT_EQ(f.relation<gdistance>(n, l, ZQReal(3)), nullptr);
}

}  // namespace
