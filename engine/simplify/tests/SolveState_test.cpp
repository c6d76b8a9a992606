// Tests of the equation solver: roots by value against the exact solutions, the choice by hint,
// equations without a closed-form solution, and roots where the equation is undefined.
#include "engine/simplify/SolveState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/nodes/CanonicalComparison.h"
#include "engine/nodes/InequalityRValue.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/tests/support/AlgebraTestSupport.h"
#include "engine/nodes/tests/support/VariableTestSupport.h"
#include "engine/simplify/CalculusMorphers.h"

namespace {

using algebra_test::Deep;
using algebra_test::Frac;
using algebra_test::Text;
using variable_test::UserVariable;

SymScalar SolvePower(const SymScalar& base, int n) {
  return pow(base, SymScalar(n));
}

SymScalar SolveEq(const SymScalar& l, const SymScalar& r) {
  return SymScalar(new EqualRValue(l, r, false, true));
}

TEST(SolveState, SolutionsNearestTheHint) {
  const SymScalar x = UserVariable(L"x", 0.25);
  const SymScalar y = UserVariable(L"y", 2.0);
  struct Case {
    const char* name;
    SymScalar equation;
    double hint;
    std::optional<double> want;
  };
  const Case cases[] = {
      {"linear", SolveEq(SymScalar(2) * x - SymScalar(1), SymScalar(0)), 0, 0.5},
      {"square, positive hint", SolveEq(SolvePower(x, 2) - SymScalar(4), SymScalar(0)), 1.5, 2.0},
      {"square, negative hint", SolveEq(SolvePower(x, 2) - SymScalar(4), SymScalar(0)), -3, -2.0},
      {"sine", SolveEq(sin(x), Frac(1, 2)), 0, std::asin(0.5)},
      {"exponential", SolveEq(::exp(x), SymScalar(2)), 0, std::log(2.0)},
      {"product with a free factor", SolveEq(x * y, SymScalar(0)), 1, 0.0},
      {"double root", SolveEq(SolvePower(x - SymScalar(1), 2), SymScalar(0)), 0, 1.0},
      {"common factor cancelled",
       SolveEq((SolvePower(x, 2) - SymScalar(1)) / (x - SymScalar(1)), SymScalar(0)), 1, -1.0},
      {"cubic without closed form", SolveEq(SolvePower(x, 3) + x + SymScalar(1), SymScalar(0)), 0,
       std::nullopt},
      {"reciprocal", SolveEq(SymScalar(1) / (x - SymScalar(1)), SymScalar(0)), 0, std::nullopt},
      // The root of the numerator makes the denominator vanish: no solution.
      {"sine over x", SolveEq(sin(x) / x, SymScalar(0)), 0, std::nullopt},
      {"root of numerator and denominator",
       SolveEq((x - SymScalar(2)) / (SolvePower(x, 2) - SymScalar(4)), SymScalar(0)), 2,
       std::nullopt},
  };
  for (const Case& c : cases) {
    SolveState solve(c.equation, x);
    solve.Run();
    SymScalar best;
    const bool found = solve.PickSolution(ZQReal(c.hint), best);
    ASSERT_EQ(found, c.want.has_value()) << c.name << ": " << (found ? Text(best) : L"");
    if (found) {
      EXPECT_NEAR(best.Node()->ComputeValue().value, *c.want, 1e-12) << c.name;
    }
  }
}

TEST(SimplifyEquationMorpher, ConstantFactorsOfAProductEqualToZeroGo) {
  const SymScalar x = UserVariable(L"x", 0.25);
  SimplifyEquationMorpher step;
  const SymScalar e = SolveEq(SymScalar(3) * (x - SymScalar(1)) * (x + SymScalar(2)), SymScalar(0));
  const SymScalar r = step.Morph(e);
  EXPECT_EQ(Deep(r.Node()->Operand1())
                .Compare(Deep((x - SymScalar(1)) * (x + SymScalar(2))), CanonicalComparison()),
            CompareResult::Equal)
      << Text(r);
  EXPECT_TRUE(r.Node()->Operand2().IsZero());

  const SymScalar two = SolveEq(SymScalar(2) * x - SymScalar(2), SymScalar(0));
  EXPECT_EQ(Deep(step.Morph(two).Node()->Operand1())
                .Compare(Deep(x - SymScalar(1)), CanonicalComparison()),
            CompareResult::Equal)
      << Text(step.Morph(two));
  const SymScalar nonzero = SolveEq(x + SymScalar(1), SymScalar(2));
  EXPECT_EQ(step.Morph(nonzero).Node(), nonzero.Node());
  EXPECT_EQ(step.Morph(x).Node(), x.Node());
}

}  // namespace
