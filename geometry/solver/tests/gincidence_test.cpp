// Tests of the satisfied tests of incidence, tangency, concentric, coordinate, angle,
// direction and equation edges.
#include "geometry/solver/gincidence.h"

#include <gtest/gtest.h>

#include <cmath>

#include "geometry/solver/gangle.h"
#include "geometry/solver/gconcentric.h"
#include "geometry/solver/gcoordinates.h"
#include "geometry/solver/gdirection.h"
#include "geometry/solver/gline_equation.h"
#include "geometry/solver/gradius.h"
#include "geometry/solver/gtangency.h"
#include "support/figure.h"

namespace {

TEST(Incidence, APointOnACircleMustLieAtTheRadius) {
  for (double s : {1e-6, 1.0, 1e6}) {
    RefCountPtr<gbasic_circle> c(new gbasic_circle(s_circle(s_point(s, 2 * s), ZQReal(2 * s))));
    RefCountPtr<gpoint> on(new gpoint(s_point(s, 4 * s)));
    RefCountPtr<gpoint> off(new gpoint(s_point(s, 3 * s)));
    RefCountPtr<gincidence> a(new gincidence(on.Get(), c.Get()));
    RefCountPtr<gincidence> b(new gincidence(off.Get(), c.Get()));
    EXPECT_TRUE(a->is_satisfied(1e-9 * s)) << s;
    EXPECT_FALSE(b->is_satisfied(1e-3 * s)) << s << ": the centre is not on the circle";
  }
  RefCountPtr<gline> l(new gline(s_line(0, 1, -1)));
  RefCountPtr<gpoint> p(new gpoint(s_point(7, 1)));
  RefCountPtr<gpoint> q(new gpoint(s_point(7, 1.5)));
  EXPECT_TRUE(RefCountPtr<gincidence>(new gincidence(p.Get(), l.Get()))->is_satisfied(1e-9));
  EXPECT_FALSE(RefCountPtr<gincidence>(new gincidence(q.Get(), l.Get()))->is_satisfied(1e-3));
}

TEST(Tangency, ResidualIsTheGapBetweenTheCurves) {
  RefCountPtr<gbasic_circle> c(new gbasic_circle(s_circle(s_point(0, 0), ZQReal(1))));
  RefCountPtr<gbasic_circle> d(new gbasic_circle(s_circle(s_point(3, 0), ZQReal(2))));
  RefCountPtr<gline> l(new gline(s_line(0, 1, -1)));
  RefCountPtr<gline> m(new gline(s_line(0, 1, -3)));
  EXPECT_TRUE(RefCountPtr<gtangency>(new gtangency(c.Get(), d.Get()))->is_satisfied(1e-9));
  EXPECT_TRUE(RefCountPtr<gtangency>(new gtangency(l.Get(), c.Get()))->is_satisfied(1e-9));
  EXPECT_NEAR(RefCountPtr<gtangency>(new gtangency(c.Get(), m.Get()))->residual().value, 2, 1e-12);
}

TEST(Coordinates, BoundsAreInclusive) {
  RefCountPtr<gpoint> p(new gpoint(s_point(1, 2)));
  RefCountPtr<gcoordinates> c(new gcoordinates(p.Get(), s_vector(1.5, 2)));
  EXPECT_TRUE(c->is_satisfied(ZQReal(0.5)));
  EXPECT_FALSE(c->is_satisfied(ZQReal(0.49)));
  EXPECT_EQ(c->degree_weight(), 2);
}

TEST(Angle, MeasuresOnTheCircleOfAngles) {
  RefCountPtr<gline> l(new gline(s_line(0, 1, 0)));
  RefCountPtr<gline> m(new gline(s_line(std::sin(0.001), std::cos(0.001), 0)));
  RefCountPtr<gangle> a(new gangle(l.Get(), m.Get(), ZQReal(0.001), 0, 0));
  EXPECT_NEAR(a->measured_angle().value, 2 * M_PI - 0.001, 1e-12);
  EXPECT_TRUE(a->is_satisfied(ZQReal(0.01)));
  a->set_orientation(1, 1);
  RefCountPtr<gline> n(new gline(s_line(std::sin(-0.5), std::cos(-0.5), 0)));
  RefCountPtr<gangle> b(new gangle(n.Get(), l.Get(), ZQReal(0), 0, 0));
  const double plain = b->measured_angle().value;
  b->set_orientation(1, 1);
  EXPECT_NEAR(b->measured_angle().value, std::fmod(plain + M_PI, 2 * M_PI), 1e-12);
  b->set_value(ZQReal(ZQReal::PlusInfinity));
  EXPECT_FALSE(b->is_defined());
}

TEST(Direction, ComparesWithTheStoredDirectionReversedOrNot) {
  RefCountPtr<gline> l(new gline(s_line(-1, 1, 0)));  // y = x
  RefCountPtr<gdirection> along(new gdirection(l.Get(), s_vector(2, 2), 0));
  RefCountPtr<gdirection> back(new gdirection(l.Get(), s_vector(2, 2), 1));
  RefCountPtr<gdirection> across(new gdirection(l.Get(), s_vector(1, -1), 0));
  EXPECT_TRUE(along->is_satisfied(ZQReal(1e-9)));
  EXPECT_TRUE(back->is_satisfied(ZQReal(1e-9)));
  EXPECT_FALSE(across->is_satisfied(ZQReal(1e-3)));
  EXPECT_EQ(back->direction(), s_vector(-2, -2));
  RefCountPtr<gline> vertical(new gline(s_line(1, 0, 0)));
  EXPECT_TRUE(RefCountPtr<gdirection>(new gdirection(vertical.Get(), s_vector(1, 0), 0))
                  ->measured_slope()
                  .IsInfinite());
}

TEST(Equations, LineEquationsCompareNormalisedCoefficientsWithTheirSign) {
  RefCountPtr<gline> same(new gline(s_line(1, 0, -1)));
  RefCountPtr<gline> reversed(new gline(s_line(1, 0, -1)));
  reversed->set_line(s_line(-1, 0, 1));
  EXPECT_TRUE(RefCountPtr<gline_equation>(new gline_equation(same.Get(), s_line(2, 0, -2)))
                  ->is_satisfied(1e-9));
  EXPECT_FALSE(RefCountPtr<gline_equation>(new gline_equation(reversed.Get(), s_line(2, 0, -2)))
                   ->is_satisfied(1e-9));
  RefCountPtr<gbasic_circle> c(new gbasic_circle(s_circle(s_point(1, 1), ZQReal(2))));
  EXPECT_FALSE(RefCountPtr<gcircle_equation>(
                   new gcircle_equation(c.Get(), s_circle(s_point(1, 1), ZQReal(2.5))))
                   ->is_satisfied(0.1));
}

TEST(Radius, NegativeValuesAreNotDefinedAndGcirclesMeasureFromTheirPoints) {
  RefCountPtr<gpoint> c(new gpoint(s_point(0, 0)));
  RefCountPtr<gpoint> p(new gpoint(s_point(3, 4)));
  RefCountPtr<gcircle> circle(new gcircle(c.Get(), p.Get()));
  RefCountPtr<gradius> r(new gradius(circle.Get(), ZQReal(5)));
  EXPECT_TRUE(r->is_satisfied(1e-9));
  r->set_value(-1);
  EXPECT_FALSE(r->is_defined());
}

}  // namespace
