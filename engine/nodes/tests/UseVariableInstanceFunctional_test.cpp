// Tests of the walk that makes every occurrence of one variable share one node.
#include "engine/nodes/UseVariableInstanceFunctional.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/tests/support/AlgebraTestSupport.h"
#include "engine/nodes/tests/support/VariableTestSupport.h"

namespace UseVariableInstanceFunctional_test {

using namespace algebra_test;

namespace {

TEST(UseVariableInstance, EveryOccurrenceSharesTheInstance) {
  const SymScalar instance = V(L"x", 1.0);
  const SymScalar x1 = V(L"x", 1.0);
  const SymScalar x2 = V(L"x", 1.0);
  const SymScalar x3 = V(L"x", 1.0);
  const SymScalar inner = variable_test::IntermediateOf(L"t1", x3 + Int(2));
  SymScalar e = x1 * sin(x2) + inner;
  e.CopyTree();
  UseVariableInstanceFunctional use(instance);
  use.Visit(e);
  // All three occurrences now hold the instance's node.
  class Collect : public RecurseFirstSymScalarFunctional {
   public:
    bool EntersIntermediateVariables() override { return true; }
    void Apply(SymScalar& handle) override {
      if (handle.Node()->TypeCode() == CodeOf(NodeKind::Variable) && Text(handle) == CEString(L"x"))
        nodes.push_back(handle.Node());
    }
    std::vector<const RValue*> nodes;
  };
  Collect collect;
  collect.Visit(e);
  ASSERT_GE(collect.nodes.size(), 3u);
  for (const RValue* node : collect.nodes) EXPECT_EQ(node, instance.Node());
}

TEST(UseVariableInstance, ASharedSubtreeIsWalkedOncePerRun) {
  // Forty levels that each use the level below twice: 2^40 occurrences as a tree.
  const SymScalar instance = V(L"x", 1.0);
  SymScalar e = V(L"x", 1.0) + V(L"y", 2.0);
  for (int level = 0; level < 40; ++level) e = sin(e) * V(L"x", 1.0) + cos(e);
  UseVariableInstanceFunctional use(instance);
  use.Visit(e);
  // Every occurrence of x, at every level, now holds the instance's node.
  class Collect : public OnceIntoEachIVRecurseFirstSymScalarFunctional {
   public:
    void Apply(SymScalar& handle) override {
      if (handle.Node()->TypeCode() != CodeOf(NodeKind::Variable)) return;
      ++variables;
      if (Text(handle) == CEString(L"x") && handle.Node() != instance) ++others;
    }
    const RValue* instance = nullptr;
    int variables = 0, others = 0;
  };
  Collect collect;
  collect.instance = instance.Node();
  collect.Visit(e);
  EXPECT_EQ(collect.others, 0);
  // One arrival per parent handle: the bottom sum's x and y, and each level's own x.
  EXPECT_EQ(collect.variables, 42);
}

}  // namespace

}  // namespace UseVariableInstanceFunctional_test
