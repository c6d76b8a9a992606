// Tests that a re-evaluation offers a marked root to its owner first, and walks what the owner
// refuses or no longer marks.
#include <gtest/gtest.h>

#include "engine/nodes/RVVariable.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/tests/support/VariableTestSupport.h"
#include "engine/simplify/HandedOutTree.h"
#include "engine/simplify/ZQRealReevaluateFunctional.h"

namespace {

using variable_test::UserVariable;

// An owner that writes a number of its own to the root's handle, or refuses.
class FakeOwner final : public HandedOutTree {
 public:
  bool Reevaluate(SymScalar& root) override {
    ++asked;
    if (refuse) return false;
    root.SetCachedValue(ZQReal(-3.5));
    return true;
  }
  int asked = 0;
  bool refuse = false;
};

TEST(HandedOutTree, AMarkedRootIsOfferedToItsOwnerAndWalkedWhenRefusedOrUnmarked) {
  SymScalar x = UserVariable(CEString(L"x"), 2.0);
  SymScalar root = x * x + SymScalar(1);
  FakeOwner owner, other;
  ASSERT_TRUE(MarkHandedOut(*root.Node(), owner));
  EXPECT_TRUE(root.Node()->HandedOut());
  // One owner per root: a second mark leaves the first.
  EXPECT_FALSE(MarkHandedOut(*root.Node(), other));
  UnmarkHandedOut(*root.Node(), other);
  EXPECT_TRUE(root.Node()->HandedOut());
  SymScalar held = root;
  held.Reevaluate();
  EXPECT_EQ(owner.asked, 1);
  EXPECT_EQ(held.Value().value, -3.5);
  // A copy of the node is another node, unmarked.
  SymScalar copied = root.Node()->CopyTree();
  ASSERT_NE(copied.Node(), root.Node());
  EXPECT_FALSE(copied.Node()->HandedOut());
  owner.refuse = true;
  held.Reevaluate();
  EXPECT_EQ(owner.asked, 2);
  EXPECT_EQ(held.Value().value, 5.0);
  owner.refuse = false;
  UnmarkHandedOut(*root.Node(), owner);
  EXPECT_FALSE(root.Node()->HandedOut());
  x.SetValue(ZQReal(3.0));
  held.Reevaluate();
  EXPECT_EQ(owner.asked, 2);
  EXPECT_EQ(held.Value().value, 10.0);
  EXPECT_EQ(other.asked, 0);
}

}  // namespace
