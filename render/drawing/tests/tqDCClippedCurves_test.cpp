// Tests of polygons, polylines and Bézier fills cut to the view.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "render/drawing/HalfPlaneClip.h"
#include "render/drawing/tests/support/RecordingDC.h"
#include "render/drawing/tqDC.h"

namespace tqDCClippedCurves_test {

// The clip region is the view grown by 50 pixels on each side, so the cuts expected in these tests
// lie at -50 or 849, not at 0 or 799.
struct CurveFixture {
  CurveFixture() : dc(&device) {
    dc.SetPen(wxPen(*wxBLACK, 1));
    dc.visibleRect = wxRect(0, 0, 800, 600);  // clip region -50 … 849, -50 … 649
    dc.BeginExtentRecording(0);
  }
  // Ends the recording before reading it, so it belongs after the last drawing of a test.
  const tqShapeSet& Shapes() {
    dc.EndExtentRecording();
    static const tqShapeSet none;
    const auto& filed = dc.GetExtentRecorder().GetFiled();
    return filed.count(0) ? filed.at(0) : none;
  }
  std::vector<std::string>& Calls() { return device.Calls(); }
  RecordingDC device;
  tqDC dc;
};

TEST(tqDCClippedCurves, Polygons) {
  CurveFixture f;
  const s_point inside[] = {s_point(10.4, 10), s_point(100, 10.6), s_point(50, 80)};
  f.dc.DrawClippedPolygon(3, inside, 0, 0, false);
  // The slanted edge from the far vertex meets x = 849 at y = 300 - 200 * 749 / 10000, about 285,
  // so the cut replaces one vertex by two.
  const s_point far[] = {s_point(100, 100), s_point(10100, 100), s_point(100, 300)};
  f.dc.DrawClippedPolygon(3, far, 0, 0, true);
  // A polygon wholly outside the region gives neither a call nor a recorded shape.
  const s_point outside[] = {s_point(-500, -500), s_point(-400, -500), s_point(-450, -400)};
  f.dc.DrawClippedPolygon(3, outside, 0, 0, true);
  // One vertex that is not a number drops the whole polygon; the other two are not joined up. That
  // is why four polygons leave two calls.
  const s_point bad[] = {s_point(1, 1), s_point(ZQReal(NAN), ZQReal(1)), s_point(5, 9)};
  f.dc.DrawClippedPolygon(3, bad, 0, 0, true);
  ASSERT_EQ(f.Calls().size(), 2u);
  EXPECT_EQ(f.Calls()[0], "Polygon 10,10 100,11 50,80");
  // The far vertex is cut at the region's right edge, x = 849.
  EXPECT_NE(f.Calls()[1].find("849,"), std::string::npos) << f.Calls()[1];
  EXPECT_EQ(f.Calls()[1].find("10100"), std::string::npos) << f.Calls()[1];
  const tqShapeSet& shapes = f.Shapes();
  ASSERT_EQ(shapes.GetCount(), 2u);
  // The last argument of DrawClippedPolygon decides the recorded kind: false files an outline,
  // true a solid polygon.
  EXPECT_EQ(shapes[0].Kind(), tqShapeKind::Polygon);
  EXPECT_EQ(shapes[1].Kind(), tqShapeKind::SolidPolygon);
}

TEST(tqDCClippedCurves, PolylinesFallApartAtTheEdges) {
  CurveFixture f;
  // Leaves through the left edge and comes back: two pieces, the second from the re-entry.
  f.dc.DrawClippedPolyline({s_point(100, 100), s_point(-200, 200), s_point(100, 300)});
  // Starts outside: begins at its entry point.
  f.dc.DrawClippedPolyline({s_point(-150, 400), s_point(50, 400)});
  // A point that is not finite breaks the line.
  f.dc.DrawClippedPolyline({s_point(10, 10), s_point(20, 10),
                            s_point(ZQReal(ZQReal::PlusInfinity), ZQReal(0)), s_point(30, 30),
                            s_point(40, 30)});
  // With clipping off, the same kind of line that was cut at -50 above keeps its start at -150.
  f.dc.clipToVisible = false;
  f.dc.DrawClippedPolyline({s_point(-150, 500), s_point(50, 500)});
  // In the first line both crossings of x = -50 lie halfway along their segments, from 100 to -200
  // and back, which gives y = 150 and y = 250. The infinite point is left out, and the points on
  // either side of it form separate pieces.
  const std::vector<std::string> want = {"Lines 100,100 -50,150", "Lines -50,250 100,300",
                                         "Lines -50,400 50,400",  "Lines 10,10 20,10",
                                         "Lines 30,30 40,30",     "Lines -150,500 50,500"};
  EXPECT_EQ(f.Calls(), want);
  const tqShapeSet& shapes = f.Shapes();
  // Each piece is recorded as a shape of its own, so the count matches the six calls rather than
  // the four lines drawn.
  ASSERT_EQ(shapes.GetCount(), 6u);
  EXPECT_EQ(shapes[0].Kind(), tqShapeKind::PolyLine);
}

TEST(tqDCClippedCurves, FillBezier) {
  CurveFixture f;
  // Two control points enclose no area, and zero steps give no points, so neither call may draw.
  f.dc.FillBezier({s_point(0, 0), s_point(50, 100)}, 50);
  f.dc.FillBezier({s_point(0, 0), s_point(50, 100), s_point(100, 0)}, 0);
  EXPECT_TRUE(f.Calls().empty());
  f.dc.FillBezier({s_point(0, 0), s_point(50, 100), s_point(100, 0)}, 50);
  const tqShapeSet& shapes = f.Shapes();
  ASSERT_EQ(shapes.GetCount(), 1u);
  // This must be an assertion that stops the test, because the cast below is valid only for a
  // solid polygon.
  ASSERT_EQ(shapes[0].Kind(), tqShapeKind::SolidPolygon);
  // 50 steps have 51 points, as both ends of the curve are included.
  EXPECT_EQ(static_cast<const tqShapeSet::SolidPolygon&>(shapes[0]).count, 51);
}

// Random polygons against a half-plane: the clipped polygon lies on the inside, and its area
// equals the area of the part inside, sampled independently on a grid.
TEST(HalfPlaneClip, PolygonAreasAgreeWithASampledArea) {
  // The fixed seed repeats the same triangles on every run, so a failure can be found again by its
  // k.
  std::mt19937 rng(66);
  std::uniform_real_distribution<double> coord(-10, 10);
  for (int k = 0; k < 50; ++k) {
    PointList triangle = {s_point(coord(rng), coord(rng)), s_point(coord(rng), coord(rng)),
                          s_point(coord(rng), coord(rng))};
    // c lies on the border and n points to the side that is kept, so the half-plane is x >= 0.5.
    const s_point c(0.5, 0);
    const s_vector n(1, 0);
    const PointList cut = ClipPolygonToHalfPlane(triangle, c, n);
    double area = 0;
    // The shoelace sum gives twice the signed area. The sign depends on the winding, which is
    // random here, hence fabs below. A triangle wholly cut away leaves no points: the loop, with
    // its modulo by the size, does not run and the area stays 0.
    for (std::size_t i = 0; i < cut.size(); ++i) {
      const s_point& a = cut[i];
      const s_point& b = cut[(i + 1) % cut.size()];
      area += a.x.value * b.y.value - b.x.value * a.y.value;
      EXPECT_GE(a.x.value, 0.5 - 1e-9);
    }
    area = std::fabs(area) / 2;
    int hits = 0;
    const int grid = 400;
    for (int i = 0; i < grid; ++i)
      for (int j = 0; j < grid; ++j) {
        // Samples are taken at cell centres; each cell is 20 / 400 = 0.05 wide.
        const double x = -10 + 20.0 * (i + 0.5) / grid, y = -10 + 20.0 * (j + 0.5) / grid;
        if (x < 0.5) continue;
        double s[3];
        for (int e = 0; e < 3; ++e) {
          const s_point& a = triangle[e];
          const s_point& b = triangle[(e + 1) % 3];
          // The cross product tells on which side of the edge the sample lies. Inside the triangle
          // all three have one sign, positive or negative by the winding, so both cases count as
          // hits.
          s[e] =
              (b.x.value - a.x.value) * (y - a.y.value) - (b.y.value - a.y.value) * (x - a.x.value);
        }
        hits += (s[0] >= 0 && s[1] >= 0 && s[2] >= 0) || (s[0] <= 0 && s[1] <= 0 && s[2] <= 0);
      }
    // A cell is worth 400 / 160000 = 0.0025, so the tolerance of 0.5 allows for 200 cells wrongly
    // counted along the edges.
    EXPECT_NEAR(area, hits * (400.0 / grid / grid), 0.5) << k;
  }
}

}  // namespace tqDCClippedCurves_test
