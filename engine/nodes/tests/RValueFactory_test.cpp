// Tests of the node factory: which type codes make nodes.
#include "engine/nodes/RValueFactory.h"

#include <gtest/gtest.h>

#include "engine/nodes/RValue.h"
#include "engine/nodes/tests/support/TestNodes.h"

namespace {

TEST(RValueFactory, CodesWithoutAKindMakeNoNode) {
  // 53, the counting wrapper, is never written as itself; the request codes 49 to 51 are read
  // back as they were written.
  const std::int32_t refused[] = {0, 9, 11, 53, 71, 73, -1, 1000};
  RValueFactory factory;
  for (std::int32_t code : refused) {
    EXPECT_FALSE(RValueFactory::IsCreatableCode(code)) << code;
    EXPECT_EQ(factory.CreateByCode(code), nullptr) << code;
  }
  for (std::int32_t code : {1, 8, 10, 12, 46, 49, 50, 51, 52, 72})
    EXPECT_TRUE(RValueFactory::IsCreatableCode(code));
}

TEST(RValueFactory, MadeNodesAreUnheldUntilAHandleTakesThem) {
  RValueFactory factory;
  RValue* node = static_cast<RValue*>(factory.CreateByCode(12));
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->TypeCode(), 12);
  EXPECT_EQ(node->ReferenceCount(), 0);
  SymScalar handle(node);
  EXPECT_EQ(node->ReferenceCount(), 1);
}

// Every node the engine's table makes reports the code it was made for, so a stream reads back
// the kind it wrote; codes whose kinds are not built yet are refused rather than misread.
TEST(RValueFactory, TheTableMakesTheKindOfEachCode) {
  RValueFactory factory;
  int made = 0;
  for (std::int32_t code = 1; code <= 72; ++code) {
    SymScalar node(static_cast<RValue*>(factory.CreateByCode(code)));
    if (!node.Node()) continue;
    ++made;
    // Code 6 is the stream's spelling of minus infinity, an infinity node of sign -1.
    EXPECT_EQ(node.Node()->TypeCode(), code == 6 ? 5 : code);
  }
  EXPECT_GE(made, 39) << "numbers, variables, sums, products, lists, powers, functions";
}

}  // namespace
