// The view's mouse routing: the temporary right-button drag, the release it consumes, entering
// with the button down, and the wheel.
#include <gtest/gtest.h>

#include <algorithm>

#include <wx/uiaction.h>

#include "document/znDoc.h"
#include "render/geometry/znViewGeometry.h"
#include "view/modes/znDragGridMode.h"
#include "view/modes/znModeId.h"
#include "view/tests/support/ViewWindowTest.h"
#include "view/tests/support/YieldUntil.h"
#include "view/znCanvas.h"
#include "view/znDrawView.h"

namespace {

using MouseRoutingTest = ViewWindowTest;
using Log = std::vector<std::string>;

// Feeds mouse events to the view and checks which mode receives them, when a temporary mode comes
// and goes, and what changes in the geometry and the document. Most tests put a logging mode at
// the bottom of the stack and then send synthetic presses, motions and releases, reading the mode
// id, the temporaryPan flag or the log after each. A right drag needs its events in order: the
// press, a motion that pushes the drag mode, then the release that pops it. The last test drives
// the real pointer instead, so it has to wait for each event to arrive before sending the next.
long CountMouseEntries(const Log& entries, const std::string& entry) {
  return std::count(entries.begin(), entries.end(), entry);
}

TEST_F(MouseRoutingTest, ARightDragPushesTheTemporaryDragGridMode) {
  struct Case {
    bool zSwitch;
    bool control;
    bool alt;
    int id;
  };
  // Without modifiers the z switch decides: off moves the geometry, on pans. Control turns the
  // move into a pan, Alt turns the pan into a move, and with both held Alt wins, as the last row
  // shows.
  const Case cases[] = {
      {false, false, false, kMoveGeometryModeId}, {false, true, false, kPanViewModeId},
      {true, false, false, kPanViewModeId},       {true, false, true, kMoveGeometryModeId},
      {false, true, true, kMoveGeometryModeId},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "z " << c.zSwitch << " control " << c.control << " alt " << c.alt);
    SetLoggingMode(kSelectModeId, "select");
    // The setting is the reverse of the switch: with z off the zoom keys scale the geometry, and a
    // plain right drag moves it.
    znDrawView::zoomScalesGeometryDefault = !c.zSwitch;
    // The case is captured by copy, because the static query keeps this function after the loop
    // variable is gone.
    znDrawView::keyStateQuery = [c](wxKeyCode key) {
      return key == WXK_CONTROL ? c.control : key == WXK_ALT ? c.alt : false;
    };
    SendMouse(wxEVT_RIGHT_DOWN, wxPoint(100, 100), 2);
    // The mode is checked after this motion and not after the press, since a press alone may still
    // turn out to be a click.
    SendMouse(wxEVT_MOTION, wxPoint(110, 100), 2);
    EXPECT_EQ(view->GetCurrentModeId(), c.id);
    EXPECT_TRUE(view->temporaryPan);
    // The select mode stays below the temporary one, so the release can return to it by popping.
    EXPECT_EQ(view->modes.size(), 2u);
    SendMouse(wxEVT_RIGHT_UP, wxPoint(110, 100));
    EXPECT_EQ(view->GetCurrentModeId(), kSelectModeId);
    EXPECT_FALSE(view->temporaryPan);
  }
}

// Escape in the middle of a right drag sets the select mode: the next drag gets its own
// temporary mode again.
TEST_F(MouseRoutingTest, EscapeDuringARightDragLeavesNoStaleTemporaryPan) {
  SendMouse(wxEVT_RIGHT_DOWN, wxPoint(100, 100), 2);
  SendMouse(wxEVT_MOTION, wxPoint(110, 100), 2);
  ASSERT_EQ(view->GetCurrentModeId(), kMoveGeometryModeId);
  // Escape arrives while the right button is still down, so the drag mode goes away before its
  // release has been seen.
  SendKeyDown(WXK_ESCAPE);
  EXPECT_EQ(view->GetCurrentModeId(), kSelectModeId);
  // A flag left set here would make the view believe that a temporary mode is still on the stack.
  EXPECT_FALSE(view->temporaryPan);
  // This late release has no drag left to end; it must leave the view ready for the next press.
  SendMouse(wxEVT_RIGHT_UP, wxPoint(110, 100));
  SendMouse(wxEVT_RIGHT_DOWN, wxPoint(100, 100), 2);
  SendMouse(wxEVT_MOTION, wxPoint(120, 100), 2);
  EXPECT_EQ(view->GetCurrentModeId(), kMoveGeometryModeId);
  SendMouse(wxEVT_RIGHT_UP, wxPoint(120, 100));
  EXPECT_EQ(view->GetCurrentModeId(), kSelectModeId);
}

TEST_F(MouseRoutingTest, TheReleaseAfterADragThatMovedIsConsumedAndAClickIsNot) {
  SetLoggingMode(kSelectModeId, "select");
  znViewGeometry* geometry = view->GetGeometry();
  // A copy taken before the drag, to compare with the origin after it.
  const s_point origin = geometry->GetModelOrigin();
  SendMouse(wxEVT_RIGHT_DOWN, wxPoint(100, 100), 2);
  // The first motion starts the drag mode, and the second gives it a distance to move the figure.
  SendMouse(wxEVT_MOTION, wxPoint(101, 100), 2);
  SendMouse(wxEVT_MOTION, wxPoint(140, 130), 2);
  Screenshot("dragged");
  EXPECT_NE(geometry->GetModelOrigin().x.value, origin.x.value);
  // SendMouse tells whether the event was skipped, that is, passed on for further handling. False
  // means the view kept the release for itself.
  const bool releaseSkipped = SendMouse(wxEVT_RIGHT_UP, wxPoint(140, 130));
  EXPECT_FALSE(releaseSkipped) << "a context menu would follow the drag";
  // The figure moved as one undo step.
  ASSERT_FALSE(document->storedSteps.empty());
  EXPECT_EQ(document->storedSteps.back(), "Move Geometry");
  EXPECT_TRUE(document->IsModified());

  // A click without motion goes on to the context menu.
  EXPECT_TRUE(SendMouse(wxEVT_RIGHT_DOWN, wxPoint(50, 50), 2));
  // Skipped this time: with no motion since the press there was no drag, so the release may open
  // the menu.
  EXPECT_TRUE(SendMouse(wxEVT_RIGHT_UP, wxPoint(50, 50)));
  // So does a drag that moved nothing.
  SendMouse(wxEVT_RIGHT_DOWN, wxPoint(50, 50), 2);
  // A motion to the same position as the press: the distance is zero, so the release must still
  // count as a click.
  SendMouse(wxEVT_MOTION, wxPoint(50, 50), 2);
  EXPECT_TRUE(SendMouse(wxEVT_RIGHT_UP, wxPoint(50, 50)));
}

TEST_F(MouseRoutingTest, EnteringWithTheLeftButtonDownSwallowsTheDragUntilTheButtonIsUp) {
  SetLoggingMode(kSelectModeId, "select");
  SendMouse(wxEVT_ENTER_WINDOW, wxPoint(0, 300), 1);
  EXPECT_EQ(view->GetCurrentModeId(), kDragFromOutsideModeId);
  EXPECT_TRUE(view->pointerInside);
  // With the button still held, the motion belongs to a drag that began outside the window, so the
  // select mode below must not take it for its own.
  SendMouse(wxEVT_MOTION, wxPoint(10, 300), 1);
  EXPECT_EQ(view->GetCurrentModeId(), kDragFromOutsideModeId);
  TakeLog();
  // A motion without the button is enough to end the mode. No release is sent, as it could have
  // happened outside the window, where the view would not see it.
  SendMouse(wxEVT_MOTION, wxPoint(20, 300));
  EXPECT_EQ(view->GetCurrentModeId(), kSelectModeId);
  // Entering without the button pushes nothing.
  SendMouse(wxEVT_LEAVE_WINDOW, wxPoint(-1, 300));
  EXPECT_FALSE(view->pointerInside);
  SendMouse(wxEVT_ENTER_WINDOW, wxPoint(0, 300));
  EXPECT_EQ(view->GetCurrentModeId(), kSelectModeId);
}

TEST_F(MouseRoutingTest, AWheelNotchReachesTheModeOnceAndZooms) {
  auto mode = SetLoggingMode(kSelectModeId, "select");
  znViewGeometry* geometry = view->GetGeometry();
  struct Case {
    int rotation;
    bool scales;
  };
  // Zoom in or scale up forwards, out or down backwards, nothing at 0.
  const Case cases[] = {{120, false}, {-120, false}, {0, false},
                        {120, true},  {-120, true},  {0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "rotation " << c.rotation << " scales " << c.scales);
    znDrawView::zoomScalesGeometryDefault = c.scales;
    // Read afresh for each case, because the notches before it have already changed the zoom and
    // the scale.
    const double zoom = geometry->ScaleToDevice().value;
    const double scale = geometry->GetModelScale();
    // Empties the log, so the count below covers this one notch.
    TakeLog();
    SendMouse(wxEVT_MOUSEWHEEL, wxPoint(400, 300), 0, 0, c.rotation);
    EXPECT_EQ(CountMouseEntries(TakeLog(), "select mouse wheel"), 1);
    const double zoomAfter = geometry->ScaleToDevice().value;
    const double scaleAfter = geometry->GetModelScale();
    // One notch changes one of the two values at most. With rotation 120 and scales false, the
    // zoom must grow while the model scale stays equal; with scales true it is the other way
    // round.
    if (c.rotation == 0 || c.scales) {
      EXPECT_DOUBLE_EQ(zoomAfter, zoom);
    }
    if (c.rotation == 0 || !c.scales) {
      EXPECT_DOUBLE_EQ(scaleAfter, scale);
    }
    if (c.rotation > 0) {
      EXPECT_GT(c.scales ? scaleAfter : zoomAfter, c.scales ? scale : zoom);
    }
    if (c.rotation < 0) {
      EXPECT_LT(c.scales ? scaleAfter : zoomAfter, c.scales ? scale : zoom);
    }
  }
}

TEST_F(MouseRoutingTest, PressesRecordTheModelPointUnderThePointer) {
  SetLoggingMode(kSelectModeId, "select");
  const s_point target(3, -2);
  const wxPoint at = view->GetGeometry()->ModelToDevice(target);
  SendMouse(wxEVT_LEFT_DOWN, at, 1);
  const s_point stored = document->mousePosition;
  // Device points are whole pixels, so converting the target there and back can shift it by a
  // fraction of a pixel. The size of one pixel in model units is therefore the tolerance.
  const double pixel = view->GetGeometry()->GetPixelModelSize();
  EXPECT_NEAR(stored.x.value, 3, pixel);
  EXPECT_NEAR(stored.y.value, -2, pixel);
}

// Through the toolkit's own input: the pointer really moves over the canvas.
TEST_F(MouseRoutingTest, SimulatedRightDragMovesTheGeometryAndLeavesTheSelectMode) {
  auto mode = SetLoggingMode(kSelectModeId, "select");
  ASSERT_TRUE(EnsureCanvasSize());
  znViewGeometry* geometry = view->GetGeometry();
  const double before = geometry->GetModelOrigin().x.value;
  wxUIActionSimulator simulator;
  // The simulator takes screen coordinates, while ModelToDevice gives positions within the canvas.
  const wxPoint start = canvas->ClientToScreen(geometry->ModelToDevice(s_point(0, 0)));
  simulator.MouseMove(start);
  // Waits until the mode has seen the pointer, so the press below lands on the canvas and not
  // where the pointer was before.
  ASSERT_TRUE(YieldUntil([&] { return mode->lastMouse != wxDefaultPosition; }));
  Screenshot("pointer-at-origin");
  simulator.MouseDown(wxMOUSE_BTN_RIGHT);
  // A move that overtakes the press is no drag: the press must have arrived first.
  ASSERT_TRUE(YieldUntil(
      [&] { return std::find(log->begin(), log->end(), "select mouse rightdown") != log->end(); }));
  for (int step = 1; step <= 5; ++step) {
    simulator.MouseMove(start + wxPoint(10 * step, 5 * step));
    // The drag mode keeps its last position in canvas coordinates, so the screen position is
    // converted back for the comparison. Step 3, for example, lies 30 right and 15 down from the
    // start.
    const wxPoint client = canvas->ScreenToClient(start + wxPoint(10 * step, 5 * step));
    // The first move starts the drag mode; every later one must reach it before the next.
    ASSERT_TRUE(YieldUntil([&] {
      // The cast gives null while the logging mode is still on top, so the wait goes on until the
      // first motion has pushed the drag mode.
      auto* drag = dynamic_cast<znDragGridMode*>(view->CurrentMode().get());
      return drag && drag->lastX == client.x && drag->lastY == client.y;
    })) << "move "
        << step;
  }
  ASSERT_TRUE(YieldUntil([&] { return geometry->GetModelOrigin().x.value != before; }));
  EXPECT_EQ(view->GetCurrentModeId(), kMoveGeometryModeId);
  Screenshot("geometry-moved");
  simulator.MouseUp(wxMOUSE_BTN_RIGHT);
  // The release also travels through the event loop, so the return to the select mode is awaited
  // before the flag is checked.
  ASSERT_TRUE(YieldUntil([&] { return view->GetCurrentModeId() == kSelectModeId; }));
  EXPECT_FALSE(view->temporaryPan);
}

}  // namespace
