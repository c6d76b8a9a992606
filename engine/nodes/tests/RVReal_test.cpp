// Tests of the real constant nodes: texts, tests within 1e-8, real powers, stream body.
#include "engine/nodes/RVReal.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/layout/MUIObject.h"
#include "engine/nodes/CodeGenerator.h"
#include "engine/nodes/NodeMakers.h"
#include "engine/nodes/tests/support/NumberNodes.h"

namespace RVReal_test {

namespace {

// Dereferences the result of AsNumeric without a test, so the handle must hold a number node.
const RVNumeric& Num(const SymScalar& handle) {
  return *AsNumeric(handle);
}

struct TextCase {
  double value;
  int digits;
  const wchar_t* linear;
};

TEST(RVReal, LinearTextFollowsTheDigitsWordAndEnclosesNegatives) {
  // The last two rows print as zero, yet -1e-13 is still enclosed: the parentheses follow the sign
  // of the stored value, not the printed digits.
  const TextCase cases[] = {
      {2.5, 15, L"2.5"},
      {-2.5, 15, L"(-2.5)"},
      {1.0 / 3.0, 3, L"0.333"},
      {1.0 / 3.0, 0x20 | 3, L"0.333"},
      {2.0 / 3.0, 0x20 | 2, L"0.67"},
      {1234.5678, 0x20 | 1, L"1234.6"},
      {1e-13, 15, L"0.0"},
      {-1e-13, 15, L"(0.0)"},
  };
  for (const TextCase& c : cases)
    EXPECT_EQ(RealNode(c.value).Node()->PrintLinear(c.digits), c.linear) << c.value;
  // The enclosure also applies to minus infinity, while an indeterminate value has no sign and
  // stays bare.
  EXPECT_EQ(SymScalar(new RVReal(ZQReal(ZQReal::MinusInfinity))).Node()->PrintLinear(15),
            L"(-infinity)");
  EXPECT_EQ(SymScalar(new RVReal(ZQReal(ZQReal::Indeterminate))).Node()->PrintLinear(15),
            L"indeterminate");
}

TEST(RVReal, TargetsTakeTheirOwnDigits) {
  // One third has no finite decimal form, so the text shows how many digits each target asks for:
  // 17 for C and C#, 18 for Java, 15 for the others up to NSpire.
  const SymScalar third = RealNode(1.0 / 3.0);
  const RValue& node = *third.Node();
  EXPECT_EQ(node.PrintC(), L"0.33333333333333331");
  EXPECT_EQ(node.PrintCSharp(), L"0.33333333333333331");
  EXPECT_EQ(node.PrintVB(0), L"0.333333333333333");
  EXPECT_EQ(node.PrintJava(0), L"0.333333333333333315");
  EXPECT_EQ(node.PrintMathematica(0), L"0.333333333333333");
  EXPECT_EQ(node.PrintMaple(0), L"0.333333333333333");
  EXPECT_EQ(node.PrintMuPAD(0), L"0.333333333333333");
  EXPECT_EQ(node.PrintDerive(0), L"0.333333333333333");
  EXPECT_EQ(node.PrintMaxima(0), L"0.333333333333333");
  EXPECT_EQ(node.PrintNSpire(0), L"0.333333333333333");
  DigitsGenerator generator;
  // Here the count comes from the generator and not from the node, so four digits give 0.3333.
  generator.SetSignificantDigits(4);
  EXPECT_EQ(node.PrintWith(generator), L"0.3333");
  MathMLContentOptions options;
  options.digits = 5;
  EXPECT_EQ(node.PrintMathMLContent(options), L"<cn type = 'real'>0.33333</cn>");
  EXPECT_EQ(RealNode(-2.5).Node()->PrintMathMLContent(options), L"<cn type = 'real'>(-2.5)</cn>");
  MathLayoutOptions layout;
  layout.digits = 3;
  EXPECT_EQ(node.ToMathLayout(layout)->LinearText(), L"0.333");
  // The layout writes a negative number without parentheses, unlike the linear text and the MathML
  // content, which enclose it.
  EXPECT_EQ(RealNode(-2.5).Node()->ToMathLayout(layout)->LinearText(), L"-2.5");
  // An infinite real is no infinity node: the extended-real rules print it for MuPAD.
  EXPECT_EQ(SymScalar(new RVReal(ZQReal(ZQReal::MinusInfinity))).Node()->PrintMuPAD(0),
            L"-infinity");
  EXPECT_EQ(SymScalar(new RVReal(ZQReal(ZQReal::PlusInfinity))).Node()->PrintDerive(0), L"inf");
}

// The sign column holds the SignAssumption code: 1 for values from zero upwards, 2 for negative
// ones.
struct TestCase {
  double value;
  bool zero, one;
  int sign;
};

TEST(RVReal, ZeroAndOneWithinTheNodeTolerance) {
  // With a tolerance of 1e-8, 1.000000001 is off by 1e-9 and counts as one, while 0.99999999 lies
  // at the limit and does not. The sign ignores the tolerance: -1e-9 counts as zero but still has
  // the sign code 2.
  const TestCase cases[] = {
      {1.000000001, false, true, 1}, {0.99999999, false, false, 1}, {1e-9, true, false, 1},
      {-1e-9, true, false, 2},       {1e-7, false, false, 1},       {0.0, true, false, 1},
      {-1.0, false, false, 2},
  };
  for (const TestCase& c : cases) {
    const SymScalar r = RealNode(c.value);
    EXPECT_EQ(r.Node()->IsZero(), c.zero) << c.value;
    EXPECT_EQ(r.Node()->IsOne(), c.one) << c.value;
    // This holds for the row -1.0 too: a real node does not report itself as minus one.
    EXPECT_FALSE(r.Node()->IsMinusOne()) << c.value;
    EXPECT_EQ(r.Node()->SignAssumption(), c.sign) << c.value;
    // A real answers 1 even when it is negative, whereas a negative rational answers -1. Code that
    // pulls signs out of products has to use SplitNegation for reals.
    EXPECT_EQ(r.Node()->LeadingSign(), 1) << c.value;
  }
  // Non-finite kinds must fail both tests whatever number is stored beside the kind.
  EXPECT_FALSE(SymScalar(new RVReal(ZQReal(ZQReal::Indeterminate))).Node()->IsZero());
  EXPECT_FALSE(SymScalar(new RVReal(ZQReal(ZQReal::PlusInfinity))).Node()->IsOne());
}

// The greater value comes first, so 2.0 is before 1.0. This is the opposite of the order among
// rationals.
TEST(RVReal, CompareOrdersGreaterValuesFirst) {
  EXPECT_EQ(RealNode(2.0).Node()->CompareKinds(*RealNode(1.0).Node()), CompareResult::Before);
  EXPECT_EQ(RealNode(1.0).Node()->CompareKinds(*RealNode(2.0).Node()), CompareResult::After);
  EXPECT_EQ(RealNode(1.5).Node()->CompareKinds(*RealNode(1.5).Node()), CompareResult::Equal);
  EXPECT_EQ(RealNode(1.5).Node()->CompareKinds(*IntNode(7).Node()), CompareResult::After)
      << "by type code";
}

TEST(RVReal, NegateAndSplitNegation) {
  EXPECT_EQ(Shape(RealNode(2.5).Node()->Negate()), L"r-2.5");
  SymScalar positive;
  EXPECT_TRUE(RealNode(-2.5).Node()->SplitNegation(positive));
  EXPECT_EQ(Shape(positive), L"r2.5");
  const SymScalar r = RealNode(2.5);
  // The argument still holds 2.5 from the previous call. Although this call returns false, it
  // replaces that with the node it was asked about.
  EXPECT_FALSE(r.Node()->SplitNegation(positive));
  EXPECT_EQ(positive.Node(), r.Node());
}

TEST(RVReal, PowersOfARealAreReal) {
  // A real base keeps the result real even when it is whole: 4.0^(1/2) is r2, not i2. An infinite
  // exponent goes by the base: above 1 it grows, between 0 and 1 it shrinks to 0.0, exactly 1
  // stays 1. The root of -4.0 is a real of indeterminate kind, while -0.5 to an infinite power
  // gives the separate indeterminate node. Only shapes are compared, so the rows carry no value.
  const PowerCase cases[] = {
      {RealNode(4.0), RatNode(1, 2), L"r2"},
      {RealNode(2.0), IntNode(-2), L"r0.25"},
      {RealNode(2.0), RealNode(0.5), L"r1.4142135623731"},
      {RealNode(-4.0), RatNode(1, 2), L"rindeterminate"},
      {RealNode(2.0), InfinityNode(1), L"+inf"},
      {RealNode(2.0), InfinityNode(-1), L"r0.0"},
      {RealNode(0.5), InfinityNode(1), L"r0.0"},
      {RealNode(0.5), InfinityNode(-1), L"+inf"},
      {RealNode(1.0), InfinityNode(1), L"r1"},
      {RealNode(-0.5), InfinityNode(1), L"indet"},
      {RealNode(2.0), IndeterminateNode(), L"indet"},
  };
  for (const PowerCase& c : cases) {
    EXPECT_EQ(Shape(Num(c.base).PowerNumber(c.exponent)), c.shape)
        << Shape(c.base) << " ^ " << Shape(c.exponent);
  }
}

TEST(RVReal, StreamBodyIsKindAndValue) {
  // -2.5 appears twice: first as the handle's cached value, then after type code 3 and the sign
  // word as the node's own kind and value.
  std::vector<std::uint8_t> expected;
  AppendInt(expected, 0);
  AppendDouble(expected, -2.5);
  AppendInt(expected, 1);
  AppendInt(expected, 3);
  AppendInt(expected, 0);
  AppendInt(expected, 0);
  AppendDouble(expected, -2.5);
  EXPECT_EQ(StreamPayload(RealNode(-2.5)), expected);
  EXPECT_EQ(Shape(ReadPayload(expected, 1)), L"r-2.5");

  for (ZQReal::Kind kind : {ZQReal::PlusInfinity, ZQReal::MinusInfinity, ZQReal::Indeterminate}) {
    const SymScalar back = RoundTrip(SymScalar(new RVReal(ZQReal(kind))));
    // Stops the test before the next line dereferences the node.
    ASSERT_NE(back.Node(), nullptr) << kind;
    // Asks the node for its own value, so a correct handle cache cannot hide a kind lost from the
    // node's body.
    EXPECT_EQ(dynamic_cast<const RVReal*>(back.Node())->Value(), ZQReal(kind)) << kind;
  }
}

TEST(RVReal, DamagedKindFailsTheRead) {
  // Everything is well formed except the kind word 9 in the node's body. The cached kind in front
  // stays 0, so the failure has to come from reading the body.
  std::vector<std::uint8_t> payload;
  AppendInt(payload, 0);
  AppendDouble(payload, 1.0);
  AppendInt(payload, 1);
  AppendInt(payload, 3);
  AppendInt(payload, 0);
  AppendInt(payload, 9);
  AppendDouble(payload, 1.0);
  bool failed = false;
  ReadPayload(payload, 1, &failed);
  EXPECT_TRUE(failed);
}

TEST(RVReal, MakerBuildsReals) {
  const SymScalar r(MakeRealNode(ZQReal(0.125)));
  EXPECT_EQ(Shape(r), L"r0.125");
  EXPECT_EQ(r.Node()->Precedence(), 0);
}

}  // namespace

}  // namespace RVReal_test
