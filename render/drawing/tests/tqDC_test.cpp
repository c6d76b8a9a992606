// Tests of the drawing context: clip stack, visible rectangle, recording scopes, the drawing
// switch, and the primitives' painting and recording on a logging device.
#include "render/drawing/tqDC.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "geometry/numeric/s_circle.h"
#include "geometry/numeric/s_region.h"
#include "render/drawing/tests/support/RecordingDC.h"

namespace tqDC_test {

// A context over a logging device, recording under key 0.
struct Fixture {
  // Starts with a black pen and no fill, so a test that wants filled shapes sets a brush itself.
  Fixture() : dc(&device) {
    dc.SetPen(wxPen(*wxBLACK, 1));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.BeginExtentRecording(0);
  }
  // The shapes recorded so far, after closing the scope.
  const tqShapeSet& Shapes() {
    // Closing the scope files the shapes. The set is copied into a member, so the returned
    // reference lasts as long as the fixture, and a missing key gives an empty set. A second call
    // is harmless, as ending with no open scope does nothing.
    dc.EndExtentRecording();
    return shapes = dc.GetExtentRecorder().GetFiled().count(0)
                        ? dc.GetExtentRecorder().GetFiled().at(0)
                        : tqShapeSet();
  }
  std::vector<std::string>& Calls() { return device.Calls(); }
  // Must stay ahead of the drawing context, which is built with its address.
  RecordingDC device;
  tqDC dc;
  tqShapeSet shapes;
};

TEST(tqDC, ClipStackPushesAndPops) {
  Fixture f;
  wxRect clip;
  f.dc.PushClip(0, 0, 100, 100);
  // A pushed clip is cut by the one below it: of 50 to 150, only 50 to 100 lies within the first,
  // leaving 50 by 50.
  f.dc.PushClip(wxRect(50, 50, 100, 100));
  f.device.GetClippingBox(clip);
  EXPECT_EQ(clip, wxRect(50, 50, 50, 50));
  // Popping restores the outer clip whole, not the intersection.
  f.dc.PopClip();
  f.device.GetClippingBox(clip);
  EXPECT_EQ(clip, wxRect(0, 0, 100, 100));
  f.dc.PopClip();
  EXPECT_FALSE(f.device.GetClippingBox(clip));
  const std::size_t calls = f.Calls().size();
  // With the stack empty a pop must not reach the device, so the log keeps its length.
  f.dc.PopClip();
  EXPECT_EQ(f.Calls().size(), calls);
  f.dc.PushClip(1, 2, 3, 4);
  f.dc.DestroyClippingRegion();
  EXPECT_TRUE(f.dc.GetClipStack().empty());
}

TEST(tqDC, VisibleRectangleAndRegion) {
  // No target is set, yet the visible rectangle and region can still be asked for.
  tqDC dc;
  EXPECT_FALSE(dc.IsOk());
  wxRect r;
  dc.GetVisibleRect(r);
  EXPECT_EQ(r, wxRect(-100, -100, 100000, 100000));
  dc.GetClipRect(r);
  // The clip rectangle is the visible one grown by 50 on each side: -100 - 50 = -150, and 100000 +
  // 2 * 50 = 100100.
  EXPECT_EQ(r, wxRect(-150, -150, 100100, 100100));
  s_region region;
  dc.GetVisibleRegion(region);
  EXPECT_EQ(region.left.value, -150);
  EXPECT_EQ(region.bottom.value, -150);
  // The region's right and top name the last pixel inside: -150 + 100100 - 1 = 99949. Bottom is
  // the smaller y and top the larger.
  EXPECT_EQ(region.right.value, 99949);
  EXPECT_EQ(region.top.value, 99949);
  dc.visibleRect = wxRect(0, 0, 800, 600);
  EXPECT_EQ(dc.GetVisibleRect(), wxRect(0, 0, 800, 600));
}

TEST(tqDC, NestedRecordingStartsOnceWithTheOuterKey) {
  Fixture f;
  // Closes the fixture's own scope first, so that key 5 opens the outermost one.
  f.dc.EndExtentRecording();
  f.dc.BeginExtentRecording(5);
  f.dc.BeginExtentRecording(7);
  // The inner scope only deepens the nesting; its key 7 is ignored.
  EXPECT_EQ(f.dc.GetExtentRecorder().GetCurrentKey(), 5);
  f.dc.DrawLine(0, 0, 1, 1);
  // The result is the number of scopes still open; recording goes on until it reaches 0, and a
  // further call stays at 0.
  EXPECT_EQ(f.dc.EndExtentRecording(), 1);
  EXPECT_TRUE(f.dc.GetExtentRecorder().IsOn());
  EXPECT_EQ(f.dc.EndExtentRecording(), 0);
  EXPECT_FALSE(f.dc.GetExtentRecorder().IsOn());
  EXPECT_EQ(f.dc.EndExtentRecording(), 0);
  EXPECT_EQ(f.dc.GetExtentRecorder().GetKeys(), std::set<int>{5});
}

TEST(tqDC, DrawingSwitchOffPaintsNothingButRecords) {
  Fixture f;
  f.dc.IsDrawing = false;
  f.dc.Clear();
  f.dc.DrawBitmapLabel("label", wxNullBitmap, wxRect(0, 0, 50, 20));
  f.dc.SetPen(wxPen(*wxRED, 3));
  // Pens are still passed to the device while drawing is off; only painting is held back.
  EXPECT_EQ(f.device.GetPen().GetWidth(), 3);
  f.dc.DrawText("abc", 10, 20);
  f.dc.DrawLine(1, 2, 3, 4);
  EXPECT_TRUE(f.Calls().empty());
  const tqShapeSet& shapes = f.Shapes();
  // The text and the line are recorded; clearing and the bitmap label leave no shape.
  ASSERT_EQ(shapes.GetCount(), 2u);
  // Three characters of 8 make 24, and the height is 16.
  EXPECT_EQ(shapes[0].Bounds(), wxRect(10, 20, 24, 16));
  EXPECT_EQ(shapes[1].Kind(), tqShapeKind::Segment);
}

TEST(tqDC, SetDCKeepsOwnershipOnlyForTheOwnedTarget) {
  auto owned = std::make_shared<RecordingDC>();
  // Watches the object without keeping it alive, so it shows when the drawing context lets go.
  std::weak_ptr<RecordingDC> watch = owned;
  tqDC dc;
  dc.SetDC(std::shared_ptr<wxDC>(owned));
  // The drawing context is now the only owner.
  owned.reset();
  EXPECT_FALSE(watch.expired());
  // Passing back the plain pointer of the target it already owns must not release it; the pointer
  // would dangle.
  dc.SetDC(dc.GetDC());
  EXPECT_FALSE(watch.expired());
  RecordingDC other;
  // A different plain pointer is only borrowed, and the owned target is dropped.
  dc.SetDC(&other);
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(dc.GetDC(), &other);
}

TEST(tqDC, IntegerPrimitives) {
  Fixture f;
  // A negative width runs leftwards: from 10 by -4 becomes x = 6, width 4.
  f.dc.DrawRectangle(wxRect(10, 10, -4, 6));
  // The false argument paints without recording: the log gets a second rectangle, but the next
  // shape filed is the arc.
  f.dc.DrawRectangle(wxRect(0, 0, 5, 5), false);
  f.dc.DrawArc(10, 0, 0, 10, 0, 0);
  f.dc.SetBrush(*wxBLACK_BRUSH);
  f.dc.DrawArc(10, 0, 0, 10, 0, 0);
  f.dc.DrawCircle(wxPoint(5, 6), 7);
  f.dc.DrawEllipse(wxPoint(0, 0), wxSize(4, 2));
  const wxPoint one[] = {{1, 1}};
  f.dc.DrawLines(1, one);
  const wxPoint tri[] = {{0, 0}, {10, 0}, {10, 10}};
  f.dc.DrawLines(3, tri, 1, 2);
  f.dc.DrawPolygon(3, tri, 0, 0, true);
  f.dc.SetBrush(*wxTRANSPARENT_BRUSH);
  f.dc.DrawEllipticArc(wxPoint(0, 0), wxSize(40, 20), 0, 90);
  EXPECT_EQ(f.Calls()[0], "Rectangle 6 10 4 6");
  // The circle is painted as an ellipse in its bounding box: 5 - 7 = -2, 6 - 7 = -1, and 14
  // across. It is the fifth call, after two rectangles and two arcs.
  EXPECT_EQ(f.Calls()[4], "Ellipse -2 -1 14 14");
  const tqShapeSet& shapes = f.Shapes();
  const tqShapeKind kinds[] = {tqShapeKind::SolidRect,    tqShapeKind::Arc,
                               tqShapeKind::SolidCircle,  tqShapeKind::PolyLine,
                               tqShapeKind::SolidPolygon, tqShapeKind::EllipticalArc};
  // The ten calls above leave only six shapes, so painting and recording do not match one for one.
  ASSERT_EQ(shapes.GetCount(), std::size(kinds));
  for (std::size_t i = 0; i < std::size(kinds); ++i)
    EXPECT_EQ(shapes[i].Kind(), kinds[i]) << tqShapeKindName(shapes[i].Kind());
  EXPECT_EQ(shapes[0].Bounds(), wxRect(6, 10, 4, 6));
  const auto& arc = static_cast<const tqShapeSet::EllipticalArc&>(shapes[5]);
  EXPECT_EQ(wxPoint(arc.x1, arc.y1), wxPoint(40, 10));
  EXPECT_EQ(wxPoint(arc.x2, arc.y2), wxPoint(20, -10));
}

TEST(tqDC, NumericPrimitivesRoundAndClip) {
  Fixture f;
  f.dc.visibleRect = wxRect(0, 0, 800, 600);
  // The centre rounds half away from zero to 3, -3 and the radius loses its fraction to become 9,
  // so the box starts at 3 - 9 = -6 and -3 - 9 = -12 and is 18 across.
  f.dc.DrawCircle(s_point(2.5, -2.5), ZQReal(9.9));
  // Cut to the region, whose sides are at 0 - 50 = -50 and 800 + 50 - 1 = 849. The next segment
  // shows that huge ends are cut before they become device coordinates.
  f.dc.DrawSegment(s_point(-1000, 100), s_point(1000, 100));
  f.dc.DrawSegment(s_point(-1e12, 200), s_point(1e12, 200));
  // Wholly left of -50, so it is dropped; the same segment is drawn uncut once clipToVisible is
  // off.
  f.dc.DrawSegment(s_point(-500, 0), s_point(-400, 300));
  f.dc.DrawText("far", s_point(2000, 2000));
  f.dc.DrawText("near", s_point(10.4, 20.6));
  f.dc.clipToVisible = false;
  f.dc.DrawSegment(s_point(-500, 0), s_point(-400, 300));
  const std::vector<std::string> want = {"Ellipse -6 -12 18 18", "Line -50 100 849 100",
                                         "Line -50 200 849 200", "Text near 10 21",
                                         "Line -500 0 -400 300"};
  EXPECT_EQ(f.Calls(), want);
  // One shape for each painted call; what was dropped is not recorded either.
  EXPECT_EQ(f.Shapes().GetCount(), 5u);
  EXPECT_EQ(ToDevicePoint(s_point(-2.5, 2.5)), wxPoint(-3, 3));
}

// A circle is drawn exactly when it meets the visible region, as the region's own test says:
// circles inside, on and across every edge and corner, about it, wholly outside, of no size
// and of tiny and negative radii, over a window of a few pixels and one of many.
TEST(tqDC, CirclesAreDrawnExactlyWhenTheyMeetTheRegion) {
  for (const wxRect& visible : {wxRect(0, 0, 800, 600), wxRect(10, 20, 3, 2), wxRect(5, 5, 1, 1)}) {
    Fixture f;
    f.dc.visibleRect = visible;
    s_region region;
    f.dc.GetVisibleRegion(region);
    // Offsets are in units of the radius, or of one pixel for smaller circles. A step of 1 makes
    // larger circles just touch an edge, and 1e-9 falls barely to either side of it.
    const double steps[] = {-3, -1, -0.5, -1e-9, 0, 1e-9, 0.25, 0.5, 1, 2.5, 7};
    const double radii[] = {-1, 0, 1e-9, 0.3, 0.5, 1, 2, 3.5, 50, 1e4};
    const double xs[] = {region.left.value, region.right.value,
                         (region.left + region.right).value / 2};
    const double ys[] = {region.bottom.value, region.top.value,
                         (region.bottom + region.top).value / 2};
    // Each window gets 9 anchor points, 121 offsets and 10 radii, 10890 circles in all.
    std::size_t drawn = 0, meeting = 0;
    for (const double x : xs)
      for (const double y : ys)
        for (const double dx : steps)
          for (const double dy : steps)
            for (const double r : radii) {
              const s_point centre(x + dx * std::max(r, 1.0), y + dy * std::max(r, 1.0));
              // The log growing is the sign that the circle was drawn.
              const std::size_t before = f.Calls().size();
              f.dc.DrawCircle(centre, ZQReal(r));
              const bool meets = region.meets_circle(s_circle(centre, ZQReal(r)));
              ASSERT_EQ(f.Calls().size() > before, meets)
                  << visible.width << " " << centre.x.value << "," << centre.y.value << " " << r;
              drawn += f.Calls().size() - before;
              meeting += meets ? 1 : 0;
            }
    // As the first count adds up device calls, equality also shows that each circle drawn took
    // exactly one.
    EXPECT_EQ(drawn, meeting);
    // Keeps the comparison from passing on circles that all miss.
    EXPECT_GT(meeting, 100u);
  }
}

// Kinds and values that are not finite, through every numeric primitive: nothing is drawn or
// recorded, and huge finite values end without undefined conversions.
TEST(tqDC, HostileNumbersDrawNothing) {
  Fixture f;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // Both ways for a number to be unusable: the kinds of ZQReal, and finite-kind values built from
  // a NaN or infinite double.
  const ZQReal bad[] = {ZQReal(ZQReal::PlusInfinity), ZQReal(ZQReal::MinusInfinity),
                        ZQReal(ZQReal::Indeterminate), ZQReal(nan), ZQReal(inf)};
  const s_point good(10, 10);
  for (const ZQReal& b : bad) {
    // One point is bad in x and the other in y, so each coordinate is tried on its own.
    const s_point p(b, ZQReal(10)), q(ZQReal(10), b);
    f.dc.DrawSegment(p, good);
    f.dc.DrawSegment(good, q);
    f.dc.DrawCircle(p, ZQReal(5));
    f.dc.DrawCircle(good, b);
    f.dc.DrawText("t", q);
    f.dc.DrawArc(p, good, good);
    f.dc.DrawArc(good, good, q);
  }
  EXPECT_TRUE(f.Calls().empty());
  // From here on the numbers are finite but far beyond the range of an int.
  f.dc.DrawCircle(s_point(400, 300), ZQReal(1e300));
  f.dc.DrawArc(s_point(1e15, 0), s_point(0, 1e15), s_point(0, 0));
  f.dc.DrawSegment(s_point(1e300, 5), s_point(-1e300, 5));
  const tqShapeSet& shapes = f.Shapes();
  // No result is compared: the loop only requires that bounds and hit tests on such shapes come to
  // an end.
  for (std::size_t i = 0; i < shapes.GetCount(); ++i) {
    shapes[i].Bounds();
    shapes[i].Hit(wxRect(0, 0, 10, 10), false);
  }
}

}  // namespace tqDC_test
