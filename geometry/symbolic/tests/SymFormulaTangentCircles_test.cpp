// Tests of the closed forms for circles touching three objects that touch each other: Descartes'
// radii for three unit circles inside, around and in a larger one, the circle in the gap of two
// circles on a line, and the circles in a corner and between parallel lines beside a circle.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/numeric/s_circle.h"
#include "geometry/symbolic/SymCircle.h"
#include "geometry/symbolic/SymFormula.h"
#include "support/ExactChecks.h"

namespace {

SymCircle TangentCirclesAt(const SymScalar& x, const SymScalar& y, const SymScalar& r) {
  return SymCircle(x, y, r);
}

s_circle TangentCirclesNear(double x, double y, double r) {
  return s_circle(s_point(x, y), r);
}

// The radius exactly; the centre, whose nested roots the simplifier need not undo, by value.
void ExpectCircle(const SymCircle& got, const SymScalar& x, const SymScalar& y, const SymScalar& r,
                  const char* what) {
  EXPECT_NEAR(got.CenterPoint().GetX().Value().value, x.Value().value, 1e-12) << what;
  EXPECT_NEAR(got.CenterPoint().GetY().Value().value, y.Value().value, 1e-12) << what;
  EXPECT_TRUE(exact_checks::SameExactly(got.Radius(), r)) << what;
}

// Three unit circles about (0, 0), (2, 0), (1, √3): the circle in their gap has radius
// 2/√3 - 1, the one round them 1 + 2/√3, both about (1, 1/√3); two internal conditions (mask 4)
// have no closed form, and neither has a numeric circle that is none of them.
TEST(SymFormulaTangentCircles, DescartesRadiiOfThreeUnitCircles) {
  const SymFormula f(nullptr);
  const SymScalar one(1), zero(0), two(2), s3 = sqrt(SymScalar(3));
  const SymCircle c1 = TangentCirclesAt(zero, zero, one), c2 = TangentCirclesAt(two, zero, one),
                  c3 = TangentCirclesAt(one, s3, one);
  const double cy = 1 / std::sqrt(3.0);
  int status = 0;
  ExpectCircle(f.CircleTangentToThreeTangentCircles(c1, 1, c2, 1, c3, 1,
                                                    TangentCirclesNear(1, cy, 2 * cy - 1), status),
               one, one / s3, two / s3 - one, "inner");
  EXPECT_EQ(status, 0);
  ExpectCircle(f.CircleTangentToThreeTangentCircles(c1, -1, c2, -1, c3, -1,
                                                    TangentCirclesNear(1, cy, 2 * cy + 1), status),
               one, one / s3, two / s3 + one, "outer");
  EXPECT_EQ(status, 0);
  f.CircleTangentToThreeTangentCircles(c1, -1, c2, -1, c3, 1, TangentCirclesNear(1, cy, 1), status);
  EXPECT_EQ(status, 1);
  f.CircleTangentToThreeTangentCircles(c1, 1, c2, 1, c3, 1, TangentCirclesNear(5, 5, 1), status);
  EXPECT_EQ(status, 1);
}

// A circle of radius 2 about (0, 0) holding unit circles about (-1, 0) and (1, 0): the circles
// of radius 2/3 about (0, 4/3) and (0, -4/3), whichever order the enclosing circle comes in.
TEST(SymFormulaTangentCircles, CircleInsideALargerOne) {
  const SymFormula f(nullptr);
  const SymScalar one(1), zero(0), two(2);
  const SymCircle big = TangentCirclesAt(zero, zero, two);
  const SymCircle left = TangentCirclesAt(-one, zero, one),
                  right = TangentCirclesAt(one, zero, one);
  for (const int side : {1, -1}) {
    const s_circle near = TangentCirclesNear(0, side * 4.0 / 3, 2.0 / 3);
    int status = 0;
    const SymScalar y = SymScalar(side * 4) / SymScalar(3), r = two / SymScalar(3);
    ExpectCircle(f.CircleTangentToThreeTangentCircles(big, -1, left, 1, right, 1, near, status),
                 zero, y, r, "first");
    EXPECT_EQ(status, 0);
    ExpectCircle(f.CircleTangentToThreeTangentCircles(left, 1, big, -1, right, 1, near, status),
                 zero, y, r, "second");
    EXPECT_EQ(status, 0);
  }
}

// Unit circles about (-1, 1) and (1, 1) on the x-axis: radius 1/4 about (0, 1/4), below the
// axis -1/4; radii 4 and 1 give 4/9; an internal condition has no closed form.
TEST(SymFormulaTangentCircles, CircleInTheGapOfTwoCirclesOnALine) {
  const SymFormula f(nullptr);
  const SymScalar one(1), zero(0), quarter = SymScalar(1) / SymScalar(4);
  const SymLine axis(zero, one, zero, false);
  for (const int side : {1, -1}) {
    const SymScalar h(side);
    int status = 0;
    ExpectCircle(f.CircleTangentToLineAndTwoTangentCircles(
                     TangentCirclesAt(-one, h, one), 1, TangentCirclesAt(one, h, one), 1, axis,
                     TangentCirclesNear(0, side * 0.25, 0.25), status),
                 zero, h * quarter, quarter, "unit circles");
    EXPECT_EQ(status, 0);
  }
  int status = 0;
  const SymScalar four(4);
  const SymCircle got = f.CircleTangentToLineAndTwoTangentCircles(
      TangentCirclesAt(-SymScalar(2), four, four), 1, TangentCirclesAt(SymScalar(2), one, one), 1,
      axis, TangentCirclesNear(2.0 / 3, 4.0 / 9, 4.0 / 9), status);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(exact_checks::SameExactly(got.Radius(), four / SymScalar(9)));
  f.CircleTangentToLineAndTwoTangentCircles(TangentCirclesAt(-one, one, one), -1,
                                            TangentCirclesAt(one, one, one), 1, axis,
                                            TangentCirclesNear(0, 0.25, 0.25), status);
  EXPECT_EQ(status, 1);
}

// The axes and the circle about (2, 2) of radius 2: the corner circle of radius 2(3 - 2√2) and
// the farther one of radius 2(3 + 2√2); between y = 0 and y = 4 the circle about (0, 2) of radius
// 2 moves by a diameter along the lines.
TEST(SymFormulaTangentCircles, CirclesBesideACircleInACorner) {
  const SymFormula f(nullptr);
  const SymScalar zero(0), one(1), two(2), s2 = sqrt(two);
  const SymLine x(zero, one, zero, false), y(one, zero, zero, false);
  const SymCircle c = TangentCirclesAt(two, two, two);
  for (const int sign : {-1, 1}) {
    const SymScalar k = SymScalar(3) + SymScalar(sign) * two * s2;
    const double kn = 3 + sign * 2 * std::sqrt(2.0);
    int status = 0;
    ExpectCircle(f.CircleTangentToTwoLinesAndCircle(
                     c, x, y, TangentCirclesNear(2 * kn, 2 * kn, 2 * kn), status),
                 two * k, two * k, two * k, "corner");
    EXPECT_EQ(status, 0);
  }
  const SymLine top(zero, one, -SymScalar(4), false);
  for (const int sign : {-1, 1}) {
    int status = 0;
    ExpectCircle(f.CircleTangentToTwoLinesAndCircle(TangentCirclesAt(zero, two, two), x, top,
                                                    TangentCirclesNear(4 * sign, 2, 2), status),
                 SymScalar(4 * sign), two, two, "between parallels");
    EXPECT_EQ(status, 0);
  }
}

}  // namespace
