// The arc and curve-approximation tools: a stretch traced on a circle becomes one "Add Arc" step
// with its two end points, a hidden circle stays hidden, and a stretch of a function graph becomes
// a curve approximation with its default count of control points.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "document/edit/znFunctionRequest.h"
#include "document/items/znArc.h"
#include "document/items/znCurveApproximation.h"
#include "document/items/znDisplayProperties.h"
#include "document/znDoc.h"
#include "engine/parser/AlgebraParser.h"
#include "view/modes/znDrawArcMode.h"
#include "view/modes/znDrawCurveApproximationMode.h"
#include "view/modes/znModeId.h"
#include "view/tests/support/DrawModeTest.h"
#include "view/znDrawView.h"

namespace {

constexpr double kPi = std::numbers::pi;

class DrawArcModeTest : public DrawModeTest {
 protected:
  // A circle about (400, 300) through (550, 300) and the device point at each angle on it.
  void MakeCircle() {
    centre = PointAt({400, 300});
    on = PointAt({550, 300});
    circle = document->AddCircle(centre, on);
    ASSERT_NE(circle, nullptr);
  }
  wxPoint OnCircle(double t) const {
    const s_point c = Position(centre);
    const double r = (Position(on) - c).length().value;
    return view->GetGeometry()->ModelToDevice(c + s_vector(r * std::cos(t), r * std::sin(t)));
  }
  // Pressed and released at the first angle, moved through the others, pressed at the last.
  void TraceClicks(const std::function<wxPoint(double)>& at, const std::vector<double>& path) {
    Move(at(path.front()));
    SendMouse(wxEVT_LEFT_DOWN, at(path.front()), 1);
    SendMouse(wxEVT_LEFT_UP, at(path.front()), 0);
    for (std::size_t i = 1; i < path.size(); ++i) Move(at(path[i]));
    SendMouse(wxEVT_LEFT_DOWN, at(path.back()), 1);
    SendMouse(wxEVT_LEFT_UP, at(path.back()), 0);
  }
  std::shared_ptr<znItem> centre, on, circle;
};

TEST_F(DrawArcModeTest, AQuarterTracedOnACircleIsOneArcStepWithItsTwoEnds) {
  MakeCircle();
  Paint();
  auto* mode = Start<znDrawArcMode>();
  EXPECT_EQ(mode->GetModeId(), kDrawArcModeId);
  EXPECT_EQ(frame->prompts.back(), "Drawing Arcs");
  EXPECT_EQ(mode->GetCursor(), wxCROSS_CURSOR);
  // From the circle's own point at angle 0 to a new point at a quarter turn.
  TraceClicks([&](double t) { return OnCircle(t); }, {0.0, 0.4, 0.8, 1.2, kPi / 2});
  ASSERT_NE(mode->lastArc, nullptr);
  EXPECT_EQ(TakeSteps(), (std::vector<wxString>{"Add Arc"}));
  const auto census = Census();
  ASSERT_EQ(census.arcs.size(), 1u);
  EXPECT_EQ(census.points, 3);
  const auto arc = std::dynamic_pointer_cast<znArc>(census.arcs[0].lock());
  ASSERT_NE(arc, nullptr);
  EXPECT_EQ(arc->GetStartPoint().lock(), on);
  const auto end = arc->GetEndPoint().lock();
  ASSERT_NE(end, nullptr);
  EXPECT_LT((Position(end) - Model(OnCircle(kPi / 2))).length().value,
            view->GetGeometry()->PixelsToModel(1).value * 1.5);
  Paint();
  Screenshot("quarter-arc");
}

// Press, release and press again at one spot: the whole turn from that spot back to it, on one
// end point, the circle's own point or a new one, never a second point on top of the first.
TEST_F(DrawArcModeTest, PressReleasePressAtOneSpotIsTheWholeTurnOnOnePoint) {
  const struct {
    double angle;
    bool onOwnPoint;
  } kSpots[] = {{0.0, true}, {1.0, false}};
  for (const auto& spot : kSpots) {
    SCOPED_TRACE(spot.angle);
    TearDown();
    SetUp();
    MakeCircle();
    Paint();
    auto* mode = Start<znDrawArcMode>();
    const wxPoint at = OnCircle(spot.angle);
    Move(at);
    SendMouse(wxEVT_LEFT_DOWN, at, 1);
    SendMouse(wxEVT_LEFT_UP, at, 0);
    SendMouse(wxEVT_LEFT_DOWN, at, 1);
    SendMouse(wxEVT_LEFT_UP, at, 0);
    ASSERT_NE(mode->lastArc, nullptr);
    EXPECT_EQ(TakeSteps(), (std::vector<wxString>{"Add Arc"}));
    const auto census = Census();
    ASSERT_EQ(census.arcs.size(), 1u);
    EXPECT_EQ(census.points, spot.onOwnPoint ? 2 : 3);
    const auto arc = std::dynamic_pointer_cast<znArc>(census.arcs[0].lock());
    ASSERT_NE(arc, nullptr);
    const auto start = arc->GetStartPoint().lock();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(arc->GetEndPoint().lock(), start);
    if (spot.onOwnPoint) {
      EXPECT_EQ(start, on);
    }
    // The whole turn: its middle lies across the circle from its ends.
    s_point first, middle, last;
    s_vector d0, d1, d2;
    arc->GetKeyPoints(first, middle, last, d0, d1, d2);
    const double diameter = 2 * (Position(on) - Position(centre)).length().value;
    EXPECT_NEAR((middle - first).length().value, diameter, diameter * 1e-3);
  }
}

TEST_F(DrawArcModeTest, AnArcBetweenPointsOfAHiddenCircleLeavesItHidden) {
  MakeCircle();
  document->SetItemHidden(circle, true);
  // Hidden items are shown, faded, while the view shows them: then they can be traced.
  view->showHidden = true;
  Paint();
  auto* mode = Start<znDrawArcMode>();
  TraceClicks([&](double t) { return OnCircle(t); }, {0.3, 0.7, 1.1});
  ASSERT_NE(mode->lastArc, nullptr);
  EXPECT_FALSE(circle->GetDisplayProperties()->GetVisible(circle->GetDisplayCategory()));
  EXPECT_EQ(TakeSteps(), (std::vector<wxString>{"Add Arc"}));
}

TEST_F(DrawArcModeTest, AStretchOfAFunctionGraphBecomesAnApproximationOfFiveControlPoints) {
  znFunctionRequest request;
  request.form = znFunctionRequest::kCartesian;
  request.variable = SymScalar(std::wstring(L"X"), ZQReal(0), false);
  // Through the middle of the canvas: X/2 + k.
  const s_point middle = Model({400, 300});
  const double k = middle.y.value - middle.x.value / 2;
  AlgebraParser parser(1);
  request.first = parser.Parse((L"X/2+" + std::to_wstring(k)).c_str(), false).Object()->AsScalar();
  const auto graph = document->AddFunction(request);
  ASSERT_NE(graph, nullptr);
  Paint();

  // Without a curve-approximation renderer nothing draws the count, so no value edit follows.
  view->images.Set(znRendererKind::CurveApproximation, nullptr);
  auto* mode = Start<znDrawCurveApproximationMode>();
  EXPECT_EQ(mode->GetModeId(), kDrawCurveApproximationModeId);
  EXPECT_EQ(frame->prompts.back(), "Drawing Curve Approximation");
  const double unit = view->GetGeometry()->PixelsToModel(1).value;
  const auto at = [&](double pixels) {
    const double x = middle.x.value + pixels * unit;
    return view->GetGeometry()->ModelToDevice(s_point(x, x / 2 + k));
  };
  // From right to left: the stretch still runs from the smaller x.
  TraceClicks(at, {120, 60, 0, -60, -120});
  ASSERT_NE(mode->lastApproximation, nullptr);
  EXPECT_EQ(TakeSteps(), (std::vector<wxString>{"Add Curve Approximation"}));
  const auto approximation =
      std::dynamic_pointer_cast<znCurveApproximation>(mode->lastApproximation);
  ASSERT_NE(approximation, nullptr);
  EXPECT_EQ(approximation->GetCount().Value().value, 5);
  EXPECT_TRUE(approximation->IsCountSymbolic());
}

}  // namespace
