// The figure's extent over real items: points, segments, circles and ellipses add their own
// geometry, curves their samples (sampled when the paint has not), infinite lines nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "document/edit/znFunctionRequest.h"
#include "document/items/znConic.h"
#include "document/items/znFunction.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/numeric/s_line.h"
#include "view/tests/support/FigureViewTest.h"
#include "view/znExtentVisitor.h"

namespace {

// Builds figures on a real canvas, runs znExtentVisitor over them and compares its device
// rectangle with one worked out from the figure's own points, radius, region or curve ends. Extent
// does the run, with clipping and selection as switches, while Span and Device make the expected
// rectangle through the view's geometry. Edges may differ by one pixel. The first test goes
// through the kinds of item one by one; the others cover a curve without samples, far points,
// clipping and the selection.
class ExtentTest : public FigureViewTest {
 protected:
  wxRect Extent(bool clip = false, bool selectedOnly = false) {
    // The visitor gathers its extent as it runs, so each call takes a new one.
    znExtentVisitor visitor(view, document, clip, selectedOnly);
    visitor.Run();
    // EXPECT and not ASSERT, as a failing ASSERT returns no value and this method must return a
    // rectangle.
    EXPECT_EQ(visitor.pass, 2);
    return visitor.extent;
  }
  // The rectangle from one device corner to the other, both included.
  static wxRect Span(const wxPoint& a, const wxPoint& b) {
    // The corners are sorted because a corner that is lower in the model may be the upper one on
    // the canvas. Both points count: from 10 to 20 is 11 pixels wide.
    return wxRect(wxPoint(std::min(a.x, b.x), std::min(a.y, b.y)),
                  wxPoint(std::max(a.x, b.x), std::max(a.y, b.y)));
  }
  wxPoint Device(double x, double y) const {
    return view->GetGeometry()->ModelToDevice(s_point(x, y));
  }
  // y = -X^2 for X in [1, 2]: from (1, -1) down to (2, -4), where the window shows it.
  std::shared_ptr<znFunction> Parabola() {
    const SymScalar x(std::wstring(L"X"), ZQReal(0), false);
    znFunctionRequest request;
    request.variable = x;
    // The curve falls steadily from -1 at X = 1 to -4 at X = 2, so its two ends alone give the
    // whole extent.
    request.first = SymScalar(ZQReal(-1)) * x * x;
    request.start = ZQReal(1);
    request.end = ZQReal(2);
    return std::dynamic_pointer_cast<znFunction>(document->AddFunction(request));
  }
};

TEST_F(ExtentTest, EachKindAddsItsOwnGeometry) {
  // The points are given in canvas pixels, so the canvas needs its size before they are placed.
  ASSERT_TRUE(EnsureCanvasSize());
  struct Case {
    const char* name;
    // Builds the figure and answers the extent it must have.
    std::function<wxRect()> build;
  };
  const std::vector<Case> cases = {
      {"a point is its own pixel",
       [&] {
         const auto p = PointAt({150, 120});
         // One pixel by one, since a rectangle without size would count as empty.
         return wxRect(DeviceOf(p), wxSize(1, 1));
       }},
      {"a segment spans its ends",
       [&] {
         const auto a = PointAt({100, 100}), b = PointAt({300, 200});
         document->AddLineSegment(a, b);
         return Span(DeviceOf(a), DeviceOf(b));
       }},
      {"a circle is its centre's square of the radius",
       [&] {
         const auto centre = PointAt({200, 200}), through = PointAt({260, 200});
         document->AddCircle(centre, through);
         const s_point c = Position(centre);
         // The radius is taken in model units and converted at the corners. The points are 60
         // pixels apart, so the square runs from about 140 to 260 both ways.
         const double r = (Position(through) - c).length().value;
         const double x = c.x.value, y = c.y.value;
         return Span(Device(x - r, y - r), Device(x + r, y + r));
       }},
      {"an ellipse is its bounding region",
       [&] {
         const auto a = PointAt({150, 200}), b = PointAt({250, 200}), c = PointAt({200, 170});
         const auto ellipse = std::dynamic_pointer_cast<znConic>(document->AddEllipse(a, b, c));
         EXPECT_TRUE(ellipse);
         // An early return with a value, because ASSERT cannot be used in a lambda that returns a
         // rectangle.
         if (!ellipse) return wxRect();
         const s_region region = ellipse->GetRegion();
         wxRect expected = Span(view->GetGeometry()->ModelToDevice(region.corner1()),
                                view->GetGeometry()->ModelToDevice(region.corner2()));
         // The defining points lie inside or on it.
         for (const auto& point : {a, b, c}) expected.Union(wxRect(DeviceOf(point), wxSize(1, 1)));
         return expected;
       }},
      {"a curve is its samples",
       [&] {
         const auto curve = Parabola();
         EXPECT_TRUE(curve);
         return Span(Device(1, -1), Device(2, -4));
       }},
      {"infinite lines add nothing",
       [&] {
         document->AddLineInfinite(s_line(1, 2, -3), {});
         document->AddLineInfinite(s_line(0, 1, 0), {});
         return wxRect();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from an empty document, or the items of the one before would widen its
    // extent.
    document->ClearContents();
    const wxRect expected = c.build();
    Paint();
    const wxRect extent = Extent();
    // Rounding a device point through the model may move it a pixel.
    EXPECT_NEAR(extent.GetLeft(), expected.GetLeft(), 1);
    EXPECT_NEAR(extent.GetTop(), expected.GetTop(), 1);
    EXPECT_NEAR(extent.GetRight(), expected.GetRight(), 1);
    EXPECT_NEAR(extent.GetBottom(), expected.GetBottom(), 1);
    // The pixel of tolerance could let a tiny rectangle pass for an empty one, so emptiness is
    // compared by itself; the infinite lines depend on it.
    EXPECT_EQ(extent.IsEmpty(), expected.IsEmpty());
  }
}

TEST_F(ExtentTest, ACurveNotYetSampledIsSampledForItsExtent) {
  const auto curve = Parabola();
  ASSERT_TRUE(curve);
  // No paint follows, so it is the visitor's run that has to make the cache valid again.
  curve->InvalidateCache();
  const wxRect extent = Extent();
  EXPECT_TRUE(curve->IsCacheValid());
  const wxRect expected = Span(Device(1, -1), Device(2, -4));
  EXPECT_NEAR(extent.GetLeft(), expected.GetLeft(), 1);
  EXPECT_NEAR(extent.GetTop(), expected.GetTop(), 1);
  EXPECT_NEAR(extent.GetRight(), expected.GetRight(), 1);
  EXPECT_NEAR(extent.GetBottom(), expected.GetBottom(), 1);
}

TEST_F(ExtentTest, FarGeometryCountsUnlessClippedAndOnlyTheSelectionWhenAsked) {
  ASSERT_TRUE(EnsureCanvasSize());
  const int width = canvas->GetClientSize().x;
  const auto near = PointAt({100, 100});
  // Fifty canvas widths to the left: at a width of 800 that is x = -40000, well outside the
  // window.
  const auto far = PointAt({-50 * width, 100});
  const auto a = PointAt({200, 150}), b = PointAt({300, 250});
  const auto side = document->AddLineSegment(a, b);
  Paint();
  // A point's own position reaches past what the paint recorded near the window.
  EXPECT_NEAR(Extent().GetLeft(), DeviceOf(far).x, 1);
  // With clipping the far point drops out, so the left edge falls back to near at 100, and b at
  // 250 is the lowest point left.
  const wxRect clipped = Extent(true);
  EXPECT_NEAR(clipped.GetLeft(), DeviceOf(near).x, 1);
  EXPECT_NEAR(clipped.GetBottom(), DeviceOf(b).y, 1);
  document->SetItemsSelected(std::list<znItemHandle>{side}, true, true);
  // Clipping is off here, so it is the selection alone that keeps out both near and far.
  const wxRect selected = Extent(false, true);
  const wxRect expected = Span(DeviceOf(a), DeviceOf(b));
  EXPECT_NEAR(selected.GetLeft(), expected.GetLeft(), 1);
  EXPECT_NEAR(selected.GetTop(), expected.GetTop(), 1);
  EXPECT_NEAR(selected.GetRight(), expected.GetRight(), 1);
  EXPECT_NEAR(selected.GetBottom(), expected.GetBottom(), 1);
}

}  // namespace
