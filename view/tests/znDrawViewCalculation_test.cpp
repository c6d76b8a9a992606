// The calculation commands of the view: the selected result's output settings as one step each,
// their enabling and checks, too big for the diagram, solving and stopping, the output window's
// callbacks and the dialog that asks for variables' values.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <wx/dialog.h>
#include <wx/propgrid/propgrid.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/xrc/xmlres.h>

#include "document/results/tests/support/EvaluationGate.h"
#include "document/results/znBackgroundEvaluate.h"
#include "document/results/znBackgroundEvaluateCancel.h"
#include "document/results/znResultSizeLimit.h"
#include "document/results/znValueObject.h"
#include "engine/layout/MUIObject.h"
#include "engine/nodes/SymScalar.h"
#include "engine/nodes/ZQName.h"
#include "engine/nodes/variable_array.h"
#include "render/drawing/tests/support/RecordingDC.h"
#include "view/tests/support/FigureViewTest.h"
#include "view/tests/support/HeldEvaluation.h"
#include "view/tests/support/YieldUntil.h"
#include "view/znOutputWindowHandler.h"
#include "view/znViewOutput.h"

namespace {

class CalculationTest : public FigureViewTest {
 protected:
  void TearDown() override {
    znResultSizeLimit::SetCurrentLevel(savedLevel);
    FigureViewTest::TearDown();
  }
  // A distance measure between two points, alone selected.
  std::shared_ptr<znItem> SelectedMeasure() {
    const auto a = PointAt({200, 300}), b = PointAt({400, 300});
    const auto measure = document->AddDistanceMeasure(a, b, 0, nullptr, nullptr, false);
    Select(measure);
    return measure;
  }
  void Select(const std::shared_ptr<znItem>& item) {
    document->SetItemsSelected({item}, true, true);
    document->OnSelectionChanged();
  }
  void SendChecked(const char* name, bool checked) {
    // The too-big box is the output panel's alone; the others are menu items too.
    const bool boxOnly = std::string(name) == "CALC_TOO_BIG_FOR_DIAGRAM";
    wxCommandEvent command(boxOnly ? wxEVT_CHECKBOX : wxEVT_MENU, wxXmlResource::GetXRCID(name));
    command.SetInt(checked ? 1 : 0);
    view->ProcessEvent(command);
  }
  struct State {
    bool enabled, checked;
    bool operator==(const State&) const = default;
  };
  State StateOf(const char* name, bool enabledFirst = false) {
    wxUpdateUIEvent update(wxXmlResource::GetXRCID(name));
    update.Enable(enabledFirst);
    update.Check(false);
    view->ProcessEvent(update);
    return {update.GetEnabled(), update.GetChecked()};
  }
  znResultSettings Settings(const std::shared_ptr<znItem>& item) {
    znResultSettings settings;
    EXPECT_TRUE(item->GetResultSettings(settings));
    return settings;
  }
  const std::int32_t savedLevel = znResultSizeLimit::CurrentLevel();
};

constexpr const char* kSettingCommands[] = {
    "CALC_USE_ASSUMPTIONS",       "CALC_USE_IV",          "CALC_SHOW_NAME",          "CALC_SHOW_IV",
    "CALC_SHOW_IN_OUTPUT_WINDOW", "CALC_SHOW_ON_DIAGRAM", "CALC_TOO_BIG_FOR_DIAGRAM"};

TEST_F(CalculationTest, EachOutputSettingIsOneStepAndChangesItsOneField) {
  const auto measure = SelectedMeasure();
  ForgetSteps();
  struct Case {
    const char* command;
    bool checked;
    std::function<bool(const znResultSettings&)> holds;
  };
  const Case cases[] = {
      {"CALC_USE_ASSUMPTIONS", true, [](const znResultSettings& s) { return s.assumptions; }},
      {"CALC_USE_IV", true, [](const znResultSettings& s) { return !s.substitute; }},
      {"CALC_SHOW_IV", false, [](const znResultSettings& s) { return !s.intermediate; }},
      {"CALC_SHOW_NAME", false, [](const znResultSettings& s) { return !s.name; }},
      {"CALC_SHOW_ON_DIAGRAM", false, [](const znResultSettings& s) { return !s.diagram; }},
      {"CALC_SHOW_ON_DIAGRAM", true, [](const znResultSettings& s) { return s.diagram; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    const znResultSettings before = Settings(measure);
    SendChecked(c.command, c.checked);
    const znResultSettings after = Settings(measure);
    EXPECT_TRUE(c.holds(after));
    EXPECT_EQ(TakeSteps(), (std::vector<wxString>{"Change Output Settings"}));
    EXPECT_EQ(StateOf(c.command).checked,
              c.command == std::string("CALC_SHOW_NAME") ? after.IsShowName() : c.checked);
    EXPECT_FALSE(before == after);
    // Asked again, the setting is as asked already: no step.
    SendChecked(c.command, c.checked);
    EXPECT_TRUE(TakeSteps().empty());
  }
}

TEST_F(CalculationTest, TheOutputWindowSwitchSetsTheTooBigVariantOnlyWhenSwitchedOn) {
  const auto measure = SelectedMeasure();
  znResultSettings start = Settings(measure);
  start.outputIfTooBig = 0;
  ASSERT_TRUE(document->ChangeSelectionResultSettings(start));
  ForgetSteps();
  SendChecked("CALC_SHOW_IN_OUTPUT_WINDOW", true);
  EXPECT_TRUE(Settings(measure).output);
  EXPECT_TRUE(Settings(measure).outputIfTooBig);
  EXPECT_EQ(StateOf("CALC_SHOW_IN_OUTPUT_WINDOW"), (State{true, true}));
  // Shown in the output window, the name choice is not offered.
  EXPECT_EQ(StateOf("CALC_SHOW_NAME", true), (State{false, true}));
  SendChecked("CALC_SHOW_IN_OUTPUT_WINDOW", false);
  EXPECT_FALSE(Settings(measure).output);
  EXPECT_TRUE(Settings(measure).outputIfTooBig);
  // Closing the tab of a result not in the output window changes nothing and stores nothing.
  EXPECT_EQ(TakeSteps().size(), 2u);
  SendChecked("CALC_CLOSE_OUTPUT_TAB", false);
  EXPECT_TRUE(TakeSteps().empty());
  SendChecked("CALC_SHOW_IN_OUTPUT_WINDOW", true);
  SendChecked("CALC_CLOSE_OUTPUT_TAB", false);
  EXPECT_FALSE(Settings(measure).output);
  EXPECT_EQ(TakeSteps().size(), 2u);
}

TEST_F(CalculationTest, SubstitutionDisablesTheIntermediateValuesAndEveryStateNeedsSettings) {
  const auto measure = SelectedMeasure();
  ASSERT_TRUE(Settings(measure).substitute);
  EXPECT_EQ(StateOf("CALC_SHOW_IV", true), (State{false, false}));
  EXPECT_EQ(StateOf("CALC_USE_IV"), (State{true, false}));
  SendChecked("CALC_USE_IV", true);
  EXPECT_EQ(StateOf("CALC_SHOW_IV"), (State{true, Settings(measure).intermediate != 0}));
  EXPECT_EQ(StateOf("CALC_USE_IV"), (State{true, true}));
  // A real measure offers no symbolic options.
  const auto real = document->AddDistanceMeasure(PointAt({200, 400}), PointAt({300, 400}), 1,
                                                 nullptr, nullptr, false);
  ASSERT_TRUE(real);
  ASSERT_EQ(real->GetResultMode(), 1);
  Select(real);
  for (const char* name :
       {"CALC_USE_ASSUMPTIONS", "CALC_USE_IV", "CALC_SHOW_IV", "CALC_TOO_BIG_FOR_DIAGRAM"})
    EXPECT_FALSE(StateOf(name, true).enabled) << name;
  EXPECT_TRUE(StateOf("CALC_SHOW_ON_DIAGRAM").enabled);
  // Without settings (nothing, or two items, selected) every one is disabled and unchecked, and
  // its command stores nothing; under the conflict lock every one is disabled.
  document->ClearSelection();
  document->OnSelectionChanged();
  ForgetSteps();
  for (const char* name : kSettingCommands) {
    EXPECT_EQ(StateOf(name, true), (State{false, false})) << name;
    SendChecked(name, true);
  }
  EXPECT_TRUE(TakeSteps().empty());
  Select(real);
  view->conflictLock = true;
  for (const char* name : kSettingCommands) EXPECT_FALSE(StateOf(name, true).enabled) << name;
  for (const char* name : {"CALC_GO", "CALC_STOP"}) EXPECT_FALSE(StateOf(name, true).enabled);
  SendChecked("CALC_SHOW_ON_DIAGRAM", false);
  EXPECT_TRUE(TakeSteps().empty());
  view->conflictLock = false;
}

TEST_F(CalculationTest, ATooBigResultLeavesTheDiagramForTheOutputWindow) {
  const auto measure = SelectedMeasure();
  Paint();
  // Its evaluation may still be running in the background on a loaded machine.
  ASSERT_TRUE(YieldUntil([&] { return bool(measure->GetResult(0).GetValue()); }));
  znResultSizeLimit::SetCurrentLevel(znResultSizeLimit::kLevels - 1);
  EXPECT_EQ(StateOf("CALC_TOO_BIG_FOR_DIAGRAM"), (State{true, false}));
  const auto labelTexts = [&] {
    RecordingDC recording;
    canvas->Draw(recording, false, false);
    std::vector<std::string> texts;
    for (const std::string& call : recording.Calls())
      if (call.rfind("Text ", 0) == 0) texts.push_back(call);
    return texts;
  };
  const std::vector<std::string> shown = labelTexts();
  ForgetSteps();
  SendChecked("CALC_TOO_BIG_FOR_DIAGRAM", true);
  EXPECT_LT(znResultSizeLimit::CurrentLevel(), znResultSizeLimit::kLevels - 1);
  // No step: the size limit is the program's, not the figure's.
  EXPECT_TRUE(TakeSteps().empty());
  document->GetSelectionCount();
  EXPECT_EQ(StateOf("CALC_TOO_BIG_FOR_DIAGRAM"), (State{true, true}));
  EXPECT_EQ(StateOf("CALC_SHOW_ON_DIAGRAM", true), (State{false, false}));
  EXPECT_EQ(StateOf("CALC_SHOW_IN_OUTPUT_WINDOW"), (State{true, true}));
  EXPECT_LT(labelTexts().size(), shown.size());
  SendChecked("CALC_TOO_BIG_FOR_DIAGRAM", false);
  EXPECT_EQ(StateOf("CALC_TOO_BIG_FOR_DIAGRAM"), (State{true, false}));
  EXPECT_EQ(labelTexts(), shown);
}

TEST_F(CalculationTest, StoppingALongEvaluationEndsItsCalculatingLabel) {
  HeldEvaluation held;
  const auto expression = document->AddExpression(
      s_point(20, 20), MUIObjectPtr(CEString(L"(a+b)^2/(a+b)")), 0, nullptr, nullptr);
  ASSERT_TRUE(expression);
  // The update restarts the evaluation the addition began: the replaced one has ended by then
  // (or left the pool's queue before it started), and the update's waits, the only one
  // running, whose result the label shows.
  document->UpdateSymbolicResults(true);
  ASSERT_TRUE(YieldUntil([&] { return held.Started() >= 1 && held.LatestWaiting(); }));
  EXPECT_EQ(held.WaitingCount(), 1);
  EXPECT_EQ(znBackgroundEvaluate::GetRunningCount(), 1);
  ASSERT_TRUE(held.AwaitWaitingThenHook());
  EXPECT_NE(expression->GetResult(0).state, znResult::kComplete);
  EXPECT_TRUE(StateOf("CALC_STOP").enabled);
  const auto texts = [&] {
    RecordingDC recording;
    canvas->Draw(recording, false, false);
    std::string all;
    for (const std::string& call : recording.Calls())
      if (call.rfind("Text ", 0) == 0) all += call + "\n";
    return all;
  };
  EXPECT_NE(texts().find("(Calculating...)"), std::string::npos) << texts();
  SendCommand("CALC_STOP");
  // Still held, the pass gives up at its next cancel check: nothing runs any more.
  ASSERT_TRUE(YieldUntil([] { return znBackgroundEvaluate::GetRunningCount() == 0; }));
  EXPECT_FALSE(held.Waiting());
  EXPECT_TRUE(YieldUntil([&] { return texts().find("(Calculating...)") == std::string::npos; }))
      << texts();
  EXPECT_NE(expression->GetResult(0).state, znResult::kComplete);
  EXPECT_FALSE(StateOf("CALC_STOP", true).enabled);
}

TEST_F(CalculationTest, TheOutputWindowsCallbacksSelectRefreshAndShowThePane) {
  const auto a = PointAt({200, 300});
  const auto measure = SelectedMeasure();
  std::shared_ptr<znOutputWindowHandler> handler = view->outputHandler;
  ASSERT_TRUE(handler);
  ASSERT_EQ(view->output->handler, handler);
  document->SetItemsSelected({a}, true, false);
  handler->OnResultActivated(measure);
  const std::list<znItemHandle> selected = document->GetSelection();
  ASSERT_EQ(selected.size(), 1u);
  EXPECT_EQ(selected.front().lock(), measure);
  handler->OnRefresh();
  EXPECT_TRUE(document->GetSelection().empty());
  handler->OnOutputWindowShown();
  EXPECT_TRUE(view->IsOutputPaneShown());
  handler->OnOutputWindowHidden();
  EXPECT_FALSE(view->IsOutputPaneShown());
  // While a conflict resolution keeps the pane hidden, the window's own show is not followed.
  view->outputHiddenForConflict = true;
  handler->OnOutputWindowShown();
  EXPECT_FALSE(view->IsOutputPaneShown());
  view->outputHiddenForConflict = false;
}

// The dialog closed by a click on its OK button once it is up, with a timer as the way out.
class AssignVariablesTest : public CalculationTest {
 protected:
  void Answer(std::function<void(wxPropertyGrid&)> fill) {
    view->assignVariablesShown = [this, fill](wxDialog& dialog) {
      shownTitle = dialog.GetTitle();
      auto* grid = dynamic_cast<wxPropertyGrid*>(dialog.FindWindow(L"wxPropertyGrid"));
      auto* text = dynamic_cast<wxStaticText*>(dialog.FindWindow(L"staticText"));
      if (text) shownText = text->GetLabel();
      if (grid) {
        for (auto it = grid->GetIterator(); !it.AtEnd(); ++it) labels.push_back((*it)->GetLabel());
        fill(*grid);
      }
      dialog.CallAfter([&dialog] {
        wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
        ok.SetEventObject(dialog.FindWindow(wxID_OK));
        dialog.FindWindow(wxID_OK)->GetEventHandler()->ProcessEvent(ok);
      });
      way_out.Bind(wxEVT_TIMER, [&dialog](wxTimerEvent&) {
        if (dialog.IsModal()) dialog.EndModal(wxID_CANCEL);
      });
      way_out.StartOnce(60000);
    };
  }
  wxTimer way_out;
  wxString shownTitle, shownText;
  std::vector<wxString> labels;
};

TEST_F(AssignVariablesTest, EachVariableGetsTheValueTypedAndAnEmptiedOneZero) {
  variable_array none;
  bool asked = false;
  view->assignVariablesShown = [&](wxDialog&) { asked = true; };
  EXPECT_TRUE(view->AssignVariables(none));
  EXPECT_FALSE(asked);

  variable_array values;
  values.resize(3);
  const char* names[] = {"b", "a", "c"};
  for (int i = 0; i < 3; ++i) {
    values.set_variable(
        i, SymScalar(ZQName(CEString(wxString(names[i]).wc_str())), ZQReal(i + 1), true));
  }
  Answer([](wxPropertyGrid& grid) {
    grid.SetPropertyValue(L"v0", 2.5);
    grid.SetPropertyValueUnspecified(L"v2");
  });
  EXPECT_TRUE(view->AssignVariables(values));
  EXPECT_EQ(shownTitle, L"Assign Variables");
  EXPECT_EQ(shownText, L"Please assign a real value to each variable");
  // Sorted by name, each labelled with its variable.
  EXPECT_EQ(labels, (std::vector<wxString>{L"a", L"b", L"c"}));
  EXPECT_EQ(values.value_at(0).value, 2.5);
  EXPECT_EQ(values.value_at(1).value, 2);
  EXPECT_EQ(values.value_at(2).value, 0);
}

// The user's own way: the value typed into the grid's editor and OK clicked with the pointer,
// the typed text never committed by the grid before the dialog closes.
TEST_F(AssignVariablesTest, AValueTypedAndOkClickedReachesTheVariable) {
  variable_array values;
  values.resize(1);
  values.set_variable(0, SymScalar(ZQName(CEString(L"s")), ZQReal(1), true));
  bool typed = false, clicked = false;
  view->assignVariablesShown = [&](wxDialog& dialog) {
    way_out.Bind(wxEVT_TIMER, [&dialog](wxTimerEvent&) {
      if (dialog.IsModal()) dialog.EndModal(wxID_CANCEL);
    });
    way_out.StartOnce(120000);
    dialog.CallAfter([&] {
      auto* grid = dynamic_cast<wxPropertyGrid*>(dialog.FindWindow(L"wxPropertyGrid"));
      wxWindow* ok = dialog.FindWindow(wxID_OK);
      if (!grid || !ok || !YieldUntil([&] { return dialog.IsShownOnScreen(); })) return;
      grid->SelectProperty(L"v0", true);
      auto* editor = dynamic_cast<wxTextCtrl*>(grid->GetEditorControl());
      if (!editor) return;
      editor->SetFocus();
      editor->SelectAll();
      if (!YieldUntilKeysReach(editor)) return;
      wxUIActionSimulator simulator;
      simulator.Text("2.5");
      typed = YieldUntil([&] { return editor->GetValue() == L"2.5"; });
      simulator.MouseMove(ok->ClientToScreen(wxPoint(ok->GetSize().x / 2, ok->GetSize().y / 2)));
      YieldUntil([] { return true; });
      simulator.MouseClick();
      clicked = true;
    });
  };
  EXPECT_TRUE(view->AssignVariables(values));
  way_out.Stop();
  EXPECT_TRUE(typed);
  EXPECT_TRUE(clicked);
  EXPECT_EQ(values.value_at(0).value, 2.5);
}

}  // namespace
