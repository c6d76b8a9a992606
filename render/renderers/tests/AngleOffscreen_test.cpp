// An offscreen check of an exact angle measure painted on a bitmap: the arc's ink between the
// legs, the typeset value's ink inside the label's rectangle, and no ink outside the records.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <sstream>
#include <utility>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "document/items/znAngleMeasure.h"
#include "render/drawing/tqDC.h"
#include "render/renderers/tests/support/OffscreenPng.h"
#include "render/renderers/tests/support/PilInk.h"
#include "render/renderers/tests/support/RendererFigure.h"
#include "render/renderers/znAngleMeasureImage.h"
#include "toolkit/tests/support/TemporaryFolder.h"
#include "toolkit/wxGCDCEx.h"

namespace AngleOffscreen_test {

class AngleOffscreenTest : public RendererFigure {
 protected:
  // A point held at whole coordinates, exactly.
  std::shared_ptr<znPoint> Exact(int x, int y) {
    auto point = Point(x, y);
    Engine().add_coordinate(point->GetGeometry().Get(), SymScalar(x), SymScalar(y));
    return point;
  }
};

TEST_F(AngleOffscreenTest, TheArcAndTheExactValueAreInkedWhereTheyAreRecorded) {
  const auto o = Exact(0, 0), p = Exact(10, 0), q = Exact(0, 10);
  const auto first = Segment(o, p), second = Segment(o, q);
  Settle();
  const auto item = std::dynamic_pointer_cast<znAngleMeasure>(document.AddAngleMeasure(
      tqAngleQuadrant(true, true, false), first, second, 0, nullptr, nullptr, false));
  ASSERT_NE(item, nullptr);
  const znResult result = Finished(*item);
  ASSERT_EQ(result.state, znResult::kComplete);
  const SymExpression exact = GetValueExpression(result.GetValue(), 0);
  ASSERT_TRUE(exact.HoldsScalar());
  // The exact half of a half turn, not its decimal.
  EXPECT_NE(Text(result).find(L"\u03c0"), std::wstring::npos) << Text(result);
  EXPECT_NEAR(exact.Object()->AsScalar().Value().value, std::numbers::pi / 2, 1e-12);

  TemporaryFolder folder;
  const std::string path = folder.File("angle.png");
  wxRect label, mark;
  znAngleMark arc;
  ASSERT_TRUE(PaintToPng(path, [&](tqDC& paint) {
    znAngleMeasureImage image;
    // The layout measures the label; the paint stands it clear of the arc.
    image.LayOut(&paint, &geometry, item);
    paint.BeginExtentRecording(0);
    image.Draw(&paint, &geometry, item);
    paint.EndExtentRecording();
    label = paint.GetExtentRecorder().GetKeyBounds(2);
    mark = paint.GetExtentRecorder().GetKeyBounds(1);
    ASSERT_TRUE(image.BuildMarkGeometry(&paint, *item, &geometry, 0, arc, 0));
  }));
  ASSERT_FALSE(label.IsEmpty());
  ASSERT_FALSE(mark.IsEmpty());
  ASSERT_FALSE(arc.split);

  const PilInk ink = PilInk::Read(path, PilInk::kDark);
  ASSERT_TRUE(ink.read) << ink.output;
  const std::set<std::pair<int, int>>& dark = ink.pixels;
  const auto inkedNear = [&](double x, double y) {
    for (int dx = -2; dx <= 2; ++dx)
      for (int dy = -2; dy <= 2; ++dy)
        if (dark.count(
                {static_cast<int>(std::lround(x)) + dx, static_cast<int>(std::lround(y)) + dy}))
          return true;
    return false;
  };
  // Along the arc between its heads and the label, and not inside it halfway to the vertex.
  const double cx = arc.p[0].x.value, cy = arc.p[0].y.value;
  const double r = std::hypot(arc.p[3].x.value - cx, arc.p[3].y.value - cy);
  for (double t : {0.15, 0.25, 0.75, 0.85}) {
    const double angle = t * std::numbers::pi / 2;
    EXPECT_TRUE(inkedNear(cx + r * std::cos(angle), cy - r * std::sin(angle))) << t;
  }
  EXPECT_FALSE(inkedNear(cx + r / 2 * std::cos(0.8), cy - r / 2 * std::sin(0.8)));
  // The legs run along the two lines beyond the arc.
  EXPECT_TRUE(inkedNear(cx + r + 10, cy));
  EXPECT_TRUE(inkedNear(cx, cy - r - 10));
  // The label stands on the bisector, no nearer the vertex than the arc, its typeset ink in
  // both halves.
  const double lx = label.x + label.width / 2.0 - cx, ly = cy - (label.y + label.height / 2.0);
  EXPECT_NEAR(std::atan2(ly, lx), std::numbers::pi / 4, 0.1);
  EXPECT_GT(std::hypot(lx, ly), r - 1);
  const auto [left, right] = ink.Halves(label);
  EXPECT_GT(left, 5);
  EXPECT_GT(right, 5);
  EXPECT_EQ(ink.Outside({label, mark}), 0);
}

}  // namespace AngleOffscreen_test
