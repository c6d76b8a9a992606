// Selecting and dragging with the real pointer (the toolkit's input simulator): a marquee over
// two of three points, and a corner of a constrained triangle dragged while the figure stays
// consistent. Every step waits for the event it caused before the next one.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include <wx/uiaction.h>
#include <wx/utils.h>

#include "document/results/znValueObject.h"
#include "document/znDoc.h"
#include "engine/nodes/SymScalar.h"
#include "view/modes/znDragMode.h"
#include "view/modes/znModeId.h"
#include "view/tests/support/FigureViewTest.h"
#include "view/tests/support/YieldUntil.h"

namespace {

class SimulatedSelectTest : public FigureViewTest {
 protected:
  void SetUp() override {
    FigureViewTest::SetUp();
    if (HasFatalFailure()) return;
    frame->Raise();
  }
  void TearDown() override {
    // A failed step must not leave a button or Control held for the next test.
    if (leftHeld) simulator.MouseUp(wxMOUSE_BTN_LEFT);
    if (controlHeld) simulator.KeyUp(WXK_CONTROL);
    YieldPending();
    FigureViewTest::TearDown();
  }
  // The canvas painted through the event loop, its items recorded.
  bool PaintedWith(std::size_t items) {
    view->OnUpdate(nullptr, nullptr);
    return YieldUntil([&] { return view->itemExtents.GetCount() >= items; });
  }
  // The select mode has seen the pointer at the device point.
  bool MoveTo(const wxPoint& at) {
    simulator.MouseMove(canvas->ClientToScreen(at));
    return YieldUntil([&] { return Select() && Select()->lastPosition == at; });
  }
  bool Press() {
    simulator.MouseDown(wxMOUSE_BTN_LEFT);
    leftHeld = true;
    return YieldUntil([&] { return Select() && Select()->buttonPressed; });
  }
  bool HoldControl() {
    simulator.KeyDown(WXK_CONTROL);
    controlHeld = true;
    return YieldUntil([] { return wxGetKeyState(WXK_CONTROL); });
  }
  void ReleaseControl() {
    simulator.KeyUp(WXK_CONTROL);
    controlHeld = false;
    YieldUntil([] { return !wxGetKeyState(WXK_CONTROL); });
  }
  std::set<znItem*> Selection() {
    std::set<znItem*> items;
    for (const znItemHandle& handle : document->GetSelection())
      if (auto item = handle.lock()) items.insert(item.get());
    return items;
  }
  static bool Failed(const char* step) {
    ADD_FAILURE() << "no " << step;
    return false;
  }
  // A marquee from one device point to another, with the pointer released at the end.
  bool Marquee(const wxPoint& from, const wxPoint& to) {
    if (!MoveTo(from)) return Failed("pointer at the start");
    if (!Press()) return Failed("press");
    const wxPoint middle((from.x + to.x) / 2, (from.y + to.y) / 2);
    if (!MoveTo(middle)) return Failed("pointer half way");
    if (!Select()->marqueeActive) return Failed("marquee");
    if (!MoveTo(to)) return Failed("pointer at the end");
    Screenshot("marquee");
    simulator.MouseUp(wxMOUSE_BTN_LEFT);
    leftHeld = false;
    return YieldUntil([&] { return !Select()->buttonPressed; });
  }

  wxUIActionSimulator simulator;
  bool leftHeld = false;
  bool controlHeld = false;
};

TEST_F(SimulatedSelectTest, AMarqueeSelectsTwoOfThreePointsAndWithControlTheOneInside) {
  const auto a = PointAt({200, 200}), b = PointAt({300, 250}), c = PointAt({500, 400});
  ASSERT_TRUE(PaintedWith(3));
  Screenshot("three-points");
  // From above a to just past b's centre: a lies inside, b is only touched.
  ASSERT_TRUE(Marquee({170, 170}, {301, 251}));
  EXPECT_EQ(Selection(), (std::set<znItem*>{a.get(), b.get()}));
  Screenshot("two-selected");

  // Pressed away from the first press, so the toolkit sees no double click.
  ASSERT_TRUE(HoldControl());
  ASSERT_TRUE(Marquee({150, 150}, {301, 251}));
  ReleaseControl();
  EXPECT_EQ(Selection(), (std::set<znItem*>{a.get()}));
  Screenshot("one-inside");
  (void)c;
}

TEST_F(SimulatedSelectTest, DraggingACornerOfAConstrainedTriangleKeepsItsSide) {
  const auto a = PointAt({250, 400}), b = PointAt({350, 400}), c = PointAt({300, 300});
  ASSERT_NE(document->AddLineSegment(a, b), nullptr);
  ASSERT_NE(document->AddLineSegment(b, c), nullptr);
  ASSERT_NE(document->AddLineSegment(c, a), nullptr);
  ASSERT_NE(
      document->AddDistanceConstraint(a, b, MakeValueObject(SymExpression(SymScalar(ZQReal(5))))),
      nullptr);
  ForgetSteps();
  ASSERT_TRUE(PaintedWith(6));
  Screenshot("triangle");
  const auto side = [&] {
    const s_point p = Position(a), q = Position(b);
    return std::hypot((p.x - q.x).value, (p.y - q.y).value);
  };
  ASSERT_NEAR(side(), 5, 1e-9);
  const s_point before = Position(c);
  const wxPoint start = DeviceOf(c);
  ASSERT_TRUE(MoveTo(start));
  ASSERT_TRUE(Press());
  ASSERT_NE(Select()->pressTarget, nullptr);
  ASSERT_EQ(Select()->pressTarget->item.lock(), c);

  // The first move past the threshold hands the drag to the drag mode.
  simulator.MouseMove(canvas->ClientToScreen(start + wxPoint(6, 0)));
  ASSERT_TRUE(YieldUntil([&] { return view->GetCurrentModeId() == kDragModeId; }));
  for (const wxPoint& by : {wxPoint(20, 5), wxPoint(40, 15), wxPoint(60, 30)}) {
    const wxPoint to = start + by;
    simulator.MouseMove(canvas->ClientToScreen(to));
    ASSERT_TRUE(YieldUntil([&] {
      // Idle time moves the figure; the loop's own idle events are not waited for.
      wxTheApp->ProcessIdle();
      auto* drag = dynamic_cast<znDragMode*>(view->CurrentMode().get());
      return drag && drag->last == to;
    }));
    EXPECT_NEAR(side(), 5, 1e-9);
  }
  Screenshot("dragged");
  simulator.MouseUp(wxMOUSE_BTN_LEFT);
  leftHeld = false;
  ASSERT_TRUE(YieldUntil([&] { return view->GetCurrentModeId() == kSelectModeId; }));
  EXPECT_GT(std::hypot((Position(c) - before).x.value, (Position(c) - before).y.value), 1.0);
  EXPECT_NEAR(side(), 5, 1e-9);
  EXPECT_EQ(TakeSteps(), (std::vector<wxString>{"Drag"}));
  ASSERT_TRUE(PaintedWith(6));
  Screenshot("released");
}

}  // namespace
