// Tests of the curve-approximation steps: parameter ranges from control points, points on curves.
#include "geometry/solver/construct_curve_approximation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "geometry/solver/gcircle.h"
#include "geometry/solver/gellipse.h"
#include "support/figure_points.h"

namespace {

using figpts::at;
using figpts::length;
using figpts::place;
using figpts::scales;

constexpr double kApproximationPi = std::numbers::pi;

// Links one source curve to an approximation with n as its count, and adds control points on
// demand. The source is held by a counted pointer, so it lives as long as the fixture.
struct approximation_fixture {
  approximation_fixture(gobject* curve, std::int32_t n, bool closed)
      : source(curve), approximation(new gcurve_approximation(curve, n, closed, false)) {
    // This dependency counts as one constraint on the approximation, which is why two weighted
    // control points bring the total to three in the degenerate cases below.
    relations.add<gk_dependency>(curve, approximation.Get())->set_degree_weight(1);
  }

  // Index is the point's place in the approximation, and -1 stands for the last one. The given
  // position matters when a range is derived from it; for a point that is only going to be placed
  // it is a dummy.
  edge* control(const s_point& p, std::int32_t index) {
    points.push_back(at(p));
    return relations.add<gk_curve_approximation_point>(points.back().Get(), approximation.Get(),
                                                       index);
  }

  // The control point at the index, placed by its own step.
  s_point placed(edge* relation) {
    // Running the step overwrites the point's position, so the approximation must have its range
    // before this is called.
    gobject* p = relation->first_end();
    construct_c_curve_approximation_point step(p, relation);
    EXPECT_TRUE(step.inputs_ready());
    step.compute();
    return p->position();
  }

  gobject_ptr source;
  gcurve_approximation_ptr approximation;
  std::vector<RefCountPtr<gpoint>> points;
  figpts::relations relations;
};

// Angles are measured from the x axis and are not turned with the figure, so t can be compared
// directly with the curve parameter.
s_point on_circle(const s_circle& c, double t) {
  return c.centre + c.radius * s_vector(std::cos(t), std::sin(t));
}

TEST(CurveApproximationSteps, ClosedApproximationSpansOneTurn) {
  for (double s : scales()) {
    const s_circle c(place(s, 1, 1), ZQReal(2 * s));
    RefCountPtr<gbasic_circle> circle(new gbasic_circle(c));
    approximation_fixture f(circle.Get(), 8, true);
    // A closed approximation of 8 points has the step 2π / 8 = π/4. The point at angle 0 has index
    // 2, so the start lies two steps back, at -π/2.
    edge* r = f.control(on_circle(c, 0), 2);
    construct_curve_approximation_p step(f.approximation.Get(), r);
    step.compute();
    ASSERT_TRUE(f.approximation->is_defined() && f.approximation->is_known());
    EXPECT_NEAR(f.approximation->step.value, kApproximationPi / 4, 1e-12);
    EXPECT_NEAR(f.approximation->start.value, -kApproximationPi / 2, 1e-9);
    // Index -1 of a closed approximation is its last point, n - 1.
    edge* last = f.control(s_point(0, 0), -1);
    EXPECT_LE(
        length(f.placed(last) - on_circle(c, -kApproximationPi / 2 + 7 * kApproximationPi / 4)),
        1e-9 * s);
    // Equal chords between neighbours: the control points are a regular octagon.
    const double chord =
        length(f.approximation->control_point(1) - f.approximation->control_point(0));
    // The last pass asks for control point 8, one full turn after point 0, so the closing chord is
    // compared too.
    for (std::int32_t i = 1; i < 8; ++i)
      EXPECT_NEAR(length(f.approximation->control_point(i + 1) - f.approximation->control_point(i)),
                  chord, 1e-9 * s);
  }
}

TEST(CurveApproximationSteps, TwoControlPointsOfAnOpenApproximation) {
  for (double s : scales()) {
    const s_circle c(place(s, 0, 0), ZQReal(s));
    RefCountPtr<gpoint> centre = at(c.centre), rim = at(on_circle(c, 0));
    RefCountPtr<gcircle> circle(new gcircle(centre.Get(), rim.Get()));
    // Parameters that decrease across the seam while the indices increase are unwrapped.
    for (bool across_the_seam : {false, true}) {
      approximation_fixture f(circle.Get(), 6, false);
      // Indices 1 and 4 are three steps apart. Without the seam the step is (2.5 - 0.5) / 3, about
      // 0.667. Across it 0.9 becomes 7.183 and the step is about 0.561; without unwrapping it
      // would be negative and run backwards.
      const double t1 = across_the_seam ? 5.5 : 0.5, t2 = across_the_seam ? 0.9 : 2.5;
      edge* a = f.control(on_circle(c, t1), 1);
      edge* b = f.control(on_circle(c, t2), 4);
      construct_curve_approximation_p_p step(f.approximation.Get(), a, b);
      ASSERT_TRUE(step.inputs_ready());
      step.compute();
      ASSERT_TRUE(f.approximation->is_defined());
      const double want_t2 = across_the_seam ? t2 + 2 * kApproximationPi : t2;
      EXPECT_NEAR(f.approximation->step.value, (want_t2 - t1) / 3, 1e-9);
      EXPECT_LE(length(f.placed(a) - on_circle(c, t1)), 1e-9 * s);
      EXPECT_LE(length(f.placed(b) - on_circle(c, t2)), 1e-9 * s);
    }
  }
}

TEST(CurveApproximationSteps, ControlPointsOnAnEllipseFollowTheCurve) {
  for (double s : scales()) {
    RefCountPtr<gellipse> conic(new gellipse(
        s_ellipse(place(s, 0, 0), place(s, 3, 0), place(s, 0, 2), conic_type::ellipse)));
    approximation_fixture f(conic.Get(), 5, false);
    edge* a = f.control(conic->point_at(ZQReal(0.4)), 0);
    edge* b = f.control(conic->point_at(ZQReal(2.4)), 2);
    // Only a is handed to the step. The other parameter is read from where b stands, so the step
    // is (2.4 - 0.4) / 2 = 1.
    construct_curve_approximation_p step(f.approximation.Get(), a);
    step.compute();
    ASSERT_TRUE(f.approximation->is_defined());
    EXPECT_NEAR(f.approximation->step.value, 1.0, 1e-9);
    // Index -1 of an open approximation is its end, n.
    edge* end = f.control(s_point(0, 0), -1);
    const s_point p = f.placed(end);
    EXPECT_LE(length(p - conic->point_at(ZQReal(0.4 + 5))), 1e-9 * s);
    EXPECT_LE(length(conic->project(p) - p), 1e-9 * s);
    EXPECT_LE(length(f.placed(b) - conic->point_at(ZQReal(2.4))), 1e-9 * s);
    // With no control point fixed the range follows the control points where they are.
    approximation_fixture g(conic.Get(), 5, false);
    edge* c0 = g.control(conic->point_at(ZQReal(1.0)), 0);
    edge* c2 = g.control(conic->point_at(ZQReal(2.4)), 2);
    // This step takes no relation at all. The points at indices 0 and 2 give the start 1.0 and the
    // step (2.4 - 1.0) / 2 = 0.7, so placing them afterwards leaves them where they were.
    construct_curve_approximation free(g.approximation.Get());
    free.compute();
    ASSERT_TRUE(g.approximation->is_defined());
    EXPECT_NEAR(g.approximation->start.value, 1.0, 1e-9);
    EXPECT_NEAR(g.approximation->step.value, 0.7, 1e-9);
    EXPECT_LE(length(g.placed(c0) - conic->point_at(ZQReal(1.0))), 1e-9 * s);
    EXPECT_LE(length(g.placed(c2) - conic->point_at(ZQReal(2.4))), 1e-9 * s);
  }
}

TEST(CurveApproximationSteps, DegenerateApproximations) {
  RefCountPtr<gbasic_circle> circle(new gbasic_circle(s_circle(s_point(0, 0), ZQReal(1))));
  // A closed approximation refuses the two-point step.
  {
    approximation_fixture f(circle.Get(), 4, true);
    f.control(s_point(1, 0), 0)->set_degree_weight(1);
    f.control(s_point(0, 1), 1)->set_degree_weight(1);
    // Recounted after the weights are set, so the total of 3 covers the dependency and both
    // control points.
    f.approximation->recount();
    ASSERT_EQ(f.approximation->constraint_count(), 3);
    std::unique_ptr<construction> step;
    EXPECT_FALSE(f.approximation->choose_construction(step, false));
    // Only the closed flag changes and the constraints stay as they are, so the flag alone decides
    // whether the two-point step is chosen.
    f.approximation->closed = 0;
    ASSERT_TRUE(f.approximation->choose_construction(step, true));
    EXPECT_NE(dynamic_cast<construct_curve_approximation_p_p*>(step.get()), nullptr);
  }
  // No points, or two control points with one index: left undefined, and placed again later.
  {
    approximation_fixture f(circle.Get(), 0, true);
    // Raised by hand so that the check after compute shows the step clearing it.
    f.approximation->set_a(gobject::a_defined, true);
    construct_curve_approximation_p step(f.approximation.Get(), f.control(s_point(1, 0), 0));
    step.compute();
    EXPECT_FALSE(f.approximation->is_defined());
    EXPECT_FALSE(step.valid());
    // With a count of zero a turn cannot be divided into steps. Once the count is 4 the same step
    // object has to recover, restoring its own validity as well as the target's flags.
    f.approximation->point_count = 4;
    step.compute();
    EXPECT_TRUE(f.approximation->is_defined() && f.approximation->is_known());
    EXPECT_TRUE(step.valid());
  }
  {
    approximation_fixture f(circle.Get(), 4, false);
    // Both points share index 2, so the index difference that divides the parameter difference is
    // zero and no step length exists.
    edge* a = f.control(s_point(1, 0), 2);
    edge* b = f.control(s_point(0, 1), 2);
    construct_curve_approximation_p_p step(f.approximation.Get(), a, b);
    step.compute();
    EXPECT_FALSE(f.approximation->is_defined());
  }
  // An open approximation with one control point keeps its range and stays defined.
  {
    approximation_fixture f(circle.Get(), 4, false);
    // One point cannot fix both the start and the step of an open range. The values set here must
    // survive the failed step, which is reported through valid() while the approximation stays
    // defined.
    f.approximation->start = ZQReal(0.25);
    f.approximation->step = ZQReal(0.5);
    f.approximation->set_a(gobject::a_defined, true);
    construct_curve_approximation_p step(f.approximation.Get(), f.control(s_point(0, 1), 0));
    step.compute();
    EXPECT_TRUE(f.approximation->is_defined());
    EXPECT_FALSE(step.valid());
    // Compared exactly, because a start that is left alone keeps the very same value.
    EXPECT_EQ(f.approximation->start.value, 0.25);
  }
}

}  // namespace
