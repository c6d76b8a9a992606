// Tests of the indeterminate node: text, value, and that every operation with it stays so.
#include "engine/nodes/RVIndeterminate.h"

#include <gtest/gtest.h>

#include "engine/nodes/tests/support/NumberNodes.h"

namespace RVIndeterminate_test {

namespace {

// Dereferences the AsNumeric result without a null check, so pass only handles that hold a number
// node.
const RVNumeric& Num(const SymScalar& handle) {
  return *AsNumeric(handle);
}

TEST(RVIndeterminate, TextValueAndNegation) {
  const SymScalar indet = IndeterminateNode();
  const RValue& node = *indet.Node();
  EXPECT_EQ(node.PrintLinear(15), L"indeterminate");
  EXPECT_EQ(node.PrintC(), L"NAN");
  EXPECT_EQ(node.PrintJava(0), L"Double.NaN");
  EXPECT_EQ(node.PrintMuPAD(0), L"indeterminate");
  EXPECT_EQ(node.PrintDerive(0), L"indeterminate");
  EXPECT_EQ(node.PrintMathMLContent(MathMLContentOptions()), L"");
  EXPECT_EQ(indet.Value(), ZQReal(ZQReal::Indeterminate));
  EXPECT_TRUE(node.IsNumber());
  // Compares node addresses, not texts: negation has to hand back the same node, not a fresh
  // indeterminate.
  EXPECT_EQ(indet.Node()->Negate().Node(), indet.Node());
}

TEST(RVIndeterminate, AbsorbsEveryOperand) {
  const SymScalar indet = IndeterminateNode();
  // The zero matters twice: 0 times indeterminate must not become 0, and indeterminate to the
  // power 0 must not become 1.
  const SymScalar others[] = {IntNode(0),      IntNode(-7),      RatNode(1, 2),      RealNode(2.5),
                              InfinityNode(1), InfinityNode(-1), IndeterminateNode()};
  for (const SymScalar& other : others) {
    // With the indeterminate on the left the result must be its own node. From the other side only
    // the shape is compared, so another indeterminate node would pass there.
    EXPECT_EQ(Num(indet).MultiplyNumber(other).Node(), indet.Node()) << Shape(other);
    EXPECT_EQ(Num(indet).AddNumber(other).Node(), indet.Node()) << Shape(other);
    EXPECT_EQ(Num(indet).PowerNumber(other).Node(), indet.Node()) << Shape(other);
    // And from the other side, whichever kind meets it first.
    EXPECT_EQ(Shape(Num(other).MultiplyNumber(indet)), L"indet") << Shape(other);
    EXPECT_EQ(Shape(Num(other).AddNumber(indet)), L"indet") << Shape(other);
    EXPECT_EQ(Shape(Num(other).PowerNumber(indet)), L"indet") << Shape(other);
  }
}

TEST(RVIndeterminate, StreamHasNoBody) {
  std::vector<std::uint8_t> expected;
  // The handle's cached value comes first, as a value code and a double. Then follow the node
  // index 1, the kind code 7 and the stored sign word 0, and nothing after them, since the kind
  // alone says everything.
  AppendInt(expected, ZQReal::Indeterminate);
  AppendDouble(expected, 0.0);
  AppendInt(expected, 1);
  AppendInt(expected, 7);
  AppendInt(expected, 0);
  EXPECT_EQ(StreamPayload(IndeterminateNode()), expected);
  EXPECT_EQ(Shape(ReadPayload(expected, 1)), L"indet");
}

}  // namespace

}  // namespace RVIndeterminate_test
