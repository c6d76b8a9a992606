// Tests of points placed by two distances: triangles and strips solved end to end at several
// scales, the branch kept from the figure, and conditions no point can meet.
#include "geometry/solver/construct_c_d_d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "geometry/solver/gdistance.h"
#include "geometry/solver/gincidence.h"
#include "geometry/solver/gobject_kind.h"
#include "support/figure.h"
#include "support/test_graph.h"

namespace {

using testfigure::figure;
using testfigure::relative;
using testgraph::plan_of;

double gap(const gobject* a, const gobject* b) {
  const s_vector d = a->position() - b->position();
  return std::hypot(d.x.value, d.y.value);
}

// A strip: each new point at given distances from the two before it, drawn zig-zag so that
// each lies on the side it started.
struct strip {
  std::vector<gpoint*> points;
  std::vector<gdistance*> distances;
};

strip make_strip(figure& f, int n, double scale) {
  strip s;
  for (int i = 0; i < n; ++i) {
    const double x = scale * 0.5 * i;
    const double y = (i % 2 == 0) ? 0.0 : scale * 0.8;
    s.points.push_back(f.point(s_point(x, y), i < 2));
  }
  s.distances.push_back(
      f.relation<gdistance>(s.points[0], s.points[1], ZQReal(gap(s.points[0], s.points[1]))));
  for (int i = 2; i < n; ++i) {
    // Lengths off the drawn ones by a few percent, so that solving has work to do.
    const double a = gap(s.points[i - 2], s.points[i]) * 1.03;
    const double b = gap(s.points[i - 1], s.points[i]) * 0.98;
    s.distances.push_back(f.relation<gdistance>(s.points[i - 2], s.points[i], ZQReal(a)));
    s.distances.push_back(f.relation<gdistance>(s.points[i - 1], s.points[i], ZQReal(b)));
  }
  return s;
}

TEST(TwoDistanceStep, TheEdgeCaseTriangleLandsOnTheSideItStartedOn) {
  for (double side : {1.0, -1.0}) {
    figure f;
    gpoint* p1 = f.point(s_point(0, 0));
    gpoint* p2 = f.point(s_point(5, 0));
    gpoint* t = f.point(s_point(2, side * 1.0), false);
    f.relation<gdistance>(p1, p2, ZQReal(5));
    f.relation<gdistance>(t, p1, ZQReal(3));
    f.relation<gdistance>(t, p2, ZQReal(4));
    ASSERT_EQ(f.solve(), constraint_engine::solved);
    EXPECT_NEAR(t->position().x.value, 1.8, 1e-12);
    EXPECT_NEAR(t->position().y.value, side * 2.4, 1e-12);
    EXPECT_TRUE(t->is_defined());
    EXPECT_TRUE(t->is_known());
  }
}

TEST(TwoDistanceStep, DraggedAcrossTheBaseItFlipsAndReportsAmbiguity) {
  figure f;
  gpoint* p1 = f.point(s_point(0, 0));
  gpoint* p2 = f.point(s_point(5, 0));
  gpoint* t = f.point(s_point(2, 1), false);
  f.relation<gdistance>(p1, p2, ZQReal(5));
  f.relation<gdistance>(t, p1, ZQReal(3));
  f.relation<gdistance>(t, p2, ZQReal(4));
  ASSERT_EQ(f.solve(), constraint_engine::solved);
  ASSERT_NEAR(t->position().y.value, 2.4, 1e-12);
  t->drag_to(s_vector(0, -5));
  ASSERT_EQ(f.solve(), constraint_engine::solved);
  EXPECT_NEAR(t->position().y.value, -2.4, 1e-12);
  EXPECT_TRUE(f.engine.current_plan()->has_ambiguous());
  ASSERT_EQ(f.solve(), constraint_engine::solved);
  EXPECT_NEAR(t->position().y.value, -2.4, 1e-12) << "an unchanged figure keeps its branch";
  EXPECT_FALSE(f.engine.current_plan()->has_ambiguous());
}

TEST(TwoDistanceStep, CirclesThatDoNotMeetLeaveTheTargetUndefinedWithoutFailing) {
  figure f;
  gpoint* p1 = f.point(s_point(0, 0));
  gpoint* p2 = f.point(s_point(10, 0));
  gpoint* t = f.point(s_point(2, 1), false);
  f.relation<gdistance>(p1, p2, ZQReal(10));
  f.relation<gdistance>(t, p1, ZQReal(3));
  f.relation<gdistance>(t, p2, ZQReal(4));
  EXPECT_EQ(f.solve(), constraint_engine::solved);
  // Whichever corner the planner places from the other two cannot be placed.
  int two_distance_steps = 0;
  f.engine.current_plan()->for_each([&](const construction& step) {
    if (!dynamic_cast<const construct_c_d_d*>(&step)) return;
    ++two_distance_steps;
    EXPECT_FALSE(step.target()->is_defined());
    EXPECT_FALSE(step.target()->is_known());
    EXPECT_FALSE(step.valid());
  });
  EXPECT_EQ(two_distance_steps, 1);
}

TEST(TwoDistanceStep, ANegativeDistanceBetweenPointsIsNotDefinedAndTheStepDoesNotRun) {
  figure f;
  gpoint* p1 = f.point(s_point(0, 0));
  gpoint* p2 = f.point(s_point(5, 0));
  gpoint* t = f.point(s_point(2, 1), false);
  f.relation<gdistance>(p1, p2, ZQReal(5));
  gdistance* d = f.relation<gdistance>(t, p1, ZQReal(-3));
  f.relation<gdistance>(t, p2, ZQReal(4));
  EXPECT_FALSE(d->is_defined());
  EXPECT_EQ(f.solve(), constraint_engine::solved);
  EXPECT_FALSE(t->is_defined());
  d->set_value(ZQReal(3));
  f.engine.set_dirty();
  EXPECT_EQ(f.solve(), constraint_engine::solved);
  EXPECT_TRUE(t->is_defined()) << "a later run that succeeds places it again";
  EXPECT_NEAR(t->position().x.value, 1.8, 1e-12);
}

TEST(TwoDistanceStep, StripsAreSolvedAtEveryScaleWithTheirBranchesKept) {
  for (double scale : {1e-6, 1e-3, 1.0, 1e3, 1e6}) {
    for (int n : {3, 10, 60}) {
      figure f;
      strip s = make_strip(f, n, scale);
      ASSERT_EQ(f.solve(), constraint_engine::solved) << scale << " " << n;
      const std::vector<testgraph::planned_step> plan = plan_of(*f.engine.current_plan());
      ASSERT_EQ(static_cast<int>(plan.size()), n);
      for (const gdistance* d : s.distances) {
        EXPECT_LT(relative(d->measured_distance().value, d->target_value().value, scale), 1e-9)
            << scale << " " << n;
      }
      // Each point stays on the side of the line through the two before it where it was drawn.
      for (int i = 2; i < n; ++i) {
        const s_vector u = s.points[i - 1]->position() - s.points[i - 2]->position();
        const s_vector w = s.points[i]->position() - s.points[i - 2]->position();
        const double turn = cross(u, w).value;
        EXPECT_EQ(turn > 0, i % 2 == 1) << scale << " point " << i;
      }
    }
  }
}

TEST(TwoDistanceStep, ATieRelationGivesTheReverseOfItsOtherEndsBranch) {
  RefCountPtr<gpoint> a(new gpoint(s_point(0, 0)));
  RefCountPtr<gpoint> b(new gpoint(s_point(4, 0)));
  RefCountPtr<gpoint> x(new gpoint(s_point(2, 1)));
  RefCountPtr<gpoint> left(new gpoint(s_point(2, 3)));
  RefCountPtr<gdistance> xa(new gdistance(x.Get(), a.Get(), ZQReal(3)));
  RefCountPtr<gdistance> xb(new gdistance(x.Get(), b.Get(), ZQReal(3)));
  RefCountPtr<gdistance> tie(new gdistance(x.Get(), left.Get(), ZQReal(1)));
  construct_c_d_d step(x.Get(), xa.Get(), xb.Get(), tie.Get());
  // The tied point lies left of a -> b: its own branch would be -1.
  EXPECT_EQ(step.branch(), 1);
  step.prepare();
  EXPECT_EQ(step.branch(), 1);
  left->set_point_value(s_point(2, -3));
  step.prepare();
  EXPECT_EQ(step.branch(), -1);
}

TEST(TwoDistanceStep, ADegenerateTieKeepsTheBranchFromRunToRun) {
  RefCountPtr<gpoint> a(new gpoint(s_point(0, 0)));
  RefCountPtr<gpoint> b(new gpoint(s_point(4, 0)));
  RefCountPtr<gpoint> x(new gpoint(s_point(2, 1)));
  RefCountPtr<gpoint> tied(new gpoint(s_point(2, 3)));
  RefCountPtr<gdistance> xa(new gdistance(x.Get(), a.Get(), ZQReal(3)));
  RefCountPtr<gdistance> xb(new gdistance(x.Get(), b.Get(), ZQReal(3)));
  RefCountPtr<gdistance> tie(new gdistance(x.Get(), tied.Get(), ZQReal(1)));
  construct_c_d_d step(x.Get(), xa.Get(), xb.Get(), tie.Get());
  const int before = step.branch();
  // The two centres now coincide: the figure shows no side.
  b->set_point_value(s_point(0, 0));
  for (int run = 0; run < 4; ++run) {
    step.prepare();
    EXPECT_EQ(step.branch(), before) << "run " << run;
    EXPECT_FALSE(step.ambiguous()) << "run " << run;
  }
}

}  // namespace
