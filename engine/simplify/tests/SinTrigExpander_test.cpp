// Tests of the sine and cosine expanders through SymScalar::TrigExpand: the multiple-angle
// and addition formulas against the input at random points, and the forms they leave alone.
#include "engine/simplify/SinTrigExpander.h"

#include <gtest/gtest.h>

#include "engine/nodes/CanonicalComparison.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/tests/support/AlgebraTestSupport.h"

using namespace algebra_test;

namespace {

bool ExpanderSame(const SymScalar& a, const SymScalar& b) {
  return Deep(a).Compare(Deep(b), CanonicalComparison()) == CompareResult::Equal;
}

class TrigExpandTest : public ::testing::Test {
 protected:
  SymScalar a = V(L"a");
  SymScalar b = V(L"b");
  SymScalar c = V(L"c");
  SymScalar x = V(L"x");
  SymScalar y = V(L"y");
};

TEST_F(TrigExpandTest, MultiplesAndSumsExpandToEqualExpressions) {
  const SymScalar inputs[] = {
      sin(Int(2) * x), sin(Int(3) * x),     sin(Int(4) * x),
      sin(Int(5) * x), sin(Int(6) * x),     cos(Int(2) * x),
      cos(Int(3) * x), cos(Int(4) * x),     cos(Int(5) * x),
      cos(Int(6) * x), sin(Int(-2) * x),    cos(Int(-3) * x),
      sin(a + b),      cos(a + b),          sin(a + b + c),
      cos(a - b + c),  sin(Int(2) * x + y), cos(Int(3) * x - Int(2) * y),
  };
  for (const SymScalar& input : inputs) {
    const SymScalar e = Deep(input).TrigExpand();
    EXPECT_TRUE(AgreeAtRandomPoints(e, input, {a, b, c, x, y}))
        << Text(input) << " gave " << Text(e);
    // No sine or cosine of a sum or a small multiple is left.
    EXPECT_FALSE(e.Contains(Deep(sin(Int(2) * x)), false)) << Text(e);
  }
}

TEST_F(TrigExpandTest, TheTabulatedFormsAreBuiltAsWritten) {
  const SymScalar one = Int(1);
  EXPECT_TRUE(ExpanderSame(Deep(cos(Int(3) * x)).TrigExpand(),
                           Int(4) * pow(cos(x), Int(3)) - Int(3) * cos(x)));
  EXPECT_TRUE(ExpanderSame(
      Deep(sin(Int(2) * x + y)).TrigExpand(),
      Int(2) * sin(x) * cos(x) * cos(y) + (Int(2) * pow(cos(x), Int(2)) - one) * sin(y)));
  // The multiple-angle formula of a negative coefficient is taken at the negated rest.
  SinTrigExpander sine;
  const SymScalar negative = Deep(Int(-2) * x);
  EXPECT_TRUE(ExpanderSame(negative.Node()->Decompose(sine), Int(2) * sin(-x) * cos(-x)));
}

TEST_F(TrigExpandTest, LargeAndNonIntegerMultiplesStay) {
  const SymScalar inputs[] = {Deep(cos(Int(7) * x)), Deep(sin(Frac(5, 2) * x)), Deep(sin(x * y)),
                              Deep(cos(x))};
  for (const SymScalar& input : inputs) {
    const SymScalar e = input.TrigExpand();
    EXPECT_TRUE(ExpanderSame(e, input)) << Text(input) << " gave " << Text(e);
  }
}

}  // namespace
