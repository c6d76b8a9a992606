// The export grid's base over a real view's figure: the variable rows with their control kinds
// and timer rows, and what OK stores of inputs and outputs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wx/propgrid/propgrid.h>

#include "document/items/znItemSymbolicResult.h"
#include "document/results/znValueObject.h"
#include "document/znDoc.h"
#include "document/znExportSettings.h"
#include "engine/nodes/RVVariable.h"
#include "export/dialogs/znExportDialog.h"
#include "export/dialogs/znExportGridRows.h"
#include "geometry/solver/figure_engine.h"
#include "view/tests/support/FigureViewTest.h"

namespace {

// Supplies the two titles and inherits the base's constructors, so the rows, their visibility and
// the storing checked below are znExportDialog's own work.
class PlainExportDialog : public znExportDialog {
 public:
  using znExportDialog::znExportDialog;
  wxString GetDialogTitle() const override { return "Plain"; }
  wxString GetDialogName() const override { return "PlainDialog"; }
};

class ExportDialogTest : public FigureViewTest {
 protected:
  // Builds a triangle whose three sides are constrained to the symbols a, b and k, then locks k
  // and measures AB. A fatal failure in the base SetUp returns from that function alone, so it has
  // to be asked about here before document is used.
  void SetUp() override {
    FigureViewTest::SetUp();
    if (HasFatalFailure()) return;
    document->GetEngine();
    const auto A = PointAt({300, 300}), B = PointAt({500, 300}), C = PointAt({400, 200});
    ASSERT_TRUE(A && B && C);
    // Variables of the figure are those its constraints use.
    const std::pair<const wchar_t*, std::pair<std::shared_ptr<znItem>, std::shared_ptr<znItem>>>
        sides[] = {{L"a", {A, B}}, {L"b", {B, C}}, {L"k", {A, C}}};
    // The constraint value is the symbol itself, which is what brings the name into the engine's
    // variables; the count of 3 below confirms that all of them arrived.
    for (const auto& [name, ends] : sides) {
      const SymScalar side(std::wstring(name), ZQReal(150), true);
      ASSERT_NE(document->AddDistanceConstraint(ends.first, ends.second,
                                                MakeValueObject(SymExpression(side))),
                nullptr);
    }
    variable_array variables;
    document->GetVariableValues(variables);
    ASSERT_EQ(variables.count(), 3);
    // The variable is looked up by name because its place in the list is not assumed. If the node
    // were not an RVVariable the cast would give null, nothing would be locked, and the test
    // expecting no row for k would fail.
    for (int i = 0; i < variables.count(); ++i)
      if (variables.name_at(i)->ToIdentifierText() == L"k")
        if (auto* node =
                dynamic_cast<RVVariable*>(const_cast<RValue*>(variables.variable_at(i).Node())))
          node->SetLocked(true);
    const auto distance = document->AddDistanceMeasure(A, B, 0, nullptr, nullptr, false);
    ASSERT_TRUE(distance);
    // Tests build row names such as output + ".Label" from the name the document gave the item.
    output = dynamic_cast<znItemSymbolicResult&>(*distance).GetNameString();
  }
  void Fill(PlainExportDialog& dialog) {
    dialog.AddSettingsProperties();
    dialog.AddInputs();
    dialog.AddOutputs();
  }
  // False means either no such row or a hidden one. The Timer cases, which expect true, are what
  // prove that the row exists.
  static bool Visible(PlainExportDialog& dialog, const wxString& name) {
    wxPGProperty* row = dialog.GetGrid()->GetPropertyByName(name);
    return row && row->IsVisible();
  }

  wxString output;
};

TEST_F(ExportDialogTest, TheTimerStyleRowFollowsTheControlKind) {
  znExportSettings settings;
  // A kind the row does not offer shows Slider.
  settings.SetInputSettings(znExportVariableSettings("b", "bee", 3, false, false));
  PlainExportDialog dialog(canvas, view, &settings, "Plain");
  Fill(dialog);
  wxPropertyGrid* grid = dialog.GetGrid();
  EXPECT_TRUE(grid->GetPropertyByLabel("Inputs"));
  EXPECT_TRUE(grid->GetPropertyByLabel("Outputs"));
  EXPECT_FALSE(grid->GetPropertyByName("k")) << "a locked variable gets no row";
  EXPECT_EQ(grid->GetPropertyValueAsString("b.UI Type"), "Slider");
  EXPECT_EQ(grid->GetPropertyValueAsString("b.Label"), "bee");
  EXPECT_FALSE(Visible(dialog, "a.Timer Style"));
  // Timer comes twice so that the row must also reappear after Random has hidden it.
  const std::pair<int, bool> kinds[] = {{znExportCodes::kTimer, true},
                                        {znExportCodes::kRandom, false},
                                        {znExportCodes::kTimer, true},
                                        {znExportCodes::kSlider, false}};
  for (const auto& [kind, shown] : kinds) {
    // SetPropertyValue sends no change event, so the style row has to follow the value itself and
    // not a handler for the user's edits.
    grid->SetPropertyValue("a.UI Type", kind);
    EXPECT_EQ(Visible(dialog, "a.Timer Style"), shown) << kind;
  }
}

// The records carry what the app builders read: every offered kind and timer style as chosen,
// the variable's place in the engine's list, and the output's kind.
TEST_F(ExportDialogTest, OkStoresEveryVariableAndTheSupportedOutputs) {
  znExportSettings settings;
  // The figure has no output of this name. If storing merely added records, the outputs would
  // number 2 below instead of 1.
  settings.SetOutputSettings(znExportVariableSettings("gone", "gone", 11, true, false));
  PlainExportDialog dialog(canvas, view, &settings, "Plain");
  Fill(dialog);
  wxPropertyGrid* grid = dialog.GetGrid();
  grid->SetPropertyValue("a.UI Type", znExportCodes::kTimer);
  grid->SetPropertyValue("a.Timer Style", 5);
  grid->SetPropertyValue("b.Label", "bee");
  grid->SetPropertyValue(output + ".Label", "length");
  grid->SetPropertyValue(output + ".UI Type", znExportCodes::kShowHideButton);
  // Writes into the settings object passed by pointer to the constructor, so the results are read
  // from the local variable.
  dialog.StoreGridIntoSettings(true);
  const auto& inputs = settings.GetInputSettings();
  ASSERT_EQ(inputs.size(), 3u);
  EXPECT_EQ(inputs.at(L"a").uiType, znExportCodes::kTimer);
  EXPECT_EQ(inputs.at(L"a").timerStyle, 5);
  EXPECT_TRUE(inputs.at(L"a").shown);
  EXPECT_EQ(inputs.at(L"b").uiType, znExportCodes::kSlider);
  // The test sets no style for b, so 8 is what a variable gets without a choice.
  EXPECT_EQ(inputs.at(L"b").timerStyle, 8);
  EXPECT_EQ(inputs.at(L"b").label, "bee");
  EXPECT_FALSE(inputs.at(L"k").shown) << "a variable without a row";
  EXPECT_EQ(inputs.at(L"k").uiType, znExportCodes::kTextBox);
  variable_array variables;
  document->GetVariableValues(variables);
  // The locked k keeps its place in the numbering although it has no row; counting rows instead
  // would shift the variables after it.
  for (int i = 0; i < variables.count(); ++i)
    EXPECT_EQ(inputs.at(variables.name_at(i)->ToIdentifierText()).variableIndex, i);
  // The right-hand numbers are written out on purpose: renumbering a constant would change the
  // stored records, and comparing the constant with itself would not show it.
  const std::pair<int, int> kinds[] = {{znExportCodes::kAdvanceButton, 7},
                                       {znExportCodes::kMediaControls, 8},
                                       {znExportCodes::kRandom, 10},
                                       {znExportCodes::kTextBox, 2}};
  for (const auto& [kind, stored] : kinds) {
    grid->SetPropertyValue("b.UI Type", kind);
    dialog.StoreGridIntoSettings(true);
    EXPECT_EQ(settings.GetInputSettings().at(L"b").uiType, stored);
  }
  const auto& outputs = settings.GetOutputSettings();
  ASSERT_EQ(outputs.size(), 1u) << "the old table is emptied";
  EXPECT_EQ(outputs.at(output.ToStdWstring()).label, "length");
  EXPECT_EQ(outputs.at(output.ToStdWstring()).uiType, znExportCodes::kShowHideButton);
}

}  // namespace
