// Tests of the expression node base: value cache and stamp, sign words, kind order and the table's
// defaults.
#include "engine/nodes/RValue.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/core/EvaluationStamp.h"
#include "engine/core/ZQWriteFile.h"
#include "engine/nodes/CanonicalComparison.h"
#include "engine/nodes/TrigExpander.h"
#include "engine/nodes/tests/support/TestNodes.h"

namespace {

// The node's own body, as int32s, written in two passes like every stream.
std::vector<std::int32_t> WrittenInts(const SymScalar& handle) {
  const RValue& node = *handle.Node();
  ZQMemWriteFile writer;
  // Both passes must write the same node from the same starting state, so the indexes are cleared
  // before the first Write and again before the second.
  handle.ZeroIndexes();
  node.Write(writer);
  writer.BeginWrite();
  handle.ZeroIndexes();
  node.Write(writer);
  RefCountPtr<ZQBufObject> buffer = writer.Buffer();
  // The first 8 bytes of the buffer come before the body and are left out. A 20-byte buffer gives
  // (20 - 8) / 4 = 3 ints, the size of the {0, 0, 3} body expected further down.
  std::vector<std::int32_t> ints((buffer->Size() - 8) / 4);
  std::memcpy(ints.data(), buffer->Data() + 8, ints.size() * 4);
  return ints;
}

TEST(RValueValueCache, NewNodeIsStaleAndRefreshesOncePerGeneration) {
  SymScalar sum = Sum({Var(L"x", 2.0), Var(L"y", 3.0)});
  TestOperator& node = NodeAs<TestOperator>(sum);
  EXPECT_NE(node.Stamp(), EvaluationStamp::Current());

  EXPECT_EQ(node.CurrentValue(), ZQReal(5.0));
  EXPECT_EQ(node.refreshes, 1);
  EXPECT_EQ(node.CurrentValue(), ZQReal(5.0));
  EXPECT_EQ(node.refreshes, 1) << "a second read in the same generation recomputes nothing";

  // Assigning the operand's value tells the sum nothing: its cached 5 stays current until Advance
  // starts a new generation. The next read then computes 10 + 3 = 13.
  NodeAs<TestVariable>(node.operands[0]).value = ZQReal(10.0);
  EvaluationStamp::Advance();
  EXPECT_EQ(node.CurrentValue(), ZQReal(13.0));
  EXPECT_EQ(node.refreshes, 2);

  SymScalar later = Sum({Var(L"z", 1.0)});
  EXPECT_NE(later.Node()->Stamp(), EvaluationStamp::Current()) << "built after the advance";
}

// The shared product is worth 2 * 3 = 6 and is read twice for 6 + 6 = 12. The first read brings
// its stamp up to date, so the second takes the cached value and the counter stays at 1.
TEST(RValueValueCache, SharedOperandIsRefreshedOnceForAllParents) {
  SymScalar shared = Product({Var(L"x", 2.0), Var(L"y", 3.0)});
  SymScalar root = Sum({shared, shared});
  EvaluationStamp::Advance();
  EXPECT_EQ(root.Node()->CurrentValue(), ZQReal(12.0));
  EXPECT_EQ(NodeAs<TestOperator>(shared).refreshes, 1);
}

// The three answers for one stored word. They are not opposites: false means only that the word
// does not promise the property, so an unknown sign answers false to all three, while a positive
// one is non-negative as well.
struct SignCase {
  std::int32_t word;
  bool nonNegative, negative, positive;
};
const SignCase kSignWords[] = {
    {RValue::kSignUnknown, false, false, false},
    {RValue::kSignNonNegative, true, false, false},
    {RValue::kSignNegative, false, true, false},
    {RValue::kSignPositive, true, false, true},
};

TEST(RValueSignWords, HelpersReadTheStoredWord) {
  for (const SignCase& c : kSignWords) {
    SymScalar x = Var(L"x");
    x.Node()->SetSignAssumption(c.word);
    EXPECT_EQ(x.Node()->SignAssumption(), c.word);
    EXPECT_EQ(x.Node()->IsNonNegative(), c.nonNegative) << c.word;
    EXPECT_EQ(x.Node()->IsNegative(), c.negative) << c.word;
    EXPECT_EQ(x.Node()->IsPositive(), c.positive) << c.word;
  }
}

// The type code decides unless the other node is a product or a power; then that node is asked and
// its answer is turned round. Product against x gives After, so x against the product must give
// Before, or the order would depend on which side is asked.
TEST(RValueKindOrder, CompareKindsByTypeCodeWithProductsAndPowersDeciding) {
  struct Case {
    SymScalar a, b;
    CompareResult want;
  };
  using enum CompareResult;
  const Case cases[] = {
      {Var(L"x"), Sum({Var(L"a")}), Before},        // 8 before 12
      {Sum({Var(L"a")}), Var(L"x"), After},         // 12 after 8
      {Sum({Var(L"a")}), Sum({Var(L"b")}), Equal},  // same code, no override
      {Var(L"x"), Product({Var(L"a")}), Before},    // deferred to the product, reversed
      {Product({Var(L"a")}), Var(L"x"), After},     // 13 after 8
      {Op(60, {Var(L"a")}), Power(Var(L"a"), TestInt(2)), After},  // deferred, reversed
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.a.Node()->CompareKinds(*c.b.Node()), c.want)
        << c.a.AsString(15) << " vs " << c.b.AsString(15);
}

TEST(RValueDefaults, NegateIsAProductOfMinusOneAndTheNode) {
  SymScalar node(new TestNode);
  SymScalar negated = node.Node()->Negate();
  ASSERT_EQ(negated.Node()->TypeCode(), 13);
  EXPECT_TRUE(negated.Node()->Operand1().Node()->IsMinusOne());
  EXPECT_EQ(negated.Node()->Operand2().Node(), node.Node());
}

// The call has three results: what is left of the receiver is returned, what is left of the other
// side replaces the second argument, and the shared factor goes into the third. Equal leaves
// therefore give 1, 1 and x.
TEST(RValueDefaults, CancelCommonFactorOfEqualLeaves) {
  SymScalar x = Var(L"x");
  SymScalar other = Var(L"x");  // another node, canonically equal
  SymScalar common(0);
  SymScalar result = x.Node()->CancelCommonFactor(other, common, false);
  EXPECT_TRUE(result.IsOne());
  EXPECT_TRUE(other.IsOne());
  EXPECT_EQ(common.Node(), x.Node());

  SymScalar y = Var(L"y");
  // The second argument can be replaced by the call, so the node is noted first to show that y is
  // left alone when nothing cancels. The handle for the common factor still holds x from the call
  // above and must be overwritten with 1.
  const RValue* yNode = y.Node();
  result = x.Node()->CancelCommonFactor(y, common, false);
  EXPECT_EQ(result.Node(), x.Node());
  EXPECT_EQ(y.Node(), yNode);
  EXPECT_TRUE(common.IsOne());
}

TEST(RValueDefaults, CancelCommonFactorAgainstACompositeLetsItDecide) {
  // x against x*y: the product finds x; x is left with 1 and the product with y.
  SymScalar x = Var(L"x");
  SymScalar y = Var(L"y");
  SymScalar other = Product({Var(L"x"), y});
  SymScalar common(0);
  SymScalar result = x.Node()->CancelCommonFactor(other, common, false);
  EXPECT_TRUE(result.IsOne());
  // With x gone a single factor remains, and the handle then holds y's own node rather than a
  // product of one operand.
  EXPECT_EQ(other.Node(), y.Node());
  // Compared by text because either of the two x nodes would be a correct common factor.
  EXPECT_EQ(common.AsString(15), L"x");
}

// A sum that reports what it was asked to distribute over.
class RecordingSum : public TestOperator {
 public:
  RecordingSum() : TestOperator(12, {Var(L"a"), Var(L"b")}) {}
  SymScalar DistributeTimes(const SymScalar& other) const override {
    factor = other.Node();
    return TestInt(0);
  }
  // A plain pointer that holds no reference, good only while the caller's handle keeps the node
  // alive. It is mutable because DistributeTimes is const.
  mutable const RValue* factor = nullptr;
};

TEST(RValueDefaults, DistributeTimesMultipliesOrHandsOverToASum) {
  SymScalar x = Var(L"x", 2.0);
  SymScalar y = Var(L"y", 5.0);
  SymScalar product = x.Node()->DistributeTimes(y);
  EXPECT_EQ(product.Node()->TypeCode(), 13);
  EXPECT_EQ(product.Value(), ZQReal(10.0));
  SymScalar sum(new RecordingSum);
  x.Node()->DistributeTimes(sum);
  EXPECT_EQ(NodeAs<RecordingSum>(sum).factor, x.Node()) << "the sum distributes x itself";
}

TEST(RValueDefaults, WritingANodeOfCodeZeroWritesAnExtraZero) {
  SymScalar node(new TestNode);
  node.Node()->SetSignAssumption(3);
  // The body is the code 0, the extra 0 and then the sign word 3.
  EXPECT_EQ(WrittenInts(node), (std::vector<std::int32_t>{0, 0, 3}));
  SymScalar x = Var(L"x");
  EXPECT_EQ(WrittenInts(Sum({x}))[0], 12) << "a kind writes its code first";
}

TEST(RValueDefaults, StructuralQueriesOfALeaf) {
  SymScalar node(new TestNode);
  RValue& n = *node.Node();
  EXPECT_EQ(n.TypeCode(), 0);
  EXPECT_EQ(n.Precedence(), 10);
  // A leaf stands in for its own operands, even the fourth, so callers get a usable node back. The
  // null from Operand1Handle is what tells that there is no real operand.
  EXPECT_EQ(n.Operand1().Node(), &n);
  EXPECT_EQ(n.Operand4().Node(), &n);
  EXPECT_EQ(n.Operand1Handle(), nullptr);
  EXPECT_TRUE(n.AllButLastOperand().IsOne());
  EXPECT_TRUE(n.NumericCoefficient().IsOne());
  EXPECT_EQ(n.OperandCount(), 1);
  EXPECT_EQ(n.CopyTree().Node(), &n);
  EXPECT_EQ(n.NormalizeDeep().Node(), &n);
  EXPECT_TRUE(n.IsExpanded());
  EXPECT_FALSE(n.IsConstantExpression());
  EXPECT_TRUE(SymScalar(7).Node()->IsConstantExpression()) << "a number is constant";
  SymScalar rest(0);
  // Coefficient times rest must give the node back, here 1 * n; the numerator and denominator
  // below follow the same rule with n / 1.
  EXPECT_TRUE(n.SplitNumericCoefficient(rest).IsOne());
  EXPECT_EQ(rest.Node(), &n);
  SymScalar numerator(0), denominator(0);
  n.SplitNumDen(numerator, denominator, 1);
  EXPECT_EQ(numerator.Node(), &n);
  EXPECT_TRUE(denominator.IsOne());
  n.UpdateConstantFlag(Var(L"x"));
  EXPECT_EQ(n.ConstantFlag(), RValue::kConstant);
}

// Each query builds a new variable node, so a match rests on canonical equality and not on the
// address.
TEST(RValueDefaults, DerivativeAndDegreeByCanonicalEquality) {
  SymScalar x = Var(L"x");
  EXPECT_TRUE(x.Node()->DerivativeWithRespectTo(Var(L"x")).IsOne());
  EXPECT_TRUE(x.Node()->DerivativeWithRespectTo(Var(L"y")).IsZero());
  EXPECT_EQ(x.Node()->Degree(Var(L"x")), 1);
  EXPECT_EQ(x.Node()->Degree(Var(L"y")), 0);
  // Not interchangeable with DerivativeWithRespectTo, which gives 1 for the same pair.
  EXPECT_TRUE(x.Node()->Derivative(x).IsZero());
}

class RecordingExpander : public TrigExpander {
 public:
  SymScalar ExpandMultiple(const SymScalar& x, std::int16_t) override { return x; }
  SymScalar ExpandSum(const SymScalar& head, const SymScalar&) override { return head; }
  SymScalar ExpandAtom(const SymScalar& x) override {
    atom = x.Node();
    // A value unlike the node passed in, so that printing 42 proves Decompose returns the result
    // of ExpandAtom unchanged.
    return SymScalar(42);
  }
  const RValue* atom = nullptr;
};

TEST(RValueDefaults, DecomposeHandsTheNodeToTheAtomOperation) {
  RecordingExpander expander;
  SymScalar x = Var(L"x");
  EXPECT_EQ(x.Node()->Decompose(expander).AsString(15), L"42");
  EXPECT_EQ(expander.atom, x.Node());
}

}  // namespace
