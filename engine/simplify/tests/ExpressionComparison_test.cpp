// Tests of the equality of two expressions by simplification of their difference.
#include "engine/simplify/ExpressionComparison.h"

#include <gtest/gtest.h>

#include "engine/core/ZQReal.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/tests/support/AlgebraTestSupport.h"
#include "engine/nodes/tests/support/VariableTestSupport.h"

namespace {

using algebra_test::Frac;
using variable_test::UserVariable;

SymScalar PowerOf(const SymScalar& base, int n) {
  return pow(base, SymScalar(n));
}

TEST(SimplifyExpressionComparison, EqualWhenTheDifferenceSimplifiesToZero) {
  const SymScalar x = UserVariable(L"x", 0.3);
  const SymScalar y = UserVariable(L"y", 0.6);
  struct Case {
    const char* name;
    SymScalar a, b;
    bool equal;
  };
  const Case cases[] = {
      {"same variable", x, x, true},
      {"identity", SymScalar(1) - PowerOf(sin(x), 2), PowerOf(cos(x), 2), true},
      {"factored", (x + y) * (x - y), PowerOf(x, 2) - PowerOf(y, 2), true},
      {"cancelled", (PowerOf(x, 2) - SymScalar(1)) / (x + SymScalar(1)), x - SymScalar(1), true},
      {"tiny float difference", x + SymScalar(ZQReal(1e-9)), x, true},
      {"float difference", x + SymScalar(ZQReal(1e-3)), x, false},
      {"exact tiny difference", x + Frac(1, 1000000000), x, false},
      {"different", sin(x), cos(x), false},
  };
  for (const Case& c : cases) {
    SimplifyExpressionComparison compare;
    EXPECT_EQ(compare.AreEqual(c.a, c.b), c.equal) << c.name;
  }
}

}  // namespace
