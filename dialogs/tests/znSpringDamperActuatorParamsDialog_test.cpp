// The spring-damper-actuator dialog: its rows and their locks, what OK reads back, and a value
// that is no expression refused while the dialog stays open.
#include "dialogs/znSpringDamperActuatorParamsDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/modalhook.h>

#include "engine/parser/AlgebraParser.h"
#include "toolkit/tests/support/RecordingScreenServices.h"
#include "view/tests/support/YieldUntil.h"

namespace znSpringDamperActuatorParamsDialog_test {

// Takes text that parses, since the result is used without a check. The scalar is returned by
// value and so outlives the local parser.
SymScalar Parsed(const wchar_t* text) {
  AlgebraParser parser(1);
  return parser.Parse(text, true).Object()->AsScalar();
}

// A scalar without a node gives an empty text, and AsString is not called on it. That lets a
// dropped parameter be compared with a default-constructed one.
std::wstring Text(const SymScalar& value) {
  return value.Node() ? value.AsString(15) : std::wstring();
}

// The modal dialog being shown.
class ShownDialog : public wxModalDialogHook {
 public:
  ShownDialog() { Register(); }
  ~ShownDialog() override { Unregister(); }
  wxDialog* dialog = nullptr;

 protected:
  // wxID_NONE lets the dialog open normally; any other value would be taken as its answer and it
  // would not be shown.
  int Enter(wxDialog* shown) override {
    dialog = shown;
    return wxID_NONE;
  }
  // Resets the pointer as the dialog closes, so the code that drives it can tell by a null that
  // there is nothing left to end.
  void Exit(wxDialog*) override { dialog = nullptr; }
};

class SpringDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    frame = new wxFrame(nullptr, wxID_ANY, "owner", wxDefaultPosition, wxSize(300, 300));
  }
  void TearDown() override {
    frame->Destroy();
    wxTheApp->ProcessPendingEvents();
  }
  // Fills in the expressions of all three parts whatever the flags say, so a test can tell a part
  // that is switched off from one that has no values.
  static znSpringDamperActuatorParams Record(bool spring, bool damper, bool actuator) {
    znSpringDamperActuatorParams params;
    params.SetSpring(Parsed(L"2*L"), Parsed(L"k"), spring);
    params.SetDamper(Parsed(L"c"), damper);
    params.SetActuator(Parsed(L"F"), Parsed(L"3"), Parsed(L"0"), actuator);
    return params;
  }
  // ASSERT_NE cannot be used in a function that returns a value, so a missing row is recorded as a
  // failure and counted as disabled.
  static bool Enabled(const znSpringDamperActuatorParamsDialog& dialog, const char* name) {
    wxPGProperty* row = dialog.Grid()->GetPropertyByName(name);
    EXPECT_NE(row, nullptr) << name;
    return row && row->IsEnabled();
  }
  // The rows' enabled states, Enabled rows first, as one text.
  static std::string States(const znSpringDamperActuatorParamsDialog& dialog) {
    std::string states;
    for (const char* name : {"SPRING_ENABLED", "DAMPER_ENABLED", "ACTUATOR_ENABLED",
                             "SPRING_LENGTH", "SPRING_CONSTANT", "DAMPER_DAMPING", "ACTUATOR_FORCE",
                             "ACTUATOR_DISTANCE", "ACTUATOR_VELOCITY"})
      states += Enabled(dialog, name) ? '1' : '0';
    return states;
  }
  // Goes through ChangePropertyValue, which sends the grid's change events, so the locks follow as
  // they do for a user's click.
  static void Tick(znSpringDamperActuatorParamsDialog& dialog, const char* name, bool on) {
    ASSERT_TRUE(dialog.Grid()->ChangePropertyValue(name, on)) << name;
  }

  wxFrame* frame = nullptr;
};

TEST_F(SpringDialogTest, TheRowsFollowTheTicksAndTheLastTickedPartStaysLocked) {
  struct Case {
    bool spring, damper, actuator;
    const char* states;
  };
  // With nothing ticked, all three boxes stay free and every value row is locked. With two or
  // three ticked no box is locked, because any one of them may be unticked.
  for (const Case& c : std::vector<Case>{{true, false, false, "011110000"},
                                         {false, true, false, "101001000"},
                                         {false, false, true, "110000111"},
                                         {true, true, false, "111111000"},
                                         {false, false, false, "111000000"},
                                         {true, true, true, "111111111"}}) {
    znSpringDamperActuatorParamsDialog dialog(frame, Record(c.spring, c.damper, c.actuator),
                                              "Spring-Damper-Actuator Parameters");
    EXPECT_EQ(States(dialog), c.states) << c.spring << c.damper << c.actuator;
  }
  // Ticking the damper frees the spring's box; unticking it locks it again.
  znSpringDamperActuatorParamsDialog dialog(frame, Record(true, false, false), "title");
  Tick(dialog, "DAMPER_ENABLED", true);
  EXPECT_EQ(States(dialog), "111111000");
  EXPECT_EQ(dialog.GetEnabledParts(), 2);
  Tick(dialog, "DAMPER_ENABLED", false);
  EXPECT_EQ(States(dialog), "011110000");
}

TEST_F(SpringDialogTest, OkReadsTheTickedPartsFromTheirTextsAndDropsTheOthers) {
  znSpringDamperActuatorParamsDialog dialog(frame, Record(true, true, false), "title");
  EXPECT_EQ(dialog.GetTitle(), "title");
  EXPECT_EQ(dialog.Grid()->GetPropertyByName("SPRING_LENGTH")->GetValueAsString(),
            wxString(Text(Parsed(L"2*L"))));
  // SetPropertyValue writes the row without the change events. That is enough for a text row, on
  // which no lock depends.
  dialog.Grid()->SetPropertyValue("SPRING_CONSTANT", wxString("5/2"));
  // The damper is unticked while the spring is still ticked, so at no point is the last ticked
  // part switched off.
  Tick(dialog, "DAMPER_ENABLED", false);
  Tick(dialog, "ACTUATOR_ENABLED", true);
  // Starts with all three parts present, so the checks below show that ReadParameters clears the
  // damper's flag and its coefficient instead of leaving them as they were.
  znSpringDamperActuatorParams read = Record(true, true, true);
  dialog.ReadParameters(read);
  EXPECT_TRUE(read.springPresent);
  EXPECT_FALSE(read.damperPresent);
  EXPECT_TRUE(read.actuatorPresent);
  EXPECT_EQ(Text(read.springLength), Text(Parsed(L"2*L")));
  EXPECT_EQ(Text(read.springConstant), Text(Parsed(L"5/2")));
  EXPECT_EQ(Text(read.damperCoefficient), Text(SymScalar()));
  EXPECT_EQ(Text(read.actuatorForce), Text(Parsed(L"F")));
  EXPECT_EQ(Text(read.actuatorDistance), Text(Parsed(L"3")));
}

// OK on a row that is no expression reports the parser's message, selects the row and keeps the
// dialog open; the caller's record is untouched until a valid OK.
TEST_F(SpringDialogTest, ARowThatIsNoExpressionIsRefusedOnOk) {
  ScopedScreenRecorder screen;
  znSpringDamperActuatorParams params = Record(true, false, false);
  bool stayedOpen = false;
  wxString selected;
  ShownDialog shown;
  auto drive = [&] {
    // An ASSERT leaves just this lambda, not the test. The caller below then ends the dialog if it
    // is still open.
    ASSERT_TRUE(YieldUntil([&] { return shown.dialog && shown.dialog->IsModal(); }));
    auto* dialog = dynamic_cast<znSpringDamperActuatorParamsDialog*>(shown.dialog);
    ASSERT_NE(dialog, nullptr);
    dialog->Grid()->SetPropertyValue("SPRING_LENGTH", wxString("1+"));
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    ok.SetEventObject(dialog->FindWindow(wxID_OK));
    // The click is handled before ProcessEvent returns, so the dialog's state can be read on the
    // next line.
    dialog->FindWindow(wxID_OK)->GetEventHandler()->ProcessEvent(ok);
    stayedOpen = dialog->IsModal();
    if (wxPGProperty* row = dialog->Grid()->GetSelection()) selected = row->GetName();
    dialog->Grid()->SetPropertyValue("SPRING_LENGTH", wxString("4"));
    dialog->FindWindow(wxID_OK)->GetEventHandler()->ProcessEvent(ok);
  };
  // Queued before the dialog opens, because the call that shows it blocks. The dialog's own event
  // loop then runs this step. Capturing by reference works since the locals outlive that blocking
  // call.
  frame->CallAfter([&] {
    drive();
    // A failed step must not leave the dialog waiting for ever.
    if (shown.dialog && shown.dialog->IsModal()) shown.dialog->EndModal(wxID_CANCEL);
  });
  const int answer = ShowSpringDamperActuatorDialog(frame, "title", params);
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(selected, "SPRING_LENGTH");
  // Exactly one message: the first OK was refused, and the second, with 4 in the row, raised none.
  ASSERT_EQ(screen->messages.size(), 1u);
  EXPECT_EQ(screen->messages[0].caption, "Input Error");
  // The expected message comes from parsing the same text again, so the test does not depend on
  // its wording. The check for a non-empty text keeps two empty messages from counting as a match.
  AlgebraParser parser(1);
  parser.Parse(L"1+", true);
  EXPECT_FALSE(screen->messages[0].text.empty());
  EXPECT_EQ(screen->messages[0].text, wxString(parser.ErrorText()));
  EXPECT_EQ(answer, wxID_OK);
  EXPECT_EQ(Text(params.springLength), L"4");
}

}  // namespace znSpringDamperActuatorParamsDialog_test
