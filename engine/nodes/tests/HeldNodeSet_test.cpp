// Tests of the set of nodes by identity: membership through growth, and holding its members.
#include "engine/nodes/HeldNodeSet.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/nodes/tests/support/TestNodes.h"

namespace {

TEST(HeldNodeSet, NumbersEachNodeOnceThroughGrowthAndHoldsIt) {
  const int alive = TestNode::alive;
  {
    HeldNodeSet set;
    std::vector<const RValue*> members;
    for (int k = 0; k < 5000; ++k) {
      const SymScalar node(new TestInteger(k));
      EXPECT_FALSE(set.Contains(node.Node()));
      EXPECT_TRUE(set.Insert(node));
      EXPECT_FALSE(set.Insert(node));
      EXPECT_EQ(set.Find(node.Node()), static_cast<std::size_t>(k));
      members.push_back(node.Node());
      // Another node with the same value is another member.
      const SymScalar twin(new TestInteger(k));
      EXPECT_FALSE(set.Contains(twin.Node()));
    }
    EXPECT_EQ(set.Size(), 5000u);
    // The handles above are gone; the set keeps their nodes.
    EXPECT_EQ(TestNode::alive, alive + 5000);
    for (std::size_t k = 0; k < members.size(); ++k) EXPECT_EQ(set.Find(members[k]), k);
  }
  EXPECT_EQ(TestNode::alive, alive);
}

}  // namespace
