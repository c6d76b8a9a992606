// Tests of quadratic forms: layout, evaluation, transforms, line-pair splitting and crossings.
#include "geometry/numeric/quadratic_form.h"

#include <gtest/gtest.h>

#include <cmath>

#include "geometry/numeric/conic_kernels.h"
#include "geometry/numeric/transform.h"
#include "support/geometry_expect.h"
#include "support/scaled_cases.h"

namespace {

::testing::AssertionResult HasCoefficients(const quadratic_form& q, const double (&want)[6]) {
  for (int i = 0; i < 6; ++i)
    if (!Near(q.coefficient(i), want[i]))
      return ::testing::AssertionFailure()
             << "coefficient " << i << " is " << Describe(q.coefficient(i)) << ", want " << want[i];
  return ::testing::AssertionSuccess();
}

TEST(QuadraticForm, MatrixLayoutHalvesTheMixedTerms) {
  quadratic_form q(1, 2, 3, 4, 5, 6);
  const double rows[3][3] = {{1, 3, 4}, {3, 2, 5}, {4, 5, 6}};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) EXPECT_TRUE(Near(q.m[i][j], rows[i][j])) << i << ", " << j;
  EXPECT_TRUE(HasCoefficients(q, {1, 2, 3, 4, 5, 6}));
  EXPECT_TRUE(Near(q.coefficient(6), 0));
  EXPECT_TRUE(Near(q.coefficient(-1), 0));
  // A·x² + B·y² + 2C·x·y + 2D·x + 2E·y + F at (1, -1): 1 + 2 - 6 + 8 - 10 + 6.
  EXPECT_TRUE(Near(q.value_at(s_point(1, -1)), 1));
}

TEST(QuadraticForm, DefaultIsTheUnitCircle) {
  quadratic_form q;
  EXPECT_TRUE(HasCoefficients(q, {1, 1, 0, 0, 0, -1}));
  EXPECT_TRUE(Near(q.value_at(s_point(1, 0)), 0));
  EXPECT_TRUE(Near(q.value_at(s_point(0, 0)), -1));
  EXPECT_TRUE(Near(q.value_at(s_point(0.6, -0.8)), 0));
}

TEST(QuadraticForm, ApplyTransformGivesTheImageConic) {
  quadratic_form q;
  q.apply_transform(transform::uniform_scaling(2));
  EXPECT_TRUE(HasCoefficients(q, {0.25, 0.25, 0, 0, 0, -1}));

  // A point lies on the image exactly when its preimage lies on the conic.
  transform t = transform::rotation_about(ZQReal(0.5), s_point(1, 2)) * transform::scaling(3, 0.5) *
                transform::translation(s_vector(1, -1));
  quadratic_form ellipse(0.25, 1, 0, 0, 0, -1);
  quadratic_form image = ellipse;
  image.apply_transform(t);
  for (const s_point& p : {s_point(2, 0), s_point(0, -1), s_point(-1.2, 0.8), s_point(0.5, 0.5)})
    EXPECT_TRUE(Near(image.value_at(t.apply(p)), ellipse.value_at(p).value, 1e-11));
}

TEST(QuadraticForm, ApproxEqualDoesNotRescale) {
  quadratic_form circle;
  quadratic_form twice(2, 2, 0, 0, 0, -2);
  EXPECT_FALSE(circle.approx_equal(twice, 1e-12));
  EXPECT_TRUE(circle.approx_equal(twice, 1));
  EXPECT_TRUE(circle.approx_equal(quadratic_form(1, 1, 1e-13, 0, 0, -1), 1e-12));
  EXPECT_FALSE(circle.approx_equal(quadratic_form(1, 1, 0, 0, 1e-11, -1), 1e-12));
}

struct SplitCase {
  const char* name;
  quadratic_form form;
  double first[3], second[3];  // each line normalised; either orientation accepted
};

TEST(QuadraticForm, SplitIntoLines) {
  const double h = M_SQRT1_2;
  const SplitCase cases[] = {
      {"x² - y²", quadratic_form(1, -1, 0, 0, 0, 0), {h, h, 0}, {h, -h, 0}},
      // Without an x² term both lines must still come out, none of them a zero line.
      {"x·y", quadratic_form(0, 0, 0.5, 0, 0, 0), {1, 0, 0}, {0, 1, 0}},
      {"(x - 1)(y + 2)", quadratic_form(0, 0, 0.5, 1, -0.5, -2), {1, 0, -1}, {0, 1, 2}},
      {"y·(x + y - 1)", quadratic_form(0, 1, 0.5, 0, -0.5, 0), {0, 1, 0}, {h, h, -h}},
      {"y² - 1", quadratic_form(0, 1, 0, 0, 0, -1), {0, 1, -1}, {0, 1, 1}},
      {"(x - y - 1)(x + y - 1)", quadratic_form(1, -1, 0, -1, 0, 1), {h, -h, -h}, {h, h, -h}},
      {"(2x + y)(x - 3)",
       quadratic_form(2, 0, 0.5, -3, -1.5, 0),
       {2 / std::sqrt(5.0), 1 / std::sqrt(5.0), 0},
       {1, 0, -3}},
  };
  for (const auto& c : cases) {
    s_line l1, l2;
    c.form.split_into_lines(l1, l2);
    const bool direct = SameLine(l1, c.first[0], c.first[1], c.first[2]) &&
                        SameLine(l2, c.second[0], c.second[1], c.second[2]);
    const bool swapped = SameLine(l1, c.second[0], c.second[1], c.second[2]) &&
                         SameLine(l2, c.first[0], c.first[1], c.first[2]);
    EXPECT_TRUE(direct || swapped)
        << c.name << ": (" << Describe(l1.normal.x) << ", " << Describe(l1.normal.y) << ", "
        << Describe(l1.c) << ") and (" << Describe(l2.normal.x) << ", " << Describe(l2.normal.y)
        << ", " << Describe(l2.c) << ")";
    EXPECT_TRUE(Near(l1.normal.length(), 1)) << c.name;
    EXPECT_TRUE(Near(l2.normal.length(), 1)) << c.name;
  }
}

// The product of two lines splits back into them, whatever the figure's size and turn, and
// however far the rounding of the pairing test lies from a bare tolerance.
TEST(QuadraticForm, SplitIntoLinesAtEveryScale) {
  CaseGenerator random;
  for (const Placement& at : AllPlacements())
    for (int i = 0; i < 20; ++i) {
      s_line want[2];
      for (s_line& l : want) {
        const double turn = random.uniform(0, 2 * M_PI);
        l = s_line(at.direction(std::cos(turn), std::sin(turn)),
                   at.place(random.uniform(-1, 1), random.uniform(-1, 1)));
      }
      // Any overall factor: a product of unit lines, or the equation of a figure drawn small.
      const double factor = random.uniform(0.5, 2) * std::pow(10.0, random.uniform(-8, 8));
      const conic_coefficients k = line_pair_coefficients(want[0], want[1]);
      const quadratic_form q(k.A * factor, k.B * factor, k.C * factor, k.D * factor, k.E * factor,
                             k.F * factor);
      s_line got[2];
      q.split_into_lines(got[0], got[1]);
      // Each line found holds the points of one of the lines wanted: two points far apart on
      // it have a distance from the found line of rounding only.
      auto holds = [&](const s_line& found, const s_line& l) {
        const s_point base = s_point::FromGeometry(l);
        const s_vector along(-l.normal.y, l.normal.x);
        for (double t : {-2.0, 2.0}) {
          const s_point p = base + (t * at.scale) * along;
          if (std::fabs(signed_distance(p, found).value) > 1e-9 * (at.scale + p.max_norm().value))
            return false;
        }
        return true;
      };
      const bool direct = holds(got[0], want[0]) && holds(got[1], want[1]);
      const bool swapped = holds(got[0], want[1]) && holds(got[1], want[0]);
      EXPECT_TRUE(direct || swapped) << at.describe() << ", case " << i;
    }
}

TEST(QuadraticForm, IntersectLine) {
  quadratic_form circle;
  s_point p1(9, 9), p2(9, 9);
  auto flag = static_cast<solve_status>(-1);
  EXPECT_EQ(circle.intersect_line(0, 1, 0, p1, p2, flag), 2);
  EXPECT_EQ(flag, solve_status::solved);
  EXPECT_TRUE(Near(p1, 1, 0));
  EXPECT_TRUE(Near(p2, -1, 0));

  s_point q1(9, 9), q2(9, 9);
  EXPECT_EQ(circle.intersect_line(0, 0, 1, q1, q2, flag), 0);
  EXPECT_EQ(flag, solve_status::failed);
  EXPECT_TRUE(Near(q1, 9, 9));
  EXPECT_TRUE(Near(q2, 9, 9));
}

}  // namespace
