// The selection-type tests over code sets, and the first selected item.
#include "document/edit/znSelectionTypeTests.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "document/tests/support/DocFigure.h"

namespace {

// Fills in codes only. Counts such as arcCount keep their defaults, and a test that needs one sets
// it afterwards.
znSelectionType TypeOf(std::initializer_list<int> codes) {
  znSelectionType type;
  for (int code : codes) type.AddCode(code);
  return type;
}

TEST(SelectionTypeTests, CodeSetsDecideEachTest) {
  using Predicate = std::function<bool(const znSelectionType&)>;
  struct Case {
    std::string name;
    Predicate test;
    std::initializer_list<int> codes;
    bool expected;
  };
  // Rows for the same test show which codes decide: 42 alone passes but adding 48 rejects it, and
  // 3 needs 11 beside it while 18 is enough alone. The applied force rows keep code 7 and change
  // only the flag.
  const Case cases[] = {
      {"reaction measure", IsReactionMeasureSelection, {42, 48}, false},
      {"reaction measure", IsReactionMeasureSelection, {42}, true},
      {"reaction measure", IsReactionMeasureSelection, {45}, false},
      {"congruence annotation", IsCongruenceAnnotationSelection, {3}, false},
      {"congruence annotation", IsCongruenceAnnotationSelection, {3, 11}, true},
      {"congruence annotation", IsCongruenceAnnotationSelection, {18}, true},
      {"envelope", IsEnvelopeSelection, {30, 2}, true},
      {"envelope", IsEnvelopeSelection, {30, 40, 39, 40}, false},
      {"envelope", IsEnvelopeSelection, {35, 2}, false},
      {"velocity", IsVelocityAccelerationMeasureSelection, {37}, true},
      {"velocity", IsVelocityAccelerationMeasureSelection, {37, 46}, false},
      {"applied force", [](const auto& t) { return IsAppliedForceSelection(t, true); }, {7}, false},
      {"applied force", [](const auto& t) { return IsAppliedForceSelection(t, false); }, {7}, true},
      {"count free", IsCountFreeSelection, {34}, true},
      {"distance", IsDistanceSelection, {19}, true},
      {"intersection", IsIntersectionSelection, {24}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.test(TypeOf(c.codes)), c.expected) << c.name;
  znSelectionType counted = TypeOf({30, 2});
  counted.arcCount = 1;
  EXPECT_FALSE(IsCountFreeSelection(counted));
  // No codes: every test is false.
  const znSelectionType none;
  // Also run for the rows expected to be true, which shows that each test requires some code and
  // does not merely look for excluded ones.
  for (const Case& c : cases) EXPECT_FALSE(c.test(none)) << c.name;
}

using FirstSelectedTest = DocFigure;

TEST_F(FirstSelectedTest, OnlyASingleSelectedItemIsTheFirst) {
  const auto p = Point(0, 0), q = Point(1, 0);
  Settle();
  // The result is a weak handle, and it is expired both for no selection and for more than one
  // item.
  EXPECT_TRUE(document.GetFirstSelectedItem().expired());
  document.SetItemsSelected({p}, true, true);
  // Called after each change of the selection and before the first item is read.
  document.OnSelectionChanged();
  EXPECT_EQ(document.GetFirstSelectedItem().lock(), p);
  document.SetItemsSelected({p, q}, true, true);
  document.OnSelectionChanged();
  EXPECT_TRUE(document.GetFirstSelectedItem().expired());
  // Shows that both items really are selected, so the expired handle comes from their number and
  // not from an empty selection.
  EXPECT_EQ(document.GetSelection().size(), 2u);
}

}  // namespace
