// The line cache and the arc item: the cache protocol, the arc's parameter range on round and
// other curves, and an arc whose end point went.
#include "document/items/znLineCacheItem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

#include "document/items/znArc.h"
#include "document/tests/support/CurveFigure.h"

namespace {

class ArcFigure : public CurveFigure {
 protected:
  // The arc of the circle about (h, k) through (h + r, k) from angle a to angle b.
  std::shared_ptr<znArc> CircleArc(double h, double k, double r, double a, double b) {
    auto centre = Point(h, k);
    auto through = Point(h + r, k);
    circle = Add<znCircle>(
        Engine().add_circle(centre->GetGeometry().Get(), through->GetGeometry().Get(), false));
    start = Point(h + r * std::cos(a), k + r * std::sin(a));
    end = Point(h + r * std::cos(b), k + r * std::sin(b));
    auto item = Arc(circle, start, end);
    Settle();
    return item;
  }
  std::shared_ptr<znCircle> circle;
  std::shared_ptr<znPoint> start, end;
};

TEST_F(ArcFigure, TheCacheIsValidOnlyBetweenAStoreAndTheNextInvalidation) {
  auto arc = CircleArc(0, 0, 1, 0, 1);
  EXPECT_FALSE(arc->IsCacheValid());
  EXPECT_TRUE(arc->GetCache().empty());
  znSegmentList segments(2);
  segments[1].end = s_point(1, 2);
  arc->SetCache(segments);
  EXPECT_TRUE(arc->IsCacheValid());
  arc->InvalidateCache();
  EXPECT_FALSE(arc->IsCacheValid());
  // The segments stay until the next store.
  ASSERT_EQ(arc->GetCache().size(), 2u);
  EXPECT_EQ(arc->GetCache()[1].end.y.value, 2);
  // A copy of the item's own list stored back changes nothing but the flag.
  arc->SetCache(arc->GetCache());
  EXPECT_TRUE(arc->IsCacheValid());
  EXPECT_EQ(arc->GetCache().size(), 2u);
  // Samples with an end that is not finite never enter a cache.
  znSegmentList collected;
  znCachedSegment bad;
  bad.end = s_point(ZQReal(std::nan("")), 0);
  znLineCacheItem::AppendSegment(collected, bad);
  bad.end = s_point(ZQReal(ZQReal::PlusInfinity), 0);
  znLineCacheItem::AppendSegment(collected, bad);
  znLineCacheItem::AppendSegment(collected, znCachedSegment());
  EXPECT_EQ(collected.size(), 1u);
}

// Arcs of circles at several centres and sizes, the end before or after the start: the graph
// runs from the start point to the end point counter-clockwise, through angle 0 when it must.
TEST_F(ArcFigure, AnArcRunsCounterClockwiseFromItsStartToItsEnd) {
  std::mt19937 random(52);
  std::uniform_real_distribution<double> place(-50, 50), size(0.01, 40), angle(0.05, 6.2);
  for (int i = 0; i < 12; ++i) {
    const double h = place(random), k = place(random), r = size(random);
    const double a = angle(random), b = angle(random);
    if (std::abs(a - b) < 0.05) continue;
    auto arc = CircleArc(h, k, r, a, b);
    const std::unique_ptr<Graph> graph = arc->MakeGraph();
    ASSERT_TRUE(graph);
    const ZQRealRange range = graph->GetParameterRange();
    const double sweep = b > a ? b - a : b - a + 2 * std::numbers::pi;
    EXPECT_NEAR((range.high - range.low).value, sweep, 1e-6 * (1 + sweep));
    for (const auto& [t, want] :
         {std::pair{range.low, a}, std::pair{range.high, a + sweep},
          std::pair{(range.low + range.high) * ZQReal(0.5), a + sweep / 2}}) {
      EXPECT_NEAR(graph->X(t).value, h + r * std::cos(want), 1e-6 * (r + std::abs(h))) << i;
      EXPECT_NEAR(graph->Y(t).value, k + r * std::sin(want), 1e-6 * (r + std::abs(k))) << i;
    }
    s_point p, m, q;
    s_vector dp, dm, dq;
    arc->GetKeyPoints(p, m, q, dp, dm, dq);
    EXPECT_NEAR(m.x.value, h + r * std::cos(a + sweep / 2), 1e-6 * (r + std::abs(h)));
    // Counter-clockwise: the direction at the middle turns left of the radius.
    EXPECT_GT(((m.x - ZQReal(h)) * dm.y - (m.y - ZQReal(k)) * dm.x).value, 0);
  }
}

TEST_F(ArcFigure, AnArcWhoseStartPointWentHasNoGraphAndNoStartPosition) {
  auto arc = CircleArc(1, 2, 3, 0.5, 2);
  s_point at(7, 7);
  ASSERT_TRUE(arc->GetStartPointPosition(at));
  EXPECT_NEAR(at.x.value, 1 + 3 * std::cos(0.5), 1e-9);
  ASSERT_TRUE(arc->GetEndPointPosition(at));
  EXPECT_NEAR(at.y.value, 2 + 3 * std::sin(2.0), 1e-9);
  const SymScalar sum = Var(L"a", 1) + Var(L"b", 2);
  EXPECT_EQ(arc->MakeGraphAtParameter(sum, ZQReal(1)), nullptr);
  EXPECT_NE(arc->MakeGraphAtParameter(Var(L"a", 1), ZQReal(1)), nullptr);
  document.itemSet->Remove(start);
  start.reset();
  at = s_point(7, 7);
  EXPECT_FALSE(arc->GetStartPointPosition(at));
  EXPECT_EQ(at.x.value, 7);
  EXPECT_EQ(arc->MakeGraph(), nullptr);
  EXPECT_EQ(arc->GetItemClass(), znItemClass::arc);
  EXPECT_EQ(arc->GetDisplayCategory(), 1);
}

}  // namespace
