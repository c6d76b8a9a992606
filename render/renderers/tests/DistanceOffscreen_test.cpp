// An offscreen check of a distance constraint painted on a bitmap: its dimension line's ink
// between the extension lines, and the dark digits of its value inside the label's rectangle.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <utility>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "document/items/znDistanceConstraint.h"
#include "render/drawing/tqDC.h"
#include "render/renderers/tests/support/OffscreenPng.h"
#include "render/renderers/tests/support/PilInk.h"
#include "render/renderers/tests/support/RendererFigure.h"
#include "render/renderers/znDistanceConstraintImage.h"
#include "toolkit/tests/support/TemporaryFolder.h"
#include "toolkit/wxGCDCEx.h"

namespace DistanceOffscreen_test {

class DistanceOffscreenTest : public RendererFigure {};

TEST_F(DistanceOffscreenTest, TheDimensionAndTheValuesDigitsAreInkedWhereTheyAreRecorded) {
  const auto a = Point(0, 0), b = Point(10, 0);
  Settle();
  const auto item = std::dynamic_pointer_cast<znDistanceConstraint>(
      document.AddDistanceConstraint(a, b, MakeValueObject(SymExpression(Real(10)))));
  ASSERT_NE(item, nullptr);

  TemporaryFolder folder;
  const std::string path = folder.File("distance.png");
  wxRect label, dimension;
  ASSERT_TRUE(PaintToPng(path, [&](tqDC& paint) {
    znDistanceConstraintImage image;
    // The layout measures the label; the label then goes above the segment's middle.
    image.LayOut(&paint, &geometry, item);
    item->SetPosition(s_point(5, 4), false);
    paint.BeginExtentRecording(0);
    image.Draw(&paint, &geometry, item);
    paint.EndExtentRecording();
    label = paint.GetExtentRecorder().GetKeyBounds(1);
    dimension = paint.GetExtentRecorder().GetKeyBounds(0);
  }));
  ASSERT_FALSE(label.IsEmpty());
  ASSERT_FALSE(dimension.IsEmpty());

  const PilInk ink = PilInk::Read(path, PilInk::kDark);
  ASSERT_TRUE(ink.read) << ink.output;
  const std::set<std::pair<int, int>>& dark = ink.pixels;

  // The dimension's row, between the extension lines at x 400 and 500, left and right of the
  // label.
  const int row = geometry.ModelToDevice(item->GetPosition(false)).y;
  const auto inkedAround = [&](int x) {
    for (int dy = -2; dy <= 2; ++dy)
      if (dark.count({x, row + dy})) return true;
    return false;
  };
  EXPECT_TRUE(inkedAround(410));
  EXPECT_TRUE(inkedAround(490));
  EXPECT_FALSE(inkedAround(380));
  EXPECT_FALSE(inkedAround(520));
  for (int x : {400, 500}) {
    int inked = 0;
    for (int y = row + 3; y < 298; ++y)
      for (int dx = -1; dx <= 1; ++dx) inked += dark.count({x + dx, y}) ? 1 : 0;
    EXPECT_GT(inked, (298 - row - 3) / 2) << "extension line at " << x;
  }
  // The digits: dark pixels inside the label, in its left and right halves.
  const auto [left, right] = ink.Halves(label);
  EXPECT_GT(left, 5);
  EXPECT_GT(right, 5);
  // No ink leaves the recorded shapes.
  EXPECT_EQ(ink.Outside({label, dimension}), 0);
}

}  // namespace DistanceOffscreen_test
