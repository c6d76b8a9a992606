// Tests of the scalar handle: node sharing and release, the value cache, evaluation, copies and
// stream bodies.
#include "engine/nodes/SymScalar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/AlgebraException.h"
#include "engine/core/EvaluationStamp.h"
#include "engine/core/ZQReadFile.h"
#include "engine/core/ZQWriteFile.h"
#include "engine/core/tests/support/StreamTestObjects.h"
#include "engine/nodes/CanonicalComparison.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/RValueFactory.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/tests/support/TestNodes.h"

namespace SymScalar_test {

namespace {

constexpr double kPi = 3.141592653589793;

// An exponent that reports itself as one half.
class HalfNode : public TestNode {
 public:
  ZQReal ComputeValue() const override { return ZQReal(0.5); }
  // The root test below depends on this answer: the same negative base with the exponent 2 is not
  // reported as a root.
  bool IsOneHalf() const override { return true; }
};

// Checks every test for leaked nodes. TearDown runs after the locals of the test body are
// destroyed but before the fixture's own members are, so a handle stored as a fixture member would
// be counted as a leak.
class SymScalarTest : public ::testing::Test {
 protected:
  void SetUp() override { aliveBefore_ = TestNode::alive; }
  void TearDown() override { EXPECT_EQ(TestNode::alive, aliveBefore_) << "nodes leaked"; }

 private:
  int aliveBefore_ = 0;
};

TEST_F(SymScalarTest, ConstructorsMakeIntegersAndRealsWithTheirValues) {
  // A default handle is not empty: it holds an integer node, type code 1, with the value zero.
  SymScalar zero;
  EXPECT_EQ(zero.Node()->TypeCode(), 1);
  EXPECT_TRUE(zero.IsZero());
  EXPECT_EQ(zero.Value(), ZQReal(0.0));
  SymScalar minusThree(-3);
  EXPECT_EQ(minusThree.Value(), ZQReal(-3.0));
  SymScalar real(ZQReal(2.5));
  EXPECT_EQ(real.Node()->TypeCode(), 3);
  EXPECT_EQ(real.Value(), ZQReal(2.5));
  SymScalar fromNode(new TestVariable(L"x", ZQReal(4.0)));
  EXPECT_EQ(fromNode.Value(), ZQReal(4.0)) << "the node's computed value";
  // Here the value is supplied with the node and kept as it is, so the handle says 7 while its
  // node would compute 4.
  SymScalar given(new TestVariable(L"y", ZQReal(4.0)), ZQReal(7.0));
  EXPECT_EQ(given.Value(), ZQReal(7.0)) << "nothing evaluated";
}

TEST_F(SymScalarTest, HandlesShareTheNodeAndTheLastOneDeletesIt) {
  const int before = TestNode::alive;
  {
    SymScalar x = Var(L"x");
    RValue* node = x.Node();
    EXPECT_EQ(node->ReferenceCount(), 1);
    {
      SymScalar copy(x);
      EXPECT_EQ(copy.Node(), node);
      EXPECT_EQ(node->ReferenceCount(), 2);
    }
    EXPECT_EQ(node->ReferenceCount(), 1);
    // Copying a handle creates no node; the scope above changed only the reference count.
    EXPECT_EQ(TestNode::alive, before + 1);
  }
  EXPECT_EQ(TestNode::alive, before);
}

TEST_F(SymScalarTest, CountsStayRightBeyondSixteenBits) {
  SymScalar x = Var(L"x");
  {
    // 70000 copies plus x make 70001 references. A 16-bit count would have wrapped to 70001 -
    // 65536 = 4465 and deleted the node while handles still pointed to it.
    std::vector<SymScalar> many(70000, x);
    EXPECT_EQ(x.Node()->ReferenceCount(), 70001);
  }
  EXPECT_EQ(x.Node()->ReferenceCount(), 1);
  EXPECT_EQ(x.AsString(15), L"x");
}

TEST_F(SymScalarTest, AssignmentBetweenSharersCopiesOnlyTheValue) {
  SymScalar x = Var(L"x");
  // A second handle built from the raw node pointer joins the same count and can carry a different
  // value, 9, from that of x.
  SymScalar same(x.Node(), ZQReal(9.0));
  EXPECT_EQ(x.Node()->ReferenceCount(), 2);
  // Both sides already hold the same node, so the count must stay at 2; only the cached value
  // moves across.
  x = same;
  EXPECT_EQ(x.Node()->ReferenceCount(), 2);
  EXPECT_EQ(x.Value(), ZQReal(9.0));
  x = *&x;
  EXPECT_EQ(x.Node()->ReferenceCount(), 2) << "self-assignment";
}

TEST_F(SymScalarTest, AssigningAnOperandOfTheOwnNodeKeepsTheOperandAlive) {
  // The handle sum is the only owner of the sum node, so overwriting it deletes that node and both
  // operand handles. The new node has to gain its reference before the old one is released, or a
  // would be deleted with them.
  SymScalar sum = Sum({Var(L"a"), Var(L"b")});
  // The source handle lives inside the node that the assignment releases.
  sum = NodeAs<TestOperator>(sum).operands[0];
  EXPECT_EQ(sum.AsString(15), L"a");
  // The operand handle went away with the sum node, so the assigned handle is the only owner left.
  EXPECT_EQ(sum.Node()->ReferenceCount(), 1);
}

TEST_F(SymScalarTest, ValueAtEvaluatesAfreshAndLeavesTheHandleAlone) {
  SymScalar x = Var(L"x", 1.0);
  SymScalar square = Power(x, TestInt(2));
  const ZQReal before = square.Value();
  EXPECT_EQ(square.ValueAt(x, ZQReal(3.0)), ZQReal(9.0));
  EXPECT_EQ(square.Value(), before);
  // The variable's setting was changed exactly twice, to 0 and then back to 1, so the call leaves
  // it as it found it.
  EXPECT_EQ(NodeAs<TestVariable>(x).feedsCacheHistory, (std::vector<int>{0, 1}));
  EXPECT_EQ(NodeAs<TestVariable>(x).value, ZQReal(1.0)) << "the variable's own value stays";

  // Every node depending on x shows the new value in this generation.
  SymScalar sum = Sum({square, x});
  // 4 squared plus 4 is 20. The square is a shared node, so the next check finds its new value,
  // 16, in the node's cache, although the handle named square was not the one evaluated.
  EXPECT_EQ(sum.ValueAt(x, ZQReal(4.0)), ZQReal(20.0));
  EXPECT_EQ(square.Node()->CachedValue(), ZQReal(16.0));

  // The first argument has to be a variable; for an integer the result is zero, with no exception.
  EXPECT_EQ(square.ValueAt(TestInt(5), ZQReal(3.0)), ZQReal(0.0)) << "not a variable";
}

TEST_F(SymScalarTest, ValueAtManySetsEveryVariableInOneGeneration) {
  SymScalar x = Var(L"x"), y = Var(L"y");
  SymScalar product = Product({x, y, x});
  const SymScalar variables[] = {x, y};
  const ZQReal values[] = {ZQReal(2.0), ZQReal(5.0)};
  // The two arrays run in parallel: x is 2 and y is 5, so x*y*x gives 20. The single refresh
  // checked next shows that both variables were set before anything was evaluated; setting them
  // one at a time would have cost two.
  EXPECT_EQ(product.ValueAtMany(variables, values, 2), ZQReal(20.0));
  EXPECT_EQ(NodeAs<TestOperator>(product).refreshes, 1);
}

TEST_F(SymScalarTest, SetValueReachesTheVariableAndSetCachedValueDoesNot) {
  SymScalar x = Var(L"x", 1.0);
  // Changes only the number kept in the handle, so the node still has 1 afterwards. SetValue below
  // changes both.
  x.SetCachedValue(ZQReal(2.0));
  EXPECT_EQ(NodeAs<TestVariable>(x).value, ZQReal(1.0));
  x.SetValue(ZQReal(3.0));
  EXPECT_EQ(x.Value(), ZQReal(3.0));
  EXPECT_EQ(NodeAs<TestVariable>(x).value, ZQReal(3.0));
}

TEST_F(SymScalarTest, NearlyZeroAndConstantText) {
  struct Case {
    ZQReal value;
    bool nearlyZero;
  };
  // The limit lies between 1e-9 and 1e-7 and applies to the magnitude, so the sign does not
  // matter. Infinities and the indeterminate value are not nearly zero.
  const Case cases[] = {{ZQReal(1e-9), true},
                        {ZQReal(-1e-9), true},
                        {ZQReal(1e-7), false},
                        {ZQReal(ZQReal::PlusInfinity), false},
                        {ZQReal(ZQReal::MinusInfinity), false},
                        {ZQReal(ZQReal::Indeterminate), false}};
  for (const Case& c : cases) {
    SymScalar x = Var(L"x");
    x.SetCachedValue(c.value);
    EXPECT_EQ(x.IsNearlyZero(), c.nearlyZero) << c.value.ToString(15);
  }
  EXPECT_EQ(Real(2.5).ConstantValueText(15), L"2.5");
  // A variable gives empty text even when it has a value, because only constants have constant
  // text.
  EXPECT_EQ(Var(L"x", 2.5).ConstantValueText(15), L"");
}

TEST_F(SymScalarTest, RootOfANegativeBase) {
  SymScalar negative = Var(L"a", -4.0);
  SymScalar positive = Var(L"b", 4.0);
  // Two conditions must hold together: an exponent that reports itself as one half, and a base
  // whose value is negative. The next three checks drop the sign, then the exponent, then the
  // power itself.
  EXPECT_TRUE(Power(negative, SymScalar(new HalfNode)).IsRootOfNegative());
  EXPECT_FALSE(Power(positive, SymScalar(new HalfNode)).IsRootOfNegative());
  EXPECT_FALSE(Power(negative, TestInt(2)).IsRootOfNegative());
  EXPECT_FALSE(negative.IsRootOfNegative());
}

TEST_F(SymScalarTest, ForEachOperandPollsTheCancelHookFirst) {
  SymScalar leaf = Var(L"x");
  class Nothing : public SymScalarFunctional {
    void Apply(SymScalar&) override {}
  } nothing;
  // A count of zero throws at the first poll. The leaf has no operands, so the exception can only
  // come from a poll made before any operand is looked at.
  CancellerGuard guard(new CountdownCanceller(0));
  EXPECT_THROW(leaf.ForEachOperand(nothing), AlgebraCancel::Exception);
}

TEST_F(SymScalarTest, CopyTreeCopiesInnerNodesAndSharesLeaves) {
  SymScalar x = Var(L"x");
  SymScalar inner = Product({x, TestInt(2)});
  SymScalar tree = Sum({inner, x});
  // CopyTree replaces the node of the handle it is called on, so a second handle is copied while
  // tree keeps the original for comparison.
  SymScalar copy(tree);
  copy.CopyTree();
  EXPECT_NE(copy.Node(), tree.Node());
  EXPECT_NE(NodeAs<TestOperator>(copy).operands[0].Node(), inner.Node());
  // The leaf stays shared, so setting the variable through one tree is seen in the other. DeepCopy
  // is the call that separates them.
  EXPECT_EQ(NodeAs<TestOperator>(copy).operands[1].Node(), x.Node());
  EXPECT_EQ(copy.AsString(15), tree.AsString(15));
}

TEST_F(SymScalarTest, RationalSimplifyWorksOnACopyOfTheTree) {
  SymScalar x = Var(L"x");
  SymScalar tree = Sum({Product({x, TestInt(2)}), x});
  SymScalar result = tree.RationalSimplify();
  // The text is unchanged for these test nodes, so the checks that follow are about which nodes
  // are new: the sum and the product are, the leaf x is not.
  EXPECT_EQ(result.AsString(15), L"((x*2)+x)");
  EXPECT_NE(result.Node(), tree.Node());
  EXPECT_NE(NodeAs<TestOperator>(result).operands[0].Node(),
            NodeAs<TestOperator>(tree).operands[0].Node());
  EXPECT_EQ(NodeAs<TestOperator>(result).operands[1].Node(), x.Node());
}

TEST_F(SymScalarTest, DeepCopySharesNothingWithItsSourceButKeepsInnerSharing) {
  SymScalar x(std::wstring(L"x"), ZQReal(2.0), false);
  // Built with the engine's own operators instead of test nodes, since the deep copy passes
  // through the stream and needs kinds that can be read back. The node of x occurs twice.
  SymScalar tree = x + x * SymScalar(3);
  // 2 + 2*3 = 8. The number is set on the handle and must arrive with the copy.
  tree.SetCachedValue(ZQReal(8.0));
  SymScalar copy(tree);
  copy.DeepCopy();
  ASSERT_NE(copy.Node(), tree.Node());
  EXPECT_EQ(copy.AsString(15), tree.AsString(15));
  EXPECT_EQ(copy.Value(), ZQReal(8.0));

  SymScalar copiedX = copy.Node()->Operand1();
  EXPECT_NE(copiedX.Node(), x.Node());
  // The x under the sum and the x under the product are one node in the source and must be one
  // node in the copy too; otherwise setting the first would leave the second at its old value.
  EXPECT_EQ(copy.Node()->Operand2().Node()->Operand1().Node(), copiedX.Node())
      << "a node shared inside the tree stays shared inside the copy";

  copiedX.SetValue(ZQReal(10.0));
  // Setting the copied variable to 10 does not reach the source, which still computes 2.
  EXPECT_EQ(x.Node()->ComputeValue(), ZQReal(2.0));
}

TEST_F(SymScalarTest, DeepCopyOfATreeTheStreamCannotCarryLeavesItAlone) {
  SymScalar x(std::wstring(L"x"), ZQReal(2.0), false);
  SymScalar tree = SymScalar(new TestNode) + x;  // code 0: no kind to read back
  RValue* before = tree.Node();
  tree.DeepCopy();
  // The replacement happens only once the whole copy has succeeded, so a failure leaves the
  // original node in the handle.
  EXPECT_EQ(tree.Node(), before);
}

TEST_F(SymScalarTest, BodiesOfHandlesSharingANode) {
  SymScalar seven = TestInt(7);
  std::vector<std::uint8_t> payload;
  AppendInt(payload, 0);  // cached value kind
  AppendDouble(payload, 7.0);
  AppendInt(payload, 1);  // new object, index 1
  AppendInt(payload, 1);  // type code of the integer
  AppendInt(payload, 0);  // sign word
  AppendInt(payload, 7);  // the test integer's body
  AppendInt(payload, 0);  // second handle: cached value, then the index alone
  AppendDouble(payload, 7.0);
  AppendInt(payload, 1);
  // The first argument of Stream is the table size, one more than the number of objects. The first
  // handle carries the node's code, sign word and body after its index; the second has only its
  // cached value and the index.
  EXPECT_EQ(WriteHandles({seven, seven}), Stream(2, payload));
  // Writing must leave nothing behind in the nodes that would alter the next stream, such as an
  // index that is still set.
  EXPECT_EQ(WriteHandles({seven, seven}), WriteHandles({seven, seven})) << "fresh writers agree";
}

TEST_F(SymScalarTest, RealHandleInABlobIsTheFortyEightByteStream) {
  const SymScalar real(ZQReal(2.5));
  ZQMemWriteFile writer;
  for (int pass = 0; pass < 2; ++pass) {
    if (pass == 1) writer.BeginWrite();
    real.ZeroIndexes();
    writer.WriteInt(1);  // blob kind: a scalar
    real.Write(writer);
  }
  // Numbers are little-endian. The sizes add up as 8 for the header, 4 for the blob kind, 12 for
  // the cached value, 12 for index, code and sign word, and 12 for the real's body: 48 in all. The
  // value 2.5 appears twice, once for the handle and once for the node.
  const std::vector<std::uint8_t> expected = {
      0x30, 0x00, 0x00, 0x00,                          // total size 48
      0x02, 0x00, 0x00, 0x00,                          // one object, table size 2
      0x01, 0x00, 0x00, 0x00,                          // blob kind 1
      0x00, 0x00, 0x00, 0x00,                          // cached value kind: finite
      0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04, 0x40,  // cached value 2.5
      0x01, 0x00, 0x00, 0x00,                          // new object, index 1
      0x03, 0x00, 0x00, 0x00,                          // type code of the real
      0x00, 0x00, 0x00, 0x00,                          // sign word
      0x00, 0x00, 0x00, 0x00,                          // real body: kind
      0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04, 0x40,  // value 2.5
  };
  RefCountPtr<ZQBufObject> buffer = writer.Buffer();
  ASSERT_TRUE(buffer);
  EXPECT_EQ(std::vector<std::uint8_t>(buffer->Data(), buffer->Data() + buffer->Size()), expected);

  RValueFactory factory;
  ZQMemReadFile reader(expected.data(), static_cast<std::int32_t>(expected.size()), &factory);
  // The blob kind stands before the scalar and has to be consumed first, or the handle's body
  // would be read from the wrong offset.
  EXPECT_EQ(reader.ReadInt(), 1);
  SymScalar read(0);
  read.Read(reader);
  ASSERT_FALSE(reader.Failed());
  EXPECT_EQ(read.Node()->TypeCode(), 3);
  // The handle is the only owner even though the reader still exists, so the reader keeps no
  // counted reference of its own.
  EXPECT_EQ(read.Node()->ReferenceCount(), 1);
  EXPECT_EQ(read.Value(), ZQReal(2.5));
  EXPECT_EQ(read.Node()->ComputeValue(), ZQReal(2.5));
  EXPECT_EQ(reader.BytesLeft(), 0);
}

TEST_F(SymScalarTest, ReadingKeepsSharedNodesShared) {
  SymScalar x = Var(L"x", 2.0);
  // The node of x is written once and referred to twice more. The handles must be read back in the
  // order they were written, because a bare index refers to an object met earlier in the stream.
  const std::vector<std::uint8_t> bytes = WriteHandles({Sum({x, x}), x});
  TestNodeFactory factory;
  ZQMemReadFile reader(bytes.data(), static_cast<std::int32_t>(bytes.size()), &factory);
  SymScalar sum(0), alone(0);
  sum.Read(reader);
  alone.Read(reader);
  ASSERT_FALSE(reader.Failed());
  EXPECT_EQ(sum.AsString(15), L"(x+x)");
  const TestOperator& node = NodeAs<TestOperator>(sum);
  EXPECT_EQ(node.operands[0].Node(), node.operands[1].Node());
  EXPECT_EQ(alone.Node(), node.operands[0].Node());
  // Two operands of the sum and the handle alone.
  EXPECT_EQ(alone.Node()->ReferenceCount(), 3);
}

TEST_F(SymScalarTest, DamagedBodiesFailTheReadAndLeaveTheHandle) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> payload;
    // The number of new objects in the payload; the header built from it stores one more.
    std::int32_t objects;
    ZQReadError error;
  };
  std::vector<Case> cases;
  {
    std::vector<std::uint8_t> p;  // a value kind the extended reals do not have
    AppendInt(p, 7);
    AppendDouble(p, 0.0);
    AppendInt(p, 0);
    // The node index that follows is 0, which is an error as well. Getting BadCount and not
    // BadReference shows that the value kind is judged first.
    cases.push_back({"bad value kind", p, 0, ZQReadError::BadCount});
  }
  {
    std::vector<std::uint8_t> p;  // a null node reference
    AppendInt(p, 0);
    AppendDouble(p, 0.0);
    AppendInt(p, 0);
    cases.push_back({"null reference", p, 0, ZQReadError::BadReference});
  }
  {
    std::vector<std::uint8_t> p;  // a sum whose only operand is the sum itself
    AppendInt(p, 0);
    AppendDouble(p, 0.0);
    AppendInt(p, 1);
    AppendInt(p, 12);
    AppendInt(p, 0);
    AppendInt(p, 1);  // one operand
    AppendInt(p, 0);
    AppendDouble(p, 0.0);
    // Index 1 is still being read at this point. Accepting it would make the sum its own operand,
    // a cycle that no walk could finish and no reference count could release.
    AppendInt(p, 1);  // the sum again
    cases.push_back({"cycle", p, 1, ZQReadError::BadReference});
  }
  for (const Case& c : cases) {
    const std::vector<std::uint8_t> bytes = Stream(c.objects + 1, c.payload);
    TestNodeFactory factory;
    ZQMemReadFile reader(bytes.data(), static_cast<std::int32_t>(bytes.size()), &factory);
    SymScalar handle(5);
    RValue* before = handle.Node();
    handle.Read(reader);
    EXPECT_TRUE(reader.Failed()) << c.what;
    EXPECT_EQ(reader.Error(), c.error) << c.what;
    // The first two payloads fail before any object is begun, so the handle must keep its node.
    // For the cycle only the failure and its error code are checked.
    if (c.objects == 0) {
      EXPECT_EQ(handle.Node(), before) << c.what;
    }
  }
}

TEST_F(SymScalarTest, AngleValueInRadians) {
  struct Case {
    double angle;
    std::uint8_t flags;
    double radians;
  };
  // Degrees are converted before the supplement is taken: 60 degrees is pi/3, and pi - pi/3 =
  // 2*pi/3. The 90-degree case cannot show that the supplement is applied at all, since 90 is its
  // own supplement.
  const Case cases[] = {
      {1.0, 0, 1.0},
      {90.0, AngleValue::kDegrees, kPi / 2},
      {1.0, AngleValue::kSupplementary, kPi - 1.0},
      {90.0, AngleValue::kDegrees | AngleValue::kSupplementary, kPi / 2},
      {60.0, AngleValue::kDegrees | AngleValue::kSupplementary, 2 * kPi / 3},
  };
  for (const Case& c : cases) {
    AngleValue a(Real(c.angle), c.flags);
    EXPECT_NEAR(a.Radians().value, c.radians, 1e-12) << c.angle << " flags " << int(c.flags);
  }
  AngleValue masked(Real(1.0), 0xFF);
  // Only the two lowest bits are kept; the other six are dropped on construction.
  EXPECT_EQ(masked.flags, 0x03);
  AngleValue copy;
  copy = masked;
  EXPECT_EQ(copy.flags, 0x03);
  // Copying shares the node of the angle, as with any copied handle.
  EXPECT_EQ(copy.angle.Node(), masked.angle.Node());
}

}  // namespace

namespace {

// ----- trees deeper than the stream and the stack allow

// s = s - x repeated: each step nests the tree one level deeper.
SymScalar RunningDifference(int steps) {
  // One x node serves all levels, so a long chain adds depth without adding variables. With x = 1
  // and a start of 0, the value after n steps is -n.
  const SymScalar x(L"x", ZQReal(1.0), false);
  SymScalar s(0);
  for (int i = 0; i < steps; ++i) s = s - x;
  return s;
}

// One rule for writer and reader: what the writer writes reads back, and what the reader would
// refuse the writer refuses, so the deep copy of such a tree fails instead of sharing it.
TEST(SymScalarDeepTrees, WriterRefusesExactlyWhatTheReaderRefuses) {
  // One shallow tree, one just below the depth limit and one above it. The distances of 10 and 100
  // keep the cases off the exact boundary, which this test does not settle.
  for (int steps : {100, ZQReadFile::kMaxObjectDepth - 10, ZQReadFile::kMaxObjectDepth + 100}) {
    SymScalar s = RunningDifference(steps);
    const RValue* before = s.Node();
    ZQMemWriteFile out;
    for (int pass = 0; pass < 2; ++pass) {
      if (pass == 1) out.BeginWrite();
      s.ZeroIndexes();
      s.Write(out);
    }
    // Starts without a node, so that a node present afterwards must have come from the stream.
    SymScalar back(nullptr);
    bool readBack = false;
    // A writer that has failed gives no buffer, and readBack then stays false.
    if (RefCountPtr<ZQBufObject> buffer = out.Buffer()) {
      RValueFactory factory;
      ZQMemReadFile in(buffer->Data(), buffer->Size(), &factory);
      back.Read(in);
      readBack = !in.Failed() && back.Node();
    }
    EXPECT_EQ(readBack, !out.Failed()) << steps;
    EXPECT_EQ(out.Failed(), steps > ZQReadFile::kMaxObjectDepth) << steps;
    EXPECT_EQ(out.Error(), out.Failed() ? ZQWriteError::TooDeep : ZQWriteError::None) << steps;
    const bool copied = s.DeepCopy();
    EXPECT_EQ(copied, readBack) << steps;
    // DeepCopy reports its outcome and also shows it: a new node exactly when it returns true.
    EXPECT_EQ(s.Node() != before, copied) << steps << ": a failed deep copy keeps the tree";
  }
}

// Trees far deeper than any stack: every walk stops with the runaway-computation exception (or
// a failure report) instead of overflowing, and the tree stays usable.
TEST(SymScalarDeepTrees, WalksRefuseTreesTooDeepForTheStack) {
  // Both lengths are well beyond the depth limit. Releasing the chain at the end of each round has
  // to cope with the same depth as the walks.
  for (int steps : {20000, 200000}) {
    SymScalar s = RunningDifference(steps);
    const RValue* before = s.Node();
    EXPECT_THROW(s.ZeroIndexes(), AlgebraException) << steps;
    EXPECT_THROW(s.CopyTree(), AlgebraException) << steps;
    EXPECT_THROW(s.AsString(15), AlgebraException) << steps;
    // This one reports the failure through its result, while the three walks above throw.
    EXPECT_FALSE(s.DeepCopy()) << steps;
    EXPECT_EQ(s.Node(), before) << steps;
    // The value was kept in the handle as the chain was built, so reading it needs no walk and
    // works at any depth: -20000 and -200000.
    EXPECT_DOUBLE_EQ(s.Value().value, -steps) << steps;
  }
}

// The same for chains of functions and of powers, which print through their own families.
TEST(SymScalarDeepTrees, DeepFunctionAndPowerChainsRefuseToPrint) {
  const SymScalar x(L"x", ZQReal(0.5), false);
  SymScalar f = x;
  SymScalar p = x;
  for (int i = 0; i < 20000; ++i) {
    f = sin(f);
    // The chain grows through the base, so each step nests the previous power one level deeper and
    // the exponent stays a plain x.
    p = pow(p, x);
  }
  for (const SymScalar& deep : {f, p}) {
    const CEString kind = deep.Node() == f.Node() ? L"sin" : L"pow";
    EXPECT_THROW(deep.AsString(15), AlgebraException) << kind;
    // The loop variable is const and CopyTree works on the handle itself, so a temporary handle to
    // the same node takes the call.
    EXPECT_THROW(SymScalar(deep).CopyTree(), AlgebraException) << kind;
    EXPECT_FALSE(SymScalar(deep).DeepCopy()) << kind;
  }
  // The MathML output walks the tree on its own path and needs the same depth check as the plain
  // text.
  EXPECT_THROW(p.ToMathMLContent(MathMLContentOptions{}), AlgebraException);
}

}  // namespace

}  // namespace SymScalar_test
