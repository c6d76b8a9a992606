// The point tool: a free point on empty canvas, the point already there, a point at the
// crossing of two segments and on a segment, the rubber point's snapping and its hover, which
// highlights without selecting.
#include <gtest/gtest.h>

#include <cmath>

#include "document/edit/znFunctionRequest.h"
#include "document/items/znIncidence.h"
#include "document/items/znItemVisitor.h"
#include "document/items/znLabel.h"
#include "document/items/znPoint.h"
#include "document/items/znTempIncidence.h"
#include "document/znDoc.h"
#include "engine/parser/AlgebraParser.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/znIncidenceImage.h"
#include "render/renderers/znItemImage.h"
#include "toolkit/wxGCDCEx.h"
#include "view/modes/znDrawPointMode.h"
#include "view/modes/znModeId.h"
#include "view/tests/support/FigureViewTest.h"
#include "view/znDrawView.h"

namespace {

// The figure's items by kind.
class DrawPointModeCensus final : public znItemVisitor {
 public:
  // The pointers are borrowed from the figure, so a census is of use just while the document still
  // holds those items.
  void VisitPoint(znPoint& item, const znItemHandle&) override { points.push_back(&item); }
  void VisitIncidence(znIncidence&, const znItemHandle&) override { ++incidences; }
  void VisitLabel(znLabel&, const znItemHandle&) override { ++labels; }
  std::vector<znPoint*> points;
  int incidences = 0;
  int labels = 0;
};

// Starts each test with the point tool already current. Tests build their figure through the
// document, paint, send mouse events and then read the tool's placedPoint, rubberPoint or
// snapLine.
class DrawPointModeTest : public FigureViewTest {
 protected:
  void SetUp() override {
    FigureViewTest::SetUp();
    // A fatal assertion in the base SetUp leaves only that function, so without this check the
    // lines below would run on a half-built fixture.
    if (HasFatalFailure()) return;
    SendCommand("DRAW_POINT_MODE");
    // The cast gives null when the command led to another mode. The assertion then fails SetUp,
    // and gtest skips the test body, which uses mode unchecked.
    mode = dynamic_cast<znDrawPointMode*>(view->CurrentMode().get());
    ASSERT_NE(mode, nullptr);
  }
  // Walks the whole figure afresh on every call, so the counts are totals and include the points a
  // test placed itself.
  DrawPointModeCensus Census() {
    DrawPointModeCensus census;
    document->Accept(census, false);
    return census;
  }
  // The motion comes first because the tool snaps its rubber point as the mouse moves. No paint is
  // done here, so a test must call Paint() after adding items it wants picked.
  void ClickAt(const wxPoint& at) {
    SendMouse(wxEVT_MOTION, at);
    SendMouse(wxEVT_LEFT_DOWN, at, 1);
    SendMouse(wxEVT_LEFT_UP, at);
  }
  // The result is in model units. Limits meant in pixels have to go through PixelsToModel first.
  static double Distance(const s_point& a, const s_point& b) { return (a - b).length().value; }

  // Borrowed from the view, which owns the mode. It is set in SetUp and good while the point tool
  // stays current.
  znDrawPointMode* mode = nullptr;
};

TEST_F(DrawPointModeTest, ItIsThePointToolWithItsPromptAndCrossHair) {
  EXPECT_EQ(mode->GetModeId(), kDrawPointModeId);
  EXPECT_EQ(mode->GetPrompt(), "Drawing Points");
  EXPECT_EQ(frame->prompts.back(), "Drawing Points");
  EXPECT_EQ(mode->GetCursor(), wxCROSS_CURSOR);
  EXPECT_TRUE(mode->TracksMouse());
}

TEST_F(DrawPointModeTest, AReleaseOnEmptyCanvasStoresOneFreePointWithItsLabel) {
  // Drops the steps recorded so far, so that TakeSteps() below shows what the click alone stored.
  // The label comes with the point and adds no step of its own.
  ForgetSteps();
  const wxPoint at(200, 150);
  ClickAt(at);
  Screenshot("free-point");
  const auto census = Census();
  ASSERT_EQ(census.points.size(), 1u);
  EXPECT_EQ(census.incidences, 0);
  EXPECT_EQ(census.labels, 1);
  EXPECT_EQ(TakeSteps(), (std::vector<wxString>{"Add Point"}));
  ASSERT_NE(mode->placedPoint, nullptr);
  // With nothing near to snap to, the point keeps the exact model position of the clicked pixel.
  EXPECT_LT(Distance(Position(mode->placedPoint), Model(at)), 1e-9);
  // Up and left of the window centre: the label lies up and left of the point.
  const auto label =
      std::dynamic_pointer_cast<znLabel>(document->FindLabelForPoint(mode->placedPoint).lock());
  ASSERT_NE(label, nullptr);
  const s_point placed = label->GetPosition(false);
  // Model y grows upwards while pixel y grows downwards, so "up" is a larger y here. The x must be
  // strictly smaller, but a label level with the point still passes the y check.
  EXPECT_LT(placed.x.value, Position(mode->placedPoint).x.value);
  EXPECT_GT(placed.y.value, Position(mode->placedPoint).y.value - 1e-9);
}

TEST_F(DrawPointModeTest, AReleaseOnAPointAddsNothing) {
  const auto a = PointAt({300, 300});
  Paint();
  ForgetSteps();
  // Counts items of every kind, so an extra label or incidence would show up as well as a second
  // point.
  const std::size_t items = document->itemSet->Size();
  // About 2.2 pixels from the point, near enough to pick it though not on it.
  ClickAt({302, 301});
  EXPECT_EQ(mode->placedPoint, a);
  EXPECT_EQ(document->itemSet->Size(), items);
  EXPECT_TRUE(TakeSteps().empty());
}

TEST_F(DrawPointModeTest, AtTheCrossingOfTwoSegmentsOnePointLiesOnBoth) {
  const auto a = PointAt({200, 200}), b = PointAt({400, 400});
  const auto c = PointAt({200, 400}), d = PointAt({400, 250});
  ASSERT_NE(document->AddLineSegment(a, b), nullptr);
  ASSERT_NE(document->AddLineSegment(c, d), nullptr);
  Paint();
  ForgetSteps();
  // The segments cross where y - 200 = x - 200 meets y = 400 - 0.75 (x - 200): x = 200 + 800/7.
  const wxPoint near(314, 316);
  // The crossing is at about (314.29, 314.29), so the click misses it by some 1.7 pixels and the
  // point has to be moved onto it.
  ClickAt(near);
  Screenshot("crossing");
  const auto census = Census();
  // Four segment ends and the new point. There is one incidence for each segment, and all of it is
  // a single step.
  ASSERT_EQ(census.points.size(), 5u);
  EXPECT_EQ(census.incidences, 2);
  EXPECT_EQ(TakeSteps(), (std::vector<wxString>{"Add Point"}));
  const s_point p = Position(mode->placedPoint);
  // The crossing lies 800/7 of the 200 pixels along a to b, which is 4/7 of the way. It is worked
  // out in model units because a wxPoint holds whole pixels only.
  const s_point crossing =
      Model({200, 200}) + (Model({400, 400}) - Model({200, 200})) * (4.0 / 7.0);
  EXPECT_LT(Distance(p, crossing), 1e-6);
  // The segments stay where they were drawn.
  EXPECT_LT(Distance(Position(b), Model({400, 400})), 1e-9);
  EXPECT_LT(Distance(Position(d), Model({400, 250})), 1e-9);
}

TEST_F(DrawPointModeTest, OnASegmentThePointIsHeldOnItWhenAnEndMoves) {
  const auto a = PointAt({200, 300}), b = PointAt({500, 300});
  ASSERT_NE(document->AddLineSegment(a, b), nullptr);
  Paint();
  // Three pixels below the segment. The y check further down proves that the point was pulled onto
  // the line and not left under the mouse.
  ClickAt({350, 303});
  const auto census = Census();
  ASSERT_EQ(census.points.size(), 3u);
  EXPECT_EQ(census.incidences, 1);
  const auto p = mode->placedPoint;
  EXPECT_LT(std::abs((Position(p) - Model({350, 300})).y.value), 1e-6);
  // A move of an end: the point stays on the segment's line.
  document->ClearSelection();
  // Only b is selected, so the drag moves that end and the point must follow through its
  // incidence.
  document->SetItemsSelected({b}, true, false);
  document->DragSelection(Position(b), Model({500, 200}), s_point(0, 0), s_point(0, 0), 0);
  const s_point pa = Position(a), pb = Position(b), pp = Position(p);
  // The cross product is the area of the parallelogram on the two vectors. Divided by the base
  // length it gives the distance of p from the line through a and b.
  EXPECT_LT(std::abs(cross(pb - pa, pp - pa).value) / (pb - pa).length().value, 1e-6);
}

TEST_F(DrawPointModeTest, OnACircleThePointIsHeldOnItWhenItsRadiusPointMoves) {
  const auto centre = PointAt({400, 300}), on = PointAt({520, 300});
  ASSERT_NE(document->AddCircle(centre, on), nullptr);
  Paint();
  ForgetSteps();
  // Four pixels outside the circle, up and to the left.
  const double r = 120 + 4, t = 2.3;
  // Sine is subtracted because pixel y runs downwards. With r = 124 and t = 2.3 the offsets round
  // to -83 and -92, so the click is at (317, 208), 123.9 pixels from the centre.
  ClickAt({400 + static_cast<int>(std::lround(r * std::cos(t))),
           300 - static_cast<int>(std::lround(r * std::sin(t)))});
  const auto census = Census();
  ASSERT_EQ(census.points.size(), 3u);
  EXPECT_EQ(census.incidences, 1);
  EXPECT_EQ(TakeSteps(), (std::vector<wxString>{"Add Point"}));
  const auto p = mode->placedPoint;
  // Reads both positions at each call, so the same lambda measures before and after the drag.
  const auto radius = [&] { return Distance(Position(p), Position(centre)); };
  EXPECT_NEAR(radius(), Distance(Position(on), Position(centre)), 1e-9);
  document->ClearSelection();
  document->SetItemsSelected({on}, true, false);
  document->DragSelection(Position(on), Model({560, 300}), s_point(0, 0), s_point(0, 0), 0);
  EXPECT_NEAR(radius(), Distance(Position(on), Position(centre)), 1e-6);
  // Makes sure the circle really grew, from 120 towards 160 pixels. Otherwise the check above
  // would also pass if the drag did nothing.
  EXPECT_GT(Distance(Position(on), Position(centre)),
            Distance(Model({520, 300}), Model({400, 300})));
}

TEST_F(DrawPointModeTest, AtTheCrossingOfASegmentAndACircleOnePointLiesOnBoth) {
  const auto centre = PointAt({400, 300}), on = PointAt({500, 300});
  ASSERT_NE(document->AddCircle(centre, on), nullptr);
  const auto a = PointAt({250, 200}), b = PointAt({550, 200});
  ASSERT_NE(document->AddLineSegment(a, b), nullptr);
  Paint();
  // The line y = 200 (100 pixels above the centre) meets the circle of radius 100 at its top.
  ClickAt({403, 203});
  const auto census = Census();
  EXPECT_EQ(census.incidences, 2);
  // The line touches the circle without cutting through it, so both solutions fall together at
  // (400, 200). The click is about 4.2 pixels away from it.
  EXPECT_LT(Distance(Position(mode->placedPoint), Model({400, 200})), 1e-6);
}

TEST_F(DrawPointModeTest, NearAFunctionGraphThePointLandsOnTheDrawnCurve) {
  // y = (X - x0)^2 / 4 + y0 through the middle of the canvas, in model units.
  const s_point middle = Model({400, 300});
  // to_wstring keeps six decimals while f below uses the full values, so the graph and f can
  // differ slightly. The limits below are therefore fractions of a pixel, not 1e-9.
  const std::wstring x0 = std::to_wstring(middle.x.value), y0 = std::to_wstring(middle.y.value);
  znFunctionRequest request;
  request.form = znFunctionRequest::kCartesian;
  request.variable = SymScalar(std::wstring(L"X"), ZQReal(0), false);
  AlgebraParser parser(1);
  request.first = parser.Parse((L"(X-" + x0 + L")^2/4+" + y0).c_str(), false).Object()->AsScalar();
  ASSERT_NE(document->AddFunction(request), nullptr);
  Paint();
  // The same parabola in plain doubles, as a reference that does not depend on the parser or the
  // drawn graph.
  const auto f = [&](double x) {
    const double d = x - middle.x.value;
    return d * d / 4 + middle.y.value;
  };
  // Three pixels above the curve, right of its lowest point.
  const double x = Model({420, 300}).x.value;
  // The curve point is rounded to a whole pixel and then raised by three, as a smaller pixel y is
  // higher up.
  wxPoint near = view->GetGeometry()->ModelToDevice(s_point(x, f(x)));
  near.y -= 3;
  SendMouse(wxEVT_MOTION, near);
  const s_point snapped = mode->rubberPoint->position();
  EXPECT_LT(std::abs(snapped.y.value - f(snapped.x.value)),
            view->GetGeometry()->PixelsToModel(1).value * 0.5);
  // The rubber point must have moved by more than a pixel. A point left under the mouse would not
  // count as snapped.
  EXPECT_GT(Distance(snapped, Model(near)), view->GetGeometry()->PixelsToModel(1).value);
  // The snap line is the graph's piece there: through the rubber point, along the curve.
  const s_line piece = mode->snapLine;
  // The line is normal · p + c = 0 and its normal need not have length 1. Dividing by n turns the
  // left side into a true distance, so n must not be zero.
  const double n = piece.normal.length().value;
  ASSERT_GT(n, 0);
  EXPECT_LT(std::abs((dot(piece.normal, snapped) + piece.c).value) / n,
            view->GetGeometry()->PixelsToModel(1).value * 0.01);
  // Two pixels either way the line stays within half a pixel of the curve.
  const double pixel = view->GetGeometry()->PixelsToModel(1).value;
  // The loop solves the line equation for y, which divides by normal.y and so rules out a vertical
  // line.
  ASSERT_GT(std::abs(piece.normal.y.value), 1e-9);
  // Passing through the rubber point is not enough: a line at a wrong angle would leave the curve
  // on both sides.
  for (const double dx : {-2 * pixel, 2 * pixel}) {
    const double px = snapped.x.value + dx;
    const double py = -(piece.c.value + piece.normal.x.value * px) / piece.normal.y.value;
    EXPECT_LT(std::abs(py - f(px)), 0.5 * pixel) << dx;
  }
}

TEST_F(DrawPointModeTest, AModelPointSnapsOntoTheShownSegmentUnderIt) {
  const auto a = PointAt({200, 300}), b = PointAt({500, 300});
  ASSERT_NE(document->AddLineSegment(a, b), nullptr);
  Paint();
  znViewGeometry* geometry = view->GetGeometry();
  const s_point near = Model({320, 303});
  // Calls the view directly, with no mouse event. Three pixels off is inside a pick region of 10
  // and snaps; the later point, 60 pixels off, comes back unchanged.
  const s_point snapped = view->SnapModelPoint(near, geometry->GetPickRegion(near, 10));
  EXPECT_LT(std::abs((snapped - Model({320, 300})).y.value), 1e-9);
  const s_point far = Model({320, 360});
  EXPECT_LT(Distance(view->SnapModelPoint(far, geometry->GetPickRegion(far, 10)), far), 1e-12);
}

TEST_F(DrawPointModeTest, HoveringHighlightsASegmentAndSnapsWithoutSelectingOrStoring) {
  const auto a = PointAt({200, 300}), b = PointAt({500, 300});
  const auto ab = document->AddLineSegment(a, b);
  ASSERT_NE(ab, nullptr);
  Paint();
  ForgetSteps();
  // Building the figure has marked the document as modified. Clearing the flag lets IsModified()
  // below report on the hover alone.
  document->Modify(false);
  SendMouse(wxEVT_MOTION, {350, 305});
  EXPECT_EQ(ab->highlight, znDrawView::kSnapHighlightCategory);
  EXPECT_EQ(document->GetSelectionCount(), 0);
  EXPECT_TRUE(TakeSteps().empty());
  EXPECT_FALSE(document->IsModified());
  // The rubber point sits on the segment.
  ASSERT_TRUE(mode->rubberPoint);
  EXPECT_LT(std::abs((mode->rubberPoint->position() - Model({350, 300})).y.value), 1e-9);
  Screenshot("hover");
  // Away from it the highlight goes.
  SendMouse(wxEVT_MOTION, {350, 450});
  // -1 is the value of an item without a highlight.
  EXPECT_EQ(ab->highlight, -1);
  // Hidden items attract nothing: a hidden point is not snapped to.
  const auto hidden = PointAt({600, 100});
  // Painted once while visible and again after hiding, so the point has been on screen before it
  // must stop attracting the mouse.
  Paint();
  document->SetItemHidden(hidden, true);
  Paint();
  SendMouse(wxEVT_MOTION, {603, 103});
  // A snap would put the rubber point exactly on the hidden point, so any real distance shows that
  // none took place.
  EXPECT_GT(Distance(mode->rubberPoint->position(), Position(hidden)), 1e-9);
}

// Counts the incidence marks the overlay hands it, keeping the last one's tangent.
class PreviewIncidenceRecorder final : public znItemImage {
 public:
  PreviewIncidenceRecorder() : znItemImage(znRendererKind::Incidence, 2) {}
  void Draw(tqDC*, const znViewGeometry*, const znItemHandle& item) override {
    // Stored incidences fail this cast and are passed over, so marks counts previews alone.
    const auto mark = std::dynamic_pointer_cast<znTempIncidence>(item.lock());
    if (!mark) return;
    ++marks;
    tangentFound = mark->GetTangentLine(tangent);
  }
  // Adds up over all paints and is never reset, whereas the tangent fields keep the latest mark
  // only.
  int marks = 0;
  bool tangentFound = false;
  s_line tangent;
};

TEST_F(DrawPointModeTest, WithASegmentSelectedTheRubberPointPreviewsItsIncidence) {
  const auto a = PointAt({200, 300}), b = PointAt({500, 300});
  const auto ab = document->AddLineSegment(a, b);
  ASSERT_NE(ab, nullptr);
  auto recorder = std::make_shared<PreviewIncidenceRecorder>();
  view->images.Set(znRendererKind::Incidence, recorder);
  Paint();
  // The mouse is 100 pixels above the segment, far from snapping, so the mark seen later comes
  // from the selection and not from the hover.
  SendMouse(wxEVT_ENTER_WINDOW, {350, 200});
  SendMouse(wxEVT_MOTION, {350, 200});
  Paint();
  EXPECT_EQ(recorder->marks, 0);
  document->SetItemsSelected({ab}, true, true);
  const std::size_t items = document->itemSet->Size();
  Paint();
  // The count is still a running total: none from the paint before the selection and one from this
  // paint.
  EXPECT_EQ(recorder->marks, 1);
  // The preview adds nothing to the figure.
  EXPECT_EQ(document->itemSet->Size(), items);
  view->images.Set(znRendererKind::Incidence, nullptr);
}

TEST_F(DrawPointModeTest, OverASelectedGraphThePreviewBowTieLiesAlongThePieceSnappedTo) {
  const s_point middle = Model({400, 300});
  const std::wstring x0 = std::to_wstring(middle.x.value), y0 = std::to_wstring(middle.y.value);
  znFunctionRequest request;
  request.form = znFunctionRequest::kCartesian;
  request.variable = SymScalar(std::wstring(L"X"), ZQReal(0), false);
  AlgebraParser parser(1);
  request.first = parser.Parse((L"(X-" + x0 + L")^2/4+" + y0).c_str(), false).Object()->AsScalar();
  const auto graph = document->AddFunction(request);
  ASSERT_NE(graph, nullptr);
  Paint();
  document->SetItemsSelected({graph}, true, true);
  const auto f = [&](double x) {
    const double d = x - middle.x.value;
    return d * d / 4 + middle.y.value;
  };
  const double x = Model({440, 300}).x.value;
  wxPoint near = view->GetGeometry()->ModelToDevice(s_point(x, f(x)));
  near.y -= 2;
  SendMouse(wxEVT_ENTER_WINDOW, near);
  SendMouse(wxEVT_MOTION, near);
  // The mark the overlay draws takes the graph's piece under the rubber point as its tangent.
  auto recorder = std::make_shared<PreviewIncidenceRecorder>();
  // Installed after the mouse events, so exactly one mark is expected from the single paint that
  // follows.
  view->images.Set(znRendererKind::Incidence, recorder);
  Paint();
  ASSERT_EQ(recorder->marks, 1);
  ASSERT_TRUE(recorder->tangentFound);
  // Normal and c are compared one by one, so the mark must carry the same line values. The same
  // line with a scaled normal would fail.
  EXPECT_LT((recorder->tangent.normal - mode->snapLine.normal).length().value, 1e-12);
  EXPECT_LT(std::abs((recorder->tangent.c - mode->snapLine.c).value), 1e-12);
  // The real renderer draws it: ink around the rubber point that a paint without the
  // renderer lacks, on both sides of the point along the curve.
  const auto pixels = [&] {
    const wxSize size = canvas->GetClientSize();
    wxBitmap bitmap(size.x, size.y, 24);
    wxMemoryDC memory(bitmap);
    {
      // The inner block destroys the graphics context before the bitmap is deselected, so that its
      // drawing is finished. The bitmap must in turn be out of the memory DC before it is
      // converted.
      wxGCDCEx context(memory);
      canvas->Draw(context, true, true);
    }
    memory.SelectObject(wxNullBitmap);
    return bitmap.ConvertToImage();
  };
  view->images.Set(znRendererKind::Incidence, nullptr);
  // The mouse and the figure stay unchanged between the two pictures, so the incidence renderer is
  // the only difference between them.
  const wxImage without = pixels();
  view->images.Set(znRendererKind::Incidence, std::make_shared<znIncidenceImage>());
  const wxImage with = pixels();
  const wxPoint at = view->GetGeometry()->ModelToDevice(mode->rubberPoint->position());
  int left = 0, right = 0;
  for (int dy = -30; dy <= 30; ++dy)
    for (int dx = -30; dx <= 30; ++dx) {
      const int px = at.x + dx, py = at.y + dy;
      // The 61 by 61 pixel box may reach over the picture's edge, where wxImage has no pixels to
      // read.
      if (px < 0 || py < 0 || px >= with.GetWidth() || py >= with.GetHeight()) continue;
      if (with.GetRed(px, py) != without.GetRed(px, py) ||
          with.GetGreen(px, py) != without.GetGreen(px, py) ||
          with.GetBlue(px, py) != without.GetBlue(px, py))
        ++(dx < 0 ? left : right);
    }
  // Both halves need more than five changed pixels, so a mark lying on one side of the point
  // fails. The column dx = 0 counts as right.
  EXPECT_GT(left, 5);
  EXPECT_GT(right, 5);
  Screenshot("bow-tie-on-graph");
}

}  // namespace
