// The pixels of a figure's plot box painted offscreen by its renderer with the program's box
// painter: the curve's ink lies on the curve, nothing is drawn beside the box, and a pole is
// never bridged by a vertical stroke.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "dialogs/znPlotBoxPainter.h"
#include "document/edit/znBoxSettings.h"
#include "document/items/znPlotBox.h"
#include "render/renderers/tests/support/OffscreenPng.h"
#include "render/renderers/tests/support/PilInk.h"
#include "render/renderers/tests/support/RendererFigure.h"
#include "render/renderers/znPlotBoxImage.h"
#include "view/tests/support/ViewWindowTest.h"

namespace znPlotBoxPixels_test {

// A 400 by 300 plot box at (50, 50) over a of one result, showing x in [-2, 2], y in [-0.5, 4.5].
class PlotBoxPixels : public RendererFigure {
 protected:
  PlotBoxPixels() { znBoxPainter::Install(std::make_unique<znPlotBoxPainter>()); }
  ~PlotBoxPixels() override { znBoxPainter::Install(nullptr); }

  // The PNG of the figure, with the rectangles its checks use beside it.
  PilInk Paint(const wchar_t* expression, const std::string& name, PilInk::Rule rule) {
    auto data = std::make_shared<znPlotData>(L"a");
    znResult result(MakeValueObject(Typed(expression)), znResult::kComplete);
    result.name = ZQName(CEString(L"d"));
    data->AddResult(result);
    data->viewRegion = {-2, -0.5, 4, 5};
    znBoxSettings settings;
    settings.rectangle = wxRealRect(50, 50, 400, 300);
    box = std::dynamic_pointer_cast<znPlotBox>(document.AddPlotBox(settings, 0, data, 0));
    EXPECT_TRUE(box);
    if (!box) return PilInk();
    area = znPlotBoxImage::FramedArea(
        znResizeableBoxImage::DeviceRect(*box, geometry, nullptr, nullptr));
    beside = wxRect(480, 50, 301, 301);
    const std::string folder = ArtifactFolderOfCurrentTest();
    std::filesystem::create_directories(folder);
    const std::string png = folder + "/" + name + ".png";
    EXPECT_TRUE(PaintToPng(png, [&](tqDC& target) { image.Draw(&target, &geometry, box); }));
    std::ofstream rects(folder + "/" + name + ".rects");
    rects << "ink " << area.x << ' ' << area.y << ' ' << area.width << ' ' << area.height << '\n';
    rects << "empty " << beside.x << ' ' << beside.y << ' ' << beside.width << ' ' << beside.height
          << '\n';
    return PilInk::Read(png, rule);
  }
  // The device point of a plot point.
  wxRealPoint Device(double x, double y) const {
    return wxRealPoint(area.x + (x + 2) * area.width / 4.0, area.y + (4.5 - y) * area.height / 5.0);
  }

  znPlotBoxImage image;
  std::shared_ptr<znPlotBox> box;
  wxRect area, beside;
};

TEST_F(PlotBoxPixels, TheParabolasInkLiesOnItAndNothingIsDrawnBesideTheBox) {
  const PilInk ink = Paint(L"a^2", "parabola", PilInk::kDark);
  ASSERT_TRUE(ink.read) << ink.output;
  const wxRealPoint origin = Device(0, 0);
  int onCurve = 0;
  const wxRect inner(area.x + 2, area.y + 2, area.width - 4, area.height - 4);
  for (const auto& [x, y] : ink.pixels) {
    if (!inner.Contains(wxPoint(x, y))) continue;
    // The axes with their ticks and numbers, and the label at the right end are left out. A
    // pixel's ink stands for its centre: the dark ink of a pen 2 wide lies within half a pen of
    // the chords, whose ends are rounded to whole pixels, so within 2 pixels of the curve.
    if (std::abs(y - origin.y) <= 24 || std::abs(x - origin.x) <= 40 || x > area.GetRight() - 60)
      continue;
    double nearest = 1e9;
    for (double u = -2; u <= 2; u += 0.0005) {
      const wxRealPoint p = Device(u, u * u);
      nearest = std::min(nearest, std::hypot(p.x - (x + 0.5), p.y - (y + 0.5)));
    }
    EXPECT_LE(nearest, 2.0) << x << "," << y;
    ++onCurve;
  }
  EXPECT_GT(onCurve, 200);
  for (double u : {-1.5, -1.0, 1.0, 1.5}) {
    const wxRealPoint p = Device(u, u * u);
    EXPECT_TRUE(ink.Near(wxPoint(static_cast<int>(p.x), static_cast<int>(p.y)))) << u;
  }
  for (const auto& [x, y] : ink.pixels) EXPECT_FALSE(beside.Contains(wxPoint(x, y)));
}

TEST_F(PlotBoxPixels, APolesColumnHoldsNoVerticalRunOfInk) {
  const PilInk ink = Paint(L"1/(a-0.5)", "pole", PilInk::kNotWhite);
  ASSERT_TRUE(ink.read) << ink.output;
  const int column = static_cast<int>(Device(0.5, 0).x);
  const int axis = static_cast<int>(Device(0, 0).y);
  int run = 0, longest = 0;
  for (int y = static_cast<int>(Device(0, 2).y); y <= static_cast<int>(Device(0, -0.4).y); ++y) {
    const bool inked = std::abs(y - axis) > 5 &&
                       (ink.pixels.count({column, y}) || ink.pixels.count({column - 1, y}) ||
                        ink.pixels.count({column + 1, y}));
    run = inked ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  EXPECT_LE(longest, 3);
  // Both branches are drawn.
  EXPECT_TRUE(
      ink.Near(wxPoint(static_cast<int>(Device(1.5, 1).x), static_cast<int>(Device(1.5, 1).y))));
  EXPECT_TRUE(
      ink.Near(wxPoint(static_cast<int>(Device(1, 2).x), static_cast<int>(Device(1, 2).y))));
}

}  // namespace znPlotBoxPixels_test
