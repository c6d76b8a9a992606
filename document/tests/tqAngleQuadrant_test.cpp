// Tests of the angle-quadrant record and the line helpers it uses.
#include "document/items/tqAngleQuadrant.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tqAngleQuadrant_test {

// The line through the origin with the given direction angle.
s_line LineAt(double degrees) {
  // The normal is the direction (cos a, sin a) turned a quarter turn, and the zero constant puts
  // the line through the origin. At 90 degrees the rounded cosine is about 6e-17 instead of 0, so
  // that line is x = 0 only up to rounding and its crossings need a tolerance.
  const double a = degrees * M_PI / 180;
  return s_line(s_vector(ZQReal(-std::sin(a)), ZQReal(std::cos(a))), ZQReal(0.0));
}

TEST(tqAngleQuadrant, SidesOffsetsAndTheirInverse) {
  const s_line l1 = LineAt(10), l2 = LineAt(70);
  // The order of the arguments decides the answer: with directions at 10 and 70 degrees it is true
  // for (l2, l1) and false for (l1, l2). A line paired with itself counts as true.
  EXPECT_TRUE(LinesAnticlockwise(l2, l1));
  EXPECT_FALSE(LinesAnticlockwise(l1, l2));
  EXPECT_TRUE(LinesAnticlockwise(l1, l1));
  EXPECT_DOUBLE_EQ(tqAngleQuadrant(true, true, false).GetOffsetAngle(l1, l2).value, 0);
  EXPECT_DOUBLE_EQ(tqAngleQuadrant(false, false, false).GetOffsetAngle(l1, l2).value, M_PI);
  // The three bits run through the flag combinations: bits = 6 gives first side false, second side
  // true and swap true.
  for (int bits = 0; bits < 8; ++bits) {
    const tqAngleQuadrant q(bits & 1, bits & 2, bits & 4);
    // Both line orders are tried because the sides are worked out from the pair of lines as well
    // as from the flags. The way back recovers the two side flags; swap is not compared.
    for (const auto& [a, b] : {std::make_pair(l1, l2), std::make_pair(l2, l1)}) {
      const auto [s1, s2] = q.GetLineSides(a, b);
      const tqAngleQuadrant back(a, b, s1, s2);
      EXPECT_EQ(back.firstSide, q.firstSide) << bits;
      EXPECT_EQ(back.secondSide, q.secondSide) << bits;
    }
    const auto factors = q.GetSideFactors();
    EXPECT_EQ(factors.first, q.firstSide ? 1 : -1);
    EXPECT_EQ(factors.second, q.secondSide ? 1 : -1);
  }
}

TEST(tqAngleQuadrant, ArmDirections) {
  const s_line x = LineAt(0), y = LineAt(90);
  const s_vector ax = ArmVector(x);
  EXPECT_NEAR(std::fabs(ax.x.value), 1, 1e-12);
  const auto [d1, d2] = tqAngleQuadrant(true, true, false).GetArmDirections(x, y);
  const auto [s1, s2] = tqAngleQuadrant(true, true, true).GetArmDirections(x, y);
  // Setting swap exchanges the two arms and leaves their directions as they were.
  EXPECT_TRUE(d1 == s2);
  EXPECT_TRUE(d2 == s1);
  // Each arm is one of the two lines' directions, one from each line.
  EXPECT_NEAR(std::fabs(dot(d1, d2).value), 0, 1e-12);
}

TEST(IntersectLineSegment, OnAndOffTheSegment) {
  const s_line vertical = LineAt(90);  // x = 0
  s_point out;
  // The segment runs from x = -1 to x = 3, so it meets x = 0 a quarter of the way along, at (0,
  // 2).
  EXPECT_TRUE(IntersectLineSegment(vertical, s_point(-1, 2), s_point(3, 2), out));
  EXPECT_NEAR(out.x.value, 0, 1e-12);
  EXPECT_NEAR(out.y.value, 2, 1e-12);
  EXPECT_FALSE(IntersectLineSegment(vertical, s_point(1, 2), s_point(3, 2), out));
  // This segment is parallel to the line, so there is no crossing point to report.
  EXPECT_FALSE(IntersectLineSegment(vertical, s_point(1, 0), s_point(1, 5), out));
}

}  // namespace tqAngleQuadrant_test
