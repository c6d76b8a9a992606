// Tests of the integer nodes: texts, zero and one tests, powers, roots, stream body.
#include "engine/nodes/RVInteger.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/ZQBigRational.h"
#include "engine/layout/MUIObject.h"
#include "engine/nodes/CodeGenerator.h"
#include "engine/nodes/IntegerVisitor.h"
#include "engine/nodes/NodeMakers.h"
#include "engine/nodes/tests/support/NumberNodes.h"

namespace RVInteger_test {

namespace {

// No null check follows AsNumeric, so this is for handles known to hold a number node.
const RVNumeric& Num(const SymScalar& handle) {
  return *AsNumeric(handle);
}

// 10^300: more than 60 limbs, so its value is indeterminate, but its sign is known.
const CEString kHuge = CEString(L"1") + CEString(300, L'0');

// One row gives an integer and its expected texts. The linear column also serves the algebra
// systems, and the c column serves C#, Visual Basic and the plain generator.
struct TextCase {
  const wchar_t* digits;
  const wchar_t* linear;
  const wchar_t* c;
  // Java differs from the other columns in three ways: negatives stand without parentheses, 0
  // becomes 0.0, and the 30-digit number is rounded to 15 significant digits with an exponent.
  const wchar_t* java;
  const wchar_t* mathML;
};

const TextCase kTexts[] = {
    {L"-3", L"(-3)", L"(-3.0)", L"-3", L"<cn type = 'integer'>(-3)</cn>"},
    {L"7", L"7", L"7.0", L"7", L"<cn type = 'integer'>7</cn>"},
    {L"0", L"0", L"0.0", L"0.0", L"<cn type = 'integer'>0</cn>"},
    {L"123456789012345678901234567890", L"123456789012345678901234567890",
     L"123456789012345678901234567890.0", L"1.23456789012346e+29",
     L"<cn type = 'integer'>123456789012345678901234567890</cn>"},
    {L"-65536", L"(-65536)", L"(-65536.0)", L"-65536", L"<cn type = 'integer'>(-65536)</cn>"},
};

TEST(RVInteger, PrintsItsDigitsInEveryTarget) {
  DigitsGenerator generator;
  MathMLContentOptions options;
  for (const TextCase& c : kTexts) {
    const SymScalar n = BigIntNode(c.digits);
    const RValue& node = *n.Node();
    EXPECT_EQ(node.PrintLinear(15), c.linear) << c.digits;
    // Exact numbers print all their digits whatever the digits word says.
    EXPECT_EQ(node.PrintLinear(3 | 0x20), c.linear) << c.digits;
    EXPECT_EQ(node.PrintC(), c.c) << c.digits;
    EXPECT_EQ(node.PrintCSharp(), c.c) << c.digits;
    EXPECT_EQ(node.PrintVB(0), c.c) << c.digits;
    EXPECT_EQ(node.PrintWith(generator), c.c) << c.digits;
    EXPECT_EQ(node.PrintJava(0), c.java) << c.digits;
    EXPECT_EQ(node.PrintMathMLContent(options), c.mathML) << c.digits;
    // The indexed flag changes how subscripted names print. A number has no subscript, so both
    // settings must give the same text.
    for (int indexed : {0, 1}) {
      EXPECT_EQ(node.PrintMathematica(indexed), c.linear) << c.digits;
      EXPECT_EQ(node.PrintMaple(indexed), c.linear) << c.digits;
      EXPECT_EQ(node.PrintMuPAD(indexed), c.linear) << c.digits;
      EXPECT_EQ(node.PrintDerive(indexed), c.linear) << c.digits;
      EXPECT_EQ(node.PrintMaxima(indexed), c.linear) << c.digits;
      EXPECT_EQ(node.PrintNSpire(indexed), c.linear) << c.digits;
    }
    // Precedence is 0 for the negative rows as well, whose linear text already brings its own
    // parentheses.
    EXPECT_EQ(node.Precedence(), 0);
  }
}

// The layout shows -3 bare, while the linear text of the same node is (-3). The parentheses
// therefore belong to the text printers and not to the stored number.
TEST(RVInteger, LayoutShowsTheDigitsWithoutParentheses) {
  MathLayoutOptions options;
  EXPECT_EQ(IntNode(-3).Node()->ToMathLayout(options)->LinearText(), L"-3");
  EXPECT_EQ(IntNode(42).Node()->ToMathLayout(options)->LinearText(), L"42");
}

TEST(RVInteger, IntConstructorKeepsEveryValue) {
  // The one-limb form covers -32767 to 32766; everything else takes the two-limb form.
  const int values[] = {0,      1,     -1,    32766,  32767,      -32767,
                        -32768, 65535, 65536, -65536, 2147483647, std::numeric_limits<int>::min()};
  for (int v : values) {
    const RVInteger n(v);
    EXPECT_EQ(n.Value().ToString(), std::to_wstring(v)) << v;
    // A double holds any 32-bit integer exactly, so exact equality is right here and no tolerance
    // is needed.
    EXPECT_EQ(n.ComputeValue(), ZQReal(static_cast<double>(v))) << v;
    // Counts the 16-bit limbs the magnitude needs: 65535 fits in one, 65536 takes two. The cast to
    // long long comes before abs because the magnitude of the smallest int, 2147483648, does not
    // fit in an int.
    EXPECT_EQ(n.Value().LimbCount(), std::abs(static_cast<long long>(v)) < 65536 ? 1 : 2) << v;
  }
}

// Expected answers for one integer. The sign column uses the sign assumption codes: 1 for zero and
// above, 2 for below zero.
struct TestCase {
  const wchar_t* digits;
  bool zero, one, minusOne, small;
  int sign;
};

TEST(RVInteger, ZeroOneAndSignTests) {
  const TestCase cases[] = {
      {L"0", true, false, false, true, 1},
      {L"1", false, true, false, true, 1},
      {L"-1", false, false, true, true, 2},
      {L"2", false, false, false, true, 1},
      {L"32767", false, false, false, true, 1},
      {L"32768", false, false, false, false, 1},
      {L"-5", false, false, false, true, 2},
      {L"-99999999999999999999", false, false, false, false, 2},
  };
  for (const TestCase& c : cases) {
    SymScalar n = BigIntNode(c.digits);
    RValue& node = *n.Node();
    EXPECT_EQ(node.IsZero(), c.zero) << c.digits;
    EXPECT_EQ(node.IsOne(), c.one) << c.digits;
    EXPECT_EQ(node.IsMinusOne(), c.minusOne) << c.digits;
    // The small range ends at 32767: the row for 32768 expects false although the value would fit
    // easily in an int.
    EXPECT_EQ(node.IsSmallInteger(), c.small) << c.digits;
    EXPECT_EQ(node.SignAssumption(), c.sign) << c.digits;
    // LeadingSign gives 1 or -1 where SignAssumption gives 1 or 2. Zero counts as positive in
    // both.
    EXPECT_EQ(node.LeadingSign(), c.sign == 2 ? -1 : 1) << c.digits;
    EXPECT_FALSE(node.IsOneHalf());
    EXPECT_TRUE(node.IsNumber());
    EXPECT_TRUE(node.IsConstantExpression());
    EXPECT_EQ(node.IntegerContent().ToString(), c.digits);
    SymScalar positive;
    // SplitNegation is true for negatives alone. For -5 it answers true and stores 5; for 2 it
    // answers false and stores 2, so the handle is filled either way.
    EXPECT_EQ(node.SplitNegation(positive), c.sign == 2) << c.digits;
    EXPECT_EQ(Shape(positive), Shape(c.sign == 2 ? node.Negate() : n)) << c.digits;
  }
}

TEST(RVInteger, NegateAndCompare) {
  EXPECT_EQ(Shape(IntNode(5).Node()->Negate()), L"i-5");
  EXPECT_EQ(Shape(IntNode(-5).Node()->Negate()), L"i5");
  // Zero has no negative form: its negation has the shape i0 and not i-0.
  EXPECT_EQ(Shape(IntNode(0).Node()->Negate()), L"i0");
  // Two integers are ordered by value: 2 before 3, and -4 equal to another -4.
  EXPECT_EQ(IntNode(2).Node()->CompareKinds(*IntNode(3).Node()), CompareResult::Before);
  EXPECT_EQ(IntNode(3).Node()->CompareKinds(*IntNode(2).Node()), CompareResult::After);
  EXPECT_EQ(IntNode(-4).Node()->CompareKinds(*IntNode(-4).Node()), CompareResult::Equal);
  // Against another kind the type codes decide.
  EXPECT_EQ(IntNode(100).Node()->CompareKinds(*RatNode(1, 2).Node()), CompareResult::Before);
  // The integer 100 comes before the real 1.0 although it is larger. This order serves sorting by
  // kind and must not be read as a numeric comparison.
  EXPECT_EQ(IntNode(100).Node()->CompareKinds(*RealNode(1.0).Node()), CompareResult::Before);
}

// a op b, in both orders, by its shape.
const double kNone = std::numeric_limits<double>::quiet_NaN();

// The value column is checked as well as the shape. Rows whose value is kNone skip that check, for
// instance because the result is infinite, indeterminate or a power left standing.
TEST(RVInteger, IntegerAndInfiniteExponents) {
  // The engine's conventions at the edges are fixed here: 0 to the power 0 and 0 to the power -2
  // are both 0, while 0 to minus infinity is plus infinity. The exponent 65536 leaves the power of
  // 2 unevaluated, whereas 20 on base 10 is multiplied out in full. A base of 1 gives 1 even for
  // an exponent of 21 digits. The huge base shows that a known sign is enough for the limit, even
  // though its own value is indeterminate.
  const PowerCase cases[] = {
      {IntNode(2), IntNode(-1), L"q1/2", 0.5},
      {IntNode(-1), IntNode(-1), L"i-1", -1},
      {IntNode(-1), IntNode(-4), L"i1", 1},
      {IntNode(0), IntNode(-2), L"i0", 0},
      {IntNode(0), IntNode(0), L"i0", 0},
      {IntNode(1), IntNode(-7), L"i1", 1},
      {IntNode(1), BigIntNode(L"100000000000000000000"), L"i1", 1},
      {IntNode(5), IntNode(0), L"i1", 1},
      {IntNode(2), IntNode(10), L"i1024", 1024},
      {IntNode(-2), IntNode(3), L"i-8", -8},
      {IntNode(-2), IntNode(-3), L"q-1/8", -0.125},
      {IntNode(10), IntNode(20), L"i100000000000000000000", 1e20},
      {IntNode(2), IntNode(65536), L"(i2^i65536)", kNone},
      {IntNode(2), InfinityNode(1), L"+inf", kNone},
      {IntNode(-2), InfinityNode(1), L"indet", kNone},
      {IntNode(0), InfinityNode(1), L"i0", 0},
      {IntNode(1), InfinityNode(-1), L"i1", 1},
      // The limits the other way round: 2 to minus infinity vanishes, 0 to it grows.
      {IntNode(2), InfinityNode(-1), L"i0", 0},
      {IntNode(0), InfinityNode(-1), L"+inf", kNone},
      {IntNode(3), IndeterminateNode(), L"indet", kNone},
      {BigIntNode(kHuge), InfinityNode(1), L"+inf", kNone},
      {IntNode(2), RealNode(0.5), L"(i2^r0.5)", std::sqrt(2.0)},
  };
  for (const PowerCase& c : cases) {
    const SymScalar result = Num(c.base).PowerNumber(c.exponent);
    EXPECT_EQ(Shape(result), c.shape) << Shape(c.base) << " ^ " << Shape(c.exponent);
    // NaN is unequal even to itself, so kNone has to be recognized with isnan and not with a
    // comparison.
    if (!std::isnan(c.value)) {
      // The tolerance has a relative and an absolute part. For 1e20 the relative part allows about
      // 1e8; for an expected 0 it vanishes, and the absolute 1e-12 is what remains.
      EXPECT_NEAR(result.Value().value, c.value, 1e-12 * std::fabs(c.value) + 1e-12)
          << Shape(c.base) << " ^ " << Shape(c.exponent);
    }
  }
}

TEST(RVInteger, RootsPullPerfectPowersOutOfTheRadicand) {
  // Prime factors are split off and whole powers move into the number in front. For 12 to 3/2, one
  // whole 12 comes out and the remaining root of 12 is 2 times the root of 3, which gives 24 times
  // the root of 3. For 72 to 1/3, 72 is 2 cubed times 3 squared, which gives 2 times 3 to 2/3. A
  // negative exponent leaves a positive root and a fraction: 12 to -1/2 is the root of 3 times
  // 1/6.
  const PowerCase cases[] = {
      {IntNode(8), RatNode(2, 3), L"i4", 4},
      {IntNode(8), RatNode(1, 3), L"i2", 2},
      {IntNode(8), RatNode(5, 3), L"i32", 32},
      {IntNode(8), RatNode(-1, 3), L"q1/2", 0.5},
      {IntNode(8), RatNode(-2, 3), L"q1/4", 0.25},
      {IntNode(8), RatNode(-5, 3), L"q1/32", 1.0 / 32},
      {IntNode(4), RatNode(3, 2), L"i8", 8},
      {IntNode(12), RatNode(1, 2), L"[(i3^q1/2)*i2]", std::sqrt(12.0)},
      {IntNode(12), RatNode(-1, 2), L"[(i3^q1/2)*q1/6]", 1 / std::sqrt(12.0)},
      {IntNode(12), RatNode(3, 2), L"[(i3^q1/2)*i24]", std::pow(12.0, 1.5)},
      {IntNode(72), RatNode(1, 2), L"[(i2^q1/2)*i6]", std::sqrt(72.0)},
      {IntNode(72), RatNode(1, 3), L"[(i3^q2/3)*i2]", std::cbrt(72.0)},
      {IntNode(2), RatNode(1, 2), L"(i2^q1/2)", std::sqrt(2.0)},
      {IntNode(2), RatNode(-1, 2), L"[(i2^q1/2)*q1/2]", 1 / std::sqrt(2.0)},
      {IntNode(30), RatNode(1, 2), L"[(i5^q1/2)*(i3^q1/2)*(i2^q1/2)]", std::sqrt(30.0)},
      {IntNode(0), RatNode(1, 2), L"i0", 0},
      {IntNode(1), RatNode(1, 2), L"i1", 1},
      {IntNode(541 * 541), RatNode(1, 2), L"i541", 541},
      {IntNode(541 * 547), RatNode(1, 2), L"[(i547^q1/2)*(i541^q1/2)]", std::sqrt(541.0 * 547)},
      // No prime up to 541 divides these: the radicand stays whole.
      {IntNode(547 * 557), RatNode(1, 2), L"(i304679^q1/2)", std::sqrt(547.0 * 557)},
      {IntNode(547 * 547), RatNode(1, 2), L"(i299209^q1/2)", 547},
      {IntNode(2), RatNode(1, 65536), L"(i2^q1/65536)", std::pow(2.0, 1.0 / 65536)},
  };
  for (const PowerCase& c : cases) {
    // Shape and value are both compared: the shape fixes how the result is split and ordered, and
    // the value would expose a wrong factor in front. The root of 547 squared stays unsplit, yet
    // it must still evaluate to 547.
    const SymScalar result = Num(c.base).PowerNumber(c.exponent);
    EXPECT_EQ(Shape(result), c.shape) << Shape(c.base) << " ^ " << Shape(c.exponent);
    EXPECT_NEAR(result.Value().value, c.value, 1e-12 * std::fabs(c.value) + 1e-12)
        << Shape(c.base) << " ^ " << Shape(c.exponent);
  }
}

TEST(RVInteger, PowersOfMinusOneReduceTheExponent) {
  // Since -1 squared is 1, the exponent may move by 2 without changing the power. So 5/2 becomes
  // 1/2, 7/3 becomes 1/3 and -5/2 becomes -1/2. An exponent of -3/2 moves up to 1/2 and -4/3 to
  // 2/3, while 3/2, -1/2 after its reduction, and -1/3 stay as they are. This test does not read
  // the value column.
  const PowerCase cases[] = {
      {IntNode(-1), RatNode(5, 2), L"(i-1^q1/2)", kNone},
      {IntNode(-1), RatNode(1, 2), L"(i-1^q1/2)", kNone},
      {IntNode(-1), RatNode(3, 2), L"(i-1^q3/2)", kNone},
      {IntNode(-1), RatNode(7, 3), L"(i-1^q1/3)", kNone},
      {IntNode(-1), RatNode(-5, 2), L"(i-1^q-1/2)", kNone},
      {IntNode(-1), RatNode(-3, 2), L"(i-1^q1/2)", kNone},
      {IntNode(-1), RatNode(-1, 3), L"(i-1^q-1/3)", kNone},
      {IntNode(-1), RatNode(-4, 3), L"(i-1^q2/3)", kNone},
  };
  for (const PowerCase& c : cases) {
    EXPECT_EQ(Shape(Num(c.base).PowerNumber(c.exponent)), c.shape)
        << Shape(c.base) << " ^ " << Shape(c.exponent);
  }
}

TEST(RVInteger, RootsOfNegativeIntegersKeepAPowerOfMinusOne) {
  // The sign is split off as a power of -1, and the root of the magnitude is taken as for a
  // positive integer. So -8 to 1/3 is 2 times -1 to 1/3; it is not simplified to the real root -2.
  // With -12 and 1/2 the factors stand in the order root of 3, power of -1, then the number 2.
  const PowerCase cases[] = {
      {IntNode(-8), RatNode(1, 3), L"[(i-1^q1/3)*i2]", kNone},
      {IntNode(-4), RatNode(1, 2), L"[(i-1^q1/2)*i2]", kNone},
      {IntNode(-12), RatNode(1, 2), L"[(i3^q1/2)*(i-1^q1/2)*i2]", kNone},
      {IntNode(-2), RatNode(1, 2), L"[(i2^q1/2)*(i-1^q1/2)]", kNone},
      {IntNode(-8), RatNode(-1, 3), L"[(i-1^q-1/3)*q1/2]", kNone},
  };
  for (const PowerCase& c : cases) {
    EXPECT_EQ(Shape(Num(c.base).PowerNumber(c.exponent)), c.shape)
        << Shape(c.base) << " ^ " << Shape(c.exponent);
  }
}

// The inputs a and b, then the expected reduced a, reduced b and common factor.
struct CancelCase {
  int a, b;
  const wchar_t* result;
  const wchar_t* other;
  const wchar_t* common;
};

TEST(RVInteger, CancelCommonFactorDividesOutTheGcd) {
  const CancelCase cases[] = {
      {12, 18, L"i2", L"i3", L"i6"},
      {-4, 6, L"i-2", L"i3", L"i2"},
      {7, 5, L"i7", L"i5", L"i1"},
      {0, 5, L"i0", L"i1", L"i5"},
      // Both 0: no gcd to divide by, so nothing is cancelled.
      {0, 0, L"i0", L"i0", L"i1"},
  };
  for (const CancelCase& c : cases) {
    SymScalar a = IntNode(c.a);
    SymScalar other = IntNode(c.b);
    SymScalar common;
    // Three results come back: the return value is the reduced a, other is overwritten with the
    // reduced b, and common receives the gcd. For -4 and 6 the gcd is 2, so the sign stays with
    // the -2. For 0 and 5 the gcd is 5, which reduces the pair to 0 and 1.
    const SymScalar result = a.Node()->CancelCommonFactor(other, common, false);
    EXPECT_EQ(Shape(result), c.result) << c.a << ", " << c.b;
    EXPECT_EQ(Shape(other), c.other) << c.a << ", " << c.b;
    EXPECT_EQ(Shape(common), c.common) << c.a << ", " << c.b;
  }
}

// Replaces every 3 by 5 and counts what it saw.
class ThreeToFive : public IntegerVisitor {
 public:
  // Counts the integers offered to the visitor, whether or not they are replaced afterwards.
  void Inspect(const ZQBigInteger&) override { ++seen; }
  bool ShouldReplace(const ZQBigInteger& value) override {
    return value.Compare(3) == CompareResult::Equal;
  }
  ZQBigInteger Replacement(const ZQBigInteger&) override { return ZQBigInteger(5); }
  int seen = 0;
};

TEST(RVInteger, VisitIntegersReplacesTheValueInPlaceWhenAsked) {
  SymScalar three = IntNode(3);
  SymScalar four = IntNode(4);
  ThreeToFive visitor;
  // No 3 is found here, so the node keeps its value and the visitor reports no replacement.
  four.Node()->VisitIntegers(visitor);
  EXPECT_FALSE(visitor.Replaced());
  EXPECT_EQ(Shape(four), L"i4");
  three.Node()->VisitIntegers(visitor);
  EXPECT_TRUE(visitor.Replaced());
  // Both integers were inspected once each. The 5 that took the place of the 3 was not offered to
  // the visitor again, or the count would be 3.
  EXPECT_EQ(visitor.seen, 2);
  // The handle was not passed to the visit, so the new value sits in the node itself. Any other
  // handle on that node would show 5 too.
  EXPECT_EQ(Shape(three), L"i5");
}

TEST(RVInteger, StreamBodyIsTheBigIntegerBody) {
  // Head 1 and the stored sign word 0, then flags (bit 0: negative), limb count and limbs.
  std::vector<std::uint8_t> expected;
  AppendInt(expected, 0);
  AppendDouble(expected, -5.0);
  AppendInt(expected, 1);
  AppendInt(expected, 1);
  AppendInt(expected, 0);
  // The flag byte marks -5 as negative, and the magnitude follows separately: one limb, 16 bits
  // wide, low byte first, hence the bytes 5 and 0.
  expected.push_back(0x01);
  AppendInt(expected, 1);
  expected.push_back(5);
  expected.push_back(0);
  const SymScalar minusFive = IntNode(-5);
  EXPECT_EQ(StreamPayload(minusFive), expected);
  EXPECT_EQ(Shape(ReadPayload(expected, 1)), L"i-5");

  // Covers zero, a single limb, and a negative number of several limbs.
  for (const wchar_t* digits : {L"0", L"7", L"-123456789012345678901234567890"}) {
    const SymScalar back = RoundTrip(BigIntNode(digits));
    ASSERT_NE(back.Node(), nullptr) << digits;
    EXPECT_EQ(Shape(back), CEString(L"i") + digits);
  }
}

TEST(RVInteger, SecondHandleOnTheNodeWritesOnlyItsIndex) {
  const SymScalar seven = IntNode(7);
  const SymScalar again = seven;
  // Both handles refer to one node, so the first writes its cache, the index 1, the head and the
  // body, while the second stops after its cache and the same index. A reader has to keep the node
  // under its index to resolve the second handle.
  const Bytes stream = WriteTwoPass(
      [&](ZQWriteFile& out) {
        seven.Write(out);
        again.Write(out);
      },
      [&] { seven.ZeroIndexes(); });
  Bytes expected;
  AppendInt(expected, 0);
  AppendDouble(expected, 7.0);
  AppendInt(expected, 1);
  AppendInt(expected, 1);
  AppendInt(expected, 0);
  expected.push_back(0x00);
  AppendInt(expected, 1);
  expected.push_back(7);
  expected.push_back(0);
  // The second handle repeats the cached value in full but names the node by its index alone.
  AppendInt(expected, 0);
  AppendDouble(expected, 7.0);
  AppendInt(expected, 1);
  EXPECT_EQ(stream, Stream(2, expected));
}

TEST(RVInteger, StoredSignWordTravelsWithTheNode) {
  SymScalar n = IntNode(9);
  // 3 is neither of the codes an integer computes for itself, so it can only come back through the
  // stored word.
  n.Node()->SetSignAssumption(3);
  const SymScalar back = RoundTrip(n);
  ASSERT_NE(back.Node(), nullptr);
  EXPECT_EQ(back.Node()->SignWord(), 3);
  // Numbers compute their sign from the value whatever the stored word says.
  EXPECT_EQ(back.Node()->SignAssumption(), 1);
}

TEST(RVInteger, MakerBuildsIntegers) {
  // -40000 lies outside the one-limb constructor range, so the maker is tested on the wider form.
  const SymScalar n(MakeIntegerNode(-40000));
  EXPECT_EQ(Shape(n), L"i-40000");
  EXPECT_EQ(n.Value(), ZQReal(-40000.0));
}

}  // namespace

}  // namespace RVInteger_test
