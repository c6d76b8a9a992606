// The Variables panel in the program's own frame: a value typed with the real keys re-solves
// the figure in one step; every edit is one named step or none; the player steps the variable
// by an injected stopwatch on idle events the test sends, recording no step.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <wx/bmpbuttn.h>
#include <wx/listctrl.h>
#include <wx/slider.h>
#include <wx/spinbutt.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/tests/support/PanelRoadSession.h"
#include "app/znToolPanelVariables.h"
#include "document/items/znPointTrace.h"
#include "engine/nodes/ZQName.h"
#include "toolkit/tests/support/RecordingScreenServices.h"

namespace znVariablesPanelRoad_test {

// Milliseconds the test hands out; a start takes them back.
class TestStopwatch final : public znToolPanelVariables::Stopwatch {
 public:
  // The counter stays with the fixture and is only pointed to, so it has to outlive the stopwatch,
  // which the panel takes over in SetUp.
  explicit TestStopwatch(long* elapsed) : elapsed_(elapsed) {}
  void Start() override { *elapsed_ = 0; }
  long Time() const override { return *elapsed_; }

 private:
  long* elapsed_;
};

// Holds one figure with a side of length "a" and the panel that edits it. Tests reach the panel
// with the real pointer and keys, or hand events straight to its handlers, which is quicker and
// has finished when the call returns. Time passes only through Idle, and the input check's
// messages land in the recorder.
class VariablesPanelRoadTest : public PanelRoadSession {
 protected:
  void SetUp() override {
    PanelRoadSession::SetUp();
    if (HasFatalFailure()) return;
    recorder = std::make_unique<ScopedScreenRecorder>();
    // The Variables pane alone on the right of a taller frame, so that all of it shows.
    frame->SetClientSize(1000, 940);
    wxAuiPaneInfoArray& panes = frame->AuiManager().GetAllPanes();
    // Panes are told apart by name; toolbars stay, since they are not in the way on the right. The
    // hiding takes effect at the Update after the loop.
    for (size_t i = 0; i < panes.GetCount(); ++i)
      if (panes[i].name != "Variables" && panes[i].name != "FrameNotebook" && !panes[i].IsToolbar())
        panes[i].Hide();
    frame->AuiManager().Update();
    panel = PanelOf<znToolPanelVariables>("Variables");
    ASSERT_NE(panel, nullptr);
    // Put in before any test presses Play, so that no step of the player depends on real time.
    panel->SetStopwatch(std::make_unique<TestStopwatch>(&elapsed));
    list = Control<wxListCtrl>("wxID_PV_LIST");
    value = Control<wxTextCtrl>("wxID_PVD_VALUE");
    minimum = Control<wxTextCtrl>("wxID_PVD_VALUE_MIN");
    maximum = Control<wxTextCtrl>("wxID_PVD_VALUE_MAX");
    ASSERT_TRUE(list && value && minimum && maximum);
    // The side is a distance constraint whose value is the variable "a", starting at 120.
    // Measuring it later tells whether an edit reached the geometry and not just the record.
    side = VariableSide(120);
    ASSERT_NE(side, nullptr);
    // The row for "a" appears while events run, so each test starts only once the list shows it.
    ASSERT_TRUE(YieldUntil([&] { return list->GetItemCount() == 1; }));
  }
  void TearDown() override {
    // The player is stopped while the panel and the counter behind its stopwatch still exist. The
    // panel is null when SetUp ended early.
    if (panel) panel->SetPlayerState(znToolPanelVariables::kStopped);
    recorder.reset();
    PanelRoadSession::TearDown();
  }
  template <class T>
  T* Control(const char* name) {
    return dynamic_cast<T*>(panel->FindWindow(Id(name)));
  }
  // Looked up by name at each call, so no test holds a reference across an edit. An unknown name
  // gives the shared default record and not an error.
  const znVariable& Variable() { return document->variables.GetVariable("a"); }
  double Value() { return Variable().value.Value().value; }
  // The row of "a" chosen as a program would.
  void Choose() {
    list->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    // The panel learns of the selection through an event; edits sent before that would have no
    // variable to go to.
    ASSERT_TRUE(YieldUntil([&] { return panel->GetSelectedVariable() == "a"; }));
  }
  // The box given the text, then its Enter handler run.
  void Type(wxTextCtrl* box, const wxString& text) {
    // ChangeValue sends no text event, unlike SetValue, so the panel first meets the new text when
    // it handles Enter.
    box->ChangeValue(text);
    wxCommandEvent enter(wxEVT_TEXT_ENTER, box->GetId());
    enter.SetEventObject(box);
    box->GetEventHandler()->ProcessEvent(enter);
  }
  // A variable that no document holds: the records' shared default.
  static void ExpectDefaultUntouched(const znDoc* figure) {
    // An edit that misses its variable could be written into this shared record, and each later
    // lookup of an unknown name would then return it. Tests call this after edits to show that its
    // fields are still zero.
    const znVariable& fallback = figure->variables.GetVariable("no such variable");
    EXPECT_EQ(fallback.value.Value().value, 0.0);
    EXPECT_EQ(fallback.minimum.value, 0.0);
    EXPECT_EQ(fallback.maximum.value, 0.0);
    EXPECT_EQ(fallback.locked, 0);
    EXPECT_EQ(fallback.animationMode, 0);
    EXPECT_EQ(fallback.animationDuration, 0);
  }
  // The variable's range, duration and mode set in the figure, shown in the panel.
  void Animate(double low, double high, int seconds, int mode) {
    // Writes to the record directly and so adds no undo step; the refresh at the end is what
    // brings the panel's controls in line with it.
    znVariable* record = document->variables.Find("a");
    ASSERT_NE(record, nullptr);
    record->SetMinimum(ZQReal(low));
    record->SetMaximum(ZQReal(high));
    record->animationDuration = seconds;
    record->animationMode = mode;
    panel->RefreshLists(document);
  }
  void Button(const char* name) {
    wxCommandEvent click(wxEVT_BUTTON, Id(name));
    click.SetEventObject(panel->FindWindow(Id(name)));
    // The click is handed to the panel and not to the button, so whether the button is enabled
    // plays no part in its delivery.
    panel->GetEventHandler()->ProcessEvent(click);
  }
  // One idle event of the panel after the milliseconds passed; whether it asked for more.
  bool Idle(long milliseconds) {
    // The time moves on before the event, so the handler already sees it: after a start, Idle(500)
    // makes the stopwatch read 500.
    elapsed += milliseconds;
    wxIdleEvent idle;
    idle.SetEventObject(panel);
    panel->GetEventHandler()->ProcessEvent(idle);
    // True when the handler asked for another idle event, which is how a running player keeps
    // itself going.
    return idle.MoreRequested();
  }

  std::unique_ptr<ScopedScreenRecorder> recorder;
  znToolPanelVariables* panel = nullptr;
  wxListCtrl* list = nullptr;
  wxTextCtrl* value = nullptr;
  wxTextCtrl* minimum = nullptr;
  wxTextCtrl* maximum = nullptr;
  std::shared_ptr<znDistanceConstraint> side;
  long elapsed = 0;
};

TEST_F(VariablesPanelRoadTest, AValueTypedAndEnteredReSolvesTheFigureAsOneStep) {
  ASSERT_NEAR(Side(side), 120, 1e-9);
  Paint();
  const wxImage before = Paint();
  const znItemExtentStore::Entry* label = view->itemExtents.Find(side);
  ASSERT_NE(label, nullptr);
  // Part 1 of the constraint is its value label. The rectangle is copied before the edit, because
  // the pixels are compared where the old text stood.
  const wxRect labelRect = label->shapes.GetKeyBounds(1);
  ASSERT_FALSE(labelRect.IsEmpty());
  Screenshot("figure");

  // The row chosen with the pointer, the value typed with the keys.
  wxRect row;
  ASSERT_TRUE(list->GetItemRect(0, row));
  ASSERT_TRUE(ClickWindow(list, wxPoint(row.x + 10, row.y + row.height / 2)));
  // Waits for the enabled box as well as the selection, since a click on a disabled box would not
  // give it the focus.
  ASSERT_TRUE(
      YieldUntil([&] { return panel->GetSelectedVariable() == "a" && value->IsEnabled(); }));
  ASSERT_TRUE(ClickWindow(value));
  ASSERT_TRUE(YieldUntil([&] { return wxWindow::FindFocus() == value; }));
  // With the old text selected the typed digits replace it; otherwise they would be inserted into
  // it.
  value->SelectAll();
  const std::size_t steps = Steps();
  simulator.Text("150");
  // Simulated keys arrive through the event loop, so Enter is sent only once the box holds the
  // whole number.
  ASSERT_TRUE(YieldUntil([&] { return value->GetValue() == "150"; }));
  simulator.Char(WXK_RETURN);
  ASSERT_TRUE(YieldUntil([&] { return std::abs(Side(side) - 150) < 1e-9; }))
      << "side " << Side(side);
  YieldPending();
  // Counted after the pending events, so that a second step recorded late for the same edit would
  // be noticed.
  EXPECT_EQ(Steps(), steps + 1);
  EXPECT_EQ(LastStep(), "Set Variable Value");
  EXPECT_TRUE((**recorder).messages.empty());
  ASSERT_TRUE(YieldUntil([&] { return list->GetItemText(0, 1).StartsWith("150"); }))
      << list->GetItemText(0, 1);
  // The label drew another text where it stood.
  const wxImage after = Paint();
  int changed = 0;
  // Counts pixels whose red or blue differs between the two paints; one is enough to show that the
  // label was drawn anew.
  for (int y = labelRect.y; y < labelRect.GetBottom(); ++y)
    for (int x = labelRect.x; x < labelRect.GetRight(); ++x)
      if (before.GetRed(x, y) != after.GetRed(x, y) || before.GetBlue(x, y) != after.GetBlue(x, y))
        ++changed;
  EXPECT_GT(changed, 0) << "the distance's label did not change";
  Screenshot("figure-resolved");
  ScreenWithRects("value-typed", {{true, value->GetScreenRect()}, {true, list->GetScreenRect()}});
  ExpectDefaultUntouched(document);
}

TEST_F(VariablesPanelRoadTest, EachEditIsOneNamedStepOrNoneAndBadInputKeepsTheOldText) {
  Choose();
  // The cases run in order on one variable. Value 300 raises the maximum from 240 to 300; maximum
  // 200 then pulls the value down to 200. Minimum 80 leaves the value alone. Maximum 70 falls
  // below that minimum, so the two change places to give 70 and 80, and the value is held at 80.
  struct Case {
    const char* box;  // value, max, min, lock
    const char* text;
    const char* step;     // null: nothing recorded
    const char* message;  // the check's message, or null
    double value, low, high;
  };
  // The variable starts at 120 in [60, 240].
  const Case kCases[] = {
      {"value", "0.0000001", nullptr, "Input must be greater than 0.000001 or less than -0.000001",
       120, 60, 240},
      {"value", "20000000", nullptr, "Input must be between -1.0e+07 and 1.0e+07.", 120, 60, 240},
      {"value", "12x", nullptr, nullptr, 120, 60, 240},
      {"value", "120", nullptr, nullptr, 120, 60, 240},
      {"value", "300", "Set Variable Value", nullptr, 300, 60, 300},
      {"max", "200", "Set Variable Maximum Value", nullptr, 200, 60, 200},
      {"min", "80", "Set Variable Minimum Value", nullptr, 200, 80, 200},
      {"max", "70", "Set Variable Maximum Value", nullptr, 80, 70, 80},
      {"max", "80", nullptr, nullptr, 80, 70, 80},
      {"lock", "", "Lock Variable", nullptr, 80, 70, 80},
      {"lock", "", "Unlock Variable", nullptr, 80, 70, 80},
  };
  // The table's numbers rest on this range, half and double the starting 120.
  ASSERT_NEAR(Variable().minimum.value, 60, 1e-9);
  ASSERT_NEAR(Variable().maximum.value, 240, 1e-9);
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.box) + " " + c.text);
    (**recorder).messages.clear();
    // Taken anew for each case, so a case is judged only by the steps it adds itself.
    const std::size_t steps = Steps();
    const bool wasLocked = Variable().locked != 0;
    wxTextCtrl* box = std::string(c.box) == "value" ? value
                      : std::string(c.box) == "max" ? maximum
                                                    : minimum;
    if (std::string(c.box) == "lock")
      Button("wxID_PVD_LOCKED");
    else
      Type(box, c.text);
    YieldPending();
    // An input that is refused, or equal to what is stored, must leave the undo history alone:
    // "120" at value 120 adds nothing.
    EXPECT_EQ(Steps(), steps + (c.step ? 1 : 0));
    if (c.step) {
      EXPECT_EQ(LastStep(), c.step);
    }
    if (c.message) {
      // Fatal on purpose, as the lines below read the first message.
      ASSERT_EQ((**recorder).messages.size(), 1u);
      EXPECT_EQ((**recorder).messages[0].text, c.message);
      EXPECT_EQ((**recorder).messages[0].caption, "Input Error");
    } else {
      EXPECT_TRUE((**recorder).messages.empty());
    }
    EXPECT_NEAR(Value(), c.value, 1e-9);
    EXPECT_NEAR(Variable().minimum.value, c.low, 1e-9);
    EXPECT_NEAR(Variable().maximum.value, c.high, 1e-9);
    if (std::string(c.box) == "lock") {
      EXPECT_EQ(Variable().locked != 0, !wasLocked);
    } else {
      // A refused text gives the stored one back.
      wxString stored;
      Variable().GetValueText(stored);
      const wxString shown[] = {stored, Variable().GetMaximumText(), Variable().GetMinimumText()};
      // Picks the stored text that belongs to the edited box. This also covers accepted input:
      // after 70 is entered as the maximum, that box shows 80, because the limits changed places.
      EXPECT_EQ(box->GetValue(), shown[box == value ? 0 : box == maximum ? 1 : 2]);
    }
    ExpectDefaultUntouched(document);
  }
  Screenshot("edited");
}

TEST_F(VariablesPanelRoadTest, AWholeSliderDragIsOneStepAndATrackClickIsItsOwn) {
  Choose();
  auto* slider = Control<wxSlider>("wxID_PVD_SLIDER");
  ASSERT_NE(slider, nullptr);
  EXPECT_EQ(slider->GetMin(), 0);
  EXPECT_EQ(slider->GetMax(), 1000);
  EXPECT_EQ(slider->GetLineSize(), 10);
  EXPECT_EQ(slider->GetPageSize(), 100);
  // Moves the slider before sending the event, as a real scroll does, so position and event agree.
  const auto scroll = [&](wxEventType type, int position) {
    slider->SetValue(position);
    wxScrollEvent event(type, slider->GetId(), position);
    event.SetEventObject(slider);
    slider->GetEventHandler()->ProcessEvent(event);
  };
  const std::size_t steps = Steps();
  for (int position : {100, 200, 300, 400, 500}) scroll(wxEVT_SCROLL_THUMBTRACK, position);
  EXPECT_EQ(Steps(), steps) << "a drag in progress records nothing";
  // The slider's 0 to 1000 spans the range 60 to 240, so 500 is half of 180 above 60, which is
  // 150. The value follows during the drag although no step is recorded yet.
  EXPECT_NEAR(Value(), 60 + 180 * 0.5, 1e-9);
  scroll(wxEVT_SCROLL_THUMBRELEASE, 500);
  // A finished drag gives both a release and a changed event; together they may add only one step.
  scroll(wxEVT_SCROLL_CHANGED, 500);
  EXPECT_EQ(Steps(), steps + 1);
  EXPECT_EQ(LastStep(), "Set Variable Value");
  // A click on the track has no drag before it, so this page move from 500 to 400 counts as an
  // edit of its own, with the value 60 + 72 = 132.
  scroll(wxEVT_SCROLL_PAGEUP, 400);
  scroll(wxEVT_SCROLL_CHANGED, 400);
  EXPECT_EQ(Steps(), steps + 2);
  EXPECT_NEAR(Value(), 60 + 180 * 0.4, 1e-9);
  EXPECT_NEAR(Side(side), 60 + 180 * 0.4, 1e-9);
  ExpectDefaultUntouched(document);
}

TEST_F(VariablesPanelRoadTest, TheListsHeadersAreNamePaddedValuePaddedAndLocked) {
  // The trailing spaces belong to the expected texts and must not be trimmed.
  const char* const kHeaders[] = {"Name      ", "Value             ", "Locked"};
  ASSERT_EQ(list->GetColumnCount(), 3);
  for (int column = 0; column < 3; ++column) {
    wxListItem item;
    // GetColumn fills in only the fields the mask asks for; without it the text would come back
    // empty.
    item.SetMask(wxLIST_MASK_TEXT);
    ASSERT_TRUE(list->GetColumn(column, item));
    EXPECT_EQ(item.GetText(), kHeaders[column]);
  }
  EXPECT_EQ(list->GetItemText(0, 0), "a");
  EXPECT_EQ(list->GetItemText(0, 2), "-");
  auto* functions = Control<wxListCtrl>("wxID_FUNCTION_LIST");
  ASSERT_NE(functions, nullptr);
  ASSERT_EQ(functions->GetColumnCount(), 2);
}

TEST_F(VariablesPanelRoadTest, EditsWithoutAChosenVariableChangeNoFigureAndRecordNothing) {
  const std::size_t steps = Steps();
  const double before = Value();
  // SetUp leaves no row chosen, so these edits and clicks have no target. They must reach neither
  // "a" nor the shared default record.
  Type(value, "99");
  Type(maximum, "500");
  Button("wxID_PVD_LOCKED");
  Button("wxID_PVD_END");
  YieldPending();
  EXPECT_EQ(Steps(), steps);
  EXPECT_EQ(Value(), before);
  EXPECT_EQ(Variable().locked, 0);
  ExpectDefaultUntouched(document);
}

TEST_F(VariablesPanelRoadTest, TheFourModesStepTheValueByTheStopwatchAndRecordNothing) {
  // In mode 0 the fourth step would reach 150, so the run ends and 80 comes back. Mode 1 jumps to
  // 50 there and goes on. Mode 2 turns at 150, and its run ends with 80 when it is back at 50.
  // Mode 3 turns at both ends and keeps playing.
  struct Case {
    int mode;
    std::vector<double> values;  // after each half second
    bool playing;                // at the end
  };
  // [50, 150] over 2 s: 25 per half second, from the value 80 chosen before play.
  const Case kCases[] = {
      {0, {75, 100, 125, 80}, false},
      {1, {75, 100, 125, 50, 75}, true},
      {2, {75, 100, 125, 150, 125, 100, 75, 80}, false},
      {3, {75, 100, 125, 150, 125, 100, 75, 50, 75}, true},
  };
  Choose();
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.mode);
    Animate(50, 150, 2, c.mode);
    Type(value, "80");
    ASSERT_NEAR(Value(), 80, 1e-9);
    // Counted after typing 80, which may itself record a step; from here on playing and stopping
    // must add none.
    const std::size_t steps = Steps();
    Button("wxID_PVD_PLAY");
    ASSERT_EQ(panel->GetPlayerState(), znToolPanelVariables::kPlaying);
    EXPECT_NEAR(Value(), 50, 1e-9) << "play starts at the minimum";
    std::vector<double> seen;
    bool more = true;
    for (std::size_t k = 0; k < c.values.size(); ++k) {
      // Each pass overwrites the answer, so the check after the loop speaks of the last idle event
      // only.
      more = Idle(500);
      seen.push_back(Value());
    }
    ASSERT_EQ(seen.size(), c.values.size());
    for (std::size_t k = 0; k < seen.size(); ++k) EXPECT_NEAR(seen[k], c.values[k], 1e-9) << k;
    EXPECT_EQ(more, c.playing) << "playing asks for more idle events";
    EXPECT_EQ(panel->GetPlayerState() == znToolPanelVariables::kPlaying, c.playing);
    EXPECT_EQ(Steps(), steps);
    // Stops the modes that are still playing; for a run that has already ended, Stop must keep the
    // value put back.
    Button("wxID_PVD_STOP");
    EXPECT_NEAR(Value(), 80, 1e-9);
    EXPECT_NEAR(Side(side), 80, 1e-9);
    EXPECT_EQ(Steps(), steps);
  }
}

TEST_F(VariablesPanelRoadTest, PauseKeepsTheValueAndALongPauseMakesNoJump) {
  Choose();
  Animate(50, 150, 2, 3);
  Button("wxID_PVD_PLAY");
  Idle(500);
  ASSERT_NEAR(Value(), 75, 1e-9);
  Button("wxID_PVD_PAUSE");
  EXPECT_EQ(panel->GetPlayerState(), znToolPanelVariables::kPaused);
  // A whole minute passes while paused: the idle handler neither moves the value nor asks for more
  // events.
  EXPECT_FALSE(Idle(60000));
  EXPECT_NEAR(Value(), 75, 1e-9);
  Button("wxID_PVD_PLAY");
  EXPECT_EQ(panel->GetPlayerState(), znToolPanelVariables::kPlaying);
  Idle(500);
  // Play after a pause goes on from 75 and not from the minimum 50. Half a second adds 25, so the
  // paused minute has not been counted.
  EXPECT_NEAR(Value(), 100, 1e-9);
}

TEST_F(VariablesPanelRoadTest, StopBeforePlayKeepsTheValue) {
  Choose();
  Type(value, "90");
  ASSERT_NEAR(Value(), 90, 1e-9);
  const std::size_t steps = Steps();
  Button("wxID_PVD_STOP");
  // Stop puts back the value from before play. With no play there is none to put back, and the
  // typed 90 has to stay.
  EXPECT_NEAR(Value(), 90, 1e-9);
  EXPECT_NEAR(Side(side), 90, 1e-9);
  EXPECT_EQ(Steps(), steps);
}

TEST_F(VariablesPanelRoadTest, PlayStaysDisabledWhileTheDurationIsNotPositive) {
  Choose();
  auto* play = Control<wxBitmapButton>("wxID_PVD_PLAY");
  ASSERT_NE(play, nullptr);
  // Zero and a negative duration both keep Play off; the last pair shows that a positive one turns
  // it on again.
  for (const auto& [seconds, enabled] : {std::pair{0, false}, {-3, false}, {4, true}}) {
    Animate(50, 150, seconds, 0);
    EXPECT_EQ(play->IsEnabled(), enabled) << seconds;
  }
  // The view's states disable and enable the details; the duration still rules Play.
  Animate(50, 150, 0, 0);
  znToolPanelState state;
  state.kind = 0;
  // Kind 0 enables the details, which the value box confirms, but Play must stay off because the
  // duration is still 0.
  panel->SetState(state);
  EXPECT_FALSE(play->IsEnabled());
  EXPECT_TRUE(value->IsEnabled());
  // The control shows such a duration at its minimum; committing it is no edit of the user's.
  const std::size_t steps = Steps();
  panel->CommitPendingEdits();
  EXPECT_EQ(Steps(), steps);
  // The record keeps its 0 even though the control cannot show it; writing the shown number back
  // would change the figure without an edit.
  EXPECT_EQ(Variable().animationDuration, 0);
}

TEST_F(VariablesPanelRoadTest, TheModeSpinnerRecordsSetAnimationModeAfterPendingEdits) {
  Choose();
  auto* spinner = Control<wxSpinButton>("wxID_PVD_MODE_SPINNER");
  ASSERT_NE(spinner, nullptr);
  value->ChangeValue("130");  // typed, not entered
  const std::size_t steps = Steps();
  spinner->SetValue(2);
  wxSpinEvent spin(wxEVT_SPIN, spinner->GetId());
  spin.SetPosition(2);
  spin.SetEventObject(spinner);
  spinner->GetEventHandler()->ProcessEvent(spin);
  // One step for the typed 130, which is committed first, and one for the mode. The name of the
  // last step proves the order.
  ASSERT_EQ(Steps(), steps + 2);
  EXPECT_EQ(LastStep(), "Set Animation Mode");
  EXPECT_EQ(Variable().animationMode, 2);
  // The duration's own spin is a step too.
  auto* duration = Control<wxSpinCtrl>("wxID_PVD_DURATION");
  ASSERT_NE(duration, nullptr);
  duration->SetValue(7);
  wxSpinEvent seconds(wxEVT_SPINCTRL, duration->GetId());
  seconds.SetPosition(7);
  seconds.SetEventObject(duration);
  duration->GetEventHandler()->ProcessEvent(seconds);
  EXPECT_EQ(Steps(), steps + 3);
  EXPECT_EQ(LastStep(), "Set Animation Duration");
  EXPECT_EQ(Variable().animationDuration, 7);
  // The pending value was really applied and was not lost when the panel refreshed after the two
  // spins.
  EXPECT_NEAR(Value(), 130, 1e-9);
  const wxBitmap& image = panel->GetModeImage(2);
  ASSERT_TRUE(image.IsOk());
  EXPECT_NE(image.GetMask(), nullptr);
}

TEST_F(VariablesPanelRoadTest, TheClockImagesAreMaskedBitmapsWithARedSliceOfTheDuration) {
  // Sixty seconds make a full turn, so 15 fill the upper right quarter and 30 the right half. The
  // point (14, 9) lies up and right of the centre and is red from 15 on; (8, 16) lies down and
  // left and is red only at 60. One second leaves just a thin line straight up.
  struct Case {
    int seconds;
    std::vector<wxPoint> red, clear;
  };
  // The hand turns about (11, 13) from 12 o'clock at (11, 5).
  const Case kCases[] = {
      {1, {{11, 6}, {11, 10}}, {{14, 9}, {8, 9}}},
      {15, {{14, 9}, {12, 7}}, {{8, 9}, {14, 16}}},
      {30, {{14, 9}, {14, 16}}, {{8, 9}, {8, 16}}},
      {60, {{14, 9}, {8, 9}, {8, 16}}, {{1, 1}}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.seconds);
    const wxBitmap& clock = panel->GetDurationImage(c.seconds);
    ASSERT_TRUE(clock.IsOk());
    ASSERT_NE(clock.GetMask(), nullptr);
    const wxImage image = clock.ConvertToImage();
    // The clear points are told by the mask, so it has to survive the conversion to an image.
    ASSERT_TRUE(image.HasMask());
    for (const wxPoint& at : c.red) {
      EXPECT_EQ(image.GetRed(at.x, at.y), 255) << at.x << "," << at.y;
      EXPECT_EQ(image.GetGreen(at.x, at.y), 0) << at.x << "," << at.y;
    }
    for (const wxPoint& at : c.clear)
      EXPECT_TRUE(image.IsTransparent(at.x, at.y)) << at.x << "," << at.y;
    // The red is combined by bitwise and: the dark hub under the hand stays dark.
    EXPECT_LT(image.GetRed(11, 13), 128);
  }
}

TEST_F(VariablesPanelRoadTest, RowsFollowTheFigureByExactNameEvenWhenTheChosenOneGoes) {
  Choose();
  // Records laid into the figure's map as a refresh from the engine would leave them.
  for (const wchar_t* name : {L"b", L"B"})
    document->variables.records.emplace(
        name, znVariable(ZQName(CEString(name)), SymScalar(ZQReal(1)), false));
  // The refresh keeps the row of "a" where it is and appends the others, with "B" before "b"
  // because capitals sort first.
  panel->RefreshLists(document);
  std::vector<wxString> rows;
  for (int row = 0; row < list->GetItemCount(); ++row) rows.push_back(list->GetItemText(row, 0));
  // New rows go at the end, in the map's key order.
  EXPECT_EQ(rows, (std::vector<wxString>{"a", "B", "b"}));
  EXPECT_EQ(znToolPanelVariables::FindRow(list, "b"), 2);
  // Names differ by case, so "A" does not match the row "a"; -1 means no such row.
  EXPECT_EQ(znToolPanelVariables::FindRow(list, "A"), -1);
  list->SetItemState(2, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
  ASSERT_TRUE(YieldUntil([&] { return panel->GetSelectedVariable() == "b"; }));
  // Removes the chosen variable behind the panel's back, so the refresh has to cope with a
  // selection whose record is gone.
  document->variables.records.erase(L"b");
  panel->RefreshLists(document);
  rows.clear();
  for (int row = 0; row < list->GetItemCount(); ++row) rows.push_back(list->GetItemText(row, 0));
  EXPECT_EQ(rows, (std::vector<wxString>{"a", "B"}));
  // Edits of a variable that went land on no figure.
  const std::size_t steps = Steps();
  Type(value, "77");
  EXPECT_EQ(Steps(), steps);
  ExpectDefaultUntouched(document);
}

TEST_F(VariablesPanelRoadTest, TheConflictDialogsStatesDisableAndEnableTheDetailsAndTheList) {
  Choose();
  auto* slider = Control<wxSlider>("wxID_PVD_SLIDER");
  ASSERT_NE(slider, nullptr);
  struct Step {
    int kind;
    bool enabled;
  };
  // The states go through the frame by pane id. Kind 1 locks the controls and kind 0 frees them
  // again; the order matters, as the second step has to undo the first.
  for (const Step& step : {Step{1, false}, Step{0, true}}) {
    znToolPanelState state;
    state.kind = step.kind;
    frame->SetToolPanelModeState(Id("wxID_PANEL_VARIABLES_AUI"), state);
    for (wxWindow* control :
         std::initializer_list<wxWindow*>{list, value, minimum, maximum, slider})
      EXPECT_EQ(control->IsEnabled(), step.enabled)
          << "kind " << step.kind << " " << control->GetName();
  }
}

TEST_F(VariablesPanelRoadTest, AFunctionDefinitionIsOneStepAndOneThatDoesNotParseIsIgnored) {
  ASSERT_TRUE(document->functions.DefineFromText("f", "x^2"));
  YieldPending();
  panel->RefreshLists(document);
  auto* functions = Control<wxListCtrl>("wxID_FUNCTION_LIST");
  auto* definition = Control<wxTextCtrl>("wxID_FUNCTION_VALUE");
  ASSERT_TRUE(functions && definition);
  const int row = znToolPanelVariables::FindRow(functions, "f");
  ASSERT_GE(row, 0);
  // With no function chosen there is nothing to define, so the box stays disabled until the
  // selection arrives.
  EXPECT_FALSE(definition->IsEnabled());
  functions->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
  ASSERT_TRUE(YieldUntil([&] { return panel->GetSelectedFunction() == "f"; }));
  EXPECT_TRUE(definition->IsEnabled());
  const wxString before = definition->GetValue();
  EXPECT_FALSE(before.empty());
  std::size_t steps = Steps();
  Type(definition, "x^3+1");
  EXPECT_EQ(Steps(), steps + 1);
  EXPECT_EQ(LastStep(), "Set Function Value");
  EXPECT_NE(definition->GetValue(), before);
  steps = Steps();
  // Neither text parses, so no step is recorded. Unlike the number boxes, this one leaves the bad
  // text in place, and the last one typed is what remains.
  Type(definition, "x^(3");
  Type(definition, "x+*");
  EXPECT_EQ(Steps(), steps);
  EXPECT_EQ(definition->GetValue(), "x+*") << "a text that does not parse stays";
}

TEST_F(VariablesPanelRoadTest, PassingTheMaximumInModeOneClearsThePointTracesBeforeTheNextUpdate) {
  Choose();
  std::vector<std::shared_ptr<znPointTrace>> traces;
  for (int end = 0; end < 2; ++end)
    traces.push_back(
        std::dynamic_pointer_cast<znPointTrace>(document->AddPointTrace(side->GetParent(end))));
  ASSERT_TRUE(traces[0] && traces[1]);
  // Adds up the traces of both ends, since the solver may move either one when the length changes.
  const auto recorded = [&] { return traces[0]->record.GetCount() + traces[1]->record.GetCount(); };
  // Steps of 25 from 50 give 75, 100 and 125; the fourth reaches the maximum and wraps, so the
  // last count is the one that must fall.
  Animate(50, 150, 2, 1);
  Button("wxID_PVD_PLAY");
  std::vector<int> counts;
  for (int k = 0; k < 4; ++k) {
    Idle(500);
    counts.push_back(recorded());
  }
  // Play cleared them first; each step then added the moved end; the wrap cleared them again.
  EXPECT_LT(counts[0], counts[1]);
  EXPECT_LT(counts[1], counts[2]);
  EXPECT_LT(counts[3], counts[2]) << counts[0] << " " << counts[1] << " " << counts[2];
  EXPECT_TRUE(panel->TracesActive());
  // A once run that ends stops the updates until the next play.
  Animate(50, 150, 2, 0);
  // The player is still running, so changing the mode to 0 makes these four steps its final pass.
  for (int k = 0; k < 4; ++k) Idle(500);
  EXPECT_EQ(panel->GetPlayerState(), znToolPanelVariables::kStopped);
  EXPECT_FALSE(panel->TracesActive());
  const int ended = recorded();
  Type(value, "60");
  // An edit by hand still moves the figure, but with the traces inactive it must add no point to
  // them.
  EXPECT_EQ(recorded(), ended);
}

// A message box that takes the focus, as the real one does: the box's focus-lost handler runs
// while the message shows.
class FocusTakingScreen final : public RecordingScreenServices {
 public:
  int ShowMessage(const wxString& text, const wxString& caption, long style) override {
    const int answer = RecordingScreenServices::ShowMessage(text, caption, style);
    // The callback is taken out before it runs, so a second message raised from inside it would be
    // recorded without calling it again.
    if (whileShown) std::exchange(whileShown, nullptr)();
    return answer;
  }
  std::function<void()> whileShown;
};

TEST_F(VariablesPanelRoadTest, ARefusedNumberShowsOneMessageThoughTheMessageTakesTheFocus) {
  Choose();
  auto owned = std::make_unique<FocusTakingScreen>();
  // Install takes over the object, so this plain pointer is good only until the former services
  // are put back at the end.
  FocusTakingScreen* screen = owned.get();
  auto previous = ScreenServices::Install(std::move(owned));
  screen->whileShown = [&] {
    wxFocusEvent lost(wxEVT_KILL_FOCUS, value->GetId());
    lost.SetEventObject(value);
    // Runs the focus-lost handler while Enter is still being handled and the box still holds the
    // refused number. Checking that text again would raise a second message.
    value->GetEventHandler()->ProcessEvent(lost);
  };
  const std::size_t steps = Steps();
  Type(value, "20000000");
  EXPECT_EQ(screen->messages.size(), 1u);
  EXPECT_EQ(Steps(), steps);
  EXPECT_NEAR(Value(), 120, 1e-9);
  // Put back before TearDown drops the recorder, so that the services are undone in the reverse of
  // the order they were installed.
  ScreenServices::Install(std::move(previous));
}

}  // namespace znVariablesPanelRoad_test
