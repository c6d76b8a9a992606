// Tests of points placed by two distances: triangles and strips solved end to end at several
// scales, the branch kept from the figure, and conditions no point can meet.
#include "geometry/solver/construct_c_d_d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <type_traits>
#include <utility>
#include <vector>

#include "geometry/solver/construct_l_d.h"
#include "geometry/solver/gcircle.h"
#include "geometry/solver/gdistance.h"
#include "geometry/solver/gincidence.h"
#include "geometry/solver/gline.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/gtangency.h"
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

// Pieces of one step: its target, two relations, and an object moved between two prepares.
struct step_pieces {
  std::vector<gobject_ptr> objects;
  std::vector<edge_ptr> edges;
  gobject* target = nullptr;
  gobject* mover = nullptr;
  s_vector move = s_vector(0, 0);
  bool line_target = false;

  gobject* keep(gobject* o) {
    objects.emplace_back(o);
    return o;
  }
  gobject* point(double x, double y) { return keep(new gpoint(s_point(x, y))); }
  gobject* circle(double x, double y, double r) {
    return keep(new gbasic_circle(s_circle(s_point(x, y), ZQReal(r))));
  }
  gobject* line(double a, double b, double c) { return keep(new gline(s_line(a, b, c))); }
  void distance(gobject* a, gobject* b, double d, std::uint8_t side = 0) {
    auto* e = new gdistance(a, b, ZQReal(d));
    e->side = side;
    edges.emplace_back(e);
  }
  void tangency(gobject* a, gobject* b) { edges.emplace_back(new gtangency(a, b)); }
};

step_pieces centres_meeting() {
  step_pieces p;
  p.target = p.point(2, 1);
  p.distance(p.target, p.point(0, 0), 3);
  p.distance(p.target, p.point(4, 0), 3);
  p.mover = p.target;
  p.move = s_vector(0, -2);
  return p;
}

step_pieces centres_apart() {
  step_pieces p;
  p.target = p.point(2, 1);
  p.distance(p.target, p.point(0, 0), 3);
  p.distance(p.target, p.point(10, 0), 4);
  p.mover = p.target;
  p.move = s_vector(0, -2);
  return p;
}

step_pieces centre_and_line() {
  step_pieces p;
  p.target = p.point(1, -2);
  p.distance(p.target, p.point(0, 0), 3);
  p.distance(p.target, p.line(0, 1, 0), 2);
  p.mover = p.target;
  p.move = s_vector(0, 4);
  return p;
}

step_pieces line_held_side_and_centre() {
  step_pieces p;
  p.target = p.point(1, 2);
  p.distance(p.target, p.line(0, 1, 0), 2, 1);
  p.distance(p.target, p.point(0, 0), 3);
  p.mover = p.target;
  p.move = s_vector(0, -4);
  return p;
}

step_pieces circle_inside_and_touching() {
  step_pieces p;
  p.target = p.circle(1, 0, 1);
  gobject* outer = p.circle(0, 0, 3);
  p.tangency(p.target, outer);
  p.tangency(p.target, p.circle(5, 0, 2));
  p.mover = outer;
  p.move = s_vector(2, 4);
  return p;
}

step_pieces line_touching_two_circles() {
  step_pieces p;
  p.target = p.line(0, 1, -1.3);
  p.tangency(p.target, p.circle(0, 0, 1));
  gobject* second = p.circle(6, 0, 1);
  p.tangency(p.target, second);
  p.mover = second;
  p.move = s_vector(-3, 5);
  p.line_target = true;
  return p;
}

// What a prepare and a check leave of a step.
struct step_reading {
  int branch, side1, side2;
  bool ambiguous, verified;
  const gobject* other1;
  const gobject* other2;
  bool operator==(const step_reading&) const = default;
};

std::ostream& operator<<(std::ostream& out, const step_reading& r) {
  return out << "branch " << r.branch << ", sides " << r.side1 << " " << r.side2
             << (r.ambiguous ? ", ambiguous" : "") << (r.verified ? ", verified" : ", not verified")
             << ", ends " << r.other1 << " " << r.other2;
}

template <class Step>
step_reading read_step(Step& step) {
  return {step.branch(), step.side1(),  step.side2(), step.ambiguous(),
          step.verify(), step.other1(), step.other2()};
}

template <class Step>
std::unique_ptr<Step> make_step(const step_pieces& p) {
  if constexpr (std::is_same_v<Step, construct_c_d_d>)
    return std::make_unique<Step>(p.target, p.edges[0].Get(), p.edges[1].Get(), nullptr);
  else
    return std::make_unique<Step>(p.target, p.edges[0].Get(), p.edges[1].Get());
}

template <class Step>
void compare_first_looks(step_pieces& p) {
  std::unique_ptr<Step> made = make_step<Step>(p);
  std::unique_ptr<Step> prepared = make_step<Step>(p);
  EXPECT_TRUE(made->prepare_new()) << "kept as made";
  prepared->prepare();
  EXPECT_EQ(read_step(*made), read_step(*prepared));
  // The next prepare, at run time, compares with what the first left.
  as_geomobj(p.mover)->set_position(p.mover->position() + p.move);
  made->prepare();
  prepared->prepare();
  EXPECT_EQ(read_step(*made), read_step(*prepared)) << "after the move";
}

// The planner's first look at a step it has just made (prepare_new) keeps what the
// constructor read: it must leave the step as a prepare would, for the check and for the
// prepare that follows.
TEST(TwoDistanceStep, APlannersFirstLookLeavesTheStepAsAPrepareWould) {
  const std::pair<const char*, step_pieces (*)()> cases[] = {
      {"two centres whose circles meet", centres_meeting},
      {"two centres whose circles do not meet", centres_apart},
      {"a centre and a line, the target below it", centre_and_line},
      {"a line, its distance held on one side, and a centre", line_held_side_and_centre},
      {"a circle inside one circle and touching another", circle_inside_and_touching},
      {"a line touching two circles", line_touching_two_circles},
  };
  for (const auto& [what, make] : cases) {
    SCOPED_TRACE(what);
    step_pieces p = make();
    if (p.line_target)
      compare_first_looks<construct_l_d_d>(p);
    else
      compare_first_looks<construct_c_d_d>(p);
  }
}

// A distance held on its side counts on side -1 wherever the target lies; a free one reads the
// side of the line the target is on.
TEST(TwoDistanceStep, ADistanceHeldOnItsSideKeepsItWhereverTheTargetLies) {
  for (std::uint8_t held : {0, 1}) {
    std::vector<int> sides;
    for (double y : {2.0, -2.0}) {
      step_pieces p;
      p.target = p.point(1, y);
      p.distance(p.target, p.line(0, 1, 0), 2, held);
      p.distance(p.target, p.point(0, 0), 3);
      sides.push_back(make_step<construct_c_d_d>(p)->side1());
    }
    if (held)
      EXPECT_EQ(sides, (std::vector<int>{-1, -1}));
    else
      EXPECT_NE(sides[0], sides[1]) << "the two sides of the line";
  }
}

}  // namespace
