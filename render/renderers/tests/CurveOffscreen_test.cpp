// An offscreen check of curves drawn through their renderers: a circle and a function graph
// painted on a bitmap, the PNG read back by PIL, ink on points taken from their equations and
// none outside what the drawing recorded.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "document/items/znCartesianFunction.h"
#include "document/items/znCircle.h"
#include "document/items/znFunctionView.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "render/drawing/tqDC.h"
#include "render/renderers/tests/support/OffscreenPng.h"
#include "render/renderers/tests/support/PilInk.h"
#include "render/renderers/tests/support/RendererFigure.h"
#include "render/renderers/znCircleImage.h"
#include "render/renderers/znFunctionImage.h"
#include "toolkit/tests/support/TemporaryFolder.h"
#include "toolkit/wxGCDCEx.h"

namespace CurveOffscreen_test {

// Paints a circle of radius 10 and the graph of x squared over 10 onto one bitmap, keeping the
// rectangle each drawing records. The saved PNG is then read back and tested both ways: ink must
// lie near points computed from the equations, and no ink may lie outside the recorded rectangles.
class CurveOffscreenTest : public RendererFigure {
 protected:
  // The reset is static, so it acts on state beyond this fixture; running it in the destructor
  // covers a test that a failed ASSERT ended early.
  ~CurveOffscreenTest() override { znFunctionView::Reset(); }
};

TEST_F(CurveOffscreenTest, TheCircleAndTheGraphHaveInkOnTheirEquationsAndInsideTheirRecords) {
  auto circle = std::dynamic_pointer_cast<znCircle>(document.AddCircle(Point(0, 0), Point(10, 0)));
  ASSERT_TRUE(circle);
  const SymScalar x(std::wstring(L"x"), ZQReal(0), false);
  auto graph =
      std::make_shared<znCartesianFunction>(Engine().add_function(x * x / SymScalar(10), x));
  document.AddItem(graph);
  Settle();

  TemporaryFolder folder;
  const std::string path = folder.File("curves.png");
  std::vector<wxRect> records;
  ASSERT_TRUE(PaintToPng(path, [&](tqDC& paint) {
    znCircleImage circleImage;
    znFunctionImage functionImage;
    const auto draw = [&](znItemImage& image, const znItemHandle& item) {
      records.push_back(DrawRecorded(paint, image, &geometry, item));
    };
    draw(circleImage, circle);
    draw(functionImage, graph);
  }));
  ASSERT_EQ(records.size(), 2u);
  for (const wxRect& r : records) EXPECT_FALSE(r.IsEmpty());

  const PilInk ink = PilInk::Read(path, PilInk::kNotWhite);
  ASSERT_TRUE(ink.read) << ink.output;
  ASSERT_EQ(wxSize(ink.width, ink.height), wxSize(800, 600));
  // A blank image would have no ink outside the records either, so the last check means something
  // only once there is ink.
  ASSERT_FALSE(ink.pixels.empty());

  const auto inkNear = [&](const s_point& model) {
    return ink.Near(ToDevicePoint(geometry.ModelToDeviceReal(model)));
  };
  for (int k = 0; k < 12; ++k) {
    // Steps of 30 degrees, shifted by 0.1 radian so that no sample falls on an axis: k = 0 tests
    // about (9.95, 1.00), not (10, 0).
    const double angle = k * std::numbers::pi / 6 + 0.1;
    EXPECT_TRUE(inkNear(s_point(10 * std::cos(angle), 10 * std::sin(angle)))) << "circle " << k;
    // Twelve samples make eleven equal steps from -16 to 16; both ends test the height 256 / 10 =
    // 25.6.
    const double along = -16 + k * 32.0 / 11;
    EXPECT_TRUE(inkNear(s_point(along, along * along / 10))) << "graph " << k;
  }
  EXPECT_EQ(ink.Outside(records), 0);
}

}  // namespace CurveOffscreen_test
