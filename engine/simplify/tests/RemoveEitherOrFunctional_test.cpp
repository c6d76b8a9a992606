// Tests of the resolution of either-or and if-zero nodes.
#include "engine/simplify/RemoveEitherOrFunctional.h"

#include <gtest/gtest.h>

#include "engine/core/CanonicalComparison.h"
#include "engine/core/SymScalarArithmetic.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/tests/support/AlgebraTestSupport.h"
#include "engine/nodes/tests/support/TestNodes.h"

namespace {

// A three-operand stand-in for the if-zero kind, which reports its third operand.
class TestIfZero : public TestOperator {
 public:
  TestIfZero(const SymScalar& test, const SymScalar& zero, const SymScalar& other)
      : TestOperator(CodeOf(NodeKind::IfZero), {test, zero, other}) {}
  SymScalar Operand3() const override { return operands[2]; }
};

TEST(RemoveEitherOr, TheSmallerAlternativeAndTheNonzeroValueRemain) {
  using algebra_test::V;
  const SymScalar x = V(L"x");
  const SymScalar y = V(L"y");
  const SymScalar bigger = x + algebra_test::Int(1);
  struct Case {
    SymScalar first, second, want;
  };
  const Case cases[] = {{bigger, y, y}, {y, bigger, y}, {x, y, y}};
  for (const Case& c : cases) {
    SymScalar e = SymScalar(new TestOperator(CodeOf(NodeKind::EitherOr), {c.first, c.second}));
    SymScalar sum = e + x;
    RemoveEitherOrFunctional walk;
    walk.Visit(sum);
    EXPECT_EQ(sum.Node()->Operand1().Node(), c.want.Node()) << algebra_test::Text(sum);
  }
  const SymScalar a = V(L"a");
  const SymScalar b = V(L"b");
  SymScalar ifZero(new TestIfZero(V(L"t"), a, b));
  RemoveIfZeroFunctional walk;
  walk.Visit(ifZero);
  EXPECT_EQ(ifZero.Node(), b.Node());
}

}  // namespace
