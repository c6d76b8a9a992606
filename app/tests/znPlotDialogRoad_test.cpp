// The plot dialog in the program's own frame, reached from the plot tool with the real pointer
// and keys: a dragged box and the chosen output over a typed range make one "Add Plot" step
// whose box draws its curve; Cancel leaves the figure and its history as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/xrc/xmlres.h>

#include "app/tests/support/PanelRoadSession.h"
#include "app/znToolPanelDrawing.h"
#include "dialogs/znPlotBoxPainter.h"
#include "dialogs/znPlotDialog.h"
#include "dialogs/znProgramBoxDialogs.h"
#include "document/items/znItemSymbolicResult.h"
#include "document/items/znPlotBox.h"
#include "render/renderers/znBoxPainter.h"
#include "render/renderers/znResizeableBoxImage.h"
#include "view/modes/znBoxContentDialogs.h"
#include "view/modes/znModeId.h"
#include "view/tests/support/YieldUntil.h"

namespace znPlotDialogRoad_test {

class PlotDialogRoadTest : public PanelRoadSession {
 protected:
  void SetUp() override {
    previousDialogs = znBoxContentDialogs::Install(std::make_unique<znProgramBoxContentDialogs>());
    znBoxPainter::Install(std::make_unique<znPlotBoxPainter>());
    PanelRoadSession::SetUp();
    if (HasFatalFailure()) return;
    // Without the grid, ink on the canvas is the figure's own.
    HideGrid();
    // A side of the variable a, and the expressions c = a + 1 and d = a².
    const auto p = PointAt({100, 600}), q = PointAt({220, 600});
    document->AddLineSegment(p, q);
    const SymScalar a(std::wstring(L"a"), ZQReal(120.0), true);
    ASSERT_TRUE(document->AddDistanceConstraint(p, q, MakeValueObject(SymExpression(a))));
    for (const auto& [name, text] : {std::pair{L"c", L"a+1"}, {L"d", L"a^2"}}) {
      const auto made = document->AddExpression(s_point(ZQReal(0.0), ZQReal(0.0)),
                                                MUIObjectPtr(CEString(text)), 0, nullptr, nullptr);
      auto* result = dynamic_cast<znItemSymbolicResult*>(made.get());
      ASSERT_NE(result, nullptr);
      result->generator.SetName(ZQName(CEString(name)));
    }
    ASSERT_TRUE(YieldUntil([&] {
      znResult r;
      for (const char* name : {"c", "d"})
        if (!document->FindExpressionResult(name, r) || !r.GetValue()) return false;
      return true;
    }));
    YieldPending();
    Paint();
  }
  void TearDown() override {
    PanelRoadSession::TearDown();
    znBoxPainter::Install(nullptr);
    znBoxContentDialogs::Install(std::move(previousDialogs));
  }

  // The plot tool taken from the Draw panel and its box dragged from one canvas point to
  // another; `act` runs on the dialog the drag opens. A dialog left open after a minute is
  // cancelled, so a failure never hangs.
  bool DragPlotBox(const wxPoint& from, const wxPoint& to,
                   const std::function<void(znPlotDialog&)>& act) {
    auto* drawing = PanelOf<znToolPanelDrawing>("Draw");
    if (!drawing || !ClickWindow(drawing->FindWindow(Id("DRAW_PLOT_MODE")))) return false;
    if (!YieldUntil([&] { return view->GetCurrentModeId() == kPlotModeId; })) return false;
    if (!YieldUntilActive(frame)) return false;
    bool acted = false;
    wxTimer poll;
    int waited = 0;
    poll.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
      znPlotDialog* dialog = znPlotDialog::Shown();
      if (!dialog) {
        if (++waited > 600) poll.Stop();
        return;
      }
      poll.Stop();
      if (!YieldUntil([&] { return dialog->IsShownOnScreen(); }) || !YieldUntilActive(dialog)) {
        ADD_FAILURE() << "the dialog never came up";
        dialog->EndModal(wxID_CANCEL);
        return;
      }
      acted = true;
      act(*dialog);
      if (znPlotDialog::Shown() == dialog && !YieldUntil([&] { return !dialog->IsModal(); })) {
        ADD_FAILURE() << "the dialog stayed open";
        dialog->EndModal(wxID_CANCEL);
      }
    });
    poll.Start(100);
    if (!PointerAt(canvas->ClientToScreen(from))) return false;
    simulator.MouseDown(wxMOUSE_BTN_LEFT);
    leftHeld = true;
    YieldPending();
    for (int i = 1; i <= 10; ++i) {
      simulator.MouseMove(canvas->ClientToScreen(from + (to - from) * i / 10));
      YieldPending();
    }
    simulator.MouseUp(wxMOUSE_BTN_LEFT);
    leftHeld = false;
    const bool ended = YieldUntil([&] { return acted && !znPlotDialog::Shown(); }, 60000);
    poll.Stop();
    YieldPending();
    return ended;
  }
  // The output d chosen by a click, the range typed: 0 in the start, Tab, 3 in the end.
  void Fill(znPlotDialog& dialog) {
    ASSERT_EQ(dialog.variables->GetStringSelection(), "a");
    ASSERT_EQ(dialog.expressions->GetCount(), 2u);
    const wxRect entry(0, 0, dialog.expressions->GetClientSize().x, 0);
    // The second line of the list, whatever the theme's line height.
    const int line =
        dialog.expressions->GetClientSize().y / std::max(1, dialog.expressions->GetCountPerPage());
    ClickAt(dialog.expressions, wxPoint(entry.width / 3, line + line / 2));
    ASSERT_TRUE(YieldUntil([&] {
      wxArrayInt chosen;
      return dialog.expressions->GetSelections(chosen) == 1 &&
             dialog.expressions->GetString(chosen[0]) == "d";
    }));
    Click(dialog.start);
    ASSERT_TRUE(YieldUntilKeysReach(dialog.start));
    dialog.start->SelectAll();
    simulator.Text("0");
    ASSERT_TRUE(YieldUntil([&] { return dialog.start->GetValue() == "0"; }));
    simulator.Char(WXK_TAB);
    ASSERT_TRUE(YieldUntilKeysReach(dialog.end));
    dialog.end->SelectAll();
    simulator.Text("3");
    ASSERT_TRUE(YieldUntil([&] { return dialog.end->GetValue() == "3"; }));
  }
  std::shared_ptr<znPlotBox> Box() { return Find<znPlotBox>(); }
  // Dark pixels of the screen inside the rectangle, kept as screen-<step>.png.
  int ScreenInk(const std::string& step, const wxRect& screen) {
    ScreenScreenshot(step);
    wxImage image;
    if (!image.LoadFile(ArtifactFolder() + "/screen-" + step + ".png", wxBITMAP_TYPE_PNG))
      return -1;
    int n = 0;
    for (int y = screen.y; y < screen.GetBottom(); ++y)
      for (int x = screen.x; x < screen.GetRight(); ++x)
        n += image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) < 3 * 160;
    return n;
  }

  std::unique_ptr<znBoxContentDialogs> previousDialogs;
};

TEST_F(PlotDialogRoadTest, ADraggedBoxAndTheChosenOutputMakeOnePlotStepThatDraws) {
  const std::size_t steps = Steps();
  ASSERT_TRUE(DragPlotBox({350, 60}, {650, 260}, [&](znPlotDialog& dialog) {
    EXPECT_EQ(dialog.GetTitle(), "Create Plot");
    Fill(dialog);
    ScreenScreenshot("filled");
    Click(dialog.ok);
  }));
  const std::shared_ptr<znPlotBox> box = Box();
  ASSERT_TRUE(box);
  EXPECT_EQ(Steps(), steps + 1);
  EXPECT_EQ(LastStep(), "Add Plot");
  const std::shared_ptr<znPlotData> data = box->GetPlotData();
  ASSERT_TRUE(data);
  EXPECT_EQ(data->variable, "a");
  EXPECT_EQ(data->minimum, 0);
  EXPECT_EQ(data->maximum, 3);
  ASSERT_EQ(data->entries.size(), 1u);
  EXPECT_EQ(data->GetResultName(0), "d");
  // The box on the screen holds the curve, and its view is stored once painted.
  canvas->Refresh();
  canvas->Update();
  YieldUntil([] { return false; }, 500);
  const wxRect device =
      znResizeableBoxImage::DeviceRect(*box, *view->GetGeometry(), nullptr, nullptr);
  const wxPoint corner = canvas->ClientToScreen(device.GetTopLeft());
  EXPECT_GT(
      ScreenInk("plot", wxRect(corner.x + 8, corner.y + 8, device.width - 16, device.height - 16)),
      300);
  EXPECT_GT(data->viewRegion.width, 0);
  ASSERT_TRUE(document->OnSaveDocument(ArtifactFolder() + "/plot-dialog.vq"));
}

TEST_F(PlotDialogRoadTest, CancelLeavesTheFigureAndItsHistoryAsTheyWere) {
  const std::size_t steps = Steps(), items = document->itemSet->Size();
  const wxString last = LastStep();
  ASSERT_TRUE(DragPlotBox({350, 60}, {650, 260}, [&](znPlotDialog& dialog) {
    Fill(dialog);
    Click(dialog.FindWindow(wxID_CANCEL));
  }));
  EXPECT_FALSE(Box());
  EXPECT_EQ(Steps(), steps);
  EXPECT_EQ(LastStep(), last);
  EXPECT_EQ(document->itemSet->Size(), items);
  ScreenScreenshot("cancelled");
}

}  // namespace znPlotDialogRoad_test
