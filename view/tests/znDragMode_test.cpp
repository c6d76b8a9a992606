// Dragging the selection: motion coalesced into one step per idle, one "Drag" step per drag,
// nothing stored by a drag that never moved, and a constrained figure kept consistent.
#include <gtest/gtest.h>

#include <cmath>

#include "document/results/znValueObject.h"
#include "document/znDoc.h"
#include "engine/nodes/SymScalar.h"
#include "view/modes/znDragMode.h"
#include "view/modes/znModeId.h"
#include "view/tests/support/FigureViewTest.h"

namespace {

// The tests depend on the split between motions, which only note where the pointer is, and Idle,
// which solves the figure for the latest position.
class DragModeTest : public FigureViewTest {
 protected:
  // Presses on the item and moves 4 pixels: the drag mode is current and has its first motion.
  void StartDrag(const wxPoint& at) {
    SendMouse(wxEVT_LEFT_DOWN, at, 1);
    SendMouse(wxEVT_MOTION, at + wxPoint(4, 0), 1);
    // A failing ASSERT returns from this helper only; the test that called it goes on.
    ASSERT_EQ(view->GetCurrentModeId(), kDragModeId);
    wxTheApp->ProcessPendingEvents();
  }
  static double Distance(const s_point& p, const s_point& q) {
    return std::hypot((p.x - q.x).value, (p.y - q.y).value);
  }
};

TEST_F(DragModeTest, ManyMotionsBeforeAnIdleAreOneDragStepOverTheWholeWay) {
  const auto a = PointAt({300, 300}), b = PointAt({400, 300});
  Paint();
  ForgetSteps();
  const wxPoint start = DeviceOf(a);
  const s_point before = Position(a), other = Position(b);
  StartDrag(start);
  // Read once the drag is under way, so only solves caused by the motions below are counted.
  const int solves = document->solveCount;
  // The last motion ends at (4 + 50, 50), that is (54, 50) from the press. Until Idle runs there
  // is no solve and the point stays where it was.
  for (int i = 1; i <= 50; ++i) SendMouse(wxEVT_MOTION, start + wxPoint(4 + i, i), 1);
  EXPECT_EQ(document->solveCount, solves);
  EXPECT_EQ(Position(a).x.value, before.x.value);
  Idle();
  EXPECT_EQ(document->solveCount, solves + 1);
  // The offset is measured from the press, so it includes the 4 pixels that started the drag.
  const s_vector want = ModelOffset(wxPoint(54, 50));
  EXPECT_NEAR((Position(a) - before).x.value, want.x.value, 1e-9);
  EXPECT_NEAR((Position(a) - before).y.value, want.y.value, 1e-9);
  EXPECT_EQ(Position(b).x.value, other.x.value);
  // An idle with the pointer where it was does nothing.
  Idle();
  EXPECT_EQ(document->solveCount, solves + 1);

  SendMouse(wxEVT_LEFT_UP, start + wxPoint(54, 50));
  EXPECT_EQ(view->GetCurrentModeId(), kSelectModeId);
  EXPECT_EQ(TakeSteps(), (std::vector<wxString>{"Drag"}));
}

// The drag mode was entered by the 4 pixel motion, but no Idle follows, so the point has not moved
// when the button comes up at that same place. Such a drag leaves no undo step.
TEST_F(DragModeTest, ADragThatNeverMovedStoresNothing) {
  const auto a = PointAt({300, 300});
  Paint();
  ForgetSteps();
  const s_point before = Position(a);
  StartDrag(DeviceOf(a));
  SendMouse(wxEVT_LEFT_UP, DeviceOf(a) + wxPoint(4, 0));
  EXPECT_EQ(view->GetCurrentModeId(), kSelectModeId);
  EXPECT_TRUE(TakeSteps().empty());
  EXPECT_EQ(Position(a).x.value, before.x.value);
}

// The sides ab and ac are held at 5 and 6 while bc is free, so the dragged corner cannot simply
// follow the pointer; the lengths must be right after each step, not just at the end.
TEST_F(DragModeTest, DraggingACornerKeepsTheConstrainedSides) {
  const auto a = PointAt({200, 400}), b = PointAt({300, 400}), c = PointAt({250, 300});
  ASSERT_NE(document->AddLineSegment(a, b), nullptr);
  ASSERT_NE(document->AddLineSegment(b, c), nullptr);
  ASSERT_NE(document->AddLineSegment(c, a), nullptr);
  const auto value = [](double v) { return MakeValueObject(SymExpression(SymScalar(ZQReal(v)))); };
  ASSERT_NE(document->AddDistanceConstraint(a, b, value(5)), nullptr);
  ASSERT_NE(document->AddDistanceConstraint(a, c, value(6)), nullptr);
  Paint();
  ForgetSteps();
  const s_point before = Position(c);
  StartDrag(DeviceOf(c));
  // Each offset is added to where c is now, after the step before it, so the pointer positions
  // build on one another.
  for (const wxPoint& by : {wxPoint(10, -3), wxPoint(25, 10), wxPoint(40, 30)}) {
    SendMouse(wxEVT_MOTION, DeviceOf(c) + by, 1);
    Idle();
    EXPECT_NEAR(Distance(Position(a), Position(b)), 5, 1e-9);
    EXPECT_NEAR(Distance(Position(a), Position(c)), 6, 1e-9);
  }
  // A figure that had not moved would satisfy the length checks as well, so this makes sure the
  // corner really travelled.
  EXPECT_GT(Distance(Position(c), before), 0.1);
  SendMouse(wxEVT_LEFT_UP, DeviceOf(c));
  // Three motions were solved one by one, yet the whole drag is stored as a single step.
  EXPECT_EQ(TakeSteps(), (std::vector<wxString>{"Drag"}));
}

}  // namespace
