// Tests of expansion: SymScalar::Expand against the unexpanded expression at random points,
// its result form, its guard, and the distribution and power functionals.
#include "engine/nodes/ExpandFunctional.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/AlgebraException.h"
#include "engine/nodes/DistributeFunctional.h"
#include "engine/nodes/PowerFunctional.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SumRValue.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/tests/support/AlgebraTestSupport.h"

namespace ExpandFunctional_test {

using namespace algebra_test;

namespace {

class ExpandTest : public ::testing::Test {
 protected:
  SymScalar a = V(L"a");
  SymScalar b = V(L"b");
  SymScalar x = V(L"x");
  SymScalar y = V(L"y");
  SymScalar z = V(L"z");
};

TEST_F(ExpandTest, ExpansionsAgreeWithTheirInputAtRandomPoints) {
  struct Case {
    std::function<SymScalar()> build;
    int terms;  // 0: not checked
  };
  const Case cases[] = {
      {[&] { return (x + y) * (x - y); }, 2},
      {[&] { return pow(x + y + z + Int(1), Int(4)); }, 35},
      {[&] { return pow(a + b, Int(3)) * pow(a - b, Int(2)); }, 6},
      {[&] { return pow(Int(2) * x - Frac(1, 3) * y, Int(5)); }, 6},
      {[&] { return (x + Int(1)) * (pow(x, Int(2)) - x + Int(1)); }, 2},
      {[&] { return pow(pow(x + y, Int(2)) + z, Int(2)); }, 9},
      {[&] { return x * pow(y + Int(1), Int(2)) + y * (x - Int(1)); }, 0},
      {[&] { return pow(sqrt(x) + Int(1), Int(2)); }, 3},
      {[&] { return (x + y) / (a + b); }, 0},
  };
  for (const Case& c0 : cases) {
    const SymScalar original = c0.build();
    const CEString before = Text(original);
    SymScalar expanded = original;
    expanded.Expand();
    EXPECT_TRUE(AgreeAtRandomPoints(expanded, original, {a, b, x, y, z})) << before;
    EXPECT_TRUE(expanded.Node()->IsExpanded()) << Text(expanded);
    if (c0.terms) {
      EXPECT_EQ(expanded.Node()->OperandCount(), c0.terms) << Text(expanded);
    }
  }
}

TEST_F(ExpandTest, ExpansionGivesTheCanonicalSum) {
  SymScalar e = (x + Int(1)) * (x - Int(1));
  e.Expand();
  EXPECT_EQ(Text(e), L"((-1)+(x)^(2))");
  SymScalar f = pow(a + b, Int(2));
  f.Expand();
  EXPECT_EQ(Text(f), L"((a)^(2)+(b*a*2)+(b)^(2))");
}

// An unnormalised sum of the integers 1 to n.
SymScalar IntegerSum(int n) {
  SymScalarList terms;
  for (int k = 1; k <= n; ++k) terms.Append(SymScalar(k));
  return SymScalar(new SumRValue(terms));
}

TEST_F(ExpandTest, AResultAbove20000OperandsIsRefused) {
  SymScalar atLimit = IntegerSum(20000);
  EXPECT_NO_THROW(atLimit.Expand());
  EXPECT_EQ(Text(atLimit), L"200010000");
  SymScalar aboveLimit = IntegerSum(20001);
  EXPECT_THROW(aboveLimit.Expand(), AlgebraException);
}

TEST_F(ExpandTest, DistributeFunctionalMultipliesEachTerm) {
  SymScalar sum = RawSum({a, b});
  DistributeFunctional distribute(Deep(x + y));
  sum.Node()->ForEachOperand(distribute);
  EXPECT_EQ(Text(sum), L"(((x*a)+(y*a))+((x*b)+(y*b)))");
  EXPECT_EQ(Deep(sum).Node()->OperandCount(), 4);
}

TEST_F(ExpandTest, PowerFunctionalRaisesEachFactor) {
  SymScalar product = RawProduct({x, pow(y, Int(2)), Int(3)});
  PowerFunctional raise(Int(2));
  product.Node()->ForEachOperand(raise);
  EXPECT_EQ(Text(product), L"((x)^(2)*(y)^(4)*9)");
}

}  // namespace

}  // namespace ExpandFunctional_test
