// The point-trace operations: a trace made as the point's trace property asks (its own record or
// its category's default), one trace per point, a replaced trace starting empty, and the trace
// leaving when the property is switched off.
#include <gtest/gtest.h>

#include "document/items/znPointTrace.h"
#include "document/tests/support/DefaultsTable.h"
#include "document/tests/support/DocFigure.h"

namespace {

class PointTraceTest : public DocFigure {
 protected:
  // The number of traces hanging on the point.
  int Traces(const std::shared_ptr<znItem>& point) {
    struct Count : znItemVisitor {
      std::shared_ptr<znItem> point;
      int count = 0;
      void VisitPointTrace(znPointTrace& trace, const znItemHandle&) override {
        count += trace.GetParent(0).lock() == point;
      }
    } count;
    count.point = point;
    document.Accept(count, false);
    return count.count;
  }
  void SetTraced(const std::shared_ptr<znItem>& item, bool traced) {
    znDisplayProperties own =
        item->GetDisplayProperties() ? *item->GetDisplayProperties() : znDisplayProperties();
    own.SetPointTrace(traced);
    item->SetDisplayProperties(own);
  }

  DefaultsTable defaults_;
};

TEST_F(PointTraceTest, ThePropertyMakesOneTraceAndSwitchingItOffRemovesIt) {
  const auto p = Point(1, 2);
  Settle();
  document.UpdatePointTrace(p);
  EXPECT_EQ(Traces(p), 0);
  SetTraced(p, true);
  document.UpdatePointTrace(p);
  document.UpdatePointTrace(p);
  EXPECT_EQ(Traces(p), 1);
  const auto trace = std::dynamic_pointer_cast<znPointTrace>(document.FindPointTrace(p).lock());
  ASSERT_NE(trace, nullptr);
  EXPECT_EQ(trace->GetTracedPointObject(), p->GetGeometry().Get());
  SetTraced(p, false);
  document.UpdatePointTrace(p);
  EXPECT_EQ(Traces(p), 0);
  EXPECT_FALSE(Alive(trace));
}

TEST_F(PointTraceTest, TheCategoryDefaultCountsWhenThePointSetsNothing) {
  const auto p = Point(0, 0);
  znDisplayProperties::SetDefaultPointTrace(true, p->GetDisplayCategory());
  document.UpdateObjectTraces();
  EXPECT_EQ(Traces(p), 1);
  // A point made with the trace flag follows its property; without the flag it is left alone.
  const auto traced = document.AddPoint(s_point(3, 3), 1, ZQReal(0));
  const auto plain = document.AddPoint(s_point(4, 4), 0, ZQReal(0));
  EXPECT_EQ(Traces(traced), 1);
  EXPECT_EQ(Traces(plain), 0);
  znDisplayProperties::SetDefaultPointTrace(false, p->GetDisplayCategory());
}

TEST_F(PointTraceTest, ANewTraceReplacesTheOldOneEmptyAndClearsTheSelection) {
  const auto p = Point(1, 1), q = Point(2, 2);
  const auto segment = Segment(p, q);
  const auto first = std::dynamic_pointer_cast<znPointTrace>(document.AddPointTrace(p));
  ASSERT_NE(first, nullptr);
  first->record.AddPosition(s_point(5, 5));
  q->SetSelected(true);
  const auto second = std::dynamic_pointer_cast<znPointTrace>(document.AddPointTrace(p));
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_FALSE(Alive(first));
  EXPECT_EQ(Traces(p), 1);
  EXPECT_EQ(second->record.GetCount(), 0);
  EXPECT_FALSE(q->IsSelected());
  // Only a point has a trace.
  EXPECT_EQ(document.AddPointTrace(segment), nullptr);
  std::weak_ptr<znItem> gone;
  {
    const auto r = Point(9, 9);
    gone = r;
    document.itemSet->Remove(r);
  }
  EXPECT_EQ(document.AddPointTrace(gone), nullptr);
}

TEST_F(PointTraceTest, RemovingAPointTakesItsTrace) {
  const auto point = document.AddPoint(s_point(1, 1), 0, ZQReal(0));
  ASSERT_NE(point, nullptr);
  const auto trace = document.AddPointTrace(point);
  ASSERT_NE(trace, nullptr);
  document.SetItemsSelected({point}, true, true);
  document.RemoveSelectedItems();
  EXPECT_FALSE(Alive(point));
  EXPECT_FALSE(Alive(trace));
}

}  // namespace
