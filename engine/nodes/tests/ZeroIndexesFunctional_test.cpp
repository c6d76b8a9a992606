// Tests of the walk that clears stream sequence indexes before a writing pass.
#include "engine/nodes/ZeroIndexesFunctional.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/ZQWriteFile.h"
#include "engine/nodes/tests/support/TestNodes.h"

namespace {

// Every node of the test tree: a shared product, an intermediate variable with its name and
// definition, and the leaves.
struct Tree {
  SymScalar a = Var(L"a"), b = Var(L"b");
  SymScalar shared = Product({a, b});
  SymScalar u = Intermediate(L"u", Sum({a, TestInt(3)}));
  SymScalar root = Sum({shared, shared, u});

  std::vector<const RValue*> Nodes() const {
    const TestIntermediate& iv = NodeAs<TestIntermediate>(u);
    return {root.Node(),
            shared.Node(),
            a.Node(),
            b.Node(),
            u.Node(),
            iv.name.Node(),
            iv.definition.Node(),
            NodeAs<TestOperator>(iv.definition).operands[1].Node()};
  }
};

TEST(ZeroIndexesFunctional, ResetsTheIndexOfEveryNodeIncludingIntermediateVariables) {
  Tree t;
  ZQMemWriteFile writer;
  t.root.ZeroIndexes();
  t.root.Write(writer);
  for (const RValue* node : t.Nodes()) EXPECT_NE(node->SequenceIndex(), 0) << "written";
  ZeroIndexesFunctional walk;
  walk.Visit(t.root);
  for (const RValue* node : t.Nodes()) EXPECT_EQ(node->SequenceIndex(), 0);
}

TEST(ZeroIndexesFunctional, BothWritingPassesNumberTheObjectsAlike) {
  Tree t;
  ZQMemWriteFile writer;
  t.root.ZeroIndexes();
  t.root.Write(writer);
  const std::int32_t counted = writer.ObjectCount();
  writer.BeginWrite();
  t.root.ZeroIndexes();
  t.root.Write(writer);
  EXPECT_FALSE(writer.Failed());
  EXPECT_EQ(writer.ObjectCount(), counted);
  EXPECT_EQ(counted, 8) << "each distinct node once";
  EXPECT_TRUE(writer.Buffer());

  // Without the reset, the second pass would refer to bodies it never wrote.
  ZQMemWriteFile careless;
  t.root.ZeroIndexes();
  t.root.Write(careless);
  careless.BeginWrite();
  t.root.Write(careless);
  EXPECT_TRUE(careless.Failed());
}

}  // namespace
