// Tests of the cancel hook and the engine's two exceptions.
#include "engine/core/AlgebraCancel.h"

#include <gtest/gtest.h>

#include "engine/core/AlgebraException.h"
#include "support/StreamTestObjects.h"

namespace {

class TestCanceller : public AlgebraCancel {
 public:
  TestCanceller(bool* stop, int* deaths) : stop_(stop), deaths_(deaths) {}
  ~TestCanceller() override { ++*deaths_; }
  bool ShouldCancel() override {
    ++polls;
    return *stop_;
  }
  int polls = 0;

 private:
  bool* stop_;
  int* deaths_;
};

// An operand walk as the engine's walks do it: poll once before visiting the operands.
int SumOfNumbers(const RefCountPtr<TestStreamNode>& node) {
  AlgebraCancel::CheckCancel();
  int sum = node->number;
  for (const auto& child : node->children) {
    // A handle on the way, released by the unwinding.
    RefCountPtr<TestStreamNode> held(child);
    sum += SumOfNumbers(held);
  }
  return sum;
}

// A tree 1 + (2 + 3) + 4 of four nodes.
RefCountPtr<TestStreamNode> MakeTree() {
  auto make = [](int number) {
    RefCountPtr<TestStreamNode> node(new TestStreamNode);
    node->number = number;
    return node;
  };
  auto root = make(1);
  auto inner = make(2);
  inner->children.push_back(make(3));
  root->children.push_back(inner);
  root->children.push_back(make(4));
  return root;
}

class AlgebraCancelTest : public ::testing::Test {
 protected:
  void TearDown() override { AlgebraCancel::ClearCanceller(); }
};

TEST_F(AlgebraCancelTest, NoCancellerNeverThrows) {
  AlgebraCancel::ClearCanceller();
  EXPECT_NO_THROW(AlgebraCancel::CheckCancel());
  EXPECT_EQ(SumOfNumbers(MakeTree()), 10);
}

TEST_F(AlgebraCancelTest, CancellerSayingGoLetsWalkFinishAlike) {
  bool stop = false;
  int deaths = 0;
  auto* canceller = new TestCanceller(&stop, &deaths);
  AlgebraCancel::SetCanceller(RefCountPtr<AlgebraCancel>(canceller));
  EXPECT_EQ(SumOfNumbers(MakeTree()), 10);
  EXPECT_EQ(canceller->polls, 4);  // once per node visit
  // The hook counts its death in a local of this body: it must go before the local does.
  AlgebraCancel::ClearCanceller();
}

TEST_F(AlgebraCancelTest, CancellerSayingStopUnwindsAndReleasesHandles) {
  bool stop = false;
  int deaths = 0;
  AlgebraCancel::SetCanceller(RefCountPtr<AlgebraCancel>(new TestCanceller(&stop, &deaths)));
  const int aliveBefore = TestStreamNode::alive;
  {
    RefCountPtr<TestStreamNode> tree = MakeTree();
    stop = true;
    EXPECT_THROW(SumOfNumbers(tree), AlgebraCancel::Exception);
  }
  EXPECT_EQ(TestStreamNode::alive, aliveBefore);

  // Clearing the canceller stops the cancelling; the hook stays alive for threads still
  // polling it.
  AlgebraCancel::ClearCanceller();
  EXPECT_EQ(deaths, 0);
  EXPECT_EQ(SumOfNumbers(MakeTree()), 10);
}

TEST_F(AlgebraCancelTest, StopAfterSomeVisitsThrowsFromTheNextWalkStep) {
  struct CountDown : AlgebraCancel {
    int left;
    explicit CountDown(int n) : left(n) {}
    bool ShouldCancel() override { return --left < 0; }
  };
  auto* countDown = new CountDown(3);
  AlgebraCancel::SetCanceller(RefCountPtr<AlgebraCancel>(countDown));
  EXPECT_THROW(SumOfNumbers(MakeTree()), AlgebraCancel::Exception);
  EXPECT_EQ(countDown->left, -1);  // three visits went through, the fourth threw
}

// A thread may still be polling the previous hook: it stays alive, and only the new one is asked.
TEST_F(AlgebraCancelTest, AReplacedCancellerStaysAliveAndIsNoLongerAsked) {
  bool stop = false;
  int deaths = 0;
  auto* first = new TestCanceller(&stop, &deaths);
  auto* second = new TestCanceller(&stop, &deaths);
  AlgebraCancel::SetCanceller(RefCountPtr<AlgebraCancel>(first));
  AlgebraCancel::SetCanceller(RefCountPtr<AlgebraCancel>(second));
  AlgebraCancel::CheckCancel();
  EXPECT_EQ(deaths, 0);
  EXPECT_EQ(first->polls, 0);
  EXPECT_EQ(second->polls, 1);
  AlgebraCancel::ClearCanceller();
  AlgebraCancel::CheckCancel();
  EXPECT_EQ(deaths, 0);
  EXPECT_EQ(second->polls, 1);
}

TEST_F(AlgebraCancelTest, ClearKeepsAHookThatIsHeldElsewhere) {
  bool stop = true;
  int deaths = 0;
  RefCountPtr<AlgebraCancel> mine(new TestCanceller(&stop, &deaths));
  AlgebraCancel::SetCanceller(mine);
  EXPECT_EQ(mine->ReferenceCount(), 2);
  EXPECT_THROW(AlgebraCancel::CheckCancel(), AlgebraCancel::Exception);
  AlgebraCancel::ClearCanceller();
  EXPECT_EQ(deaths, 0);
  EXPECT_NO_THROW(AlgebraCancel::CheckCancel());
}

TEST(AlgebraException, CarriesItsCodeAndIsDistinctFromCancel) {
  EXPECT_EQ(AlgebraException().Code(), 0);
  EXPECT_EQ(AlgebraException(7).Code(), 7);
  bool caughtAsCancel = false;
  try {
    throw AlgebraException();
  } catch (const AlgebraCancel::Exception&) {
    caughtAsCancel = true;
  } catch (const AlgebraException& e) {
    EXPECT_EQ(e.Code(), 0);
  }
  EXPECT_FALSE(caughtAsCancel);
}

}  // namespace
