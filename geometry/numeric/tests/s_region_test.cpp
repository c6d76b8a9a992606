// Tests of numeric rectangles: growth, containment, overlap, intersection and curve tests.
#include "geometry/numeric/s_region.h"

#include <gtest/gtest.h>

#include <cmath>

#include "geometry/numeric/s_circle.h"
#include "geometry/numeric/s_ellipse.h"
#include "geometry/numeric/transform.h"
#include "support/geometry_expect.h"

namespace {

::testing::AssertionResult IsRegion(const s_region& r, double left, double bottom, double right,
                                    double top, int valid = 1) {
  // The coordinates are compared through Near but valid must match exactly. The single condition
  // hides which value differed, so the failure message lists all five.
  if (Near(r.left, left) && Near(r.bottom, bottom) && Near(r.right, right) && Near(r.top, top) &&
      r.valid == valid)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "got left " << Describe(r.left) << ", bottom " << Describe(r.bottom) << ", right "
         << Describe(r.right) << ", top " << Describe(r.top) << ", valid " << r.valid;
}

TEST(SRegion, Construction) {
  EXPECT_TRUE(IsRegion(s_region(), 0, 0, 0, 0, 0));
  EXPECT_TRUE(IsRegion(s_region(s_point(3, 1), s_point(1, 4)), 1, 1, 3, 4));
  // Two corner points may come in any order: the smaller x becomes left and the smaller y bottom.
  // The constructor from four numbers below does no such sorting.
  EXPECT_TRUE(IsRegion(s_region(s_point(1, 4), s_point(3, 1)), 1, 1, 3, 4));
  // Values are stored as given, not reordered.
  EXPECT_TRUE(IsRegion(s_region(0, 0, -1, 2), 0, 0, -1, 2));
  // The first pair is the x range and the second the y range, so the four stored values
  // interleave: left 1, bottom 3, right 2, top 4.
  s_region ranges(std::pair<ZQReal, ZQReal>(1, 2), std::pair<ZQReal, ZQReal>(3, 4));
  EXPECT_TRUE(IsRegion(ranges, 1, 3, 2, 4));
  EXPECT_TRUE(Near(ranges.x_range().first, 1) && Near(ranges.x_range().second, 2));
  EXPECT_TRUE(Near(ranges.y_range().first, 3) && Near(ranges.y_range().second, 4));
  // Corners 1 and 2 are top left and bottom right, 3 and 4 are bottom left and top right. Each
  // pair spans a diagonal, and the numbers do not run around the rectangle.
  EXPECT_TRUE(Near(ranges.corner1(), 1, 4));
  EXPECT_TRUE(Near(ranges.corner2(), 2, 3));
  EXPECT_TRUE(Near(ranges.corner3(), 1, 3));
  EXPECT_TRUE(Near(ranges.corner4(), 2, 4));
}

TEST(SRegion, ExtendGrowsABoundingBox) {
  s_region r;
  // A default region holds zeros but is not valid, so the first point replaces them. Were the
  // zeros taken as a point, the box would be 0, 0, 2, 5 instead of the single point 2, 5.
  r.extend(s_point(2, 5));
  EXPECT_TRUE(IsRegion(r, 2, 5, 2, 5));
  r.extend(s_point(0, 7));
  EXPECT_TRUE(IsRegion(r, 0, 5, 2, 7));
  r.extend(s_point(1, 6));
  EXPECT_TRUE(IsRegion(r, 0, 5, 2, 7));
  r.extend(s_point(3, -1));
  EXPECT_TRUE(IsRegion(r, 0, -1, 3, 7));
}

TEST(SRegion, WidenDegenerate) {
  // A side of zero length grows by 0.1 at its right or top end, while left and bottom stay put. A
  // width of 1e-8 already counts as a real extent and is kept.
  s_region r(2, 0, 2, 1);
  r.widen_degenerate();
  EXPECT_TRUE(IsRegion(r, 2, 0, 2.1, 1));
  s_region thin(0, 0, 1e-8, 1);
  thin.widen_degenerate();
  EXPECT_TRUE(IsRegion(thin, 0, 0, 1e-8, 1));
  s_region flat(0, 3, 1, 3);
  flat.widen_degenerate();
  EXPECT_TRUE(IsRegion(flat, 0, 3, 1, 3.1));
}

TEST(SRegion, ContainsIsInclusive) {
  const s_region r(0, 0, 10, 4);
  struct Case {
    s_point p;
    bool want;
  };
  // Edges and corners belong to the rectangle, yet a point only 1e-9 to the left of it is already
  // outside, so any tolerance has to stay below that.
  const Case cases[] = {{s_point(5, 2), true},      {s_point(0, 2), true},
                        {s_point(10, 4), true},     {s_point(0, 0), true},
                        {s_point(-1e-9, 2), false}, {s_point(5, 4.1), false},
                        {s_point(11, 2), false},    {s_point(5, -1), false}};
  for (const auto& c : cases)
    EXPECT_EQ(r.contains(c.p), c.want) << c.p.x.value << ", " << c.p.y.value;
  // With right -1 less than left 0 no x satisfies both bounds, so even the points between the two
  // values are not contained.
  const s_region reversed(0, 0, -1, 2);
  for (const s_point& p : {s_point(0, 1), s_point(-0.5, 1), s_point(-1, 1), s_point(1, 1)})
    EXPECT_FALSE(reversed.contains(p));
}

TEST(SRegion, Overlaps) {
  const s_region unit(0, 0, 1, 1);
  struct Case {
    s_region other;
    bool want;
  };
  // Touching edges count as overlap, and so does a gap of 1e-13, which is within tolerance; a gap
  // of 0.1 is not. Full containment counts as well, whichever rectangle is the larger.
  const Case cases[] = {{s_region(1, 0, 2, 1), true},       {s_region(1.1, 0, 2, 1), false},
                        {s_region(-2, 0, -1e-13, 1), true}, {s_region(0, 1.5, 1, 2), false},
                        {s_region(0, -3, 1, -0.5), false},  {s_region(0.2, 0.2, 0.4, 0.4), true},
                        {s_region(-5, -5, 5, 5), true}};
  for (const auto& c : cases) {
    EXPECT_EQ(unit.overlaps(c.other), c.want);
    // The relation has to be symmetric, so each row is also asked the other way round.
    EXPECT_EQ(c.other.overlaps(unit), c.want);
  }
}

TEST(SRegion, Intersection) {
  // The result takes the larger left and bottom and the smaller right and top: max(0, 1) = 1,
  // max(0, -1) = 0, min(2, 3) = 2, min(2, 1) = 1.
  EXPECT_TRUE(IsRegion(s_region(0, 0, 2, 2).intersection(s_region(1, -1, 3, 1)), 1, 0, 2, 1));
  EXPECT_TRUE(
      IsRegion(s_region(0, 0, 2, 2).intersection(s_region(0.5, 0.5, 1, 1)), 0.5, 0.5, 1, 1));
  // Touching rectangles share an edge.
  EXPECT_TRUE(IsRegion(s_region(0, 0, 1, 1).intersection(s_region(1, 0, 2, 1)), 1, 0, 1, 1));
  // Disjoint rectangles have an empty intersection, not a copy of the first.
  EXPECT_TRUE(IsRegion(s_region(0, 0, 1, 1).intersection(s_region(2, 2, 3, 3)), 0, 0, 0, 0, 0));
  // The x ranges coincide here, but the y ranges 0 to 1 and 5 to 6 are apart, and separation along
  // one axis is enough to make the result invalid.
  EXPECT_EQ(s_region(0, 0, 1, 1).intersection(s_region(0, 5, 1, 6)).valid, 0);
}

TEST(SRegion, SegmentCrossing) {
  struct Case {
    const char* name;
    s_point a, b, c, d;
    int want;
  };
  // The result is 0 for no crossing, 2 when an end of CD lies on AB, and 1 for the other hits. The
  // end of CD takes precedence: in the first parallel row C = (1, 0) lies on AB while B = (3, 0)
  // also lies on CD, and 2 is wanted.
  const Case cases[] = {
      {"crossing", s_point(0, 0), s_point(2, 2), s_point(0, 2), s_point(2, 0), 1},
      {"at an end of CD", s_point(0, 0), s_point(2, 2), s_point(1, 1), s_point(3, 0), 2},
      {"at an end of AB", s_point(0, 0), s_point(1, 1), s_point(0, 2), s_point(2, 0), 1},
      {"apart", s_point(0, 0), s_point(1, 1), s_point(3, 0), s_point(4, 1), 0},
      {"lines cross beyond", s_point(0, 0), s_point(1, 0), s_point(2, -1), s_point(2, 1), 0},
      {"parallel, end of CD on AB", s_point(0, 0), s_point(3, 0), s_point(1, 0), s_point(5, 0), 2},
      {"parallel, end of AB on CD", s_point(1, 0), s_point(2, 0), s_point(0, 0), s_point(3, 0), 1},
      {"parallel apart", s_point(0, 0), s_point(3, 0), s_point(0, 1), s_point(3, 1), 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(static_cast<int>(segment_crossing(c.a, c.b, c.c, c.d)), c.want) << c.name;
}

TEST(SRegion, PointSegmentDistance) {
  EXPECT_TRUE(Near(point_segment_distance(s_point(-1, 0), s_point(1, 0), s_point(0, 2)), 2));
  // The foot of the perpendicular falls beyond the end (1, 0), so the distance is measured to that
  // end: the offset (3, 4) gives 5.
  EXPECT_TRUE(Near(point_segment_distance(s_point(-1, 0), s_point(1, 0), s_point(4, 4)), 5));
  EXPECT_TRUE(Near(point_segment_distance(s_point(-1, 0), s_point(1, 0), s_point(-4, -4)), 5));
  // A segment of zero length has no direction to project onto, so the distance is that to its
  // single point.
  EXPECT_TRUE(Near(point_segment_distance(s_point(1, 1), s_point(1, 1), s_point(4, 5)), 5));
}

TEST(SRegion, MeetsSegment) {
  const s_region r(0, 0, 10, 4);
  struct Case {
    const char* name;
    s_point p, q;
    bool want;
  };
  // Touching one corner is a hit: the third segment passes exactly through (0, 4). The one that
  // misses the corner reaches y = 4 at x = -1, still left of the box. The last lies on the line of
  // the bottom edge but starts at x = 11, past its end at 10.
  const Case cases[] = {
      {"crosses", s_point(-5, 2), s_point(15, 2), true},
      {"one end inside", s_point(5, 2), s_point(20, 20), true},
      {"through a corner", s_point(-1, 3), s_point(1, 5), true},
      {"misses", s_point(-5, 5), s_point(15, 5), false},
      {"misses the corner", s_point(-2, 3), s_point(2, 7), false},
      {"along an edge line outside", s_point(11, 0), s_point(15, 0), false},
  };
  for (const auto& c : cases) EXPECT_EQ(r.meets_segment(c.p, c.q), c.want) << c.name;
}

TEST(SRegion, MeetsCircle) {
  const s_region r(0, 0, 1, 1);
  struct Case {
    const char* name;
    s_circle circle;
    bool want;
  };
  // The curve is tested, not the disc. It meets the rectangle when the nearest point of the
  // rectangle is at most r from the centre and some corner is not inside the disc. In the first
  // row the corners are about 0.71 away, well within r = 5, so the curve passes around the
  // outside.
  const Case cases[] = {
      {"disc holds the rectangle", s_circle(s_point(0.5, 0.5), 5), false},
      {"inside, corners outside the disc", s_circle(s_point(0.5, 0.5), 0.3), true},
      {"outside, nearest edge at r", s_circle(s_point(2, 0.5), 1), true},
      {"outside, too far", s_circle(s_point(3, 0.5), 1), false},
      {"outside, through a corner region", s_circle(s_point(1.5, 1.5), 1), true},
      {"outside, disc holds part", s_circle(s_point(1.2, 0.5), 0.5), true},
  };
  for (const auto& c : cases) EXPECT_EQ(r.meets_circle(c.circle), c.want) << c.name;
}

TEST(SRegion, Transformed) {
  s_region square(0, 0, 1, 1);
  // The result is the bounding box of all four turned corners. The corners (0, 0) and (1, 1) alone
  // map to (0, 0) and (0, √2) and would give a box without width.
  s_region turned = transformed(square, transform::rotation(ZQReal(M_PI / 4)));
  EXPECT_TRUE(IsRegion(turned, -M_SQRT1_2, 0, M_SQRT1_2, std::sqrt(2.0)));
  // Negating x maps 1 and 3 to -1 and -3, which swaps their order, so left and right have to be
  // sorted again.
  s_region mirrored = transformed(s_region(1, 2, 3, 5), transform::negate_x());
  EXPECT_TRUE(IsRegion(mirrored, -3, 2, -1, 5));
}

}  // namespace
