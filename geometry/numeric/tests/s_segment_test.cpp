// Tests of the segment services: distances, outcodes, clipping and rectangle tests.
#include "geometry/numeric/s_segment.h"

#include <gtest/gtest.h>

#include <cmath>

#include "geometry/numeric/quadratic_form.h"
#include "geometry/numeric/s_ellipse.h"
#include "geometry/numeric/s_region.h"
#include "support/geometry_expect.h"
#include "support/scaled_cases.h"

namespace {

// The expected codes and end points of the outcode, clipping and line tests are worked out from
// these four numbers, so changing the box means recomputing those tables.
const s_region kBox(0, 0, 10, 4);  // left 0, bottom 0, right 10, top 4

TEST(SSegment, Construction) {
  s_segment s(1, 2, 3, 4);
  EXPECT_TRUE(Near(s.start, 1, 2));
  EXPECT_TRUE(Near(s.end_point(), 3, 4));
  s_segment t(s_point(-1, 0), s_point(0, 5));
  EXPECT_TRUE(Near(t.start, -1, 0));
  EXPECT_TRUE(Near(t.end, 0, 5));
}

TEST(SSegment, SignOf) {
  struct Case {
    ZQReal x;
    int want;
  };
  // Values within a small tolerance count as zero; its bound lies between 1e-13 and 1e-11.
  // Infinities keep their sign, and an indeterminate value yields 0, so a zero result does not
  // prove that the value is near zero.
  const Case cases[] = {{ZQReal(1e-13), 0},
                        {ZQReal(-1e-11), -1},
                        {ZQReal(2), 1},
                        {ZQReal(ZQReal::PlusInfinity), 1},
                        {ZQReal(ZQReal::MinusInfinity), -1},
                        {ZQReal(ZQReal::Indeterminate), 0}};
  for (const auto& c : cases) EXPECT_EQ(sign_of(c.x), c.want) << Describe(c.x);
}

TEST(SSegment, DistanceToSegment) {
  struct Case {
    s_point p, a, b;
    double want;
  };
  // The rows cover a foot inside the segment, a point on its line beyond the end, the nearest end
  // at offset (-3, 4), and a segment shrunk to one point.
  const Case cases[] = {{s_point(0, 1), s_point(-1, 0), s_point(1, 0), 1},
                        {s_point(3, 0), s_point(-1, 0), s_point(1, 0), 2},
                        {s_point(-4, 4), s_point(-1, 0), s_point(1, 0), 5},
                        {s_point(4, 5), s_point(1, 1), s_point(1, 1), 5}};
  for (const auto& c : cases) EXPECT_TRUE(Near(distance_to_segment(c.p, c.a, c.b), c.want));
}

TEST(SSegment, PointOnSegment) {
  struct Case {
    s_point p;
    bool want;
  };
  // Lying on the carrying line is not enough: (2, 0) is past the end and is refused. Both ends
  // belong to the segment.
  const Case cases[] = {{s_point(0.5, 0), true}, {s_point(0.5, 1e-3), false},
                        {s_point(2, 0), false},  {s_point(0, 0), true},
                        {s_point(1, 0), true},   {s_point(-1e-3, 0), false}};
  for (const auto& c : cases)
    EXPECT_EQ(point_on_segment(c.p, s_point(0, 0), s_point(1, 0)), c.want)
        << c.p.x.value << ", " << c.p.y.value;
}

TEST(SSegment, Outcode) {
  struct Case {
    double x, y;
    int want;
  };
  // The code adds 1 for above, 2 for below, 4 for right and 8 for left, so (-1, 5) gives 8 + 1 =
  // 9. A point 1e-13 outside still codes as inside, while one 1e-11 outside does not.
  const Case cases[] = {{-1, 5, 9}, {0, 0, 0},   {-1e-13, 0, 0}, {11, -1, 6},    {5, 2, 0},
                        {10, 4, 0}, {5, 4.5, 1}, {-3, -3, 10},   {10.1, 4.1, 5}, {-1e-11, 0, 8}};
  for (const auto& c : cases) EXPECT_EQ(outcode(c.x, c.y, kBox), c.want) << c.x << ", " << c.y;
}

TEST(SSegment, ClipSegment) {
  struct Case {
    const char* name;
    s_segment segment;
    bool visible;
    double x1, y1, x2, y2;
  };
  // Two ends that share an outside bit are rejected with the segment unchanged, as in the second
  // row. Past the corner the codes are 8 and 1, which share none, so the start first moves to (0,
  // 5); both ends are then above and the half clipped segment is returned as invisible. Visible
  // results keep their direction, as the reversed row shows.
  const Case cases[] = {
      {"across", s_segment(-5, 2, 15, 2), true, 0, 2, 10, 2},
      {"outside, corner side", s_segment(-5, -1, -1, 6), false, -5, -1, -1, 6},
      {"inside", s_segment(1, 1, 9, 3), true, 1, 1, 9, 3},
      {"one end inside", s_segment(5, 2, 15, 7), true, 5, 2, 9, 4},
      {"diagonal through two edges", s_segment(-5, -1, 15, 9), true, 0, 1.5, 5, 4},
      {"vertical", s_segment(2, -3, 2, 9), true, 2, 0, 2, 4},
      {"past the corner", s_segment(-2, 3, 2, 7), false, 0, 5, 2, 7},
      {"reversed", s_segment(15, 2, -5, 2), true, 10, 2, 0, 2},
  };
  for (const auto& c : cases) {
    // The flag starts as the opposite of the expected value, so a call that failed to set it would
    // be noticed.
    bool visible = !c.visible;
    s_segment s = clip_segment(c.segment, kBox, visible);
    EXPECT_EQ(visible, c.visible) << c.name;
    EXPECT_TRUE(Near(s.start, c.x1, c.y1)) << c.name;
    EXPECT_TRUE(Near(s.end, c.x2, c.y2)) << c.name;
  }
}

TEST(SSegment, ClipSegmentWithAnEndThatIsNotFinite) {
  const ZQReal infinite(ZQReal::PlusInfinity);
  for (const s_segment& s :
       {s_segment(0, 0, infinite, 2), s_segment(ZQReal(ZQReal::Indeterminate), 1, 5, 2),
        s_segment(0, std::nan(""), 5, 2)}) {
    bool visible = true;
    s_segment out = clip_segment(s, kBox, visible);
    EXPECT_FALSE(visible);
    // The y of the end is 2 in all three segments, so it can be compared even though another
    // coordinate is not finite.
    EXPECT_TRUE(out.end.y == s.end.y);
  }
}

TEST(SSegment, ClipLine) {
  struct Case {
    const char* name;
    s_line line;
    bool visible;
    double x1, y1, x2, y2;
  };
  // The ends run from left to right for the horizontal and diagonal lines and from top to bottom
  // for the vertical ones. The diagonal y = x leaves through the top edge at (4, 4), before
  // reaching x = 10. For the line outside, the ends are still set, at the heights of the top and
  // bottom edges.
  const Case cases[] = {
      {"horizontal", s_line(0, 1, -2), true, 0, 2, 10, 2},
      {"vertical", s_line(1, 0, -3), true, 3, 4, 3, 0},
      {"diagonal", s_line(M_SQRT1_2, -M_SQRT1_2, 0), true, 0, 0, 4, 4},
      {"outside", s_line(1, 0, -20), false, 20, 4, 20, 0},
  };
  for (const auto& c : cases) {
    bool visible = !c.visible;
    s_segment s = kBox.clip_line(c.line, visible);
    EXPECT_EQ(visible, c.visible) << c.name;
    EXPECT_TRUE(Near(s.start, c.x1, c.y1)) << c.name;
    EXPECT_TRUE(Near(s.end, c.x2, c.y2)) << c.name;
  }
  // A line without a normal has no points: its ends come out infinite and invisible.
  bool visible = true;
  kBox.clip_line(s_line(0, 0, 1), visible);
  EXPECT_FALSE(visible);
}

TEST(SSegment, CrossesLine) {
  struct Case {
    const char* name;
    s_line line;
    bool want;
  };
  // A line that only touches a corner counts as crossing; x + y = 0 meets the box at (0, 0) alone.
  // The last two rows are one line, y = -1, with opposite normals: the corners lie all on the
  // positive or all on the negative side, and neither may count as a crossing.
  const Case cases[] = {
      {"x = 20", s_line(1, 0, -20), false},
      {"x = 10 through two corners", s_line(1, 0, -10), true},
      {"x = 5", s_line(1, 0, -5), true},
      {"touching a corner", s_line(M_SQRT1_2, M_SQRT1_2, 0), true},
      {"below", s_line(0, 1, 1), false},
      {"below, reversed", s_line(0, -1, -1), false},
  };
  for (const auto& c : cases) EXPECT_EQ(kBox.crosses_line(c.line), c.want) << c.name;
}

TEST(SSegment, IntersectConicSegment) {
  const quadratic_form circle;
  struct Case {
    const char* name;
    s_point a, b;
    int count;
    double x1, y1;
  };
  // With two crossings the first output is (1, 0), the one farther from a, so callers cannot rely
  // on order along the segment. A single crossing is put in the first output whichever of the two
  // it is.
  const Case cases[] = {
      {"through", s_point(-2, 0), s_point(2, 0), 2, 1, 0},
      {"second crossing only", s_point(0, 0), s_point(2, 0), 1, 1, 0},
      {"first crossing only", s_point(-2, 0), s_point(0, 0), 1, -1, 0},
      {"inside", s_point(-0.5, 0), s_point(0.5, 0), 0, 9, 9},
      {"off the circle", s_point(-2, 2), s_point(2, 2), 0, 9, 9},
  };
  for (const auto& c : cases) {
    s_point o1(9, 9), o2(9, 9);
    EXPECT_EQ(intersect_conic_segment(c.a, c.b, circle, o1, o2), c.count) << c.name;
    // Without a crossing there is no point to compare; the 9, 9 in those rows is only filler.
    if (c.count > 0) {
      EXPECT_TRUE(Near(o1, c.x1, c.y1)) << c.name;
    }
  }
}

TEST(SSegment, MeetsConic) {
  const s_ellipse circle;
  // The unit circle with its axis ends on the diagonals, so that its diameters keep clear of
  // rectangles at its top.
  const double h = M_SQRT1_2;
  const s_ellipse turned(s_point(0, 0), s_point(h, h), s_point(-h, h), conic_type::ellipse);
  const s_ellipse hyperbola(s_point(0, 0), s_point(1, 0), s_point(0, 1), conic_type::hyperbola);
  struct Case {
    const char* name;
    s_region box;
    // The rows refer to the conics declared above instead of copying them, so those have to
    // outlive the table.
    const s_ellipse& conic;
    bool want;
  };
  // The curve has to meet the box, so a box wholly within the disc gives false, while a box around
  // the whole circle gives true though no edge is crossed. The circle cuts the edge y = 0.99 at x
  // of about ±0.14, with all four corners outside the disc. In the last row the branch at x = 1.3
  // only reaches down to y of about -0.83, above the top of the strip at -1.
  const Case cases[] = {
      {"around the circle", s_region(-2, -2, 2, 2), circle, true},
      {"far away", s_region(5, 5, 6, 6), circle, false},
      {"corners on both sides", s_region(0.5, 0.5, 2, 2), circle, true},
      {"inside the disc, off the diameters", s_region(0.1, 0.5, 0.2, 0.6), turned, false},
      {"arc through the bottom edge", s_region(-0.5, 0.99, 0.5, 2), turned, true},
      {"just above the arc", s_region(-0.5, 1.01, 0.5, 2), turned, false},
      // x² - y² = 1 enters through the left edge and leaves through the right one; all four
      // corners lie outside the branch.
      {"branch through a strip", s_region(1.2, -2, 1.3, 2), hyperbola, true},
      {"strip beside the branch", s_region(1.2, -2, 1.3, -1), hyperbola, false},
  };
  for (const auto& c : cases) EXPECT_EQ(c.box.meets_conic(c.conic), c.want) << c.name;
}

// The branch test holds whatever the figure's size.
TEST(SSegment, MeetsConicAtEveryScale) {
  for (double scale : kFigureScales) {
    // The figure is shifted as well as scaled, so its centre is not at the origin and the conic
    // has linear terms too. Boxes and conics go through the same mapping, which leaves the
    // expected answers unchanged.
    auto at = [&](double x, double y) { return s_point(scale * (x + 0.7), scale * (y - 0.4)); };
    const s_ellipse hyperbola(at(0, 0), at(1, 0), at(0, 1), conic_type::hyperbola);
    const s_point strip_low = at(1.2, -2), strip_high = at(1.3, 2);
    EXPECT_TRUE(s_region(strip_low, strip_high).meets_conic(hyperbola)) << scale;
    EXPECT_FALSE(s_region(at(1.2, -2), at(1.3, -1)).meets_conic(hyperbola)) << scale;
    // Before scaling, the circle of radius 1 around (0, 3) reaches down to y = 2 while the box
    // ends at 0.2, a clear gap that has to be recognised at small scales too.
    EXPECT_FALSE(s_region(at(-0.5, -0.2), at(0.5, 0.2))
                     .meets_conic(s_ellipse(at(0, 3), at(1, 3), at(0, 4), conic_type::ellipse)))
        << scale;
  }
}

}  // namespace
