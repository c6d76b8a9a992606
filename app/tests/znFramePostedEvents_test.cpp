// The frame's notices to the Variables panel in the program's own frame: a page change and a
// variable change reach it after the call that raised them, and only for the current figure.
#include <gtest/gtest.h>

#include <vector>

#include <wx/xrc/xmlres.h>

#include "app/tests/support/FrameFigureSession.h"
#include "app/znToolPanel.h"
#include "document/znDocEvents.h"
#include "view/tests/support/YieldUntil.h"

namespace znFramePostedEvents_test {

class RecordingPanel : public znToolPanel {
 public:
  int SetState(const znToolPanelState& state) override {
    states.push_back(state);
    return 0;
  }
  std::vector<znToolPanelState> states;
};

class FramePostedEventsTest : public FrameFigureSession {
 protected:
  void SetUp() override {
    FrameFigureSession::SetUp();
    if (HasFatalFailure()) return;
    // The Variables pane's plain panel stands aside for one that records what it is told.
    const int id = wxXmlResource::GetXRCID("wxID_PANEL_VARIABLES_AUI");
    wxAuiPaneInfo& pane = frame->AuiManager().GetPaneById(id);
    ASSERT_TRUE(pane.IsOk());
    panel = new RecordingPanel;
    ASSERT_TRUE(panel->Create(frame, id));
    plain = pane.window;
    pane.Window(panel);
    plain->Hide();
    frame->AuiManager().Update();
  }
  void TearDown() override {
    if (second) second->Modify(false);
    FrameFigureSession::TearDown();
  }
  // The kind-2 notices recorded, as (document, value) pairs.
  std::vector<std::pair<wxDocument*, int>> Variables() const {
    std::vector<std::pair<wxDocument*, int>> out;
    for (const znToolPanelState& state : panel->states)
      if (state.kind == 2) out.emplace_back(state.document, state.value);
    return out;
  }

  RecordingPanel* panel = nullptr;
  wxWindow* plain = nullptr;
  znDoc* second = nullptr;
};

TEST_F(FramePostedEventsTest, APageChangeTellsTheVariablesPanelAfterTheChange) {
  second = dynamic_cast<znDoc*>(manager->CreateDocument(wxString(), wxDOC_NEW));
  ASSERT_NE(second, nullptr);
  YieldPending();
  panel->states.clear();
  ASSERT_TRUE(frame->SelectNotebookPage(0));
  EXPECT_TRUE(Variables().empty()) << "told inside the page change";
  ASSERT_TRUE(YieldUntil([&] { return !Variables().empty(); }));
  YieldPending();
  ASSERT_EQ(manager->GetCurrentDocument(), document);
  for (const auto& [figure, value] : Variables()) {
    EXPECT_EQ(figure, document);
    EXPECT_EQ(value, 2);
  }
}

TEST_F(FramePostedEventsTest, AVariableChangeIsToldForTheCurrentFigureOnly) {
  second = dynamic_cast<znDoc*>(manager->CreateDocument(wxString(), wxDOC_NEW));
  ASSERT_NE(second, nullptr);
  YieldPending();
  ASSERT_EQ(manager->GetCurrentDocument(), second);
  panel->states.clear();
  for (znDoc* figure : {document, second}) {
    auto* changed = new wxCommandEvent(QUIRELLE_EVT_DOC_VARIABLES_CHANGED, -1);
    changed->SetEventObject(figure);
    changed->SetInt(7);
    frame->GetEventHandler()->QueueEvent(changed);
  }
  EXPECT_TRUE(Variables().empty());
  YieldPending();
  EXPECT_EQ(Variables(), (std::vector<std::pair<wxDocument*, int>>{{second, 7}}));
}

}  // namespace znFramePostedEvents_test
