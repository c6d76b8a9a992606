// Tests of the reset of constant flags before a tree is classified for a new variable.
#include "engine/nodes/ClearDependenciesFunctional.h"

#include <gtest/gtest.h>

#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/tests/support/VariableTestSupport.h"

namespace ClearDependenciesFunctional_test {

namespace {

using variable_test::IntermediateOf;
using variable_test::UserVariable;

TEST(ClearDependenciesFunctional, ForgetsEveryClassificationAndKeepsTheMemos) {
  const SymScalar x = UserVariable(L"x");
  const SymScalar y = UserVariable(L"y");
  const SymScalar inner = IntermediateOf(L"v", x * SymScalar(2));
  SymScalar expression = (inner + y) * inner;

  inner.Node()->Substitute(x, y, false);
  expression.Node()->UpdateConstantFlag(x);
  ASSERT_EQ(inner.Node()->ConstantFlag(), RValue::kDependsOnVariable);
  ASSERT_EQ(y.Node()->ConstantFlag(), RValue::kConstant);
  ASSERT_TRUE(static_cast<const RVIntermediateVariable*>(inner.Node())->HasSubstitutionMemo());

  ClearDependenciesFunctional clear;
  clear.Visit(expression);
  for (const SymScalar* node : {&x, &y, &inner, static_cast<const SymScalar*>(&expression)})
    EXPECT_EQ(node->Node()->ConstantFlag(), RValue::kConstantUnknown) << node->AsString(15);
  // Only the classification is forgotten: a substitution pass in progress keeps its memo.
  EXPECT_TRUE(static_cast<const RVIntermediateVariable*>(inner.Node())->HasSubstitutionMemo());

  // Classified again for another variable, the tree answers for that one.
  expression.Node()->UpdateConstantFlag(y);
  EXPECT_EQ(inner.Node()->ConstantFlag(), RValue::kConstant);
  EXPECT_EQ(expression.Node()->ConstantFlag(), RValue::kDependsOnVariable);
}

}  // namespace

}  // namespace ClearDependenciesFunctional_test
