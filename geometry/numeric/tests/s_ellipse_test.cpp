// Tests of numeric conics: points and coefficients both ways, types, measures and images.
#include "geometry/numeric/s_ellipse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "geometry/numeric/transform.h"
#include "support/geometry_expect.h"
#include "support/scaled_cases.h"
#include "support/scaled_figures.h"

namespace {

const double kEllipseHalfRoot2 = M_SQRT1_2;

::testing::AssertionResult EllipseHasCoefficients(const s_ellipse& e, const double (&want)[6],
                                                  double tolerance = kTolerance) {
  for (int i = 0; i < 6; ++i)
    if (!Near(e.coefficient(i), want[i], tolerance))
      return ::testing::AssertionFailure()
             << "coefficient " << i << " is " << Describe(e.coefficient(i)) << ", want " << want[i];
  return ::testing::AssertionSuccess();
}

// (p1 - p0, p2 - p0) turns anticlockwise.
bool AxesTurnAnticlockwise(const s_ellipse& e) {
  auto [u, v] = e.axis_vectors();
  return cross(u, v).value > 0;
}

TEST(SEllipse, CoefficientsFromPoints) {
  struct Case {
    const char* name;
    s_ellipse conic;
    double want[6];
  };
  const Case cases[] = {
      {"default", s_ellipse(), {1, 1, 0, 0, 0, -1}},
      {"ellipse 2, 1",
       s_ellipse(s_point(0, 0), s_point(2, 0), s_point(0, 1), conic_type::ellipse),
       {0.25, 1, 0, 0, 0, -1}},
      {"hyperbola 2, 1",
       s_ellipse(s_point(0, 0), s_point(2, 0), s_point(0, 1), conic_type::hyperbola),
       {0.25, -1, 0, 0, 0, -1}},
      // x² = 4y divided by 16.
      {"parabola", s_ellipse(s_point(0, 1), s_point(0, 0)), {0.0625, 0, 0, 0, -0.125, 0}},
      // Only the length of the second axis counts, not its direction.
      {"second axis direction ignored",
       s_ellipse(s_point(0, 0), s_point(2, 0), s_point(1, 0), conic_type::ellipse),
       {0.25, 1, 0, 0, 0, -1}},
      // Centre (1, 2), major axis 2 along y: x'² + y'²/4 = 1.
      {"moved and turned",
       s_ellipse(s_point(1, 2), s_point(1, 4), s_point(0, 2), conic_type::ellipse),
       {1, 0.25, 0, -1, -0.5, 1}},
      {"invalid type",
       s_ellipse(s_point(1, 0), s_point(3, 0), s_point(1, 1), conic_type::invalid),
       {0.25, 1, 0, -0.25, 0, -0.75}},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(EllipseHasCoefficients(c.conic, c.want)) << c.name;
    EXPECT_TRUE(c.conic.points_defined) << c.name;
  }
}

TEST(SEllipse, PointsFromCoefficients) {
  struct Case {
    const char* name;
    double k[6];
    conic_type type;
    double p0[2], p1[2], p2[2];
  };
  const Case cases[] = {
      {"x²/4 + y² = 1", {1, 4, 0, 0, 0, -4}, conic_type::ellipse, {0, 0}, {2, 0}, {0, 1}},
      {"x² + y²/4 = 1", {4, 1, 0, 0, 0, -4}, conic_type::ellipse, {0, 0}, {0, 2}, {-1, 0}},
      {"x² - y² = 1", {1, -1, 0, 0, 0, -1}, conic_type::hyperbola, {0, 0}, {1, 0}, {0, 1}},
      {"y² - x² = 1", {-1, 1, 0, 0, 0, -1}, conic_type::hyperbola, {0, 0}, {0, 1}, {1, 0}},
      {"no real points", {1, 1, 0, 0, 0, 1}, conic_type::ellipse, {0, 0}, {0, 1}, {1, 0}},
      {"circle about (1, 2)", {1, 1, 0, -1, -2, -4}, conic_type::ellipse, {1, 2}, {4, 2}, {1, 5}},
      // x·y = 1: axes along the diagonals.
      {"x·y = 1", {0, 0, 0.5, 0, 0, -1}, conic_type::hyperbola, {0, 0}, {1, 1}, {-1, 1}},
      {"parabola x² = 4y",
       {0.0625, 0, 0, 0, -0.125, 0},
       conic_type::parabola,
       {0, 0},
       {0, 1},
       {0, 0}},
      {"parabola y² = 4x", {0, 1, 0, -2, 0, 0}, conic_type::parabola, {0, 0}, {1, 0}, {0, 0}},
      {"parabola about (1, -1)",
       {1, 0, 0, -1, -2, -3},
       conic_type::parabola,
       {1, -1},
       {1, 0},
       {0, 0}},
  };
  for (const auto& c : cases) {
    s_ellipse e(c.k[0], c.k[1], c.k[2], c.k[3], c.k[4], c.k[5]);
    EXPECT_EQ(e.type, c.type) << c.name;
    EXPECT_FALSE(e.points_defined) << c.name;
    EXPECT_TRUE(EllipseHasCoefficients(e, c.k)) << c.name;
    EXPECT_TRUE(Near(e.p0, c.p0[0], c.p0[1])) << c.name;
    EXPECT_TRUE(Near(e.p1, c.p1[0], c.p1[1])) << c.name;
    EXPECT_TRUE(Near(e.p2, c.p2[0], c.p2[1])) << c.name;
  }
}

TEST(SEllipse, DerivedPointsGiveTheSameConicBack) {
  const s_ellipse originals[] = {
      s_ellipse(s_point(1, 1), s_point(1 + 2 * kEllipseHalfRoot2, 1 + 2 * kEllipseHalfRoot2),
                s_point(1 - kEllipseHalfRoot2, 1 + kEllipseHalfRoot2), conic_type::ellipse),
      s_ellipse(s_point(-2, 3), s_point(-2 + 0.6, 3 + 0.8), s_point(-2 - 1.6, 3 + 1.2),
                conic_type::hyperbola),
      s_ellipse(s_point(2, 2), s_point(1, 1)),  // parabola, focus (2, 2), vertex (1, 1)
      s_ellipse(s_point(0, -1), s_point(0.5, 2)),
  };
  for (const auto& original : originals) {
    s_ellipse derived(original.to_quadratic_form());
    EXPECT_EQ(derived.type, original.type);
    EXPECT_TRUE(Near(derived.p0, original.p0.x.value, original.p0.y.value, 1e-10));
    s_ellipse rebuilt(derived.p0, derived.p1, derived.p2, derived.type);
    if (original.type == conic_type::parabola) rebuilt = s_ellipse(derived.p1, derived.p0);
    EXPECT_TRUE(rebuilt.approx_equal(original, 1e-10))
        << "type " << static_cast<int>(original.type);
  }
}

TEST(SEllipse, DerivedAxesTurnAnticlockwise) {
  const double cases[][6] = {
      {1, 4, 0, 0, 0, -4}, {4, 1, 0, 0, 0, -4}, {1, -1, 0, 0, 0, -1}, {2, 3, 0.5, 1, -1, -5}};
  for (const auto& k : cases)
    EXPECT_TRUE(AxesTurnAnticlockwise(s_ellipse(k[0], k[1], k[2], k[3], k[4], k[5])));
}

TEST(SEllipse, LinePairsFromCoefficients) {
  struct Case {
    const char* name;
    double k[6];
    double first[3], second[3];
  };
  const Case cases[] = {
      {"x² - y²",
       {1, -1, 0, 0, 0, 0},
       {kEllipseHalfRoot2, kEllipseHalfRoot2, 0},
       {kEllipseHalfRoot2, -kEllipseHalfRoot2, 0}},
      // The lines of x·y = 0 are both found, not one line and a zero line.
      {"x·y", {0, 0, 0.5, 0, 0, 0}, {1, 0, 0}, {0, 1, 0}},
      {"(x - 1)(y - 2)", {0, 0, 0.5, -1, -0.5, 2}, {1, 0, -1}, {0, 1, -2}},
  };
  for (const auto& c : cases) {
    s_ellipse e(c.k[0], c.k[1], c.k[2], c.k[3], c.k[4], c.k[5]);
    EXPECT_EQ(e.type, conic_type::line_pair) << c.name;
    const bool direct = SameLine(e.l0, c.first[0], c.first[1], c.first[2]) &&
                        SameLine(e.l1, c.second[0], c.second[1], c.second[2]);
    const bool swapped = SameLine(e.l0, c.second[0], c.second[1], c.second[2]) &&
                         SameLine(e.l1, c.first[0], c.first[1], c.first[2]);
    EXPECT_TRUE(direct || swapped) << c.name;
  }
}

TEST(SEllipse, CoefficientsThatGiveNoConicAreInvalid) {
  const double cases[][6] = {
      {0, 0, 0, 1, 1, 0},   // a single line
      {1, 0, 0, 0, 0, -1},  // x² = 1: two parallel lines
      {0, 0, 0, 0, 0, 0},
  };
  for (const auto& k : cases) {
    s_ellipse e(k[0], k[1], k[2], k[3], k[4], k[5]);
    EXPECT_EQ(e.type, conic_type::invalid);
    EXPECT_TRUE(EllipseHasCoefficients(e, k));
  }
}

TEST(SEllipse, FlipAxes) {
  s_ellipse e(1, 4, 0, 0, 0, -4);
  e.flip_axes();
  EXPECT_TRUE(e.axes_flipped);
  EXPECT_TRUE(Near(e.p1, -2, 0));
  EXPECT_TRUE(Near(e.p2, 0, -1));
  EXPECT_TRUE(EllipseHasCoefficients(e, {1, 4, 0, 0, 0, -4}));
  e.flip_axes();
  EXPECT_TRUE(Near(e.p1, 2, 0));
  EXPECT_TRUE(Near(e.p2, 0, 1));

  // In points mode the points are the definition and stay.
  s_ellipse defined(s_point(0, 0), s_point(2, 0), s_point(0, 1), conic_type::ellipse);
  defined.flip_axes();
  EXPECT_FALSE(defined.axes_flipped);
  EXPECT_TRUE(Near(defined.p1, 2, 0));

  // A conic that cannot be derived stays invalid.
  s_ellipse invalid(0, 0, 0, 1, 1, 0);
  invalid.flip_axes();
  EXPECT_EQ(invalid.type, conic_type::invalid);
}

TEST(SEllipse, Foci) {
  struct Case {
    const char* name;
    s_ellipse conic;
    double f1[2], f2[2];
  };
  const Case cases[] = {
      {"ellipse 5, 3",
       s_ellipse(s_point(0, 0), s_point(5, 0), s_point(0, 3), conic_type::ellipse),
       {-4, 0},
       {4, 0}},
      {"ellipse 3, 5",
       s_ellipse(s_point(0, 0), s_point(3, 0), s_point(0, 5), conic_type::ellipse),
       {0, -4},
       {0, 4}},
      {"hyperbola 3, 4",
       s_ellipse(s_point(1, 1), s_point(4, 1), s_point(1, 5), conic_type::hyperbola),
       {-4, 1},
       {6, 1}},
      {"parabola", s_ellipse(s_point(0, 1), s_point(0, 0)), {0, 0}, {0, 1}},
      {"circle",
       s_ellipse(s_point(2, 2), s_point(3, 2), s_point(2, 3), conic_type::ellipse),
       {2, 2},
       {2, 2}},
      {"invalid", s_ellipse(0, 0, 0, 1, 1, 0), {0, 0}, {0, 0}},
  };
  for (const auto& c : cases) {
    auto [f1, f2] = c.conic.foci();
    EXPECT_TRUE(Near(f1, c.f1[0], c.f1[1])) << c.name;
    EXPECT_TRUE(Near(f2, c.f2[0], c.f2[1])) << c.name;
  }
}

TEST(SEllipse, Measures) {
  s_ellipse ellipse(s_point(0, 0), s_point(2, 0), s_point(0, 1), conic_type::ellipse);
  s_ellipse tall(s_point(0, 0), s_point(1, 0), s_point(0, 3), conic_type::ellipse);
  s_ellipse hyperbola(s_point(0, 0), s_point(1, 0), s_point(0, 2), conic_type::hyperbola);
  auto [a, b] = ellipse.semi_axes();
  EXPECT_TRUE(Near(a, 2) && Near(b, 1));
  auto [ha, hb] = hyperbola.semi_axes();
  EXPECT_TRUE(Near(ha, 1) && Near(hb, -2));

  EXPECT_TRUE(Near(ellipse.major_semi_axis(), 2));
  EXPECT_TRUE(Near(ellipse.minor_semi_axis(), 1));
  EXPECT_TRUE(Near(tall.major_semi_axis(), 3));
  EXPECT_TRUE(Near(tall.minor_semi_axis(), 1));
  EXPECT_TRUE(Near(hyperbola.major_semi_axis(), 1));
  EXPECT_TRUE(Near(hyperbola.minor_semi_axis(), -2));

  EXPECT_TRUE(Near(ellipse.area(), 2 * M_PI));
  EXPECT_TRUE(Near(hyperbola.area(), 0));
  EXPECT_TRUE(Near(ellipse.reciprocal_axes_sum(), 1.25));
  EXPECT_TRUE(Near(hyperbola.reciprocal_axes_sum(), 0.75));
  EXPECT_TRUE(Near(s_ellipse(s_point(0, 1), s_point(0, 0)).reciprocal_axes_sum(), 1));
}

TEST(SEllipse, Access) {
  s_ellipse e(s_point(1, 2), s_point(4, 2), s_point(1, 3), conic_type::ellipse);
  auto [first, second] = e.get_points();
  EXPECT_TRUE(Near(first, 4, 2));
  EXPECT_TRUE(Near(second, 1, 2));
  EXPECT_TRUE(Near(e.third_point(), 1, 3));
  auto [u, v] = e.axis_vectors();
  EXPECT_TRUE(Near(u, 3, 0));
  EXPECT_TRUE(Near(v, 0, 1));

  s_ellipse k(2, 3, 4, 5, 6, 7);
  const conic_coefficients c = k.get_coefficients();
  int i = 2;
  for (const ZQReal& x : {c.A, c.B, c.C, c.D, c.E, c.F}) EXPECT_TRUE(Near(x, i++));
  EXPECT_TRUE(Near(k.coefficient(6), 0));
  quadratic_form q = k.to_quadratic_form();
  EXPECT_TRUE(Near(q.m[0][1], 4) && Near(q.m[1][2], 6) && Near(q.m[2][2], 7));
}

TEST(SEllipse, LeadingAndNormalizedCoefficients) {
  EXPECT_TRUE(Near(s_ellipse(1e-9, 0, -2, 1, 0, 3).leading_coefficient(), -2));
  EXPECT_TRUE(Near(s_ellipse(0, 0, 0, 0, 0, 3).leading_coefficient(), 3));
  conic_coefficients k = s_ellipse(-1, -1, 0, 0, 0, 1).normalized_coefficients();
  EXPECT_TRUE(Near(k.A, 1) && Near(k.B, 1) && Near(k.C, 0) && Near(k.D, 0) && Near(k.E, 0) &&
              Near(k.F, -1));
  k = s_ellipse(2, 1, 0, 0, 0, -1).normalized_coefficients();
  EXPECT_TRUE(Near(k.A, 2) && Near(k.F, -1));
}

TEST(SEllipse, ScaleRatio) {
  s_ellipse base(s_point(1, 2), s_point(3, 2), s_point(1, 3), conic_type::ellipse);
  for (const double factor : {3.0, 0.5, -2.0}) {
    s_ellipse scaled = base;
    scaled.scale_coefficients(factor);
    EXPECT_TRUE(Near(scaled.scale_ratio(base), factor, 1e-12)) << factor;
    EXPECT_TRUE(Near(base.scale_ratio(scaled), 1 / factor, 1e-12)) << factor;
  }
  // Nothing comparable: the product stays 1.
  EXPECT_TRUE(Near(s_ellipse(1, 0, 0, 0, 0, 0).scale_ratio(s_ellipse(0, 1, 0, 0, 0, 0)), 1));
  EXPECT_TRUE(base.approx_equal(base, 0));
  s_ellipse twice = base;
  twice.scale_coefficients(2);
  EXPECT_FALSE(base.approx_equal(twice, 1e-12));
}

TEST(SEllipse, PointAt) {
  struct Case {
    const char* name;
    s_ellipse conic;
    double t;
    double x, y;
  };
  const Case cases[] = {
      {"unit circle", s_ellipse(), M_PI / 2, 0, 1},
      {"parabola", s_ellipse(s_point(0, 1), s_point(0, 0)), 2, 4, 4},
      {"parabola, other side", s_ellipse(s_point(0, 1), s_point(0, 0)), -2, -4, 4},
      {"hyperbola vertex",
       s_ellipse(s_point(0, 0), s_point(1, 0), s_point(0, 1), conic_type::hyperbola), 0, 1, 0},
      {"hyperbola", s_ellipse(s_point(0, 0), s_point(1, 0), s_point(0, 1), conic_type::hyperbola),
       M_PI / 4, std::sqrt(2.0), 1},
      // The second axis lies anticlockwise of the first, whatever p2 says.
      {"turned ellipse, start",
       s_ellipse(s_point(1, 1), s_point(1, 3), s_point(2, 1), conic_type::ellipse), 0, 1, 3},
      {"turned ellipse, quarter",
       s_ellipse(s_point(1, 1), s_point(1, 3), s_point(2, 1), conic_type::ellipse), M_PI / 2, 0, 1},
      {"line pair", s_ellipse(1, -1, 0, 0, 0, 0), 1, 0, 0},
  };
  for (const auto& c : cases) {
    int status = -1;
    EXPECT_TRUE(Near(c.conic.point_at(c.t, status), c.x, c.y)) << c.name;
    EXPECT_EQ(status, 0) << c.name;
  }
}

TEST(SEllipse, Project) {
  struct Case {
    const char* name;
    s_ellipse conic;
    s_point q;
    double x, y;
  };
  const Case cases[] = {
      {"circle, outside", s_ellipse(), s_point(2, 0), 1, 0},
      {"circle, diagonal", s_ellipse(), s_point(3, 4), 0.6, 0.8},
      {"circle, inside", s_ellipse(), s_point(0, -0.5), 0, -1},
      {"ellipse", s_ellipse(s_point(0, 0), s_point(2, 0), s_point(0, 1), conic_type::ellipse),
       s_point(0, 5), 0, 1},
      {"hyperbola, right branch",
       s_ellipse(s_point(0, 0), s_point(1, 0), s_point(0, 1), conic_type::hyperbola), s_point(3, 0),
       1, 0},
      {"hyperbola, left branch",
       s_ellipse(s_point(0, 0), s_point(1, 0), s_point(0, 1), conic_type::hyperbola),
       s_point(-2, 1), -std::sqrt(2.0), 1},
      // (1, 1) is the foot of the normal from (3, 0); straight up would give (3, 9).
      {"parabola y = x²", s_ellipse(s_point(0, 0.25), s_point(0, 0)), s_point(3, 0), 1, 1},
      {"line pair", s_ellipse(1, -1, 0, 0, 0, 0), s_point(3, 7), 3, 7},
      // No radial solution: the point stays where it is.
      {"no real points", s_ellipse(1, 1, 0, 0, 0, 1), s_point(3, 7), 3, 7},
  };
  for (const auto& c : cases) EXPECT_TRUE(Near(c.conic.project(c.q), c.x, c.y)) << c.name;
}

// Parabolas of every width, turn and place, and points inside, outside, on the axis and by
// the vertex: the projection lies on the curve and no sampled curve point is nearer.
TEST(SEllipse, ProjectOntoParabolaIsNearest) {
  CaseGenerator random(4417);
  struct Kind {
    const char* name;
    double focal;   // focus to vertex
    double offset;  // how far the vertex is from the origin
  };
  const Kind kinds[] = {
      {"unit", 1, 0},  {"narrow", 1e-3, 0},    {"wide", 1e3, 0},
      {"far", 1, 1e4}, {"far, wide", 50, 1e5},
  };
  for (const Kind& k : kinds) {
    for (int n = 0; n < 12; ++n) {
      const double turn = random.uniform(0, 2 * M_PI);
      const s_vector u(std::cos(turn), std::sin(turn)), across(-u.y.value, u.x.value);
      const s_point vertex(k.offset * random.uniform(-1, 1), k.offset * random.uniform(-1, 1));
      const double f = k.focal * random.uniform(0.5, 2);
      const s_ellipse conic(s_point(vertex + ZQReal(f) * u), vertex);
      // In the parabola's own frame (x across the axis, y along it, y = x²/4f): a point inside,
      // outside, on the axis inside and outside, by the vertex.
      const double w = f * random.uniform(0.1, 20);
      const double x = random.uniform(-w, w);
      const double frame[][2] = {
          {x, x * x / (4 * f) + random.uniform(0.1, 20) * f},
          {x, x * x / (4 * f) - random.uniform(0.1, 20) * f},
          {0, random.uniform(2.5, 20) * f},
          {0, -random.uniform(0.1, 20) * f},
          {random.uniform(-1e-3, 1e-3) * f, random.uniform(-1e-3, 1e-3) * f}};
      for (const auto& at : frame) {
        const s_point q = vertex + ZQReal(at[0]) * across + ZQReal(at[1]) * u;
        const s_point p = conic.project(q);
        const double px = dot(p - vertex, across).value, py = dot(p - vertex, u).value;
        const double reach = Distance(q, vertex);
        const double scale = std::max({reach, f, Distance(vertex, s_point(0, 0))});
        EXPECT_LE(std::fabs(py - px * px / (4 * f)), 1e-12 * (scale + px * px / f))
            << k.name << " " << n << " off the curve";
        // The nearest point is no farther from q than the vertex, so its x is within reach of
        // q's; the sample's spacing is far finer than the tolerance.
        const double qx = dot(q - vertex, across).value;
        double nearest = reach;
        const int samples = 4000;
        for (int i = 0; i <= samples; ++i) {
          const double sx = qx - reach + 2 * reach * i / samples;
          nearest = std::min(
              nearest, Distance(q, vertex + ZQReal(sx) * across + ZQReal(sx * sx / (4 * f)) * u));
        }
        EXPECT_LE(Distance(q, p), nearest + 1e-9 * scale) << k.name << " " << n << " not nearest";
      }
    }
  }
}

// On the axis past the centre of curvature at the vertex, two points are equally near: one of
// them, and the same one each time.
TEST(SEllipse, ProjectOntoParabolaFromTheAxisPicksOneOfTwo) {
  const s_ellipse conic(s_point(0, 0.25), s_point(0, 0));  // y = x²
  const s_point q(0, 3);
  const s_point p = conic.project(q);
  const double x = std::sqrt(2.5);  // 2x³ + (1 - 6)x = 0
  EXPECT_NEAR(std::fabs(p.x.value), x, 1e-12);
  EXPECT_NEAR(p.y.value, 2.5, 1e-12);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(conic.project(q).x.value, p.x.value);
}

TEST(SEllipse, DiameterThrough) {
  EXPECT_TRUE(
      Near(s_ellipse().diameter_through(s_point(1, 1)), kEllipseHalfRoot2, -kEllipseHalfRoot2, 0));
  // For a parabola: the parallel to its axis.
  EXPECT_TRUE(
      Near(s_ellipse(s_point(0, 1), s_point(0, 0)).diameter_through(s_point(3, 5)), -1, 0, 3));
}

TEST(SEllipse, TranslateMovesOnlyThePoints) {
  s_ellipse e(s_point(0, 0), s_point(2, 0), s_point(0, 1), conic_type::ellipse);
  e.translate(s_vector(1, -1));
  EXPECT_TRUE(Near(e.p0, 1, -1));
  EXPECT_TRUE(Near(e.p1, 3, -1));
  EXPECT_TRUE(Near(e.p2, 1, 0));
  EXPECT_TRUE(EllipseHasCoefficients(e, {0.25, 1, 0, 0, 0, -1}));
  e.update_coefficients();
  EXPECT_TRUE(Near(e.to_quadratic_form().value_at(s_point(3, -1)), 0));
}

TEST(SEllipse, ApplyTransformMovesBothDescriptions) {
  s_ellipse e(s_point(0, 0), s_point(2, 0), s_point(0, 1), conic_type::ellipse);
  e.apply_transform(transform::translation(s_vector(1, 2)) * transform::rotation(ZQReal(M_PI / 2)));
  EXPECT_EQ(e.type, conic_type::ellipse);
  EXPECT_TRUE(Near(e.p0, 1, 2));
  EXPECT_TRUE(Near(distance(e.p0, e.p1), 2));
  EXPECT_TRUE(Near(distance(e.p0, e.p2), 1));
  EXPECT_TRUE(Near(e.p1.x, 1));  // the major axis now runs along y
  // The coefficients describe the image as well.
  const quadratic_form q = e.to_quadratic_form();
  for (const s_point& p : {s_point(1, 4), s_point(1, 0), s_point(0, 2), s_point(2, 2)})
    EXPECT_TRUE(Near(q.value_at(p), 0));
  EXPECT_TRUE(e.points_defined);
}

TEST(SEllipse, Transformed) {
  s_ellipse hyperbola(s_point(0, 0), s_point(1, 0), s_point(0, 1), conic_type::hyperbola);
  s_ellipse image = transformed(hyperbola, transform::scaling_about(2, s_point(1, 1)));
  EXPECT_EQ(image.type, conic_type::hyperbola);
  EXPECT_FALSE(image.points_defined);
  EXPECT_TRUE(Near(image.p0, -1, -1));
  EXPECT_TRUE(Near(distance(image.p0, image.p1), 2));
  EXPECT_TRUE(Near(image.to_quadratic_form().value_at(s_point(1, -1)), 0));

  // A reflection keeps the type; the derived axes still turn anticlockwise.
  s_ellipse e(s_point(1, 0), s_point(3, 0), s_point(1, 1), conic_type::ellipse);
  s_ellipse mirrored = transformed(e, transform::negate_x());
  EXPECT_EQ(mirrored.type, conic_type::ellipse);
  EXPECT_TRUE(Near(mirrored.p0, -1, 0));
  EXPECT_TRUE(AxesTurnAnticlockwise(mirrored));
  EXPECT_TRUE(Near(mirrored.to_quadratic_form().value_at(s_point(-3, 0)), 0));
}

}  // namespace
