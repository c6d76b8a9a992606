// The visibility dialog in the program's own frame, reached from the hide/show tool with the
// real pointer on a segment that carries a condition: a typed condition is stored in one step
// and the segment then shows and hides with the variable; a condition that does not parse is
// refused with the figure's own message and keeps the dialog open; Cancel changes nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include <wx/button.h>
#include <wx/radiobox.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/xrc/xmlres.h>

#include "app/tests/support/FrameFigureSession.h"
#include "dialogs/znVisibilityConditionDialog.h"
#include "document/items/znDisplayProperties.h"
#include "engine/nodes/SymScalar.h"
#include "engine/nodes/variable_array.h"
#include "geometry/symbolic/SymGCurveApproximation.h"
#include "toolkit/ScreenServices.h"
#include "view/modes/znModeId.h"
#include "view/modes/znVisibilityConditionAsker.h"
#include "view/tests/support/YieldUntil.h"

namespace znVisibilityDialogRoad_test {

// The messages the figure reports, answered OK without a box.
class RecordingScreen : public ScreenServices {
 public:
  int ShowMessage(const wxString& text, const wxString& caption, long) override {
    messages.push_back(caption + ": " + text);
    return wxOK;
  }
  bool AskYesNo(const wxString&, const wxString&) override { return false; }
  void BeginBusy() override {}
  void EndBusy() override {}
  int ScreenDepth() override { return 24; }
  std::vector<wxString> messages;
};

// Runs the look once a modal dialog of the class is up, from inside its own loop.
class ModalWatch : public wxTimer {
 public:
  explicit ModalWatch(std::function<void(znVisibilityConditionDialog&)> work)
      : look(std::move(work)) {
    Start(50);
  }
  void Notify() override {
    for (wxWindow* top : wxTopLevelWindows) {
      auto* dialog = dynamic_cast<znVisibilityConditionDialog*>(top);
      if (!dialog || !dialog->IsModal() || !dialog->IsShownOnScreen()) continue;
      Stop();
      seen = true;
      look(*dialog);
      return;
    }
  }
  std::function<void(znVisibilityConditionDialog&)> look;
  bool seen = false;
};

class VisibilityDialogRoadTest : public FrameFigureSession {
 protected:
  void SetUp() override {
    previousAsker = znVisibilityConditionAsker::Install(nullptr);
    znVisibilityConditionDialog::Install();
    previousScreen = ScreenServices::Install(std::unique_ptr<ScreenServices>(screen));
    FrameFigureSession::SetUp();
    if (HasFatalFailure()) return;
    // A segment that shows while x is below 100, x being 1.
    document->GetEngine();
    document->engine->variables().variables().Add(x);
    const auto a = PointAt({300, 400}), b = PointAt({600, 400});
    segment = document->AddLineSegment(a, b);
    ASSERT_NE(segment, nullptr);
    SetCondition("x<100");
    SetX(1);
    ASSERT_TRUE(Shown());
  }
  void TearDown() override {
    FrameFigureSession::TearDown();
    ScreenServices::Install(std::move(previousScreen));
    znVisibilityConditionAsker::Install(std::move(previousAsker));
  }

  void SetCondition(const wxString& condition) {
    znDisplayProperties properties = *segment->GetDisplayProperties();
    ASSERT_TRUE(properties.SetVisibilityCondition(condition, 0).accepted);
    segment->SetDisplayProperties(properties);
    ASSERT_TRUE(document->ApplyVisibilityCondition(segment));
  }
  wxString Condition() const {
    return segment->GetDisplayProperties()->GetVisibilityCondition(segment->GetDisplayCategory(),
                                                                   0);
  }
  void SetX(double value) {
    variable_array values;
    values.resize(1);
    values.set_variable(0, x);
    values.set_value(0, ZQReal(value));
    document->SetVariables(values);
  }
  bool Shown() {
    const auto lookup = document->CreateItemLookup();
    return segment->IsShown(lookup.get(), false);
  }
  // The hide/show tool from the View menu, then a click on the segment's middle with the real
  // pointer; the look runs while the dialog is up.
  void OpenFromTheTool(const std::function<void(znVisibilityConditionDialog&)>& look) {
    wxCommandEvent tool(wxEVT_MENU, wxXmlResource::GetXRCID("VIEW_TOGGLE_SHOW"));
    tool.SetEventObject(frame);
    frame->ProcessWindowEvent(tool);
    ASSERT_TRUE(YieldUntil([&] { return view->CurrentMode()->GetModeId() == 22; }));
    canvas->Refresh();
    canvas->Update();
    const wxPoint at = canvas->ClientToScreen({450, 400});
    ASSERT_TRUE(YieldUntilActive(frame));
    simulator.MouseMove(at);
    ASSERT_TRUE(YieldUntil([&] { return wxGetMousePosition() == at; }));
    bool done = false;
    ModalWatch watch([&](znVisibilityConditionDialog& dialog) {
      look(dialog);
      done = true;
    });
    simulator.MouseClick();
    ASSERT_TRUE(YieldUntil([&] { return done; })) << "the dialog never came up";
    YieldPending();
    // The mode's click ends after the dialog.
    wxMilliSleep(800);
    frame->ProcessWindowEvent(tool);
    YieldPending();
  }
  // The dialog's button clicked with the pointer.
  void Press(znVisibilityConditionDialog& dialog, wxWindowID id) {
    auto* button = dynamic_cast<wxButton*>(dialog.FindWindow(id));
    ASSERT_NE(button, nullptr);
    const wxRect rect = button->GetScreenRect();
    const wxPoint at(rect.x + rect.width / 2, rect.y + rect.height / 2);
    simulator.MouseMove(at);
    ASSERT_TRUE(YieldUntil([&] { return wxGetMousePosition() == at; }));
    simulator.MouseClick();
    YieldPending();
  }
  // The text replaced by typing: the field clicked, all of it selected with the keys first.
  void Type(znVisibilityConditionDialog& dialog, const char* text) {
    wxTextCtrl* field = dialog.GetTextControl();
    if (wxWindow::FindFocus() != field) {
      const wxRect rect = field->GetScreenRect();
      const wxPoint at(rect.x + rect.width / 2, rect.y + rect.height / 2);
      simulator.MouseMove(at);
      ASSERT_TRUE(YieldUntil([&] { return wxGetMousePosition() == at; }));
      simulator.MouseClick();
      YieldPending();
    }
    ASSERT_TRUE(YieldUntilKeysReach(field));
    simulator.Char('a', wxMOD_CONTROL);
    YieldPending();
    if (*text)
      simulator.Text(text);
    else
      simulator.Char(WXK_BACK);
    ASSERT_TRUE(YieldUntil([&] { return field->GetValue() == text; }))
        << "the field holds " << field->GetValue();
  }

  std::unique_ptr<znVisibilityConditionAsker> previousAsker;
  RecordingScreen* screen = new RecordingScreen;
  std::unique_ptr<ScreenServices> previousScreen;
  std::shared_ptr<znItem> segment;
  SymScalar x{std::wstring(L"x"), ZQReal(1), true};
};

TEST_F(VisibilityDialogRoadTest, ATypedConditionIsOneStepAndTheSegmentFollowsTheVariable) {
  const std::size_t steps = Steps();
  OpenFromTheTool([&](znVisibilityConditionDialog& dialog) {
    EXPECT_EQ(dialog.GetTitle(), "Visibility Settings");
    EXPECT_TRUE(dialog.GetChoice()->IsShown());
    EXPECT_EQ(dialog.GetChoice()->GetSelection(), 0) << "Show for a shown segment";
    EXPECT_EQ(dialog.GetCondition(), "x<100");
    Type(dialog, "x>0");
    ScreenScreenshot("typed");
    Press(dialog, wxID_OK);
    EXPECT_TRUE(YieldUntil([&] { return !dialog.IsModal(); })) << "OK left the dialog open";
  });
  EXPECT_TRUE(screen->messages.empty());
  EXPECT_EQ(Condition(), "x>0");
  EXPECT_EQ(Steps(), steps + 1);
  EXPECT_EQ(LastStep(), "Set Visibility Condition");
  SetX(-1);
  EXPECT_FALSE(Shown());
  SetX(2);
  EXPECT_TRUE(Shown());
  Screenshot("shown");
}

TEST_F(VisibilityDialogRoadTest, AConditionThatDoesNotParseIsRefusedAndKeepsTheDialogOpen) {
  const std::size_t steps = Steps();
  // Each row typed and confirmed in one opening of the dialog: refused ones keep it open with
  // the text as typed.
  const struct {
    const char* typed;
    bool refused;
  } rows[] = {{"x<(1", true}, {"1},{0, x>0", true}, {"", false}};
  OpenFromTheTool([&](znVisibilityConditionDialog& dialog) {
    for (const auto& row : rows) {
      SCOPED_TRACE(row.typed);
      screen->messages.clear();
      Type(dialog, row.typed);
      Press(dialog, wxID_OK);
      if (row.refused) {
        YieldPending();
        EXPECT_TRUE(dialog.IsModal());
        EXPECT_EQ(dialog.GetCondition(), row.typed);
        EXPECT_EQ(screen->messages,
                  std::vector<wxString>{"Input Error: There was a syntax error with your input."});
        if (row.typed == rows[0].typed) ScreenScreenshot("refused");
      } else {
        EXPECT_TRUE(YieldUntil([&] { return !dialog.IsModal(); }));
        EXPECT_TRUE(screen->messages.empty());
      }
    }
    if (dialog.IsModal()) dialog.EndModal(wxID_CANCEL);
  });
  // The empty condition passed: the segment has none and shows whatever x is.
  EXPECT_EQ(Condition(), "");
  EXPECT_EQ(Steps(), steps + 1);
  SetX(1000);
  EXPECT_TRUE(Shown());
}

TEST_F(VisibilityDialogRoadTest, CancelLeavesTheFigureAsItWasWithNoStep) {
  const std::size_t steps = Steps();
  OpenFromTheTool([&](znVisibilityConditionDialog& dialog) {
    Type(dialog, "x>50");
    // Hide chosen: the text greys out and stays as typed.
    dialog.GetChoice()->SetSelection(1);
    wxCommandEvent choose(wxEVT_RADIOBOX, dialog.GetChoice()->GetId());
    choose.SetInt(1);
    choose.SetEventObject(dialog.GetChoice());
    dialog.GetChoice()->ProcessWindowEvent(choose);
    EXPECT_FALSE(dialog.GetTextControl()->IsEnabled());
    EXPECT_EQ(dialog.GetCondition(), "x>50");
    Press(dialog, wxID_CANCEL);
    EXPECT_TRUE(YieldUntil([&] { return !dialog.IsModal(); }));
  });
  EXPECT_EQ(Condition(), "x<100");
  EXPECT_EQ(Steps(), steps);
  EXPECT_TRUE(Shown());
}

}  // namespace znVisibilityDialogRoad_test
