// Tests of arrows, arrowheads, circle arcs and circles cut to the view.
#include <gtest/gtest.h>

#include <cmath>

#include "render/drawing/ClosedConicPolygon.h"
#include "render/drawing/tests/support/RecordingDC.h"
#include "render/drawing/tqDC.h"

namespace tqDCArrows_test {

// Everything a test draws goes two ways: to the device, which keeps each call as a string, and to
// the extent recording opened here under key 0. The brush starts transparent, so a test that needs
// a fill must set one itself.
struct ArrowFixture {
  ArrowFixture() : dc(&device) {
    dc.SetPen(wxPen(*wxBLACK, 1));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.visibleRect = wxRect(0, 0, 800, 600);
    dc.BeginExtentRecording(0);
  }
  // Call this after the last drawing, since it ends the recording before reading it. When nothing
  // was filed under 0 it returns the shared empty set, so a test can still ask for its count.
  const tqShapeSet& Shapes() {
    dc.EndExtentRecording();
    static const tqShapeSet none;
    const auto& filed = dc.GetExtentRecorder().GetFiled();
    return filed.count(0) ? filed.at(0) : none;
  }
  // Must stay declared before dc, which takes its address on construction and is destroyed first.
  RecordingDC device;
  tqDC dc;
};

TEST(tqDCArrows, ArrowWithBarbs) {
  ArrowFixture f;
  EXPECT_TRUE(f.dc.DrawArrow(s_point(0, 0), s_point(100, 0), 0, 4, 12));
  // The shaft comes first, then the barbs from the tip: 12 back along the shaft gives x = 88, and
  // the half-width 4 gives y = -4 and 4. Kind 0 leaves the head open; kind 1 below makes the same
  // three points a polygon.
  const std::vector<std::string> want = {"Line 0 0 100 0", "Line 100 0 88 -4", "Line 100 0 88 4"};
  EXPECT_EQ(f.device.Calls(), want);
  f.device.Calls().clear();
  EXPECT_TRUE(f.dc.DrawArrow(s_point(0, 0), s_point(100, 0), 1, 4, 12));
  EXPECT_EQ(f.device.Calls().back(), "Polygon 100,0 88,-4 88,4");
  // The font-sized head: 8 pixels a character give half-width 4 and length 12.
  f.device.Calls().clear();
  EXPECT_TRUE(f.dc.DrawArrow(s_point(0, 0), s_point(100, 0), 0));
  EXPECT_EQ(f.device.Calls(), want);
}

TEST(tqDCArrows, ShortArrows) {
  ArrowFixture f;
  // The head is 12 long, yet a length of 11.2 is accepted and 10.9 refused, so the limit lies
  // between them, a little below the head's length.
  EXPECT_TRUE(f.dc.DrawArrow(s_point(0, 50), s_point(11.2, 50), 0, 4, 12));
  f.device.Calls().clear();
  EXPECT_FALSE(f.dc.DrawArrow(s_point(0, 50), s_point(10.9, 50), 0, 4, 12));
  EXPECT_TRUE(f.device.Calls().empty());
  EXPECT_TRUE(f.dc.DrawArrowHeadAlways(s_point(0, 50), s_point(10.9, 50), 0, 4, 12));
  ASSERT_EQ(f.device.Calls().size(), 2u);  // two barbs, no shaft
  // The tip 10.9 rounds to 11 and the barb ends near 10.9 - 12 = -1.1, so at -1. The comparison
  // stops before the barb's y, which is left open.
  EXPECT_EQ(f.device.Calls()[0].substr(0, 14), "Line 11 50 -1 ");
  // With both ends equal there is no direction to point the head in, so even this form returns
  // false.
  EXPECT_FALSE(f.dc.DrawArrowHeadAlways(s_point(5, 5), s_point(5, 5), 0, 4, 12));
  // An arrow whose head is out of view is refused by both forms.
  EXPECT_FALSE(f.dc.DrawArrow(s_point(400, 300), s_point(5000, 300), 0, 4, 12));
  EXPECT_FALSE(f.dc.DrawArrowHeadAlways(s_point(400, 300), s_point(5000, 300), 0, 4, 12));
}

TEST(tqDCArrows, ArrowHeads) {
  ArrowFixture f;
  // Kind 2 draws nothing, through either overload.
  f.dc.DrawArrowHead(s_point(50, 50), s_vector(1, 0), 30, 10, 2);
  f.dc.DrawArrowHead(wxPoint(50, 50), s_vector(1, 0), 30, 10, 2);
  EXPECT_TRUE(f.device.Calls().empty());
  // The angle is measured from the axis to each barb, and 10 is the barb's own length: at 90
  // degrees the barbs stand straight across the direction, ending at y = 50 - 10 and 50 + 10.
  f.dc.DrawArrowHead(wxPoint(50, 50), s_vector(1, 0), 90, 10, 0);
  const std::vector<std::string> want = {"Line 50 50 50 40", "Line 50 50 50 60"};
  EXPECT_EQ(f.device.Calls(), want);
  f.device.Calls().clear();
  f.dc.DrawArrowHead(s_point(50, 50), s_vector(1, 0), 90, 10, 1);
  EXPECT_EQ(f.device.Calls().back(), "Polygon 50,50 50,40 50,60");
  f.device.Calls().clear();
  f.dc.DrawArrowHead(s_point(5000, 50), s_vector(1, 0), 30, 10, 1);
  EXPECT_TRUE(f.device.Calls().empty());
}

TEST(tqDCArrows, CircleArcs) {
  ArrowFixture f;
  // The arc passes through angle 0, so its end of 10 degrees must be reported as 370: the end
  // stays above the start and the sweep is 20 degrees, not 340 backwards. The sines are subtracted
  // because y grows downwards.
  const double a = 350 * M_PI / 180, b = 10 * M_PI / 180;
  const s_point c(100, 100);
  f.dc.DrawCircleArc(wxPoint(50, 50), wxSize(100, 100),
                     s_point(100 + 50 * std::cos(a), 100 - 50 * std::sin(a)),
                     s_point(100 + 50 * std::cos(b), 100 - 50 * std::sin(b)), c, true);
  ASSERT_EQ(f.device.Calls().size(), 1u);
  EXPECT_EQ(f.device.Calls()[0], "EllipticArc 50 50 100 100 350 370");
  f.device.Calls().clear();
  // At radius 50 this angle spans about 0.009 pixel, so both ends round to 150,100. A line is
  // expected, because wxWidgets takes an elliptic arc with equal angles as a whole ellipse.
  const double e = 0.01 * M_PI / 180;
  f.dc.DrawCircleArc(wxPoint(50, 50), wxSize(100, 100), s_point(150, 100),
                     s_point(100 + 50 * std::cos(e), 100 - 50 * std::sin(e)), c, true);
  EXPECT_EQ(f.device.Calls(), std::vector<std::string>{"Line 150 100 150 100"});
}

TEST(tqDCArrows, CirclesWholeOrCutToTheView) {
  ArrowFixture f;
  f.dc.DrawEllipse(s_point(90, 90), ZQReal(20), ZQReal(20));
  EXPECT_EQ(f.device.Calls(), std::vector<std::string>{"Ellipse 90 90 20 20"});
  // A huge circle whose top crosses the view at y = 300: only its visible arc is painted, and
  // recorded, so a click on it hits.
  f.device.Calls().clear();
  f.dc.SetBrush(*wxBLACK_BRUSH);
  // The centre is at (400, 100300) with radius 1e5. At x = 799 the circle has dropped only 399 *
  // 399 / 2e5, about 0.8 pixel, so the hit near the right edge can use the same y as the one at
  // the top.
  f.dc.DrawEllipse(s_point(400 - 1e5, 300), ZQReal(2e5), ZQReal(2e5));
  ASSERT_FALSE(f.device.Calls().empty());
  EXPECT_EQ(f.device.Calls()[0].substr(0, 8), "Polygon ");  // the fill, cut to the region
  EXPECT_EQ(f.device.GetBrush().GetStyle(), wxBRUSHSTYLE_TRANSPARENT);
  const tqShapeSet& shapes = f.Shapes();
  ASSERT_GE(shapes.GetCount(), 2u);
  EXPECT_TRUE(shapes.Hit(wxRect(399, 299, 3, 3), true));
  EXPECT_TRUE(shapes.Hit(wxRect(798, 299, 3, 3), true));
  EXPECT_FALSE(shapes.Hit(wxRect(400, 250, 3, 3), true));
  EXPECT_TRUE(shapes.Hit(wxRect(400, 500, 3, 3), false));  // inside the fill
}

// Only reaching the end is tested: radii whose squares overflow a double, a circle far larger than
// the view, and centres or sizes that are not numbers. The black brush takes the fill through the
// same values, and Bounds() is called just to visit what was recorded.
TEST(tqDCArrows, HostileCirclesEndQuietly) {
  ArrowFixture f;
  f.dc.SetBrush(*wxBLACK_BRUSH);
  f.dc.DrawEllipse(s_point(400 - 1e300, 300 - 1e300), ZQReal(2e300), ZQReal(2e300));
  f.dc.DrawEllipse(s_point(-1e15, -1e15), ZQReal(2e15), ZQReal(2e15));
  f.dc.DrawEllipse(s_point(ZQReal(ZQReal::Indeterminate), ZQReal(0)), ZQReal(5), ZQReal(5));
  f.dc.DrawEllipse(s_point(0, 0), ZQReal(NAN), ZQReal(5));
  const tqShapeSet& shapes = f.Shapes();
  for (std::size_t i = 0; i < shapes.GetCount(); ++i) shapes[i].Bounds();
}

TEST(ClosedConicPolygon, TwoDegreeStepsAroundTheEllipse) {
  const auto points = ClosedConicPolygon(s_point(10, 20), 5, 3);
  // Steps 0 to 180 include both ends, so the last point repeats the first and closes the outline.
  // Step 45, for example, is 90 degrees and gives (10, 17), above the centre on the screen.
  ASSERT_EQ(points.size(), 181u);
  for (int k = 0; k <= 180; ++k) {
    const double t = k * 2 * M_PI / 180;
    EXPECT_NEAR(points[k].x.value, 10 + 5 * std::cos(t), 1e-9) << k;
    EXPECT_NEAR(points[k].y.value, 20 - 3 * std::sin(t), 1e-9) << k;
  }
}

}  // namespace tqDCArrows_test
