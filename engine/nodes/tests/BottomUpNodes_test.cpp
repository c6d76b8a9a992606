// Tests of the bottom-up order of a tree's inner nodes.
#include "engine/nodes/BottomUpNodes.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/tests/support/AlgebraTestSupport.h"
#include "engine/nodes/tests/support/VariableTestSupport.h"

namespace {

using algebra_test::RawSum;
using variable_test::IntermediateOf;
using variable_test::UserVariable;

// A chain of definitions, each using the variable before it twice: thousands of inner nodes,
// every one met more than once. Each must come once, after every inner node it uses.
TEST(BottomUpNodes, ListsEachSharedInnerNodeOnceAfterThoseBelowIt) {
  const SymScalar x = UserVariable(L"x", 0.5);
  const std::size_t length = 3000;
  std::vector<SymScalar> variables;
  std::vector<SymScalar> definitions;
  SymScalar last = x;
  for (std::size_t k = 1; k <= length; ++k) {
    definitions.push_back(RawSum({last, last, x}));
    last = IntermediateOf(CEString((L"w" + std::to_wstring(k)).c_str()), definitions.back());
    variables.push_back(last);
  }
  const SymScalar root = RawSum({last, variables.front(), x});

  const std::vector<SymScalar> order = InnerNodesBottomUp(root);
  ASSERT_EQ(order.size(), 2 * length + 1);
  EXPECT_EQ(order.back().Node(), root.Node());
  std::unordered_map<const RValue*, std::size_t> at;
  for (std::size_t i = 0; i < order.size(); ++i)
    EXPECT_TRUE(at.emplace(order[i].Node(), i).second) << "twice at " << i;
  for (std::size_t k = 0; k < length; ++k) {
    ASSERT_TRUE(at.count(variables[k].Node()) && at.count(definitions[k].Node())) << k;
    EXPECT_LT(at[definitions[k].Node()], at[variables[k].Node()]) << k;
    if (k > 0) {
      EXPECT_LT(at[variables[k - 1].Node()], at[definitions[k].Node()]) << k;
    }
  }
}

TEST(BottomUpNodes, ALeafHasNoInnerNodesBelowIt) {
  const SymScalar x = UserVariable(L"x");
  const std::vector<SymScalar> order = InnerNodesBottomUp(x);
  ASSERT_EQ(order.size(), 1u);
  EXPECT_EQ(order.front().Node(), x.Node());
  EXPECT_TRUE(InnerNodesBottomUp(SymScalar(nullptr)).empty());
}

}  // namespace
