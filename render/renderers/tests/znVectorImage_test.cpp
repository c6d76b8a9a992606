// Tests of the vector renderer: the head follows the label font and the arrow size, never the
// vector's length; at a variable's value the arrow moves for that draw only; a vector shorter
// than its head keeps the head.
#include "render/renderers/znVectorImage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "document/items/znLine.h"
#include "document/znDoc.h"
#include "render/renderers/tests/support/LoggedNumbers.h"
#include "render/renderers/tests/support/RendererFigure.h"
#include "render/renderers/tests/support/ScaledRecordingDC.h"

namespace znVectorImage_test {

// The numbers of each logged call of the kind ("Polygon 1,2 3,4" gives 1 2 3 4).
std::vector<std::vector<int>> Logged(const std::vector<std::string>& calls,
                                     const std::string& kind) {
  return LoggedNumbers(calls, kind);
}

struct Head {
  double length = 0;  // from the tip to the base's middle
  double width = 0;   // across the base
};

// The filled triangle of a head pointing right, tip first.
Head HeadOf(const std::vector<int>& triangle) {
  Head head;
  if (triangle.size() < 6) return head;
  int left = triangle[0], top = triangle[1], bottom = triangle[1], right = triangle[0];
  for (std::size_t i = 0; i + 1 < triangle.size(); i += 2) {
    left = std::min(left, triangle[i]);
    right = std::max(right, triangle[i]);
    top = std::min(top, triangle[i + 1]);
    bottom = std::max(bottom, triangle[i + 1]);
  }
  head.length = right - left;
  head.width = bottom - top;
  return head;
}

class znVectorImageTest : public RendererFigure {
 protected:
  std::shared_ptr<znVector> Vector(const std::shared_ptr<znPoint>& tail,
                                   const std::shared_ptr<znPoint>& head) {
    auto item = std::dynamic_pointer_cast<znVector>(document.AddVector(tail, head));
    EXPECT_TRUE(item);
    Settle();
    return item;
  }
  // Made in the engine and left unsolved, as the other renderers' at-a-value tests make theirs:
  // once the document's add has solved the figure, a free point no longer follows its variable.
  std::shared_ptr<znVector> Unsolved(const std::shared_ptr<znPoint>& tail,
                                     const std::shared_ptr<znPoint>& head) {
    return Add<znVector>(
        Engine().add_vector(tail->GetGeometry().Get(), head->GetGeometry().Get(), false));
  }
  std::shared_ptr<znVector> Vector(double x0, double y0, double x1, double y1) {
    return Vector(Point(x0, y0), Point(x1, y1));
  }

  znVectorImage image;
};

TEST_F(znVectorImageTest, TheHeadGrowsWithTheZoomAndTheArrowSizeNotWithTheLength) {
  ScaledRecordingDC scaled;
  tqDC paint(&scaled);
  paint.visibleRect = wxRect(0, 0, 800, 600);
  const auto vector = Vector(-20, 0, 20, 0);
  const auto shortOne = Vector(-20, 10, 0, 10);
  scaled.Impl().referencePoints = MakeItemFont(*vector, &geometry).GetPointSize();
  const auto head = [&](const std::shared_ptr<znVector>& item) {
    scaled.Impl().calls.clear();
    image.Draw(&paint, &geometry, item);
    const auto triangles = Logged(scaled.Impl().calls, "Polygon");
    EXPECT_EQ(triangles.size(), 1u);
    return triangles.empty() ? Head() : HeadOf(triangles[0]);
  };
  const double w = GetItemCharWidth(&paint, &geometry, *vector);
  ASSERT_EQ(w, 8);
  // The default arrow size is 2.
  const Head plain = head(vector);
  EXPECT_NEAR(plain.length, std::trunc(0.55 * 2 * w), 1.01);
  EXPECT_NEAR(plain.width, 2 * std::trunc(0.22 * 2 * w), 2.01);
  const Head half = head(shortOne);
  EXPECT_EQ(half.length, plain.length) << "the head does not follow the length";
  EXPECT_EQ(half.width, plain.width);

  znDisplayProperties own = *vector->GetDisplayProperties();
  own.SetArrowSize(4);
  vector->SetDisplayProperties(own);
  const Head doubled = head(vector);
  EXPECT_NEAR(doubled.length, 2 * plain.length, 1.01);
  EXPECT_NEAR(doubled.width, 2 * plain.width, 2.01);
  own.SetArrowSize(2);
  vector->SetDisplayProperties(own);

  geometry.Zoom(2);
  ASSERT_EQ(GetItemCharWidth(&paint, &geometry, *vector), 16) << "the font doubles";
  const Head zoomed = head(vector);
  EXPECT_NEAR(zoomed.length, 2 * plain.length, 1.01);
  EXPECT_NEAR(zoomed.width, 2 * plain.width, 2.01);
}

TEST_F(znVectorImageTest, TheShaftRunsFromTailToHeadUnderIndexOneWithTheTipAtTheHead) {
  const auto vector = Vector(-10, 5, 10, 5);  // device (300, 250) to (500, 250)
  Calls().clear();
  const tqExtentRecorder shapes = Record([&] { image.Draw(&dc, &geometry, vector); });
  EXPECT_FALSE(shapes.GetKeyBounds(1).IsEmpty());
  const auto shafts = Logged(Calls(), "Line");
  ASSERT_FALSE(shafts.empty());
  EXPECT_EQ(shafts[0], (std::vector<int>{300, 250, 500, 250}));
  const auto heads = Logged(Calls(), "Polygon");
  ASSERT_EQ(heads.size(), 1u);
  int right = 0;
  for (std::size_t i = 0; i < heads[0].size(); i += 2) right = std::max(right, heads[0][i]);
  EXPECT_EQ(right, 500);
  EXPECT_EQ(image.EditTargetIndex(), -1);
  // A vector gone or an item of another kind draws nothing.
  const auto segment = Segment(Point(0, 0), Point(5, 5));
  Calls().clear();
  image.Draw(&dc, &geometry, segment);
  image.Draw(&dc, &geometry, znItemHandle());
  EXPECT_TRUE(Calls().empty());
}

TEST_F(znVectorImageTest, AtAValueTheArrowMovesForThatDrawOnlyAndAnEndWithoutAValueDrawsNothing) {
  SymScalar u(std::wstring(L"u"), ZQReal(1), false);
  const auto tail = Add<znPoint>(Engine().add_point_xy(u, Real(0), false));
  const auto vector = Unsolved(tail, Point(20, 0));
  s_point before;
  ASSERT_TRUE(vector->GetFirstPoint(before));
  dc.clipToVisible = false;
  Calls().clear();
  image.DrawAtValue(&dc, &geometry, vector, nullptr, u, ZQReal(5));
  const auto shafts = Logged(Calls(), "Line");
  ASSERT_FALSE(shafts.empty());
  EXPECT_EQ(shafts[0], (std::vector<int>{450, 300, 600, 300}));
  EXPECT_EQ(Logged(Calls(), "Polygon").size(), 1u);
  s_point after;
  ASSERT_TRUE(vector->GetFirstPoint(after));
  EXPECT_EQ(after.x.value, before.x.value);
  EXPECT_EQ(after.y.value, before.y.value);

  // x = 1 / u has no value at u = 0.
  const auto far = Add<znPoint>(Engine().add_point_xy(SymScalar(ZQReal(1)) / u, Real(3), false));
  const auto undefined = Unsolved(far, Point(20, 3));
  Calls().clear();
  image.DrawAtValue(&dc, &geometry, undefined, nullptr, u, ZQReal(0));
  EXPECT_TRUE(Logged(Calls(), "Line").empty());
  EXPECT_TRUE(Logged(Calls(), "Polygon").empty());
}

TEST_F(znVectorImageTest, AVectorShorterThanItsHeadStillShowsItsHeadAtItsEnd) {
  // Two pixels long, far shorter than the head.
  const auto vector = Vector(0, 0, 0.2, 0);
  Calls().clear();
  const tqExtentRecorder shapes = Record([&] { image.Draw(&dc, &geometry, vector); });
  const auto heads = Logged(Calls(), "Polygon");
  ASSERT_EQ(heads.size(), 1u);
  int right = 0;
  for (std::size_t i = 0; i < heads[0].size(); i += 2) right = std::max(right, heads[0][i]);
  EXPECT_EQ(right, 402);
  EXPECT_GT(HeadOf(heads[0]).length, 2);
  EXPECT_FALSE(shapes.GetKeyBounds(1).IsEmpty());
}

}  // namespace znVectorImage_test
