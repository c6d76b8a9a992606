// The plot edit dialog over a plot of d = a²: its mouse tools driven by the real pointer on its
// plot window, its zooms and what OK stores, and its geometry kept in the settings.
#include "dialogs/znPlotEditDialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <wx/config.h>
#include <wx/display.h>
#include <wx/fileconf.h>
#include <wx/sstream.h>
#include <wx/testing.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>
#include <wx/uiaction.h>
#include <wx/xrc/xmlres.h>

#include "document/items/znPlotData.h"
#include "engine/parser/AlgebraParser.h"
#include "view/modes/znCursorTable.h"
#include "view/tests/support/ViewWindowTest.h"
#include "view/tests/support/YieldUntil.h"

namespace znPlotEditDialog_test {

// Stands in for the user: inside wxTEST_DIALOG the dialog's ShowModal ends at once with the given
// code.
class Answers : public wxExpectModalBase<znPlotEditDialog, Answers> {
 public:
  explicit Answers(int code) : code_(code) {}

 protected:
  int OnInvoked(znPlotEditDialog*) const override { return code_; }

 private:
  int code_;
};

class PlotEditDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static const bool loaded = [] {
      wxXmlResource::Get()->InitAllHandlers();
      return wxXmlResource::Get()->Load(SourceResourceFolder() + "zn_plot_edit_toolbar.xrc");
    }();
    ASSERT_TRUE(loaded);
    wxStringInputStream empty("");
    // The settings live in memory for the test, so the stored geometry neither comes from nor
    // reaches the user's real configuration. Set returns the store that was active before, which
    // TearDown puts back.
    previousStore = wxConfigBase::Set(new wxFileConfig(empty));
    data = std::make_shared<znPlotData>(L"a");
    AlgebraParser parser(1);
    znResult d(MakeValueObject(parser.Parse(L"a^2", false)), znResult::kComplete);
    d.name = ZQName(CEString(L"d"));
    data->AddResult(d);
    data->minimum = -5;
    data->maximum = 5;
    // The region is x, y, width and height: x from -2 to 2 and y from -1 to 4. In the default box
    // of 200 by 100 this gives 200 / 4 = 50 pixels a unit in x and 100 / 5 = 20 in y.
    data->viewRegion = {-2, -1, 4, 5};
  }
  // The order matters. Destroy may put off the deletion of a top-level window until events are
  // processed, and the dialog writes its geometry to the settings as it goes, so the pending
  // events run before the in-memory store is deleted. Set hands back that store for the delete
  // while restoring the earlier one.
  void TearDown() override {
    if (dialog) dialog->Destroy();
    YieldPending();
    delete wxConfigBase::Set(previousStore);
  }
  // The dialog shown, not modal, for the box size; its window at 20 pixels a unit with (0, 0)
  // at its top left corner plus `shift` pixels.
  void Open(const wxSize& box = wxSize(200, 100)) {
    dialog =
        new znPlotEditDialog(nullptr, nullptr, data, znPlotDisplayProperties(), data->viewRegion,
                             box, -1, "Plot of d vs a", wxPoint(50, 50), wxSize(640, 480),
                             wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER, "dialogBox");
    dialog->Show();
    ASSERT_TRUE(YieldUntil([&] { return dialog->GetPlot()->IsShownOnScreen(); }));
    // A condition that stays false turns the wait into a plain pause, in which the window system
    // can finish placing and sizing the window before pointer positions are computed from it.
    YieldUntil([] { return false; }, 200);
    plot = dialog->GetPlot();
    plot->UpdateAll();
  }
  // Sets centre and scales directly, bypassing the zoom commands, so the expected values of a test
  // can be worked out from round numbers.
  void View(double cx, double cy, double sx, double sy) {
    plot->SetScaleX(sx);
    plot->SetScaleY(sy);
    plot->SetPosX(cx);
    plot->SetPosY(cy);
    plot->UpdateAll();
  }
  // Sends the event a click on the toolbar sends. ProcessEvent handles it before returning, so the
  // new tool can be checked on the next line.
  void Command(const char* name) {
    wxCommandEvent command(wxEVT_MENU, XRCID(name));
    command.SetEventObject(dialog);
    dialog->GetEventHandler()->ProcessEvent(command);
  }
  // A simulated move may reach the window system with a delay, so the real position is polled, and
  // the events it caused are then handled. False means that the pointer did not arrive in time,
  // and callers assert on it because everything after it would be meaningless.
  bool PointerAt(const wxPoint& client) {
    const wxPoint screen = plot->ClientToScreen(client);
    simulator.MouseMove(screen);
    const bool there = YieldUntil([&] { return wxGetMousePosition() == screen; }, 5000);
    YieldPending();
    return there;
  }
  bool Drag(const wxPoint& from, const wxPoint& to) {
    if (!PointerAt(from)) return false;
    simulator.MouseDown(wxMOUSE_BTN_LEFT);
    YieldPending();
    // Five moves with the button down give the tool motion to follow. Multiplying before dividing
    // keeps the integer steps even and makes the last one land exactly on `to`: from (100, 50) to
    // (40, 20) they are (-12, -6) each.
    for (int i = 1; i <= 5; ++i) PointerAt(from + (to - from) * i / 5);
    simulator.MouseUp(wxMOUSE_BTN_LEFT);
    YieldPending();
    return true;
  }
  // Null when another tool is active, so the result serves both as the test of the current tool
  // and as access to its state.
  template <class Mode>
  Mode* Current() const {
    return dynamic_cast<Mode*>(plot->GetMode().get());
  }

  wxConfigBase* previousStore = nullptr;
  std::shared_ptr<znPlotData> data;
  // wxWidgets deletes the dialog after Destroy, so it is a plain pointer. A test that destroys it
  // early sets it to null, or TearDown would destroy it a second time.
  znPlotEditDialog* dialog = nullptr;
  // Belongs to the dialog and is valid from Open until that dialog is destroyed.
  znPlot* plot = nullptr;
  wxUIActionSimulator simulator;
};

TEST_F(PlotEditDialogTest, TheToolsCursorsAndTheTraceToolFirst) {
  Open();
  // No command has been sent yet: trace is the tool the dialog starts with.
  EXPECT_TRUE(Current<znPlotTraceMode>());
  EXPECT_TRUE(dialog->GetToolBar()->GetToolState(XRCID("PE_TRACE_MODE")));
  const znCursorTable* table = znCursorTable::Get();
  ASSERT_NE(table, nullptr);
  Command("PE_PAN_MODE");
  ASSERT_TRUE(Current<znPlotPanMode>());
  EXPECT_TRUE(plot->GetMode()->GetCursor().IsSameAs(*table->GetCursor(znCursorTable::kDragGrid)));
  EXPECT_FALSE(dialog->GetToolBar()->GetToolState(XRCID("PE_TRACE_MODE")));
  EXPECT_TRUE(dialog->GetToolBar()->GetToolState(XRCID("PE_PAN_MODE")));
  Command("PE_ZOOM_SELECTION");
  ASSERT_TRUE(Current<znPlotZoomBoxMode>());
  EXPECT_TRUE(plot->GetMode()->GetCursor().IsSameAs(*table->GetCursor(znCursorTable::kZoomSelect)));
  EXPECT_FALSE(dialog->GetToolBar()->GetToolState(XRCID("PE_PAN_MODE")));
  Command("PE_TRACE_MODE");
  ASSERT_TRUE(Current<znPlotTraceMode>());
  EXPECT_TRUE(plot->GetMode()->GetCursor().IsOk());
}

TEST_F(PlotEditDialogTest, AZoomBoxZoomsToTheSpannedPixelsThenTheTraceToolIsBack) {
  Open();
  View(0, 0, 2, 3);
  plot->boxFrame = wxRect(10, 10, 200, 100);
  // Taken before the drag because the expected centre is an offset from the old one.
  const double cx = plot->GetPosX(), cy = plot->GetPosY();
  const int w = plot->GetScrX(), h = plot->GetScrY();
  Command("PE_ZOOM_SELECTION");
  // Dragged up and to the left, so the rectangle has to be normalised. Both end pixels count: 100
  // - 40 + 1 = 61 wide and 50 - 20 + 1 = 31 high.
  ASSERT_TRUE(Drag({100, 50}, {40, 20}));
  // The rectangle (40, 20, 61, 31) scaled to the frame and centred.
  EXPECT_DOUBLE_EQ(plot->GetXscl(), 2.0 * 200 / 61);
  EXPECT_DOUBLE_EQ(plot->GetYscl(), 3.0 * 100 / 31);
  // Integer halves are intended: 61 / 2 is 30, which puts the middle of the box at pixel 70. Its
  // distance from the window's middle is divided by the old scale 2; for y the sign is turned, as
  // pixels grow downwards and plot values upwards.
  EXPECT_DOUBLE_EQ(plot->GetPosX(), (40 + 30 - w / 2) / 2.0 + cx);
  EXPECT_DOUBLE_EQ(plot->GetPosY(), (h / 2 - (20 + 15)) / 3.0 + cy);
  // The tool changes back some time after the button is released, so this is waited for and not
  // read at once.
  EXPECT_TRUE(YieldUntil([&] { return Current<znPlotTraceMode>() != nullptr; }, 5000));
  EXPECT_TRUE(dialog->GetToolBar()->GetToolState(XRCID("PE_TRACE_MODE")));

  // A 50 by 50 box into a 200 by 100 frame: x by 4, y by 2.
  View(0, 0, 1, 1);
  Command("PE_ZOOM_SELECTION");
  // From 300 to 349 are 50 pixels with both ends counted, as are 200 to 249.
  ASSERT_TRUE(Drag({300, 200}, {349, 249}));
  EXPECT_DOUBLE_EQ(plot->GetXscl(), 4);
  EXPECT_DOUBLE_EQ(plot->GetYscl(), 2);
}

TEST_F(PlotEditDialogTest, ABoxReleasedWhereItWasPressedNeitherZoomsNorLeavesTheTool) {
  Open();
  View(1, 1, 2, 3);
  plot->boxFrame = wxRect(10, 10, 200, 100);
  Command("PE_ZOOM_SELECTION");
  ASSERT_TRUE(PointerAt({100, 50}));
  simulator.MouseClick(wxMOUSE_BTN_LEFT);
  // A change back to the trace tool may come late, so a pause gives it time to show before the
  // checks.
  YieldUntil([] { return false; }, 300);
  EXPECT_EQ(plot->GetXscl(), 2);
  EXPECT_EQ(plot->GetYscl(), 3);
  EXPECT_EQ(plot->GetPosX(), 1);
  EXPECT_TRUE(Current<znPlotZoomBoxMode>());
}

TEST_F(PlotEditDialogTest, APanOfTenPixelsAtScaleTwoMovesTheCentreByMinusFive) {
  Open();
  View(3, 4, 2, 2);
  Command("PE_PAN_MODE");
  // Ten pixels at two pixels a unit are five units. The curve follows the pointer to the right, so
  // the centre moves to the left, from 3 to -2, and y stays as it was.
  ASSERT_TRUE(Drag({100, 100}, {110, 100}));
  EXPECT_DOUBLE_EQ(plot->GetPosX(), 3 - 5);
  EXPECT_DOUBLE_EQ(plot->GetPosY(), 4);
}

TEST_F(PlotEditDialogTest, TheTraceReadsThePointerOrSnapsToTheCurveAndGoesWhenThePointerLeaves) {
  Open();
  const int w = plot->GetScrX(), h = plot->GetScrY();
  // The pointer is placed as low as pixel 145, which must lie inside the window.
  ASSERT_GT(h, 200);
  // 20 pixels a unit, the left edge at x = 0 and the top at y = 5.
  View(w / 40.0, 5 - h / 40.0, 20, 20);
  // Pixel (30, 145) is x = 30 / 20 = 1.5 and y = 5 - 145 / 20 = -2.25. The curve passes that
  // column at pixel 55, 90 pixels higher, so the cross stays with the pointer.
  ASSERT_TRUE(PointerAt({30, 145}));
  ASSERT_TRUE(
      YieldUntil([&] { return dialog->GetReadOut()->GetValue() == "(1.500000, -2.250000)"; }, 5000))
      << dialog->GetReadOut()->GetValue();
  auto* trace = Current<znPlotTraceMode>();
  ASSERT_NE(trace, nullptr);
  EXPECT_TRUE(trace->active);
  EXPECT_FALSE(trace->found);
  EXPECT_EQ(wxPoint(trace->x, trace->y), wxPoint(30, 145));
  // The curve's point (1, 1) is at pixel (20, 80): 3 pixels off, the cross snaps to the curve.
  ASSERT_TRUE(PointerAt({20, 83}));
  EXPECT_TRUE(YieldUntil([&] { return trace->found; }, 5000));
  // The curve is steep here, so its point nearest to the pointer is not exactly (20, 80); a few
  // pixels are allowed for that and for rounding.
  EXPECT_LE(std::abs(trace->x - 20) + std::abs(trace->y - 80), 4);
  // Out of the window: no cross and no highlight.
  ASSERT_TRUE(PointerAt({-40, 83}));
  EXPECT_TRUE(YieldUntil([&] { return !trace->active && !trace->found; }, 5000));
}

TEST_F(PlotEditDialogTest, ZoomsStopAtTheScaleBounds) {
  Open();
  View(0, 0, 1, 1);
  // Each step doubles the scale, so a hundred unbounded steps would reach about 1e30. Both limits
  // are checked: at most 1e12, yet over 1e11, so the zoom does not stop far too early.
  for (int i = 0; i < 100; ++i) Command("PE_ZOOM_IN");
  EXPECT_LE(plot->GetXscl(), 1e12);
  EXPECT_GT(plot->GetXscl(), 1e11);
  for (int i = 0; i < 200; ++i) Command("PE_ZOOM_OUT");
  EXPECT_GE(plot->GetYscl(), 1e-12);
  EXPECT_LT(plot->GetYscl(), 1e-11);
  // At the smallest scale a pixel spans the most units, which is where dividing by the scale would
  // overflow first.
  EXPECT_TRUE(std::isfinite(plot->PixelToPlot(wxPoint(1, 1)).x));
}

TEST_F(PlotEditDialogTest, OkAfterTwoZoomsStoresFourTimesTheScalesAndAQuarterOfTheRegion) {
  const znPlotViewRegion region = data->viewRegion;
  Open();
  const double sx = data->xScale, sy = data->yScale;
  EXPECT_DOUBLE_EQ(sx, 200 / region.width);
  Command("PE_ZOOM_IN");
  Command("PE_ZOOM_IN");
  // The data already carries the zoomed scale before OK is pressed.
  EXPECT_DOUBLE_EQ(data->xScale, 4 * sx);
  // Open showed the dialog modeless, so it is hidden before ShowModal shows it as a modal one.
  dialog->Hide();
  int answer = 0;
  wxTEST_DIALOG(answer = dialog->ShowModal(), Answers(wxID_OK));
  EXPECT_EQ(answer, wxID_OK);
  EXPECT_DOUBLE_EQ(data->xScale, 4 * sx);
  EXPECT_DOUBLE_EQ(data->yScale, 4 * sy);
  // Two doublings of the scale at the same box size show a quarter of each side: width 4 becomes 1
  // and height 5 becomes 1.25.
  EXPECT_DOUBLE_EQ(data->viewRegion.width, region.width / 4);
  EXPECT_DOUBLE_EQ(data->viewRegion.height, region.height / 4);
  // About the same centre.
  EXPECT_DOUBLE_EQ(data->viewRegion.x + data->viewRegion.width / 2, region.x + region.width / 2);
}

TEST_F(PlotEditDialogTest, TheGeometryIsKeptAndAPositionOffEveryDisplayComesBack) {
  Open();
  dialog->SetSize(wxRect(120, 90, 500, 400));
  YieldPending();
  // Read back instead of assumed, since a window manager may grant another rectangle than the one
  // asked for.
  const wxRect kept = dialog->GetRect();
  dialog->Destroy();
  dialog = nullptr;
  YieldPending();
  wxConfigBase* store = wxConfigBase::Get();
  // The reads and writes below use bare names, which the store resolves against this path.
  store->SetPath("/Settings");
  EXPECT_EQ(store->ReadLong("PlotEdit.PosX", -1), kept.x);
  EXPECT_EQ(store->ReadLong("PlotEdit.PosY", -1), kept.y);
  EXPECT_EQ(store->ReadLong("PlotEdit.Width", -1), kept.width);
  EXPECT_EQ(store->ReadLong("PlotEdit.Height", -1), kept.height);
  Open();
  // Open passes 640 by 480 again, so the size kept from the last dialog has to win over the one
  // passed in.
  EXPECT_EQ(dialog->GetSize(), kept.GetSize());
  dialog->Destroy();
  dialog = nullptr;
  YieldPending();
  // A display removed since: the position lies far off every display.
  store->Write("PlotEdit.PosX", 40000L);
  store->Write("PlotEdit.PosY", -30000L);
  Open();
  const wxRect screen = wxDisplay(0u).GetClientArea();
  EXPECT_TRUE(screen.Contains(dialog->GetPosition()))
      << dialog->GetPosition().x << "," << dialog->GetPosition().y;
  // Each coordinate is brought back to the nearest place where the window fits. GetRight is the
  // last pixel inside, hence the + 1: on a display area 1920 wide from 0, a window 500 wide goes
  // to x = 1420. The y above the display becomes its top.
  EXPECT_EQ(OnSomeDisplay(wxPoint(40000, -30000), wxSize(500, 400)),
            wxPoint(screen.GetRight() + 1 - 500, screen.y));
}

}  // namespace znPlotEditDialog_test
