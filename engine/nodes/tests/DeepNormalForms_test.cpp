// Tests of the deep normal forms kept for shared nodes during one outermost normalisation.
#include "engine/nodes/DeepNormalForms.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/nodes/CanonicalComparison.h"
#include "engine/nodes/RVVariable.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/ZQName.h"
#include "engine/nodes/tests/support/AlgebraTestSupport.h"
#include "engine/nodes/tests/support/TestNodes.h"

namespace {

using algebra_test::Deep;
using algebra_test::Frac;
using algebra_test::Int;
using algebra_test::RawProduct;
using algebra_test::RawSum;
using algebra_test::Text;
using algebra_test::V;

// A variable that counts how often it is normalised.
class NormalFormCountedVariable : public RVVariable {
 public:
  NormalFormCountedVariable(const CEString& name, double value)
      : RVVariable(ZQName(name), ZQReal(value)) {}
  SymScalar Normalize() const override {
    ++normalized;
    return RVVariable::Normalize();
  }
  mutable int normalized = 0;
};

// A raw expression over x, y and z whose subexpressions are shared many times over, as the
// product rule shares them: every step builds on earlier steps, none normalised.
SymScalar SharedRawExpression(std::uint32_t seed) {
  std::uint32_t state = seed * 2654435761u + 1;
  const auto next = [&state](std::uint32_t n) {
    state = state * 1664525u + 1013904223u;
    return (state >> 8) % n;
  };
  std::vector<SymScalar> pool = {V(L"x", 0.7), V(L"y", -1.3), V(L"z", 2.1), Int(0),
                                 Int(1),       Int(-1),       Frac(1, 2),   Int(2)};
  const auto pick = [&] { return pool[next(static_cast<std::uint32_t>(pool.size()))]; };
  for (int step = 0; step < 24; ++step) {
    const SymScalar a = pick(), b = pick(), c = pick();
    switch (next(6)) {
      case 0: pool.push_back(RawSum({a, b, c})); break;
      case 1: pool.push_back(RawProduct({a, b, c})); break;
      case 2: pool.push_back(RawSum({RawProduct({a, b}), RawProduct({a, c})})); break;
      case 3: pool.push_back(sin(RawSum({a, b}))); break;
      case 4: pool.push_back(pow(RawSum({a, Int(1)}), RawSum({Int(2), Int(-1)}))); break;
      default: pool.push_back(RawProduct({cos(a), pow(b, Frac(-1, 2)), Int(0)})); break;
    }
  }
  return RawSum({pool[pool.size() - 1], pool[pool.size() - 2], pool[pool.size() - 3]});
}

// The shared tree normalises to what its unshared copy (only the leaves shared) does.
TEST(DeepNormalForms, ASharedTreeNormalisesAsItsUnsharedCopy) {
  for (std::uint32_t seed = 1; seed <= 60; ++seed) {
    const SymScalar shared = SharedRawExpression(seed);
    SymScalar unshared = shared;
    unshared.CopyTree();
    const SymScalar a = Deep(shared), b = Deep(unshared);
    EXPECT_EQ(Text(a), Text(b)) << seed;
    EXPECT_EQ(a.Compare(b, CanonicalComparison()), CompareResult::Equal) << seed;
    EXPECT_EQ(a.Value().value, b.Value().value) << seed;
  }
}

// A shared node is normalised once per outermost run; the next run starts afresh, so it sees a
// binding made in between, and so does a run after one that was cancelled half-way.
TEST(DeepNormalForms, EachSharedNodeOncePerRunAndNothingKeptAfterIt) {
  auto* counted = new NormalFormCountedVariable(L"c", 3.0);
  const SymScalar c(counted);
  const SymScalar x = V(L"x", 0.5);
  const SymScalar factor = sin(RawSum({RawProduct({c, x}), Int(1)}));
  const SymScalar expression =
      RawSum({RawProduct({factor, factor}), factor, RawProduct({Int(2), factor})});

  const CEString free = Text(Deep(expression));
  EXPECT_EQ(counted->normalized, 1);
  EXPECT_EQ(Text(Deep(expression)), free);
  EXPECT_EQ(counted->normalized, 2);

  counted->BindValue(Int(0));
  const CEString bound = Text(Deep(expression));
  EXPECT_NE(bound, free);
  counted->Unbind();
  {
    CancellerGuard guard(new CountdownCanceller(2));
    EXPECT_THROW(Deep(expression), AlgebraCancel::Exception);
  }
  counted->normalized = 0;
  EXPECT_EQ(Text(Deep(expression)), free);
  EXPECT_EQ(counted->normalized, 1);
}

}  // namespace
