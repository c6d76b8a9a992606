// Tests of the steps that carry out pending operations: derivatives, evaluation at a point,
// integrals, sums, equations and solve requests, alone and inside the passes.
#include "engine/simplify/CalculusMorphers.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/nodes/DerivativeRValue.h"
#include "engine/nodes/EvaluateAtRValue.h"
#include "engine/nodes/InequalityRValue.h"
#include "engine/nodes/IntegralRValue.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SolveRValue.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/UnevaluatedSumRValue.h"
#include "engine/nodes/tests/support/AlgebraTestSupport.h"
#include "engine/nodes/tests/support/VariableTestSupport.h"
#include "engine/simplify/SimplificationPasses.h"

namespace CalculusMorphers_test {

namespace {

using algebra_test::AgreeAtRandomPoints;
using algebra_test::Deep;
using algebra_test::Text;
using variable_test::UserVariable;

SymScalar P(const SymScalar& base, int n) {
  return pow(base, SymScalar(n));
}

SymScalar Eq(const SymScalar& l, const SymScalar& r) {
  return SymScalar(new EqualRValue(l, r, false, true));
}

double ValueOf(const SymScalar& e) {
  return Deep(e).Node()->ComputeValue().value;
}

TEST(CalculusMorphers, EachStepCarriesOutItsOwnKindOnly) {
  const SymScalar x = UserVariable(L"x", 0.5);
  const SymScalar plain = x + SymScalar(1);
  DoDerivativeMorpher derivative;
  DoEvaluateAtMorpher evaluateAt;
  DoIntegralMorpher integral;
  EvaluateSumsMorpher sums;
  PerformSolveMorpher solve;
  ExpressionMorpher* steps[] = {&derivative, &evaluateAt, &integral, &sums, &solve};
  for (ExpressionMorpher* step : steps) {
    EXPECT_FALSE(step->Applies(plain));
    EXPECT_EQ(step->Morph(plain).Node(), plain.Node());
  }
}

TEST(CalculusMorphers, PendingOperationsAreCarriedOut) {
  const SymScalar x = UserVariable(L"x", 0.5);
  const SymScalar k = UserVariable(L"k", 1.0);
  const SymScalar n = UserVariable(L"n", 10.0);
  {
    DoDerivativeMorpher step;
    const SymScalar d(new DelayedEvaluationDerivativeRValue(P(x, 3), x));
    const SymScalar r = step.Morph(d);
    EXPECT_TRUE(AgreeAtRandomPoints(r, SymScalar(3) * P(x, 2), {x})) << Text(r);
  }
  {
    DoEvaluateAtMorpher step;
    const SymScalar at(new EvaluateAtRValue(P(x, 2), MakeEvaluationPoint(x, SymScalar(3))));
    EXPECT_EQ(Text(Deep(step.Morph(at))), L"9");
  }
  {
    DoIntegralMorpher step;
    const SymScalar definite(new IntegralRValue(P(x, 2), x, SymScalar(0), SymScalar(1)));
    const SymScalar r = step.Morph(definite);
    EXPECT_FALSE(r.ContainsType(CodeOf(NodeKind::Integral))) << Text(r);
    EXPECT_NEAR(ValueOf(r), 1.0 / 3.0, 1e-12);
    const SymScalar indefinite(new IndefiniteIntegralRValue(::exp(x * x), x));
    EXPECT_TRUE(step.Morph(indefinite).ContainsType(CodeOf(NodeKind::IndefiniteIntegral)));
  }
  {
    EvaluateSumsMorpher step;
    const SymScalar sum(new UnevaluatedSumRValue(k, k, SymScalar(1), n));
    const SymScalar r = step.Morph(sum);
    EXPECT_FALSE(r.ContainsType(CodeOf(NodeKind::UnevaluatedSum))) << Text(r);
    EXPECT_NEAR(r.ValueAt(n, ZQReal(10.0)).value, 55.0, 1e-9);
  }
}

TEST(CalculusMorphers, SolveRequestsGiveTheNearestRootOrStay) {
  const SymScalar x = UserVariable(L"x", 0.5);
  PerformSolveMorpher step;
  const SymScalar linear(
      new SolveRValue(Eq(SymScalar(2) * x - SymScalar(1), SymScalar(0)), x, ZQReal(0.0)));
  EXPECT_NEAR(ValueOf(step.Morph(linear)), 0.5, 1e-12);
  const SymScalar square(new SolveRValue(P(x, 2) - SymScalar(4), x, ZQReal(-3.0)));
  EXPECT_NEAR(ValueOf(step.Morph(square)), -2.0, 1e-12);
  // No root at 0: sin(x)/x does not vanish there. A new request stays.
  const SymScalar none(new SolveRValue(Eq(sin(x) / x, SymScalar(0)), x, ZQReal(0.0)));
  const SymScalar r = step.Morph(none);
  ASSERT_EQ(r.Node()->TypeCode(), CodeOf(NodeKind::Solve)) << Text(r);
  EXPECT_NE(r.Node(), none.Node());
}

TEST(CalculusMorphers, ThePassesCarryOutPendingOperations) {
  const SymScalar x = UserVariable(L"x", 0.5);
  const SymScalar y = UserVariable(L"y", 0.25);
  const SymScalar solve(new SolveRValue(Eq(SymScalar(2) * x - y, SymScalar(0)), x, ZQReal(0.0)));
  const SymScalar quick = SimplifyByKind(y + solve, false, 0);
  EXPECT_FALSE(quick.ContainsType(CodeOf(NodeKind::Solve))) << Text(quick);
  EXPECT_TRUE(AgreeAtRandomPoints(quick, y * SymScalar(3) / SymScalar(2), {y}));

  const SymScalar derivative(new DelayedEvaluationDerivativeRValue(sin(x) * x, x));
  const SymScalar pending = derivative + SymScalar(new IntegralRValue(x, x, SymScalar(0), y));
  const SymScalar full = SimplifyDefault(pending, false);
  EXPECT_FALSE(full.ContainsType(CodeOf(NodeKind::DelayedEvaluationDerivative))) << Text(full);
  EXPECT_FALSE(full.ContainsType(CodeOf(NodeKind::Integral))) << Text(full);
  EXPECT_TRUE(AgreeAtRandomPoints(full, cos(x) * x + sin(x) + P(y, 2) / SymScalar(2), {x, y}))
      << Text(full);
}

}  // namespace

}  // namespace CalculusMorphers_test
