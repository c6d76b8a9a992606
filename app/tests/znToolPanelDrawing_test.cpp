// The Draw and Annotate panels over hand-made contents: only awx buttons join the radio group,
// and a mode whose button is missing changes nothing.
#include "app/znToolPanelDrawing.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/xrc/xmlres.h>

#include "app/tests/support/AppTestSession.h"
#include "app/znToolPanelAnnotation.h"
#include "toolkit/awxRadioButton.h"
#include "view/modes/znModeId.h"

namespace znToolPanelDrawing_test {

class PanelContents : public AppTestSession {
 protected:
  void SetUp() override { frame = new wxFrame(nullptr, wxID_ANY, L"panels"); }
  void TearDown() override { frame->Destroy(); }
  awxRadioButton* Radio(wxWindow* panel, const char* name) {
    return new awxRadioButton(panel, wxXmlResource::GetXRCID(name), wxDefaultPosition,
                              wxSize(20, 20), wxBitmap(16, 16), wxNullBitmap, wxNullBitmap,
                              wxNullBitmap);
  }
  static znToolPanelState Mode(int kind, int value) {
    znToolPanelState state;
    state.kind = kind;
    state.value = value;
    return state;
  }

  wxFrame* frame = nullptr;
};

TEST_F(PanelContents, OnlyAwxButtonsJoinAndAMissingButtonLeavesThePressedOne) {
  auto* panel = new znToolPanelDrawing;
  ASSERT_TRUE(panel->Create(frame));
  // Before its controls exist a state changes nothing.
  panel->SetState(Mode(1, kDrawArcModeId));
  awxRadioButton* select = Radio(panel, "EDIT_SELECT_MODE");
  awxRadioButton* arc = Radio(panel, "DRAW_ARC");
  new wxButton(panel, wxXmlResource::GetXRCID("DRAW_CIRCLE_MODE"), L"circle");
  panel->CreateControls();
  ASSERT_NE(panel->GetRadioGroup(), nullptr);
  EXPECT_EQ(panel->GetRadioGroup()->GetCount(), 2u);
  EXPECT_TRUE(select->IsPressed());
  panel->SetState(Mode(1, kDrawArcModeId));
  EXPECT_TRUE(arc->IsPressed());
  EXPECT_FALSE(select->IsPressed());
  // The ellipse has a number but no button here, the circle's is no awx button.
  for (int mode : {kDrawEllipseModeId, kDrawCircleModeId}) {
    panel->SetState(Mode(1, mode));
    EXPECT_TRUE(arc->IsPressed()) << mode;
  }
  panel->SetState(Mode(1, kExpressionAnnotationModeId));
  EXPECT_FALSE(arc->IsPressed());
  EXPECT_FALSE(select->IsPressed());
}

TEST_F(PanelContents, AnAnnotatePanelWithoutItsButtonTakesEveryState) {
  auto* panel = new znToolPanelAnnotation;
  ASSERT_TRUE(panel->Create(frame));
  panel->CreateControls();
  ASSERT_NE(panel->GetRadioGroup(), nullptr);
  EXPECT_EQ(panel->GetRadioGroup()->GetCount(), 0u);
  for (int kind : {0, 1, 2, 3})
    EXPECT_EQ(panel->SetState(Mode(kind, kExpressionAnnotationModeId)), 0);
}

}  // namespace znToolPanelDrawing_test
