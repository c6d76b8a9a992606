// Tests of the deep normalisation of intermediate-variable definitions, in place and once each.
#include "engine/nodes/EvaluateIVFunctional.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/AlgebraException.h"

#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/tests/support/AlgebraTestSupport.h"
#include "engine/nodes/tests/support/VariableTestSupport.h"

namespace {

using algebra_test::Deep;
using algebra_test::RawSum;
using algebra_test::Text;
using variable_test::IntermediateOf;
using variable_test::UserVariable;

const RVIntermediateVariable& AsIntermediate(const SymScalar& handle) {
  return *static_cast<const RVIntermediateVariable*>(handle.Node());
}

TEST(EvaluateIVFunctional, NormalisesNestedAndSharedDefinitionsInPlace) {
  const SymScalar x = UserVariable(L"x", 1.5);
  const SymScalar y = UserVariable(L"y", -2.0);
  // x + x + 3 + 4 and v + v + y: nothing folded until normalised.
  const SymScalar innerDefinition = RawSum({x, x, SymScalar(3), SymScalar(4)});
  const SymScalar inner = IntermediateOf(L"v", innerDefinition);
  const SymScalar outerDefinition = RawSum({inner, inner, y});
  const SymScalar outer = IntermediateOf(L"u", outerDefinition);
  SymScalar expression = RawSum({outer, inner, y});
  const CEString before = Text(expression);
  const CEString innerWant = Text(Deep(innerDefinition));
  ASSERT_NE(Text(innerDefinition), innerWant);

  EvaluateIVFunctional evaluate;
  evaluate.Visit(expression);
  EXPECT_EQ(Text(AsIntermediate(inner).Definition()), innerWant);
  EXPECT_EQ(Text(AsIntermediate(outer).Definition()), Text(Deep(outerDefinition)));
  // The expression itself is not normalised: it still prints its variables as they stood.
  EXPECT_EQ(Text(expression), before);
  // Normal forms, so values are kept.
  EXPECT_DOUBLE_EQ(AsIntermediate(inner).Definition().Value().value, 1.5 + 1.5 + 7.0);
}

TEST(EvaluateIVFunctional, LeavesExpressionsWithoutIntermediateVariablesAlone) {
  const SymScalar x = UserVariable(L"x");
  SymScalar expression = RawSum({x, x});
  const RValue* node = expression.Node();
  EvaluateIVFunctional evaluate;
  evaluate.Visit(expression);
  EXPECT_EQ(expression.Node(), node);
}

// A chain of definitions, each using the one before, nests the walk deeper than it may follow;
// normalising through the whole chain still reaches every definition, each as it would alone.
TEST(EvaluateIVFunctional, NormalisesChainsDeeperThanTheWalkFollows) {
  const SymScalar x = UserVariable(L"x", 0.5);
  const int length = WalkDepthGuard::kMaxWalkDepth;
  std::vector<SymScalar> chain{x};
  std::vector<CEString> want;
  for (int k = 1; k <= length; ++k) {
    const SymScalar definition = RawSum({chain.back(), x, x});
    want.push_back(Text(Deep(definition)));
    chain.push_back(IntermediateOf(CEString((L"v" + std::to_wstring(k)).c_str()), definition));
  }
  const SymScalar expression = RawSum({chain.back(), x});
  {
    SymScalar walked = expression;
    EvaluateIVFunctional evaluate;
    EXPECT_THROW(evaluate.Visit(walked), AlgebraException);
  }
  const SymScalar normalised = expression.NormalizeAndEvaluateIVs();
  for (int k : {1, length / 2, length}) {
    const RVIntermediateVariable& v = AsIntermediate(chain[static_cast<std::size_t>(k)]);
    EXPECT_EQ(Text(v.Definition()), want[static_cast<std::size_t>(k - 1)]) << k;
    EXPECT_DOUBLE_EQ(v.Definition().Value().value, 0.5 * (2 * k + 1)) << k;
  }
  EXPECT_EQ(Text(normalised), Text(Deep(expression)));
}

}  // namespace
