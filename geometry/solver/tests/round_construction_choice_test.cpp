// Tests of the step choice of points and circles on real edge kinds.
#include "geometry/solver/round_construction_choice.h"

#include <gtest/gtest.h>

#include <memory>

#include "geometry/solver/construct_c_concentric.h"
#include "geometry/solver/construct_c_d.h"
#include "geometry/solver/construct_c_d_d.h"
#include "geometry/solver/construct_c_d_d_d.h"
#include "geometry/solver/construct_c_radius.h"
#include "geometry/solver/gangle.h"
#include "geometry/solver/gconcentric.h"
#include "geometry/solver/gdistance.h"
#include "geometry/solver/gincidence.h"
#include "geometry/solver/gradius.h"
#include "geometry/solver/gtangency.h"
#include "support/figure.h"

namespace {

using testfigure::figure;

// The step the vertex would get, with the count recomputed as the planner sees it.
template <class Step>
bool gets(gobject& v) {
  v.recount();
  std::unique_ptr<construction> step;
  if (!v.choose_construction(step, true) || !step) return false;
  return dynamic_cast<Step*>(step.get()) != nullptr;
}

bool gets_none(gobject& v) {
  v.recount();
  std::unique_ptr<construction> step;
  return !v.choose_construction(step, false) && !step;
}

TEST(RoundChoice, HeldAndFreePoints) {
  figure f;
  gpoint* p = f.point(s_point(0, 0));
  EXPECT_TRUE(gets<null_construction>(*p));
  std::unique_ptr<construction> none;
  EXPECT_TRUE(p->choose_construction(none, false));
  EXPECT_EQ(none, nullptr) << "asking makes nothing";
  gpoint* q = f.point(s_point(1, 0), false);
  f.relation<gdistance>(p, q, ZQReal(1));
  EXPECT_TRUE(gets<construct_c_d>(*q));
  q->set_d(gobject::d_held, true);
  EXPECT_TRUE(gets_none(*q)) << "held, with one relation";
}

TEST(RoundChoice, TwoDistancesToLinesThatCannotCross) {
  figure f;
  gline* l = f.line(s_line(0, 1, 0));
  gline* m = f.line(s_line(0, 1, -1));
  gpoint* p = f.point(s_point(0, 0.5), false);
  f.relation<gdistance>(p, l, ZQReal(0.5));
  f.relation<gdistance>(p, m, ZQReal(0.5));
  EXPECT_TRUE(gets<construct_c_d_d>(*p));
  // Two points on both lines make them one line.
  gpoint* a = f.point(s_point(0, 0));
  gpoint* b = f.point(s_point(1, 0));
  for (gpoint* x : {a, b}) {
    f.relation<gincidence>(x, l);
    f.relation<gincidence>(x, m);
  }
  EXPECT_TRUE(gets_none(*p));
}

TEST(RoundChoice, CirclesByRigidityAndConcentricPairs) {
  figure f;
  gpoint* a = f.point(s_point(0, 0));
  gpoint* b = f.point(s_point(4, 0));
  gbasic_circle* fixed = f.basic_circle(s_circle(s_point(2, 1), ZQReal(1)));
  f.relation<gdistance>(a, fixed, ZQReal(1));
  f.relation<gincidence>(b, fixed);
  EXPECT_TRUE(gets<construct_c_d_d>(*fixed));

  gpoint* c = f.point(s_point(2, 0), false);
  gpoint* on = f.point(s_point(2, 1), false);
  gcircle* free_circle = f.circle(c, on);
  EXPECT_TRUE(gets<construct_c_concentric_d>(*free_circle)) << "its own centre and point";

  gbasic_circle* inner = f.basic_circle(s_circle(s_point(9, 0), ZQReal(1)));
  gbasic_circle* outer = f.basic_circle(s_circle(s_point(9, 0), ZQReal(2)));
  f.relation<gconcentric>(inner, outer);
  gpoint* p = f.point(s_point(10, 0), false);
  f.relation<gincidence>(p, inner);
  gtangency* t = f.relation<gtangency>(p, outer);
  EXPECT_TRUE(gets<construct_c_d_d>(*p)) << "an incidence and a tangency at concentric circles";
  f.engine.remove_object(t);
  f.relation<gincidence>(p, outer);
  EXPECT_TRUE(gets_none(*p)) << "on two concentric circles at once";
}

TEST(RoundChoice, ARadiusAsThirdConditionGivesTheStepWithARadius) {
  figure f;
  gpoint* a = f.point(s_point(0, 0));
  gpoint* b = f.point(s_point(4, 0));
  gpoint* c = f.point(s_point(2, 0), false);
  gpoint* on = f.point(s_point(2, 1), false);
  gcircle* circle = f.circle(c, on);
  // Its own edges go: the circle is left with two relations and a radius.
  f.engine.remove_object(circle->concentric_edge.Get());
  f.engine.remove_object(circle->incidence_edge.Get());
  f.relation<gincidence>(a, circle);
  f.relation<gincidence>(b, circle);
  f.relation<gradius>(circle, ZQReal(2.5));
  EXPECT_TRUE(gets<construct_c_d_d_radius>(*circle));
}

TEST(ThreeDistanceStep, ARadiusInPlaceOfARelationIsNeverFollowed) {
  figure f;
  gpoint* a = f.point(s_point(0, 0));
  gpoint* b = f.point(s_point(4, 0));
  gpoint* c = f.point(s_point(2, 0), false);
  gpoint* on = f.point(s_point(2, 1), false);
  gcircle* circle = f.circle(c, on);
  gincidence* ia = f.relation<gincidence>(a, circle);
  gincidence* ib = f.relation<gincidence>(b, circle);
  gradius* r = f.relation<gradius>(circle, ZQReal(2.5));
  construct_c_d_d_d step(circle, ia, ib, r);
  step.prepare();
  EXPECT_FALSE(step.inputs_ready());
  EXPECT_FALSE(step.verify());
  step.compute();
  EXPECT_FALSE(step.valid());
  EXPECT_FALSE(circle->is_defined());
}

TEST(ThreeDistanceStep, ACircleThroughThreePoints) {
  for (double s : {1e-4, 1.0, 1e4}) {
    figure f;
    gpoint* a = f.point(s_point(0, 0));
    gpoint* b = f.point(s_point(4 * s, 0));
    gpoint* p = f.point(s_point(0, 2 * s));
    RefCountPtr<gpoint> centre(new gpoint(s_point(s, s)));
    RefCountPtr<gpoint> on(new gpoint(s_point(s, 2 * s)));
    RefCountPtr<gcircle> target(new gcircle(centre.Get(), on.Get()));
    RefCountPtr<gincidence> e1(new gincidence(a, target.Get()));
    RefCountPtr<gincidence> e2(new gincidence(b, target.Get()));
    RefCountPtr<gincidence> e3(new gincidence(p, target.Get()));
    construct_c_d_d_d step(target.Get(), e1.Get(), e2.Get(), e3.Get());
    step.prepare();
    ASSERT_TRUE(step.verify()) << s;
    step.compute();
    const s_circle c = target->as_circle();
    EXPECT_NEAR(c.centre.x.value / s, 2, 1e-9) << s;
    EXPECT_NEAR(c.centre.y.value / s, 1, 1e-9) << s;
    EXPECT_NEAR(c.radius.value / s, std::sqrt(5.0), 1e-9) << s;
  }
}

TEST(ThreeDistanceStep, ACircleTangentToThreeCirclesOfGivenRadius) {
  for (double s : {1e-4, 1.0, 1e4}) {
    RefCountPtr<gbasic_circle> c[3] = {
        RefCountPtr<gbasic_circle>(new gbasic_circle(s_circle(s_point(0, 0), ZQReal(s)))),
        RefCountPtr<gbasic_circle>(new gbasic_circle(s_circle(s_point(6 * s, 0), ZQReal(s)))),
        RefCountPtr<gbasic_circle>(
            new gbasic_circle(s_circle(s_point(3 * s, 5 * s), ZQReal(1.5 * s))))};
    RefCountPtr<gpoint> centre(new gpoint(s_point(3 * s, 1.5 * s)));
    RefCountPtr<gpoint> on(new gpoint(s_point(3 * s, 2.5 * s)));
    RefCountPtr<gcircle> target(new gcircle(centre.Get(), on.Get()));
    RefCountPtr<gtangency> t[3];
    for (int i = 0; i < 3; ++i)
      t[i] = RefCountPtr<gtangency>(new gtangency(target.Get(), c[i].Get()));
    construct_c_d_d_d step(target.Get(), t[0].Get(), t[1].Get(), t[2].Get());
    step.prepare();
    step.compute();
    ASSERT_TRUE(step.valid()) << s;
    for (int i = 0; i < 3; ++i) {
      EXPECT_LT(t[i]->residual().value / s, 1e-9) << s << " circle " << i;
      // Outside each other, as drawn: the centres lie the two radii apart.
      EXPECT_NEAR(distance(target->position(), c[i]->position()).value / s,
                  (target->radius().value + c[i]->radius().value) / s, 1e-9)
          << s << " circle " << i;
    }
  }
}

}  // namespace
