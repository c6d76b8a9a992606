// A plot box's dialogs in the program's own frame, reached with the real pointer and keys: the
// edit dialog's zooms and the properties command's title typed into its grid are each one step
// that undo takes back, and Cancel leaves the figure and its history as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/propgrid/propgrid.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/toolbar.h>
#include <wx/xrc/xmlres.h>

#include "app/tests/support/FrameFigureSession.h"
#include "dialogs/znPlotBoxPainter.h"
#include "dialogs/znPlotDialog.h"
#include "dialogs/znPlotEditDialog.h"
#include "dialogs/znPlotPropertiesDialog.h"
#include "dialogs/znProgramBoxDialogs.h"
#include "dialogs/znPropertyEditors.h"
#include "document/edit/znBoxSettings.h"
#include "document/items/znItemSymbolicResult.h"
#include "document/items/znPlotBox.h"
#include "document/items/znTableBox.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/znBoxEditors.h"
#include "render/renderers/znBoxPainter.h"
#include "render/renderers/znPlotBoxImage.h"
#include "render/renderers/znResizeableBoxImage.h"
#include "view/tests/support/YieldUntil.h"

namespace znPlotEditRoad_test {

class PlotEditRoadTest : public FrameFigureSession {
 protected:
  void SetUp() override {
    previousEditors = znBoxEditors::Install(std::make_unique<znProgramBoxEditors>());
    znBoxPainter::Install(std::make_unique<znPlotBoxPainter>());
    znLineStyleProperty::BuildChoices();
    znLineThicknessProperty::BuildChoices();
    FrameFigureSession::SetUp();
    if (HasFatalFailure()) return;
    MakeFigure();
    // Without the grid, ink on the canvas is the figure's own. Its step keeps the figure as
    // made, which undo comes back to.
    Command("VIEW_GRID");
    YieldPending();
  }
  void TearDown() override {
    FrameFigureSession::TearDown();
    znLineStyleProperty::ClearChoices();
    znLineThicknessProperty::ClearChoices();
    znBoxPainter::Install(nullptr);
    znBoxEditors::Install(std::move(previousEditors));
  }
  // A side of the variable a, the expression d = a² and a 300 by 200 plot box of d over a.
  void MakeFigure() {
    const auto p = PointAt({100, 600}), q = PointAt({220, 600});
    document->AddLineSegment(p, q);
    const SymScalar a(std::wstring(L"a"), ZQReal(120.0), true);
    ASSERT_TRUE(document->AddDistanceConstraint(p, q, MakeValueObject(SymExpression(a))));
    expression = document->AddExpression(s_point(ZQReal(0.0), ZQReal(0.0)),
                                         MUIObjectPtr(CEString(L"a^2")), 0, nullptr, nullptr);
    auto* result = dynamic_cast<znItemSymbolicResult*>(expression.get());
    ASSERT_NE(result, nullptr);
    result->generator.SetName(ZQName(CEString(L"d")));
    YieldPending();
    auto data = std::make_shared<znPlotData>(L"a");
    znResult d;
    ASSERT_TRUE(YieldUntil([&] { return document->FindExpressionResult("d", d) && d.GetValue(); }));
    data->AddResult(d);
    data->minimum = -3;
    data->maximum = 3;
    data->viewRegion = {-2, -0.5, 4, 5};
    znBoxSettings settings;
    const znViewGeometry* geometry = view->GetGeometry();
    const s_point a0 = geometry->DeviceToPage(wxPoint(350, 60));
    const s_point a1 = geometry->DeviceToPage(wxPoint(650, 260));
    settings.rectangle =
        wxRealRect(std::min(a0.x.value, a1.x.value), std::min(a0.y.value, a1.y.value),
                   std::abs(a1.x.value - a0.x.value), std::abs(a1.y.value - a0.y.value));
    ASSERT_TRUE(document->AddPlotBox(settings, 0, data, 0));
    YieldPending();
    Paint();
  }
  std::shared_ptr<znPlotBox> Box() { return Find<znPlotBox>(); }
  znPlotDisplayProperties Record() {
    const auto box = Box();
    return box ? box->GetDisplayProperties()->GetPlotProperties(box->GetDisplayCategory())
               : znPlotDisplayProperties();
  }
  // The grid's text row clicked in its value column, the text typed and taken with Enter.
  void TypeIntoRow(wxPropertyGrid* grid, const char* name, const char* text) {
    ASSERT_NE(grid, nullptr);
    wxPGProperty* row = grid->GetPropertyByName(name);
    ASSERT_NE(row, nullptr);
    const wxRect rect = grid->GetPropertyRect(row, row);
    const wxPoint at(grid->GetSplitterPosition() + 30, rect.y + rect.height / 2);
    ClickAt(grid->GetPanel(), at);
    ASSERT_TRUE(YieldUntil([&] { return grid->GetEditorControl() != nullptr; }));
    YieldPending();
    simulator.Text(text);
    YieldPending();
    simulator.Char(WXK_RETURN);
    ASSERT_TRUE(YieldUntil([&] { return grid->GetPropertyValueAsString(name) == text; }))
        << grid->GetPropertyValueAsString(name);
  }
  // The box selected and its properties asked for from the Edit menu's command.
  void OpenProperties() {
    SelectOnly({Box()});
    Command("EDIT_PROPERTIES");
  }

  // The toolbar's tool pressed with the real pointer. The toolkit finds no tool by position
  // here; its tools are all of one width, side by side, in the toolbar's order.
  void ClickTool(wxToolBar* toolbar, const char* name) {
    ASSERT_NE(toolbar, nullptr);
    const int index = toolbar->GetToolPos(wxXmlResource::GetXRCID(name));
    ASSERT_GE(index, 0) << name;
    const int count = static_cast<int>(toolbar->GetToolsCount());
    const int width = toolbar->GetBestSize().x / count;
    ClickAt(toolbar, wxPoint(width * index + width / 2, toolbar->GetClientSize().y / 2));
    // Two presses at one spot within a moment would be a double click.
    YieldUntil([] { return false; }, 800);
  }
  // A double click inside the box with the real pointer.
  void OpenEditor() {
    const wxRect device =
        znResizeableBoxImage::DeviceRect(*Box(), *view->GetGeometry(), nullptr, nullptr);
    ASSERT_TRUE(PointerAt(canvas->ClientToScreen(
        wxPoint(device.x + device.width / 4, device.y + device.height / 4))));
    simulator.MouseDblClick(wxMOUSE_BTN_LEFT);
  }

  std::unique_ptr<znBoxEditors> previousEditors;
  std::shared_ptr<znItem> expression;
};

TEST_F(PlotEditRoadTest, TwoZoomsInTheEditDialogAndATitleAreOneStepEachThatUndoTakesBack) {
  const std::size_t steps = Steps();
  const znPlotViewRegion before = Box()->GetPlotData()->viewRegion;
  ASSERT_TRUE(WithDialog<znPlotEditDialog>([&] { OpenEditor(); },
                                           [&](znPlotEditDialog& dialog) {
                                             EXPECT_EQ(dialog.GetTitle(), "Plot of d vs a");
                                             ClickTool(dialog.GetToolBar(), "PE_ZOOM_IN");
                                             ClickTool(dialog.GetToolBar(), "PE_ZOOM_IN");
                                             ScreenScreenshot("edit-zoomed");
                                             Click(dialog.FindWindow(wxID_OK));
                                           }));
  EXPECT_EQ(Steps(), steps + 1);
  EXPECT_EQ(LastStep(), "Edit Plot");
  const znPlotViewRegion zoomed = Box()->GetPlotData()->viewRegion;
  EXPECT_NEAR(zoomed.width, before.width / 4, 1e-9 * before.width);
  EXPECT_NEAR(zoomed.height, before.height / 4, 1e-9 * before.height);
  EXPECT_NEAR(zoomed.x + zoomed.width / 2, before.x + before.width / 2, 1e-9);
  canvas->Refresh();
  canvas->Update();
  ScreenScreenshot("edit-done");

  ASSERT_TRUE(WithDialog<znPlotPropertiesDialog>([&] { OpenProperties(); },
                                                 [&](znPlotPropertiesDialog& dialog) {
                                                   TypeIntoRow(dialog.GetGrid(), "GraphTitle",
                                                               "Height");
                                                   Click(dialog.FindWindow(wxID_OK));
                                                 }));
  EXPECT_EQ(Record().titleText, "Height");
  EXPECT_EQ(Steps(), steps + 2);
  canvas->Refresh();
  canvas->Update();
  ScreenScreenshot("titled");
  ASSERT_TRUE(document->OnSaveDocument(ArtifactFolder() + "/plot-edited.vq"));

  document->GetCommandProcessor()->Undo();
  YieldPending();
  ASSERT_TRUE(Box());
  EXPECT_EQ(Record().titleText, "");
  EXPECT_EQ(Box()->GetPlotData()->viewRegion, zoomed);
  document->GetCommandProcessor()->Undo();
  YieldPending();
  ASSERT_TRUE(Box());
  const znPlotViewRegion undone = Box()->GetPlotData()->viewRegion;
  EXPECT_NEAR(undone.width, before.width, 1e-9);
  EXPECT_NEAR(undone.x, before.x, 1e-9);
}

TEST_F(PlotEditRoadTest, ZoomsCancelledInTheEditDialogLeaveThePlotAndItsHistoryAsTheyWere) {
  const std::size_t steps = Steps();
  const wxString last = LastStep();
  const znPlotData before = *Box()->GetPlotData();
  ASSERT_TRUE(WithDialog<znPlotEditDialog>([&] { OpenEditor(); },
                                           [&](znPlotEditDialog& dialog) {
                                             ClickTool(dialog.GetToolBar(), "PE_ZOOM_IN");
                                             ClickTool(dialog.GetToolBar(), "PE_ZOOM_IN");
                                             Click(dialog.FindWindow(wxID_CANCEL));
                                           }));
  const znPlotData& after = *Box()->GetPlotData();
  EXPECT_EQ(after.viewRegion, before.viewRegion);
  EXPECT_EQ(after.xScale, before.xScale);
  EXPECT_EQ(after.xPan, before.xPan);
  EXPECT_EQ(Steps(), steps);
  EXPECT_EQ(LastStep(), last);
}

TEST_F(PlotEditRoadTest, APropertiesTitleTypedInTheGridIsOneStepThatUndoTakesBack) {
  const std::size_t steps = Steps();
  ASSERT_TRUE(WithDialog<znPlotPropertiesDialog>(
      [&] { OpenProperties(); },
      [&](znPlotPropertiesDialog& dialog) {
        EXPECT_EQ(dialog.GetTitle(), "Properties of Plot of d vs a");
        TypeIntoRow(dialog.GetGrid(), "GraphTitle", "Height");
        ScreenScreenshot("properties-typed");
        Click(dialog.FindWindow(wxID_OK));
      }));
  EXPECT_EQ(Record().titleText, "Height");
  EXPECT_EQ(Steps(), steps + 1);
  // The box keeps its view.
  EXPECT_EQ(Box()->GetPlotData()->viewRegion, (znPlotViewRegion{-2, -0.5, 4, 5}));
  canvas->Refresh();
  canvas->Update();
  ScreenScreenshot("properties-done");
  document->GetCommandProcessor()->Undo();
  YieldPending();
  ASSERT_TRUE(Box());
  EXPECT_EQ(Record().titleText, "");
}

TEST_F(PlotEditRoadTest, PropertiesCancelledLeaveTheFigureAndItsHistoryAsTheyWere) {
  const std::size_t steps = Steps();
  const wxString last = LastStep();
  ASSERT_TRUE(WithDialog<znPlotPropertiesDialog>([&] { OpenProperties(); },
                                                 [&](znPlotPropertiesDialog& dialog) {
                                                   TypeIntoRow(dialog.GetGrid(), "GraphTitle",
                                                               "Height");
                                                   Click(dialog.FindWindow(wxID_CANCEL));
                                                 }));
  EXPECT_EQ(Record().titleText, "");
  EXPECT_EQ(Steps(), steps);
  EXPECT_EQ(LastStep(), last);
}

// The plot dialog reopened from the edit dialog's toolbar over the plot's own choices, its
// variable fixed: a new end of the range is kept when both dialogs end with OK, in one step.
TEST_F(PlotEditRoadTest, ThePlotDialogFromTheEditDialogChangesTheRangeInTheSameStep) {
  const std::size_t steps = Steps();
  ASSERT_TRUE(WithDialog<znPlotEditDialog>(
      [&] { OpenEditor(); },
      [&](znPlotEditDialog& edit) {
        ASSERT_TRUE(WithDialog<znPlotDialog>(
            [&] { ClickTool(edit.GetToolBar(), "PE_EDIT_PLOT"); },
            [&](znPlotDialog& dialog) {
              EXPECT_EQ(dialog.GetTitle(), "Edit Plot");
              EXPECT_FALSE(dialog.variables->IsEnabled());
              wxArrayInt chosen;
              ASSERT_EQ(dialog.expressions->GetSelections(chosen), 1);
              EXPECT_EQ(dialog.expressions->GetString(chosen[0]), "d");
              Click(dialog.end);
              ASSERT_TRUE(YieldUntilKeysReach(dialog.end));
              dialog.end->SelectAll();
              simulator.Text("2");
              ASSERT_TRUE(YieldUntil([&] { return dialog.end->GetValue() == "2"; }));
              ScreenScreenshot("edit-plot-dialog");
              Click(dialog.ok);
            }));
        EXPECT_EQ(edit.GetPlotData()->maximum, 2);
        Click(edit.FindWindow(wxID_OK));
      }));
  EXPECT_EQ(Box()->GetPlotData()->maximum, 2);
  EXPECT_EQ(Box()->GetPlotData()->minimum, -3);
  EXPECT_EQ(Steps(), steps + 1);
  EXPECT_EQ(LastStep(), "Edit Plot");
}

// The expression d deleted from the Edit menu while a second plot shows it and a table shows it
// beside e = a + 1: the plot of d alone goes with it, the table keeps e, and one undo brings
// back the expression, both plots and the table's column.
TEST_F(PlotEditRoadTest, ADeletedOutputLeavesItsBoxesAndABoxLeftEmptyGoesInTheSameStep) {
  const auto e = document->AddExpression(s_point(ZQReal(0.0), ZQReal(0.0)),
                                         MUIObjectPtr(CEString(L"a+1")), 0, nullptr, nullptr);
  auto* named = dynamic_cast<znItemSymbolicResult*>(e.get());
  ASSERT_NE(named, nullptr);
  named->generator.SetName(ZQName(CEString(L"e")));
  znResult d, plus;
  ASSERT_TRUE(YieldUntil([&] {
    return document->FindExpressionResult("d", d) && document->FindExpressionResult("e", plus);
  }));
  const auto both = std::make_shared<znPlotData>(L"a");
  both->AddResult(d);
  both->AddResult(plus);
  const auto table = std::make_shared<znPlotData>(L"a");
  table->AddResult(plus);
  table->AddResult(d);
  znBoxSettings settings;
  settings.rectangle = wxRealRect(10, 150, 60, 40);
  ASSERT_TRUE(document->AddPlotBox(settings, 0, both, 0));
  settings.rectangle = wxRealRect(80, 150, 60, 40);
  ASSERT_TRUE(document->AddTableBox(settings, 0, table));
  // The figure as made is a step of its own, which undo comes back to.
  Command("VIEW_GRID");
  Command("VIEW_GRID");
  YieldPending();
  const std::size_t steps = Steps();
  const auto count = [&] {
    struct Count : znItemVisitor {
      void VisitPlotBox(znPlotBox& box, const znItemHandle&) override {
        plots.push_back(box.GetPlotData()->entries.size());
      }
      void VisitTableBox(znTableBox& box, const znItemHandle&) override {
        tables.push_back(box.GetTableData()->entries.size());
      }
      std::vector<std::size_t> plots, tables;
    } census;
    document->Accept(census, false);
    return census;
  };
  ASSERT_EQ(count().plots.size(), 2u);
  SelectOnly({expression});
  Command("EDIT_DELETE");
  YieldPending();
  EXPECT_EQ(Steps(), steps + 1);
  znResult gone;
  EXPECT_FALSE(document->FindExpressionResult("d", gone));
  const auto after = count();
  // The plot of d alone went; the other plot and the table keep e.
  EXPECT_EQ(after.plots, (std::vector<std::size_t>{1}));
  EXPECT_EQ(after.tables, (std::vector<std::size_t>{1}));
  canvas->Refresh();
  canvas->Update();
  ScreenScreenshot("deleted");
  document->GetCommandProcessor()->Undo();
  YieldPending();
  EXPECT_TRUE(document->FindExpressionResult("d", gone));
  const auto back = count();
  EXPECT_EQ(back.plots.size(), 2u);
  EXPECT_EQ(back.tables, (std::vector<std::size_t>{2}));
}

}  // namespace znPlotEditRoad_test
