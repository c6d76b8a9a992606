// Zooming the view and scaling the geometry: the steps and their limits, fit, page and region
// zooms, and the zoom buttons that do either as the keys choose.
#include <gtest/gtest.h>

#include <wx/aui/auibar.h>
#include <wx/cmdproc.h>
#include <wx/xrc/xmlres.h>

#include <cmath>
#include <memory>
#include <vector>

#include "document/items/znCartesianFunction.h"
#include "document/items/znPoint.h"
#include "document/znDoc.h"
#include "engine/nodes/SymScalar.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/simplify/Graph.h"
#include "render/geometry/znViewGeometry.h"
#include "view/modes/znModeId.h"
#include "view/tests/support/ProgramDisplayDefaults.h"
#include "view/tests/support/ViewWindowTest.h"
#include "view/znCanvas.h"
#include "view/znDrawView.h"

namespace {

// Counts the samplings: each one asks the item for a new graph.
class SampledFunction : public znCartesianFunction {
 public:
  using znCartesianFunction::znCartesianFunction;
  // Counting happens in a const method, hence the mutable counter. The base still builds the
  // graph, so the item draws as an ordinary function does.
  std::unique_ptr<Graph> MakeGraph() const override {
    ++samplings;
    return znCartesianFunction::MakeGraph();
  }
  mutable int samplings = 0;
};

// The geometry pointer belongs to the view and is fetched once per test; the tests rely on the
// view keeping the same object through zooms and scalings. The canvas gets its size before the
// test body because most checks compare against its client area. A failed ASSERT in SetUp makes
// googletest skip the body.
class ZoomTest : public ViewWindowTest {
 protected:
  ProgramDisplayDefaults defaults_;
  void SetUp() override {
    ViewWindowTest::SetUp();
    if (HasFatalFailure()) return;
    geometry = view->GetGeometry();
    ASSERT_NE(geometry, nullptr);
    ASSERT_TRUE(EnsureCanvasSize());
  }
  std::shared_ptr<znPoint> Point(double x, double y) {
    auto item = std::make_shared<znPoint>(
        (document->GetEngine(), document->engine)
            ->add_point_xy(SymScalar(ZQReal(x)), SymScalar(ZQReal(y)), false));
    document->AddItem(item);
    return item;
  }
  // ASSERT macros need a function returning void, so a failure is recorded with EXPECT.
  int PageWidth() {
    int width = 0;
    EXPECT_TRUE(view->GetPageWidth(width));
    return width;
  }
  // Painting at once lets a test read sampling counts, tile counts and the figure's extent
  // straight afterwards, without waiting for the event loop.
  void Paint() { view->PaintCanvasNow(); }

  znViewGeometry* geometry = nullptr;
};

TEST_F(ZoomTest, TheZoomInButtonScalesByDefaultAndZoomsWithControlOrTheZSwitch) {
  auto* bar = new wxAuiToolBar(frame, wxID_ANY);
  const int id = wxXmlResource::GetXRCID("VIEW_BUTTON_ZOOM_IN");
  bar->AddTool(id, "zoom", wxBitmap(16, 16));
  bar->Realize();
  // Sends the update event with the bar as its event object, then reads the tip back from the bar,
  // where the handler is expected to have put it.
  const auto tip = [&] {
    wxUpdateUIEvent update(id);
    update.SetEventObject(bar);
    view->ProcessEvent(update);
    return bar->GetToolShortHelp(id);
  };
  EXPECT_EQ(tip(), "Scale up");
  // Stands in for the keyboard, so the result does not depend on which keys are really held down.
  znDrawView::keyStateQuery = [](wxKeyCode key) { return key == WXK_CONTROL; };
  EXPECT_EQ(tip(), "Zoom in");

  struct Case {
    bool control, zSwitch, zooms;
  };
  // Either the Control key or the switch turned away from scaling is enough to make the button
  // zoom; with neither it scales the geometry.
  for (const Case c :
       {Case{false, false, false}, Case{true, false, true}, Case{false, true, true}}) {
    SCOPED_TRACE(testing::Message() << c.control << c.zSwitch);
    znDrawView::keyStateQuery = [c](wxKeyCode key) { return c.control && key == WXK_CONTROL; };
    znDrawView::zoomScalesGeometryDefault = !c.zSwitch;
    // Read again for each case, since the case before has already changed the zoom or the model
    // scale. The quantity the button should leave alone is compared as well as the one it should
    // change.
    const double zoom = geometry->ScaleToDevice().value, scale = geometry->GetModelScale();
    const std::size_t steps = document->storedSteps.size();
    SendCommand("VIEW_BUTTON_ZOOM_IN");
    if (c.zooms) {
      EXPECT_NEAR(geometry->ScaleToDevice().value, zoom * std::sqrt(2.0), 1e-12);
      EXPECT_DOUBLE_EQ(geometry->GetModelScale(), scale);
      // A zoom is no undo step, though the document is modified.
      EXPECT_EQ(document->storedSteps.size(), steps);
      EXPECT_TRUE(document->IsModified());
    } else {
      EXPECT_DOUBLE_EQ(geometry->ScaleToDevice().value, zoom);
      EXPECT_NEAR(geometry->GetModelScale(), scale * std::sqrt(2.0), 1e-12);
      EXPECT_EQ(document->storedSteps.back(), "Scale Geometry Up");
    }
  }
}

TEST_F(ZoomTest, AZoomSamplesEachGraphOnceAndDrawsTheGridTileOnce) {
  document->GetEngine();
  const SymScalar x(std::wstring(L"x"), ZQReal(0), false);
  std::vector<std::shared_ptr<SampledFunction>> graphs;
  // Three different parabolas, 0.1x², 0.2x² and 0.3x², each with its own counter, so an extra
  // sampling of a single graph shows up.
  for (int k = 1; k <= 3; ++k) {
    graphs.push_back(std::make_shared<SampledFunction>(
        document->engine->add_function(SymScalar(ZQReal(0.1 * k)) * x * x, x)));
    document->AddItem(graphs.back());
  }
  view->majorGridProperties.SetVisible(true);
  // The first paints do the initial sampling and tile building, so the counts taken after them are
  // a settled baseline.
  Paint();
  Paint();
  const int tiles = view->gridTileBuilds;
  std::vector<int> before;
  for (const auto& graph : graphs) before.push_back(graph->samplings);
  ASSERT_TRUE(view->ZoomStep(true));
  Paint();
  Paint();
  // Two paints follow the zoom but the counts may rise by only one: the first does the new work
  // and the second must reuse it.
  EXPECT_EQ(view->gridTileBuilds, tiles + 1);
  for (std::size_t i = 0; i < graphs.size(); ++i) EXPECT_EQ(graphs[i]->samplings, before[i] + 1);
}

TEST_F(ZoomTest, ZoomingStopsAtTheWidestAndTheNarrowestPage) {
  // ZoomStep returns false once it refuses to go on, which ends the loop; the ASSERT stops the
  // test should that never happen.
  int steps = 0;
  while (view->ZoomStep(true)) ASSERT_LT(++steps, 200);
  // The last accepted step starts below the maximum and multiplies by sqrt(2), so the page may
  // pass the limit by less than that factor. The extra 2 pixels allow for rounding.
  EXPECT_GE(PageWidth(), znDrawView::kMaxPageWidth);
  EXPECT_LT(PageWidth(), znDrawView::kMaxPageWidth * std::sqrt(2.0) + 2);
  SendCommand("VIEW_ZOOM_IN");
  EXPECT_GE(PageWidth(), znDrawView::kMaxPageWidth);
  steps = 0;
  while (view->ZoomStep(false)) ASSERT_LT(++steps, 400);
  // The same reasoning downwards: the last step starts above 2 and divides by sqrt(2), giving more
  // than 1.41. Less 1 for rounding that is 0.41, so the whole-pixel width must be 1 or 2.
  EXPECT_LE(PageWidth(), 2);
  EXPECT_GT(PageWidth(), 2 / std::sqrt(2.0) - 1);
}

// Two points half a unit apart already fit, so the command must leave the zoom exactly as it was.
// The third point stretches the figure to 40 by 10.5 units, which no longer fits.
TEST_F(ZoomTest, FitIgnoresASmallFigureAndZoomsALargerOneIntoTheWindow) {
  Point(0, 0);
  Point(0.5, 0.5);
  Paint();
  const double zoom = geometry->ScaleToDevice().value;
  SendCommand("VIEW_ZOOM_FIT");
  EXPECT_DOUBLE_EQ(geometry->ScaleToDevice().value, zoom);

  // Model y grows upwards: below the origin is inside the window.
  Point(40, -10);
  Paint();
  SendCommand("VIEW_ZOOM_FIT");
  Paint();
  const wxRect2DDouble extent = view->GetFigurePageExtent();
  const wxRect shown = geometry->PageToDeviceRect(extent);
  const wxSize client = canvas->GetClientSize();
  EXPECT_TRUE(wxRect(wxPoint(0, 0), client).Contains(shown)) << shown.x << " " << shown.width;
  // Filled to the margin: the wider side spans 1/1.1 of the window.
  EXPECT_NEAR(shown.width, client.x / 1.1, 0.03 * client.x);
}

// The ratios give regions of 80, 5, 20 and 200 by 20 page units, so both wide and tall shapes are
// tried. Each zoom starts from the view the last one left.
TEST_F(ZoomTest, ARegionFourTimesWiderThanHighIsShownWhole) {
  for (const double ratio : {4.0, 0.25, 1.0, 10.0}) {
    SCOPED_TRACE(ratio);
    const wxSize client = canvas->GetClientSize();
    const double height = 20, width = height * ratio;
    const wxRect2DDouble region(30, 40, width, height);
    ASSERT_TRUE(view->ZoomToPageRect(region));
    const wxPoint a = geometry->PageToDevice(s_point(region.m_x, region.m_y));
    const wxPoint b =
        geometry->PageToDevice(s_point(region.m_x + region.m_width, region.m_y + region.m_height));
    EXPECT_GE(a.x, -1);
    EXPECT_GE(a.y, -1);
    EXPECT_LE(b.x, client.x + 1);
    EXPECT_LE(b.y, client.y + 1);
    // One side fills the window (the scroll bars the zoom shows may take their width off it).
    EXPECT_TRUE(std::abs((b.x - a.x) - client.x) <= 2 || std::abs((b.y - a.y) - client.y) <= 2)
        << b.x - a.x << " x " << b.y - a.y << " in " << client.x << " x " << client.y;
  }
}

TEST_F(ZoomTest, ADraggedRegionFourTimesWiderThanHighIsZoomedToWhole) {
  SendCommand("VIEW_ZOOM_SELECTION");
  ASSERT_EQ(view->GetCurrentModeId(), kZoomSelectModeId);
  const wxSize client = canvas->GetClientSize();
  const wxPoint a(100, 250), b(500, 350);
  // The corners are turned into page points before the drag, because the zoom changes the mapping.
  // Mapping the same page points back afterwards shows where the dragged region ended up.
  const s_point pa = geometry->DeviceToPage(a), pb = geometry->DeviceToPage(b);
  const std::size_t steps = document->storedSteps.size();
  SendMouse(wxEVT_LEFT_DOWN, a, 1);
  SendMouse(wxEVT_MOTION, wxPoint(300, 300), 1);
  SendMouse(wxEVT_MOTION, b, 1);
  SendMouse(wxEVT_LEFT_UP, b, 0);
  // Releasing the button must also end the selection mode, not just zoom.
  EXPECT_NE(view->GetCurrentModeId(), kZoomSelectModeId);
  const wxPoint da = geometry->PageToDevice(pa), db = geometry->PageToDevice(pb);
  // All of it inside the window, its width filling it.
  EXPECT_GE(da.x, -1);
  EXPECT_LE(db.x, client.x + 1);
  EXPECT_GE(da.y, -1);
  EXPECT_LE(db.y, client.y + 1);
  EXPECT_GE(db.x - da.x, client.x - 20);
  // A zoom is the view's, not the figure's: no step.
  EXPECT_EQ(document->storedSteps.size(), steps);

  // The scale form scales the geometry in one step.
  const double scale = geometry->GetModelScale();
  SendCommand("GEOMETRY_SCALE_SELECTION");
  SendMouse(wxEVT_LEFT_DOWN, wxPoint(300, 200), 1);
  SendMouse(wxEVT_MOTION, wxPoint(500, 300), 1);
  SendMouse(wxEVT_LEFT_UP, wxPoint(500, 300), 0);
  // The dragged box is 200 by 100 pixels. In a window of 800 by 600, for example, filling it
  // allows a factor of min(800/200, 600/100) = 4, well over the 3 asked for.
  EXPECT_GT(geometry->GetModelScale(), scale * 3);
  EXPECT_EQ(document->storedSteps.back(), "Scale to Selection");
  // Past the figure's first step (which keeps the state before it too), one step each.
  const std::size_t before = document->storedSteps.size();
  SendCommand("GEOMETRY_SCALE_SELECTION");
  SendMouse(wxEVT_LEFT_DOWN, wxPoint(300, 200), 1);
  SendMouse(wxEVT_MOTION, wxPoint(400, 300), 1);
  SendMouse(wxEVT_LEFT_UP, wxPoint(400, 300), 0);
  EXPECT_EQ(document->storedSteps.size(), before + 1);
}

TEST_F(ZoomTest, GeometryScaleStepsAndFitsAreUndoneAsOneStepEach) {
  Point(0, 0);
  Point(30, -20);
  Paint();
  wxCommandProcessor* history = document->GetCommandProcessor();
  ASSERT_NE(history, nullptr);
  const double scale = geometry->GetModelScale();
  SendCommand("GEOMETRY_SCALE_UP");
  EXPECT_NEAR(geometry->GetModelScale(), scale * std::sqrt(2.0), 1e-12);
  // A step down undoes the factor of a step up, so the scale returns to its starting value within
  // rounding, yet it is stored as a step of its own.
  SendCommand("GEOMETRY_SCALE_DOWN");
  EXPECT_NEAR(geometry->GetModelScale(), scale, 1e-12);
  EXPECT_EQ(document->storedSteps.back(), "Scale Geometry Down");
  SendCommand("GEOMETRY_SCALE_FIT");
  EXPECT_EQ(document->storedSteps.back(), "Scale Geometry To Fit");
  // The figure fills the window and its centre sits at the window centre.
  Paint();
  const wxRect shown = geometry->PageToDeviceRect(view->GetFigurePageExtent());
  const wxSize client = canvas->GetClientSize();
  // The figure is 30 by 20 units, so whether its width or its height reaches the margin depends on
  // the window's shape; one of them must.
  EXPECT_TRUE(std::abs(shown.width - client.x / 1.1) < 0.03 * client.x ||
              std::abs(shown.height - client.y / 1.1) < 0.03 * client.y);
  EXPECT_NEAR(shown.x + shown.width / 2.0, client.x / 2.0, 8);
  // A scale past the limits is refused and stores nothing.
  ASSERT_TRUE(geometry->SetModelScale(znViewGeometry::kMaxModelScale));
  // Counted after the scale has been put at its maximum, so only the refused step can change the
  // number. One more step up would exceed the limit, and it must report false.
  const std::size_t steps = document->storedSteps.size();
  EXPECT_FALSE(view->ScaleGeometryStep(true));
  EXPECT_EQ(document->storedSteps.size(), steps);
}

}  // namespace
