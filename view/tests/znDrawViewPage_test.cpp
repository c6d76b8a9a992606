// The page on the device, the grid drawn from one tile, the scroll bars in millimetres, and a new
// figure's first paint that centres the page.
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
  // Within the bars' step of a page millimetre.
  EXPECT_NEAR(geometry->PageToDevice(s_point(50, 50)).x, before.x,
              geometry->GetPageToDevice().scale().value);
}

// The program's own start: the first paint of a new figure sets its geometry up.
class FirstPaintTest : public ViewWindowTest {
 protected:
  void SetUp() override {
    ViewWindowTest::SetUp();
    if (HasFatalFailure()) return;
    geometry = view->GetGeometry();
    // A geometry no paint has set up yet, as a new figure's is.
    geometry->Reset();
  }
  // What the first paint leaves: the pan, the model origin and the scroll bars.
  struct Seen {
    s_vector pan;
    wxPoint origin;
    int position[2], thumb[2], range[2];
  };
  Seen Look() const {
    Seen seen{geometry->GetPan(), geometry->ModelToDevice(s_point(0, 0)), {}, {}, {}};
    const int orientations[2] = {wxHORIZONTAL, wxVERTICAL};
    for (int i = 0; i < 2; ++i) {
      seen.position[i] = canvas->GetScrollPos(orientations[i]);
      seen.thumb[i] = canvas->GetScrollThumb(orientations[i]);
      seen.range[i] = canvas->GetScrollRange(orientations[i]);
    }
    return seen;
  }
  znViewGeometry* geometry = nullptr;
};

// A new figure's first paint gives the geometry the device's millimetres, tells the frame once,
// starts the history afresh, puts the page's centre, the model origin, in the middle of the
// window and sets the scroll bars over the page; later paints leave all that alone.
TEST_F(FirstPaintTest, ANewFiguresFirstPaintCentresThePageAndSetsTheScrollBars) {
  ASSERT_FALSE(geometry->IsResolutionSet());
  // A history begun before the figure was first seen.
  document->baseSnapshotStored = true;
  PaintOffscreen();
  ASSERT_TRUE(geometry->IsResolutionSet());
  const double millimetre = geometry->GetPageToDevice().scale().value;
  EXPECT_NEAR(millimetre, 96 / 25.4, 1e-9);
  EXPECT_EQ(frame->updateHooks, 1);
  EXPECT_FALSE(document->baseSnapshotStored);

  // The middle of the window the scroll bars leave.
  const wxSize client = canvas->GetClientSize();
  const wxPoint middle(client.x / 2, client.y / 2);
  const wxSize paper = document->pageSetup.GetOrientedPaperSize();
  const s_point pageCentre(paper.x * 0.5, paper.y * 0.5);
  EXPECT_NEAR(geometry->GetModelOrigin().x.value, pageCentre.x.value, 1e-9);
  EXPECT_NEAR(geometry->GetModelOrigin().y.value, pageCentre.y.value, 1e-9);
  const Seen first = Look();
  EXPECT_EQ(first.origin, middle);
  wxRect page, printable;
  ASSERT_TRUE(view->GetPageRects(page, printable));
  EXPECT_NEAR(page.x + page.width / 2.0, middle.x, 1);
  EXPECT_NEAR(page.y + page.height / 2.0, middle.y, 1);
  // In millimetres: the page and its tenth, the window as the thumb, centred on the page.
  const double paperSize[2] = {double(paper.x), double(paper.y)};
  const double window[2] = {client.x / millimetre, client.y / millimetre};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const double range = std::max(paperSize[i] * 1.1, window[i] * 0.9);
    EXPECT_NEAR(first.range[i], range, 1);
    EXPECT_NEAR(first.thumb[i], window[i], 1);
    EXPECT_NEAR(first.position[i], (range - window[i] * 0.9) / 2, 1);
  }

  // Panned by hand, the next paints keep the pan and tell the frame nothing more.
  geometry->Pan(s_vector(7, -3));
  const Seen panned = Look();
  PaintOffscreen();
  PaintOffscreen();
  EXPECT_EQ(Look().origin, panned.origin);
  EXPECT_EQ(Look().pan.x.value, panned.pan.x.value);
  EXPECT_EQ(frame->updateHooks, 1);
}

// A view state read into a new geometry gives it the device's millimetres first: the paint that
// follows shows the figure as read.
TEST_F(FirstPaintTest, AViewStateReadBeforeTheFirstPaintStays) {
  const std::string state =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><zn><document id=\"3\" title=\"read\">"
      "<draw_view><geometry originx=\"40\" originy=\"30\" scale=\"10\"/>"
      "<display panx=\"12\" pany=\"-8\" zoom=\"1\"/></draw_view></document></zn>";
  ASSERT_TRUE(view->ReadViewState(state.data(), state.size()));
  ASSERT_TRUE(geometry->IsResolutionSet());
  EXPECT_EQ(frame->updateHooks, 1);
  const wxPoint origin = geometry->ModelToDevice(s_point(0, 0));
  const s_point pageOrigin = geometry->GetModelOrigin();
  PaintOffscreen();
  EXPECT_EQ(geometry->ModelToDevice(s_point(0, 0)), origin);
  EXPECT_NEAR(pageOrigin.x.value, 40, 1e-9);
  EXPECT_NEAR(pageOrigin.y.value, 30, 1e-9);
  EXPECT_NEAR(geometry->GetPageToDevice().scale().value, 96 / 25.4, 1e-9);
  EXPECT_EQ(frame->updateHooks, 1);
}

}  // namespace
