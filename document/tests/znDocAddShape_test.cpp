// The shape adds: each kind's step name, the equal shape reused without a step, the point tests
// and refused kinds.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "document/items/znConic.h"
#include "document/tests/support/DocFigure.h"

namespace {

using AddShapeTest = DocFigure;

// The rows share one document and their shapes pile up, so each row must ask for a shape that no
// earlier row made; otherwise its first add would return the old item and store no step.
TEST_F(AddShapeTest, EachShapeIsOneNamedStepAndAnEqualOneIsReused) {
  const auto a = Point(0, 0), b = Point(4, 0), c = Point(1, 2);
  Settle();
  using Add = std::function<std::shared_ptr<znItem>()>;
  // The second call of a row often takes another route to the same shape. The segment from a to b
  // is asked for again as a vector from b to a, so neither the class nor the order of the ends
  // makes it a different item.
  const struct {
    const char* step;
    Add add;
    Add again;
  } rows[] = {
      {"Add Line Segment", [&] { return document.AddLineSegment(a, b); },
       [&] { return document.AddVector(b, a); }},
      {"Add Vector", [&] { return document.AddVector(a, c); },
       [&] { return document.AddLineSegment(c, a); }},
      {"Add Circle", [&] { return document.AddCircle(a, b); },
       [&] { return document.AddCircle(a, b); }},
      {"Add Ellipse", [&] { return document.AddEllipse(a, b, c); },
       [&] { return document.AddCentralConic(a, b, c, 0); }},
      {"Add Hyperbola", [&] { return document.AddHyperbola(a, b, c); },
       [&] { return document.AddHyperbola(a, b, c); }},
      {"Add Parabola", [&] { return document.AddParabola(b, c); },
       [&] { return document.AddParabola(b, c); }},
      {"Add Parabola", [&] { return document.AddParabola(c, b); },
       [&] { return document.AddParabola(c, b); }},
      // A third point repeating the first or the second makes the parabola through the first
      // two: the same parabola again however it is asked for.
      {"Add Ellipse", [&] { return document.AddEllipse(a, c, c); },
       [&] { return document.AddHyperbola(a, c, a); }},
      {"Add Hyperbola", [&] { return document.AddHyperbola(b, a, a); },
       [&] { return document.AddParabola(b, a); }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.step);
    document.storedSteps.clear();
    const int solves = document.solveCount;
    const auto made = row.add();
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(Alive(made));
    EXPECT_EQ(document.storedSteps, (std::vector<wxString>{row.step}));
    EXPECT_EQ(document.solveCount, solves + 1);
    // The same pointer with unchanged step and solve counts shows that reuse happens before any
    // scope opens.
    EXPECT_EQ(row.again(), made);
    EXPECT_EQ(document.storedSteps.size(), 1u);
    EXPECT_EQ(document.solveCount, solves + 1);
  }
  // The circle about b through a is another circle.
  EXPECT_NE(document.AddCircle(b, a), document.AddCircle(a, b));
}

TEST_F(AddShapeTest, ShapesNeedLivePointsAndAKnownConicKind) {
  const auto a = Point(0, 0), b = Point(4, 0), c = Point(1, 2);
  const auto segment = Segment(a, b);
  // A weak handle, so it does not keep the point alive. Once the set has dropped the item and p
  // has left the block, the handle stands for a deleted point.
  std::weak_ptr<znItem> gone;
  {
    const auto p = Point(9, 9);
    gone = p;
    document.itemSet->Remove(p);
  }
  Settle();
  const std::size_t before = document.itemSet->Size();
  // Kind 0 gave the ellipse in the test above; 2 and -1 are refused although all three points are
  // valid.
  EXPECT_EQ(document.AddCentralConic(a, b, c, 2), nullptr);
  EXPECT_EQ(document.AddCentralConic(a, b, c, -1), nullptr);
  EXPECT_EQ(document.AddLineSegment(a, segment), nullptr);
  EXPECT_EQ(document.AddVector(segment, b), nullptr);
  EXPECT_EQ(document.AddCircle(a, gone), nullptr);
  EXPECT_EQ(document.AddEllipse(a, b, segment), nullptr);
  EXPECT_EQ(document.AddParabola(segment, c), nullptr);
  EXPECT_EQ(document.itemSet->Size(), before);
  EXPECT_TRUE(document.storedSteps.empty());
  // An undo level of 0 shows that no refused call left a scope open.
  EXPECT_EQ(document.undoLevel, 0);
}

TEST_F(AddShapeTest, AFreeLineIsOneStepOnTopOrBelowItsNeighbours) {
  const auto a = Point(0, 0), b = Point(4, 0);
  Settle();
  // An empty neighbour list puts the new line last in the drawing order, that is, on top.
  const auto top = document.AddLineInfinite(s_line(1, 2, -3), {});
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(DrawOrder().back(), top.get());
  EXPECT_EQ(document.storedSteps, (std::vector<wxString>{"Add Line Infinite"}));
  // Both checks compare ratios and not values: for (1, 2, -3), twice the first coefficient must
  // equal the second, and -3 times the first must equal the constant. A scaled result such as (2,
  // 4, -6) passes as well.
  const s_line numeric = std::static_pointer_cast<znLine>(top)->GetLineGeometry();
  // The line keeps its equation up to a factor.
  EXPECT_NEAR((numeric.normal.x * 2 - numeric.normal.y).value, 0, 1e-12);
  EXPECT_NEAR((numeric.normal.x * -3 - numeric.c).value, 0, 1e-12);

  // The neighbours are listed as b, a, and the line must end up below both, whatever their order
  // in the list.
  const auto below = document.AddLineInfinite(s_line(0, 1, 0), {b, a});
  ASSERT_NE(below, nullptr);
  const std::vector<const znItem*> order = DrawOrder();
  const auto at = [&](const znItem* item) {
    // An item that is not drawn gets the index one past the end, so a missing line would fail the
    // comparisons below.
    return std::find(order.begin(), order.end(), item) - order.begin();
  };
  EXPECT_LT(at(below.get()), at(a.get()));
  EXPECT_LT(at(below.get()), at(b.get()));

  const std::size_t before = document.itemSet->Size();
  // With a zero normal the equation describes no line. The add returns null, and the two steps
  // counted below are those of the two earlier lines.
  EXPECT_EQ(document.AddLineInfinite(s_line(0, 0, 1), {}), nullptr);
  EXPECT_EQ(document.itemSet->Size(), before);
  EXPECT_EQ(document.storedSteps.size(), 2u);
}

}  // namespace
