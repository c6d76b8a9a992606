// Tests of number folding: products and sums over every pair of number kinds, in both orders.
#include <gtest/gtest.h>

#include "engine/nodes/RVNumeric.h"
#include "engine/nodes/tests/support/NumberNodes.h"

namespace {

const RVNumeric& Num(const SymScalar& handle) {
  return *AsNumeric(handle);
}

// 10^300: more than 60 limbs, so its value is indeterminate, but its sign is known.
const CEString kHuge = CEString(L"1") + CEString(300, L'0');

struct FoldCase {
  SymScalar a, b;
  const wchar_t* product;
  const wchar_t* sum;
};

TEST(NumberFolding, ProductsAndSumsOverEveryPairOfKinds) {
  const FoldCase cases[] = {
      // Integers: exact with integers and fractions, real with reals.
      {IntNode(2), IntNode(3), L"i6", L"i5"},
      {IntNode(2), IntNode(-5), L"i-10", L"i-3"},
      {IntNode(2), RatNode(1, 2), L"i1", L"q5/2"},
      {IntNode(2), RatNode(1, 3), L"q2/3", L"q7/3"},
      {IntNode(-3), RatNode(1, 3), L"i-1", L"q-8/3"},
      {IntNode(2), RealNode(0.5), L"r1", L"r2.5"},
      {IntNode(0), RealNode(0.5), L"r0.0", L"r0.5"},
      {BigIntNode(L"123456789012345678901"), BigIntNode(L"-1000000000000000000000"),
       L"i-123456789012345678901000000000000000000000", L"i-876543210987654321099"},
      {IntNode(0), InfinityNode(1), L"indet", L"+inf"},
      {IntNode(-2), InfinityNode(1), L"-inf", L"+inf"},
      {IntNode(-2), InfinityNode(-1), L"+inf", L"-inf"},
      {IntNode(7), IndeterminateNode(), L"indet", L"indet"},
      {BigIntNode(kHuge), InfinityNode(-1), L"-inf", L"-inf"},
      // Fractions: exact, and an integer where the result is whole.
      {RatNode(1, 2), RatNode(1, 2), L"q1/4", L"i1"},
      {RatNode(1, 3), RatNode(1, 6), L"q1/18", L"q1/2"},
      {RatNode(2, 3), RatNode(3, 4), L"q1/2", L"q17/12"},
      {RatNode(-1, 2), IntNode(-2), L"i1", L"q-5/2"},
      {RatNode(2, 3), IntNode(1), L"q2/3", L"q5/3"},
      {RatNode(1, 4), RealNode(2.0), L"r0.5", L"r2.25"},
      {RatNode(1, 4), InfinityNode(1), L"+inf", L"+inf"},
      {RatNode(-1, 4), InfinityNode(1), L"-inf", L"+inf"},
      {RatNode(-1, 4), InfinityNode(-1), L"+inf", L"-inf"},
      {RatNode(1, 4), IndeterminateNode(), L"indet", L"indet"},
      // Reals: any operation with a real gives a real.
      {RealNode(0.5), IntNode(2), L"r1", L"r2.5"},
      {RealNode(0.5), RatNode(1, 4), L"r0.125", L"r0.75"},
      {RealNode(0.5), RealNode(0.25), L"r0.125", L"r0.75"},
      {RealNode(-1.5), IntNode(0), L"r0.0", L"r-1.5"},
      // The infinities and the indeterminate keep their own rules.
      {RealNode(2.0), InfinityNode(-1), L"-inf", L"-inf"},
      {RealNode(-2.0), InfinityNode(-1), L"+inf", L"-inf"},
      {RealNode(1e-9), InfinityNode(1), L"indet", L"+inf"},
      {RealNode(2.0), IndeterminateNode(), L"indet", L"indet"},
      // Infinities.
      {InfinityNode(1), IntNode(0), L"indet", L"+inf"},
      {InfinityNode(1), RealNode(1e-9), L"indet", L"+inf"},
      {InfinityNode(1), InfinityNode(-1), L"-inf", L"indet"},
      {InfinityNode(1), InfinityNode(1), L"+inf", L"+inf"},
      {InfinityNode(-1), InfinityNode(-1), L"+inf", L"-inf"},
      {InfinityNode(1), IntNode(-3), L"-inf", L"+inf"},
      {InfinityNode(-1), RatNode(-1, 2), L"+inf", L"-inf"},
      {InfinityNode(-1), IndeterminateNode(), L"indet", L"indet"},
  };
  for (const FoldCase& c : cases) {
    EXPECT_EQ(Shape(Num(c.a).MultiplyNumber(c.b)), c.product) << Shape(c.a) << " * " << Shape(c.b);
    EXPECT_EQ(Shape(Num(c.b).MultiplyNumber(c.a)), c.product) << Shape(c.b) << " * " << Shape(c.a);
    EXPECT_EQ(Shape(Num(c.a).AddNumber(c.b)), c.sum) << Shape(c.a) << " + " << Shape(c.b);
    EXPECT_EQ(Shape(Num(c.b).AddNumber(c.a)), c.sum) << Shape(c.b) << " + " << Shape(c.a);
  }
}

TEST(NumberFolding, AnInfinityAbsorbsAFiniteAddendAsTheVeryNode) {
  const SymScalar infinity = InfinityNode(1);
  EXPECT_EQ(Num(infinity).AddNumber(IntNode(5)).Node(), infinity.Node());
}

}  // namespace
