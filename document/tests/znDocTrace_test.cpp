// The trace of items as an envelope: the same items under the same parameter give their
// envelope whatever the range, one more item a new one; the variable's range follows the ends,
// the smaller first; an empty selection traces nothing.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "document/items/znEnvelope.h"
#include "document/tests/support/DocFigure.h"

namespace {

using DocTraceTest = DocFigure;

TEST_F(DocTraceTest, TheSameItemsUnderTheSameParameterGiveTheirEnvelope) {
  const SymScalar t = UserVariable(L"t", 1);
  const auto p = Add<znPoint>(Engine().add_point_xy(t, Real(0), false));
  const auto q = Point(2, 2);
  const auto segment = Segment(p, q);
  const auto other = Point(5, 5);
  Settle();
  const std::list<znItemHandle> items{segment, q};
  const auto first = document.AddTrace(t, ZQReal(0), ZQReal(1), ZQReal(10), items, false);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(document.storedSteps, (std::vector<wxString>{"Add Trace"}));
  // Another range, the items in another order: the same envelope, no step.
  EXPECT_EQ(document.AddTrace(t, ZQReal(-3), ZQReal(3), ZQReal(5), {q, segment}, false), first);
  EXPECT_EQ(document.storedSteps.size(), 1u);
  // One item more, or another parameter: a new one.
  const auto more =
      document.AddTrace(t, ZQReal(0), ZQReal(1), ZQReal(10), {segment, q, other}, false);
  ASSERT_NE(more, nullptr);
  EXPECT_NE(more, first);
  const SymScalar u = UserVariable(L"u", 0);
  const auto byU = document.AddTrace(u, ZQReal(0), ZQReal(1), ZQReal(10), items, false);
  EXPECT_NE(byU, first);
  EXPECT_EQ(document.storedSteps.size(), 3u);
  EXPECT_TRUE(std::dynamic_pointer_cast<znEnvelope>(first)->ContainsGeneratingItem(segment));
}

TEST_F(DocTraceTest, TheVariablesRangeRunsFromTheSmallerEnd) {
  const SymScalar t = UserVariable(L"t", 1);
  const auto p = Point(1, 0);
  ASSERT_TRUE(Engine().add_coordinate(p->GetGeometry().Get(), t, Real(0)));
  Settle();
  document.variables.Synchronize();
  ASSERT_NE(document.variables.Find("t"), nullptr);
  ASSERT_NE(document.AddTrace(t, ZQReal(4), ZQReal(-2), ZQReal(6), {p}, true), nullptr);
  const znVariable* record = document.variables.Find("t");
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->minimum.value, -2);
  EXPECT_EQ(record->maximum.value, 4);
}

TEST_F(DocTraceTest, AnEmptySelectionTracesNothing) {
  const SymScalar t = UserVariable(L"t", 1);
  Settle();
  EXPECT_EQ(document.AddTraceOfSelection(t, ZQReal(0), ZQReal(1), ZQReal(3), false), nullptr);
  EXPECT_TRUE(document.storedSteps.empty());
  const auto p = Add<znPoint>(Engine().add_point_xy(t, Real(0), false));
  document.SetItemsSelected({p}, true, true);
  EXPECT_NE(document.AddTraceOfSelection(t, ZQReal(0), ZQReal(1), ZQReal(3), false), nullptr);
}

}  // namespace
