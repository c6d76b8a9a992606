// Tests of the shapes: bounds, hits, moves and the highlight drawing.
#include "render/drawing/tqShapeSet.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "render/drawing/tests/support/RecordingDC.h"
#include "render/drawing/tqDC.h"
#include "toolkit/wxRectEx.h"

namespace tqShapeSet_test {

wxRect Pick(int x, int y) {
  return wxRect(x, y, 1, 1);
}

TEST(tqShapeSet, SegmentAndCircleBoundsAndHits) {
  const tqShapeSet::Segment segment(0, 0, 10, 0, 3);
  EXPECT_EQ(segment.Bounds(), wxRect(-3, -3, 17, 7));
  EXPECT_TRUE(segment.Hit(Pick(5, 3), false));
  EXPECT_FALSE(segment.Hit(Pick(5, 5), false));
  const tqShapeSet::Circle circle(50, 50, 10, 1);
  const tqShapeSet::SolidCircle disc(50, 50, 10, 1);
  EXPECT_EQ(circle.Bounds(), wxRect(39, 39, 22, 22));
  EXPECT_EQ(disc.Bounds(), wxRect(39, 39, 22, 22));
  EXPECT_FALSE(circle.Hit(Pick(50, 50), false));
  EXPECT_TRUE(disc.Hit(Pick(50, 50), false));
  EXPECT_FALSE(disc.Hit(Pick(50, 50), true));
  EXPECT_TRUE(circle.Hit(Pick(60, 50), false));
  // An arc whose start is its end is the whole circle.
  const tqShapeSet::Arc full(60, 50, 60, 50, 50, 50, 1);
  EXPECT_EQ(full.Bounds(), circle.Bounds());
  EXPECT_TRUE(full.Hit(Pick(40, 50), false));
  const tqShapeSet::Arc upper(60, 50, 40, 50, 50, 50, 1);
  EXPECT_TRUE(upper.Hit(Pick(50, 40), false));
  EXPECT_FALSE(upper.Hit(Pick(50, 60), false));
}

TEST(tqShapeSet, PolygonFamily) {
  const wxPoint corner[] = {{0, 0}, {10, 0}, {10, 10}};
  const tqShapeSet::PolyLine line(3, corner, 0, 0, 1);
  const tqShapeSet::Polygon ring(3, corner, 0, 0, 1);
  EXPECT_EQ(line.PointCount(), 3);
  EXPECT_EQ(ring.PointCount(), 4);
  EXPECT_FALSE(line.Hit(Pick(5, 5), false));
  EXPECT_TRUE(ring.Hit(Pick(5, 5), false));
  const wxPoint triangle[] = {{0, 0}, {10, 0}, {0, 10}};
  const tqShapeSet::SolidPolygon solid(3, triangle, 0, 0, 1);
  EXPECT_EQ(solid.Bounds(), wxRect(0, 0, 11, 11));
  EXPECT_TRUE(solid.Hit(Pick(2, 2), false));
  EXPECT_FALSE(solid.Hit(Pick(2, 2), true));
  EXPECT_FALSE(tqShapeSet::Polygon(3, triangle, 0, 0, 1).Hit(Pick(2, 2), false));
  EXPECT_TRUE(solid.Hit(wxRect(-5, -5, 30, 30), false));
  tqShapeSet::SolidPolygon moved = solid;
  moved.Offset(100, 0);
  EXPECT_EQ(moved.Bounds(), wxRect(100, 0, 11, 11));
  EXPECT_TRUE(moved.Hit(Pick(102, 2), false));
  EXPECT_FALSE(moved.Hit(Pick(2, 2), false));
  const wxPoint lone[] = {{4, 4}};
  EXPECT_FALSE(tqShapeSet::Polygon(1, lone, 0, 0, 1).Hit(Pick(4, 4), false));
}

TEST(tqShapeSet, SetBoundsHitsAndOffset) {
  tqShapeSet set;
  EXPECT_EQ(set.GetBounds(), wxRect());
  set.AddSegment(0, 0, 10, 0, 3);
  set.AddCircle(50, 50, 10, 1);
  set.AddSolidRect(wxRect(200, 200, 0, 5));  // empty: ignored by the bounds
  EXPECT_EQ(set.GetBounds(), wxRect(-3, -3, 64, 64));
  EXPECT_TRUE(set.Hit(Pick(60, 50), false));
  set.Offset(10, 20);
  EXPECT_EQ(set.GetBounds(), wxRect(7, 17, 64, 64));
  EXPECT_TRUE(set.Hit(Pick(70, 70), false));
  EXPECT_FALSE(set.Hit(Pick(60, 50), false));
  // Copies share the shapes.
  const tqShapeSet copy = set;
  set.Offset(1, 0);
  EXPECT_EQ(copy.GetBounds(), wxRect(8, 17, 64, 64));
}

TEST(tqShapeSet, HighlightDrawing) {
  RecordingDC device;
  tqDC dc(&device);
  tqShapeSet set;
  set.AddSolidRect(wxRect(10, 10, 20, 5));
  set.Draw(&dc, *wxRED, 2);
  set.Draw(&dc, *wxRED, 0);
  tqShapeSet segment;
  segment.AddSegment(0, 0, 5, 5, 3);
  segment.Draw(&dc, *wxBLUE, 2);
  EXPECT_EQ(device.GetPen().GetWidth(), 7);
  const std::vector<std::string> want = {"RoundedRectangle 8 8 24 9 2", "Rectangle 10 10 20 5",
                                         "Line 0 0 5 5"};
  EXPECT_EQ(device.Calls(), want);
}

// Skipping the runs of edges whose box misses the rectangle must never lose a hit of the plain
// walk over every edge: long random polylines and closed rings, rectangles of every size and
// place, before and after a move.
TEST(tqShapeSet, LongOutlinesHitAsTheirEveryEdgeDoes) {
  std::mt19937 random(7216);
  std::uniform_int_distribution<int> step(-9, 9), place(-50, 450), side(0, 40);
  for (int shape = 0; shape < 12; ++shape) {
    std::vector<wxPoint> points{{200, 200}};
    const int count = 2 + shape * 37;
    while (static_cast<int>(points.size()) < count)
      points.push_back(points.back() + wxPoint(step(random), step(random)));
    tqShapeSet::PolyLine line(count, points.data(), 3, -2, 1);
    tqShapeSet::Polygon ring(count, points.data(), 3, -2, 1);
    for (int moved = 0; moved < 2; ++moved) {
      const tqShapeSet::Polygon* const outlines[] = {&line, &ring};
      for (const tqShapeSet::Polygon* outline : outlines) {
        // The walk reads the points as the drawing does.
        for (std::size_t i = 0; i < outline->polygon.GetCount(); ++i) {
          const wxRealPoint& p = outline->polygon.GetPoint(i);
          ASSERT_EQ(outline->PointAt(static_cast<int>(i)),
                    wxPoint(wxRectEx::ToDevice(p.x), wxRectEx::ToDevice(p.y)));
        }
        for (int q = 0; q < 300; ++q) {
          const wxRect r(place(random), place(random), side(random), side(random));
          bool walk = false;
          for (int i = 1; i < outline->PointCount() && !walk; ++i)
            walk = wxRectEx::SegmentIntersectsRect(r, outline->PointAt(i - 1), outline->PointAt(i));
          ASSERT_EQ(outline->EdgesHit(r), walk) << shape << " " << q;
        }
      }
      line.Offset(17, -5);
      ring.Offset(17, -5);
    }
  }
}

// An index files a shape under its hit boxes and tests only the boxes a rectangle meets, so the
// boxes' own tests must accept exactly what the shape's test does: generated shapes of every kind
// and width, from points to strokes far past the window, against rectangles of every size around
// them, edges that only touch included.
TEST(tqShapeSet, HitBoxesCoverEveryHit) {
  std::mt19937 random(72110);
  std::uniform_int_distribution<int> place(-300, 900), reach(-40, 40), side(0, 30), width(-1, 6),
      kind(0, 9), count(1, 60), step(-25, 25);
  const auto meets = [](const wxRect& a, const wxRect& b) {
    return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height &&
           b.y <= a.y + a.height;
  };
  int hits = 0;
  for (int n = 0; n < 1500; ++n) {
    const int x = place(random), y = place(random), w = width(random);
    // Every tenth stroke runs thousands of pixels.
    const int far = n % 10 == 0 ? 9000 : 1;
    tqShapeSet set;
    std::vector<wxPoint> points{{x, y}};
    for (int i = count(random); i > 0; --i)
      points.push_back(points.back() + wxPoint(step(random), step(random)));
    const int k = kind(random);
    switch (k) {
      case 0:
      case 1: set.AddSegment(x, y, x + reach(random) * far, y + reach(random) * far / 3, w); break;
      case 2: set.AddCircle(x, y, side(random) * 3, w); break;
      case 3: set.AddSolidCircle(x, y, side(random), w); break;
      case 4: set.AddArc(x + side(random), y, x - side(random), y + 3, x, y, w); break;
      case 5: {
        const int a = side(random) + 1, b = side(random) + 1;
        set.AddEllipticalArc(wxRect(x - a, y - b, 2 * a, 2 * b), x + a, y, x, y - b, 0, 90, w);
        break;
      }
      case 6: set.AddPolyLine(static_cast<int>(points.size()), points.data(), 1, -1, w); break;
      case 7: set.AddPolygon(static_cast<int>(points.size()), points.data(), 0, 2, w); break;
      case 8: set.AddSolidPolygon(static_cast<int>(points.size()), points.data(), -3, 0, w); break;
      default: set.AddSolidRect(wxRect(x, y, side(random), side(random)));
    }
    std::vector<wxRect> boxes;
    set.AddHitBoxes(boxes);
    if (k < 2) {
      ASSERT_LE(boxes.size(), static_cast<std::size_t>(tqShapeSet::Segment::kMostPieces));
    }
    for (int q = 0; q < 60; ++q) {
      const wxRect r(x + reach(random) * (q % 3 == 0 ? far : 1), y + reach(random), side(random),
                     side(random));
      for (const bool outline : {false, true}) {
        // A box's own test (which an index runs for the boxes a rectangle meets) must together
        // answer what the shape does.
        bool met = false;
        for (std::size_t i = 0; i < boxes.size(); ++i)
          met = met || (meets(boxes[i], r) && set[0].HitPiece(r, outline, i));
        ASSERT_EQ(met, set.Hit(r, outline)) << "shape " << n << " kind " << k << " query " << q;
        hits += met;
      }
    }
  }
  // The cases must reach the shapes often enough to mean something.
  EXPECT_GT(hits, 10000);
}

// A long stroke is filed as pieces near it, not as its whole bounds.
TEST(tqShapeSet, LongStrokesGiveSmallHitBoxes) {
  std::vector<wxRect> boxes;
  tqShapeSet::Segment(0, 0, 640, 480, 2).AddHitBoxes(boxes);
  ASSERT_EQ(boxes.size(), 20u);
  for (const wxRect& box : boxes) {
    EXPECT_LE(box.width, 32 + 2 * (2 + tqShapeSet::Shape::kHitBoxMargin) + 1);
    EXPECT_LE(box.height, 24 + 2 * (2 + tqShapeSet::Shape::kHitBoxMargin) + 1);
  }
}

// A large circle is filed as pieces along its line, so a pick about its middle meets none of
// them; a disc's inside counts, so its box holds the middle.
TEST(tqShapeSet, LargeCirclesGiveNoHitBoxAtTheirMiddle) {
  const auto meets = [](const wxRect& a, const wxRect& b) {
    return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height &&
           b.y <= a.y + a.height;
  };
  for (const int radius : {40, 100, 1000, 100000}) {
    const int reach = radius / 2;
    const wxRect middle(500 - reach / 2, 400 - reach / 2, reach, reach);
    std::vector<wxRect> boxes;
    tqShapeSet::Circle(500, 400, radius, 3).AddHitBoxes(boxes);
    EXPECT_LE(boxes.size(), 4u * tqShapeSet::Circle::kMostQuadrantPieces) << radius;
    for (const wxRect& box : boxes) EXPECT_FALSE(meets(box, middle)) << radius;
    boxes.clear();
    tqShapeSet::SolidCircle(500, 400, radius, 3).AddHitBoxes(boxes);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].Contains(middle)) << radius;
  }
}

}  // namespace tqShapeSet_test
