// Panning the view and moving the geometry: the undo step of a move, and the switch Control
// makes.
#include <gtest/gtest.h>

#include "document/znDoc.h"
#include "render/geometry/znViewGeometry.h"
#include "view/modes/znDragGridMode.h"
#include "view/modes/znModeId.h"
#include "view/tests/support/ViewWindowTest.h"
#include "view/znDrawView.h"

namespace {

// Start sets up the mode with a clean undo record, and Drag plays a complete gesture. The tests
// then compare the view, the stored steps and the modified flag.
class DragGridModeTest : public ViewWindowTest {
 protected:
  znDragGridMode* Start(bool panning) {
    auto mode = std::make_shared<znDragGridMode>(view, panning, true);
    // Taken before the move empties the shared pointer. The view owns the mode from then on, so
    // the pointer is good only while the view keeps it.
    znDragGridMode* raw = mode.get();
    view->SetMode(std::move(mode));
    // Done after SetMode, so that whatever the mode change recorded is not counted among the steps
    // of the test.
    document->Modify(false);
    document->storedSteps.clear();
    document->baseSnapshotStored = true;
    return raw;
  }
  void Drag(wxPoint from, wxPoint to) {
    SendMouse(wxEVT_LEFT_DOWN, from, 1);
    // The first motion stays at the press point, so the whole distance is covered by the second.
    SendMouse(wxEVT_MOTION, from, 1);
    SendMouse(wxEVT_MOTION, to, 1);
    SendMouse(wxEVT_LEFT_UP, to);
  }
};

// The drag goes from (100, 100) to (130, 80), so a fixed model point must appear 30 pixels further
// right and 20 higher, give or take a pixel of rounding. Neither an undo step nor a modified
// document may result.
TEST_F(DragGridModeTest, PanningMovesThePageAndRecordsNothing) {
  Start(true);
  znViewGeometry* geometry = view->GetGeometry();
  const s_point model(1, 1);
  const wxPoint before = geometry->ModelToDevice(model);
  Drag(wxPoint(100, 100), wxPoint(130, 80));
  const wxPoint after = geometry->ModelToDevice(model);
  EXPECT_NEAR(after.x - before.x, 30, 1);
  EXPECT_NEAR(after.y - before.y, -20, 1);
  EXPECT_TRUE(document->storedSteps.empty());
  EXPECT_FALSE(document->IsModified());
  EXPECT_EQ(view->GetCurrentModeId(), kPanViewModeId);
}

// Here the model origin itself shifts, so the document changes: moving 10 pixels to the right
// raises the origin's x and stores a single step for the whole drag.
TEST_F(DragGridModeTest, MovingTheGeometryIsOneUndoStep) {
  Start(false);
  znViewGeometry* geometry = view->GetGeometry();
  const s_point origin = geometry->GetModelOrigin();
  Drag(wxPoint(100, 100), wxPoint(110, 100));
  EXPECT_GT(geometry->GetModelOrigin().x.value, origin.x.value);
  EXPECT_EQ(document->storedSteps, (std::vector<wxString>{"Move Geometry"}));
  EXPECT_TRUE(document->IsModified());
  // A press and release without motion records nothing.
  document->storedSteps.clear();
  SendMouse(wxEVT_LEFT_DOWN, wxPoint(5, 5), 1);
  SendMouse(wxEVT_LEFT_UP, wxPoint(5, 5));
  EXPECT_TRUE(document->storedSteps.empty());
}

// Panning chosen from the start must outlast the release of Control too, unlike panning that
// Control switched on in the move mode.
TEST_F(DragGridModeTest, ThePanToolKeepsPanningAcrossKeyReleases) {
  znDragGridMode* mode = Start(true);
  for (int code : {int('A'), int(WXK_SHIFT), int(WXK_CONTROL), int(WXK_ALT)}) {
    SendKeyDown(code);
    SendKeyUp(code);
    EXPECT_TRUE(mode->panning) << code;
    EXPECT_EQ(view->GetCurrentModeId(), kPanViewModeId);
  }
}

// Pressing Control changes the flag, the mode id and the prompt together, and only the release of
// Control itself changes them back.
TEST_F(DragGridModeTest, ASwitchThatControlMadeRevertsOnItsRelease) {
  znDragGridMode* mode = Start(false);
  SendKeyDown(WXK_CONTROL, wxMOD_CONTROL);
  EXPECT_TRUE(mode->panning);
  EXPECT_EQ(view->GetCurrentModeId(), kPanViewModeId);
  EXPECT_EQ(mode->GetPrompt(), "Panning view");
  // Another key released while Control is held keeps panning.
  SendKeyDown('A', wxMOD_CONTROL);
  SendKeyUp('A', wxMOD_CONTROL);
  EXPECT_TRUE(mode->panning);
  // GTK reports Control as held in Control's own release.
  SendKeyUp(WXK_CONTROL, wxMOD_CONTROL);
  EXPECT_FALSE(mode->panning);
  EXPECT_EQ(mode->GetPrompt(), "Moving geometry");
}

// Pressing Control stores the 20 pixels moved so far as a step at once. The next 20 pixels pan the
// view, so the release adds no second step.
TEST_F(DragGridModeTest, ControlInTheMiddleOfAMoveKeepsTheStepMadeSoFar) {
  znDragGridMode* mode = Start(false);
  SendMouse(wxEVT_LEFT_DOWN, wxPoint(100, 100), 1);
  SendMouse(wxEVT_MOTION, wxPoint(100, 100), 1);
  SendMouse(wxEVT_MOTION, wxPoint(120, 100), 1);
  SendKeyDown(WXK_CONTROL, wxMOD_CONTROL);
  EXPECT_TRUE(mode->panning);
  EXPECT_EQ(document->storedSteps, (std::vector<wxString>{"Move Geometry"}));
  SendMouse(wxEVT_MOTION, wxPoint(140, 100), 1);
  SendMouse(wxEVT_LEFT_UP, wxPoint(140, 100));
  EXPECT_EQ(document->storedSteps.size(), 1u);
}

}  // namespace
