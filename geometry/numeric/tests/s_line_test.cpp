// Tests of numeric lines: construction, orientation, normalisation and signed distances.
#include "geometry/numeric/s_line.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/geometry_expect.h"

namespace {

TEST(SLine, Construction) {
  EXPECT_TRUE(Near(s_line(), 1, 0, 0));
  EXPECT_TRUE(Near(s_line(3, 4, 10), 3, 4, 10));
  EXPECT_TRUE(Near(s_line(s_vector(0, 2), ZQReal(5)), 0, 2, 5));
  // Normal (0, 1) through (3, 2): y - 2 = 0, the normal kept as given.
  EXPECT_TRUE(Near(s_line(s_vector(0, 1), s_vector(3, 2)), 0, 1, -2));
  // The normal is not scaled to unit length, so c is minus its dot product with the point: -(0 * 3
  // + 3 * 2) = -6.
  EXPECT_TRUE(Near(s_line(s_vector(0, 3), s_vector(3, 2)), 0, 3, -6));
}

TEST(SLine, Normalize) {
  struct Case {
    s_line line;
    double a, b, c;
  };
  // Dividing by the length 5 scales c along with the normal, 10 to 2, so the line keeps its
  // points. A normal of length 1e-9 or 0 must leave all three values as they were.
  const Case cases[] = {{s_line(3, 4, 10), 0.6, 0.8, 2},
                        {s_line(1e-9, 0, 5), 1e-9, 0, 5},
                        {s_line(0, -2, 4), 0, -1, 2},
                        {s_line(0, 0, 1), 0, 0, 1}};
  for (const auto& c : cases) {
    s_line l = c.line;
    l.normalize();
    EXPECT_TRUE(Near(l, c.a, c.b, c.c));
  }
}

TEST(SLine, SignedDistanceIsPositiveOnTheNormalSide) {
  struct Case {
    s_point p;
    s_line line;
    double want;
  };
  // The expected value is a * x + b * y + c, a true distance here because the normals have unit
  // length. The third and fourth rows negate one line: 7 - 2 = 5 becomes -5.
  const Case cases[] = {{s_point(2, 0), s_line(1, 0, -1), 1},
                        {s_point(0, 0), s_line(1, 0, -1), -1},
                        {s_point(5, 7), s_line(0, 1, -2), 5},
                        {s_point(5, 7), s_line(0, -1, 2), -5},
                        {s_point(1, 1), s_line(0.6, 0.8, -1.4), 0}};
  for (const auto& c : cases) EXPECT_TRUE(Near(signed_distance(c.p, c.line), c.want));
}

TEST(SLine, ReversedKeepsThePointsAndTurnsTheNormal) {
  s_line l(0.6, 0.8, -2);
  s_line r = l.reversed();
  EXPECT_TRUE(Near(r, -0.6, -0.8, 2));
  s_point p(4, -1);
  EXPECT_TRUE(Near(signed_distance(p, r), -signed_distance(p, l).value));
}

TEST(SLine, AnglesFollowTheNormals) {
  EXPECT_TRUE(Near(s_line(0, 1, 5).angle(), M_PI / 2));
  EXPECT_TRUE(Near(s_line(0, -1, 5).angle(), 3 * M_PI / 2));
  // The angle runs counterclockwise from the first normal to the second, so swapping the arguments
  // gives 3π/2, not -π/2.
  EXPECT_TRUE(Near(angle_between(s_line(1, 0, 0), s_line(0, 1, 0)), M_PI / 2));
  EXPECT_TRUE(Near(angle_between(s_line(0, 1, 0), s_line(1, 0, 0)), 3 * M_PI / 2));
}

}  // namespace
