// The derived-curve adds: loci and circle envelopes with their reuse and range, arcs between
// points of a circle, and curve approximations with their control points.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "document/items/znArc.h"
#include "document/items/znCurveApproximation.h"
#include "document/items/znIncidence.h"
#include "document/items/znLocus.h"
#include "document/tests/support/CurveFigure.h"
#include "document/tests/support/QuantityFigure.h"
#include "document/znDocFindEquivalentLocusVisitor.h"
#include "engine/nodes/RValue.h"
#include "engine/simplify/Graph.h"
#include "geometry/symbolic/SymGCurveApproximation.h"

namespace {

class AddCurveTest : public QuantityFigure {
 protected:
  static SymScalar Variable(const wchar_t* name, double value) {
    return SymScalar(std::wstring(name), ZQReal(value), false);
  }
  // The circle about (s, 0) of radius 1: its family's envelope is the pair y = 1, y = -1.
  std::shared_ptr<znCircle> MovingCircle(const SymScalar& s) {
    auto centre = Point(0, 0), through = Point(1, 0);
    Engine().add_coordinate(centre->GetGeometry().Get(), s, Real(0));
    Engine().add_coordinate(through->GetGeometry().Get(), s + Real(1), Real(0));
    return Add<znCircle>(
        Engine().add_circle(centre->GetGeometry().Get(), through->GetGeometry().Get(), false));
  }
  // A point on the parabola (s, s²), solved, and its locus over s from -1 to 2 through the add.
  struct Traced {
    SymScalar s;
    std::shared_ptr<znPoint> traced;
    std::shared_ptr<znLocus> locus;
  };
  Traced TraceParabola() {
    const SymScalar s = Variable(L"s", 0.5);
    auto traced = Point(0.5, 0.25);
    Engine().add_coordinate(traced->GetGeometry().Get(), s, s * s);
    Settle();
    return {s, traced,
            std::dynamic_pointer_cast<znLocus>(
                document.AddLocus(traced, s, ZQReal(-1), ZQReal(2), false))};
  }
  int CountLoci() {
    int n = 0;
    for (const auto& item : document.itemSet->drawOrder.Entries())
      if (std::dynamic_pointer_cast<znLocus>(item)) ++n;
    return n;
  }
  std::vector<std::wstring> Steps() const {
    std::vector<std::wstring> out;
    for (const wxString& s : document.storedSteps) out.push_back(s.ToStdWstring());
    return out;
  }
};

// The locus lookup of one kind meets a locus of the other kind of the same point and variable:
// nothing found, the near-match flag raised; a kindless lookup raises nothing.
TEST_F(AddCurveTest, ALocusLookupOfTheOtherKindFindsNothingAndRaisesTheNearMatchFlag) {
  const auto [s, traced, made] = TraceParabola();
  ASSERT_TRUE(made);
  made->locusKind = 0;
  const struct {
    std::int32_t kind;
    bool found, nearMatch;
  } cases[] = {{0, true, false}, {1, false, true}, {-1, false, false}};
  for (const auto& c : cases) {
    znDoc::FindEquivalentLocusVisitor search(traced->GetGeometry().Get(), s, c.kind);
    document.Accept(search, false);
    EXPECT_EQ(search.GetFound().lock() == made, c.found) << c.kind;
    EXPECT_EQ(search.SawOtherBranch(), c.nearMatch) << c.kind;
  }
}

TEST_F(AddCurveTest, APointsLocusFollowsItsPathAndAnEqualRequestReusesItWithTheNewRange) {
  const auto [s, traced, made] = TraceParabola();
  ASSERT_TRUE(made);
  EXPECT_EQ(Steps(), std::vector<std::wstring>{L"Add Locus"});
  EXPECT_TRUE(made->parametricValid);
  // The curve is (s, s²): each sampled point satisfies y = x².
  const std::unique_ptr<Graph> graph = made->MakeGraph();
  for (double t : {-1.0, -0.3, 0.0, 0.7, 1.9})
    EXPECT_NEAR(graph->Y(ZQReal(t)).value, graph->X(ZQReal(t)).value * graph->X(ZQReal(t)).value,
                1e-9);
  // Drawn below the traced point.
  std::vector<const znItem*> drawn;
  for (const auto& entry : document.itemSet->drawOrder.Entries()) drawn.push_back(entry.get());
  EXPECT_LT(std::find(drawn.begin(), drawn.end(), made.get()),
            std::find(drawn.begin(), drawn.end(), traced.get()));

  // Hidden, then asked for again with another range: the same locus, shown, with that range.
  document.SetItemHidden(made, true);
  document.storedSteps.clear();
  const auto again = document.AddLocus(traced, Variable(L"s", 3), ZQReal(4), ZQReal(-3), false);
  EXPECT_EQ(again, made);
  EXPECT_EQ(CountLoci(), 1);
  EXPECT_EQ(made->domainMinimum.value, -3);
  EXPECT_EQ(made->domainMaximum.value, 4);
  EXPECT_TRUE(made->GetDisplayProperties()->GetVisible(made->GetDisplayCategory()));
  EXPECT_EQ(Steps(), std::vector<std::wstring>{L"Add Locus"});
  // The very same request changes nothing and stores nothing.
  document.storedSteps.clear();
  EXPECT_EQ(document.AddLocus(traced, s, ZQReal(-3), ZQReal(4), false), made);
  EXPECT_TRUE(document.storedSteps.empty());
}

TEST_F(AddCurveTest, TracingACircleGivesBothBranchesInOneStepAndAnswersTheSecond) {
  const SymScalar s = Variable(L"s", 0);
  const auto circle = MovingCircle(s);
  Settle();
  const auto result = std::dynamic_pointer_cast<znLocus>(
      document.AddLocus(circle, s, ZQReal(-2), ZQReal(2), false));
  ASSERT_TRUE(result);
  EXPECT_EQ(result->locusKind, 1);
  EXPECT_EQ(CountLoci(), 2);
  EXPECT_EQ(Steps(), std::vector<std::wstring>{L"Add Locus"});
  // The two branches are the lines y = 1 and y = -1, one each.
  std::vector<double> heights;
  for (const auto& item : document.itemSet->drawOrder.Entries())
    if (const auto locus = std::dynamic_pointer_cast<znLocus>(item)) {
      ASSERT_TRUE(locus->parametricValid);
      const std::unique_ptr<Graph> graph = locus->MakeGraph();
      const double y = graph->Y(ZQReal(0.5)).value;
      EXPECT_NEAR(graph->Y(ZQReal(-1.5)).value, y, 1e-9);
      heights.push_back(y);
    }
  ASSERT_EQ(heights.size(), 2u);
  EXPECT_NEAR(std::abs(heights[0]), 1, 1e-9);
  EXPECT_NEAR(heights[0] + heights[1], 0, 1e-9);
  // Asked again: nothing new, nothing stored.
  document.storedSteps.clear();
  EXPECT_EQ(document.AddLocus(circle, s, ZQReal(-2), ZQReal(2), false), result);
  EXPECT_EQ(CountLoci(), 2);
  EXPECT_TRUE(document.storedSteps.empty());
  EXPECT_EQ(document.AddLocusCurve(circle, s, -1, ZQReal(0), ZQReal(1), false), nullptr);
}

TEST_F(AddCurveTest, TheRangeAdjustmentOrdersTheEndsAndBadRequestsChangeNothing) {
  const SymScalar s = Variable(L"s", 2);
  auto traced = Point(2, 1);
  Engine().add_coordinate(traced->GetGeometry().Get(), s, Real(1));
  Settle();
  ASSERT_TRUE(document.AddLocus(traced, s, ZQReal(5), ZQReal(1), true));
  znVariable record;
  ASSERT_TRUE(document.variables.FindVariable("s", record));
  EXPECT_EQ(record.minimum.value, 1);
  EXPECT_EQ(record.maximum.value, 5);

  document.storedSteps.clear();
  const auto circle = MovingCircle(s);
  const auto segment = Segment(Point(0, 0), Point(1, 1));
  const std::size_t items = document.itemSet->Size();
  EXPECT_EQ(document.AddLocus(traced, s, ZQReal(std::nan("")), ZQReal(1), false), nullptr);
  EXPECT_EQ(document.AddLocus(traced, s, ZQReal(0), ZQReal(INFINITY), false), nullptr);
  // A number or a formula is no variable to run over.
  EXPECT_EQ(document.AddLocus(traced, Real(2), ZQReal(0), ZQReal(1), false), nullptr);
  EXPECT_EQ(document.AddLocus(traced, s + Real(1), ZQReal(0), ZQReal(1), false), nullptr);
  EXPECT_EQ(document.AddLocusCurve(segment, s, 0, ZQReal(0), ZQReal(1), false), nullptr);
  EXPECT_EQ(document.AddLocus(std::shared_ptr<znItem>(), s, ZQReal(0), ZQReal(1), false), nullptr);
  EXPECT_EQ(document.itemSet->Size(), items);
  EXPECT_TRUE(document.storedSteps.empty());
}

TEST_F(AddCurveTest, AnArcBetweenTwoPointsOfAHiddenCircleLeavesTheCircleHidden) {
  const auto centre = Fixed(0, 0), through = Fixed(2, 0);
  const auto circle = Add<znCircle>(
      Engine().add_circle(centre->GetGeometry().Get(), through->GetGeometry().Get(), false));
  const auto a = Point(2, 0), b = Point(0, 2);
  Settle();
  document.SetItemHidden(circle, true);
  document.storedSteps.clear();
  const auto arc = std::dynamic_pointer_cast<znArc>(document.AddArc(circle, 0, 0, a, b));
  ASSERT_TRUE(arc);
  EXPECT_EQ(Steps(), std::vector<std::wstring>{L"Add Arc"});
  EXPECT_FALSE(circle->GetDisplayProperties()->GetVisible(circle->GetDisplayCategory()));
  EXPECT_EQ(arc->GetStartPoint().lock(), a);
  EXPECT_EQ(arc->GetEndPoint().lock(), b);
  // Both ends are drawn above the arc.
  std::vector<const znItem*> drawn;
  for (const auto& entry : document.itemSet->drawOrder.Entries()) drawn.push_back(entry.get());
  const auto at = [&](const znItem* item) { return std::find(drawn.begin(), drawn.end(), item); };
  EXPECT_LT(at(arc.get()), at(a.get()));
  EXPECT_LT(at(arc.get()), at(b.get()));
}

TEST_F(AddCurveTest, AnArcWithoutEndsMakesThemOnTheCurveAtItsParameters) {
  const auto centre = Fixed(1, 1), through = Fixed(4, 5);
  const auto circle = Add<znCircle>(
      Engine().add_circle(centre->GetGeometry().Get(), through->GetGeometry().Get(), false));
  Settle();
  const std::size_t items = document.itemSet->Size();
  const auto arc = std::dynamic_pointer_cast<znArc>(
      document.AddArc(circle, ZQReal(0.5), ZQReal(2.0), nullptr, nullptr));
  ASSERT_TRUE(arc);
  EXPECT_EQ(Steps(), std::vector<std::wstring>{L"Add Arc"});
  // Two points, two incidences and the arc.
  EXPECT_EQ(document.itemSet->Size(), items + 5);
  const gobject* c = circle->GetGeometry().Get();
  for (const auto& end : {arc->GetStartPoint().lock(), arc->GetEndPoint().lock()}) {
    ASSERT_TRUE(end);
    const s_point p = end->GetGeometry()->position();
    EXPECT_NEAR(std::hypot(p.x.value - 1, p.y.value - 1), 5, 1e-9);
  }
  EXPECT_NEAR(arc->GetStartPoint().lock()->GetGeometry()->position().x.value,
              c->point_at(ZQReal(0.5)).x.value, 1e-9);
  // Not a curve, an end that is not a point, a parameter that is not finite: nothing.
  document.storedSteps.clear();
  EXPECT_EQ(document.AddArc(centre, 0, 1, nullptr, nullptr), nullptr);
  EXPECT_EQ(document.AddArc(circle, 0, 1, circle, nullptr), nullptr);
  EXPECT_EQ(document.AddArc(circle, ZQReal(std::nan("")), 1, nullptr, nullptr), nullptr);
  EXPECT_TRUE(document.storedSteps.empty());
}

TEST_F(AddCurveTest, ACurveApproximationMakesItsControlPointsAboveItsChainInOneStep) {
  const auto centre = Fixed(0, 0), through = Fixed(1, 0);
  const auto circle = Add<znCircle>(
      Engine().add_circle(centre->GetGeometry().Get(), through->GetGeometry().Get(), false));
  Settle();
  const auto approximation = std::dynamic_pointer_cast<znCurveApproximation>(
      document.AddCurveApproximation(circle, ZQReal(0), ZQReal(M_PI), Real(6), nullptr, nullptr));
  ASSERT_TRUE(approximation);
  EXPECT_EQ(Steps(), std::vector<std::wstring>{L"Add Curve Approximation"});
  EXPECT_EQ(approximation->GetCount().Value().value, 6);
  EXPECT_FALSE(approximation->IsClosed());
  // Start, five control points, end; six sides.
  ASSERT_EQ(approximation->pointMembers.size(), 7u);
  EXPECT_EQ(approximation->segmentMembers.size(), 6u);
  std::vector<const znItem*> drawn;
  for (const auto& entry : document.itemSet->drawOrder.Entries()) drawn.push_back(entry.get());
  const auto at = [&](const znItem* item) { return std::find(drawn.begin(), drawn.end(), item); };
  for (std::size_t i = 0; i < approximation->pointMembers.size(); ++i) {
    const auto point = approximation->pointMembers[i].lock();
    ASSERT_TRUE(point);
    const s_point p = point->GetGeometry()->position();
    // Every control point lies on the unit circle, the inner ones at equal steps of angle.
    EXPECT_NEAR(std::hypot(p.x.value, p.y.value), 1, 1e-9);
    if (i > 0 && i + 1 < approximation->pointMembers.size()) {
      EXPECT_NEAR(std::atan2(p.y.value, p.x.value), M_PI * static_cast<double>(i) / 6, 1e-9);
      for (const auto& side : approximation->segmentMembers)
        EXPECT_LT(at(side.lock().get()), at(point.get()));
    }
  }
  s_point first, second;
  ASSERT_TRUE(approximation->GetEndPoints(first, second));
  EXPECT_NEAR(second.x.value, -1, 1e-9);
  // Refused: an empty count, a parameter that is not finite, an item without a curve.
  document.storedSteps.clear();
  EXPECT_EQ(document.AddCurveApproximation(circle, 0, 1, SymScalar(static_cast<RValue*>(nullptr)),
                                           nullptr, nullptr),
            nullptr);
  EXPECT_EQ(document.AddCurveApproximation(circle, ZQReal(INFINITY), 1, Real(4), nullptr, nullptr),
            nullptr);
  EXPECT_EQ(
      document.AddCurveApproximation(std::shared_ptr<znItem>(), 0, 1, Real(4), nullptr, nullptr),
      nullptr);
  EXPECT_TRUE(document.storedSteps.empty());
}

TEST_F(AddCurveTest, TheReaderRebuildsAnApproximationOnItsStoredPoints) {
  const auto centre = Fixed(0, 0), through = Fixed(1, 0);
  const auto circle = Add<znCircle>(
      Engine().add_circle(centre->GetGeometry().Get(), through->GetGeometry().Get(), false));
  std::vector<znItemHandle> points;
  std::vector<std::shared_ptr<znPoint>> held;
  for (int i = 0; i <= 4; ++i) {
    held.push_back(Point(std::cos(i * M_PI / 4), std::sin(i * M_PI / 4)));
    points.push_back(held.back());
  }
  Settle();
  // Control points 0 to 3 and the end point of an open chain of four sides.
  const auto loaded = std::dynamic_pointer_cast<znCurveApproximation>(
      document.LoadCurveApproximation(circle, Real(4), points, false, 3, 3));
  ASSERT_TRUE(loaded);
  EXPECT_EQ(Steps(), std::vector<std::wstring>{L"Add Curve Approximation"});
  EXPECT_EQ(loaded->pointMembers.size(), 5u);
  const auto* object = dynamic_cast<const SymGCurveApproximation*>(loaded->GetGeometry().Get());
  ASSERT_TRUE(object);
  EXPECT_EQ(object->ControlPoint(2), held[2]->GetGeometry().Get());
  EXPECT_EQ(object->ControlPoint(-1), held[4]->GetGeometry().Get());
  // A gone point in the list refuses the whole chain.
  held[1].reset();
  document.storedSteps.clear();
  document.itemSet->Remove(std::dynamic_pointer_cast<znItem>(points[1].lock()));
  EXPECT_EQ(document.LoadCurveApproximation(circle, Real(4), points, false, 3, 3), nullptr);
  EXPECT_TRUE(document.storedSteps.empty());
}

}  // namespace
