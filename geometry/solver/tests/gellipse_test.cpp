// Tests of the conic vertex: parameters of nearest points, curvature, values and its step choice.
#include "geometry/solver/gellipse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "geometry/numeric/conic_kernels.h"
#include "geometry/numeric/transform.h"
#include "geometry/solver/construction.h"
#include "support/figure_points.h"

namespace {

using figpts::length;
using figpts::place;
using figpts::scales;

constexpr double kPi = std::numbers::pi;

TEST(GEllipse, NearestParameterGivesThePointBack) {
  struct row {
    const char* what;
    s_ellipse conic;
    s_point on;
    double t;
  };
  const row rows[] = {
      {"hyperbola, first quadrant",
       s_ellipse(s_point(0, 0), s_point(1, 0), s_point(0, 1), conic_type::hyperbola),
       s_point(std::sqrt(2.0), 1), kPi / 4},
      {"hyperbola, left branch",
       s_ellipse(s_point(0, 0), s_point(1, 0), s_point(0, 1), conic_type::hyperbola),
       s_point(-std::sqrt(2.0), -1), 3 * kPi / 4},
      {"parabola", parabola_from_points(s_point(0, 1), s_point(0, 0)), s_point(4, 4), 2},
      {"ellipse", s_ellipse(s_point(1, 2), s_point(4, 2), s_point(1, 4), conic_type::ellipse),
       s_point(1, 0), 3 * kPi / 2},
  };
  for (const row& r : rows) {
    for (double s : scales()) {
      gellipse g(r.conic);
      g.apply_transform(transform::uniform_scaling(ZQReal(s)));
      const s_point q = r.on * ZQReal(s);
      const double t = g.nearest_parameter(q).value;
      EXPECT_NEAR(t, r.t, 1e-9) << r.what << " " << s;
      EXPECT_LE(length(g.point_at(ZQReal(t)) - q), 1e-9 * s) << r.what << " " << s;
    }
  }
  // Ellipse parameters lie in [0, 2 pi] all round the curve.
  gellipse e(s_ellipse(place(1, 0, 0), place(1, 3, 0), place(1, 0, 2), conic_type::ellipse));
  for (double t = 0.05; t < 2 * kPi; t += 0.5) {
    const double back = e.nearest_parameter(e.point_at(ZQReal(t))).value;
    EXPECT_GE(back, 0);
    EXPECT_LE(back, 2 * kPi);
    EXPECT_NEAR(back, t, 1e-9);
  }
}

TEST(GEllipse, CurvatureCircle) {
  for (double s : scales()) {
    gellipse e(s_ellipse(s_point(0, 0), s_point(2 * s, 0), s_point(0, s), conic_type::ellipse));
    int status = 7;
    s_circle c = e.curvature_circle(s_point(2 * s, 0), ZQReal(0), status);
    EXPECT_EQ(status, 0);
    EXPECT_NEAR(c.radius.value, 0.5 * s, 1e-9 * s);
    EXPECT_NEAR(c.centre.x.value, 1.5 * s, 1e-9 * s);
    // At the end of the minor axis: a²/b.
    c = e.curvature_circle(s_point(0, s), ZQReal(0), status);
    EXPECT_NEAR(c.radius.value, 4 * s, 1e-9 * s);
  }
  gellipse flat(s_ellipse(s_point(0, 0), s_point(2, 0), s_point(0, 0), conic_type::ellipse));
  int status = 0;
  s_circle c = flat.curvature_circle(s_point(2, 0), ZQReal(0), status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(c.radius.value, 0);
}

TEST(GEllipse, ValuesAndStepChoice) {
  const s_circle round(s_point(1, 2), ZQReal(3));
  gellipse e(round.to_ellipse());
  gellipse other;
  EXPECT_FALSE(other.same_value(e));
  other.take_value(e);
  EXPECT_TRUE(other.same_value(e));
  // Dragging moves the curve and its equation.
  e.drag_to(s_vector(1, 1));
  EXPECT_LE(length(e.project(s_point(5, 3)) - s_point(5, 3)), 1e-12);

  // A free conic keeps its value; one constraint of its own gives no step.
  gellipse_ptr free(new gellipse);
  std::unique_ptr<construction> step;
  EXPECT_TRUE(free->choose_construction(step, true));
  ASSERT_TRUE(step);
  EXPECT_EQ(step->target().Get(), free.Get());
  free->adjust_constraint_count(1);
  EXPECT_FALSE(free->choose_construction(step, false));
  free->adjust_constraint_count(1);
  free->set_d(gobject::d_held, true);
  EXPECT_TRUE(free->choose_construction(step, false));
}

TEST(GEllipse, TangentAtNearestPointTouchesAtTheProjectedPoint) {
  // x^2/4 + y^2 = 1 from its coefficients; P = (0, 3) projects to (0, 1), where y = 1 touches.
  gellipse typed(s_ellipse(ZQReal(0.25), ZQReal(1), ZQReal(0), ZQReal(0), ZQReal(0), ZQReal(-1)));
  const s_line l = typed.tangent_at_nearest_point(s_point(0, 3), ZQReal(0));
  EXPECT_NEAR(l.normal.x.value, 0, 1e-12);
  EXPECT_NEAR(l.normal.y.value, 1, 1e-12);
  EXPECT_NEAR(l.c.value, -1, 1e-12);

  // The same figure from its axis ends, turned, moved and scaled: the answer follows it, and
  // the curve query gives the same line.
  const s_vector up(-std::sin(0.3), std::cos(0.3));
  for (double s : scales()) {
    gellipse conic(s_ellipse(place(s, 0, 0), place(s, 2, 0), place(s, 0, 1), conic_type::ellipse));
    const s_point q = place(s, 0, 1);
    for (const s_line& t : {conic.tangent_at_nearest_point(place(s, 0, 3), ZQReal(5)),
                            conic.tangent_line(place(s, 0, 3), ZQReal(0))}) {
      EXPECT_NEAR(t.normal.x.value, up.x.value, 1e-9) << s;
      EXPECT_NEAR(t.normal.y.value, up.y.value, 1e-9) << s;
      EXPECT_NEAR(t.c.value, -dot(up, q).value, 1e-9 * s) << s;
    }
  }
}

}  // namespace
