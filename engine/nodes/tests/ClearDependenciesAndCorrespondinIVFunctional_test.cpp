// Tests of the reset of constant flags and substitution memos around a substitution pass.
#include "engine/nodes/ClearDependenciesAndCorrespondinIVFunctional.h"

#include <gtest/gtest.h>

#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/tests/support/VariableTestSupport.h"

namespace ClearDependenciesAndCorrespondinIVFunctional_test {

namespace {

using variable_test::IntermediateOf;
using variable_test::UserVariable;

TEST(ClearDependenciesAndCorrespondinIVFunctional, ResetsFlagsAndMemosInsideDefinitionsToo) {
  const SymScalar x = UserVariable(L"x");
  const SymScalar y = UserVariable(L"y");
  const SymScalar inner = IntermediateOf(L"v", x * SymScalar(2));
  const SymScalar outer = IntermediateOf(L"u", inner + SymScalar(1));
  SymScalar expression = outer * y;

  inner.Node()->Substitute(x, y, false);
  outer.Node()->Substitute(x, y, false);
  expression.Node()->UpdateConstantFlag(x);
  ASSERT_EQ(inner.Node()->ConstantFlag(), RValue::kDependsOnVariable);
  ASSERT_EQ(y.Node()->ConstantFlag(), RValue::kConstant);
  ASSERT_TRUE(static_cast<const RVIntermediateVariable*>(inner.Node())->HasSubstitutionMemo());
  ASSERT_TRUE(static_cast<const RVIntermediateVariable*>(outer.Node())->HasSubstitutionMemo());

  ClearDependenciesAndCorrespondinIVFunctional clear;
  clear.Visit(expression);
  EXPECT_FALSE(static_cast<const RVIntermediateVariable*>(inner.Node())->HasSubstitutionMemo());
  EXPECT_FALSE(static_cast<const RVIntermediateVariable*>(outer.Node())->HasSubstitutionMemo());
  EXPECT_EQ(x.Node()->ConstantFlag(), RValue::kConstantUnknown);
  EXPECT_EQ(y.Node()->ConstantFlag(), RValue::kConstantUnknown);
  EXPECT_EQ(inner.Node()->ConstantFlag(), RValue::kConstantUnknown);
  EXPECT_EQ(expression.Node()->ConstantFlag(), RValue::kConstantUnknown);
}

}  // namespace

}  // namespace ClearDependenciesAndCorrespondinIVFunctional_test
