// The distance to a segment against a projection computed here, and the gravity table.
#include "document/znNumericHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

TEST(znNumericHelpers, DistanceToASegmentAtItsEndsAndInside) {
  // Each row holds the point, the two ends and the expected distance. Beyond an end the distance
  // goes to that end: (7, 4) is 3 across and 4 up from (4, 0), giving 5. The row whose ends
  // coincide at (1, 1) must give the plain distance to that point, the root of 4 + 9.
  const struct {
    double px, py, ax, ay, bx, by, want;
  } cases[] = {
      {2, 3, 0, 0, 4, 0, 3},   {0, 3, 0, 0, 4, 0, 3},
      {4, 3, 0, 0, 4, 0, 3},   {7, 4, 0, 0, 4, 0, 5},
      {-3, -4, 0, 0, 4, 0, 5}, {6, 0, 0, 0, 4, 0, 2},
      {-1, 0, 0, 0, 4, 0, 1},  {3, 4, 1, 1, 1, 1, std::sqrt(13.0)},
      {1, 1, 0, 0, 2, 2, 0},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(
        distance_to_segment(s_point(c.px, c.py), s_point(c.ax, c.ay), s_point(c.bx, c.by)).value,
        c.want, 1e-12)
        << c.px << "," << c.py;
}

TEST(znNumericHelpers, DistanceToASegmentAgreesWithTheClampedProjection) {
  // A fixed seed repeats the same trials on each run, so a failure can be reproduced from its
  // scale and trial number.
  std::mt19937 random(118);
  std::uniform_real_distribution<double> coordinate(-1, 1);
  for (const double scale : {1e-3, 1.0, 1e3, 1e6}) {
    for (int trial = 0; trial < 200; ++trial) {
      const double ax = scale * coordinate(random), ay = scale * coordinate(random);
      const double bx = scale * coordinate(random), by = scale * coordinate(random);
      // The point ranges twice as far as the ends, so that many projections fall outside the
      // segment and the clamping is exercised.
      const double px = scale * 2 * coordinate(random), py = scale * 2 * coordinate(random);
      const double dx = bx - ax, dy = by - ay;
      // The position of the projection along the segment, 0 at a and 1 at b. Clamping moves a
      // projection beyond an end back to that end.
      const double t =
          std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
      const double want = std::hypot(px - (ax + t * dx), py - (ay + t * dy));
      const double got =
          distance_to_segment(s_point(px, py), s_point(ax, ay), s_point(bx, by)).value;
      // The tolerance grows with the coordinates: 1e-12 at scale 1e-3, but 1e-3 at scale 1e6.
      EXPECT_NEAR(got, want, 1e-9 * scale) << scale << " #" << trial;
    }
  }
}

TEST(znNumericHelpers, GravityOfEachUnitSystem) {
  const struct {
    int index;
    double gravity;
    int imperial;
  } cases[] = {{0, 9.80665, 0}, {1, 980.665, 0}, {2, 32.174, 1}, {3, 386.088, 1}, {4, 9.80665, 0}};
  for (const auto& c : cases) {
    // Neither -1 nor 7 is an expected answer in the table, so a match proves that both outputs
    // were written.
    ZQReal gravity(-1);
    std::uint8_t imperial = 7;
    GravityForLengthUnit(c.index, gravity, imperial);
    EXPECT_TRUE(gravity.IsFinite());
    EXPECT_EQ(gravity.value, c.gravity) << c.index;
    EXPECT_EQ(imperial, c.imperial) << c.index;
  }
  // Indexes outside 0 to 4 leave both outputs as the caller set them, so a caller has to give them
  // usable values beforehand.
  for (int bad : {5, -1, 1000}) {
    ZQReal gravity(-1);
    std::uint8_t imperial = 7;
    GravityForLengthUnit(bad, gravity, imperial);
    EXPECT_EQ(gravity.value, -1) << bad;
    EXPECT_EQ(imperial, 7) << bad;
  }
}

}  // namespace
