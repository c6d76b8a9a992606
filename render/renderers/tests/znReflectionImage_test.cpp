// Tests of the reflection renderer: a diamond of half-diagonals two character widths on the
// mirror (a segment's midpoint, a point of a line), the device's pen put back, and nothing for
// a mirror that is gone.
#include "render/renderers/znReflectionImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "document/items/znLine.h"
#include "document/items/znTransform.h"
#include "document/znDoc.h"
#include "render/renderers/tests/support/LoggedNumbers.h"
#include "render/renderers/tests/support/RendererFigure.h"

namespace znReflectionImage_test {

class znReflectionImageTest : public RendererFigure {
 protected:
  std::shared_ptr<znReflection> Reflection(const std::shared_ptr<znItem>& mirror) {
    Settle();
    auto item =
        std::dynamic_pointer_cast<znReflection>(document.AddReflection({Fixed(-3, 5)}, mirror));
    EXPECT_NE(item, nullptr);
    Settle();
    return item;
  }
  // The corners the four sides join, and the side lengths.
  static std::set<std::pair<int, int>> Corners(const std::vector<std::vector<int>>& lines) {
    std::set<std::pair<int, int>> corners;
    for (const auto& l : lines) {
      corners.insert({l[0], l[1]});
      corners.insert({l[2], l[3]});
    }
    return corners;
  }

  znReflectionImage image;
};

TEST_F(znReflectionImageTest, ASegmentMirrorsDiamondIsCentredOnItsMidpointTwoWidthsEachWay) {
  // From (-1, -2) to (5, 6): the midpoint (2, 2) is device (420, 280); w = 8.
  const auto mirror = Segment(Fixed(-1, -2), Fixed(5, 6));
  const auto reflection = Reflection(mirror);
  ASSERT_NE(reflection, nullptr);
  const wxPen before(wxColour(1, 2, 3), 7);
  dc.SetPen(before);
  Calls().clear();
  const tqExtentRecorder shapes = Record([&] { image.Draw(&dc, &geometry, reflection); });
  const auto lines = LoggedNumbers(Calls(), "Line");
  ASSERT_EQ(lines.size(), 4u);
  const auto corners = Corners(lines);
  ASSERT_EQ(corners.size(), 4u);
  double cx = 0, cy = 0;
  for (const auto& [x, y] : corners) cx += x / 4.0, cy += y / 4.0;
  EXPECT_NEAR(cx, 420, 1);
  EXPECT_NEAR(cy, 280, 1);
  // Each corner two widths from the centre, along the mirror (3/5, -4/5 on screen) or across.
  for (const auto& [x, y] : corners) {
    EXPECT_NEAR(std::hypot(x - 420, y - 280), 16, 1.5);
    const double along = std::abs(((x - 420) * 0.6 - (y - 280) * 0.8) / 16);
    EXPECT_TRUE(along < 0.1 || along > 0.9) << x << "," << y;
  }
  EXPECT_FALSE(shapes.GetKeyBounds(0).IsEmpty());
  EXPECT_EQ(dc.GetPen().GetColour(), before.GetColour());
  EXPECT_EQ(dc.GetPen().GetWidth(), 7);
  EXPECT_EQ(image.EditTargetIndex(), 1);
  EXPECT_EQ(image.GetLabelFlags(), 0);
}

TEST_F(znReflectionImageTest, ALineMirrorsDiamondSitsOnTheLineAndAGoneMirrorDrawsNothing) {
  // y = 3: every point of the diamond's centre lies on device row 270.
  const auto line = Add<znLineInfinite>(Engine().add_line(Real(0), Real(1), Real(-3), false));
  const auto reflection = Reflection(line);
  ASSERT_NE(reflection, nullptr);
  Calls().clear();
  image.Draw(&dc, &geometry, reflection);
  const auto corners = Corners(LoggedNumbers(Calls(), "Line"));
  ASSERT_EQ(corners.size(), 4u);
  int top = 1000, bottom = -1000, left = 1000, right = -1000;
  for (const auto& [x, y] : corners) {
    top = std::min(top, y), bottom = std::max(bottom, y);
    left = std::min(left, x), right = std::max(right, x);
  }
  EXPECT_NEAR((top + bottom) / 2.0, 270, 1);
  EXPECT_NEAR(bottom - top, 32, 2);
  EXPECT_NEAR(right - left, 32, 2);
  // The same item over a mirror that is gone, or over something that is no line.
  const auto orphan =
      AddItem(std::make_shared<znReflection>(reflection->GetGeometry(), znItemHandle()));
  const auto onPoint =
      AddItem(std::make_shared<znReflection>(reflection->GetGeometry(), Point(1, 1)));
  for (const auto& item : {orphan, onPoint}) {
    Calls().clear();
    const tqExtentRecorder shapes = Record([&] { image.Draw(&dc, &geometry, item); });
    EXPECT_TRUE(LoggedNumbers(Calls(), "Line").empty());
    EXPECT_TRUE(shapes.GetBounds().IsEmpty());
  }
}

}  // namespace znReflectionImage_test
