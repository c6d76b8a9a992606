// A plot box in the program's own window: the figure's d = a² over its variable a draws its
// curve inside the box on the screen, another stored view draws something else there, and the
// figure saved and opened again draws the same curve.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include <wx/dcmemory.h>
#include <wx/filefn.h>
#include <wx/xrc/xmlres.h>

#include "app/tests/support/FrameFigureSession.h"
#include "dialogs/znPlotBoxPainter.h"
#include "document/edit/znBoxSettings.h"
#include "document/items/znItemSymbolicResult.h"
#include "document/items/znPlotBox.h"
#include "geometry/symbolic/SymbolicGeometryKinds.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/znBoxPainter.h"
#include "render/renderers/znPlotBoxImage.h"
#include "render/renderers/znResizeableBoxImage.h"
#include "toolkit/wxGCDCEx.h"
#include "view/tests/support/YieldUntil.h"

namespace znPlotBoxRoad_test {

// The suite's toolkit session is not the program's start-up: the painter it installs is
// installed here as it does.
class PlotBoxRoadTest : public FrameFigureSession {
 protected:
  void SetUp() override {
    znBoxPainter::Install(std::make_unique<znPlotBoxPainter>());
    FrameFigureSession::SetUp();
  }
  void TearDown() override {
    FrameFigureSession::TearDown();
    znBoxPainter::Install(nullptr);
  }
  // A side of the variable a, the expression d = a² and a 300 by 200 plot box of d over a.
  void MakeFigure() {
    const auto p = PointAt({100, 500}), q = PointAt({220, 500});
    document->AddLineSegment(p, q);
    const SymScalar a(std::wstring(L"a"), ZQReal(120.0), true);
    ASSERT_TRUE(document->AddDistanceConstraint(p, q, MakeValueObject(SymExpression(a))));
    const auto expression = document->AddExpression(
        s_point(ZQReal(0.0), ZQReal(0.0)), MUIObjectPtr(CEString(L"a^2")), 0, nullptr, nullptr);
    auto* result = dynamic_cast<znItemSymbolicResult*>(expression.get());
    ASSERT_NE(result, nullptr);
    result->generator.SetName(ZQName(CEString(L"d")));
    YieldPending();
    data = std::make_shared<znPlotData>(L"a");
    znResult d;
    ASSERT_TRUE(YieldUntil([&] { return document->FindExpressionResult("d", d) && d.GetValue(); }));
    data->AddResult(d);
    data->viewRegion = {-2, -0.5, 4, 5};
    znBoxSettings settings;
    // The box from canvas pixel (350, 60) to (650, 260), given on the page.
    const znViewGeometry* geometry = view->GetGeometry();
    const s_point a0 = geometry->DeviceToPage(wxPoint(350, 60));
    const s_point a1 = geometry->DeviceToPage(wxPoint(650, 260));
    settings.rectangle =
        wxRealRect(std::min(a0.x.value, a1.x.value), std::min(a0.y.value, a1.y.value),
                   std::abs(a1.x.value - a0.x.value), std::abs(a1.y.value - a0.y.value));
    box = std::dynamic_pointer_cast<znPlotBox>(document->AddPlotBox(settings, 0, data, 0));
    ASSERT_TRUE(box);
  }
  // The screen once the canvas painted, as shot-<step>.png with its rectangles beside it.
  wxImage Shot(const std::string& step) { return Shot(canvas, step); }
  wxImage Shot(znCanvas* shown, const std::string& step) {
    shown->Refresh();
    shown->Update();
    YieldUntil([] { return false; }, 500);
    const std::string base = ArtifactFolder() + "/shot-" + step;
    const std::string command = "import -window root '" + base + ".png' 2>/dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::ofstream out(base + ".rects");
    out << "ink " << inside.x << ' ' << inside.y << ' ' << inside.width << ' ' << inside.height
        << '\n';
    wxImage image;
    image.LoadFile(base + ".png", wxBITMAP_TYPE_PNG);
    return image;
  }
  static bool Dark(const wxImage& image, int x, int y) {
    return image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) < 3 * 160;
  }
  static int DarkIn(const wxImage& image, const wxRect& rect) {
    int n = 0;
    for (int y = rect.y; y < rect.GetBottom(); ++y)
      for (int x = rect.x; x < rect.GetRight(); ++x) n += Dark(image, x, y);
    return n;
  }

  std::shared_ptr<znPlotData> data;
  std::shared_ptr<znPlotBox> box;
  wxRect inside;
};

TEST_F(PlotBoxRoadTest, APlotBoxDrawsItsCurveInTheProgramsWindowAtItsStoredView) {
  MakeFigure();
  ASSERT_TRUE(box);
  Paint();
  const wxRect device =
      znResizeableBoxImage::DeviceRect(*box, *view->GetGeometry(), nullptr, nullptr);
  ASSERT_GT(device.width, 100);
  ASSERT_LT(device.width, 400);
  ASSERT_NE(znBoxPainter::Get(), nullptr);
  ASSERT_EQ(data->entries.size(), 1u);
  ASSERT_EQ(box->GetPlotData(), data);
  // The box's inside and a rectangle of its size below it, on the screen.
  const wxPoint corner = canvas->ClientToScreen(device.GetTopLeft());
  inside = wxRect(corner.x + 8, corner.y + 8, device.width - 16, device.height - 16);
  const wxImage first = Shot("stored-view");
  ASSERT_TRUE(first.IsOk());
  ASSERT_TRUE(wxRect(0, 0, first.GetWidth(), first.GetHeight()).Contains(inside));
  EXPECT_GT(DarkIn(first, inside), 300);

  // Another stored view: the same box shows other pixels.
  data->viewRegion = {-1, -2, 8, 10};
  const wxImage second = Shot("other-view");
  ASSERT_TRUE(second.IsOk());
  int differ = 0;
  for (int y = inside.y; y < inside.GetBottom(); ++y)
    for (int x = inside.x; x < inside.GetRight(); ++x)
      differ += Dark(first, x, y) != Dark(second, x, y);
  EXPECT_GT(differ, 200);
  EXPECT_GT(DarkIn(second, inside), 300);
}

// The figure saved, then opened by the program as a file: the box read back draws its curve
// through the device points of the parabola at the stored view.
TEST_F(PlotBoxRoadTest, APlotBoxReadFromAFileDrawsItsCurve) {
  MakeFigure();
  ASSERT_TRUE(box);
  Paint();
  const std::string path = ArtifactFolder() + "/plot-box.vq";
  ASSERT_TRUE(document->OnSaveDocument(path));
  document->Modify(false);
  // A copy: the manager would hand back the open figure for its own file.
  const std::string copy = ArtifactFolder() + "/plot-box-copy.vq";
  ASSERT_TRUE(wxCopyFile(path, copy));
  auto* opened = dynamic_cast<znDoc*>(manager->CreateDocument(copy, wxDOC_SILENT));
  ASSERT_NE(opened, nullptr);
  ASSERT_NE(opened, document);
  // The box read holds its output's value once the open is over, or, on a loaded machine where
  // the output is still evaluating then, as soon as its result arrives.
  std::shared_ptr<znPlotBox> read;
  struct Search : znItemVisitor {
    void VisitPlotBox(znPlotBox&, const znItemHandle& self) override {
      found = std::dynamic_pointer_cast<znPlotBox>(self.lock());
    }
    std::shared_ptr<znPlotBox> found;
  } search;
  opened->Accept(search, false);
  read = search.found;
  ASSERT_TRUE(read);
  const std::shared_ptr<znPlotData> readData = read->GetPlotData();
  ASSERT_TRUE(readData);
  ASSERT_EQ(readData->entries.size(), 1u);
  SymScalar a;
  ASSERT_TRUE(YieldUntil([&] {
    return readData->entries.size() == 1u &&
           FindNamedVariable(readData->GetResultScalar(0), L"a", a);
  }));
  const SymScalar held = readData->GetResultScalar(0);
  EXPECT_DOUBLE_EQ(held.ValueAt(a, ZQReal(3.0)).value, 9.0);
  EXPECT_EQ(readData->viewRegion, data->viewRegion);
  auto* shownView = dynamic_cast<znDrawView*>(opened->GetFirstView());
  ASSERT_NE(shownView, nullptr);
  znCanvas* shown = shownView->GetCanvas();
  ASSERT_NE(shown, nullptr);
  YieldUntil([&] { return shown->IsShownOnScreen(); });
  YieldPending();
  // Without the grid, ink on the canvas is the figure's own.
  HideGrid(shownView);
  YieldPending();
  // Painted once so that the view knows where the box lies.
  {
    wxBitmap bitmap(shown->GetClientSize().x, shown->GetClientSize().y, 24);
    wxMemoryDC memory(bitmap);
    wxGCDCEx context(memory);
    shown->Draw(context, true, true);
  }
  const wxRect device =
      znResizeableBoxImage::DeviceRect(*read, *shownView->GetGeometry(), nullptr, nullptr);
  const wxRect area = znPlotBoxImage::FramedArea(device);
  const wxPoint corner = shown->ClientToScreen(area.GetTopLeft());
  inside = wxRect(corner.x, corner.y, area.width, area.height);
  const wxImage image = Shot(shown, "opened");
  ASSERT_TRUE(image.IsOk());
  ASSERT_TRUE(wxRect(0, 0, image.GetWidth(), image.GetHeight()).Contains(inside));
  // The parabola's screen points at the stored view (-2, -0.5, 4, 5), away from the axes.
  const znPlotViewRegion& r = data->viewRegion;
  int met = 0;
  for (double u : {-1.6, -1.3, -1.0, 1.0, 1.3, 1.6}) {
    const int x = inside.x + static_cast<int>((u - r.x) * inside.width / r.width);
    const int y = inside.y + static_cast<int>((r.y + r.height - u * u) * inside.height / r.height);
    bool near = false;
    for (int dy = -3; dy <= 3 && !near; ++dy)
      for (int dx = -3; dx <= 3 && !near; ++dx) near = Dark(image, x + dx, y + dy);
    EXPECT_TRUE(near) << "no ink at a = " << u << " (" << x << ", " << y << ")";
    met += near;
    // A point a unit above the curve is clear.
    const int above =
        inside.y + static_cast<int>((r.y + r.height - u * u - 1) * inside.height / r.height);
    EXPECT_FALSE(Dark(image, x, above)) << "ink above the curve at a = " << u;
  }
  EXPECT_EQ(met, 6);
  opened->Modify(false);
  opened->Close();
  manager->CloseDocument(opened, true);
}

}  // namespace znPlotBoxRoad_test
