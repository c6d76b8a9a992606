// Tests of inert wrapping and unwrapping.
#include "engine/nodes/MakeInertFunctional.h"

#include <gtest/gtest.h>

#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RVReal.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/tests/support/AlgebraTestSupport.h"

namespace MakeInertFunctional_test {

using namespace algebra_test;

namespace {

int CountInert(const SymScalar& handle) {
  int count = handle.Node()->TypeCode() == CodeOf(NodeKind::Inert) ? 1 : 0;
  if (count) return count + CountInert(handle.Node()->Operand1());
  if (!handle.Node()->HasPositiveIntegerExponent()) return 0;
  for (int i = 0; i < handle.Node()->OperandCount(); ++i) {
    const SymScalar operand = i == 0   ? handle.Node()->Operand1()
                              : i == 1 ? handle.Node()->Operand2()
                                       : handle.Node()->Operand3();
    count += CountInert(operand);
  }
  return count;
}

TEST(MakeInert, WrapsTheNonPolynomialPartsOnceAndUnwrapsByMark) {
  const SymScalar x = V(L"x", 2.0);
  SymScalar e = RawSum({pow(x, Int(2)), RawProduct({Int(3), pow(x, Frac(1, 2))}),
                        SymScalar(new RVReal(ZQReal(0.5)))});
  const CEString before = Text(e);
  const double value = e.Node()->ComputeValue().value;
  const std::int32_t first = e.MakeInert();
  EXPECT_EQ(CountInert(e), 2) << Text(e);
  EXPECT_EQ(Text(e), L"((x)^(2)+(3*inert((x)^(1/2)))+inert(0.5))");
  EXPECT_DOUBLE_EQ(e.Node()->ComputeValue().value, value) << "valued as what they wrap";
  const std::int32_t second = e.MakeInert();
  EXPECT_NE(first, second);
  EXPECT_EQ(CountInert(e), 2) << "wrappers stop the walk";
  e.RemoveInert(second);
  EXPECT_EQ(CountInert(e), 2) << "another mark's wrappers stay";
  e.RemoveInert(first);
  EXPECT_EQ(Text(e), before);
}

}  // namespace

}  // namespace MakeInertFunctional_test
