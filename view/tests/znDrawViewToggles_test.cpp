// The view's display switches: axes and grid, page boundaries in every window, hiding and
// showing, and the output pane.
#include <gtest/gtest.h>

#include <wx/xrc/xmlres.h>

#include <memory>

#include "document/items/znPoint.h"
#include "document/model/znDocUndo.h"
#include "document/znDoc.h"
#include "engine/nodes/SymScalar.h"
#include "toolkit/wxDocManagerEx.h"
#include "view/tests/support/ProgramDisplayDefaults.h"
#include "view/tests/support/ViewWindowTest.h"
#include "view/znCanvas.h"
#include "view/znDrawView.h"
#include "view/znFramePage.h"

namespace {

// Every test begins with one command already stored, so a step count taken before a command and
// again after it differs only by what that command stored.
class ToggleTest : public ViewWindowTest {
 protected:
  ProgramDisplayDefaults defaults_;
  void SetUp() override {
    ViewWindowTest::SetUp();
    // A failed ASSERT in the base's SetUp returns only from that function. Without this check the
    // block below would run on a document that may not exist.
    if (HasFatalFailure()) return;
    // The document's first command also stores the state before it.
    { znDocUndo base(document, "base"); }
  }
  bool Grid() const { return view->majorGridProperties.GetVisible(znDrawView::kMajorGridCategory); }
  // The event starts out enabled, so a false result can only come from a handler that disabled it;
  // an id that no handler answers reads as enabled.
  bool Enabled(const char* name) {
    wxUpdateUIEvent update(wxXmlResource::GetXRCID(name));
    update.Enable(true);
    view->ProcessEvent(update);
    return update.GetEnabled();
  }
};

TEST_F(ToggleTest, ToggleGridCyclesNothingAxesAxesAndGridOneStepEach) {
  view->axesProperties.SetVisible(true);
  view->majorGridProperties.SetVisible(true);
  const std::pair<bool, bool> expected[] = {{false, false}, {true, false}, {true, true}};
  for (const auto& [axes, grid] : expected) {
    // Counted anew for each press. The ASSERT on the new count also ensures that back() is not
    // called on an empty list.
    const std::size_t steps = document->storedSteps.size();
    SendCommand("VIEW_TOGGLE_GRID");
    EXPECT_EQ(view->AxesVisible(), axes);
    EXPECT_EQ(Grid(), grid);
    ASSERT_EQ(document->storedSteps.size(), steps + 1);
    EXPECT_EQ(document->storedSteps.back(), "Toggle Grid");
  }
  // From grid alone the first press shows both.
  view->axesProperties.SetVisible(false);
  // The loop ended with both shown, so hiding the axes gives the grid alone, a state that is not
  // among the three the cycle passes through.
  SendCommand("VIEW_TOGGLE_GRID");
  EXPECT_TRUE(view->AxesVisible());
  EXPECT_TRUE(Grid());
  SendCommand("VIEW_AXES");
  EXPECT_FALSE(view->AxesVisible());
  EXPECT_EQ(document->storedSteps.back(), "Toggle Axes");
}

TEST_F(ToggleTest, PageBoundariesFollowTheProgramsSwitchInEveryWindowWithoutAStep) {
  auto* second = dynamic_cast<znDoc*>(manager->CreateDocument(wxString(), wxDOC_NEW));
  ASSERT_NE(second, nullptr);
  znDisplayProperties::SetDefaultVisible(true, znDrawView::kPageBoundaryCategory);
  const std::size_t steps = document->storedSteps.size();
  document->Modify(false);
  // Built by hand because the event's int carries the check state: 0 is what IsChecked() reads as
  // unchecked.
  wxCommandEvent off(wxEVT_MENU, wxXmlResource::GetXRCID("VIEW_PAGE_BOUNDARIES"));
  off.SetInt(0);
  view->ProcessEvent(off);
  EXPECT_FALSE(znDisplayProperties().GetVisible(znDrawView::kPageBoundaryCategory));
  EXPECT_EQ(document->storedSteps.size(), steps);
  EXPECT_FALSE(document->IsModified());
  // The other window's view reads the same switch: its update shows it unchecked.
  auto* other = dynamic_cast<znDrawView*>(second->GetFirstView());
  ASSERT_NE(other, nullptr);
  wxUpdateUIEvent update(wxXmlResource::GetXRCID("VIEW_PAGE_BOUNDARIES"));
  // Checked beforehand, so the unchecked result must come from the other view's handler.
  update.Check(true);
  other->ProcessEvent(update);
  EXPECT_FALSE(update.GetChecked());
  // wxDocument asks about saving when a modified document is closed; clearing the flag avoids that
  // question for this one.
  second->Modify(false);
}

TEST_F(ToggleTest, HideNeedsASelectionAndShowAHiddenItem) {
  EXPECT_FALSE(Enabled("VIEW_HIDE"));
  EXPECT_FALSE(Enabled("VIEW_SHOW"));
  // The comma expression calls GetEngine() first, drops its result and then reads the engine
  // member.
  auto point = std::make_shared<znPoint>(
      (document->GetEngine(), document->engine)
          ->add_point_xy(SymScalar(ZQReal(1)), SymScalar(ZQReal(2)), false));
  document->AddItem(point);
  document->SetItemsSelected({point}, true, true);
  EXPECT_TRUE(Enabled("VIEW_HIDE"));
  SendCommand("VIEW_HIDE");
  EXPECT_EQ(document->storedSteps.back(), "Hide Selected Items");
  EXPECT_TRUE(Enabled("VIEW_SHOW"));
  SendCommand("VIEW_SHOW");
  EXPECT_EQ(document->storedSteps.back(), "Show Hidden Items");
  EXPECT_FALSE(Enabled("VIEW_SHOW"));
}

TEST_F(ToggleTest, TheOutputPaneOpensAtAQuarterAndKeepsAMovedSash) {
  ASSERT_TRUE(EnsureCanvasSize());
  const int height = canvas->GetClientSize().y;
  auto* page = dynamic_cast<znFramePage*>(canvas->GetParent());
  ASSERT_NE(page, nullptr);
  view->ShowOutputPane(true);
  ASSERT_TRUE(view->IsOutputPaneShown());
  // A negative sash position counts from the bottom edge. With a canvas 400 high this is -25 * 400
  // / 100 = -100; integer division drops any fraction.
  EXPECT_EQ(view->outputSashPosition, -25 * height / 100);
  page->SetSashPosition(page->GetClientSize().y / 2);
  // Read back instead of reusing the requested value, since the splitter may adjust a position it
  // is given.
  const int moved = page->GetSashPosition();
  view->ShowOutputPane(false);
  EXPECT_FALSE(view->IsOutputPaneShown());
  view->ShowOutputPane(true);
  EXPECT_EQ(page->GetSashPosition(), moved);
  view->ShowOutputPane(false);
}

}  // namespace
