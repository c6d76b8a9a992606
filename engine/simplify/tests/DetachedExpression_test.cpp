// Tests of the detached expression: a copy that shares nothing with its source, or none at all.
#include "engine/simplify/DetachedExpression.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "engine/core/AlgebraException.h"
#include "engine/core/ZQReadFile.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalar.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/SymScalarList.h"
#include "engine/simplify/SymExpression.h"

namespace {

// Every variable node of the expression.
OrderedSymScalarList VariablesOf(const SymScalar& e) {
  OrderedSymScalarList variables;
  e.CollectDeepVariables(variables, true);
  return variables;
}

TEST(DetachedExpression, ACopySharesNoNodeWithItsSourceAndKeepsItsText) {
  const SymScalar x(L"x", ZQReal(2.0), false);
  const SymScalar source = sin(x) * x + x;
  std::optional<DetachedExpression> copy = DetachedExpression::Detach(source);
  ASSERT_TRUE(copy);
  EXPECT_FALSE(copy->IsEmpty());
  SymScalar mine = std::move(*copy).ReleaseScalar();
  EXPECT_TRUE(copy->IsEmpty());
  EXPECT_EQ(mine.AsString(15), source.AsString(15));
  EXPECT_EQ(mine.Value(), source.Value());
  EXPECT_NE(mine.Node(), source.Node());
  SymScalarList variables = VariablesOf(mine);
  ASSERT_EQ(variables.Count(), 1);
  SymScalar theirs = variables.ItemAt(0);
  EXPECT_NE(theirs.Node(), x.Node());
  // The copy's variable moves alone.
  theirs.SetValue(ZQReal(5.0));
  EXPECT_EQ(x.Value(), ZQReal(2.0));
  mine.Reevaluate();
  EXPECT_DOUBLE_EQ(mine.Value().value, std::sin(5.0) * 5.0 + 5.0);
}

// A scalar's copy goes through a stream of its own that writes every inner node before the
// nodes over it, so no tree is too deep for it: a running difference far deeper than the
// stream's nesting limit and than the recursive walks' limit comes back whole.
TEST(DetachedExpression, TreesDeeperThanTheStreamNestsAreDetachedWhole) {
  const SymScalar x(L"x", ZQReal(1.0), false);
  for (int steps : {ZQReadFile::kMaxObjectDepth + 100, 4 * WalkDepthGuard::kMaxWalkDepth}) {
    SymScalar deep(0);
    for (int i = 0; i < steps; ++i) deep = deep - x;
    for (const bool holder : {false, true}) {
      std::optional<DetachedExpression> copy = holder
                                                   ? DetachedExpression::Detach(SymExpression(deep))
                                                   : DetachedExpression::Detach(deep);
      ASSERT_TRUE(copy) << steps;
      const SymScalar mine = std::move(*copy).ReleaseScalar();
      ASSERT_TRUE(mine.Node()) << steps;
      EXPECT_EQ(mine.Value(), deep.Value()) << steps;
      // Down the chain, no node is the source's.
      SymScalar a = mine;
      SymScalar b = deep;
      for (int level = 0; level < steps && a.Node() && b.Node(); ++level) {
        ASSERT_NE(a.Node(), b.Node()) << steps << " at " << level;
        ASSERT_EQ(a.Node()->TypeCode(), b.Node()->TypeCode()) << steps << " at " << level;
        a = a.Node()->Operand1();
        b = b.Node()->Operand1();
      }
      EXPECT_EQ(a.Node() == nullptr, b.Node() == nullptr) << steps;
    }
  }
}

TEST(DetachedExpression, EmptyAndHeldValues) {
  const SymScalar x(L"x", ZQReal(1.0), false);
  // Empty stays empty, and a detached holder gives its holder back.
  std::optional<DetachedExpression> empty = DetachedExpression::Detach(SymExpression());
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->IsEmpty());
  EXPECT_EQ(std::move(*empty).ReleaseScalar().Node(), nullptr);
  std::optional<DetachedExpression> held = DetachedExpression::Detach(SymExpression(x));
  ASSERT_TRUE(held);
  EXPECT_EQ(std::move(*held).Release().AsString(15), L"x");
}

}  // namespace
