// The five app export dialogs over a real view's figure: their row sets, the inputs the
// JavaScript family finds (drag handles, points moved along paths, functions), the checks of
// OK in order, and what OK and Cancel leave in the settings and the store.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/propgrid/propgrid.h>
#include <wx/testing.h>

#include "document/edit/znFunctionRequest.h"
#include "document/items/znItemSymbolicResult.h"
#include "document/results/znValueObject.h"
#include "document/znDoc.h"
#include "engine/parser/AlgebraParser.h"
#include "engine/simplify/SymExpressionObject.h"
#include "export/dialogs/znAppInputRows.h"
#include "export/dialogs/znJavaAppletGeneratorDialog.h"
#include "export/dialogs/znLuaGeneratorDialog.h"
#include "export/dialogs/znMathematicaAppletGeneratorDialog.h"
#include "export/dialogs/znProgramExportDialogs.h"
#include "export/dialogs/znWidgetGeneratorDialog.h"
#include "export/tests/support/BrowserRunner.h"
#include "export/tests/support/ProgramRunner.h"
#include "geometry/mechanics/MechanicsModel.h"
#include "geometry/solver/figure_engine.h"
#include "geometry/symbolic/SymVector.h"
#include "render/renderers/znCurveDialogs.h"
#include "toolkit/tests/support/ScopedTestStore.h"
#include "toolkit/tests/support/TemporaryFolder.h"
#include "view/tests/support/FigureViewTest.h"
#include "view/tests/support/YieldUntil.h"
#include "view/znAppExportRequest.h"
#include "view/znExportDialogs.h"

namespace znAppExportDialogs_test {

using Kind = znAppExportRequest::Kind;

// The caller owns the dialog but keeps the settings, which the dialog writes through the pointer,
// so they must outlive it. The kMathematica constructor takes no fourth argument.
std::unique_ptr<znExportDialog> Make(Kind kind, wxWindow* parent, znDrawView* view,
                                     znAppletSettings* settings) {
  switch (kind) {
    case Kind::kJavaScript:
      return std::make_unique<znJavaScriptGeneratorDialog>(parent, view, settings, "t");
    case Kind::kLua: return std::make_unique<znLuaGeneratorDialog>(parent, view, settings, "t");
    case Kind::kWidget:
      return std::make_unique<znWidgetGeneratorDialog>(parent, view, settings, "t");
    case Kind::kJava:
      return std::make_unique<znJavaAppletGeneratorDialog>(parent, view, settings, "t");
    case Kind::kMathematica:
      return std::make_unique<znMathematicaAppletGeneratorDialog>(parent, view, settings);
  }
  // Reached only by a value outside the five cases. With no default label, a compiler that warns
  // about switches can point at a Kind added later without its case.
  return nullptr;
}

// The rows as ShowModal puts them up, without its loop.
void Fill(znExportDialog& dialog) {
  // The JavaScript, Lua and widget dialogs share a base with its own Fill, so this cast catches
  // all three. The Java and Mathematica dialogs go on to the four base steps below, with the
  // remembered settings loaded before any row is added.
  if (auto* page = dynamic_cast<znJavaScriptGeneratorDialog*>(&dialog)) return page->Fill();
  dialog.LoadRememberedSettings();
  dialog.AddSettingsProperties();
  dialog.AddInputs();
  dialog.AddOutputs();
}

// Finds the category by its label but returns the names of its rows, and only its direct children:
// a nested row such as "a.Label" is left out. A missing category gives an empty list, just as an
// empty one does, so compare with the expected rows and not merely with emptiness.
std::vector<wxString> TopRows(wxPropertyGrid* grid, const wxString& category) {
  std::vector<wxString> rows;
  if (wxPGProperty* found = grid->GetPropertyByLabel(category))
    for (unsigned i = 0; i < found->GetChildCount(); ++i) rows.push_back(found->Item(i)->GetName());
  return rows;
}

// Answers the modal loop: the rows changed by `fill`, then OK when the checks pass, or Cancel.
class AnswerAppDialog : public wxModalExpectation {
 public:
  // `fill` runs inside Invoke while the dialog is still alive, so it is the place to read or
  // change rows. Once AskAppExport or the menu command has returned, a test has just the settings,
  // the store and the written files to look at.
  AnswerAppDialog(int answer, std::function<void(znExportDialog&)> fill)
      : answer_(answer), fill_(std::move(fill)) {}
  int Invoke(wxDialog* dialog) const override {
    auto* app = dynamic_cast<znExportDialog*>(dialog);
    // wxID_NONE tells the wxWidgets testing hook that this is not the dialog it expected, which it
    // reports as a failure.
    if (!app) return wxID_NONE;
    fill_(*app);
    // The hook answers in place of the modal loop, so the checks that pressing OK would start are
    // called here. A refusal comes back as Cancel: a test that expected OK then sees its request
    // turned down instead of settings that skipped the checks.
    if (answer_ == wxID_OK && !app->Validate()) return wxID_CANCEL;
    return answer_;
  }

 protected:
  wxString GetDefaultDescription() const override { return "an app export dialog"; }

 private:
  int answer_;
  std::function<void(znExportDialog&)> fill_;
};

// The figure is a triangle: A to B constrained to `a`, A to C to `b`, and B to C measured, which
// gives the one read-out. Both variables are 2 and f is a*x, so f(x) is 2x; the browser test at
// the end compares a drawn graph with exactly that.
class AppExportDialogsTest : public FigureViewTest {
 protected:
  void SetUp() override {
    FigureViewTest::SetUp();
    // A fatal assertion in the base SetUp ends just that function, not this one. Without the check
    // the lines below would go on with a document that may not exist.
    if (HasFatalFailure()) return;
    // Called ahead of the loop, which reaches through the `engine` member directly; the return
    // value is not needed.
    document->GetEngine();
    // Added out of name order, so that the grid's order shows.
    for (const wchar_t* name : {L"b", L"a"})
      document->engine->variables().variables().Add(SymScalar(std::wstring(name), ZQReal(2), true));
    ASSERT_TRUE(document->functions.DefineFromText("f", "a*x"));
    const auto A = PointAt({300, 300}), B = PointAt({500, 300}), C = PointAt({300, 450});
    ASSERT_TRUE(A && B && C);
    // The sides carry the same names and the same value 2 as the variables added above, so the
    // constraints are tied to those variables and not to plain numbers.
    const auto side = [](const wchar_t* name) {
      return MakeValueObject(SymExpression(SymScalar(std::wstring(name), ZQReal(2), true)));
    };
    ASSERT_NE(document->AddDistanceConstraint(A, B, side(L"a")), nullptr);
    ASSERT_NE(document->AddDistanceConstraint(A, C, side(L"b")), nullptr);
    const auto distance = document->AddDistanceMeasure(B, C, 0, nullptr, nullptr, false);
    ASSERT_TRUE(distance);
    // The document chooses the read-out's name, so it is read back here and later compared with
    // the row under "Outputs". The cast to a reference throws if the measure is of another type.
    output = dynamic_cast<znItemSymbolicResult&>(*distance).GetNameString();
  }
  // A missing row fails the test, but the assertion returns from Set alone and the caller carries
  // on. SetPropertyValue does not send the grid's change event, so a test of something that hangs
  // on that event has to use ChangePropertyValue instead.
  static void Set(znExportDialog& dialog, const wxString& row, const wxVariant& value) {
    ASSERT_TRUE(dialog.GetGrid()->GetPropertyByName(row)) << row;
    dialog.GetGrid()->SetPropertyValue(row, value);
  }
  // A point held at two new variables; their names as the grid shows them.
  std::pair<wxString, wxString> AddHandle(const wxPoint& at, bool visible = true) {
    const auto point = PointAt(at);
    std::vector<ZQName> names(2);
    // The engine supplies the two names, so a test cannot know them beforehand; they are returned
    // as text to be compared with row labels.
    document->GetEngine()->name_array(4, names);
    // The variables start at the model coordinates of the pixel the point was placed on, so the
    // constraint holds it where it already stands. The browser test relies on this when it looks
    // for the handle at that place to within 1e-6.
    const s_point where = view->GetGeometry()->DeviceToModel(at);
    const SymVector pair(SymScalar(names[0], where.x, false), SymScalar(names[1], where.y, false),
                         false);
    // EXPECT and not ASSERT, because a fatal assertion issues a bare return and this function has
    // to return the pair.
    EXPECT_NE(
        document->AddCoordinateConstraint(
            point, MakeValueObject(SymExpression(static_cast<const SymExpressionObject&>(pair)))),
        nullptr);
    // Hiding comes after the constraint: the two variables still exist and still hold the point,
    // and visibility alone decides that the dialog offers no handle for it.
    if (!visible) point->GetDisplayProperties()->SetVisible(false);
    lastHandle = point;
    return {wxString(names[0]->ToStringText()), wxString(names[1]->ToStringText())};
  }
  // A point on a new circle, or a new segment, at the ratio `t`.
  void AddMovedPoint(const wxPoint& at, bool circle) {
    // With a circle, the rim point 80 pixels to the right sets the radius, and the moved point is
    // placed 80 pixels from the centre too. Each call uses the same variable `t`, so two calls
    // give two points driven by one ratio, which is the case the test of stored paths needs. `t`
    // itself must be added to the engine by the test.
    const auto centre = PointAt(at), rim = PointAt(at + wxPoint(80, 0));
    const auto path =
        circle ? document->AddCircle(centre, rim) : document->AddLineSegment(centre, rim);
    ASSERT_TRUE(path);
    const auto moved = PointAt(at + wxPoint(0, 80));
    lastMoved = moved;
    ASSERT_NE(
        document->AddPointProportionality(
            path, moved,
            MakeValueObject(SymExpression(SymScalar(std::wstring(L"t"), ZQReal(0.25), true)))),
        nullptr);
  }

  // A pendulum beside the triangle: a pivot held where it stands, a rod of fixed length and
  // direction from it to a mass, the direction freed.
  void AddPendulum() {
    const auto number = [](double v) {
      return MakeValueObject(SymExpression(SymScalar(ZQReal(v))));
    };
    const wxPoint pin(120, 120);
    const auto pivot = PointAt(pin), bob = PointAt(pin + wxPoint(100, 0));
    ASSERT_TRUE(pivot && bob);
    // The pivot is fixed at constant coordinates taken from its own pixel. Unlike the pair in
    // AddHandle they carry no names, so pinning it adds no variable to the figure.
    const s_point at = view->GetGeometry()->DeviceToModel(pin);
    const SymVector place(SymScalar(ZQReal(at.x)), SymScalar(ZQReal(at.y)), false);
    ASSERT_NE(
        document->AddCoordinateConstraint(
            pivot, MakeValueObject(SymExpression(static_cast<const SymExpressionObject&>(place)))),
        nullptr);
    const auto rod = document->AddLineSegment(pivot, bob);
    ASSERT_TRUE(rod);
    // The direction constraint is kept in a variable because AddResultantAcceleration below needs
    // it: that call frees this very constraint, so the rod must be given its direction before it
    // can swing. The length of 1.5 stays a constraint, whatever distance the 100 pixels between
    // the points stood for.
    const auto direction = document->AddDirectionConstraint(rod, 1, number(0));
    ASSERT_NE(direction, nullptr);
    ASSERT_NE(document->AddDistanceConstraint(pivot, bob, number(1.5)), nullptr);
    ASSERT_NE(document->AddMass(bob, number(2)), nullptr);
    ASSERT_NE(document->AddResultantAcceleration(direction, 1, nullptr, nullptr, false, false),
              nullptr);
    ASSERT_NE(document->GetMechanicsModel(), nullptr);
    // Checks what the simulation rows depend on, a mechanics model with at least one freed
    // constraint. If the figure is built wrongly, the failure shows here and not merely as rows
    // missing from a dialog.
    ASSERT_TRUE(document->GetMechanicsModel()->AnyFreeConstraint());
  }

  ScopedTestStore store;
  TemporaryFolder folder;
  wxString output;
  // The points made by the latest AddHandle and AddMovedPoint, overwritten by each call, hidden
  // handles included. The browser test measures the distance between the two.
  std::shared_ptr<znItem> lastHandle, lastMoved;
};

TEST_F(AppExportDialogsTest, EachDialogHasItsTitleNameCategoryAndRowSet) {
  // An empty `category` means that the dialog has no settings category; the checks of its rows and
  // of the default name are then skipped. `extension` is compared only for the dialogs that have
  // GetFileExtension.
  struct Case {
    Kind kind;
    wxString title, name, extension, category;
    std::vector<wxString> settingsRows;
    std::vector<wxString> inputs;
  };
  const std::vector<wxString> page = {"Output Directory",
                                      "Applet Name",
                                      "Auto-scale",
                                      "Width",
                                      "Height",
                                      "Webpage Title",
                                      "Webpage Header Text",
                                      "Webpage Footer Text",
                                      "CSS file (optional)",
                                      "Additional JS file (optional)"};
  const std::vector<wxString> widget = {"Output Directory",
                                        "Widget Name",
                                        "Auto-scale",
                                        "Width",
                                        "Height",
                                        "Widget Width",
                                        "Widget Height",
                                        "Widget Title",
                                        "Widget Header Text",
                                        "Widget Footer Text",
                                        "CSS file (optional)",
                                        "Additional JS file (optional)"};
  const Case cases[] = {
      {Kind::kJava,
       "Java Applet Generator",
       "JavaDialog",
       ".java",
       "Applet Settings",
       {"Output Directory", "Applet Name"},
       {"b", "a"}},
      {Kind::kMathematica,
       "Mathematica Applet Generator",
       "MathematicaDialog",
       "",
       "",
       {},
       {"b", "a"}},
      {Kind::kJavaScript,
       "JavaScript Applet Generator",
       "JavaScriptDialog",
       ".html",
       "Applet Settings",
       page,
       {"a", "b", "f"}},
      {Kind::kLua,
       "Lua App Generator",
       "LuaDialog",
       ".lua",
       "Applet Settings",
       {"Output Directory", "Applet Name", "Auto-scale"},
       {"a", "b", "f"}},
      {Kind::kWidget,
       "OS X Dashboard Widget Generator",
       "WidgetDialog",
       ".wdgt",
       "Widget Settings",
       widget,
       {"a", "b", "f"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // New settings for each case: the default name checked at the end of the loop is filled in
    // only where the record has none yet, so a shared record would carry the first dialog's name
    // into the next.
    znAppletSettings settings;
    const auto dialog = Make(c.kind, canvas, view, &settings);
    Fill(*dialog);
    EXPECT_EQ(dialog->GetDialogTitle(), c.title);
    EXPECT_EQ(dialog->GetDialogName(), c.name);
    if (auto* family = dynamic_cast<znJavaScriptGeneratorDialog*>(dialog.get())) {
      EXPECT_EQ(family->GetFileExtension(), c.extension);
    }
    std::vector<wxString> categories;
    // The categories are gathered in grid order and compared as one list, so an extra, missing or
    // misplaced one fails. Where there is a settings category, it stands before "Inputs" and
    // "Outputs".
    for (auto it = dialog->GetGrid()->GetIterator(wxPG_ITERATE_CATEGORIES); !it.AtEnd(); ++it)
      categories.push_back((*it)->GetLabel());
    std::vector<wxString> expected = {"Inputs", "Outputs"};
    if (!c.category.empty()) expected.insert(expected.begin(), c.category);
    EXPECT_EQ(categories, expected);
    if (!c.category.empty()) {
      EXPECT_EQ(TopRows(dialog->GetGrid(), c.category), c.settingsRows);
    }
    // The base keeps the engine's order and offers variables only; the family sorts by name
    // and adds the functions.
    EXPECT_EQ(TopRows(dialog->GetGrid(), "Inputs"), c.inputs);
    EXPECT_EQ(TopRows(dialog->GetGrid(), "Outputs"), std::vector<wxString>{output});
    // A figure with no name in its settings yet names the app after itself.
    if (!c.category.empty()) {
      // Fill has already written this name into the settings, without any OK. GetName drops folder
      // and extension: a title of "pump.v2" would give "pump".
      EXPECT_EQ(settings.name, wxFileName(view->GetTitleName()).GetName());
    }
  }
}

TEST_F(AppExportDialogsTest, APointAtTwoVariablesIsOneHandleUntilSplit) {
  const auto [u, v] = AddHandle({200, 200});
  AddHandle({250, 250}, false);
  AddHandle({220, 220});
  znAppletSettings settings;
  std::vector<wxString> handles;
  {
    znJavaScriptGeneratorDialog dialog(canvas, view, &settings, "t");
    dialog.Fill();
    // Three pairs were added and the second is hidden, so index 0 is the first pair and index 1
    // the third.
    ASSERT_EQ(dialog.GetHandleRows().size(), 2u) << "the hidden point gives none";
    znDragHandlePGProperty* handle = dialog.GetHandleRows()[0];
    EXPECT_EQ(handle->GetLabel(), u + ", " + v);
    EXPECT_FALSE(handle->IsSplit());
    EXPECT_TRUE(handle->GetXRow()->HasFlag(wxPG_PROP_HIDDEN));
    // A variable that belongs to a handle must not be offered a second time as a plain input row.
    for (const znInputVarPGProperty* row : dialog.GetVariableRows())
      EXPECT_TRUE(row->GetBaseName() != u && row->GetBaseName() != v) << row->GetBaseName();
    // The second handle split by the user: its coordinate rows show.
    dialog.GetGrid()->SetPropertyValue(dialog.GetHandleRows()[1]->GetName() + ".Draggable", false);
    EXPECT_FALSE(dialog.GetHandleRows()[1]->GetXRow()->HasFlag(wxPG_PROP_HIDDEN));
    EXPECT_TRUE(dialog.GetHandleRows()[1]->IsSplit());
    // The names are copied out while the dialog lives, since its rows go with it. They serve below
    // as the keys under which the records are looked up in the settings.
    for (const znDragHandlePGProperty* row : dialog.GetHandleRows())
      handles.push_back(row->GetName());
    dialog.StoreAppInputs();
  }
  const auto& inputs = settings.GetInputSettings();
  const znExportVariableSettings& one = inputs.at(handles[0].ToStdWstring());
  EXPECT_EQ(one.uiType, 3);
  // The record of a handle left whole refers to its point and to two different variables, one for
  // each coordinate. An index below 0 would mean that a variable had not been found.
  EXPECT_TRUE(one.pointObject);
  EXPECT_GE(one.variableIndex, 0);
  EXPECT_GE(one.secondVariableIndex, 0);
  EXPECT_NE(one.variableIndex, one.secondVariableIndex);
  // A split handle leaves no record under its own key. Its two coordinates are stored instead,
  // each flagged as split, hence the count of 2 below.
  EXPECT_EQ(inputs.count(handles[1].ToStdWstring()), 0u);
  int split = 0;
  for (const auto& [key, record] : inputs) split += record.split ? 1 : 0;
  EXPECT_EQ(split, 2);
  // Reopened: the split pair shows unchecked, the other checked.
  znJavaScriptGeneratorDialog again(canvas, view, &settings, "t");
  // The second dialog is given nothing but the settings, so the unchecked state it shows must have
  // come from the two split records.
  again.Fill();
  ASSERT_EQ(again.GetHandleRows().size(), 2u);
  EXPECT_FALSE(again.GetHandleRows()[0]->IsSplit());
  EXPECT_TRUE(again.GetHandleRows()[1]->IsSplit());
  EXPECT_FALSE(again.GetHandleRows()[1]->GetXRow()->HasFlag(wxPG_PROP_HIDDEN));
}

TEST_F(AppExportDialogsTest, ARatioAlongACircleIsDraggableAndEachPointItMovesIsStored) {
  document->engine->variables().variables().Add(SymScalar(std::wstring(L"t"), ZQReal(0.25), true));
  AddMovedPoint({200, 200}, true);
  AddMovedPoint({400, 200}, true);
  znAppletSettings settings;
  znJavaScriptGeneratorDialog dialog(canvas, view, &settings, "t");
  dialog.Fill();
  // Offered first, beside the other kinds; a plain variable has no such choice.
  const auto first = [&](const wxString& row) {
    // A row without choices gives an empty string, because asking for label 0 of an empty list
    // would be out of range. The comparison below then fails with a readable message.
    const wxPGChoices& kinds = dialog.GetGrid()->GetProperty(row + ".UI Type")->GetChoices();
    return kinds.GetCount() ? kinds.GetLabel(0) : wxString();
  };
  // `t` places points along paths and so gets the extra choice at the front. `a` is only a length,
  // and its list starts with the slider.
  EXPECT_EQ(first("t"), "Draggable");
  EXPECT_EQ(first("a"), "Slider");
  dialog.GetGrid()->SetPropertyValue("t.UI Type", znExportCodes::kDraggable);
  dialog.StoreAppInputs();
  const auto& inputs = settings.GetInputSettings();
  // The first moved point is stored under the variable's own name and the next under that name
  // with a 0 appended. Two circles therefore give "t" and "t0", and a "t00" would mean a third
  // record for two points.
  ASSERT_EQ(inputs.count(L"t"), 1u);
  ASSERT_EQ(inputs.count(L"t0"), 1u);
  EXPECT_EQ(inputs.count(L"t00"), 0u);
  EXPECT_EQ(inputs.at(L"t").uiType, 4);
  EXPECT_TRUE(inputs.at(L"t").pathObject);
  EXPECT_TRUE(inputs.at(L"t0").pathObject);
  // Each record must refer to its own circle. If both held the same path, one of the two points
  // would have lost the circle it moves on.
  EXPECT_NE(inputs.at(L"t").pathObject.Get(), inputs.at(L"t0").pathObject.Get());
}

TEST_F(AppExportDialogsTest, ChecksComeInOrderAndRefusedNamesKeepTheDialogOpen) {
  struct Case {
    Kind kind;
    wxString name, folder;
    bool accepted;
    wxString firstMessage;
  };
  const wxString dir = folder.Path();
  const wxString noName = "Please enter a name for the applet.";
  const wxString noFolder = "Please choose an output directory for the applet.";
  std::vector<Case> cases;
  for (Kind kind : {Kind::kJava, Kind::kJavaScript, Kind::kLua, Kind::kWidget}) {
    // Name and folder are both missing here, yet the message expected is the one about the name:
    // that is how the order of the checks is pinned down. The next case supplies a name and so
    // reaches the check of the folder.
    cases.push_back({kind, "", "", false, noName});
    cases.push_back({kind, "app", "", false, noFolder});
    // These names would change the folder the output goes to, or name a folder itself, so each
    // kind refuses them. An empty message in the table means that the wording is left open and
    // only the name must appear in it.
    for (const char* bad : {"../x", "a/b", "..", "."}) cases.push_back({kind, bad, dir, false, ""});
    cases.push_back({kind, "app", dir, true, ""});
  }
  // Refused for Java alone, where the name has to serve as an identifier: a space, a leading digit
  // and a reserved word. With the seven cases for each of four kinds, and the widget's below, this
  // makes 4 * 7 + 3 + 1 = 32.
  for (const char* bad : {"My App", "3d", "class"})
    cases.push_back({Kind::kJava, bad, dir, false, ""});
  // Markup characters are no reason to refuse a widget's name; a later test follows this same name
  // into the written Info.plist.
  cases.push_back({Kind::kWidget, "a<b", dir, true, ""});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + " " + std::to_string(static_cast<int>(c.kind)));
    znAppletSettings settings;
    const auto dialog = Make(c.kind, canvas, view, &settings);
    Fill(*dialog);
    // Both rows are set in every case, empty values included. Fill puts the figure's own name in
    // the name row's settings and may bring back a remembered folder, and either could hide the
    // missing value that the case is about.
    Set(*dialog, "Output Directory", c.folder);
    Set(*dialog, c.kind == Kind::kWidget ? "Widget Name" : "Applet Name", c.name);
    // Cleared after Fill, so that only messages from Validate are counted.
    screen->messages.clear();
    EXPECT_EQ(dialog->Validate(), c.accepted);
    if (c.accepted) {
      EXPECT_TRUE(screen->messages.empty());
      EXPECT_EQ(settings.name, c.name);
      continue;
    }
    // Fatal, because the lines below read messages[0]; more than one message would mean that the
    // checks went on after the first refusal.
    ASSERT_EQ(screen->messages.size(), 1u) << "one message, the first check's";
    EXPECT_EQ(screen->messages[0].caption, "Export Error");
    if (!c.firstMessage.empty()) {
      EXPECT_EQ(screen->messages[0].text, c.firstMessage);
    }
    // A refused name is said by name, and nothing is stored.
    if (c.firstMessage.empty()) {
      EXPECT_NE(screen->messages[0].text.Find(c.name), wxNOT_FOUND);
    }
    // Fill has set this to the figure's name, so even the case with an empty name shows whether
    // the refused text was written over it.
    EXPECT_NE(settings.name, c.name);
  }
  // The Mathematica dialog closes without a check.
  znAppletSettings none;
  znMathematicaAppletGeneratorDialog mathematica(canvas, view, &none);
  Fill(mathematica);
  screen->messages.clear();
  EXPECT_TRUE(mathematica.Validate());
  EXPECT_TRUE(screen->messages.empty());
}

TEST_F(AppExportDialogsTest, AnExistingOutputIsAskedAboutByItsFileName) {
  struct Case {
    Kind kind;
    bool folderMade;
    bool asked;
  };
  // What counts as existing output depends on the kind. A widget is a folder, so a folder of that
  // name brings the question and a plain file does not; for a JavaScript page it is the other way
  // round.
  const Case cases[] = {{Kind::kJavaScript, false, true}, {Kind::kJavaScript, true, false},
                        {Kind::kLua, false, true},        {Kind::kJava, false, true},
                        {Kind::kWidget, true, true},      {Kind::kWidget, false, false}};
  for (const Case& c : cases) {
    for (const bool yes : {false, true}) {
      // A new folder for each answer, so nothing left by the round before can bring up the
      // question or suppress it.
      TemporaryFolder out;
      znAppletSettings settings;
      const auto dialog = Make(c.kind, canvas, view, &settings);
      const wxString extension =
          c.kind == Kind::kJava
              ? ".java"
              : dynamic_cast<znJavaScriptGeneratorDialog&>(*dialog).GetFileExtension();
      const std::string there = out.File("orbit" + extension.ToStdString());
      if (c.folderMade)
        std::filesystem::create_directory(there);
      else
        std::ofstream(there) << "old";
      Fill(*dialog);
      Set(*dialog, "Output Directory", wxString(out.Path()));
      Set(*dialog, c.kind == Kind::kWidget ? "Widget Name" : "Applet Name", "orbit");
      screen->messages.clear();
      screen->yes = yes;
      SCOPED_TRACE(there);
      // Validate fails in one combination only: the question was asked and the answer was no. With
      // yes, or with nothing to ask, it passes.
      EXPECT_EQ(dialog->Validate(), yes || !c.asked);
      ASSERT_EQ(screen->messages.size(), c.asked ? 1u : 0u);
      if (!c.asked) continue;
      EXPECT_EQ(screen->messages[0].caption, "Export Warning");
      // The text names the file alone, "orbit.html" for instance, without the folder it lies in.
      EXPECT_EQ(screen->messages[0].text,
                "The file orbit" + extension + " already exists.  Do you want to overwrite it?");
    }
  }
}

TEST_F(AppExportDialogsTest, OkStoresWhatWasChosenAndCancelNothing) {
  znAppExportRequest request;
  request.kind = Kind::kJavaScript;
  request.title = "JavaScript Applet Generator";
  request.dialogName = "JavaScriptDialog";
  request.extension = ".html";
  request.settings.title = "before";
  const std::string css = folder.File("own.css");
  // Starts as true, so the false expected after Cancel has to come from the call itself.
  bool asked = true;
  // Cancel goes first and OK reuses the same request and store. At this point neither holds
  // anything from an accepted dialog, so whatever the cancelled one left behind would show in the
  // checks that follow.
  wxTEST_DIALOG(asked = znProgramExportDialogs().AskAppExport(canvas, view, request),
                AnswerAppDialog(wxID_CANCEL, [&](znExportDialog& dialog) {
                  Set(dialog, "Output Directory", wxString(folder.Path()));
                  Set(dialog, "Webpage Title", "after");
                }));
  EXPECT_FALSE(asked);
  EXPECT_EQ(request.settings.title, "before");
  EXPECT_TRUE(request.settings.GetInputSettings().empty());
  EXPECT_FALSE(store->HasEntry("/Settings/JavaScriptDialog.OutputDir"));
  EXPECT_FALSE(store->HasEntry("/Settings/JavaScriptDialog.CSSPath"));

  wxTEST_DIALOG(asked = znProgramExportDialogs().AskAppExport(canvas, view, request),
                AnswerAppDialog(wxID_OK, [&](znExportDialog& dialog) {
                  Set(dialog, "Output Directory", wxString(folder.Path()));
                  Set(dialog, "Applet Name", "orbit");
                  Set(dialog, "Webpage Title", "a<b>\"c");
                  Set(dialog, "CSS file (optional)", wxString(css));
                  // This label would end a script element if it were copied into a page as it
                  // stands. The record has to keep it as typed, which leaves any escaping to the
                  // code that writes the page.
                  Set(dialog, "a.Label", "</script>");
                  Set(dialog, "f.UI Type", znExportCodes::kFunctionMultiline);
                }));
  ASSERT_TRUE(asked);
  // The path is put together from the folder, the applet name and the request's extension.
  EXPECT_EQ(request.outputPath, wxString(folder.File("orbit.html")));
  EXPECT_EQ(request.pagePath, wxString(folder.File("orbit.html")));
  EXPECT_EQ(request.settings.title, "a<b>\"c") << "texts reach the record unescaped";
  EXPECT_EQ(request.settings.GetInputSettings().at(L"a").label, "</script>");
  EXPECT_EQ(request.settings.GetInputSettings().at(L"f").uiType, 6);
  // Only the kind of input was changed for f, so its label is still the default, the function with
  // its argument.
  EXPECT_EQ(request.settings.GetInputSettings().at(L"f").label, "f(x)");
  // The key starts with the request's dialogName, so each dialog has an entry of its own for the
  // folder and the style sheet.
  EXPECT_EQ(store->Read("/Settings/JavaScriptDialog.OutputDir", wxString()),
            wxString(folder.Path()));
  EXPECT_EQ(store->Read("/Settings/JavaScriptDialog.CSSPath", wxString()), wxString(css));

  // The Lua dialog leaves what it does not show.
  request.kind = Kind::kLua;
  request.title = "Lua App Generator";
  request.dialogName = "LuaDialog";
  request.extension = ".lua";
  // The Lua dialog has no rows for width or script file. Setting them to values that no default
  // would supply shows whether it writes over fields the user could not see; the copy in `before`
  // is taken after these edits.
  request.settings.width = 444;
  request.settings.jsFile = "/somewhere/x.js";
  const znAppletSettings before = request.settings;
  wxTEST_DIALOG(asked = znProgramExportDialogs().AskAppExport(canvas, view, request),
                AnswerAppDialog(wxID_OK, [&](znExportDialog& dialog) {
                  // The output directory is deliberately not set in this run. The path expected
                  // below still lies in the same folder, so the folder has to carry over from the
                  // JavaScript run.
                  Set(dialog, "Applet Name", "orbitLua");
                  Set(dialog, "Auto-scale", false);
                }));
  ASSERT_TRUE(asked);
  EXPECT_EQ(request.outputPath, wxString(folder.File("orbitLua.lua")));
  EXPECT_EQ(request.settings.name, "orbitLua");
  EXPECT_FALSE(request.settings.autoScale);
  for (const auto& [got, was] :
       std::vector<std::pair<wxString, wxString>>{{request.settings.title, before.title},
                                                  {request.settings.header, before.header},
                                                  {request.settings.footer, before.footer},
                                                  {request.settings.cssFile, before.cssFile},
                                                  {request.settings.jsFile, before.jsFile}})
    EXPECT_EQ(got, was);
  EXPECT_EQ(request.settings.width, 444);
  EXPECT_EQ(request.settings.height, before.height);
  // The triangle has no mechanism, so the accepted dialog must leave the simulation off.
  EXPECT_FALSE(request.settings.simulationEnabled);
}

TEST_F(AppExportDialogsTest, AStyleSheetFromTheFigureCountsOnlyOnceConfirmed) {
  znAppletSettings settings;
  settings.cssFile = "/elsewhere/key.css";
  {
    znJavaScriptGeneratorDialog dialog(canvas, view, &settings, "t");
    dialog.Fill();
    // The note is added to the label while the row's name stays as it was, which is why the row is
    // still found under its plain name.
    EXPECT_NE(dialog.GetGrid()
                  ->GetProperty("CSS file (optional)")
                  ->GetLabel()
                  .Find("(from the figure file)"),
              wxNOT_FOUND);
    // Until the Use row is checked, the path that came with the figure counts as no style sheet at
    // all. Checking it makes the same path take effect.
    EXPECT_EQ(dialog.GetCSSFile(), "");
    dialog.GetGrid()->SetPropertyValue("CSS file (optional).Use", true);
    EXPECT_EQ(dialog.GetCSSFile(), "/elsewhere/key.css");
  }
  // The user's own remembered sheet is no stranger's.
  store->Write("/Settings/JavaScriptDialog.CSSPath", "/mine/own.css");
  settings.cssFile = "/mine/own.css";
  znJavaScriptGeneratorDialog own(canvas, view, &settings, "t");
  own.Fill();
  EXPECT_EQ(own.GetCSSFile(), "/mine/own.css");
  EXPECT_FALSE(own.GetGrid()->GetPropertyByName("CSS file (optional).Use"));
}

// The name typed in the widget dialog becomes the bundle's, and python's plistlib reads it back
// from Info.plist as typed.
TEST_F(AppExportDialogsTest, AWidgetsNameReachesItsPlistAsTyped) {
  QUIRELLE_REQUIRE_CONSUMERS("/usr/bin/python3");
  // Install hands back the dialogs it replaces. They are put back right after the command, ahead
  // of the fatal assertions, so that a failure cannot leave these ones in place for later tests.
  auto previous = znExportDialogs::Install(std::make_unique<znProgramExportDialogs>());
  // The menu command is used here, not the dialog alone, because the bundle has to be written to
  // disk before its plist can be read.
  wxTEST_DIALOG(SendCommand("FILE_EXPORT_WIDGET"),
                AnswerAppDialog(wxID_OK, [&](znExportDialog& dialog) {
                  Set(dialog, "Output Directory", wxString(folder.Path()));
                  Set(dialog, "Widget Name", "a<b");
                }));
  znExportDialogs::Install(std::move(previous));
  const std::string plist = folder.File("a<b.wdgt/Info.plist");
  ASSERT_TRUE(std::filesystem::exists(plist));
  const ProgramRun read =
      RunProgram({"/usr/bin/python3", "-c",
                  "import plistlib,sys; p = plistlib.load(open(sys.argv[1], 'rb')); "
                  "print(p['CFBundleName'], p['CFBundleDisplayName'])",
                  plist});
  ASSERT_EQ(read.status, 0) << read.output;
  EXPECT_EQ(read.output, "a<b a<b\n");
}

// The simulation rows close "Applet Settings" in the JavaScript and Lua dialogs of a figure
// with a mechanism, start from the record's flags, hold the two options while the simulation
// is off, and OK stores them; a figure without one shows none and asks for no simulation.
TEST_F(AppExportDialogsTest, SimulationRowsComeWithAMechanismAndOkStoresThem) {
  const wxString enable = "Enable Dynamic Simulation";
  const wxString startStop = enable + ".Start/Stop Button", speed = enable + ".Simulation Speed";
  struct Case {
    Kind kind;
    const char *title, *dialogName, *extension;
  };
  const Case kinds[] = {
      {Kind::kJavaScript, "JavaScript Applet Generator", "JavaScriptDialog", ".html"},
      {Kind::kLua, "Lua App Generator", "LuaDialog", ".lua"}};
  const auto ask = [&](const Case& c, const znAppletSettings& settings,
                       std::function<void(znExportDialog&)> fill) {
    znAppExportRequest request;
    request.kind = c.kind;
    request.title = c.title;
    request.dialogName = c.dialogName;
    request.extension = c.extension;
    request.settings = settings;
    // Name and folder are filled in beforehand, so the checks of OK pass and a `fill` has to deal
    // with the simulation rows only. The slash at the end leaves outputFile with a folder and no
    // file name.
    request.settings.name = "swing";
    request.settings.outputFile = wxString(folder.Path()) + "/";
    bool asked = false;
    wxTEST_DIALOG(asked = znProgramExportDialogs().AskAppExport(canvas, view, request),
                  AnswerAppDialog(wxID_OK, fill));
    EXPECT_TRUE(asked) << c.title;
    return request.settings;
  };
  znAppletSettings flagged;
  // Start/Stop is left at its default, so the three rows do not all begin alike, and a row that
  // showed the wrong flag would be noticed.
  flagged.simulationEnabled = flagged.simulationSpeed = true;

  // The triangle has no mechanism: no rows, and flags from the figure ask for nothing.
  for (const Case& c : kinds) {
    const znAppletSettings stored = ask(c, flagged, [&](znExportDialog& dialog) {
      EXPECT_EQ(dialog.GetGrid()->GetPropertyByName(enable), nullptr) << c.title;
    });
    EXPECT_FALSE(stored.simulationEnabled || stored.simulationStartStop || stored.simulationSpeed)
        << c.title;
  }

  // Must stay below the first loop, which needs the same document while it is still without a
  // mechanism.
  AddPendulum();
  for (const Case& c : kinds) {
    const znAppletSettings stored = ask(c, flagged, [&](znExportDialog& dialog) {
      wxPropertyGrid* grid = dialog.GetGrid();
      const std::vector<wxString> rows = TopRows(grid, "Applet Settings");
      ASSERT_FALSE(rows.empty());
      EXPECT_EQ(rows.back(), enable) << c.title;
      ASSERT_TRUE(grid->GetPropertyByName(startStop) && grid->GetPropertyByName(speed));
      EXPECT_TRUE(grid->GetPropertyByName(enable)->GetValue().GetBool());
      EXPECT_FALSE(grid->GetPropertyByName(startStop)->GetValue().GetBool());
      EXPECT_TRUE(grid->GetPropertyByName(speed)->GetValue().GetBool());
      // Through the grid's change event, as a click sends it.
      for (const bool on : {false, true}) {
        grid->ChangePropertyValue(enable, on);
        EXPECT_EQ(grid->GetPropertyByName(startStop)->IsEnabled(), on) << c.title;
        EXPECT_EQ(grid->GetPropertyByName(speed)->IsEnabled(), on) << c.title;
      }
      // Both options end up opposite to how they began. Stored flags that merely repeated the
      // record passed in would fail the checks after the dialog.
      Set(dialog, startStop, true);
      Set(dialog, speed, false);
    });
    EXPECT_TRUE(stored.simulationEnabled) << c.title;
    EXPECT_TRUE(stored.simulationStartStop) << c.title;
    EXPECT_FALSE(stored.simulationSpeed) << c.title;
  }
  // Switched off, the options start disabled and no simulation is asked for.
  znAppletSettings off;
  // The option is set but the simulation is not, so its row must exist and start disabled: the
  // state is derived when the rows are made, not only when the switch changes.
  off.simulationStartStop = true;
  const znAppletSettings stored = ask(kinds[0], off, [&](znExportDialog& dialog) {
    ASSERT_TRUE(dialog.GetGrid()->GetPropertyByName(startStop));
    EXPECT_FALSE(dialog.GetGrid()->GetPropertyByName(startStop)->IsEnabled());
  });
  EXPECT_FALSE(stored.simulationEnabled);
}

// The function dialog answered with y = f(X), as the dialog parses it.
class GraphOfF : public znCurveDialogs {
 public:
  bool EditFunction(znDoc*, const znItemHandle&, bool&) override { return false; }
  bool EditLocus(znDoc*, const znItemHandle&) override { return false; }
  bool AskFunction(znDoc*, znFunctionRequest& request) override {
    AlgebraParser parser(1);
    const SymExpression parsed = parser.Parse(CEString(L"f(X)"), false);
    // Returning false answers the dialog as cancelled. That happens if f(X) does not parse or
    // gives something other than a scalar, and then no graph is drawn.
    if (parser.ErrorNumber() != 0 || !parsed.HoldsScalar()) return false;
    request.form = znFunctionRequest::kCartesian;
    request.first = parsed.Object()->AsScalar();
    return true;
  }
};

std::vector<double> Numbers(const std::string& json) {
  std::vector<double> numbers;
  for (std::size_t i = 0; i < json.size(); ++i)
    if (json[i] == '-' || std::isdigit(static_cast<unsigned char>(json[i]))) {
      // stod reports how many characters it took, and i jumps to the last of them, since the loop
      // adds one more. In "[2,0.25]" the 0 at index 3 starts a number of 4 characters: i becomes
      // 6, then 7, the closing bracket. Without the jump the 25 would be read again as a number of
      // its own.
      std::size_t used = 0;
      numbers.push_back(std::stod(json.substr(i), &used));
      i += used - 1;
    }
  return numbers;
}

// Whether one path of the drawing (flat x, y lists) is a graph of y = want(x) over many samples.
bool DrawsGraph(const std::string& paths, const std::function<double(double)>& want) {
  // Counts open brackets: 1 is inside the list of paths, 2 inside a single path. In
  // "[[0,0,1,2],[3,6]]" the numbers 0, 0, 1, 2 are gathered at depth 2 and judged at their closing
  // bracket, then the second path starts from empty.
  int depth = 0;
  std::vector<double> path;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    const char c = paths[i];
    if (c == '[' && ++depth == 2) path.clear();
    // The depth is lowered at each closing bracket and its former value compared, so this holds
    // where a path ends and not where the whole list does. At least 200 numbers, or 100 points,
    // are required, so that a short line which happens to satisfy the formula is not taken for a
    // graph.
    if (c == ']' && depth-- == 2 && path.size() >= 200) {
      bool all = true;
      // Even entries are x and odd ones the y that belongs to it. A pair 3, 6 fits 2x and fails x
      // * x; one misfit rejects the path, and the search goes on with the next.
      for (std::size_t k = 0; k + 1 < path.size(); k += 2)
        all = all && std::fabs(path[k + 1] - want(path[k])) < 1e-9;
      if (all) return true;
    }
    if (depth == 2 && (c == '-' || std::isdigit(static_cast<unsigned char>(c)))) {
      std::size_t used = 0;
      path.push_back(std::stod(paths.substr(i), &used));
      i += used - 1;
    }
  }
  return false;
}

// A point held at two variables, a point on a circle at its ratio t, f with its graph and two
// read-outs, chosen in the JavaScript dialog's grid: in chromium the page opens cleanly, the
// handle lands where it is dropped, the point stays on its circle, and a typed f redraws.
TEST_F(AppExportDialogsTest, ADragHandleAPointOnACircleAndAFunctionWorkInTheExportedPage) {
  QUIRELLE_REQUIRE_BROWSER();
  // Replaced for this one command, so that DRAW_FUNCTION gets its answer from GraphOfF and not
  // from a dialog waiting for a user.
  auto previousCurves = znCurveDialogs::Install(std::make_unique<GraphOfF>());
  SendCommand("DRAW_FUNCTION");
  znCurveDialogs::Install(std::move(previousCurves));
  document->engine->variables().variables().Add(SymScalar(std::wstring(L"t"), ZQReal(0.25), true));
  AddHandle({420, 220});
  AddMovedPoint({200, 200}, true);
  const auto world = [&](const wxPoint& device) {
    const s_point p = Model(device);
    return std::make_pair(p.x.value, p.y.value);
  };
  const auto [centreX, centreY] = world({200, 200});
  const auto [rimX, rimY] = world({280, 200});
  // Worked out from the same two pixels that AddMovedPoint uses, the centre and the rim 80 to its
  // right, but in world units, which are the units the page reports.
  const double radius = std::hypot(rimX - centreX, rimY - centreY);
  const auto [freeX, freeY] = world({420, 220});
  // This distance runs between the two points that will be dragged, so the second read-out depends
  // on both handles.
  const auto second =
      document->AddDistanceMeasure(lastHandle, lastMoved, 0, nullptr, nullptr, false);
  ASSERT_TRUE(second);
  // The export command stops background evaluation, so the result is awaited first; the read-out
  // still pending is the subject of the last test.
  ASSERT_TRUE(YieldUntil([&] { return second->GetResult(0).state == znResult::kComplete; }, 60000));

  auto previous = znExportDialogs::Install(std::make_unique<znProgramExportDialogs>());
  wxTEST_DIALOG(SendCommand("FILE_EXPORT_JAVASCRIPT"),
                AnswerAppDialog(wxID_OK, [&](znExportDialog& dialog) {
                  auto& page = dynamic_cast<znJavaScriptGeneratorDialog&>(dialog);
                  // The ratio t is no handle row at this stage, only a variable offered as
                  // draggable. The page itself ends up with two handles, the held point and the
                  // one on the circle.
                  EXPECT_EQ(page.GetHandleRows().size(), 1u);
                  EXPECT_EQ(TopRows(dialog.GetGrid(), "Outputs").size(), 2u);
                  Set(dialog, "Output Directory", wxString(folder.Path()));
                  Set(dialog, "Applet Name", "handles");
                  Set(dialog, "Auto-scale", true);
                  Set(dialog, "t.UI Type", znExportCodes::kDraggable);
                  Set(dialog, "f.UI Type", znExportCodes::kFunctionTextBox);
                }));
  znExportDialogs::Install(std::move(previous));
  const std::string file = folder.File("handles.html");
  ASSERT_TRUE(std::filesystem::exists(file));

  // Each handle dropped at a world place fixed from where it starts.
  std::ofstream(file, std::ios::app) << R"(<script>
window.__read = function() {
  const shown = document.querySelectorAll('span[id^=UIOUT]').length;
  return [shown, t].concat(...dragHandlesList.map((h) => [h.x, h.y]));
};
Object.defineProperty(window, '__drags', {get: function() {
  const to = (i, dx, dy) => ({from: i, moves: [{wx: dragHandlesList[i].x + dx,
                                                wy: dragHandlesList[i].y + dy}]});
  return [to(0, 0.7, -0.4), to(1, -0.9, 0.6)];
}});
window.__typing = [['#UIFf', 'x^2']];
</script>
)";
  const BrowserReport dragged =
      RunInBrowser(file, "drag.js", ArtifactFolderOfCurrentTest() + "/handles.png");
  ASSERT_EQ(dragged.status, 0) << dragged.json;
  EXPECT_EQ(ReportField(dragged.json, "pageErrors"), "[]");
  EXPECT_EQ(ReportField(dragged.json, "consoleErrors"), "[]");
  std::vector<std::vector<double>> read;
  // The readings are kept in this order: index 0 before any drag, 1 after handle 0 was moved, 2
  // after handle 1. The reading that follows the drag of handle i is therefore read[1 + i].
  for (const char* key : {"values.before", "values.drag0", "values.drag1"}) {
    read.push_back(Numbers(ReportField(dragged.json, key)));
    ASSERT_EQ(read.back().size(), 6u) << dragged.json;
    EXPECT_EQ(read.back()[0], 2) << "two read-outs";
  }
  // Which handle is the free point: the one starting where the figure has it.
  const std::vector<double>& before = read[0];
  const int held = std::hypot(before[2] - freeX, before[3] - freeY) < 1e-6 ? 0 : 1;
  const int onCircle = 1 - held;
  // The line that picks `held` falls back to 1 without looking at handle 1, so this confirms that
  // the chosen handle really starts at the free point.
  ASSERT_LT(std::hypot(before[2 + 2 * held] - freeX, before[3 + 2 * held] - freeY), 1e-6)
      << dragged.json;
  // The same offsets as in the appended script, by handle index; a change to one has to be made in
  // the other.
  const double drop[2][2] = {{0.7, -0.4}, {-0.9, 0.6}};
  const auto at = [&](const std::vector<double>& v, int i) {
    // Skips the count and t at the front: handle 1 has its x at index 4 and its y at index 5.
    return std::make_pair(v[2 + 2 * i], v[3 + 2 * i]);
  };
  const auto [hx, hy] = at(read[1 + held], held);
  EXPECT_NEAR(hx, before[2 + 2 * held] + drop[held][0], 0.05);
  EXPECT_NEAR(hy, before[3 + 2 * held] + drop[held][1], 0.05);
  for (const auto& v : read) {
    const auto [cx, cy] = at(v, onCircle);
    // Holds for all three readings, also the one after the other handle was dragged. The place of
    // the drop is not compared for this handle, since the circle limits where it can go.
    EXPECT_NEAR(std::hypot(cx - centreX, cy - centreY), radius, 1e-9);
  }
  EXPECT_NE(read[1 + onCircle][1], before[1]) << "t follows the point on the circle";
  // A point that never moved would also stay on its circle, so it must have travelled more than
  // 0.1 as well.
  EXPECT_GT(std::hypot(at(read[1 + onCircle], onCircle).first - at(before, onCircle).first,
                       at(read[1 + onCircle], onCircle).second - at(before, onCircle).second),
            0.1);

  // Runs another script on the same file, this time using the __typing entry, which puts x^2 into
  // the text box of f.
  const BrowserReport typed = RunInBrowser(file, "redraw.js");
  ASSERT_EQ(typed.status, 0) << typed.json;
  EXPECT_EQ(ReportField(typed.json, "pageErrors"), "[]");
  EXPECT_EQ(ReportField(typed.json, "consoleErrors"), "[]");
  EXPECT_EQ(ReportField(typed.json, "values.full0"), "true");
  // Before the typing the graph is a*x with a at 2, hence 2x; afterwards it must be the square.
  // The canvas contents are compared too, since the path data could change without anything being
  // redrawn.
  EXPECT_TRUE(DrawsGraph(ReportField(typed.json, "values.paths"), [](double x) { return 2 * x; }))
      << typed.json;
  EXPECT_TRUE(DrawsGraph(ReportField(typed.json, "values.paths0"), [](double x) { return x * x; }))
      << typed.json;
  EXPECT_NE(ReportField(typed.json, "values.canvas0"), ReportField(typed.json, "values.canvas"));
}

// A read-out whose result the background evaluation has not delivered yet (the app commands stop
// it before their dialogs) is listed by the dialog and reaches every app as the figure gives it.
TEST_F(AppExportDialogsTest, AReadOutStillBeingEvaluatedReachesEveryApp) {
  const auto P = PointAt({100, 400}), Q = PointAt({200, 420}), R = PointAt({120, 500});
  ASSERT_TRUE(P && Q && R);
  const auto side = [](const wchar_t* name) {
    return MakeValueObject(SymExpression(SymScalar(std::wstring(name), ZQReal(2), true)));
  };
  ASSERT_NE(document->AddDistanceConstraint(P, Q, side(L"a")), nullptr);
  ASSERT_NE(document->AddDistanceConstraint(P, R, side(L"b")), nullptr);
  // Measured on a second triangle, so the read-out made in SetUp is left alone and only this one
  // is pending.
  const auto pending = document->AddDistanceMeasure(Q, R, 0, nullptr, nullptr, false);
  ASSERT_TRUE(pending);
  auto& measured = dynamic_cast<znItemSymbolicResult&>(*pending);
  const wxString name = measured.GetNameString();
  const wxString label = "pending QR";
  // Where an evaluation stopped before its first delivery leaves the item: no value yet.
  measured.generator.evaluator.Start(znValuePtr(), SimplifyOptions());
  znResult stored;
  ASSERT_TRUE(document->FindMeasurementResult(name, stored));
  ASSERT_EQ(GetValueExpression(stored.GetValue(), 0).Object(), nullptr);

  auto previous = znExportDialogs::Install(std::make_unique<znProgramExportDialogs>());
  wxTEST_DIALOG(SendCommand("FILE_EXPORT_JAVASCRIPT"),
                AnswerAppDialog(wxID_OK, [&](znExportDialog& dialog) {
                  const std::vector<wxString> rows = TopRows(dialog.GetGrid(), "Outputs");
                  EXPECT_NE(std::find(rows.begin(), rows.end(), name), rows.end());
                  Set(dialog, "Output Directory", wxString(folder.Path()));
                  Set(dialog, "Applet Name", "pending");
                  Set(dialog, "Auto-scale", true);
                  // The label is the text searched for in each export, and this dialog is the one
                  // place it is entered. The exports further down find it only because OK stored
                  // it in the document's settings, so this step has to come first.
                  Set(dialog, name + ".Label", label);
                }));
  znExportDialogs::Install(std::move(previous));
  std::ifstream written(folder.File("pending.html"));
  const std::string page((std::istreambuf_iterator<char>(written)),
                         std::istreambuf_iterator<char>());
  EXPECT_NE(page.find(label.utf8_str()), std::string::npos);

  document->appletSettings.name = "Pending";
  struct Case {
    const char* app;
    std::function<wxString()> text;
  };
  const Case cases[] = {
      {"page",
       [&] {
         wxString head, program, tail;
         // The page comes back in three parts, joined here because the label may be in any of
         // them.
         document->ExportJavaScriptApp(head, program, tail, 0, "", 0);
         return head + program + tail;
       }},
      {"Lua",
       [&] {
         wxString program;
         document->ExportLuaApp(program);
         return program;
       }},
      {"Java", [&] { return document->ExportJavaApplet(); }},
      {"Mathematica", [&] { return document->ExportMathematicaApplet(); }},
  };
  for (const Case& c : cases) {
    // Emptied anew for each app, so that a value delivered in the meantime, or by the export
    // before, cannot make the next case easier.
    measured.generator.evaluator.Start(znValuePtr(), SimplifyOptions());
    EXPECT_NE(c.text().Find(label), wxNOT_FOUND) << c.app;
  }
}

}  // namespace znAppExportDialogs_test
