// The view's mode stack: the order of a mode change's announcements, the return to selecting,
// modes that pop themselves and Escape; the pointer's position in the status bar.
#include <gtest/gtest.h>

#include <wx/uiaction.h>

#include "render/geometry/znViewGeometry.h"
#include "view/modes/znModeId.h"
#include "view/modes/znSelectMode.h"
#include "view/tests/support/ViewWindowTest.h"
#include "view/tests/support/YieldUntil.h"
#include "view/znCanvas.h"
#include "view/znDrawView.h"

namespace {

using ModeStackTest = ViewWindowTest;
using Log = std::vector<std::string>;

TEST_F(ModeStackTest, ChoosingTheCurrentToolAgainSelectsAndBothPanelsShowIt) {
  SetLoggingMode(kDrawPointModeId);
  view->SetMode(MakeMode(kDrawPointModeId, "again"));
  ASSERT_EQ(view->modes.size(), 1u);
  EXPECT_EQ(view->GetCurrentModeId(), kSelectModeId);
  EXPECT_NE(dynamic_cast<znSelectMode*>(view->CurrentMode().get()), nullptr);
  const auto states = frame->TakePanelStates();
  ASSERT_GE(states.size(), 2u);
  // The last two states: the select button pressed in both panels, drawing panel first.
  const auto& drawing = states[states.size() - 2];
  const auto& annotations = states.back();
  EXPECT_EQ(drawing.panel, "wxID_PANEL_DRAWING_AUI");
  EXPECT_EQ(annotations.panel, "wxID_PANEL_ANNOTATIONS_AUI");
  for (const auto& state : {drawing, annotations}) {
    EXPECT_EQ(state.kind, 1);
    EXPECT_EQ(state.value, kSelectModeId);
  }
  EXPECT_EQ(frame->prompts.back(), "Selecting");
  Screenshot("select-mode");
}

TEST_F(ModeStackTest, PushAndPopAnnounceInOrder) {
  SetLoggingMode(kDrawLineModeId, "below");
  view->altDown = view->controlDown = view->shiftDown = true;
  view->PushMode(MakeMode(kZoomSelectModeId, "above"));
  EXPECT_EQ(TakeLog(), (Log{"below deactivate", "above prompt", "above cursor", "above activate"}));
  EXPECT_FALSE(view->altDown || view->controlDown || view->shiftDown);
  auto states = frame->TakePanelStates();
  ASSERT_EQ(states.size(), 2u);
  EXPECT_EQ(states[0].value, kZoomSelectModeId);
  EXPECT_EQ(frame->prompts.back(), "above");

  view->controlDown = true;
  view->PopMode();
  EXPECT_EQ(TakeLog(), (Log{"above deactivate", "below prompt", "below cursor", "below activate",
                            "above destroyed"}));
  EXPECT_FALSE(view->controlDown);
  states = frame->TakePanelStates();
  ASSERT_EQ(states.size(), 2u);
  EXPECT_EQ(states[1].value, kDrawLineModeId);
}

TEST_F(ModeStackTest, PoppingEveryModeReleasesAllPanelButtons) {
  SetLoggingMode(kDrawLineModeId, "one");
  view->PushMode(MakeMode(kTextModeId, "two"));
  frame->TakePanelStates();
  view->PopAllModes();
  EXPECT_TRUE(view->modes.empty());
  EXPECT_EQ(view->GetCurrentModeId(), -1);
  const auto states = frame->TakePanelStates();
  // "one" is activated once on the way down, then both panels are released.
  ASSERT_EQ(states.size(), 4u);
  EXPECT_EQ(states[2].kind, 0);
  EXPECT_EQ(states[3].kind, 0);
}

TEST_F(ModeStackTest, AModeThatPopsItselfFinishesItsCallBeforeTheModeBelowActivates) {
  SetLoggingMode(kDrawLineModeId, "below");
  auto above = MakeMode(kZoomSelectModeId, "above");
  LoggingMode* raw = above.get();
  raw->onMouse = [this, raw](wxMouseEvent&) {
    view->PopMode();
    raw->Write("after pop");
  };
  view->PushMode(std::move(above));
  TakeLog();
  SendMouse(wxEVT_LEFT_DOWN, wxPoint(10, 10), 1);
  EXPECT_EQ(TakeLog(),
            (Log{"above mouse leftdown", "above deactivate", "below prompt", "below cursor",
                 "below activate", "above after pop", "above destroyed"}));
  EXPECT_EQ(view->GetCurrentModeId(), kDrawLineModeId);
}

TEST_F(ModeStackTest, EscapeCancelsAndLeavesAFreshSelectMode) {
  SetLoggingMode(kDrawCircleModeId, "drawing");
  SendKeyDown(WXK_ESCAPE);
  const Log entries = TakeLog();
  ASSERT_FALSE(entries.empty());
  EXPECT_EQ(entries.front(), "drawing cancel");
  EXPECT_EQ(view->modes.size(), 1u);
  EXPECT_EQ(view->GetCurrentModeId(), kSelectModeId);

  // A select mode is made afresh, also from an empty stack and from a select mode.
  const auto* before = view->CurrentMode().get();
  SendKeyDown(WXK_ESCAPE);
  EXPECT_NE(view->CurrentMode().get(), before);
  EXPECT_EQ(view->GetCurrentModeId(), kSelectModeId);
  view->PopAllModes();
  SendKeyDown(WXK_ESCAPE);
  EXPECT_EQ(view->modes.size(), 1u);
  EXPECT_EQ(view->GetCurrentModeId(), kSelectModeId);
}

// Through the toolkit's own keyboard: the canvas hands the key to the view.
TEST_F(ModeStackTest, ASimulatedEscapeReachesTheModeThroughTheCanvas) {
  SetLoggingMode(kDrawCircleModeId, "drawing");
  frame->Raise();
  view->FocusCanvas();
  ASSERT_TRUE(YieldUntilKeysReach(canvas));
  Screenshot("drawing-mode");
  wxUIActionSimulator simulator;
  simulator.Char(WXK_ESCAPE);
  ASSERT_TRUE(YieldUntil([&] { return view->GetCurrentModeId() == kSelectModeId; }));
  const Log entries = TakeLog();
  ASSERT_FALSE(entries.empty());
  EXPECT_EQ(entries.front(), "drawing cancel");
  Screenshot("select-mode");
}

TEST_F(ModeStackTest, EndingTheModeClearsTheSelectionFirst) {
  SetLoggingMode(kDrawLineModeId, "line");
  view->EndCurrentMode();
  EXPECT_EQ(TakeLog(), (Log{"line end"}));
  EXPECT_EQ(document->GetSelectionCount(), 0);
}

// The select mode reports each motion in model coordinates, shown at the next idle event and not
// before (a status text repaints the window at once); a model point shows as it is.
TEST_F(ModeStackTest, ThePointerAndModelPositionsShowInTheStatusBar) {
  ASSERT_TRUE(EnsureCanvasSize());
  view->SetMode(std::make_shared<znSelectMode>(view));
  znViewGeometry* geometry = view->GetGeometry();
  ASSERT_NE(geometry, nullptr);
  const s_point model(ZQReal(3.25), ZQReal(-1.5));
  const wxPoint device = geometry->ModelToDevice(model);
  frame->positions.clear();
  SendMouse(wxEVT_MOTION, device);
  EXPECT_TRUE(frame->positions.empty());
  wxIdleEvent idle;
  view->OnIdle(idle);
  ASSERT_EQ(frame->positions.size(), 1u);
  view->OnIdle(idle);
  EXPECT_EQ(frame->positions.size(), 1u);
  const s_point back = geometry->DeviceToModel(device);
  EXPECT_EQ(frame->positions.back(), "(" + wxString::FromCDouble(back.get_x().value, 2) + "," +
                                         wxString::FromCDouble(back.get_y().value, 2) + ")");
  EXPECT_NEAR(back.get_x().value, 3.25, 0.1);
  view->ShowModelPosition(model);
  view->OnIdle(idle);
  EXPECT_EQ(frame->positions.back(), "(3.25,-1.50)");
}

}  // namespace
