// Tests of numeric circles: distances, segment crossings, conversions and images.
#include "geometry/numeric/s_circle.h"

#include <gtest/gtest.h>

#include <cmath>

#include "geometry/numeric/s_ellipse.h"
#include "geometry/numeric/transform.h"
#include "support/geometry_expect.h"
#include "support/scaled_cases.h"

namespace {

TEST(SCircle, ConstructionKeepsTheRadius) {
  s_circle unit;
  EXPECT_TRUE(Near(unit.centre, 0, 0));
  EXPECT_TRUE(Near(unit.radius, 1));
  EXPECT_TRUE(Near(s_circle(s_point(1, 2), -3).radius, -3));
}

TEST(SCircle, DistanceBetweenCircles) {
  struct Case {
    s_circle a, b;
    double want;
  };
  const Case cases[] = {
      {s_circle(s_point(0, 0), 1), s_circle(s_point(3, 0), 1), 1},
      {s_circle(s_point(0, 0), 5), s_circle(s_point(1, 0), 1), 3},
      {s_circle(s_point(1, 0), 1), s_circle(s_point(0, 0), 5), 3},
      {s_circle(s_point(0, 0), 1), s_circle(s_point(1, 0), 1), -1},
      {s_circle(s_point(0, 0), 1), s_circle(s_point(2, 0), 1), 0},
      {s_circle(s_point(0, 0), 2), s_circle(s_point(1, 0), 1), 0},
  };
  for (const auto& c : cases) EXPECT_TRUE(Near(distance(c.a, c.b), c.want));
}

TEST(SCircle, DistanceFromALine) {
  EXPECT_TRUE(Near(distance(s_line(0, 1, 0), s_circle(s_point(0, 3), 1)), 2));
  EXPECT_TRUE(Near(distance(s_line(0, -1, 0), s_circle(s_point(0, 3), 1)), 2));
  EXPECT_TRUE(Near(distance(s_line(1, 0, -1), s_circle(s_point(1, 5), 2)), -2));
}

TEST(SCircle, IntersectSegmentCircle) {
  struct Case {
    const char* name;
    s_point p, q;
    int count;
    double x1, y1, x2, y2;
  };
  const Case cases[] = {
      {"through", s_point(-2, 0), s_point(2, 0), 2, -1, 0, 1, 0},
      {"through, backwards", s_point(2, 0), s_point(-2, 0), 2, 1, 0, -1, 0},
      {"tangent", s_point(-2, 1), s_point(2, 1), 1, 0, 1, 9, 9},
      {"tangent beyond the end", s_point(1, 1), s_point(2, 1), 0, 9, 9, 9, 9},
      // Starts inside and leaves: one crossing, at the larger root.
      {"leaves", s_point(0, 0), s_point(2, 0), 1, 1, 0, 9, 9},
      {"enters and stops", s_point(-2, 0), s_point(0, 0), 1, -1, 0, 9, 9},
      {"inside", s_point(-0.5, 0), s_point(0.5, 0), 0, 9, 9, 9, 9},
      {"misses", s_point(-2, 2), s_point(2, 2), 0, 9, 9, 9, 9},
      {"short of the circle", s_point(-3, 0), s_point(-2, 0), 0, 9, 9, 9, 9},
      {"ends on the circle", s_point(-2, 0), s_point(-1, 0), 1, -1, 0, 9, 9},
  };
  const s_circle unit(s_point(0, 0), 1);
  for (const auto& c : cases) {
    s_point o1(9, 9), o2(9, 9);
    EXPECT_EQ(intersect_segment_circle(c.p, c.q, unit, o1, o2), c.count) << c.name;
    EXPECT_TRUE(Near(o1, c.x1, c.y1)) << c.name;
    EXPECT_TRUE(Near(o2, c.x2, c.y2)) << c.name;
  }
}

// Crossings lie on the circle and tangents touch once, at every scale and turn.
TEST(SCircle, IntersectSegmentCircleAtEveryScale) {
  CaseGenerator random;
  for (const Placement& at : AllPlacements()) {
    const s_point centre = at.place(random.uniform(-1, 1), random.uniform(-1, 1));
    const double r = random.uniform(0.5, 2) * at.scale;
    const s_circle circle(centre, r);
    for (int i = 0; i < 10; ++i) {
      // Through a point inside, both ends outside: two crossings.
      const s_point inside =
          centre + (random.uniform(0, 0.9) * r) * at.direction(std::cos(i), std::sin(i));
      const double turn = random.uniform(0, 2 * M_PI);
      const s_vector d = at.direction(std::cos(turn), std::sin(turn));
      s_point o1, o2;
      ASSERT_EQ(
          intersect_segment_circle(inside - (3 * r) * d, inside + (3 * r) * d, circle, o1, o2), 2)
          << at.describe();
      for (const s_point& o : {o1, o2})
        EXPECT_NEAR(distance(o, centre).value / r, 1, 1e-12) << at.describe();
      // Along the tangent at a point of the circle: one touching point.
      const s_vector u = at.direction(std::cos(turn), std::sin(turn));
      const s_point touch = centre + r * u;
      const s_vector along(-u.y, u.x);
      s_point t1, t2;
      ASSERT_EQ(intersect_segment_circle(touch - r * along, touch + r * along, circle, t1, t2), 1)
          << at.describe();
      EXPECT_LT(distance(t1, touch).value / r, 1e-6) << at.describe();
    }
  }
}

TEST(SCircle, Conversions) {
  s_circle c(s_point(1, 2), 3);
  s_vector3D v = c.to_vector3D();
  EXPECT_TRUE(Near(v.x, 1) && Near(v.y, 2) && Near(v.z, -4));

  s_ellipse e = c.to_ellipse();
  const double want[6] = {1, 1, 0, -1, -2, -4};
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(Near(e.coefficient(i), want[i])) << i;
  EXPECT_FALSE(e.points_defined);
  EXPECT_EQ(e.type, conic_type::ellipse);
  EXPECT_TRUE(Near(e.p0, 1, 2));
  EXPECT_TRUE(Near(distance(e.p0, e.p1), 3));
  EXPECT_TRUE(Near(distance(e.p0, e.p2), 3));
}

TEST(SCircle, Transformed) {
  s_circle c(s_point(2, 1), 1.5);
  s_circle dilated = transformed(c, transform::scaling_about(3, s_point(1, 1)));
  EXPECT_TRUE(Near(dilated.centre, 4, 1));
  EXPECT_TRUE(Near(dilated.radius, 4.5));
  // A reflection or a negative factor keeps the radius positive.
  s_circle mirrored = transformed(c, transform::uniform_scaling(-2));
  EXPECT_TRUE(Near(mirrored.centre, -4, -2));
  EXPECT_TRUE(Near(mirrored.radius, 3));
  s_circle reflected = transformed(c, transform::reflection(s_line(1, 0, 0)));
  EXPECT_TRUE(Near(reflected.centre, -2, 1));
  EXPECT_TRUE(Near(reflected.radius, 1.5));
}

}  // namespace
