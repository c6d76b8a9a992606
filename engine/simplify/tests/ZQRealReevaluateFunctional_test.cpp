// Tests of the bottom-up refresh of cached values from the current values of the variables.
#include "engine/simplify/ZQRealReevaluateFunctional.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/RVVariable.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/tests/support/VariableTestSupport.h"

namespace {

using variable_test::IntermediateOf;
using variable_test::UserVariable;

TEST(ZQRealReevaluateFunctional, RefreshesEveryHandleAfterTheVariablesChanged) {
  SymScalar x = UserVariable(L"x", 1.0);
  SymScalar y = UserVariable(L"y", 2.0);
  const SymScalar v = IntermediateOf(L"v", x * x + SymScalar(1));
  // v used twice and inside a function: every handle caches a value computed at x = 1, y = 2.
  SymScalar expression = sin(v) * y + v * x;
  const auto f = [](double xv, double yv) {
    const double vv = xv * xv + 1;
    return std::sin(vv) * yv + vv * xv;
  };
  ASSERT_NEAR(expression.Value().value, f(1.0, 2.0), 1e-12);

  x.SetValue(ZQReal(0.5));
  y.SetValue(ZQReal(-3.0));
  // The caches are not refreshed by themselves.
  EXPECT_NEAR(expression.Value().value, f(1.0, 2.0), 1e-12);

  ZQRealReevaluateFunctional reevaluate;
  reevaluate.Visit(expression);
  EXPECT_NEAR(expression.Value().value, f(0.5, -3.0), 1e-12);
  const auto& intermediate = *static_cast<const RVIntermediateVariable*>(v.Node());
  EXPECT_NEAR(intermediate.Definition().Value().value, 1.25, 1e-12);
  EXPECT_EQ(reevaluate.entered.Count(), 1) << "each intermediate variable entered once";
}

TEST(ZQRealReevaluateFunctional, ABoundVariableKeepsItsOwnValue) {
  SymScalar t = UserVariable(L"t", 0.25);
  SymScalar expression = t * SymScalar(4);
  t.Node()->BindValue(SymScalar(3));
  ZQRealReevaluateFunctional reevaluate;
  reevaluate.Visit(expression);
  EXPECT_DOUBLE_EQ(expression.Value().value, 12.0);
  t.Node()->Unbind();
  EXPECT_DOUBLE_EQ(static_cast<const RVVariable*>(t.Node())->OwnValue().value, 0.25);
}

TEST(ZQRealReevaluateFunctional, ASharedSubtreeIsRefreshedOncePerRun) {
  // Forty levels that each use the level below twice: 2^40 occurrences as a tree.
  SymScalar x = UserVariable(L"x", 0.3);
  SymScalar e = x;
  for (int level = 0; level < 40; ++level) e = sin(e) * x + cos(e);
  const auto f = [](double xv) {
    double v = xv;
    for (int level = 0; level < 40; ++level) v = std::sin(v) * xv + std::cos(v);
    return v;
  };
  x.SetValue(ZQReal(-1.7));
  ZQRealReevaluateFunctional reevaluate;
  reevaluate.Visit(e);
  EXPECT_NEAR(e.Value().value, f(-1.7), 1e-12);
}

}  // namespace
