// The selection's edit commands that open other dialogs or free constraints: freeing and fixing
// again, the details editor, the program settings, a curve's domain, plot boxes in the
// properties loop, and nothing at all without a document.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <wx/xrc/xmlres.h>

#include "document/edit/znBoxSettings.h"
#include "document/edit/znFunctionRequest.h"
#include "document/items/znPlotData.h"
#include "document/items/znSpringDamperActuator.h"
#include "document/items/znText.h"
#include "document/results/znResultSizeLimit.h"
#include "document/results/znValueObject.h"
#include "document/znDocResolveConstraints.h"
#include "engine/nodes/SymScalar.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/parser/AlgebraParser.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "render/renderers/znBoxEditors.h"
#include "render/renderers/znCurveDialogs.h"
#include "view/tests/support/FigureViewTest.h"
#include "view/tests/support/ProgramDisplayDefaults.h"
#include "view/znPropertiesDialogs.h"

namespace {

// Every dialog the commands reach, answering as told and logging each ask in order.
struct DialogLog {
  // All three fakes write to this one list, so the order between different kinds of dialog shows
  // as well.
  std::vector<std::string> asked;
  // Read at each ask, so a test can change from Cancel to OK between two commands. The text, table
  // and curve fakes do not look at it.
  bool ok = true;
};

// Each method logs its ask before it looks at ok, so a cancelled dialog is counted too.
class FakeProperties final : public znPropertiesDialogs {
 public:
  // The log is borrowed and must outlive the fake; the fixture owns it.
  explicit FakeProperties(DialogLog& log) : log_(log) {}
  // What the dialog stores on OK.
  std::function<void()> settingsStore;
  bool EditDisplayProperties(wxWindow*, znPropertiesRequest& request) override {
    log_.asked.push_back("properties " + std::to_string(request.category));
    // On Cancel the request stays untouched, so a colour that changes anyway would come from the
    // command itself.
    if (log_.ok) request.properties.SetPointColour(*wxRED);
    return log_.ok;
  }
  bool EditSpringDamperActuator(wxWindow*, const wxString& title,
                                znSpringDamperActuatorParams& params) override {
    // The title is logged as received, which lets the test check the wording the command passes
    // in.
    log_.asked.push_back(title.ToStdString());
    if (!log_.ok) return false;
    // Adds a damper of 3 to whatever came in. The test starts with a spring alone, so a damper
    // found afterwards proves that the answer was stored.
    params.SetDamper(SymScalar(ZQReal(3)), true);
    return true;
  }
  bool EditSettings(wxWindow*, znSettingsRequest& request) override {
    // Logged before the level is overwritten below, so "settings 4" shows that the command passed
    // in the current level.
    log_.asked.push_back("settings " + std::to_string(request.resultSizeLevel));
    if (!log_.ok) return false;
    request.resultSizeLevel = 2;
    // Asks the command to solve the figure again after OK.
    request.resolve = true;
    // Runs while the command is still waiting for the dialog, so defaults changed here are new by
    // the time it goes on. Calling an empty function would throw, hence the check.
    if (settingsStore) settingsStore();
    return true;
  }

 private:
  DialogLog& log_;
};

// Plot editors follow the log's ok, while the text and table editors always cancel: the tests only
// need to see that these were opened, and with which title.
class FakeBoxes final : public znBoxEditors {
 public:
  explicit FakeBoxes(DialogLog& log) : log_(log) {}
  bool EditText(const wxRealRect&, const wxRect&, const wxString&, const wxRichTextAttr&,
                wxString&) override {
    // This call brings no title, so a fixed word is logged.
    log_.asked.push_back("text");
    return false;
  }
  bool EditPlot(znDoc*, const std::shared_ptr<znPlotData>& data, const wxSize&,
                const wxString& title, std::shared_ptr<znPlotData>& edited,
                znPlotDisplayProperties& properties) override {
    log_.asked.push_back("plot " + title.ToStdString());
    if (!log_.ok) return false;
    // The same data goes back, so the title text is the only thing an OK changes.
    edited = data;
    properties.titleText = L"edited";
    return true;
  }
  bool EditPlotProperties(znDoc*, const std::shared_ptr<znPlotData>& data, const wxSize&,
                          const wxString& title, std::shared_ptr<znPlotData>& edited,
                          znPlotDisplayProperties& properties) override {
    // Logged with its own prefix, which tells the properties dialog from the details editor above
    // even when both are for the same plot.
    log_.asked.push_back("plot properties " + title.ToStdString());
    if (!log_.ok) return false;
    edited = data;
    properties.titleText = L"edited";
    return true;
  }
  bool EditTable(znDoc*, const std::shared_ptr<znPlotData>&, const wxString& title,
                 std::shared_ptr<znPlotData>&, znTableDisplayProperties&) override {
    log_.asked.push_back("table " + title.ToStdString());
    return false;
  }
  bool EditTableProperties(znDoc*, const std::shared_ptr<znPlotData>&, const wxString& title,
                           std::shared_ptr<znPlotData>&, znTableDisplayProperties&) override {
    log_.asked.push_back("table properties " + title.ToStdString());
    return false;
  }

 private:
  DialogLog& log_;
};

// Both methods accept whatever ok says; only which of the two was opened matters to the tests.
class FakeCurves final : public znCurveDialogs {
 public:
  explicit FakeCurves(DialogLog& log) : log_(log) {}
  bool EditFunction(znDoc*, const znItemHandle&, bool& changed) override {
    log_.asked.push_back("function");
    // Reports an edit, although the curve itself is left as it was.
    changed = true;
    return true;
  }
  bool EditLocus(znDoc*, const znItemHandle&) override {
    log_.asked.push_back("locus");
    return true;
  }

 private:
  DialogLog& log_;
};

class SelectionEditsTest : public FigureViewTest {
 protected:
  void SetUp() override {
    FigureViewTest::SetUp();
    if (HasFatalFailure()) return;
    // The log is a member of the fixture, so it exists before the fakes are made and outlasts
    // their time in use.
    auto properties = std::make_unique<FakeProperties>(dialogs);
    // Kept so that a test can set settingsStore after ownership has moved to Install.
    fakeProperties = properties.get();
    // Install returns the dialogs it replaces; they are kept here and put back in TearDown.
    previousProperties = znPropertiesDialogs::Install(std::move(properties));
    previousBoxes = znBoxEditors::Install(std::make_unique<FakeBoxes>(dialogs));
    previousCurves = znCurveDialogs::Install(std::make_unique<FakeCurves>(dialogs));
  }
  void TearDown() override {
    znPropertiesDialogs::Install(std::move(previousProperties));
    znBoxEditors::Install(std::move(previousBoxes));
    znCurveDialogs::Install(std::move(previousCurves));
    // The level is shared by the whole program, and the settings test leaves it at 2, so it must
    // be put back for later tests.
    znResultSizeLimit::SetCurrentLevel(savedLevel);
    FigureViewTest::TearDown();
  }
  // Sets the selection and then reports the change by hand, so that a command sent next works on
  // these items.
  void Select(const std::vector<std::shared_ptr<znItem>>& items) {
    document->SetItemsSelected(std::list<znItemHandle>(items.begin(), items.end()), true, true);
    document->OnSelectionChanged();
  }
  // The default comparison covers both flags, so one EXPECT_EQ checks enabled and checked
  // together.
  struct State {
    bool enabled, checked;
    bool operator==(const State&) const = default;
  };
  // The starting value should be the opposite of the expected one. With enabledFirst true, a
  // result of disabled proves that a handler switched the entry off; with the default false,
  // enabled proves that one switched it on.
  State StateOf(const char* name, bool enabledFirst = false) {
    wxUpdateUIEvent update(wxXmlResource::GetXRCID(name));
    update.Enable(enabledFirst);
    view->ProcessEvent(update);
    return {update.GetEnabled(), update.GetChecked()};
  }
  std::vector<std::string> TakeAsked() {
    std::vector<std::string> asked;
    // The swap leaves the log empty, so each call returns only the asks since the last one.
    asked.swap(dialogs.asked);
    return asked;
  }
  // A plot over the figure's variable s (a length), which keeps it in the figure.
  std::shared_ptr<znItem> Plot(bool table = false) {
    // Also adds two points and a distance constraint of length s to the figure. Returns null when
    // the constraint cannot be added, so callers assert the result first.
    AlgebraParser parser(1);
    if (!document->AddDistanceConstraint(PointAt({100, 500}), PointAt({200, 500}),
                                         MakeValueObject(parser.Parse(L"s", false))))
      return nullptr;
    znBoxSettings box;
    box.rectangle = wxRealRect(10, 10, 60, 40);
    // The variable s and the entry's name d make up the default title, "Plot of d vs s", or "Table
    // of d vs s" for a table. The entry's result can stay empty, since the tests read titles and
    // display properties only.
    auto data = std::make_shared<znPlotData>("s");
    data->entries.push_back({L"d", znResult()});
    return table ? document->AddTableBox(box, 0, data) : document->AddPlotBox(box, 0, data, 0);
  }
  std::shared_ptr<znItem> Text() {
    znTextSettings text;
    text.rectangle = wxRealRect(100, 10, 40, 20);
    text.text = "<html>words</html>";
    return document->AddText(text);
  }
  std::shared_ptr<znItem> Parabola() {
    const SymScalar x(std::wstring(L"X"), ZQReal(0), false);
    znFunctionRequest request;
    request.variable = x;
    // The curve is X squared, drawn from -1 to 1.
    request.first = x * x;
    request.start = ZQReal(-1);
    request.end = ZQReal(1);
    return document->AddFunction(request);
  }

  DialogLog dialogs;
  FakeProperties* fakeProperties = nullptr;
  std::unique_ptr<znPropertiesDialogs> previousProperties;
  std::unique_ptr<znBoxEditors> previousBoxes;
  std::unique_ptr<znCurveDialogs> previousCurves;
  // Read when the fixture is constructed, before SetUp or a test body can change the level.
  const std::int32_t savedLevel = znResultSizeLimit::CurrentLevel();
};

TEST_F(SelectionEditsTest, AFreedConstraintShowsCheckedAndIsFixedAgainEachAsItsStep) {
  const auto a = PointAt({200, 300}), b = PointAt({400, 300});
  const auto distance =
      document->AddDistanceConstraint(a, b, MakeValueObject(SymExpression(SymScalar(ZQReal(4)))));
  ASSERT_TRUE(distance);
  // Nothing is selected yet, so the handler has to switch off an event that came in enabled.
  EXPECT_FALSE(StateOf("EDIT_FREE_CONSTRAINT", true).enabled);
  Select({distance});
  ForgetSteps();
  // Enabled but not checked: the constraint can be freed and is not free yet, which is also why
  // the opposite command below is off.
  EXPECT_EQ(StateOf("EDIT_FREE_CONSTRAINT"), (State{true, false}));
  EXPECT_FALSE(StateOf("EDIT_UNFREE_CONSTRAINT", true).enabled);
  SendCommand("EDIT_FREE_CONSTRAINT");
  EXPECT_EQ(TakeSteps(), (std::vector<wxString>{"Free Constraints"}));
  Select({distance});
  EXPECT_EQ(StateOf("EDIT_FREE_CONSTRAINT"), (State{true, true}));
  EXPECT_TRUE(StateOf("EDIT_UNFREE_CONSTRAINT").enabled);
  // The checked entry fixes them again.
  SendCommand("EDIT_FREE_CONSTRAINT");
  // The same command now records the fixing step, because the entry was checked when it was sent.
  EXPECT_EQ(TakeSteps(), (std::vector<wxString>{"Prevent Constraints from Accelerating"}));
  Select({distance});
  EXPECT_EQ(StateOf("EDIT_FREE_CONSTRAINT"), (State{true, false}));
  view->conflictLock = true;
  EXPECT_FALSE(StateOf("EDIT_FREE_CONSTRAINT", true).enabled);
  // Sent although the entry is disabled: the command itself must also refuse while the lock is
  // held, not just its menu entry.
  SendCommand("EDIT_FREE_CONSTRAINT");
  EXPECT_TRUE(TakeSteps().empty());
  view->conflictLock = false;
}

TEST_F(SelectionEditsTest, DetailsOpenTheOneSelectedBoxsOwnEditor) {
  const auto plot = Plot(), text = Text();
  const auto point = PointAt({300, 300});
  ASSERT_TRUE(plot && text);
  struct Case {
    std::vector<std::shared_ptr<znItem>> selected;
    bool enabled;
    std::vector<std::string> asked;
  };
  // The editor opens only for exactly one selected box. Two boxes, a lone point and an empty
  // selection leave it disabled, and the log stays empty.
  const Case cases[] = {
      {{text}, true, {"text"}},  {{plot}, true, {"plot Plot of d vs s"}},
      {{plot, text}, false, {}}, {{point}, false, {}},
      {{}, false, {}},
  };
  for (const Case& c : cases) {
    Select(c.selected);
    EXPECT_EQ(StateOf("EDIT_DETAILS", true).enabled, c.enabled) << c.selected.size();
    // Sent in the disabled cases too, so the handler's own check is tested apart from the menu
    // state.
    SendCommand("EDIT_DETAILS");
    EXPECT_EQ(TakeAsked(), c.asked) << c.selected.size();
  }
}

TEST_F(SelectionEditsTest, PlotBoxFirstThenOneDialogForBothPointsAndCancelStoresNothing) {
  const auto plot = Plot();
  const auto a = PointAt({200, 300}), b = PointAt({400, 300});
  ASSERT_TRUE(plot);
  // The selection order is the document's; the plot was made first.
  Select({plot, a, b});
  ForgetSteps();
  dialogs.ok = false;
  SendCommand("EDIT_PROPERTIES");
  // Cancelling the plot's dialog does not end the loop: the points are still asked about, with one
  // dialog for the two of them.
  EXPECT_EQ(TakeAsked(), (std::vector<std::string>{"plot properties Properties of Plot of d vs s",
                                                   "properties 0"}));
  EXPECT_TRUE(TakeSteps().empty());
  dialogs.ok = true;
  // Mixed categories disable the command; the loop itself still serves each kind.
  EXPECT_FALSE(StateOf("EDIT_PROPERTIES", true).enabled);
  SendCommand("EDIT_PROPERTIES");
  EXPECT_EQ(TakeAsked(), (std::vector<std::string>{"plot properties Properties of Plot of d vs s",
                                                   "properties 0"}));
  // The plot and both points changed through two dialogs, yet the command is one step to undo.
  EXPECT_EQ(TakeSteps(), (std::vector<wxString>{"Set Properties"}));
  // The title written by the fake has reached the plot's own record.
  EXPECT_EQ(plot->GetDisplayProperties()->GetPlotProperties(30).titleText, L"edited");
  for (const auto& point : {a, b})
    EXPECT_EQ(point->GetDisplayProperties()->GetPointColour(point->GetDisplayCategory()), *wxRED);
}

// A table without a stored title is named as its edit dialog names it.
TEST_F(SelectionEditsTest, ATablesPropertiesCarryItsDefaultTitle) {
  const auto table = Plot(true);
  ASSERT_TRUE(table);
  Select({table});
  dialogs.ok = false;
  SendCommand("EDIT_PROPERTIES");
  // The title is built from the entry d and the variable s, as nothing was stored for the table.
  EXPECT_EQ(TakeAsked(),
            (std::vector<std::string>{"table properties Properties of Table of d vs s"}));
}

TEST_F(SelectionEditsTest, SettingsApplyTheLevelAndSolveAndCancelChangesNothing) {
  // Differs from the 2 that the fake answers, so both the level passed in and the level stored can
  // be told apart.
  znResultSizeLimit::SetCurrentLevel(4);
  EXPECT_TRUE(StateOf("EDIT_SETTINGS").enabled);
  dialogs.ok = false;
  // Solve count and grid flag are noted before the cancelled ask, so the checks after it show that
  // Cancel touched neither.
  const std::int32_t solves = document->solveCount;
  view->gridDirty = false;
  // Shared with the handler, which stays bound for the view's life.
  const auto notices = std::make_shared<std::vector<std::pair<wxObject*, int>>>();
  view->Bind(znEVT_SETTINGS_CHANGED, [notices](wxCommandEvent& event) {
    notices->emplace_back(event.GetEventObject(), event.GetInt());
  });
  SendCommand("EDIT_SETTINGS");
  EXPECT_EQ(TakeAsked(), (std::vector<std::string>{"settings 4"}));
  EXPECT_EQ(znResultSizeLimit::CurrentLevel(), 4);
  EXPECT_EQ(document->solveCount, solves);
  EXPECT_FALSE(view->gridDirty);
  EXPECT_TRUE(notices->empty());
  dialogs.ok = true;
  SendCommand("EDIT_SETTINGS");
  EXPECT_EQ(TakeAsked(), (std::vector<std::string>{"settings 4"}));
  EXPECT_EQ(znResultSizeLimit::CurrentLevel(), 2);
  // Exactly one more solve: the fake set resolve, and the cancelled ask before it added none.
  EXPECT_EQ(document->solveCount, solves + 1);
  EXPECT_TRUE(view->gridDirty);
  // Two commands were sent but only the accepted one gave notice, with the document as the event's
  // object and 1 as its number.
  EXPECT_EQ(*notices, (std::vector<std::pair<wxObject*, int>>{{document, 1}}));
  view->conflictLock = true;
  EXPECT_FALSE(StateOf("EDIT_SETTINGS", true).enabled);
  view->conflictLock = false;
}

TEST_F(SelectionEditsTest, ANewDefaultTextFontReachesTheTextsThatHadTheOldOne) {
  const ProgramDisplayDefaults defaults;
  // Made without display properties of its own, so it takes the default font.
  const auto following = Text();
  znTextSettings own;
  own.rectangle = wxRealRect(100, 60, 40, 20);
  own.text = "<html>mine</html>";
  own.hasDisplayProperties = true;
  // Starts as a copy of the other text's properties and then differs in the font size alone, so
  // the font decides which of the two texts is updated.
  own.displayProperties = *following->GetDisplayProperties();
  wxFont large = own.displayProperties.GetTextFont(6);
  large.SetPointSize(31);
  own.displayProperties.SetTextFont(large);
  const auto kept = document->AddText(own);
  ASSERT_TRUE(following && kept);
  const wxFont before = znDisplayProperties().GetTextFont(6);
  // The test means nothing unless this text starts with the default font, so that is checked
  // before the default changes.
  ASSERT_TRUE(following->GetDisplayProperties()->GetTextFont(6) == before);
  wxFont chosen = before;
  chosen.SetPointSize(23);
  // Captures chosen by reference, which is still alive when the dialog runs this inside
  // SendCommand below.
  fakeProperties->settingsStore = [&] { znDisplayProperties::SetDefaultTextFont(chosen, 6); };
  SendCommand("EDIT_SETTINGS");
  // The cast is unchecked; both items come from AddText.
  const auto text = [](const std::shared_ptr<znItem>& item) {
    return std::static_pointer_cast<znText>(item)->text;
  };
  EXPECT_EQ(following->GetDisplayProperties()->GetTextFont(6).GetPointSize(), 23);
  // The size must be written into the text's markup as well as its display properties.
  EXPECT_NE(text(following).find("fontpointsize=\"23\""), wxString::npos) << text(following);
  EXPECT_EQ(kept->GetDisplayProperties()->GetTextFont(6).GetPointSize(), 31);
  // The text with its own font keeps size 31, and the new size does not appear in its markup.
  EXPECT_EQ(text(kept).find("fontpointsize=\"23\""), wxString::npos) << text(kept);
}

TEST_F(SelectionEditsTest, TheDomainEditorServesOneSelectedCurveOnly) {
  const auto curve = Parabola();
  const auto point = PointAt({300, 300});
  ASSERT_TRUE(curve);
  Select({curve});
  EXPECT_TRUE(StateOf("EDIT_CURVE_DOMAIN").enabled);
  SendCommand("EDIT_CURVE_DOMAIN");
  EXPECT_EQ(TakeAsked(), (std::vector<std::string>{"function"}));
  Select({point});
  EXPECT_FALSE(StateOf("EDIT_CURVE_DOMAIN", true).enabled);
  Select({curve, point});
  // With a curve and a point selected the command opens nothing, although the curve alone opened
  // the function dialog.
  SendCommand("EDIT_CURVE_DOMAIN");
  EXPECT_TRUE(TakeAsked().empty());

  // A point's locus: the locus dialog.
  const SymScalar t(std::wstring(L"t"), ZQReal(0.5), false);
  const auto traced = PointAt({250, 250});
  // Gives the point the coordinates (t, t squared), so it moves with t and has a path to trace.
  document->engine->add_coordinate(traced->GetGeometry().Get(), t, t * t);
  { znDocResolveConstraints lock(document); }
  // The locus follows the point for t from -1 to 2.
  const auto locus = document->AddLocus(traced, t, ZQReal(-1), ZQReal(2), false);
  ASSERT_TRUE(locus);
  Select({locus});
  EXPECT_TRUE(StateOf("EDIT_CURVE_DOMAIN").enabled);
  SendCommand("EDIT_CURVE_DOMAIN");
  EXPECT_EQ(TakeAsked(), (std::vector<std::string>{"locus"}));

  // A spring-damper-actuator's parameters: OK with a part present is one step and a solve,
  // Cancel none.
  znSpringDamperActuatorParams spring;
  // Only the spring is set, so a damper found at the end can only be the fake's.
  spring.SetSpring(SymScalar(ZQReal(2)), SymScalar(ZQReal(7)), true);
  const auto element = document->AddSpringDamperActuator(point, PointAt({400, 300}), spring);
  ASSERT_TRUE(element);
  Select({element});
  EXPECT_TRUE(StateOf("EDIT_CURVE_DOMAIN").enabled);
  ForgetSteps();
  const std::int32_t solves = document->solveCount;
  dialogs.ok = false;
  SendCommand("EDIT_CURVE_DOMAIN");
  EXPECT_EQ(TakeAsked(), (std::vector<std::string>{"Spring-Damper-Actuator Parameters"}));
  // The dialog was opened but cancelled, so no step may be recorded.
  EXPECT_TRUE(TakeSteps().empty());
  dialogs.ok = true;
  SendCommand("EDIT_CURVE_DOMAIN");
  EXPECT_EQ(TakeAsked(), (std::vector<std::string>{"Spring-Damper-Actuator Parameters"}));
  EXPECT_EQ(TakeSteps(), (std::vector<wxString>{"Set Spring-Damper-Actuator Values"}));
  // At least one solve is required; the exact number is left open.
  EXPECT_GT(document->solveCount, solves);
  znSpringDamperActuatorParams now;
  // Reads the values back from the item, not from the request the dialog filled in.
  std::static_pointer_cast<znSpringDamperActuator>(element)->GetParams(now);
  EXPECT_TRUE(now.damperPresent);
}

TEST_F(SelectionEditsTest, WithoutADocumentEveryHandlerDoesNothing) {
  const auto a = PointAt({200, 300});
  Select({a});
  ForgetSteps();
  view->SetDocument(nullptr);
  // The commands act on nothing; those with update handlers of their own are disabled.
  struct Case {
    int id;
    // True for commands whose own update handler must switch them off without a document. For the
    // others the loop only shows that the handlers run without harm.
    bool ownUpdate;
  };
  std::vector<Case> cases = {{wxID_COPY, false}, {wxID_CUT, false}, {wxID_PASTE, false}};
  for (const char* name :
       {"EDIT_PROPERTIES", "EDIT_DETAILS", "EDIT_CURVE_DOMAIN", "EDIT_FREE_CONSTRAINT",
        "EDIT_UNFREE_CONSTRAINT", "EDIT_CONVERT_CONSTRAINT_TO_MEASUREMENT",
        "EDIT_CONVERT_MEASUREMENT_TO_CONSTRAINT", "EDIT_CONVERT_SYMBOLIC_TO_REAL",
        "EDIT_CONVERT_REAL_TO_SYMBOLIC", "CALC_STOP", "CALC_USE_ASSUMPTIONS", "CALC_USE_IV",
        "CALC_SHOW_NAME", "CALC_SHOW_IV", "CALC_SHOW_ON_DIAGRAM", "CALC_SHOW_IN_OUTPUT_WINDOW",
        "CALC_TOO_BIG_FOR_DIAGRAM"})
    cases.push_back({wxXmlResource::GetXRCID(name), true});
  for (const char* name :
       {"EDIT_SETTINGS", "BRING_TO_FRONT", "SEND_TO_BACK", "EDIT_SELECT_ALL",
        "EDIT_SELECT_ALL_POINTS", "EDIT_CLEAR_SELECTION", "CALC_GO", "CALC_CLOSE_OUTPUT_TAB"})
    cases.push_back({wxXmlResource::GetXRCID(name), false});
  for (const Case& c : cases) {
    wxCommandEvent command(wxEVT_MENU, c.id);
    // A command event with a nonzero number counts as checked, as when a menu entry is switched
    // on.
    command.SetInt(1);
    view->ProcessEvent(command);
    wxUpdateUIEvent update(c.id);
    // Starts enabled, so an event that ends up disabled was switched off by a handler.
    update.Enable(true);
    view->ProcessEvent(update);
    if (c.ownUpdate) {
      EXPECT_FALSE(update.GetEnabled()) << c.id;
    }
  }
  // The view gets its document back before the results are checked and the fixture is torn down.
  view->SetDocument(document);
  EXPECT_TRUE(TakeAsked().empty());
  EXPECT_TRUE(TakeSteps().empty());
  // The point is still selected, although the loop also sent the commands that cut and clear the
  // selection.
  EXPECT_EQ(document->GetSelectionCount(), 1);
}

}  // namespace
