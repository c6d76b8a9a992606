// The item set's counts per visit: each item counts for its visit and its family's, in step
// through adds, removals, dropped orphans and clears; and the document's runs left out for
// kinds a figure lacks still run once an item of the kind arrives.
#include "document/items/znItemVisitCounts.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "document/items/znCoordinateMeasure.h"
#include "document/items/znLocus.h"
#include "document/items/znPointTrace.h"
#include "document/tests/support/DefaultsTable.h"
#include "document/tests/support/FakeItem.h"
#include "document/tests/support/QuantityFigure.h"

namespace {

using Visit = znItemVisitCounts::Visit;

class VisitCountsTest : public QuantityFigure {
 protected:
  static SymScalar Variable(const wchar_t* name, double value) {
    return SymScalar(std::wstring(name), ZQReal(value), false);
  }
  // The counts asked for, and every count the same as a walk over the held items finds.
  void ExpectCounts(const std::map<Visit, std::size_t>& expected, const char* step) {
    const znItemPriorityMap& held = document.itemSet->priorityMap;
    for (const auto& [visit, count] : expected)
      EXPECT_EQ(held.VisitCounts().Count(visit), count) << step << " visit " << visit;
    EXPECT_EQ(held.VisitCounts().Count(znItemVisitCounts::kItem), held.Size()) << step;
    EXPECT_TRUE(held.VisitCounts() == held.CountVisits()) << step;
  }
  // A locus of a point moved by s along the parabola y = x².
  std::shared_ptr<znLocus> Locus() {
    const SymScalar s = Variable(L"s", 0.5);
    auto traced = Point(0.5, 0.25);
    Engine().add_coordinate(traced->GetGeometry().Get(), s, s * s);
    Settle();
    return std::dynamic_pointer_cast<znLocus>(
        document.AddLocus(traced, s, ZQReal(-1), ZQReal(2), false));
  }

  DefaultsTable defaults_;
};

// The result walks are left out while no symbolic result is held, and run again, updating it,
// once one comes in or comes back; the count of results stays that of a walk.
TEST_F(VisitCountsTest, TheResultWalksRunWhileAResultIsHeld) {
  const auto p = Point(1, 2);
  SolveAndUpdate();
  EXPECT_FALSE(document.HoldsResults());
  const auto measure = AddMeasure<znCoordinateMeasure>(p, 1);
  ExpectCounts({{znItemVisitCounts::kCoordinateMeasure, 1}}, "measure");
  EXPECT_EQ(document.itemSet->priorityMap.VisitCounts().Results(), 1u);
  EXPECT_TRUE(document.HoldsResults());
  ASSERT_TRUE(measure->NeedsUpdate());
  EXPECT_TRUE(document.ResultsNeedUpdate());
  SolveAndUpdate();
  EXPECT_FALSE(measure->NeedsUpdate());
  EXPECT_FALSE(document.ResultsNeedUpdate());
  document.itemSet->Remove(measure);
  ExpectCounts({{znItemVisitCounts::kCoordinateMeasure, 0}}, "measure removed");
  EXPECT_FALSE(document.HoldsResults());
  measure->stale = true;
  document.itemSet->Add(measure);
  EXPECT_TRUE(document.HoldsResults());
  document.UpdateSymbolicResults(false);
  EXPECT_FALSE(measure->NeedsUpdate());
}

TEST_F(VisitCountsTest, EachItemCountsForItsVisitAndItsFamilysUntilItLeaves) {
  using C = znItemVisitCounts;
  const auto p = Point(1, 2), q = Point(3, 4);
  const auto segment = Segment(p, q);
  ExpectCounts({{C::kPoint, 2}, {C::kLineSegment, 1}, {C::kLine, 1}, {C::kFunction, 0}},
               "points and segment");
  const auto locus = Locus();
  ASSERT_TRUE(locus);
  // A locus is a function to the visitor: a run over functions must see it.
  ExpectCounts({{C::kPoint, 3}, {C::kLocus, 1}, {C::kFunction, 1}}, "locus");
  const auto trace = document.AddPointTrace(p);
  ASSERT_TRUE(trace);
  ExpectCounts({{C::kPointTrace, 1}, {C::kLocus, 1}}, "trace");
  document.itemSet->Remove(locus);
  ExpectCounts({{C::kLocus, 0}, {C::kFunction, 0}, {C::kPointTrace, 1}}, "locus removed");
  // An orphan is counted until a walk drops it.
  auto orphan = std::make_shared<FakeItem>(znItemClass::other);
  document.itemSet->Add(orphan);
  ExpectCounts({{C::kLineSegment, 1}}, "orphan held");
  orphan->orphaned = true;
  TagRecorder walk;
  document.Accept(walk, false);
  EXPECT_FALSE(document.itemSet->priorityMap.Contains(orphan.get()));
  ExpectCounts({{C::kLineSegment, 1}}, "orphan dropped");
  document.itemSet->Add(locus);
  ExpectCounts({{C::kLocus, 1}, {C::kFunction, 1}}, "locus back");
  document.itemSet->Clear();
  ExpectCounts({{C::kPoint, 0}, {C::kLocus, 0}, {C::kFunction, 0}, {C::kPointTrace, 0}}, "cleared");
}

TEST_F(VisitCountsTest, TheRunsLeftOutForAbsentKindsRunOnceAnItemOfTheKindArrives) {
  const auto p = Point(1, 2);
  Settle();
  // No trace and no curve: the runs have nothing to do.
  document.UpdatePointTraces();
  document.InvalidateCurveCaches();
  const auto trace = std::dynamic_pointer_cast<znPointTrace>(document.AddPointTrace(p));
  ASSERT_TRUE(trace);
  const std::int32_t before = trace->record.GetCount();
  document.UpdatePointTraces();
  EXPECT_EQ(trace->record.GetCount(), before + 1);
  const auto locus = Locus();
  ASSERT_TRUE(locus);
  locus->SetCache({});
  ASSERT_TRUE(locus->IsCacheValid());
  document.InvalidateCurveCaches();
  EXPECT_FALSE(locus->IsCacheValid());
  // Gone and back, as an undo puts it back.
  document.itemSet->Remove(locus);
  locus->SetCache({});
  document.InvalidateCurveCaches();
  EXPECT_TRUE(locus->IsCacheValid());
  document.itemSet->Add(locus);
  document.InvalidateCurveCaches();
  EXPECT_FALSE(locus->IsCacheValid());
}

}  // namespace
