// Straight items over solved objects: end points and their tests, shared and corner points,
// point location, and when two infinite lines are one.
#include "document/items/znLine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "document/items/znPoint.h"
#include "document/tests/support/ItemFigure.h"

namespace {

using LineItems = ItemFigure;

TEST_F(LineItems, SegmentsAndVectorsGiveTheirEndsAndAnchor) {
  // The ends are picked so that the midpoint is easy to read: ((1 + 5) / 2, (2 - 2) / 2) = (3, 0),
  // the anchor expected of both the segment and the vector below.
  const gobject_ptr a = Point(1, 2), b = Point(5, -2);
  const auto segment = Make<znLineSegment>(engine.add_segment(a.Get(), b.Get(), false));
  // Built from b to a, against the segment's order, so the checks show that the first and second
  // point follow the order of construction.
  const auto vector = Make<znVector>(engine.add_vector(b.Get(), a.Get(), false));
  // Coefficients (0, 1, -3) mean 0x + 1y - 3 = 0, the horizontal line y = 3.
  const auto infinite = Make<znLineInfinite>(Line(0, 1, -3));
  Solve();
  s_point first(0, 0), second(0, 0);
  ASSERT_TRUE(segment->GetFirstPoint(first) && segment->GetSecondPoint(second));
  EXPECT_EQ(first, s_point(1, 2));
  EXPECT_EQ(second, s_point(5, -2));
  ASSERT_TRUE(vector->GetFirstPoint(first) && vector->GetSecondPoint(second));
  EXPECT_EQ(first, s_point(5, -2));
  EXPECT_EQ(second, s_point(1, 2));
  EXPECT_EQ(segment->GetAnchorPoint(), s_point(3, 0));
  EXPECT_EQ(vector->GetAnchorPoint(), s_point(3, 0));
  EXPECT_FALSE(infinite->GetFirstPoint(first));
  EXPECT_EQ(infinite->GetFirstPointObject(), nullptr);
  ZQReal r0, r1;
  EXPECT_FALSE(infinite->GetRange(r0, r1));
  infinite->range_limited = true;
  // For a limited line the two coordinates of position are not a place: x is the low end of the
  // range and y the high end, here -2 to 8. Without range_limited the same call above reports no
  // range.
  infinite->position = s_point(-2, 8);
  ASSERT_TRUE(infinite->GetRange(r0, r1));
  EXPECT_EQ(s_vector(r0, r1), s_vector(-2, 8));
  EXPECT_FALSE(segment->GetRange(r0, r1));
  s_point foot(0, 0);
  ASSERT_TRUE(infinite->FindAnchorPoint(foot));
  // Only y is checked: it shows that the anchor lies on y = 3 and leaves open where along the line
  // it falls.
  EXPECT_NEAR(foot.y.value, 3, 1e-12);
  // The direction is the unit normal turned clockwise.
  const s_line l = segment->GetLineGeometry();
  EXPECT_NEAR(std::hypot(l.normal.x.value, l.normal.y.value), 1, 1e-12);
  const s_vector d = segment->GetDirection();
  EXPECT_EQ(d, s_vector(l.normal.y, -l.normal.x));
  // The segment runs along (4, -4), so each component of its unit direction has size 4 / sqrt(32)
  // = sqrt(0.5). The absolute value leaves the sign open, as it depends on which way the normal
  // points.
  EXPECT_NEAR(std::fabs(d.x.value), std::sqrt(0.5), 1e-12);
}

TEST_F(LineItems, EndPointTestsTakeEitherOrderAndOnlyPoints) {
  const gobject_ptr a = Point(0, 0), b = Point(2, 0), c = Point(0, 3);
  const gobject_ptr segmentObject = engine.add_segment(a.Get(), b.Get(), false);
  const gobject_ptr vectorObject = engine.add_vector(a.Get(), b.Get(), false);
  const gobject_ptr lineObject = Line(0, 1, 0);
  const auto segment = Make<znLineSegment>(segmentObject);
  const auto vector = Make<znVector>(vectorObject);
  // A segment item over a plain line object has no end points to compare, so it must answer false
  // for every pair in the table.
  const auto lineAsSegment = Make<znLineSegment>(lineObject);
  Solve();
  // The pair {a, a} must fail although a is an end: the two arguments have to cover both ends. A
  // null pointer, a line or a segment in place of a point matches nothing, even when the other
  // argument is a real end.
  const struct {
    gobject_ptr first, second;
    bool matches;
  } cases[] = {{a, b, true},
               {b, a, true},
               {a, c, false},
               {a, a, false},
               {a, gobject_ptr(), false},
               {lineObject, b, false},
               {segmentObject, b, false}};
  for (const auto& k : cases) {
    EXPECT_EQ(segment->HasEndPoints(k.first, k.second), k.matches);
    EXPECT_EQ(vector->HasEndPoints(k.first, k.second), k.matches);
    EXPECT_FALSE(lineAsSegment->HasEndPoints(k.first, k.second));
  }
  // A segment item over a vector object is no segment, and the other way round.
  EXPECT_FALSE(Make<znLineSegment>(vectorObject)->HasEndPoints(a, b));
  EXPECT_FALSE(Make<znVector>(segmentObject)->HasEndPoints(a, b));
  const auto reversed = Make<znLineSegment>(engine.add_segment(b.Get(), a.Get(), false));
  const auto other = Make<znLineSegment>(engine.add_segment(a.Get(), c.Get(), false));
  Solve();
  EXPECT_TRUE(segment->HasSameEndPoints(*reversed));
  EXPECT_FALSE(segment->HasSameEndPoints(*other));
  // The vector joins the same a and b, but a segment and a vector do not count as having the same
  // ends.
  EXPECT_FALSE(segment->HasSameEndPoints(*vector));
}

TEST_F(LineItems, SharedAndCornerPoints) {
  const gobject_ptr a = Point(0, 0), b = Point(4, 0), c = Point(4, 3), d = Point(0, 5);
  const auto ab = Make<znLineSegment>(engine.add_segment(a.Get(), b.Get(), false));
  const auto bc = Make<znLineSegment>(engine.add_segment(b.Get(), c.Get(), false));
  const auto ba = Make<znLineSegment>(engine.add_segment(b.Get(), a.Get(), false));
  const auto cd = Make<znLineSegment>(engine.add_segment(c.Get(), d.Get(), false));
  const auto parallel = Make<znLineInfinite>(Line(0, 1, -7));
  Solve();
  s_point p(9, 9);
  ASSERT_TRUE(ab->GetSharedPoint(*bc, p));
  EXPECT_EQ(p, s_point(4, 0));
  // With two common ends there is no single shared point, so the answer is false rather than one
  // of them.
  EXPECT_FALSE(ab->GetSharedPoint(*ba, p));  // both ends shared
  EXPECT_FALSE(ab->GetSharedPoint(*cd, p));
  ASSERT_TRUE(ab->GetCornerPoint(*bc, p));
  EXPECT_EQ(p, s_point(4, 0));
  // These segments do not touch; the corner is where their carrying lines cross. From (4, 3) to
  // (0, 5) y falls by 1/2 for each unit of x, so y = 3 - (x - 4) / 2 reaches 0 at x = 10, outside
  // both segments.
  ASSERT_TRUE(ab->GetCornerPoint(*cd, p));
  EXPECT_NEAR(p.x.value, 10, 1e-9);  // c-d meets the x axis at (10, 0)
  EXPECT_NEAR(p.y.value, 0, 1e-9);
  EXPECT_FALSE(ab->GetCornerPoint(*parallel, p));
}

TEST_F(LineItems, PointsLocateAgainstTheEndsWithTheSecondEndFirst) {
  const gobject_ptr a = Point(0, 0), b = Point(4, 0);
  const auto ab = Make<znLineSegment>(engine.add_segment(a.Get(), b.Get(), false));
  const auto tiny = Make<znLineSegment>(engine.add_segment(a.Get(), Point(0.5, 0).Get(), false));
  const auto infinite = Make<znLineInfinite>(Line(0, 1, 0));
  Solve();
  // Between, before and beyond are judged by the projection onto the line: (2, 3) is between
  // although it is 3 away. Nearness to an end is a true distance: (4.05, 0.05) is about 0.071 from
  // b, within the tolerance of 0.1.
  const struct {
    double x, y;
    znLinePlace place;
  } cases[] = {{2, 0, znLinePlace::between},       {2, 3, znLinePlace::between},
               {4, 0, znLinePlace::at_second},     {4.05, 0.05, znLinePlace::at_second},
               {0, 0, znLinePlace::at_first},      {-0.05, 0, znLinePlace::at_first},
               {6, 0, znLinePlace::beyond_second}, {-1, 2, znLinePlace::before_first}};
  for (const auto& c : cases)
    EXPECT_EQ(ab->LocatePoint(s_point(c.x, c.y), ZQReal(0.1)), c.place) << c.x << "," << c.y;
  // The point is 0.25 from both ends and the tolerance is 1, so either end would match; the second
  // one wins because it is tested first.
  EXPECT_EQ(tiny->LocatePoint(s_point(0.25, 0), ZQReal(1)), znLinePlace::at_second);
  EXPECT_EQ(infinite->LocatePoint(s_point(-100, 0), ZQReal(0.1)), znLinePlace::between);
}

// Lines through one pair of points, turned and moved: equal when their normals agree within
// 1e-8 and their distance is below 1e-8.
TEST_F(LineItems, InfiniteLinesAreOneOnlyWithTheSameOrientation) {
  // The factor multiplies all three coefficients: 2.5 leaves the same line after normalising,
  // while -1 turns the normal round and makes it a different one. The shift moves the line along
  // its normal, and the twist turns the normal by that many radians, changing it by about the same
  // amount.
  const struct {
    double factor, shift, twist;
    bool same;
  } cases[] = {{1, 0, 0, true},   {2.5, 0, 0, true},   {1, 5e-9, 0, true}, {1, 1e-6, 0, false},
               {-1, 0, 0, false}, {1, 0, 1e-10, true}, {1, 0, 1e-6, false}};
  for (const double turn : {0.0, 2.5, 4.0}) {
    for (const double offset : {3.0, -1e3}) {
      // Each pass has its own engine, so its one solve covers just the base line and its seven
      // variants.
      SymFigureEngine figure;
      const auto line = [&](double a, double b, double c) {
        return Make<znLineInfinite>(figure.add_line(Real(a), Real(b), Real(c), false));
      };
      const auto base = line(std::cos(turn), std::sin(turn), offset);
      std::vector<std::shared_ptr<znLineInfinite>> others;
      for (const auto& c : cases) {
        const double t = turn + c.twist;
        others.push_back(
            line(c.factor * std::cos(t), c.factor * std::sin(t), c.factor * (offset - c.shift)));
      }
      ASSERT_EQ(figure.solve(false), constraint_engine::solved);
      for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        EXPECT_EQ(base->IsEquivalentTo(others[i]), c.same)
            << turn << " " << offset << " factor " << c.factor << " shift " << c.shift << " twist "
            << c.twist;
      }
      // An item is not reported as equivalent to itself, although its geometry agrees trivially.
      EXPECT_FALSE(base->IsEquivalentTo(base));
    }
  }
  const gobject_ptr a = Point(0, 0), b = Point(1, 0);
  const auto segment = Make<znLineSegment>(engine.add_segment(a.Get(), b.Get(), false));
  // This is y = 0, the line that carries the segment, yet a segment never counts as the same
  // infinite line.
  const auto onIt = Make<znLineInfinite>(Line(0, 1, 0));
  Solve();
  EXPECT_FALSE(onIt->IsEquivalentTo(segment));
}

TEST_F(LineItems, AxisLinesKeepTheirAxis) {
  // The axis number is the one handed to the constructor, 0 for y = 0 and 1 for x = 0, and it can
  // be read without solving the figure.
  const auto x = Make<znLineAxis>(Line(0, 1, 0), 0);
  const auto y = Make<znLineAxis>(Line(1, 0, 0), 1);
  EXPECT_EQ(x->GetAxis(), 0);
  EXPECT_EQ(y->GetAxis(), 1);
}

}  // namespace
