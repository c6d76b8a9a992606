// Tests of the document's variables: bounds from values, records following the engine through
// its change notices, pushing records back, and the defaults of absent names.
#include "document/model/znVariableContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

#include "document/tests/support/DocFigure.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/simplify/SymExpression.h"

namespace {

SymScalar Valued(const wchar_t* name, double value) {
  return SymScalar(std::wstring(name), ZQReal(value), true);
}

TEST(Variable, BoundsFollowTheValueForNewRecordsAndForVariablesFirstSeenInTheEngine) {
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    double value;
    double min, max;          // the constructor's
    double seenMin, seenMax;  // first seen in the engine
  } cases[] = {{3, 0, 6, 1.5, 6},         {-3, -6, 0, -6, -1.5}, {0, 0, 1, 0, 1},
               {inf, 0, 1, 0, 1},         {-inf, 0, 1, 0, 1},    {0.25, 0, 0.5, 0.125, 0.5},
               {std::nan(""), 0, 1, 0, 1}};
  for (const auto& c : cases) {
    const SymScalar value = Valued(L"v", c.value);
    const znVariable record(ZQName(CEString(L"v")), value, false);
    EXPECT_EQ(record.minimum.value, c.min) << c.value;
    EXPECT_EQ(record.maximum.value, c.max) << c.value;
    EXPECT_EQ(record.animationDuration, 4);
    ZQReal min, max;
    znVariable::BoundsForNewVariable(value, min, max);
    EXPECT_EQ(min.value, c.seenMin) << c.value;
    EXPECT_EQ(max.value, c.seenMax) << c.value;
  }
  // A range of its own wins.
  SymScalar ranged = Valued(L"r", 3);
  ranged.SetVariableRange(ZQReal(-1), ZQReal(9));
  ZQReal min, max;
  znVariable::BoundsForNewVariable(ranged, min, max);
  EXPECT_EQ(min.value, -1);
  EXPECT_EQ(max.value, 9);
}

TEST(Variable, TheLockedTextAndTheAnimationStep) {
  znVariable v(ZQName(CEString(L"t")), Valued(L"t", 1), true);
  EXPECT_EQ(v.GetLockedText(), "+");
  v.locked = 0;
  EXPECT_EQ(v.GetLockedText(), "-");
  v.SetMinimum(ZQReal(0));
  v.SetMaximum(ZQReal(2));
  EXPECT_DOUBLE_EQ(v.GetAnimationStep(), 0.0005);
  v.animationDuration = 0;
  EXPECT_EQ(v.GetAnimationStep(), 0.0);
}

using VariablesTest = DocFigure;

TEST_F(VariablesTest, ADistancesFreshVariableEntersTheContainerAndLeavesWithIt) {
  const auto p = Point(0, 0), q = Point(3, 0);
  const gobject_ptr distance =
      Engine().add_distance(p->GetGeometry().Get(), q->GetGeometry().Get(), Valued(L"a", 3));
  ASSERT_TRUE(distance);
  Settle();
  znVariable a;
  ASSERT_TRUE(document.variables.FindVariable("a", a));
  EXPECT_EQ(a.value.Value().value, 3);
  EXPECT_EQ(a.minimum.value, 1.5);
  EXPECT_EQ(a.maximum.value, 6);

  // The interface's own settings survive a change of value.
  znVariable* record = document.variables.Find("a");
  ASSERT_NE(record, nullptr);
  record->SetMinimum(ZQReal(1));
  record->animationMode = 2;
  variable_array values;
  document.GetVariableValues(values);
  ASSERT_EQ(values.count(), 1);
  // Locked, the value is given rather than solved for from the figure.
  values.set_value(0, ZQReal(4));
  values.set_flag(0, 1);
  document.SetVariables(values);
  ASSERT_TRUE(document.variables.FindVariable("a", a));
  EXPECT_EQ(a.value.Value().value, 4);
  EXPECT_EQ(a.locked, 1);
  EXPECT_EQ(a.GetLockedText(), "+");
  EXPECT_EQ(a.minimum.value, 1);
  EXPECT_EQ(a.animationMode, 2);

  // An edited record goes back to the engine.
  record = document.variables.Find("a");
  record->value.SetValue(ZQReal(5));
  EXPECT_TRUE(document.variables.UpdateInEngine("a"));
  document.GetVariableValues(values);
  EXPECT_EQ(values.value_at(0).value, 5);
  EXPECT_FALSE(document.variables.UpdateInEngine("nobody"));

  // Gone from the engine: gone from the container at the next synchronisation.
  {
    znDocResolveConstraints lock(&document);
    Engine().remove_object(distance.Get(), nullptr, false);
  }
  EXPECT_FALSE(document.variables.FindVariable("a", a));
  EXPECT_EQ(document.variables.GetVariable("a").GetNameString(), "");
}

// The document variables an expression uses: only names the container holds, also inside the
// definitions of intermediate variables; nothing for an expression that is not a scalar.
TEST_F(VariablesTest, TheVariablesOfAnExpressionAreTheDocumentVariablesItUses) {
  const auto p = Point(0, 0), q = Point(3, 0);
  ASSERT_TRUE(
      Engine().add_distance(p->GetGeometry().Get(), q->GetGeometry().Get(), Valued(L"a", 3)));
  Settle();
  ASSERT_EQ(document.variables.Size(), 1u);
  std::map<std::wstring, znVariable> used;
  document.GetVariablesOf(used, SymExpression(Valued(L"a", 3) * Valued(L"b", 2) + Real(1)));
  ASSERT_EQ(used.size(), 1u);
  EXPECT_EQ(used.begin()->first, L"a");
  EXPECT_EQ(used.at(L"a").maximum.value, 6);
  std::map<std::wstring, znVariable> none;
  EXPECT_TRUE(document.GetVariablesOf(none, SymExpression(Real(4))).empty());
  EXPECT_TRUE(document
                  .GetVariablesOf(none, SymExpression::MakeVector(SymExpression(Valued(L"a", 3)),
                                                                  SymExpression(Real(0))))
                  .empty());
}

TEST(VariableContainer, WithoutADocumentEveryRequestIsIgnored) {
  znVariableContainer alone;
  EXPECT_FALSE(alone.UpdateInEngine("a"));
  alone.Synchronize();
  alone.PushToEngine();
  variable_array array;
  alone.FillArray(array);
  EXPECT_EQ(array.count(), 0);
  EXPECT_EQ(alone.Size(), 0u);
}

}  // namespace
