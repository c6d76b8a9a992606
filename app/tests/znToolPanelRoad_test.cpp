// The Draw and Annotate panels' mode buttons in the program's own frame, clicked with the real
// pointer: a click chooses the mode and the button shows pressed; the view's states press,
// release and clear the panels without sending any command.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wx/listctrl.h>
#include <wx/stattext.h>

#include "app/tests/support/PanelRoadSession.h"
#include "app/znToolPanelAnnotation.h"
#include "app/znToolPanelDrawing.h"
#include "app/znToolPanelVariables.h"
#include "toolkit/awxRadioButton.h"
#include "view/modes/znModeId.h"

namespace znToolPanelRoad_test {

// Drives the panels two ways, with real pointer clicks on their buttons and with mode states
// handed over through the frame, and compares which buttons show pressed, which command ids were
// sent and which mode the view is in. SetUp finds both panels and hooks their menu events into one
// shared list, which must happen before the first click. Tell gives one state to both panes and
// PressedButtons reads the outcome back from the buttons. An empty list after a state shows that
// the panels displayed a mode without choosing it.
class ToolPanelRoadTest : public PanelRoadSession {
 protected:
  void SetUp() override {
    PanelRoadSession::SetUp();
    // A fatal assertion in the base SetUp only leaves that function, so without this return the
    // lines below would go on with a frame that may not be ready.
    if (HasFatalFailure()) return;
    drawing = PanelOf<znToolPanelDrawing>("Draw");
    annotation = PanelOf<znToolPanelAnnotation>("Annotate");
    ASSERT_NE(drawing, nullptr);
    ASSERT_NE(annotation, nullptr);
    frame->AuiManager().GetPane("Annotate").Show();
    // wxAUI applies changed pane flags only at Update; Show alone would leave the layout as it
    // was.
    frame->AuiManager().Update();
    // Every command a panel sends passes its own handler first.
    for (wxWindow* panel : {static_cast<wxWindow*>(drawing), static_cast<wxWindow*>(annotation)})
      panel->Bind(wxEVT_MENU, [this](wxCommandEvent& event) {
        sent.push_back(event.GetId());
        // The event must travel on after it is noted, or the click would end here and the view's
        // mode would never change.
        event.Skip();
      });
  }
  awxButton* Button(wxWindow* panel, const char* name) {
    // Gives null both for a name with no window and for a window of another class; Pressed counts
    // either as not pressed.
    return dynamic_cast<awxButton*>(panel->FindWindow(Id(name)));
  }
  bool Pressed(wxWindow* panel, const char* name) {
    awxButton* button = Button(panel, name);
    return button && button->GetState() == awxButton::State::Selected;
  }
  // The names of the pressed buttons of both panels.
  std::vector<std::string> PressedButtons() {
    std::vector<std::string> down;
    // Only these five Draw buttons are looked at, and the result keeps this order, so expected
    // lists must too. The test over each mode number walks the panel's children instead.
    for (const char* name : {"EDIT_SELECT_MODE", "DRAW_POINT_MODE", "DRAW_LINE_SEGMENT_MODE",
                             "DRAW_CIRCLE_MODE", "DRAW_TEXT_MODE"})
      if (Pressed(drawing, name)) down.push_back(name);
    if (Pressed(annotation, "DRAW_EXPRESSION_ANNOTATION_MODE"))
      down.push_back("DRAW_EXPRESSION_ANNOTATION_MODE");
    return down;
  }
  void Tell(int kind, int value) {
    znToolPanelState state;
    state.kind = kind;
    state.value = value;
    // Both panes get the same state, because a mode that belongs to one panel must also release
    // the button of the other.
    for (const char* pane : {"wxID_PANEL_DRAWING_AUI", "wxID_PANEL_ANNOTATIONS_AUI"})
      frame->SetToolPanelModeState(Id(pane), state);
  }

  znToolPanelDrawing* drawing = nullptr;
  znToolPanelAnnotation* annotation = nullptr;
  std::vector<int> sent;
};

TEST_F(ToolPanelRoadTest, ASegmentButtonClickMakesItsModeCurrentAndTheSelectButtonReleasesIt) {
  ASSERT_NE(drawing->GetRadioGroup(), nullptr);
  // All twenty but the function and envelope buttons, whose modes do not exist.
  EXPECT_EQ(drawing->GetRadioGroup()->GetCount(), 18u);
  EXPECT_EQ(annotation->GetRadioGroup()->GetCount(), 1u);
  EXPECT_EQ(PressedButtons(), std::vector<std::string>{"EDIT_SELECT_MODE"});
  awxButton* segment = Button(drawing, "DRAW_LINE_SEGMENT_MODE");
  awxButton* select = Button(drawing, "EDIT_SELECT_MODE");
  ASSERT_TRUE(segment && select);

  ASSERT_TRUE(ClickWindow(segment));
  // The click works through the event loop, so the mode is waited for before the buttons are read.
  ASSERT_TRUE(YieldUntil([&] { return view->GetCurrentModeId() == kDrawLineModeId; }));
  EXPECT_EQ(segment->GetState(), awxButton::State::Selected);
  EXPECT_EQ(PressedButtons(), std::vector<std::string>{"DRAW_LINE_SEGMENT_MODE"});
  // Exactly one command for one click, and its id is the button's own XRC id.
  EXPECT_EQ(sent, std::vector<int>{Id("DRAW_LINE_SEGMENT_MODE")});
  // The pressed button shows sunken: its corner differs from the released select button's.
  YieldUntil([&] { return false; }, 200);
  const wxRect down = segment->GetScreenRect(), up = select->GetScreenRect();
  const wxImage screen = ScreenWithRects("segment-pressed", {{true, down}, {true, up}});
  ASSERT_TRUE(screen.IsOk());
  EXPECT_GT(InkIn(screen, down), 0);
  // Both samples lie one pixel inside the top left corner of their button, so the same spot of
  // each border is compared.
  const wxPoint corner(down.x + 1, down.y + 1), other(up.x + 1, up.y + 1);
  EXPECT_NE(screen.GetRed(corner.x, corner.y), screen.GetRed(other.x, other.y));

  // Not a double click on the same spot: the next click is on another button anyway.
  ASSERT_TRUE(ClickWindow(select));
  ASSERT_TRUE(YieldUntil([&] { return view->GetCurrentModeId() == kSelectModeId; }));
  EXPECT_EQ(PressedButtons(), std::vector<std::string>{"EDIT_SELECT_MODE"});
  EXPECT_EQ(segment->GetState(), awxButton::State::Normal);
  ScreenWithRects("select-pressed", {{true, select->GetScreenRect()}});
}

TEST_F(ToolPanelRoadTest, AClickOnThePressedButtonSendsNothing) {
  ASSERT_TRUE(ClickWindow(Button(drawing, "EDIT_SELECT_MODE")));
  // Nothing is expected to happen, so there is no condition to wait for; the false one lets the
  // wait run to its limit and gives a stray command time to arrive.
  YieldUntil([&] { return false; }, 200);
  EXPECT_TRUE(sent.empty());
  EXPECT_EQ(view->GetCurrentModeId(), kSelectModeId);
}

TEST_F(ToolPanelRoadTest, TheViewsStatesPressAndReleaseButtonsWithoutSendingCommands) {
  struct Step {
    int kind, value;
    std::vector<std::string> pressed;
  };
  // The steps build on each other and must keep their order: the rows of kind 2 and 3 expect the
  // point button only because the row before them pressed it.
  const std::vector<Step> kSteps = {
      {1, kDrawLineModeId, {"DRAW_LINE_SEGMENT_MODE"}},
      {1, kDrawCircleModeId, {"DRAW_CIRCLE_MODE"}},
      {1, kRotationModeId, {}},  // a mode without a button releases every one
      {1, kTextModeId, {"DRAW_TEXT_MODE"}},
      {0, 0, {}},
      {1, kExpressionAnnotationModeId, {"DRAW_EXPRESSION_ANNOTATION_MODE"}},
      {1, kDrawPointModeId, {"DRAW_POINT_MODE"}},
      {2, 0, {"DRAW_POINT_MODE"}},  // the variables' and the closed view's states change nothing
      {3, 0, {"DRAW_POINT_MODE"}},
      {1, kSelectModeId, {"EDIT_SELECT_MODE"}},
  };
  for (const Step& step : kSteps) {
    Tell(step.kind, step.value);
    EXPECT_EQ(PressedButtons(), step.pressed) << "kind " << step.kind << " value " << step.value;
  }
  // A command could still be queued, so pending events are run before the list is checked for
  // being empty.
  YieldPending();
  EXPECT_TRUE(sent.empty());
  // The view stayed in select mode while the panels showed others: Tell changes the display and
  // not the mode.
  EXPECT_EQ(view->GetCurrentModeId(), kSelectModeId);
}

TEST_F(ToolPanelRoadTest, TheViewClosingClearsTheVariablesPanel) {
  auto* variables = PanelOf<znToolPanelVariables>("Variables");
  ASSERT_NE(variables, nullptr);
  ASSERT_NE(VariableSide(), nullptr);
  auto* list = dynamic_cast<wxListCtrl*>(variables->FindWindow(Id("wxID_PV_LIST")));
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(YieldUntil([&] { return list->GetItemCount() == 1; }));
  // A chosen row fills the details, so the test can see both the list and the name being emptied.
  list->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
  auto* name = dynamic_cast<wxStaticText*>(variables->FindWindow(Id("wxID_PVD_NAME")));
  ASSERT_TRUE(YieldUntil([&] { return name && name->GetLabel() == "a"; }));
  znToolPanelState closed;
  closed.kind = 3;
  frame->SetToolPanelModeState(Id("wxID_PANEL_VARIABLES_AUI"), closed);
  // Checked without a wait: the clearing has to be finished when SetToolPanelModeState returns.
  // The columns must survive it, only the rows go.
  EXPECT_EQ(list->GetItemCount(), 0);
  EXPECT_EQ(list->GetColumnCount(), 3);
  EXPECT_EQ(name->GetLabel(), "");
}

TEST_F(ToolPanelRoadTest, EachModeNumberPressesItsOwnButtonAlone) {
  // A null button marks a mode for which no button of the Draw panel may be pressed.
  struct Case {
    int mode;
    const char* button;
  };
  const Case kCases[] = {
      {kSelectModeId, "EDIT_SELECT_MODE"},
      {kDrawPointModeId, "DRAW_POINT_MODE"},
      {kDrawLineModeId, "DRAW_LINE_SEGMENT_MODE"},
      {kDrawLineInfiniteModeId, "DRAW_LINE_INFINITE_MODE"},
      {kDrawPolyLineModeId, "DRAW_POLYGON_MODE"},
      {kDrawVectorModeId, "DRAW_LINE_VECTOR_MODE"},
      {kDrawCircleModeId, "DRAW_CIRCLE_MODE"},
      {kDrawEllipseModeId, "DRAW_ELLIPSE_MODE"},
      {kDrawHyperbolaModeId, "DRAW_HYPERBOLA_MODE"},
      {kDrawParabolaModeId, "DRAW_PARABOLA_MODE"},
      {kDrawCurveApproximationModeId, "DRAW_CURVE_APPROXIMATION"},
      {kTextModeId, "DRAW_TEXT_MODE"},
      {kExpressionModeId, "DRAW_EXPRESSION_MODE"},
      {kPictureModeId, "DRAW_PICTURE_MODE"},
      {kPlotModeId, "DRAW_PLOT_MODE"},
      {kTableModeId, "DRAW_TABLE_MODE"},
      {kDrawArcModeId, "DRAW_ARC"},
      {kDrawNgonModeId, "DRAW_NGON_MODE"},
      {kDragModeId, nullptr},
      {kHideShowModeId, nullptr},
  };
  // One panel serves all cases, so each also proves that the button of the case before was
  // released; the two null rows at the end release the last one.
  for (const Case& c : kCases) {
    Tell(1, c.mode);
    std::vector<std::string> down;
    // Looks at each direct child and not just the expected button, so a second pressed one would
    // show up as an extra name.
    for (wxWindow* child : drawing->GetChildren())
      if (auto* button = dynamic_cast<awxButton*>(child);
          button && button->GetState() == awxButton::State::Selected)
        down.push_back(std::string(wxXmlResource::FindXRCIDById(button->GetId()).mb_str()));
    EXPECT_EQ(down, c.button ? std::vector<std::string>{c.button} : std::vector<std::string>{})
        << "mode " << c.mode;
  }
  EXPECT_TRUE(sent.empty());
}

}  // namespace znToolPanelRoad_test
