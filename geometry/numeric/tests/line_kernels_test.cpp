// Tests of the line kernels: lines through points, at distances and angles, bisectors, crossings.
#include "geometry/numeric/line_kernels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/geometry_expect.h"
#include "support/scaled_cases.h"

namespace {

// The fallback handed over where the points differ. No table row expects this line itself, so a
// kernel that gave the fallback back unchanged would fail its case.
const s_line kNoLine(1, 0, 0);
const double kHalfRoot2 = M_SQRT1_2;

struct LineCase {
  // Names the row in a failure message, as the loop gives no other hint of which one failed.
  const char* name;
  // Computed while the table is being built, so every kernel of a table has run before the first
  // check.
  s_line got;
  // Expected normal (a, b) and constant c: a * x + b * y + c is the signed distance of (x, y) when
  // the normal has length 1.
  double a, b, c;
};

// The normal is the unit direction p -> q turned left, and c = -(normal . p). For "diagonal" the
// direction (1, 1) / sqrt(2) turns into (-1, 1) / sqrt(2), and p = (0, 1) gives c = -sqrt(1/2). In
// the directed form a sign of 1 keeps that normal, while -1 and also 0 reverse it. The
// perpendicular bisector's normal points from p to q.
TEST(LineKernels, LinesThroughPoints) {
  const LineCase cases[] = {
      {"along x", line_through(s_point(0, 0), s_point(1, 0), kNoLine), 0, 1, 0},
      // The left side of p -> q is the positive side: upwards the normal points to -x.
      {"upwards", line_through(s_point(2, 0), s_point(2, 5), kNoLine), -1, 0, 2},
      {"diagonal", line_through(s_point(0, 1), s_point(1, 2), kNoLine), -kHalfRoot2, kHalfRoot2,
       -kHalfRoot2},
      // Coincident points take the fallback's normal unchanged, through p.
      {"coincident", line_through(s_point(2, 3), s_point(2, 3), s_line(0, -2, 7)), 0, -2, 6},
      {"directed forwards", directed_line_through(s_point(0, 0), s_point(1, 0), 1, kNoLine), 0, 1,
       0},
      {"directed backwards", directed_line_through(s_point(0, 0), s_point(1, 0), -1, kNoLine), 0,
       -1, 0},
      {"directed through p", directed_line_through(s_point(0, 3), s_point(4, 3), 0, kNoLine), 0, -1,
       3},
      {"perpendicular bisector", perpendicular_bisector(s_point(0, 0), s_point(2, 0), kNoLine), 1,
       0, -1},
      {"bisector, coincident",
       perpendicular_bisector(s_point(1, 1), s_point(1, 1), s_line(0, 1, 0)), 0, 1, -1},
  };
  for (const auto& c : cases) EXPECT_TRUE(Near(c.got, c.a, c.b, c.c)) << c.name;
}

// Each constant follows from c = d - normal . p, with d the wanted signed distance of p. For "at
// angle and distance" the normal (1, 0) turns to (0, 1), so c = 1 - 3 = -2. A direction vector is
// turned left and normalised first: (0, 5) gives (-1, 0), and c = -1 + 2 = 1. Offsetting by 2
// moves the line along its own normal, which lowers c by 2.
TEST(LineKernels, LinesAtDistancesAndAngles) {
  const s_line y_axis(1, 0, 0);
  const LineCase cases[] = {
      {"offset", offset_line(s_line(0, 1, 0), 2), 0, 1, -2},
      {"at angle", line_at_angle(y_axis, M_PI / 2, s_point(0, 3)), 0, 1, -3},
      {"at angle and distance", line_at_angle_and_distance(y_axis, M_PI / 2, s_point(0, 3), 1), 0,
       1, -2},
      {"at a quarter turn back", line_at_angle(y_axis, -M_PI / 2, s_point(0, 3)), 0, -1, 3},
      {"with direction", line_with_direction_at_distance(s_vector(1, 0), s_point(0, 0), 1), 0, 1,
       1},
      {"with direction, long vector",
       line_with_direction_at_distance(s_vector(0, 5), s_point(2, 0), -1), -1, 0, 1},
      {"parallel", parallel_line_at_distance(s_point(0, 5), 2, s_line(1, 0, -1)), 1, 0, 2},
  };
  for (const auto& c : cases) EXPECT_TRUE(Near(c.got, c.a, c.b, c.c)) << c.name;

  // The point passed has the given signed distance from each result.
  EXPECT_TRUE(Near(
      signed_distance(s_point(0, 3), line_at_angle_and_distance(y_axis, 0.3, s_point(0, 3), 1.5)),
      1.5));
  EXPECT_TRUE(Near(signed_distance(s_point(4, -1), line_with_direction_at_distance(
                                                       s_vector(1, 2), s_point(4, -1), -2)),
                   -2));
  // Only the normal of the line passed in counts; its constant 9 has no influence on the result.
  EXPECT_TRUE(Near(signed_distance(s_point(4, -1), parallel_line_at_distance(s_point(4, -1), 0.5,
                                                                             s_line(0.6, 0.8, 9))),
                   0.5));
}

// Subtracting the two distance conditions leaves normal . (p2 - p1) = d2 - d1. The normal's part
// along p1 -> p2 is therefore (d2 - d1) / gap, and a unit normal exists only while that stays
// within -1 to 1. "no line" asks for 2 / 1 and fails.
TEST(LineKernels, LineAtDistancesFromPoints) {
  struct Case {
    const char* name;
    s_point p1;
    double d1;
    s_point p2;
    double d2;
    // Chooses the sign of the normal's part across p1 -> p2: +1 puts it to the left, -1 to the
    // right. At a double solution that part is zero, so the choice makes no difference.
    int branch;
    // 0 when a line was found, 1 when there is none; the result is then the previous line,
    // unchanged. Coincident points with equal distances count as solved: the previous normal is
    // kept and only c is fitted, 2 - (0.6 + 0.8) = 0.6.
    int status;
    double a, b, c;
  };
  // The steps keep the branch as +1 or -1.
  const s_line previous(0.6, 0.8, 5);
  // For "through p2" the part along is (0 - 1) / 2 = -0.5, which leaves sqrt(1 - 0.25) = r3 / 2
  // across.
  const double r3 = std::sqrt(3.0);
  const Case cases[] = {
      {"tangent below", s_point(0, 0), 1, s_point(4, 0), 1, 1, 0, 0, 1, 1},
      {"tangent above", s_point(0, 0), 1, s_point(4, 0), 1, -1, 0, 0, -1, 1},
      {"no line", s_point(0, 0), 0, s_point(1, 0), 2, 1, 1, 0.6, 0.8, 5},
      {"through both points", s_point(0, 0), 0, s_point(1, 0), 0, 1, 0, 0, 1, 0},
      {"through both, reversed", s_point(0, 0), 0, s_point(1, 0), 0, -1, 0, 0, -1, 0},
      // With d2 zero the line goes exactly through p2.
      {"through p2", s_point(0, 0), 1, s_point(2, 0), 0, 1, 0, -0.5, r3 / 2, 1},
      {"coincident, same distance", s_point(1, 1), 2, s_point(1, 1), 2, 1, 0, 0.6, 0.8, 0.6},
      {"coincident, other distance", s_point(1, 1), 2, s_point(1, 1), 3, 1, 1, 0.6, 0.8, 5},
      // Distance difference equal to the gap: the one double solution.
      {"double solution", s_point(0, 0), 0, s_point(2, 0), 2, 1, 0, 1, 0, 0},
  };
  for (const auto& c : cases) {
    // No row expects -1, so a call that leaves the status unset fails.
    auto status = static_cast<solve_status>(-1);
    s_line l = line_at_distances_from_points(c.p1, c.d1, c.p2, c.d2, c.branch, previous, status);
    EXPECT_EQ(static_cast<int>(status), c.status) << c.name;
    EXPECT_TRUE(Near(l, c.a, c.b, c.c)) << c.name;
    // Without a solution the previous line comes back, and it does not meet the distances asked
    // for.
    if (c.status == 0) {
      EXPECT_TRUE(Near(signed_distance(c.p1, l), c.d1)) << c.name;
      EXPECT_TRUE(Near(signed_distance(c.p2, l), c.d2)) << c.name;
    }
  }
}

// The bisector runs along the sum of the two normals, each multiplied by its sign, and its own
// normal is that direction turned left. "second reversed" adds (0, 1) and (-1, 0) to (-1, 1),
// which turns into (-1, -1) / sqrt(2).
TEST(LineKernels, AngleBisectorLine) {
  const s_line x_axis(0, 1, 0), y_axis(1, 0, 0);
  const LineCase cases[] = {
      {"both as given", angle_bisector_line(x_axis, 1, y_axis, 1), -kHalfRoot2, kHalfRoot2, 0},
      {"second reversed", angle_bisector_line(x_axis, 1, y_axis, -1), -kHalfRoot2, -kHalfRoot2, 0},
      {"first reversed", angle_bisector_line(x_axis, -1, y_axis, 1), kHalfRoot2, kHalfRoot2, 0},
      {"about (1, 2)", angle_bisector_line(s_line(0, 1, -2), 1, s_line(1, 0, -1), 1), -kHalfRoot2,
       kHalfRoot2, -kHalfRoot2},
  };
  for (const auto& c : cases) EXPECT_TRUE(Near(c.got, c.a, c.b, c.c)) << c.name;
  // Its points are equally far from both lines, the signs taken into account.
  s_line bisector = angle_bisector_line(x_axis, 1, y_axis, -1);
  // Any point of the bisector would do; this one is (-2, 2), at distance 2 from the x axis and -2
  // from the y axis.
  s_point p = foot_of_perpendicular(s_point(3, 7), bisector);
  EXPECT_TRUE(Near(signed_distance(p, x_axis), -signed_distance(p, y_axis).value));
}

// The foot is the point minus its signed distance times the normal, and the mirror image subtracts
// twice that. For (3, 1) and the line x = y the distance is sqrt(2), so the image is (3, 1) - (2,
// -2) = (1, 3). A point on the line stays where it is.
TEST(LineKernels, FeetAndMirrorImages) {
  EXPECT_TRUE(Near(foot_of_perpendicular(s_point(3, 4), s_line(1, 0, -1)), 1, 4));
  EXPECT_TRUE(Near(foot_of_perpendicular(s_point(2, 0), s_line(kHalfRoot2, kHalfRoot2, 0)), 1, -1));
  EXPECT_TRUE(Near(reflect_point_in_line(s_point(1, 1), s_line(0, 1, 0)), 1, -1));
  EXPECT_TRUE(Near(reflect_point_in_line(s_point(3, 1), s_line(kHalfRoot2, -kHalfRoot2, 0)), 1, 3));
  EXPECT_TRUE(Near(reflect_point_in_line(s_point(2, 2), s_line(0, -1, 2)), 2, 2));
}

TEST(LineKernels, IntersectLines) {
  struct Case {
    const char* name;
    s_line l1, l2;
    // Used when the lines have no single crossing: the result is then its foot on l1, such as (0,
    // 4) for (3, 4) and x = 0.
    s_point fallback;
    // 0 for crossing, which includes two descriptions of one line, and 1 for parallel lines that
    // are apart.
    int status;
    double x, y;
  };
  const Case cases[] = {
      {"axes", s_line(1, 0, 0), s_line(0, 1, 0), s_point(5, 5), 0, 0, 0},
      {"diagonals", s_line(kHalfRoot2, kHalfRoot2, -2 * kHalfRoot2),
       s_line(kHalfRoot2, -kHalfRoot2, 0), s_point(5, 5), 0, 1, 1},
      {"parallel", s_line(1, 0, 0), s_line(1, 0, -1), s_point(3, 4), 1, 0, 4},
      {"same line", s_line(1, 0, -1), s_line(1, 0, -1), s_point(3, 4), 0, 1, 4},
      // The constants are compared after aligning the normals: one line either way.
      {"same points, opposite normals", s_line(1, 0, -1), s_line(-1, 0, 1), s_point(3, 4), 0, 1, 4},
      {"x = -3 and x = 3, opposite normals", s_line(1, 0, 3), s_line(-1, 0, 3), s_point(3, 4), 1,
       -3, 4},
      {"opposite normals through the origin", s_line(1, 0, 0), s_line(-1, 0, 0), s_point(3, 4), 0,
       0, 4},
  };
  for (const auto& c : cases) {
    auto status = static_cast<line_meeting>(-1);
    s_point p = intersect_lines(c.l1, c.l2, c.fallback, status);
    EXPECT_EQ(static_cast<int>(status), c.status) << c.name;
    EXPECT_TRUE(Near(p, c.x, c.y)) << c.name;
  }
}

// The answer is the sign of the turn from p -> q to p -> r, 1 for left and -1 for right. A point
// on the line, such as (5, 0), counts as left, so these cases have no zero result.
TEST(LineKernels, SideOfLine) {
  struct Case {
    s_point p, q, r;
    int want;
  };
  const Case cases[] = {{s_point(0, 0), s_point(1, 0), s_point(0, 1), 1},
                        {s_point(0, 0), s_point(1, 0), s_point(0, -1), -1},
                        {s_point(0, 0), s_point(1, 0), s_point(5, 0), 1},
                        {s_point(0, 0), s_point(0, 1), s_point(1, 0), -1},
                        {s_point(0, 0), s_point(0, 1), s_point(-1, 0), 1}};
  for (const auto& c : cases) EXPECT_EQ(side_of_line(c.p, c.q, c.r), c.want);
}

TEST(LineKernels, BisectorDirection) {
  EXPECT_TRUE(Near(bisector_direction(s_vector(1, 0), s_vector(0, 1)), kHalfRoot2, kHalfRoot2));
  // Opposite vectors cancel and leave no direction to normalise, so the first one comes back with
  // its length of 2.
  EXPECT_TRUE(Near(bisector_direction(s_vector(2, 0), s_vector(-2, 0)), 2, 0));
  EXPECT_TRUE(Near(bisector_direction(s_vector(3, 0), s_vector(0, -3)), kHalfRoot2, -kHalfRoot2));
}

TEST(LineKernels, DistanceBetweenLines) {
  // The value is the signed distance of the first line's points from the second, so swapping the
  // lines changes the sign here: x = 0 seen from x = 2 gives 0 - 2 = -2.
  EXPECT_TRUE(Near(distance(s_line(1, 0, 0), s_line(1, 0, -2)), -2));
  EXPECT_TRUE(Near(distance(s_line(1, 0, -2), s_line(1, 0, 0)), 2));
  // Lines that cross have distance 0.
  EXPECT_TRUE(Near(distance(s_line(1, 0, 0), s_line(0, 1, -3)), 0));
  EXPECT_TRUE(Near(distance(s_line(0.6, 0.8, 1), s_line(0.6, 0.8, 1)), 0));
  // Measured along the second line's normal.
  EXPECT_TRUE(Near(distance(s_line(0, 1, 0), s_line(0, -1, 3)), 3));
  // x = -3 and x = 3, their normals facing each other: 6 apart, not one line.
  EXPECT_TRUE(Near(distance(s_line(1, 0, 3), s_line(-1, 0, 3)), 6));
  // One line with both normals.
  EXPECT_TRUE(Near(distance(s_line(1, 0, 3), s_line(-1, 0, -3)), 0));
}

// Points closer than any bare tolerance still have a direction between them, at every scale.
TEST(LineKernelsAtEveryScale, LinesThroughClosePoints) {
  CaseGenerator random;
  for (const Placement& at : AllPlacements())
    for (double gap : {1e-7, 1e-9, 1e-11}) {
      const s_point p = at.place(random.uniform(-1, 1), random.uniform(-1, 1));
      const double turn = random.uniform(0, 2 * M_PI);
      const s_vector d = at.direction(std::cos(turn), std::sin(turn));
      const s_point q = p + (gap * at.scale) * d;
      // The direction is known to the rounding of the coordinates over the gap.
      const double tolerance = 1e-14 / gap;
      const std::string where = at.describe() + ", gap " + std::to_string(gap);
      const s_line l = line_through(p, q, kNoLine);
      // Divided by the gap, this is the sine of the angle by which the line misses q - p. The
      // allowance grows from 1e-7 at the widest gap to 1e-3 at the narrowest.
      EXPECT_LT(std::fabs(dot(l.normal, q - p).value) / (gap * at.scale), tolerance) << where;
      // The normal's length has to be exact to rounding however small the gap, so this bound does
      // not widen with it.
      EXPECT_NEAR(std::hypot(l.normal.x.value, l.normal.y.value), 1, 1e-15) << where;
      const s_line b = perpendicular_bisector(p, q, kNoLine);
      // The bisector's normal runs along q - p, so here the cross product is the one that
      // vanishes.
      EXPECT_LT(std::fabs(cross(b.normal, q - p).value) / (gap * at.scale), tolerance) << where;
      EXPECT_LT(std::fabs(signed_distance((p + q) * 0.5, b).value) / (gap * at.scale), tolerance)
          << where;
    }
  // Only coincident points fall back.
  EXPECT_TRUE(Near(line_through(s_point(1, 1), s_point(1, 1), s_line(0, 1, 0)), 0, 1, -1));
  // Points 1e-20 apart still count as distinct; taking the fallback would give the normal (1, 0).
  EXPECT_TRUE(Near(line_through(s_point(0, 0), s_point(1e-20, 0), kNoLine), 0, 1, 0));
}

// Parallel lines with either orientation, and lines crossing at small angles, at every scale.
TEST(LineKernelsAtEveryScale, ParallelAndCrossingLines) {
  CaseGenerator random;
  for (const Placement& at : AllPlacements()) {
    const s_point p = at.place(random.uniform(-1, 1), random.uniform(-1, 1));
    const s_vector n = at.direction(1, 0);
    const double gap = random.uniform(0.5, 2) * at.scale;
    const s_line l1(n, p);
    const s_line apart(n, p + gap * n);
    const std::string where = at.describe();
    for (const s_line& l2 : {apart, apart.reversed()}) {
      auto status = static_cast<line_meeting>(-1);
      intersect_lines(l1, l2, s_point(0, 0), status);
      EXPECT_EQ(status, line_meeting::parallel) << where;
      // Along n, l1 lies gap behind the second line, hence -gap; reversing the second line's
      // normal flips the sign.
      const double want = l2.normal == n ? -gap : gap;
      EXPECT_NEAR(distance(l1, l2).value / at.scale, want / at.scale, 1e-9) << where;
    }
    // One line, in either orientation, has to be reported as crossing, not as parallel.
    for (const s_line& l2 : {l1, l1.reversed()}) {
      auto status = static_cast<line_meeting>(-1);
      intersect_lines(l1, l2, s_point(0, 0), status);
      EXPECT_EQ(status, line_meeting::crossing) << where;
      EXPECT_TRUE(Near(distance(l1, l2), 0, 1e-12 * at.scale)) << where;
    }
    // Even the smallest turn, 1e-7, must not be taken for parallel.
    for (double angle : {1e-7, 1e-5, 1e-2}) {
      const s_line turned(at.direction(std::cos(angle), std::sin(angle)), p + gap * n);
      auto status = static_cast<line_meeting>(-1);
      const s_point x = intersect_lines(l1, turned, s_point(0, 0), status);
      EXPECT_EQ(status, line_meeting::crossing) << where << ", angle " << angle;
      // The crossing is far out, gap / angle away: judged against that distance.
      const double reach = gap / angle + at.scale;
      // With gap and scale 1 and an angle of 1e-7, reach is about 1e7, so a miss of up to about
      // 0.01 passes.
      EXPECT_LT(std::fabs(signed_distance(x, l1).value) / reach, 1e-9) << where;
      EXPECT_LT(std::fabs(signed_distance(x, turned).value) / reach, 1e-9) << where;
      // The lines are still gap apart near p, but as they cross, their distance is 0.
      EXPECT_TRUE(Near(distance(l1, turned), 0)) << where;
    }
  }
}

}  // namespace
