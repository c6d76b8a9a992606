// Tests of the conic kernels: conics through points, from foci, about centres, and crossings.
#include "geometry/numeric/conic_kernels.h"
#include "geometry/numeric/line_kernels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "support/geometry_expect.h"
#include "support/scaled_cases.h"
#include "support/scaled_figures.h"

namespace {

const double kConicHalfRoot2 = M_SQRT1_2;

// The conic's equation is a multiple of want (compared after scaling by the ratio of the
// leading coefficients).
::testing::AssertionResult IsMultipleOf(const s_ellipse& e, const double (&want)[6],
                                        double tolerance = 1e-12) {
  s_ellipse target(want[0], want[1], want[2], want[3], want[4], want[5]);
  ZQReal factor = target.leading_coefficient() / e.leading_coefficient();
  for (int i = 0; i < 6; ++i)
    if (!Near(factor * e.coefficient(i), want[i], tolerance))
      return ::testing::AssertionFailure()
             << "coefficient " << i << " scaled is " << Describe(factor * e.coefficient(i))
             << ", want " << want[i];
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult PassesThrough(const s_ellipse& e, const s_point& p) {
  ZQReal value = e.to_quadratic_form().value_at(p) / e.leading_coefficient();
  if (Near(value, 0, 1e-12)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "value at (" << p.x.value << ", " << p.y.value << ") is " << Describe(value);
}

TEST(ConicKernels, LinePairCoefficients) {
  auto matches = [](const conic_coefficients& k, const double(&want)[6]) {
    const ZQReal got[6] = {k.A, k.B, k.C, k.D, k.E, k.F};
    for (int i = 0; i < 6; ++i)
      if (!Near(got[i], want[i])) return ::testing::AssertionFailure() << "coefficient " << i;
    return ::testing::AssertionSuccess();
  };
  EXPECT_TRUE(
      matches(line_pair_coefficients(s_line(1, 0, 0), s_line(0, 1, 0)), {0, 0, 0.5, 0, 0, 0}));
  // (x - 1)(2x + y + 3) = 2x² + xy + x - y - 3.
  EXPECT_TRUE(matches(line_pair_coefficients(s_line(1, 0, -1), s_line(2, 1, 3)),
                      {2, 0, 0.5, 0.5, -0.5, -3}));
}

TEST(ConicKernels, ConicThroughFivePoints) {
  s_ellipse circle = conic_through_five_points(s_point(1, 0), s_point(0, 1), s_point(-1, 0),
                                               s_point(0, -1), s_point(0.6, 0.8));
  EXPECT_TRUE(IsMultipleOf(circle, {1, 1, 0, 0, 0, -1}));
  EXPECT_EQ(circle.type, conic_type::ellipse);
  EXPECT_TRUE(Near(circle.p0, 0, 0));
  EXPECT_TRUE(Near(distance(circle.p0, circle.p1), 1));

  const s_point on_xy[5] = {s_point(1, 1), s_point(2, 0.5), s_point(-1, -1), s_point(0.5, 2),
                            s_point(-2, -0.5)};
  s_ellipse hyperbola = conic_through_five_points(on_xy[0], on_xy[1], on_xy[2], on_xy[3], on_xy[4]);
  EXPECT_TRUE(IsMultipleOf(hyperbola, {0, 0, 0.5, 0, 0, -1}));
  EXPECT_EQ(hyperbola.type, conic_type::hyperbola);
  EXPECT_TRUE(Near(hyperbola.p0, 0, 0));

  s_ellipse general = conic_through_five_points(s_point(0, 0), s_point(3, 1), s_point(1, 4),
                                                s_point(-2, 2), s_point(1, -1));
  for (const s_point& p :
       {s_point(0, 0), s_point(3, 1), s_point(1, 4), s_point(-2, 2), s_point(1, -1)})
    EXPECT_TRUE(PassesThrough(general, p));
}

TEST(ConicKernels, ConicThroughQuadrilateralAndPoint) {
  const s_line right(1, 0, -1), top(0, 1, -1), left(1, 0, 1), bottom(0, 1, 1);
  s_ellipse e = conic_through_quadrilateral_and_point(right, top, left, bottom, s_point(2, 0));
  for (const s_point& p :
       {s_point(1, 1), s_point(-1, 1), s_point(-1, -1), s_point(1, -1), s_point(2, 0)})
    EXPECT_TRUE(PassesThrough(e, p));
  // x²/4 + y²·3/4 = 1 is the member through (2, 0).
  EXPECT_TRUE(IsMultipleOf(e, {1, 3, 0, 0, 0, -4}));
}

TEST(ConicKernels, NearestPencilParameter) {
  quadratic_form b(1, 0, 0.5, 0, 0, 2), c(0, 1, 0, 1, 0, -1);
  EXPECT_TRUE(Near(nearest_pencil_parameter(quadratic_form(), b, b), 1));
  // a = 3c - 2b: a + 2b is an exact multiple of c.
  quadratic_form a(-2, 3, -1, 3, 0, -7);
  EXPECT_TRUE(Near(nearest_pencil_parameter(a, b, c), 2));
}

TEST(ConicKernels, NearestConicThroughFourCorners) {
  const s_line right(1, 0, -1), top(0, 1, -1), left(1, 0, 1), bottom(0, 1, 1);
  // The circle through the square's corners is in the pencil: it is found exactly.
  s_ellipse e = conic_through_quadrilateral_nearest(right, top, left, bottom,
                                                    quadratic_form(2, 2, 0, 0, 0, -4));
  const double circle[6] = {1, 1, 0, 0, 0, -2};
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(Near(e.coefficient(i), circle[i])) << i;

  s_ellipse from_points =
      conic_through_four_points_nearest(s_point(1, 1), s_point(-1, 1), s_point(-1, -1),
                                        s_point(1, -1), quadratic_form(1, 1, 0, 0, 0, -2));
  EXPECT_TRUE(IsMultipleOf(from_points, {1, 1, 0, 0, 0, -2}));
  EXPECT_EQ(from_points.type, conic_type::ellipse);
}

TEST(ConicKernels, ConicFromFociAndPoint) {
  struct Case {
    const char* name;
    s_point f1, f2, p;
    conic_type kind;
    double p0[2], p1[2], p2[2];
  };
  const Case cases[] = {
      {"ellipse",
       s_point(-3, 0),
       s_point(3, 0),
       s_point(5, 0),
       conic_type::ellipse,
       {0, 0},
       {5, 0},
       {0, 4}},
      {"hyperbola",
       s_point(-5, 0),
       s_point(5, 0),
       s_point(3, 0),
       conic_type::hyperbola,
       {0, 0},
       {3, 0},
       {0, 4}},
      // The first axis runs from the first focus to the second; the second axis turns
      // anticlockwise from it.
      {"upright ellipse",
       s_point(0, 0),
       s_point(0, 6),
       s_point(4, 3),
       conic_type::ellipse,
       {0, 3},
       {0, 8},
       {-4, 3}},
      {"foci swapped",
       s_point(3, 0),
       s_point(-3, 0),
       s_point(0, 4),
       conic_type::ellipse,
       {0, 0},
       {-5, 0},
       {0, -4}},
  };
  for (const auto& c : cases) {
    s_ellipse e = conic_from_foci_and_point(c.f1, c.f2, c.p, c.kind);
    EXPECT_EQ(e.type, c.kind) << c.name;
    EXPECT_TRUE(e.points_defined) << c.name;
    EXPECT_TRUE(Near(e.p0, c.p0[0], c.p0[1])) << c.name;
    EXPECT_TRUE(Near(e.p1, c.p1[0], c.p1[1])) << c.name;
    EXPECT_TRUE(Near(e.p2, c.p2[0], c.p2[1])) << c.name;
    EXPECT_TRUE(PassesThrough(e, c.p)) << c.name;
    auto [g1, g2] = e.foci();
    EXPECT_TRUE(Near(g1, c.f1.x.value, c.f1.y.value)) << c.name;
    EXPECT_TRUE(Near(g2, c.f2.x.value, c.f2.y.value)) << c.name;
  }
}

TEST(ConicKernels, ConicFromFociAndAxis) {
  s_ellipse ellipse =
      conic_from_foci_and_axis(s_point(-3, 0), s_point(3, 0), 4, conic_type::ellipse);
  EXPECT_TRUE(Near(ellipse.p1, 5, 0));
  EXPECT_TRUE(Near(ellipse.p2, 0, 4));
  s_ellipse hyperbola =
      conic_from_foci_and_axis(s_point(-5, 0), s_point(5, 0), 4, conic_type::hyperbola);
  EXPECT_EQ(hyperbola.type, conic_type::hyperbola);
  EXPECT_TRUE(Near(hyperbola.p1, 3, 0));
  EXPECT_TRUE(Near(hyperbola.p2, 0, 4));
  // A hyperbola whose second semi-axis exceeds the focal distance has no real first axis.
  s_ellipse none =
      conic_from_foci_and_axis(s_point(-1, 0), s_point(1, 0), 2, conic_type::hyperbola);
  EXPECT_EQ(none.p1.x.kind, ZQReal::Indeterminate);
}

TEST(ConicKernels, CentralConicThroughThreePoints) {
  const double ellipse[6] = {0.25, 1, 0, 0, 0, -1};
  const s_ellipse previous(s_point(0, 0), s_point(2, 0), s_point(0, 1), conic_type::ellipse);
  // Generic points: the five points p1, p2, p3 and the mirror images of p1 and p2.
  s_ellipse generic = central_conic_through_three_points(
      s_point(0, 0), s_point(2, 0), s_point(0, 1), s_point(std::sqrt(2.0), kConicHalfRoot2),
      s_ellipse(s_point(5, 5), s_point(6, 5), s_point(5, 6), conic_type::ellipse));
  EXPECT_TRUE(IsMultipleOf(generic, ellipse));
  EXPECT_EQ(generic.type, conic_type::ellipse);

  // p2 = -p1: four points left, the member nearest to the previous conic is kept.
  struct Case {
    const char* name;
    s_point p1, p2, p3;
  };
  const Case cases[] = {
      {"p2 mirrors p1", s_point(2, 0), s_point(-2, 0), s_point(0, 1)},
      {"p3 mirrors p1", s_point(2, 0), s_point(0, 1), s_point(-2, 0)},
      {"p3 mirrors p2", s_point(0, 1), s_point(2, 0), s_point(-2, 0)},
  };
  for (const auto& c : cases) {
    s_ellipse e = central_conic_through_three_points(s_point(0, 0), c.p1, c.p2, c.p3, previous);
    EXPECT_TRUE(IsMultipleOf(e, ellipse)) << c.name;
    for (const s_point& p : {c.p1, c.p2, c.p3, s_point(-c.p1.x, -c.p1.y)})
      EXPECT_TRUE(PassesThrough(e, p)) << c.name;
  }

  // Another previous conic pulls the choice elsewhere in the pencil, through the same points.
  s_ellipse other = central_conic_through_three_points(s_point(0, 0), s_point(2, 0), s_point(-2, 0),
                                                       s_point(0, 1), s_ellipse());
  for (const s_point& p : {s_point(2, 0), s_point(-2, 0), s_point(0, 1), s_point(0, -1)})
    EXPECT_TRUE(PassesThrough(other, p));
}

TEST(ConicKernels, CentralConicThroughTwoPoints) {
  const s_ellipse previous(s_point(0, 0), s_point(2, 0), s_point(0, 1), conic_type::ellipse);
  s_ellipse e =
      central_conic_through_two_points(s_point(0, 0), s_point(2, 0), s_point(0, 1), previous);
  EXPECT_TRUE(IsMultipleOf(e, {0.25, 1, 0, 0, 0, -1}));

  // Points symmetric about the centre: the previous shape moves to the new centre.
  s_ellipse shape =
      conic_from_foci_and_point(s_point(-3, 0), s_point(3, 0), s_point(5, 0), conic_type::ellipse);
  s_ellipse moved =
      central_conic_through_two_points(s_point(5, 5), s_point(10, 5), s_point(0, 5), shape);
  EXPECT_EQ(moved.type, conic_type::ellipse);
  EXPECT_TRUE(Near(moved.p0, 5, 5));
  EXPECT_TRUE(Near(moved.p1, 10, 5));
  EXPECT_TRUE(Near(moved.p2, 5, 9));
}

TEST(ConicKernels, ParabolaFromPoints) {
  s_ellipse p = parabola_from_points(s_point(0, 1), s_point(0, 0));
  EXPECT_EQ(p.type, conic_type::parabola);
  const double want[6] = {0.0625, 0, 0, 0, -0.125, 0};
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(Near(p.coefficient(i), want[i])) << i;
  auto [f1, f2] = p.foci();
  EXPECT_TRUE(Near(f1, 0, 0));
  EXPECT_TRUE(Near(f2, 0, 1));
}

TEST(ConicKernels, IntersectConicLine) {
  struct Case {
    const char* name;
    quadratic_form conic;
    double a, b, c;
    int count, status;
    double p1[2], p2[2];
  };
  const Case cases[] = {
      {"circle, x axis", quadratic_form(), 0, 1, 0, 2, 0, {1, 0}, {-1, 0}},
      {"circle, diagonal",
       quadratic_form(),
       kConicHalfRoot2,
       -kConicHalfRoot2,
       0,
       2,
       0,
       {kConicHalfRoot2, kConicHalfRoot2},
       {-kConicHalfRoot2, -kConicHalfRoot2}},
      {"circle, missed", quadratic_form(), 0, 1, -2, 0, 0, {9, 9}, {9, 9}},
      // (x - 1)² + y² = 1 touched by y = 1: one point; the second stays as it was.
      {"tangent", quadratic_form(1, 1, 0, -1, 0, 0), 0, 1, -1, 1, 0, {1, 1}, {9, 9}},
      // Parallel to an asymptote of x² - y² = 1: one point from the linear term.
      {"asymptote parallel", quadratic_form(1, -1, 0, 0, 0, -1), 1, -1, -1, 1, 0, {1, 0}, {9, 9}},
      // Parallel to the axis of y = x²: one point.
      {"parabola axis parallel",
       quadratic_form(1, 0, 0, 0, -0.5, 0),
       1,
       0,
       -0.5,
       1,
       0,
       {0.5, 0.25},
       {9, 9}},
      {"degenerate line", quadratic_form(), 0, 0, 1, 0, 1, {9, 9}, {9, 9}},
  };
  for (const auto& c : cases) {
    s_point p1(9, 9), p2(9, 9);
    auto status = static_cast<solve_status>(-1);
    EXPECT_EQ(intersect_conic_line(c.conic, c.a, c.b, c.c, p1, p2, status), c.count) << c.name;
    EXPECT_EQ(static_cast<int>(status), c.status) << c.name;
    EXPECT_TRUE(Near(p1, c.p1[0], c.p1[1])) << c.name;
    EXPECT_TRUE(Near(p2, c.p2[0], c.p2[1])) << c.name;
  }
}

// A conic known by construction: its kind, centre (a parabola's vertex), first axis direction,
// semi-axes (a parabola's focal length as a) and a parametric point, all at unit size.
struct KnownConic {
  const char* name;
  conic_type type;
  double cx, cy, axis_angle, a, b;

  // The point of parameter t on the placed conic; for a line pair, t < 0 runs along the first
  // line (the first axis direction turned by +b) and t >= 0 along the second (turned by -b).
  s_point point(const Placement& at, double t) const {
    const double ux = std::cos(axis_angle), uy = std::sin(axis_angle);
    double x = 0, y = 0;
    switch (type) {
      case conic_type::ellipse:
        x = a * std::cos(t);
        y = b * std::sin(t);
        break;
      case conic_type::hyperbola:
        x = a / std::cos(t);
        y = b * std::tan(t);
        break;
      case conic_type::parabola:
        x = t;
        y = t * t / (4 * a);
        std::swap(x, y);  // the axis runs along u
        break;
      default: {
        const double turn = t < 0 ? b : -b;
        x = t * std::cos(turn);
        y = t * std::sin(turn);
        break;
      }
    }
    return at.place(cx + ux * x - uy * y, cy + uy * x + ux * y);
  }
};

const KnownConic kKnownConics[] = {
    {"circle", conic_type::ellipse, 0.1, 0.2, 0, 1, 1},
    {"ellipse", conic_type::ellipse, -0.3, 0.2, 0.4, 1.3, 0.6},
    {"nearly round ellipse", conic_type::ellipse, 0.2, -0.1, 0.9, 1.14, 1.10},
    {"long ellipse", conic_type::ellipse, 0, 0.5, 2.0, 2.5, 0.2},
    {"hyperbola", conic_type::hyperbola, 0.2, 0.1, 0.7, 0.8, 1.1},
    {"parabola", conic_type::parabola, -0.2, 0.3, 1.1, 0.25, 0},
    {"line pair", conic_type::line_pair, 0.3, -0.2, 0.5, 0, 0.6},
};

// The parameters of five points spread over the conic (for a hyperbola on both branches).
std::vector<double> FiveParameters(const KnownConic& k) {
  switch (k.type) {
    case conic_type::ellipse: return {0.1, 1.4, 2.6, 3.9, 5.2};
    case conic_type::hyperbola: return {-0.9, 0.2, 1.0, M_PI + 0.3, M_PI - 0.6};
    case conic_type::parabola: return {-1.5, -0.6, 0.1, 0.8, 1.7};
    default: return {-1.2, 0.7, -0.4, 1.5, -2.0};
  }
}

// How far p lies from the conic, relative to the figure's size: |Q(p)| / |grad Q(p)| is the
// distance to the curve to first order.
double RelativeConicResidual(const quadratic_form& q, const s_point& p, double size) {
  const double x = p.x.value, y = p.y.value;
  const auto& m = q.m;
  const double gx = 2 * (m[0][0].value * x + m[0][1].value * y + m[0][2].value);
  const double gy = 2 * (m[0][1].value * x + m[1][1].value * y + m[1][2].value);
  return std::fabs(q.value_at(p).value) / std::hypot(gx, gy) / size;
}

double RelativeLineResidual(const s_line& l, const s_point& p, double size) {
  return std::fabs(signed_distance(p, l).value) / std::hypot(l.normal.x.value, l.normal.y.value) /
         size;
}

// Five points of a known conic give back its type, centre and axes at every scale and turn.
TEST(ConicKernelsAtEveryScale, ConicThroughFivePointsKeepsTheType) {
  for (const Placement& at : AllPlacements())
    for (const KnownConic& k : kKnownConics) {
      const std::vector<double> t = FiveParameters(k);
      s_point p[5];
      for (int i = 0; i < 5; ++i) p[i] = k.point(at, t[i]);
      const s_ellipse e = conic_through_five_points(p[0], p[1], p[2], p[3], p[4]);
      const std::string where = std::string(k.name) + ", " + at.describe();
      ASSERT_EQ(e.type, k.type) << where;
      const double size = at.scale;
      for (const s_point& q : p)
        EXPECT_LT(RelativeConicResidual(e.to_quadratic_form(), q, size), 1e-9) << where;
      const s_point centre = at.place(k.cx, k.cy);
      if (k.type == conic_type::line_pair) {
        for (const s_point& q : p)
          EXPECT_LT(
              std::min(RelativeLineResidual(e.l0, q, size), RelativeLineResidual(e.l1, q, size)),
              1e-9)
              << where;
        continue;
      }
      EXPECT_LT(distance(e.p0, centre).value / size, 1e-8) << where;
      if (k.type == conic_type::parabola) {
        // p1 is the focus, at the focal length along the axis.
        EXPECT_NEAR(distance(e.p0, e.p1).value / size, k.a, 1e-8) << where;
        continue;
      }
      const double major = std::max(k.a, k.b), minor = std::min(k.a, k.b);
      if (k.type == conic_type::ellipse) {
        EXPECT_NEAR(e.major_semi_axis().value / size, major, 1e-8) << where;
        EXPECT_NEAR(e.minor_semi_axis().value / size, minor, 1e-8) << where;
        // The first axis ends on the major axis, whose direction is known.
        if (k.a != k.b) {
          const s_vector u = e.p1 - e.p0;
          const s_vector want = at.direction(std::cos(k.axis_angle), std::sin(k.axis_angle));
          const double along = k.a > k.b ? 1.0 : 0.0;
          const double across = std::fabs(cross(u, want).value) / major / size;
          EXPECT_NEAR(across, 1 - along, 1e-7) << where;
        }
      } else {
        EXPECT_NEAR(e.major_semi_axis().value / size, k.a, 1e-8) << where;
      }
    }
}

// Scaling a conic's equation by any factor changes nothing of what is derived from it.
TEST(ConicKernelsAtEveryScale, ClassificationIgnoresTheEquationsFactor) {
  const Placement at{1, 0.3};
  for (const KnownConic& k : kKnownConics) {
    const std::vector<double> t = FiveParameters(k);
    s_point p[5];
    for (int i = 0; i < 5; ++i) p[i] = k.point(at, t[i]);
    const s_ellipse base = conic_through_five_points(p[0], p[1], p[2], p[3], p[4]);
    for (double factor : {1e-30, 1e-9, -1e-3, 1e7, 1e40}) {
      s_ellipse scaled(base.A * factor, base.B * factor, base.C * factor, base.D * factor,
                       base.E * factor, base.F * factor);
      ASSERT_EQ(scaled.type, base.type) << k.name << " times " << factor;
      if (k.type == conic_type::line_pair) continue;
      EXPECT_TRUE(Near(scaled.p0, base.p0.x.value, base.p0.y.value, 1e-12)) << k.name;
      // A negated equation may name the other end of an axis first.
      if (factor < 0) continue;
      EXPECT_TRUE(Near(scaled.p1, base.p1.x.value, base.p1.y.value, 1e-12)) << k.name;
      EXPECT_TRUE(Near(scaled.p2, base.p2.x.value, base.p2.y.value, 1e-12)) << k.name;
    }
  }
}

// Every point where a line meets a conic (or a circle) lies on both, and a line through a point
// of the curve finds that point.
TEST(ConicKernelsAtEveryScale, LineCrossingsLieOnBoth) {
  CaseGenerator random;
  for (const Placement& at : AllPlacements())
    for (const KnownConic& k : kKnownConics) {
      if (k.type == conic_type::line_pair) continue;
      const std::vector<double> t = FiveParameters(k);
      s_point p[5];
      for (int i = 0; i < 5; ++i) p[i] = k.point(at, t[i]);
      const quadratic_form q =
          conic_through_five_points(p[0], p[1], p[2], p[3], p[4]).to_quadratic_form();
      const double size = at.scale;
      for (int i = 0; i < 20; ++i) {
        const s_point on = k.point(at, t[i % 5] + random.uniform(-0.3, 0.3));
        const double turn = random.uniform(0, M_PI);
        const s_line l =
            line_through(on, on + s_vector(std::cos(turn), std::sin(turn)), s_line(1, 0, 0));
        s_point x1, x2;
        auto status = static_cast<solve_status>(-1);
        const int count = intersect_conic_line(q, l.normal.x, l.normal.y, l.c, x1, x2, status);
        const std::string where = std::string(k.name) + ", " + at.describe();
        ASSERT_EQ(status, solve_status::solved) << where;
        ASSERT_GE(count, 1) << where;
        std::vector<s_point> found{x1};
        if (count == 2) found.push_back(x2);
        double nearest = 1e300;
        for (const s_point& x : found) {
          EXPECT_LT(RelativeLineResidual(l, x, size), 1e-9) << where;
          EXPECT_LT(RelativeConicResidual(q, x, size), 1e-9) << where;
          nearest = std::min(nearest, distance(x, on).value / size);
        }
        EXPECT_LT(nearest, 1e-7) << where;
      }
    }
}

// Generated conics of each kind, placed by a random similarity at each scale and moved up to a
// hundred times their size: a parabola stays a parabola, however flat over its points, an
// eccentric ellipse or hyperbola keeps its kind, and a tangent touches where it was drawn.
class GeneratedConics : public ::testing::TestWithParam<double> {
 protected:
  std::mt19937 random{9047};
  static constexpr int kTrials = 120;

  // A conic at unit size in its own frame: its kind, axes (a parabola's focal length as a)
  // and the place and turn of the figure.
  struct Drawn {
    conic_type type;
    double a, b;
    FigurePlacement at;
    double move_x, move_y;

    s_point point(double t) const {
      double x = 0, y = 0;
      switch (type) {
        case conic_type::ellipse:
          x = a * std::cos(t);
          y = b * std::sin(t);
          break;
        case conic_type::hyperbola:
          x = a / std::cos(t);
          y = b * std::tan(t);
          break;
        default:
          x = t * t / (4 * a);
          y = t;
          break;
      }
      return place(x, y);
    }
    // The derivative of point(t), turned and scaled alike.
    s_vector tangent(double t) const {
      double x = 0, y = 0;
      switch (type) {
        case conic_type::ellipse:
          x = -a * std::sin(t);
          y = b * std::cos(t);
          break;
        case conic_type::hyperbola:
          x = a * std::sin(t) / (std::cos(t) * std::cos(t));
          y = b / (std::cos(t) * std::cos(t));
          break;
        default:
          x = t / (2 * a);
          y = 1;
          break;
      }
      return s_vector(at.c * x - at.s * y, at.s * x + at.c * y);
    }
    s_point place(double x, double y) const {
      const s_point p = at.place(x + move_x, y + move_y);
      return p;
    }
    std::string describe() const {
      return "kind " + std::to_string(static_cast<int>(type)) + ", a " + std::to_string(a) +
             ", b " + std::to_string(b) + ", moved " + std::to_string(move_x) + ", " +
             std::to_string(move_y);
    }
  };

  Drawn draw(conic_type type) {
    std::uniform_real_distribution<double> unit(0, 1);
    Drawn d{type, 0, 0, FigurePlacement(GetParam(), random), 0, 0};
    if (type == conic_type::parabola) {
      // From a sharp bend to an arc that is nearly straight over the points.
      d.a = std::pow(10.0, -1 + 2 * unit(random));
    } else if (type == conic_type::ellipse) {
      d.a = 0.5 + 1.5 * unit(random);
      d.b = d.a * (0.15 + 0.6 * unit(random));
    } else {
      d.a = 0.3 + unit(random);
      d.b = 0.3 + unit(random);
    }
    d.move_x = 100 * Coordinate(random);
    d.move_y = 100 * Coordinate(random);
    return d;
  }

  // Five parameters spread over the curve (both branches of a hyperbola).
  std::vector<double> parameters(conic_type type) {
    std::uniform_real_distribution<double> jitter(-0.15, 0.15);
    std::vector<double> t;
    if (type == conic_type::ellipse) {
      for (int i = 0; i < 5; ++i) t.push_back(i * 2 * M_PI / 5 + jitter(random));
    } else if (type == conic_type::hyperbola) {
      for (double base : {-0.8, 0.1, 0.9, M_PI - 0.6, M_PI + 0.5})
        t.push_back(base + jitter(random));
    } else {
      const double spread = std::uniform_real_distribution<double>(0.3, 1)(random);
      for (double base : {-2.0, -1.0, 0.0, 1.0, 2.0}) t.push_back(spread * (base + jitter(random)));
    }
    return t;
  }
};

TEST_P(GeneratedConics, FivePointsKeepTheirKind) {
  const double scale = GetParam();
  for (conic_type type : {conic_type::parabola, conic_type::ellipse, conic_type::hyperbola})
    for (int trial = 0; trial < kTrials; ++trial) {
      const Drawn d = draw(type);
      const std::vector<double> t = parameters(type);
      s_point p[5];
      for (int i = 0; i < 5; ++i) p[i] = d.point(t[i]);
      const s_ellipse e = conic_through_five_points(p[0], p[1], p[2], p[3], p[4]);
      const std::string where = d.describe() + ", trial " + std::to_string(trial);
      ASSERT_EQ(e.type, type) << where;
      for (const s_point& q : p)
        EXPECT_LT(RelativeConicResidual(e.to_quadratic_form(), q, scale), 1e-8) << where;
      if (type == conic_type::parabola) {
        // The vertex and the focus, from the drawing.
        EXPECT_LT(distance(e.p0, d.point(0)).value / scale, 1e-6) << where;
        EXPECT_LT(distance(e.p1, d.place(d.a, 0)).value / scale, 1e-6) << where;
      } else {
        EXPECT_LT(distance(e.p0, d.place(0, 0)).value / scale, 1e-6) << where;
        EXPECT_NEAR(distance(e.p0, e.p1).value / scale,
                    type == conic_type::hyperbola ? d.a : std::max(d.a, d.b), 1e-6)
            << where;
      }
    }
}

// A tangent meets the conic at its touching point, up to the square root of rounding that a
// double root carries, however far the conic lies from the origin.
TEST_P(GeneratedConics, TangentsTouch) {
  const double scale = GetParam();
  for (conic_type type : {conic_type::parabola, conic_type::ellipse, conic_type::hyperbola})
    for (int trial = 0; trial < kTrials; ++trial) {
      const Drawn d = draw(type);
      const std::vector<double> t = parameters(type);
      s_point p[5];
      for (int i = 0; i < 5; ++i) p[i] = d.point(t[i]);
      const s_ellipse e = conic_through_five_points(p[0], p[1], p[2], p[3], p[4]);
      ASSERT_EQ(e.type, type) << d.describe();
      const double at = t[trial % 5] + 0.05;
      const s_point touch = d.point(at);
      const s_line l = line_through(touch, touch + d.tangent(at), s_line(1, 0, 0));
      s_point x1, x2;
      auto status = static_cast<solve_status>(-1);
      const int count =
          intersect_conic_line(e.to_quadratic_form(), l.normal.x, l.normal.y, l.c, x1, x2, status);
      const std::string where = d.describe() + ", trial " + std::to_string(trial);
      ASSERT_EQ(status, solve_status::solved) << where;
      ASSERT_GE(count, 1) << where;
      double nearest = distance(x1, touch).value;
      if (count == 2) nearest = std::min(nearest, distance(x2, touch).value);
      EXPECT_LT(nearest / scale, 1e-6) << where;
    }
}

// The largest coordinate magnitude of the points.
double CoordinateSize(const s_point (&p)[5]) {
  double size = 0;
  for (const s_point& a : p) size = std::max({size, std::fabs(a.x.value), std::fabs(a.y.value)});
  return size;
}

// The largest distance between two of the points.
double Spread(const s_point (&p)[5]) {
  double spread = 0;
  for (const s_point& a : p)
    for (const s_point& b : p) spread = std::max(spread, distance(a, b).value);
  return spread;
}

// Five points on a parabolic arc, flat or narrow, far from the origin: the exact conic through
// them is an ellipse or a hyperbola only by what moving each point by its rounding can undo,
// so the answer is the parabola, and a parabola that keeps every point within rounding.
TEST(ConicKernelsNearAParabola, FivePointsKeepTheKindTheirRoundingAllows) {
  struct Case {
    const char* name;
    double p[5][2];
  };
  const Case given[] = {
      {"flat arc",
       {{207.1193580407597, -142.5193064656242},
        {207.06543312811507, -142.53609402695594},
        {202.04067489915167, -144.07364855132528},
        {205.27613041779512, -143.08966839036844},
        {206.04498771754427, -142.8526219391419}}},
      {"flat arc, second",
       {{265.1427027848155, -49.616835876025995},
        {266.1314464329393, -49.66885478192436},
        {262.1043510863273, -49.47810430962884},
        {265.391924701004, -49.62962943198699},
        {265.0885433785363, -49.61408402830644}}},
      {"narrow parabola",
       {{-268.8031287478133, -153.32331552749264},
        {-0.9424343562293024, -0.43446031431425924},
        {-265.05995211812734, -151.1747692715577},
        {-24.228494536127435, -13.414776101920054},
        {-680.1006816895481, -395.96032212497505}}},
  };
  struct Drawn {
    std::string name;
    s_point p[5];
    conic_type type = conic_type::parabola;
  };
  std::vector<Drawn> cases;
  for (const Case& c : given) {
    Drawn d{c.name, {}};
    for (int i = 0; i < 5; ++i) d.p[i] = s_point(c.p[i][0], c.p[i][1]);
    cases.push_back(d);
  }
  std::mt19937 random(9048);
  std::uniform_real_distribution<double> unit(0, 1);
  for (int trial = 0; trial < 300; ++trial) {
    // Focal lengths from a thousandth of the arc's length to thirty times it, the arc up to
    // a thousand of its lengths from the origin, in any direction.
    const double span = std::pow(10.0, -2 + 5 * unit(random));
    const double focal = span * std::pow(10.0, -3 + 4.5 * unit(random));
    const double turn = 2 * M_PI * unit(random);
    const double far = span * std::pow(10.0, 3 * unit(random));
    const double ox = far * std::cos(7 * turn), oy = far * std::sin(7 * turn);
    const double offset = span * (unit(random) - 0.5);
    Drawn d{"generated " + std::to_string(trial) + ", focal length " +
                std::to_string(focal / span) + " of the arc",
            {}};
    for (int i = 0; i < 5; ++i) {
      const double t = offset + span * (i / 4.0 - 0.5 + 0.1 * (unit(random) - 0.5));
      const double x = t * t / (4 * focal), y = t;
      d.p[i] = s_point(ox + std::cos(turn) * x - std::sin(turn) * y,
                       oy + std::sin(turn) * x + std::cos(turn) * y);
    }
    cases.push_back(d);
  }
  // Ellipses and hyperbolas well away from a parabola, as far out: they keep their kind.
  for (int trial = 0; trial < 200; ++trial) {
    const bool ellipse = trial % 2 == 0;
    const double a = std::pow(10.0, -2 + 5 * unit(random));
    const double b = a * (0.2 + 0.6 * unit(random));
    const double turn = 2 * M_PI * unit(random);
    const double far = a * std::pow(10.0, 3 * unit(random));
    const double ox = far * std::cos(5 * turn), oy = far * std::sin(5 * turn);
    Drawn d{std::string(ellipse ? "ellipse " : "hyperbola ") + std::to_string(trial),
            {},
            ellipse ? conic_type::ellipse : conic_type::hyperbola};
    const double base[5] = {-0.8, 0.1, 0.9, M_PI - 0.6, M_PI + 0.5};
    for (int i = 0; i < 5; ++i) {
      const double t = ellipse ? i * 2 * M_PI / 5 + 0.3 * (unit(random) - 0.5)
                               : base[i] + 0.3 * (unit(random) - 0.5);
      const double x = ellipse ? a * std::cos(t) : a / std::cos(t);
      const double y = b * (ellipse ? std::sin(t) : std::tan(t));
      d.p[i] = s_point(ox + std::cos(turn) * x - std::sin(turn) * y,
                       oy + std::sin(turn) * x + std::cos(turn) * y);
    }
    cases.push_back(d);
  }
  // The five points, and the quadrilateral of the first four with the fifth: each kernel keeps
  // the kind and passes every point (the corners of the sides through them) within rounding.
  const auto through_five = [](const s_point(&p)[5]) {
    return conic_through_five_points(p[0], p[1], p[2], p[3], p[4]);
  };
  const auto through_quadrilateral = [](const s_point(&p)[5]) {
    const s_line fallback(1, 0, 0);
    return conic_through_quadrilateral_and_point(
        line_through(p[0], p[1], fallback), line_through(p[1], p[2], fallback),
        line_through(p[2], p[3], fallback), line_through(p[3], p[0], fallback), p[4]);
  };
  const struct {
    const char* name;
    s_ellipse (*conic)(const s_point (&)[5]);
  } kernels[] = {{"five points", through_five}, {"quadrilateral and point", through_quadrilateral}};
  for (const auto& kernel : kernels)
    for (const Drawn& d : cases) {
      const s_ellipse e = kernel.conic(d.p);
      EXPECT_EQ(e.type, d.type) << kernel.name << ", " << d.name;
      // Distances relative to the coordinates' size: their rounding, and that of the
      // residual's own evaluation, grow with the distance from the origin.
      const double size = std::max(Spread(d.p), CoordinateSize(d.p));
      for (const s_point& q : d.p)
        EXPECT_LT(RelativeConicResidual(e.to_quadratic_form(), q, size), 1e-11)
            << kernel.name << ", " << d.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, GeneratedConics, ::testing::ValuesIn(kFigureScales));

}  // namespace
