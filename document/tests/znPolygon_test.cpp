// Polygons through the document: the reader's loads with their skipped entries, the outline,
// the anchor, the flagged path add and the classification of a polygon.
#include <gtest/gtest.h>

#include <cmath>

#include "document/items/znPolygon.h"
#include "document/model/znFindSelectionTypeVisitor.h"
#include "document/tests/support/DocFigure.h"
#include "geometry/numeric/s_region.h"

namespace {

class PolygonTest : public DocFigure {
 protected:
  // Builds the outline against a region of 200 by 200 about the origin, well beyond every figure
  // here. The cast result is used unchecked, so the item must be a polygon.
  static std::vector<s_point> Outline(const std::shared_ptr<znItem>& item) {
    std::vector<s_point> outline;
    std::dynamic_pointer_cast<znPolygon>(item)->BuildOutline(outline,
                                                             s_region(-100, -100, 100, 100));
    return outline;
  }
  // The coordinates come from a numeric solution, so they are compared within 1e-12 and not
  // exactly.
  static void ExpectAt(const s_point& p, double x, double y) {
    EXPECT_NEAR(p.x.value, x, 1e-12);
    EXPECT_NEAR(p.y.value, y, 1e-12);
  }
};

TEST_F(PolygonTest, AVertexListWithANonPointPassesANullEntryAndCountsIt) {
  const auto a = Point(0, 0), b = Point(4, 0), c = Point(4, 3), d = Point(0, 3);
  const auto ab = Segment(a, b);
  // Settling just before the load empties the list of stored steps, so what the list holds
  // afterwards comes from the load.
  Settle();
  // The count starts at -1, a value no load can report, so a load that left it unwritten would be
  // noticed.
  int skipped = -1;
  // The third of the five entries is a segment. It is passed over and counted, and its neighbours
  // b and c become adjacent corners, leaving an outline of four.
  const auto polygon = document.LoadPolygon(
      {a->GetGeometry(), b->GetGeometry(), ab->GetGeometry(), c->GetGeometry(), d->GetGeometry()},
      {}, &skipped);
  ASSERT_NE(polygon, nullptr);
  EXPECT_EQ(skipped, 1);
  EXPECT_EQ(document.storedSteps, (std::vector<wxString>{"Add Polygon"}));
  const std::vector<s_point> outline = Outline(polygon);
  ASSERT_EQ(outline.size(), 4u);
  ExpectAt(outline[0], 0, 0);
  ExpectAt(outline[1], 4, 0);
  ExpectAt(outline[2], 4, 3);
  ExpectAt(outline[3], 0, 3);
  s_point anchor;
  ASSERT_TRUE(polygon->FindAnchorPoint(anchor));
  // The average of the corners is (0+4+4+0)/4 = 2 and (0+0+3+3)/4 = 1.5, which is also the middle
  // of the rectangle.
  ExpectAt(anchor, 2, 1.5);
  znSelectionType type;
  ClassifyItems(type, polygon);
  EXPECT_TRUE(type.Has(8));
  // Straight sides add nothing to the arc count; compare the curved side further down, which adds
  // one.
  EXPECT_EQ(type.arcCount, 0);
  // Two points enclose nothing: no polygon and no step.
  Settle();
  EXPECT_EQ(document.LoadPolygon({a->GetGeometry(), b->GetGeometry()}, {}), nullptr);
  EXPECT_TRUE(document.storedSteps.empty());
}

TEST_F(PolygonTest, SideRecordsWithGoneCornersOrWrongCarriersAreSkippedAndCounted) {
  const auto a = Point(0, 0), b = Point(4, 0), c = Point(4, 3);
  const auto ab = Segment(a, b);
  std::shared_ptr<znPoint> gone = Point(9, 9);
  const znItemHandle goneHandle = gone;
  // The item set and the local pointer both have to let go of the point. While either holds it,
  // the handle would still lead to a living item and the record would not be skipped.
  document.itemSet->Remove(gone);
  gone.reset();
  using R = znPolygonSideRecord;
  // Three of the six records are dropped: the curve on a segment, the gone corner and the segment
  // given as a corner. The remaining a-b, b-c and c-a close the triangle.
  const std::vector<R> sides = {
      {a, b, {}, R::straight},  {b, c, ab, R::curve},  // a segment carries no curve: dropped
      {b, c, {}, R::straight},  {c, goneHandle, {}, R::straight},  // a gone corner
      {ab, a, {}, R::straight},                                    // a corner that is not a point
      {c, a, {}, R::straight},
  };
  Settle();
  int skipped = -1;
  const auto polygon = document.LoadPolygonWithSegments(sides, {}, &skipped);
  ASSERT_NE(polygon, nullptr);
  EXPECT_EQ(skipped, 3);
  const std::vector<s_point> outline = Outline(polygon);
  // Each straight side gives its start corner, so three sides make three outline points, the last
  // being c at (4, 3).
  ASSERT_EQ(outline.size(), 3u);
  ExpectAt(outline[2], 4, 3);
  // Without a usable side nothing is made and nothing stored.
  Settle();
  EXPECT_EQ(document.LoadPolygonWithSegments({{a, goneHandle, {}, R::straight}}, {}, &skipped),
            nullptr);
  EXPECT_EQ(skipped, 1);
  EXPECT_TRUE(document.storedSteps.empty());
}

TEST_F(PolygonTest, TheFlaggedPathMakesAPolygonDrawnBelowItsItems) {
  const auto a = Point(0, 0), b = Point(4, 0), c = Point(4, 3);
  Settle();
  // The three points are selected first, as they would be when a polygon is added from a
  // selection.
  document.SetItemsSelected({a, b, c}, true, true);
  const auto polygon = document.AddPolygon({a, b, c});
  ASSERT_NE(polygon, nullptr);
  EXPECT_EQ(document.storedSteps, (std::vector<wxString>{"Add Polygon"}));
  EXPECT_EQ(Outline(polygon).size(), 3u);
  // Records the addresses of the items in the order in which the document visits them.
  struct Collect : znItemVisitor {
    void VisitItem(znItem& item, const znItemHandle&) override { items.push_back(&item); }
    std::vector<const znItem*> items;
  } collect;
  document.Accept(collect, 1);
  // Being visited before its own corner points is what puts the polygon beneath them.
  EXPECT_EQ(collect.items.front(), polygon.get());
}

TEST_F(PolygonTest, ACurvedSideIsSampledAlongItsCurveFromItsStartToItsEnd) {
  // A quarter of the circle of radius 2 about the origin from A to B, closed by the chord.
  const auto o = Point(0, 0), rim = Point(2, 0);
  // The centre and the rim point are given exact coordinates, so the circle through the rim has
  // radius 2.
  Engine().add_coordinate(o->GetGeometry().Get(), Real(0), Real(0));
  Engine().add_coordinate(rim->GetGeometry().Get(), Real(2), Real(0));
  const gobject_ptr circle =
      Engine().add_circle(o->GetGeometry().Get(), rim->GetGeometry().Get(), false);
  // Both ends lie 2 from the origin, A at the angle pi/2 and B at pi/4, which are the bounds the
  // samples are held to below.
  const auto a = Point(0, 2), b = Point(std::sqrt(2.0), std::sqrt(2.0));
  const gobject_ptr approximation = Engine().add_curve_approximation(
      circle.Get(), SymScalar(4), a->GetGeometry().Get(), b->GetGeometry().Get());
  ASSERT_TRUE(approximation);
  // A side record names its carrier as an item, so the curve is wrapped in one and added to the
  // document before it is used.
  const auto carrier = std::make_shared<FakeConstraint>(approximation);
  document.AddItem(carrier);
  { znDocResolveConstraints lock(&document); }
  using R = znPolygonSideRecord;
  // The second pass uses the same curve with the corners exchanged. The samples have to follow the
  // side's direction and not the one the curve was built in.
  for (const bool reversed : {false, true}) {
    const auto from = reversed ? b : a, to = reversed ? a : b;
    int skipped = -1;
    const auto polygon = document.LoadPolygonWithSegments(
        {{from, to, carrier, R::curve}, {to, from, {}, R::straight}}, {}, &skipped);
    ASSERT_NE(polygon, nullptr);
    EXPECT_EQ(skipped, 0);
    const std::vector<s_point> outline = Outline(polygon);
    // The outline is the start corner, the inner samples, the end corner, and that corner again as
    // the start of the straight side. More than four points means at least two inner samples.
    ASSERT_GT(outline.size(), 4u);
    s_vector start(0, 0), end(0, 0);
    from->GetNumericPosition(start);
    to->GetNumericPosition(end);
    EXPECT_NEAR((outline.front() - start).length().value, 0, 1e-9);
    // The curved side ends at its end corner; the straight side then starts there.
    EXPECT_NEAR((outline[outline.size() - 2] - end).length().value, 0, 1e-9);
    EXPECT_NEAR((outline.back() - end).length().value, 0, 1e-9);
    // Every sample lies on the circle, between the two corners, in order from the start.
    double previous = std::atan2(start.y.value, start.x.value);
    // The loop skips the first point and the last two, which are corners already checked, and so
    // visits just the inner samples: with five points, indices 1 and 2.
    for (std::size_t i = 1; i + 2 < outline.size(); ++i) {
      EXPECT_NEAR(outline[i].length().value, 2, 1e-9);
      const double angle = std::atan2(outline[i].y.value, outline[i].x.value);
      EXPECT_GT(angle, M_PI / 4 - 1e-12);
      EXPECT_LT(angle, M_PI / 2 + 1e-12);
      // From A to B the angle falls from pi/2 to pi/4, and reversed it rises. The strict
      // comparison also rules out a repeated sample.
      EXPECT_TRUE(reversed ? angle > previous : angle < previous);
      EXPECT_GT((outline[i] - outline[i - 1]).length().value, 0);
      previous = angle;
    }
    znSelectionType type;
    ClassifyItems(type, polygon);
    EXPECT_TRUE(type.Has(8));
    EXPECT_EQ(type.arcCount, 1);
    // Taking the polygon out lets the second pass start from the same document as the first.
    document.itemSet->Remove(polygon);
  }
}

}  // namespace
