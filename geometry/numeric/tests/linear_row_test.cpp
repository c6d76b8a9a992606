// Tests of the linear rows on a circle's triple and their solutions with a quadratic condition.
#include "geometry/numeric/linear_row.h"

#include <gtest/gtest.h>

#include "support/geometry_expect.h"

namespace {

const linear_row kXIs0{s_vector3D(1, 0, 0), 0};
const linear_row kYIs0{s_vector3D(0, 1, 0), 0};
const linear_row kRIs0{s_vector3D(0, 0, 1), 0};

::testing::AssertionResult Near(const s_vector3D& got, double x, double y, double z,
                                double tolerance = kTolerance) {
  if (Near(got.x, x, tolerance) && Near(got.y, y, tolerance) && Near(got.z, z, tolerance))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "got (" << Describe(got.x) << ", " << Describe(got.y) << ", " << Describe(got.z)
         << "), want (" << x << ", " << y << ", " << z << ")";
}

TEST(LinearRow, SolutionLineOfTwoRows) {
  s_vector3D P0, D;
  int singular = 9;
  // X + R = 2 and Y = 3: the line (2 - t, 3, t), nearest the origin at t = 1.
  linear_pair_solution_line({s_vector3D(1, 0, 1), 2}, {s_vector3D(0, 1, 0), 3}, P0, D, singular);
  EXPECT_EQ(singular, 0);
  EXPECT_TRUE(Near(P0, 1, 3, 1));
  EXPECT_TRUE(Near(D, -1, 0, 1));

  const s_vector3D s = solve_linear3({s_vector3D(1, 1, 1), 6}, {s_vector3D(0, 2, 5), -4},
                                     {s_vector3D(2, 5, -1), 27}, singular);
  EXPECT_EQ(singular, 0);
  EXPECT_TRUE(Near(s, 5, 3, -2));

  // Parallel rows fix no line.
  linear_pair_solution_line(kXIs0, {s_vector3D(2, 0, 0), 1}, P0, D, singular);
  EXPECT_EQ(singular, 1);
}

TEST(LinearRow, SolutionsWithAQuadraticCondition) {
  struct Case {
    const char* name;
    int count;
    s_vector3D S1, S2;
    int singular;
    int want_count;
    double y1, z1, y2, z2;
  };
  Case cases[] = {
      {"distance", 0, {}, {}, 9, 2, 5, 0, -5, 0},
      // |(X, Y) - (3, 4)|² = R² along the R axis.
      {"cone", 0, {}, {}, 9, 2, 0, 5, 0, -5},
      // s = 0: |(X, Y) - o| = |r|, even for a radius whose square is below 1e-12.
      {"small radius", 0, {}, {}, 9, 2, 1e-7, 0, -1e-7, 0},
      // s = 1: |(X, Y) - o| = |R + r|, with X = Y = 0 and o = (0, 3): R = 2 or -4.
      {"with the radius", 0, {}, {}, 9, 2, 0, 2, 0, -4},
      {"singular pair", 7, {}, {}, 9, 0, 0, 0, 0, 0},
  };
  cases[0].count = solve_linear_pair_and_distance(kXIs0, kRIs0, s_point(0, 0), 5, cases[0].S1,
                                                  cases[0].S2, cases[0].singular);
  cases[1].count = solve_linear_pair_and_cone(kXIs0, kYIs0, s_vector3D(3, 4, 0), 0, cases[1].S1,
                                              cases[1].S2, cases[1].singular);
  cases[2].count = solve_linear_pair_and_circle_condition(
      kXIs0, kRIs0, s_vector3D(0, 0, -1e-7), 0, 0, cases[2].S1, cases[2].S2, cases[2].singular);
  cases[3].count = solve_linear_pair_and_circle_condition(
      kXIs0, kYIs0, s_vector3D(0, 3, -1), 0, 1, cases[3].S1, cases[3].S2, cases[3].singular);
  cases[4].count = solve_linear_pair_and_distance(kXIs0, kXIs0, s_point(0, 0), 1, cases[4].S1,
                                                  cases[4].S2, cases[4].singular);
  for (const auto& c : cases) {
    EXPECT_EQ(c.count, c.want_count) << c.name;
    EXPECT_EQ(c.singular, c.want_count == 0 ? 1 : 0) << c.name;
    if (c.want_count == 0) continue;
    // The roots in either order.
    const bool straight = Near(c.S1, 0, c.y1, c.z1, 1e-15) && Near(c.S2, 0, c.y2, c.z2, 1e-15);
    const bool swapped = Near(c.S2, 0, c.y1, c.z1, 1e-15) && Near(c.S1, 0, c.y2, c.z2, 1e-15);
    EXPECT_TRUE(straight || swapped) << c.name << ": " << Near(c.S1, 0, c.y1, c.z1, 1e-15);
  }
}

}  // namespace
