// Polygons through the document: the reader's loads with their skipped entries, the outline,
// the anchor, the flagged path add and the classification of a polygon.
#include <gtest/gtest.h>

#include "document/tests/support/DocFigure.h"
#include "document/znFindSelectionTypeVisitor.h"
#include "document/znPolygon.h"
#include "geometry/numeric/s_region.h"

namespace {

class PolygonTest : public DocFigure {
 protected:
  static std::vector<s_point> Outline(const std::shared_ptr<znItem>& item) {
    std::vector<s_point> outline;
    std::dynamic_pointer_cast<znPolygon>(item)->BuildOutline(outline,
                                                             s_region(-100, -100, 100, 100));
    return outline;
  }
  static void ExpectAt(const s_point& p, double x, double y) {
    EXPECT_NEAR(p.x.value, x, 1e-12);
    EXPECT_NEAR(p.y.value, y, 1e-12);
  }
};

TEST_F(PolygonTest, AVertexListWithANonPointPassesANullEntryAndCountsIt) {
  const auto a = Point(0, 0), b = Point(4, 0), c = Point(4, 3), d = Point(0, 3);
  const auto ab = Segment(a, b);
  Settle();
  int skipped = -1;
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
  ExpectAt(anchor, 2, 1.5);
  znSelectionType type;
  ClassifyItems(type, polygon);
  EXPECT_TRUE(type.Has(8));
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
  document.itemSet->Remove(gone);
  gone.reset();
  using R = znPolygonSideRecord;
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
  document.SetItemsSelected({a, b, c}, true, true);
  const auto polygon = document.AddPolygon({a, b, c});
  ASSERT_NE(polygon, nullptr);
  EXPECT_EQ(document.storedSteps, (std::vector<wxString>{"Add Polygon"}));
  EXPECT_EQ(Outline(polygon).size(), 3u);
  struct Collect : znItemVisitor {
    void VisitItem(znItem& item, const znItemHandle&) override { items.push_back(&item); }
    std::vector<const znItem*> items;
  } collect;
  document.Accept(collect, 1);
  EXPECT_EQ(collect.items.front(), polygon.get());
}

}  // namespace
