// The plot properties dialog: its rows for each output, the check of the bounds with its
// message, and what its rows write back into the plot and its record.
#include "dialogs/znPlotPropertiesDialog.h"

#include <gtest/gtest.h>

#include <clocale>
#include <memory>
#include <string>

#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/propgrid/propgrid.h>
#include <wx/testing.h>

#include "dialogs/znPlot.h"
#include "dialogs/znPlotWidget.h"
#include "dialogs/znPropertyEditors.h"
#include "dialogs/znVariablePlot.h"
#include "document/items/znPlotData.h"
#include "engine/parser/AlgebraParser.h"

namespace znPlotPropertiesDialog_test {

// Builds a finished result without a document: the text is parsed to an expression, wrapped as a
// value and given the name the dialog shows.
znResult Named(const std::wstring& name, const wchar_t* text) {
  AlgebraParser parser(1);
  znResult result(MakeValueObject(parser.Parse(text, false)), znResult::kComplete);
  result.name = ZQName(CEString(name));
  return result;
}

class ExpectBoundsError : public wxExpectModalBase<wxMessageDialog, ExpectBoundsError> {
 protected:
  int OnInvoked(wxMessageDialog* dialog) const override {
    EXPECT_EQ(dialog->GetMessage(),
              "There is an error with the graph bounds.  Please make sure all min values are "
              "less than the max values.");
    EXPECT_EQ(dialog->GetTitle(), "Error in bounds");
    return wxID_OK;
  }
};

// Fails the test when any modal dialog or message box opens while it lives.
class NoDialog : public wxModalDialogHook {
 public:
  NoDialog() { Register(); }
  ~NoDialog() override { Unregister(); }

 protected:
  // Returning an identifier other than wxID_NONE keeps the dialog closed and hands that value to
  // its caller, so an unexpected box fails the test without blocking it.
  int Enter(wxDialog* dialog) override {
    ADD_FAILURE() << "unexpected dialog " << dialog->GetTitle();
    return wxID_CANCEL;
  }
  void Exit(wxDialog*) override {}
};

class Cancels : public wxExpectModalBase<znPlotPropertiesDialog, Cancels> {
 protected:
  int OnInvoked(znPlotPropertiesDialog*) const override { return wxID_CANCEL; }
};

// A plot of outputs d0, d1 ... over a, with the view region (0, 0, 10, 5).
class PlotPropertiesTest : public ::testing::Test {
 protected:
  // The choice lists of the two pen editors are static and shared by every dialog, so they are
  // built before a test makes one. The tests hold their dialogs in local variables, which are gone
  // when the destructor clears the lists.
  PlotPropertiesTest() {
    for (auto* build : {&znLineStyleProperty::BuildChoices, &znLineThicknessProperty::BuildChoices})
      build();
  }
  ~PlotPropertiesTest() override {
    for (auto* clear : {&znLineStyleProperty::ClearChoices, &znLineThicknessProperty::ClearChoices})
      clear();
  }
  // The plot is new for each call, and `before` copies it ahead of the dialog's construction, so a
  // change made by the dialog shows in the comparison. Data and record stay in the fixture, where
  // a test reads what ReadBack wrote.
  std::unique_ptr<znPlotPropertiesDialog> Make(int outputs) {
    data = std::make_shared<znPlotData>(L"a");
    for (int i = 0; i < outputs; ++i) data->AddResult(Named(L"d" + std::to_wstring(i), L"a^2"));
    data->viewRegion = {0, 0, 10, 5};
    before = *data;
    return std::make_unique<znPlotPropertiesDialog>(nullptr, data, record, "Properties of plot");
  }
  // The bounds go in as text, as a user would type them, which lets a test enter "abc" or nothing
  // at all.
  void Bounds(znPlotPropertiesDialog& dialog, const char* minX, const char* maxX, const char* minY,
              const char* maxY) {
    wxPropertyGrid* grid = dialog.GetGrid();
    grid->SetPropertyValue("MinX", minX);
    grid->SetPropertyValue("MaxX", maxX);
    grid->SetPropertyValue("MinY", minY);
    grid->SetPropertyValue("MaxY", maxY);
  }

  std::shared_ptr<znPlotData> data;
  znPlotData before;
  znPlotDisplayProperties record;
};

TEST_F(PlotPropertiesTest, AcceptedBoundsBecomeTheViewRegion) {
  const auto dialog = Make(1);
  // The rows show edges while the region stores sizes: x = 0 and width 10 give a MaxX of 10.
  EXPECT_EQ(dialog->GetGrid()->GetPropertyValueAsString("MaxX"), "10");
  Bounds(*dialog, "-1", "3", "0", "10");
  // Validate judges the rows and ReadBack stores them. The edges turn back into a size: from -1 to
  // 3 is a width of 4, from 0 to 10 a height of 10.
  EXPECT_TRUE(dialog->Validate());
  dialog->ReadBack();
  EXPECT_EQ(data->viewRegion, (znPlotViewRegion{-1, 0, 4, 10}));
}

TEST_F(PlotPropertiesTest, BoundsAreReadWithADecimalPointInAGermanLocale) {
  // Copied because the next setlocale call may overwrite the buffer it points to.
  const std::string locale = std::setlocale(LC_NUMERIC, nullptr);
  ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.utf8"), nullptr);
  const auto dialog = Make(1);
  Bounds(*dialog, "-1.5", "2.5", "0.25", "1.75");
  bool valid = false;
  {
    NoDialog none;
    valid = dialog->Validate();
  }
  dialog->ReadBack();
  // Both Validate and ReadBack have run under the German locale by now; it is restored ahead of
  // the checks. The width is 2.5 + 1.5 = 4 and the height 1.75 - 0.25 = 1.5.
  std::setlocale(LC_NUMERIC, locale.c_str());
  EXPECT_TRUE(valid);
  EXPECT_EQ(data->viewRegion, (znPlotViewRegion{-1.5, 0.25, 4, 1.5}));
}

struct BoundsCase {
  const char *minX, *maxX, *minY, *maxY;
};
// In turn: equal edges, which would give a width of zero, a text that is no number, reversed
// edges, and an empty field.
const BoundsCase kRefused[] = {
    {"2", "2", "0", "1"}, {"abc", "3", "0", "1"}, {"0", "1", "4", "-4"}, {"0", "1", "0", ""}};

TEST_F(PlotPropertiesTest, BoundsThatAreNoNumbersOrNotIncreasingAreRefused) {
  for (const BoundsCase& c : kRefused) {
    const auto dialog = Make(1);
    Bounds(*dialog, c.minX, c.maxX, c.minY, c.maxY);
    // Begins as true, so a Validate that did not run would fail the check below.
    bool valid = true;
    wxTEST_DIALOG(valid = dialog->Validate(), ExpectBoundsError());
    EXPECT_FALSE(valid) << c.minX << " " << c.maxX << " " << c.minY << " " << c.maxY;
  }
}

TEST_F(PlotPropertiesTest, APenChangeReachesItsCurvesLayerAndTheTitleTheRecord) {
  const auto dialog = Make(2);
  wxPropertyGrid* grid = dialog->GetGrid();
  wxVariant red;
  red << *wxRED;
  // The number at the end of a row's name counts outputs from 0, so GraphColor1 belongs to d1, the
  // second curve.
  grid->SetPropertyValue("GraphColor1", red);
  grid->SetPropertyValue("GraphThickness1", 3);
  grid->SetPropertyValue("GraphStyle1", 101);
  grid->SetPropertyValue("GraphTitle", "Height");
  dialog->ReadBack();
  EXPECT_EQ(record.GetColour(1), *wxRED);
  EXPECT_EQ(record.GetWidth(1), 3);
  EXPECT_EQ(record.GetStyle(1), 101);
  // The untouched first output must keep its default pen, which shows that the rows of one output
  // do not spill into another.
  EXPECT_EQ(record.GetStyle(0), znPlotDisplayProperties().GetStyle(0));
  EXPECT_EQ(data->Title(record.titleText), "Height");
  // The plot window built with the record draws the second curve with that pen.
  auto* frame = new znPlotFrame;
  ASSERT_TRUE(frame->Create(data, record, wxID_ANY, wxDefaultPosition, wxSize(200, 100)));
  const znVariablePlot* second = nullptr;
  int curves = 0;
  // The layers also hold what is not a curve, such as the axes. The cast filters those out before
  // the counter moves, so `curves++ == 1` picks the second curve wherever it stands among the
  // layers.
  for (const auto& layer : frame->GetPlot()->Layers())
    if (auto* curve = dynamic_cast<const znVariablePlot*>(layer.get()); curve && curves++ == 1)
      second = curve;
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->GetPen().GetColour().GetRGB(), wxRED->GetRGB());
  EXPECT_EQ(second->GetPen().GetWidth(), 3);
  // A wxWidgets top-level window is released through Destroy and not through delete, as events may
  // still be pending for it.
  frame->Destroy();
}

// Twelve outputs are more than the record has pens for. The surplus ones still get their rows,
// filled with the default style 100 and thickness 2.
TEST_F(PlotPropertiesTest, EveryOutputHasItsCategoryAndThoseBeyondTheRecordChangeNothing) {
  const auto dialog = Make(12);
  wxPropertyGrid* grid = dialog->GetGrid();
  for (int i = 0; i < 12; ++i) {
    const wxString label = wxString::Format("Graph of d%d", i);
    EXPECT_NE(grid->GetPropertyByLabel(label), nullptr) << label;
  }
  EXPECT_EQ(grid->GetPropertyValueAsLong("GraphStyle11"), 100);
  EXPECT_EQ(grid->GetPropertyValueAsLong("GraphThickness11"), 2);
  // The grid accepts the new value for the surplus output; ReadBack must then drop it without
  // touching another output's pen.
  grid->SetPropertyValue("GraphThickness11", 5);
  const znPlotDisplayProperties old = record;
  dialog->ReadBack();
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(record.GetWidth(i), old.GetWidth(i)) << i;
    EXPECT_EQ(record.GetStyle(i), old.GetStyle(i)) << i;
  }
}

TEST_F(PlotPropertiesTest, CancelChangesNothing) {
  const auto dialog = Make(2);
  Bounds(*dialog, "-1", "3", "0", "10");
  dialog->GetGrid()->SetPropertyValue("GraphTitle", "Height");
  const znPlotDisplayProperties old = record;
  int answer = 0;
  // The rows were changed and the dialog is left through Cancel with no ReadBack, so record and
  // region must equal the copies taken earlier.
  wxTEST_DIALOG(answer = dialog->ShowModal(), Cancels());
  EXPECT_EQ(answer, wxID_CANCEL);
  EXPECT_TRUE(record == old);
  EXPECT_EQ(data->viewRegion, before.viewRegion);
}

}  // namespace znPlotPropertiesDialog_test
