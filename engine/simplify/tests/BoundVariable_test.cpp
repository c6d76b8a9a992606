// Tests of bound variables: substituting into sums, integrals, derivatives, evaluation points,
// solve and implicitize requests leaves the variable each binds alone.
#include "engine/nodes/BoundVariable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>

#include "engine/core/EvaluationStamp.h"
#include "engine/nodes/DerivativeRValue.h"
#include "engine/nodes/EvaluateAtRValue.h"
#include "engine/nodes/ImplicitizeRValue.h"
#include "engine/nodes/InequalityRValue.h"
#include "engine/nodes/IntegralRValue.h"
#include "engine/nodes/SolveRValue.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/UnevaluatedSumRValue.h"
#include "engine/nodes/tests/support/AlgebraTestSupport.h"
#include "engine/simplify/SimplificationPasses.h"

namespace {

using algebra_test::Int;
using algebra_test::Text;
using algebra_test::V;

SymScalar Sum(const SymScalar& f, const SymScalar& k, const SymScalar& a, const SymScalar& b) {
  return SymScalar(new UnevaluatedSumRValue(f, k, a, b));
}
SymScalar Integral(const SymScalar& f, const SymScalar& x, const SymScalar& a, const SymScalar& b) {
  return SymScalar(new IntegralRValue(f, x, a, b));
}
SymScalar Equation(const SymScalar& left, const SymScalar& right) {
  return SymScalar(new EqualRValue(left, right, false, true));
}
SymScalar At(const SymScalar& f, const SymScalar& x, const SymScalar& value) {
  return SymScalar(new EvaluateAtRValue(f, MakeEvaluationPoint(x, value)));
}

class BoundVariableTest : public ::testing::Test {
 protected:
  SymScalar k = V(L"k", 0.0);
  SymScalar x = V(L"x", 0.0);
  SymScalar n = V(L"n", 2.0);
};

TEST_F(BoundVariableTest, SubstitutingTheBoundVariableChangesOnlyTheFreeOperands) {
  struct Case {
    const char* what;
    std::function<SymScalar()> build;
    std::function<SymScalar()> variable;
    SymScalar replacement;
    double want;  // the value of the simplified result
  };
  const Case cases[] = {
      {"sum(x^2, x=1, 10) with x = 3", [&] { return Sum(pow(x, Int(2)), x, Int(1), Int(10)); },
       [&] { return x; }, Int(3), 385},
      {"sum(k, k=1, n) with n = 4", [&] { return Sum(k, k, Int(1), n); }, [&] { return n; }, Int(4),
       10},
      {"sum(k n, k=1, 3) with n = 5", [&] { return Sum(k * n, k, Int(1), Int(3)); },
       [&] { return n; }, Int(5), 30},
      {"integrate(x^2, x, 0, 3) with x = 5",
       [&] { return Integral(pow(x, Int(2)), x, Int(0), Int(3)); }, [&] { return x; }, Int(5), 9},
      {"integrate(x n, x, 0, n) with n = 3", [&] { return Integral(x * n, x, Int(0), n); },
       [&] { return n; }, Int(3), 13.5},
      {"integrate(x^2, x) with x = 3",
       [&] { return SymScalar(new IndefiniteIntegralRValue(pow(x, Int(2)), x)); },
       [&] { return x; }, Int(3), 9},
      {"diff(x^3, x) with x = 2",
       [&] { return SymScalar(new DerivativeRValue(pow(x, Int(3)), x)); }, [&] { return x; },
       Int(2), 12},
      {"diff(x n, x) with n = x", [&] { return SymScalar(new DerivativeRValue(x * n, x)); },
       [&] { return n; }, x, 0},
      {"(x^2)|x=3 with x = 5", [&] { return At(pow(x, Int(2)), x, Int(3)); }, [&] { return x; },
       Int(5), 9},
      {"(x n)|x=n with n = 2", [&] { return At(x * n, x, n); }, [&] { return n; }, Int(2), 4},
      {"solve(x^2 = n, x) with x = 3",
       [&] { return SymScalar(new SolveRValue(Equation(pow(x, Int(2)), n), x, ZQReal(1.0))); },
       [&] { return x; }, Int(3), std::sqrt(2.0)},
      {"solve(x^2 = n, x) with n = 4",
       [&] { return SymScalar(new SolveRValue(Equation(pow(x, Int(2)), n), x, ZQReal(1.0))); },
       [&] { return n; }, Int(4), 2},
  };
  for (const Case& c : cases) {
    const SymScalar substituted = c.build().Substitute(c.variable(), c.replacement, true);
    const SymScalar simplified = SimplifyDefault(substituted, false);
    // x is 0 now: "diff(x n, x) with n = x" is d/dx (x n) = n, then n = x, so 0.
    // The solve requests' values are root searches to 1e-4.
    EXPECT_NEAR(simplified.Node()->ComputeValue().value, c.want, 1e-4)
        << c.what << ": " << Text(substituted) << " -> " << Text(simplified);
  }
  // The request's parameter is never replaced.
  const SymScalar curve(new ImplicitizeRValue(k, pow(k, Int(2)), k));
  EXPECT_EQ(Text(curve.Substitute(k, Int(3), true)), Text(curve));
  // A sum differentiates to 0 by its own index.
  EXPECT_EQ(Text(Sum(pow(k, Int(2)), k, Int(1), n).Node()->Derivative(k)), L"0");
}

// Random polynomial summands and integrands in the bound variable and a free one (fixed seed):
// substituting a number for the bound variable leaves the value alone, and substituting one
// for the free variable gives the value with the free variable set to it.
TEST_F(BoundVariableTest, RandomSubstitutionsKeepTheBoundVariable) {
  std::mt19937 random(3405);
  std::uniform_int_distribution<int> coefficient(-3, 3);
  for (int round = 0; round < 40; ++round) {
    // One draw a statement: the order in which operands are evaluated is the compiler's.
    const int a = coefficient(random);
    const int b = coefficient(random);
    const int c = coefficient(random);
    const SymScalar f = Int(a) * pow(k, Int(2)) + Int(b) * k * n + Int(c) * n;
    const SymScalar upper = Int(2 + round % 4);
    const SymScalar node =
        round % 2 == 0 ? Sum(f, k, Int(1), upper) : Integral(f, k, Int(0), upper);
    const double free = coefficient(random);
    n.SetValue(ZQReal(free));
    EvaluationStamp::Advance();
    const double want = node.Node()->CurrentValue().value;
    const SymScalar bound = node.Substitute(k, Int(coefficient(random)), true);
    const SymScalar both = bound.Substitute(n, SymScalar(ZQReal(free)), true);
    EXPECT_NEAR(both.Node()->ComputeValue().value, want, 1e-9 * std::max(1.0, std::fabs(want)))
        << Text(node) << " -> " << Text(both);
  }
}

}  // namespace
