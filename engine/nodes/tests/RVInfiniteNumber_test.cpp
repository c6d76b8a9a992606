// Tests of the infinity nodes: values and texts of both signs, powers, stream body.
#include "engine/nodes/RVInfiniteNumber.h"

#include <gtest/gtest.h>

#include "engine/nodes/CodeGenerator.h"
#include "engine/nodes/tests/support/NumberNodes.h"

namespace RVInfiniteNumber_test {

namespace {

// The AsNumeric result is dereferenced unchecked, so the handle must hold a number node.
const RVNumeric& Num(const SymScalar& handle) {
  return *AsNumeric(handle);
}

// One row holds the expected texts for one sign. Two targets have no column of their own: Maple is
// compared with linear, and NSpire with mupad.
struct TextCase {
  int sign;
  const wchar_t* linear;
  const wchar_t* c;
  const wchar_t* cSharp;
  const wchar_t* java;
  // Visual Basic and the base generator, which have no infinity of their own.
  const wchar_t* large;
  const wchar_t* mupad;
  const wchar_t* derive;
  const wchar_t* maxima;
  const wchar_t* mathematica;
  const wchar_t* mathML;
};

TEST(RVInfiniteNumber, BothSignsPrintInEveryTarget) {
  const TextCase cases[] = {
      {1, L"\u221E", L"INFINITY", L"double.PositiveInfinity", L"Double.POSITIVE_INFINITY", L"1e99",
       L"infinity", L"inf", L"inf", L"Infinity", L"<cn type = 'constant'>&infin;</cn>"},
      // The sign is spelled out wherever a target has a spelling for infinity, so that
      // minus infinity never reads back as plus infinity.
      {-1, L"(-\u221E)", L"(-INFINITY)", L"(double.NegativeInfinity)",
       L"(Double.NEGATIVE_INFINITY)", L"-1e99", L"-infinity", L"-inf", L"minf", L"(-Infinity)",
       L"<apply><minus/><cn type = 'constant'>&infin;</cn></apply>"},
  };
  DigitsGenerator generator;
  MathMLContentOptions options;
  for (const TextCase& c : cases) {
    const SymScalar infinity = InfinityNode(c.sign);
    const RValue& node = *infinity.Node();
    EXPECT_EQ(node.PrintLinear(15), c.linear);
    EXPECT_EQ(node.PrintMathematica(0), c.mathematica);
    EXPECT_EQ(node.PrintMaple(0), c.linear);
    EXPECT_EQ(node.PrintJava(0), c.java);
    EXPECT_EQ(node.PrintC(), c.c);
    EXPECT_EQ(node.PrintCSharp(), c.cSharp);
    // The Visual Basic printer and the plain generator both fall back to 1e99 or -1e99, an
    // ordinary large number instead of a named infinity.
    EXPECT_EQ(node.PrintVB(1), c.large);
    EXPECT_EQ(node.PrintWith(generator), c.large);
    EXPECT_EQ(node.PrintMuPAD(0), c.mupad);
    EXPECT_EQ(node.PrintNSpire(0), c.mupad);
    EXPECT_EQ(node.PrintDerive(0), c.derive);
    EXPECT_EQ(node.PrintMaxima(0), c.maxima);
    EXPECT_EQ(node.PrintMathMLContent(options), c.mathML);
  }
}

TEST(RVInfiniteNumber, ValueSignAndNegation) {
  const SymScalar plus = InfinityNode(1);
  const SymScalar minus = InfinityNode(-1);
  EXPECT_EQ(plus.Value(), ZQReal(ZQReal::PlusInfinity));
  EXPECT_EQ(minus.Value(), ZQReal(ZQReal::MinusInfinity));
  EXPECT_EQ(plus.Node()->SignAssumption(), 1);
  // The sign assumption is a code, not a signed number: 1 stands for plus and 2 for minus.
  EXPECT_EQ(minus.Node()->SignAssumption(), 2);
  EXPECT_TRUE(minus.Node()->IsInfinite());
  EXPECT_TRUE(minus.Node()->IsNumber());
  EXPECT_FALSE(plus.Node()->IsZero());
  EXPECT_EQ(Shape(plus.Node()->Negate()), L"-inf");
  EXPECT_EQ(Shape(minus.Node()->Negate()), L"+inf");
  SymScalar positive;
  // For a negative node SplitNegation answers true and stores the positive counterpart in the
  // handle it is given.
  EXPECT_TRUE(minus.Node()->SplitNegation(positive));
  EXPECT_EQ(Shape(positive), L"+inf");
  // The handle is filled even when the answer is false. It then holds the node that was asked,
  // which the address comparison below confirms, so a caller can use it after either answer.
  EXPECT_FALSE(plus.Node()->SplitNegation(positive));
  EXPECT_EQ(positive.Node(), plus.Node());
  EXPECT_EQ(RVInfiniteNumber(0).Sign(), -1) << "a sign of 0 or less is negative";
}

TEST(RVInfiniteNumber, Powers) {
  // For integer exponents on minus infinity, parity picks the sign: 3 gives -inf and 2 gives +inf,
  // while -3 gives 0. An exponent as close to zero as 1e-9 counts as zero and gives 1. The even
  // exponent 40000 gives indeterminate, unlike 2, so parity is not applied to an exponent of that
  // size. Minus infinity to 1/2 and plus infinity to minus infinity have no usable limit here and
  // are indeterminate too.
  const PowerCase cases[] = {
      {InfinityNode(-1), IntNode(3), L"-inf"},
      {InfinityNode(-1), IntNode(2), L"+inf"},
      {InfinityNode(-1), IntNode(-3), L"i0"},
      {InfinityNode(1), RatNode(-1, 2), L"i0"},
      {InfinityNode(1), IntNode(0), L"i1"},
      {InfinityNode(1), RealNode(1e-9), L"i1"},
      {InfinityNode(1), RatNode(1, 2), L"+inf"},
      {InfinityNode(-1), RatNode(1, 2), L"indet"},
      {InfinityNode(-1), IntNode(40000), L"indet"},
      {InfinityNode(1), InfinityNode(1), L"+inf"},
      {InfinityNode(1), InfinityNode(-1), L"indet"},
      {InfinityNode(-1), InfinityNode(1), L"indet"},
      {InfinityNode(1), IndeterminateNode(), L"indet"},
  };
  for (const PowerCase& c : cases) {
    EXPECT_EQ(Shape(Num(c.base).PowerNumber(c.exponent)), c.shape)
        << Shape(c.base) << " ^ " << Shape(c.exponent);
  }
}

TEST(RVInfiniteNumber, StreamWritesCodeFiveAndTheSign) {
  std::vector<std::uint8_t> expected;
  // The handle's cache comes first: the minus infinity code with -1.0 as its double. After the
  // index, the kind code and the sign word comes the body, a single int with the sign.
  AppendInt(expected, ZQReal::MinusInfinity);
  AppendDouble(expected, -1.0);
  AppendInt(expected, 1);
  AppendInt(expected, 5);
  AppendInt(expected, 0);
  AppendInt(expected, -1);
  EXPECT_EQ(StreamPayload(InfinityNode(-1)), expected);
  EXPECT_EQ(Shape(ReadPayload(expected, 1)), L"-inf");
  EXPECT_EQ(Shape(RoundTrip(InfinityNode(1))), L"+inf");

  // Code 6, which no kind writes, reads as a negative infinity.
  std::vector<std::uint8_t> six;
  // The cached value written here, code 0 with 0.0, disagrees with the node that follows. The
  // shape still comes out as -inf, so it is taken from the node and not from the cache.
  AppendInt(six, 0);
  AppendDouble(six, 0.0);
  AppendInt(six, 1);
  AppendInt(six, 6);
  AppendInt(six, 0);
  AppendInt(six, -1);
  EXPECT_EQ(Shape(ReadPayload(six, 1)), L"-inf");
  // Before any body is read, the kind code alone already sets a sign: 6 starts negative and 5
  // positive.
  EXPECT_EQ(Shape(SymScalar(MakeEmptyNumberNode(6))), L"-inf");
  EXPECT_EQ(Shape(SymScalar(MakeEmptyNumberNode(5))), L"+inf");

  // Only +1 and -1 are signs.
  std::vector<std::uint8_t> damaged(expected.begin(), expected.end() - 4);
  // The last four bytes of the good payload are its sign, and a 0 takes their place. The
  // constructor accepts 0 as negative, but the reader has to refuse it.
  AppendInt(damaged, 0);
  bool failed = false;
  // The failure is reported through the flag, so the returned handle is ignored here.
  ReadPayload(damaged, 1, &failed);
  EXPECT_TRUE(failed);
}

}  // namespace

}  // namespace RVInfiniteNumber_test
