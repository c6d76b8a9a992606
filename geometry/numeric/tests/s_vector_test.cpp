// Tests of numeric vectors, points and three-component vectors.
#include "geometry/numeric/s_vector.h"

#include <gtest/gtest.h>

#include <cmath>

#include "geometry/numeric/s_circle.h"
#include "geometry/numeric/s_ellipse.h"
#include "geometry/numeric/s_line.h"
#include "geometry/numeric/s_vector3D.h"
#include "support/geometry_expect.h"
#include "support/scaled_cases.h"

namespace {

struct VectorCase {
  double x, y;
  double want;
};

TEST(SVector, Length) {
  const VectorCase cases[] = {{3, 4, 5}, {1e-7, 0, 0}, {2e-6, 0, 2e-6}, {0, 0, 0}, {-6, 8, 10}};
  for (const auto& c : cases)
    EXPECT_TRUE(Near(s_vector(c.x, c.y).length(), c.want)) << c.x << ", " << c.y;
}

TEST(SVector, LengthOfAnInfiniteVectorIsInfinite) {
  EXPECT_EQ(s_vector(ZQReal(ZQReal::PlusInfinity), 0).length().kind, ZQReal::PlusInfinity);
}

struct NormalizeCase {
  double x, y;
  double want_x, want_y;
};

TEST(SVector, NormalizeFallsBackToTheXDirection) {
  const NormalizeCase cases[] = {
      {0, 0, 1, 0}, {1e-7, 1e-7, 1, 0}, {0, -2, 0, -1}, {3, 4, 0.6, 0.8}, {-5, 0, -1, 0}};
  for (const auto& c : cases) {
    s_vector v(c.x, c.y);
    s_vector copy = v.normalized();
    v.normalize();
    EXPECT_TRUE(Near(v, c.want_x, c.want_y)) << c.x << ", " << c.y;
    EXPECT_TRUE(Near(copy, c.want_x, c.want_y)) << c.x << ", " << c.y;
  }
}

TEST(SVector, UnitNormalTurnsAnticlockwise) {
  const NormalizeCase cases[] = {{1, 0, 0, 1}, {0, 0, 1, 0}, {0, 2, -1, 0}, {3, 4, -0.8, 0.6}};
  for (const auto& c : cases)
    EXPECT_TRUE(Near(s_vector(c.x, c.y).unit_normal(), c.want_x, c.want_y)) << c.x << ", " << c.y;
}

TEST(SVector, DirectionAngle) {
  const VectorCase cases[] = {
      {1, 0, 0}, {0, 1, M_PI / 2}, {-1, 0, M_PI},        {0, -1, 3 * M_PI / 2},
      {0, 0, 0}, {1, 1, M_PI / 4}, {1, -1, 7 * M_PI / 4}};
  for (const auto& c : cases)
    EXPECT_TRUE(Near(s_vector(c.x, c.y).angle(), c.want)) << c.x << ", " << c.y;
}

TEST(SVector, AngleBetweenTurnsAnticlockwiseFromTheFirst) {
  struct Case {
    s_vector u, v;
    double want;
  };
  const Case cases[] = {{s_vector(0, 1), s_vector(1, 0), 3 * M_PI / 2},
                        {s_vector(1, 0), s_vector(0, 1), M_PI / 2},
                        {s_vector(2, 3), s_vector(2, 3), 0},
                        {s_vector(-1, 0), s_vector(1, 0), M_PI}};
  for (const auto& c : cases) EXPECT_TRUE(Near(angle_between(c.u, c.v), c.want));
}

TEST(SVector, VertexAngleIsUnsigned) {
  struct Case {
    s_point a, v, b;
    double want;
  };
  const Case cases[] = {
      {s_point(0, 0), s_point(0, 0), s_point(1, 0), 0},
      {s_point(1, 0), s_point(0, 0), s_point(-1, 0), M_PI},
      {s_point(1, 0), s_point(0, 0), s_point(0, 1), M_PI / 2},
      {s_point(1, 0), s_point(0, 0), s_point(0, -1), M_PI / 2},
      {s_point(3, 1), s_point(1, 1), s_point(2, 2), M_PI / 4},
      {s_point(1, 0), s_point(0, 0), s_point(1e-9, 0), 0},
  };
  for (const auto& c : cases) EXPECT_TRUE(Near(vertex_angle(c.a, c.v, c.b), c.want));
}

// Angles near 0 and near pi keep their precision at every scale and turn.
TEST(SVector, VertexAngleAtEveryScale) {
  CaseGenerator random;
  for (const Placement& at : AllPlacements())
    for (double angle : {3.45e-7, 1e-4, 1.0, M_PI - 1e-4, M_PI - 3.45e-7, M_PI - 1e-9}) {
      const s_point v = at.place(random.uniform(-1, 1), random.uniform(-1, 1));
      const double start = random.uniform(0, 2 * M_PI);
      const double l1 = random.uniform(0.2, 2) * at.scale, l2 = random.uniform(0.2, 2) * at.scale;
      const s_point a = v + l1 * at.direction(std::cos(start), std::sin(start));
      const s_point b = v + l2 * at.direction(std::cos(start + angle), std::sin(start + angle));
      EXPECT_NEAR(vertex_angle(a, v, b).value, angle, 1e-13)
          << at.describe() << ", angle " << angle;
      EXPECT_NEAR(vertex_angle(b, v, a).value, angle, 1e-13)
          << at.describe() << ", angle " << angle;
    }
  // A leg far shorter than any bare tolerance still has its direction.
  EXPECT_NEAR(vertex_angle(s_point(1e-9, 0), s_point(0, 0), s_point(0, 1e-9)).value, M_PI / 2,
              1e-15);
}

TEST(SVector, EqualityComparesValuesOnly) {
  EXPECT_TRUE(s_vector(1, 0) == s_vector(ZQReal(ZQReal::PlusInfinity), 0));
  EXPECT_TRUE(s_vector(2, -3) == s_vector(2, -3));
  EXPECT_FALSE(s_vector(1, 0) == s_vector(2, 0));
  EXPECT_FALSE(s_vector(1, 0) == s_vector(1, 1e-15));
}

TEST(SVector, Arithmetic) {
  s_vector a(1, 2), b(3, -5);
  EXPECT_TRUE(Near(a + b, 4, -3));
  EXPECT_TRUE(Near(a - b, -2, 7));
  EXPECT_TRUE(Near(-a, -1, -2));
  EXPECT_TRUE(Near(ZQReal(2) * a, 2, 4));
  EXPECT_TRUE(Near(a * ZQReal(-3), -3, -6));
  EXPECT_TRUE(Near(dot(a, b), -7));
  EXPECT_TRUE(Near(cross(a, b), -11));
  // cross is positive when the second vector lies anticlockwise of the first.
  EXPECT_TRUE(Near(cross(s_vector(1, 0), s_vector(0, 1)), 1));

  s_vector c = a;
  c += b;
  EXPECT_TRUE(Near(c, 4, -3));
  c -= a;
  EXPECT_TRUE(Near(c, 3, -5));
  c *= ZQReal(0.5);
  EXPECT_TRUE(Near(c, 1.5, -2.5));
}

TEST(SVector, AccessorsAndMaxNorm) {
  s_vector v(-3, 2);
  EXPECT_TRUE(Near(v.get_x(), -3));
  EXPECT_TRUE(Near(v.get_y(), 2));
  EXPECT_TRUE(Near(v.component(0), -3));
  EXPECT_TRUE(Near(v.component(1), 2));
  EXPECT_TRUE(Near(v.component(2), 0));
  EXPECT_TRUE(Near(v.component(-1), 0));
  EXPECT_TRUE(Near(v.max_norm(), 3));
  EXPECT_TRUE(Near(s_vector(1, -5).max_norm(), 5));
}

TEST(SPoint, InterpolateRunsFromPToQ) {
  s_point p(1, 2), q(5, -2);
  EXPECT_TRUE(Near(interpolate(p, q, 0), 1, 2));
  EXPECT_TRUE(Near(interpolate(p, q, 1), 5, -2));
  EXPECT_TRUE(Near(interpolate(p, q, 0.25), 2, 1));
  EXPECT_TRUE(Near(interpolate(p, q, 2), 9, -6));
}

TEST(SPoint, DistanceAndDefault) {
  EXPECT_TRUE(Near(distance(s_point(1, 1), s_point(4, 5)), 5));
  EXPECT_TRUE(Near(s_point(), 0, 0));
  EXPECT_TRUE(Near(s_vector(), 0, 0));
}

TEST(SPoint, FromTheFirstMemberOfAGeometryValue) {
  EXPECT_TRUE(Near(s_point(static_cast<const s_geometry&>(s_line(0.6, 0.8, 3))), 0.6, 0.8));
  EXPECT_TRUE(Near(s_point(static_cast<const s_geometry&>(s_circle(s_point(2, 3), 1))), 2, 3));
  s_ellipse conic(s_point(1, 2), s_point(4, 2), s_point(1, 3), conic_type::ellipse);
  EXPECT_TRUE(Near(s_point(static_cast<const s_geometry&>(conic)), 1, 2));
  EXPECT_TRUE(Near(s_vector(static_cast<const s_geometry&>(conic)), 1, 2));
  EXPECT_TRUE(Near(s_point::second_point(conic), 4, 2));
  EXPECT_TRUE(Near(s_point(static_cast<const s_geometry&>(s_vector3D(7, 8, 9))), 7, 8));
}

TEST(SPoint, FromGeometryOfALineIsItsBasePoint) {
  // The foot of the origin: y = 2 with normal (0, 1).
  EXPECT_TRUE(Near(s_point::FromGeometry(s_line(0, 1, -2)), 0, 2));
  EXPECT_TRUE(Near(s_point::FromGeometry(s_line(-0.6, 0.8, 5)), 3, -4));
  EXPECT_TRUE(Near(s_point::FromGeometry(s_circle(s_point(-1, 4), 2)), -1, 4));
}

TEST(SVector3D, ComponentsSumsAndCross) {
  s_vector3D a(1, 2, 3), b(-2, 0, 5);
  EXPECT_TRUE(Near(a.component(0), 1));
  EXPECT_TRUE(Near(a.component(1), 2));
  EXPECT_TRUE(Near(a.component(2), 3));
  EXPECT_TRUE(Near(a.component(3), 0));
  s_vector3D sum = a + b;
  EXPECT_TRUE(Near(sum.x, -1) && Near(sum.y, 2) && Near(sum.z, 8));
  s_vector3D scaled = ZQReal(-2) * a;
  EXPECT_TRUE(Near(scaled.x, -2) && Near(scaled.y, -4) && Near(scaled.z, -6));
  s_vector3D k = cross(s_vector3D(1, 0, 0), s_vector3D(0, 1, 0));
  EXPECT_TRUE(Near(k.x, 0) && Near(k.y, 0) && Near(k.z, 1));
  s_vector3D c = cross(a, b);
  EXPECT_TRUE(Near(c.x, 10) && Near(c.y, -11) && Near(c.z, 4));
}

}  // namespace
