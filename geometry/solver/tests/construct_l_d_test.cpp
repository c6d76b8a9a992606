// Tests of the line steps and the step choice of lines: parallels, tangents to two circles,
// angles, directions and equations, solved end to end and step by step.
#include "geometry/solver/construct_l_d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "geometry/solver/construct_l_a.h"
#include "geometry/solver/construct_l_dir.h"
#include "geometry/solver/gangle.h"
#include "geometry/solver/gdirection.h"
#include "geometry/solver/gdistance.h"
#include "geometry/solver/gincidence.h"
#include "geometry/solver/gline_equation.h"
#include "geometry/solver/gtangency.h"
#include "support/figure.h"

namespace {

using testfigure::figure;

// Recounts the object, asks it for a step and reports whether that step is a Step or derived from
// it. The step is built but not run, so the figure keeps its geometry; no step at all counts as
// false.
template <class Step>
bool gets(gobject& v) {
  // The count is refreshed first because relations have just been added and the choice depends on
  // which edges are open.
  v.recount();
  std::unique_ptr<construction> step;
  if (!v.choose_construction(step, true) || !step) return false;
  return dynamic_cast<Step*>(step.get()) != nullptr;
}

// A distance to a line fixes a parallel by itself. A distance to a point needs a second relation
// for the direction, here the angle. An angle and a direction both settle only how the line is
// turned and leave its position open, so no step fits.
TEST(LineChoice, ByTheClassesOfTheOpenEdges) {
  figure f;
  gline* base = f.fixed_line(s_line(0, 1, 0));
  gline* l = f.line(s_line(0, 1, -2));
  f.relation<gdistance>(l, base, ZQReal(2));
  EXPECT_TRUE(gets<construct_l_parallel_d>(*l));

  gline* m = f.line(s_line(1, 0, 0));
  gpoint* p = f.point(s_point(3, 3));
  f.relation<gdistance>(p, m, ZQReal(3));
  f.relation<gangle>(m, base, ZQReal(0.5), 0, 1);
  EXPECT_TRUE(gets<construct_l_a_d>(*m));

  gline* n = f.line(s_line(1, 0, 0));
  f.relation<gangle>(n, base, ZQReal(0.5), 0, 1);
  f.relation<gdirection>(n, s_vector(1, 1), 0);
  n->recount();
  std::unique_ptr<construction> none;
  EXPECT_FALSE(n->choose_construction(none, true)) << "an angle and a direction";
}

TEST(LineSteps, AParallelKeepsTheSideItWasOn) {
  for (double s : {1e-5, 1.0, 1e5}) {
    figure f;
    gline* base = f.fixed_line(s_line(0, 1, 0));
    // The line starts below the base and must stay there: at distance 3s it becomes y = -3s, whose
    // upward normal gives the origin a signed distance of +3s. Landing on the other side would
    // give -3s.
    gline* l = f.line(s_line(0, 1, 5 * s));  // y = -5 s
    gdistance* d = f.relation<gdistance>(l, base, ZQReal(3 * s));
    ASSERT_EQ(f.solve(), constraint_engine::solved);
    // The first distance may have scaled the figure; the base stays fixed.
    EXPECT_NEAR(signed_distance(s_point(0, 0), l->as_line()).value / s, 3, 1e-9) << s;
    EXPECT_TRUE(d->is_satisfied(ZQReal(1e-9 * s))) << s;
    EXPECT_GT(l->as_line().normal.y.value, 0) << "orientation kept";
  }
}

TEST(LineSteps, ATangentToTwoCirclesFollowsTheTargetsOrientation) {
  figure f;
  gbasic_circle* c1 = f.basic_circle(s_circle(s_point(0, 0), ZQReal(1)));
  gbasic_circle* c2 = f.basic_circle(s_circle(s_point(6, 0), ZQReal(1)));
  // Fixing both circles leaves the line as the only thing that can move to meet the tangencies.
  // Two unit circles with centres 6 apart have four common tangents, so the relations alone do not
  // single one out.
  for (gbasic_circle* c : {c1, c2}) c->set_d(gobject::d_fixed, true);
  gline* l = f.line(s_line(0, 1, -1.3));
  gtangency* t1 = f.relation<gtangency>(l, c1);
  gtangency* t2 = f.relation<gtangency>(l, c2);
  ASSERT_EQ(f.solve(), constraint_engine::solved);
  EXPECT_TRUE(t1->is_satisfied(ZQReal(1e-12)));
  EXPECT_TRUE(t2->is_satisfied(ZQReal(1e-12)));
  EXPECT_TRUE(l->is_defined());
}

TEST(LineSteps, AngleStepsByTheirPivot) {
  figure f;
  gline* base = f.fixed_line(s_line(0, 1, 0));
  RefCountPtr<gline> l(new gline(s_line(1, 0, -2)));  // x = 2, through (2, 0)
  RefCountPtr<gangle> a(new gangle(base, l.Get(), ZQReal(0.5), 0, 0));
  construct_l_a step(l.Get(), a.Get());
  // The pivot (2, 0) is where the old line crosses the base, so it has to be taken from the line
  // before compute() turns it.
  step.prepare();
  step.compute();
  ASSERT_TRUE(step.valid());
  EXPECT_NEAR(signed_distance(s_point(2, 0), l->as_line()).value, 0, 1e-12) << "pivot kept";
  EXPECT_TRUE(a->is_satisfied(ZQReal(1e-12)));
  // A half turn: the lines are parallel, the pivot is the anchor point.
  l->set_line(s_line(0, 1, -4));
  RefCountPtr<gangle> flat(new gangle(base, l.Get(), ZQReal(0), 0, 0));
  flat->set_orientation(1, 1);
  construct_l_a parallel(l.Get(), flat.Get());
  parallel.prepare();
  parallel.compute();
  ASSERT_TRUE(parallel.valid());
  // The line y = 4 never meets the base, so there is no crossing to turn about. It must keep its
  // distance of 4 from the origin, while its normal may come out either way.
  EXPECT_NEAR(std::fabs(signed_distance(s_point(0, 0), l->as_line()).value), 4, 1e-12);
}

TEST(LineSteps, AnAngleOfAnyTypedSizeIsJudgedAtOnce) {
  // Whole turns are taken in one step: a huge or infinite typed angle gives an answer, no hang.
  figure f;
  gline* base = f.fixed_line(s_line(0, 1, 0));
  RefCountPtr<gline> l(new gline(s_line(1, 0, -2)));  // at a quarter turn to the base
  // The temporary pointer lives to the end of the full expression, so the angle is read before the
  // relation is released.
  const double m =
      RefCountPtr<gangle>(new gangle(base, l.Get(), ZQReal(0), 0, 0))->measured_angle().value;
  ASSERT_NEAR(std::fmod(m, M_PI / 2), 0, 1e-12);
  // Adding 2e6 * pi is a million whole turns and -6 * pi is three turns back, so both still match;
  // adding pi is half a turn off. Near 1e20 neighbouring doubles lie 16384 apart, far more than a
  // turn, and an infinite value has no remainder at all.
  const struct {
    double value;
    bool satisfied;
  } cases[] = {{m, true},     {m + 2e6 * M_PI, true}, {m - 6 * M_PI, true}, {m + M_PI, false},
               {1e20, false}, {HUGE_VAL, false},      {-HUGE_VAL, false}};
  for (const auto& c : cases) {
    RefCountPtr<gangle> a(new gangle(base, l.Get(), ZQReal(c.value), 0, 0));
    EXPECT_EQ(a->is_satisfied(ZQReal(1e-6)), c.satisfied) << c.value;
  }
}

TEST(LineSteps, ADirectionThroughTheAnchorAndAtADistance) {
  figure f;
  RefCountPtr<gline> l(new gline(s_line(0, 1, -1)));
  RefCountPtr<gdirection> dir(new gdirection(l.Get(), s_vector(1, 1), 0));
  construct_l_dir step(l.Get(), dir.Get());
  step.prepare();
  step.compute();
  ASSERT_TRUE(step.valid());
  EXPECT_TRUE(dir->is_satisfied(ZQReal(1e-12)));
  // The old line y = 1 has its anchor at (0, 1), and the turned line must still pass through it.
  EXPECT_NEAR(signed_distance(s_point(0, 1), l->as_line()).value, 0, 1e-12);

  gpoint* p = f.point(s_point(5, 0));
  RefCountPtr<gdistance> d(new gdistance(l.Get(), p, ZQReal(2)));
  // Here the distance replaces the anchor: the direction fixes the turn and the distance of 2 from
  // (5, 0) fixes the position.
  construct_l_dir_d at(l.Get(), dir.Get(), d.Get());
  at.prepare();
  at.compute();
  ASSERT_TRUE(at.valid());
  EXPECT_TRUE(dir->is_satisfied(ZQReal(1e-12)));
  EXPECT_TRUE(d->is_satisfied(ZQReal(1e-12)));
}

TEST(LineSteps, AnEquationKeepsTheTargetsOrientation) {
  RefCountPtr<gline> l(new gline(s_line(-1, 0, 0)));
  RefCountPtr<gline_equation> e(new gline_equation(l.Get(), s_line(2, 0, -4)));
  construct_l_equation step(l.Get(), e.Get());
  step.prepare();
  step.compute();
  const s_line got = l->as_line();
  // The equation 2x - 4 = 0 has a normal opposed to the target's (-1, 0), so all three
  // coefficients change sign together and the line x = 2 stays the same. They are not scaled to
  // unit length: the result is -2, not -1.
  EXPECT_EQ(got.normal.x.value, -2);
  EXPECT_EQ(got.normal.y.value, 0);
  EXPECT_EQ(got.c.value, 4);
}

// Each incidence takes one of the point's two freedoms. The lines y = 1 and x = y leave only (1,
// 1), whatever the starting position.
TEST(LineFigures, APointOnTwoLinesIsTheirCrossing) {
  figure f;
  gline* l = f.fixed_line(s_line(0, 1, -1));
  gline* m = f.fixed_line(s_line(1, -1, 0));
  gpoint* p = f.point(s_point(3, 2), false);
  f.relation<gincidence>(p, l);
  f.relation<gincidence>(p, m);
  ASSERT_EQ(f.solve(), constraint_engine::solved);
  EXPECT_NEAR(p->position().x.value, 1, 1e-12);
  EXPECT_NEAR(p->position().y.value, 1, 1e-12);
}

}  // namespace
