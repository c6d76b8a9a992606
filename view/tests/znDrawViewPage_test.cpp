// The page on the device, the grid drawn from one tile, and the scroll bars in millimetres.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "document/znDoc.h"
#include "render/drawing/tests/support/RecordingDC.h"
#include "render/drawing/tqDC.h"
#include "render/geometry/znViewGeometry.h"
#include "view/tests/support/ProgramDisplayDefaults.h"
#include "view/tests/support/ViewWindowTest.h"
#include "view/znCanvas.h"
#include "view/znDrawView.h"

namespace {

class PageTest : public ViewWindowTest {
 protected:
  ProgramDisplayDefaults defaults_;
  void SetUp() override {
    ViewWindowTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(EnsureCanvasSize());
    geometry = view->GetGeometry();
    dc.SetDC(&recording);
  }
  int Blits() {
    const auto& calls = recording.Calls();
    const int n = static_cast<int>(std::count_if(
        calls.begin(), calls.end(), [](const std::string& c) { return c.rfind("Blit", 0) == 0; }));
    recording.Calls().clear();
    return n;
  }

  znViewGeometry* geometry = nullptr;
  RecordingDC recording;
  tqDC dc;
};

TEST_F(PageTest, TheGridIsDrawnOnlyWhenItsCellsAreWiderThanTenPixels) {
  view->majorGridProperties.SetVisible(true);
  view->DrawGrid(dc, false);
  EXPECT_GT(Blits(), 0);
  // With the steps kept (as an export keeps them), zooming out shrinks the cells: the grid goes
  // once a cell is ten pixels or less.
  view->keepGridSpacing = true;
  const double step = view->gridTile->stepX;
  for (int i = 0; i < 60; ++i) {
    geometry->Zoom(0.8);
    view->DrawGrid(dc, false);
    const int cells = Blits();
    const double pixels = std::fabs(geometry->ModelToDeviceExact(s_vector(step, step)).x.value);
    EXPECT_EQ(cells > 0, pixels > 10) << pixels;
    if (cells == 0) return;
  }
  ADD_FAILURE() << "the grid never stopped";
}

TEST_F(PageTest, AZoomMarksTheGridDirtyAndTheTileIsBuiltOnce) {
  view->majorGridProperties.SetVisible(true);
  view->DrawGrid(dc, false);
  const int built = view->gridTileBuilds;
  view->DrawGrid(dc, false);
  view->DrawGrid(dc, false);
  EXPECT_EQ(view->gridTileBuilds, built);
  geometry->Zoom(1.3);
  EXPECT_TRUE(view->gridDirty);
  view->DrawGrid(dc, false);
  view->DrawGrid(dc, false);
  EXPECT_EQ(view->gridTileBuilds, built + 1);
  // A new background alone draws the tile again.
  view->backgroundProperties.SetFillColour(wxColour(250, 250, 200));
  view->DrawGrid(dc, false);
  EXPECT_EQ(view->gridTileBuilds, built + 2);
  // Hidden, the grid draws nothing.
  view->majorGridProperties.SetVisible(false);
  Blits();
  view->DrawGrid(dc, false);
  EXPECT_EQ(Blits(), 0);
}

// The steps come from the grid's own units until the figure has axes, then from the axes', from
// the first paint after they are made.
TEST_F(PageTest, TheGridStepsFollowTheFiguresAxesFromThePaintTheyAppearIn) {
  view->majorGridProperties.SetVisible(true);
  view->DrawGrid(dc, false);
  const double plain = view->gridTile->stepX;
  document->EnsureAxes();
  const std::shared_ptr<znItem> x = document->GetXAxis();
  ASSERT_TRUE(x && x->GetDisplayProperties());
  x->GetDisplayProperties()->SetAxisUnits(3);
  const int built = view->gridTileBuilds;
  view->DrawGrid(dc, false);
  EXPECT_EQ(view->gridTile->stepX, view->TickStep(3, 3, false));
  EXPECT_NE(view->gridTile->stepX, plain);
  // The new steps draw the tile again.
  EXPECT_EQ(view->gridTileBuilds, built + 1);
}

TEST_F(PageTest, ThePageAndItsMarginsOnTheDevice) {
  document->pageSetup.SetMarginTopLeft(wxPoint(0, 0));
  document->pageSetup.SetMarginBottomRight(wxPoint(0, 0));
  wxRect page, printable;
  ASSERT_TRUE(view->GetPageRects(page, printable));
  EXPECT_EQ(printable, page);
  znDisplayProperties boundary;
  boundary.SetVisible(true);
  view->DrawPageBoundaries(dc, boundary);
  EXPECT_EQ(recording.Calls().size(), 4u);
  recording.Calls().clear();
  document->pageSetup.SetMarginTopLeft(wxPoint(20, 0));
  view->DrawPageBoundaries(dc, boundary);
  EXPECT_EQ(recording.Calls().size(), 5u);
}

TEST_F(PageTest, TheScrollBarsSpanTheFigureThePageAndTheWindowInMillimetres) {
  view->UpdateScrollbars();
  const wxSize paper = document->pageSetup.GetOrientedPaperSize();
  // Zoomed in on the page's centre, the window shows part of the page: the range is the page
  // with its margin.
  geometry->Pan(geometry->GetWindowCentreInPage() - s_point(paper.x / 2.0, paper.y / 2.0));
  geometry->Zoom(8);
  view->UpdateScrollbars();
  const int range = canvas->GetScrollRange(wxHORIZONTAL);
  const int thumb = canvas->GetScrollThumb(wxHORIZONTAL);
  EXPECT_NEAR(range, paper.x * 1.1, 2);
  EXPECT_NEAR(thumb, canvas->GetClientSize().x / geometry->GetPageToDevice().scale().value, 1);
  EXPECT_GE(canvas->GetScrollPos(wxHORIZONTAL), 0);
  // Scrolled fully left, the position is 0 and never below.
  geometry->Pan(s_vector(10000, 0));
  view->UpdateScrollbars();
  EXPECT_EQ(canvas->GetScrollPos(wxHORIZONTAL), 0);
  // A scroll to the position the bars show keeps the figure where it is.
  const wxPoint before = geometry->PageToDevice(s_point(50, 50));
  geometry->SetPanX(-(canvas->GetScrollPos(wxHORIZONTAL) + view->scrollOrigin.x));
  EXPECT_NEAR(geometry->PageToDevice(s_point(50, 50)).x, before.x, 8);
}

}  // namespace
