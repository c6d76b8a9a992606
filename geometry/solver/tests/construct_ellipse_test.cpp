// Tests of the ellipse steps: centre and axis ends given, the rest kept, at several scales.
#include "geometry/solver/construct_ellipse.h"

#include <gtest/gtest.h>

#include <cmath>

#include "geometry/numeric/transform.h"
#include "geometry/solver/construct_ellipse_equation.h"
#include "geometry/solver/gline_equation.h"

#include "support/figure_points.h"

namespace {

using figpts::at;
using figpts::length;
using figpts::place;
using figpts::relation;
using figpts::scales;

using point_ptr = RefCountPtr<gpoint>;
using relation_ptr = RefCountPtr<relation>;

bool same_point(const s_point& a, const s_point& b, double size) {
  return length(a - b) <= 1e-9 * size;
}

struct ellipse_fixture {
  explicit ellipse_fixture(const s_ellipse& current) : target(new gellipse(current)) {}

  relation* on(const s_point& p) {
    points.push_back(at(p));
    relations.emplace_back(new relation(points.back().Get(), target.Get()));
    return relations.back().Get();
  }

  gellipse_ptr target;
  std::vector<point_ptr> points;
  std::vector<relation_ptr> relations;
};

TEST(EllipseSteps, CentreAndBothAxisEnds) {
  for (double s : scales()) {
    ellipse_fixture f{s_ellipse()};
    const s_point c = place(s, 1, 1), e1 = place(s, 4, 1), e2 = place(s, 1, 3);
    construct_ellipse_c_ax_ax step(f.target.Get(), f.on(c), f.on(e1), f.on(e2));
    ASSERT_TRUE(step.verify());
    step.compute();
    const s_ellipse& e = f.target->ellipse;
    EXPECT_TRUE(f.target->is_defined() && f.target->is_known());
    EXPECT_TRUE(same_point(e.p0, c, s) && same_point(e.p1, e1, s) && same_point(e.p2, e2, s));
    // The equation holds at the axis ends and at the opposite ends.
    for (const s_point& p : {e1, e2, s_point(c + c - e1), s_point(c + c - e2)})
      EXPECT_TRUE(same_point(e.project(p), p, s * 100)) << s;
  }
}

TEST(EllipseSteps, CentreAndOneAxisEndKeepTheOtherSemiAxis) {
  for (double s : scales()) {
    const s_ellipse old(place(s, 0, 0), place(s, 3, 0), place(s, 0, 2), conic_type::ellipse);
    struct row {
      const char* what;
      s_point end;
      double kept;  // the other semi-axis, in units of s
    };
    const row rows[] = {
        {"end along the first axis", place(s, 4, 0.5), 2},
        {"end along the second axis", place(s, 0.5, 5), 3},
    };
    for (const row& r : rows) {
      ellipse_fixture f{old};
      const s_point c = place(s, 0.2, 0.1);
      construct_ellipse_c_ax step(f.target.Get(), f.on(c), f.on(r.end));
      step.compute();
      const s_ellipse& e = f.target->ellipse;
      EXPECT_TRUE(same_point(e.p0, c, s) && same_point(e.p1, r.end, s)) << r.what;
      EXPECT_NEAR(length(e.p2 - e.p0), r.kept * s, 1e-9 * s) << r.what;
      // The axes stay perpendicular.
      EXPECT_NEAR(dot(e.p1 - e.p0, e.p2 - e.p0).value, 0, 1e-9 * s * s) << r.what;
    }
  }
}

TEST(EllipseSteps, BothAxisEndsKeepTheAxesPerpendicular) {
  // The ellipse about (0, 0) with ends (3, 0) and (0, 3), given the ends (2, 0) and (0, 2),
  // keeps its centre.
  for (double s : scales()) {
    const s_ellipse old(place(s, 0, 0), place(s, 3, 0), place(s, 0, 3), conic_type::ellipse);
    ellipse_fixture f{old};
    const s_point p1 = place(s, 2, 0), p2 = place(s, 0, 2);
    construct_ellipse_ax_ax step(f.target.Get(), f.on(p1), f.on(p2));
    step.compute();
    const s_ellipse& e = f.target->ellipse;
    EXPECT_TRUE(same_point(e.p0, place(s, 0, 0), s)) << s;
    EXPECT_TRUE(same_point(e.p1, p1, s) && same_point(e.p2, p2, s));
    // Any new pair of ends: a right angle at the new centre, on the old centre's side.
    ellipse_fixture g{old};
    const s_point q1 = place(s, 5, 1), q2 = place(s, 1, 4);
    construct_ellipse_ax_ax other(g.target.Get(), g.on(q1), g.on(q2));
    other.compute();
    const s_ellipse& h = g.target->ellipse;
    EXPECT_NEAR(dot(q1 - h.p0, q2 - h.p0).value, 0, 1e-9 * s * s) << s;
    // The centre moves off the new ends' midpoint the way the old centre lay off the old ends'.
    const s_vector moved = h.p0 - (q1 + q2) * ZQReal(0.5);
    const s_vector before = old.p0 - (old.p1 + old.p2) * ZQReal(0.5);
    EXPECT_NEAR(cross(moved, before).value, 0, 1e-9 * s * s) << s;
    EXPECT_GT(dot(moved, before).value, 0) << s;
  }
}

TEST(EllipseSteps, CentreOrOneEndMoveTheEllipse) {
  for (double s : scales()) {
    const s_ellipse old(place(s, 0, 0), place(s, 3, 0), place(s, 0, 2), conic_type::ellipse);
    const s_vector shift = place(s, 1.5, -0.5) - place(s, 0, 0);
    {
      ellipse_fixture f{old};
      construct_ellipse_c step(f.target.Get(), f.on(s_point(old.p0 + shift)));
      step.compute();
      const s_ellipse& e = f.target->ellipse;
      EXPECT_TRUE(same_point(e.p1, s_point(old.p1 + shift), s)) << s;
      EXPECT_TRUE(same_point(e.project(s_point(old.p2 + shift)), s_point(old.p2 + shift), s));
    }
    // The point stands for the axis end nearer to it when the step is prepared.
    for (bool second : {false, true}) {
      ellipse_fixture f{old};
      const s_point end = second ? old.p2 : old.p1;
      const s_point where = end + shift * ZQReal(0.1);
      construct_ellipse_ax step(f.target.Get(), f.on(where));
      step.prepare();
      EXPECT_EQ(step.axis_selector(), second ? 0 : 1);
      step.compute();
      const s_ellipse& e = f.target->ellipse;
      EXPECT_TRUE(same_point(second ? e.p2 : e.p1, where, s)) << s << " " << second;
      EXPECT_NEAR(length(e.p1 - e.p0), 3 * s, 1e-9 * s);
      EXPECT_NEAR(length(e.p2 - e.p0), 2 * s, 1e-9 * s);
    }
  }
}

TEST(EllipseSteps, UndefinedInputsSkipAndMarkTheStepInvalid) {
  ellipse_fixture f{s_ellipse()};
  construct_ellipse_c_ax step(f.target.Get(), f.on(place(1, 0, 0)), f.on(place(1, 1, 0)));
  f.target->set_a(gobject::a_defined, true);
  f.points[1]->set_a(gobject::a_defined, false);
  EXPECT_FALSE(step.inputs_ready());
  EXPECT_FALSE(step.verify());
  step.skip();
  EXPECT_FALSE(f.target->is_defined());
  EXPECT_FALSE(step.valid());
  EXPECT_TRUE(step.was_valid());
  // A centre and an end that coincide give no axis: the ellipse is not stored as defined.
  ellipse_fixture g{s_ellipse()};
  construct_ellipse_c_ax degenerate(g.target.Get(), g.on(place(1, 1, 1)), g.on(place(1, 1, 1)));
  g.target->set_a(gobject::a_defined, true);
  degenerate.compute();
  s_ellipse built;
  EXPECT_EQ(g.target->is_defined(), degenerate.build(built) == 0);
}

TEST(EllipseSteps, AnEquationGivesItsConicOnTheTargetsSide) {
  for (double s : scales()) {
    // The equation of the ellipse with semi-axes 3s and s, turned by 0.4 about (s, -2s):
    // coefficients only, so its axis ends are derived from them.
    const s_point c(s, -2 * s);
    const transform place_it = transform::rotation_about(ZQReal(0.4), c);
    const s_ellipse drawn(c, place_it.apply(s_point(4 * s, -2 * s)), place_it.apply(s_point(s, -s)),
                          conic_type::ellipse);
    const conic_coefficients k = drawn.get_coefficients();
    const s_ellipse equation(k.A, k.B, k.C, k.D, k.E, k.F);
    for (double side : {1.0, -1.0}) {
      // The target's first axis points one way or the other along the conic's major axis.
      const s_vector major = place_it.apply_linear(s_vector(3 * s, 0));
      const s_point end(c.x.value + side * major.x.value, c.y.value + side * major.y.value);
      RefCountPtr<gellipse> target(
          new gellipse(s_ellipse(c, end, place_it.apply(s_point(s, -s)), conic_type::ellipse)));
      RefCountPtr<gellipse_equation> relation(new gellipse_equation(target.Get(), equation));
      construct_ellipse_equation step(target.Get(), relation.Get());
      ASSERT_TRUE(step.inputs_ready());
      step.compute();
      EXPECT_TRUE(target->is_defined() && target->is_known());
      EXPECT_TRUE(target->ellipse.approx_equal(drawn, ZQReal(1e-9 * s)));
      EXPECT_GT(dot(target->ellipse.axis_vectors().first, major * ZQReal(side)).value, 0)
          << "kept on the side of the target at " << s;
      EXPECT_TRUE(same_point(target->ellipse.p0, c, s));
    }
  }
}

}  // namespace
