// Tests of the rational nodes: texts, powers, floor and ceiling, stream body.
#include "engine/nodes/RVRational.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/ZQBigRational.h"
#include "engine/nodes/CodeGenerator.h"
#include "engine/nodes/tests/support/NumberNodes.h"

namespace {

// Gives access to PowerNumber through the numeric base. AsNumeric returns null for kinds that are
// no number, such as pi, and the result is dereferenced at once, so pass number nodes here.
const RVNumeric& RationalNum(const SymScalar& handle) {
  return *AsNumeric(handle);
}

// For the members that the tests call on RVRational itself, such as Floor and AsSmallFraction. The
// node must really be a rational: RatNode(4, 2) yields an integer node, for which the cast would
// give null.
const RVRational& Rational(const SymScalar& handle) {
  return *dynamic_cast<const RVRational*>(handle.Node());
}

// One fraction with its expected texts. The linear text also serves for Mathematica, Maple, MuPAD,
// Derive, Maxima and NSpire, which keep the exact fraction, while the code targets print a decimal
// value.
struct TextCase {
  int numerator, denominator;
  const wchar_t* linear;
  // C and C#: 17 digits, a negative value enclosed; Visual Basic and the base generator: 15.
  const wchar_t* cExact;
  const wchar_t* c;
  const wchar_t* java;
  const wchar_t* mathML;
};

TEST(RVRational, PrintsTheFractionOrItsValue) {
  const TextCase cases[] = {
      {3, 4, L"3/4", L"0.75", L"0.75", L"0.75", L"<cn type = 'rational'>3<sep/>4</cn>"},
      {-3, 4, L"(-3/4)", L"(-0.75)", L"-0.75", L"-0.75", L"<cn type = 'rational'>-3<sep/>4</cn>"},
      {1, 3, L"1/3", L"0.33333333333333331", L"0.333333333333333", L"0.333333333333333315",
       L"<cn type = 'rational'>1<sep/>3</cn>"},
  };
  DigitsGenerator generator;
  MathMLContentOptions options;
  for (const TextCase& c : cases) {
    // The fractions are already in lowest terms with a positive denominator, so the expected texts
    // show the parts just as the table gives them.
    const SymScalar q = RatNode(c.numerator, c.denominator);
    const RValue& node = *q.Node();
    EXPECT_EQ(node.PrintLinear(15), c.linear);
    EXPECT_EQ(node.PrintLinear(2), c.linear) << "exact: the digits word is not used";
    EXPECT_EQ(node.PrintC(), c.cExact);
    EXPECT_EQ(node.PrintCSharp(), c.cExact);
    EXPECT_EQ(node.PrintVB(1), c.c);
    // Through a generator a negative value is enclosed, so that it stays one operand.
    EXPECT_EQ(node.PrintWith(generator), c.numerator < 0 ? L"(" + CEString(c.c) + L")" : c.c);
    EXPECT_EQ(node.PrintJava(0), c.java);
    EXPECT_EQ(node.PrintMathMLContent(options), c.mathML);
    EXPECT_EQ(node.PrintMathematica(0), c.linear);
    EXPECT_EQ(node.PrintMaple(0), c.linear);
    EXPECT_EQ(node.PrintMuPAD(0), c.linear);
    EXPECT_EQ(node.PrintDerive(0), c.linear);
    EXPECT_EQ(node.PrintMaxima(0), c.linear);
    EXPECT_EQ(node.PrintNSpire(0), c.linear);
  }
}

TEST(RVRational, ConstructorsNormaliseOrTakeTheValueAsItIs) {
  // Building from two parts divides out the common factor and moves the sign to the numerator:
  // 6/-4 becomes -3/2, and 10/4 becomes 5/2.
  EXPECT_EQ(Shape(SymScalar(new RVRational(6, -4))), L"q-3/2");
  EXPECT_EQ(Shape(SymScalar(new RVRational(ZQBigInteger(10), ZQBigInteger(4)))), L"q5/2");
  // Writing the parts through the accessors reduces nothing, and the constructor that takes a
  // ZQBigRational keeps them, so 6/4 stays 6/4. Later tests use this route to obtain fractions
  // that the other constructors would change.
  ZQBigRational raw;
  raw.Numerator() = ZQBigInteger(6);
  raw.Denominator() = ZQBigInteger(4);
  EXPECT_EQ(Shape(SymScalar(new RVRational(raw))), L"q6/4");
  EXPECT_EQ(Shape(SymScalar(new RVRational())), L"q0/0");
  EXPECT_NEAR(RatNode(1, 3).Value().value, 1.0 / 3.0, 1e-12);
  EXPECT_EQ(Shape(RatNode(4, 2)), L"i2") << "a whole fraction is an integer";
}

// Values of fractions whose numerators and denominators are far beyond the double range, against
// their exact values.
TEST(RVRational, ValueOfLargePartsIsTheNearestDouble) {
  const ZQBigInteger tenPow300 = ZQBigInteger(10).Power(300);
  // The sum starts at 1 and the loop adds 1/1 again, so the total is one more than the harmonic
  // number: 1 + 7.48547... = 8.48547... Its parts have more than the 1024 bits a double's exponent
  // can cover, so dividing two converted parts would be infinity over infinity.
  ZQBigRational harmonic(1, 1);  // 1 + 1/1 + 1/2 + ... + 1/1000: some 1440 bits over and under
  for (int k = 1; k <= 1000; ++k) harmonic = harmonic + ZQBigRational(1, k);
  struct Case {
    ZQBigInteger numerator, denominator;
    ZQReal expected;
  };
  // The first row differs from 1 by 1e-300, far below the spacing of doubles, so 1.0 is the
  // nearest one. The last row is about 3.3e599, beyond the largest double, and has to come out as
  // the infinity kind.
  const Case cases[] = {
      {tenPow300 + ZQBigInteger(1), tenPow300, ZQReal(1.0)},
      {harmonic.Numerator(), harmonic.Denominator(), ZQReal(8.4854708605503449)},
      {-harmonic.Numerator(), harmonic.Denominator(), ZQReal(-8.4854708605503449)},
      {ZQBigInteger(7), ZQBigInteger(10), ZQReal(0.7)},  // not 7 times the double of 1/10
      {tenPow300 * tenPow300, ZQBigInteger(3), ZQReal(ZQReal::PlusInfinity)},
  };
  for (const Case& c : cases) {
    const ZQReal value = SymScalar(new RVRational(c.numerator, c.denominator)).Value();
    // Kind and value are compared separately and without a tolerance, since the test demands the
    // nearest double and not merely a close one.
    EXPECT_EQ(value.kind, c.expected.kind) << c.expected.value;
    EXPECT_EQ(value.value, c.expected.value);
  }
}

TEST(RVRational, HalvesSignsAndParts) {
  const SymScalar half = RatNode(1, 2);
  const SymScalar minusHalf = RatNode(-1, 2);
  const SymScalar threeHalves = RatNode(3, 2);
  EXPECT_TRUE(half.Node()->IsOneHalf());
  EXPECT_FALSE(half.Node()->IsMinusOneHalf());
  EXPECT_TRUE(minusHalf.Node()->IsMinusOneHalf());
  EXPECT_FALSE(threeHalves.Node()->IsOneHalf());
  EXPECT_FALSE(half.Node()->IsOne());
  EXPECT_FALSE(half.Node()->IsZero());
  // Two sign conventions meet here: SignAssumption answers 1 for positive and 2 for negative,
  // whereas LeadingSign answers -1 for a negative fraction.
  EXPECT_EQ(half.Node()->SignAssumption(), 1);
  EXPECT_EQ(minusHalf.Node()->SignAssumption(), 2);
  EXPECT_EQ(minusHalf.Node()->LeadingSign(), -1);
  EXPECT_EQ(threeHalves.Node()->DenominatorContent().ToString(), L"2");
  EXPECT_EQ(threeHalves.Node()->IntegerContent().ToString(), L"1");

  SymScalar numerator;
  SymScalar denominator;
  // The sign stays with the numerator, so -3/4 splits into -3 and 4 and the denominator remains
  // positive.
  RatNode(-3, 4).Node()->SplitNumDen(numerator, denominator, 0);
  EXPECT_EQ(Shape(numerator), L"i-3");
  EXPECT_EQ(Shape(denominator), L"i4");

  SymScalar positive;
  // For a negative value the call returns true and hands out the opposite. Otherwise it returns
  // false but still sets the argument, to the very same node, so a caller can use the result in
  // both cases.
  EXPECT_TRUE(minusHalf.Node()->SplitNegation(positive));
  EXPECT_EQ(Shape(positive), L"q1/2");
  EXPECT_FALSE(half.Node()->SplitNegation(positive));
  EXPECT_EQ(positive.Node(), half.Node());
  EXPECT_EQ(Shape(RatNode(-3, 4).Node()->Negate()), L"q3/4");
}

// Rationals sort in ascending order, so -1/2 comes before 1/3. Real nodes do the reverse. 2/6
// equals 1/3 because both are held in lowest terms.
TEST(RVRational, CompareByValueWithinTheKind) {
  EXPECT_EQ(RatNode(-1, 2).Node()->CompareKinds(*RatNode(1, 3).Node()), CompareResult::Before);
  EXPECT_EQ(RatNode(1, 3).Node()->CompareKinds(*RatNode(-1, 2).Node()), CompareResult::After);
  EXPECT_EQ(RatNode(2, 6).Node()->CompareKinds(*RatNode(1, 3).Node()), CompareResult::Equal);
  EXPECT_EQ(RatNode(1, 3).Node()->CompareKinds(*IntNode(-100).Node()), CompareResult::After)
      << "by type code";
}

TEST(RVRational, PowersStayExactAndRootsReduce) {
  // NaN marks the rows whose value is not checked, because the result is infinite, indeterminate,
  // not real or left as a huge power. Their shape is still compared.
  const double kNone = std::nan("");
  // Perfect roots are taken exactly: (4/9)^(-3/2) has the root 2/3, whose cube 8/27 is inverted to
  // 27/8. Other roots move to the numerator: (2/3)^(1/2) becomes 3^(1/2) * 2^(1/2) * 1/3. A
  // negative base under a fractional exponent splits off -1 with that exponent: (-1/8)^(4/3)
  // leaves (-1)^(4/3) * 1/16. The exponent 65536 is not multiplied out.
  const PowerCase cases[] = {
      {RatNode(2, 3), IntNode(-2), L"q9/4", 2.25},
      {RatNode(2, 3), IntNode(3), L"q8/27", 8.0 / 27},
      {RatNode(-1, 2), IntNode(3), L"q-1/8", -0.125},
      {RatNode(-1, 2), IntNode(-3), L"i-8", -8},
      {RatNode(1, 2), IntNode(0), L"i1", 1},
      {RatNode(1, 2), IntNode(65536), L"(q1/2^i65536)", kNone},
      {RatNode(1, 4), RatNode(1, 2), L"q1/2", 0.5},
      {RatNode(4, 9), RatNode(1, 2), L"q2/3", 2.0 / 3},
      {RatNode(8, 27), RatNode(2, 3), L"q4/9", 4.0 / 9},
      {RatNode(4, 9), RatNode(-3, 2), L"q27/8", 27.0 / 8},
      {RatNode(1, 2), RatNode(1, 2), L"[(i2^q1/2)*q1/2]", std::sqrt(0.5)},
      {RatNode(2, 3), RatNode(1, 2), L"[(i3^q1/2)*(i2^q1/2)*q1/3]", std::sqrt(2.0 / 3)},
      {RatNode(-1, 4), RatNode(1, 2), L"[(i-1^q1/2)*q1/2]", kNone},
      {RatNode(-1, 8), RatNode(4, 3), L"[(i-1^q4/3)*q1/16]", kNone},
      // Limits at infinite exponents.
      {RatNode(1, 2), InfinityNode(1), L"i0", 0},
      {RatNode(1, 2), InfinityNode(-1), L"+inf", kNone},
      {RatNode(3, 2), InfinityNode(1), L"+inf", kNone},
      {RatNode(3, 2), InfinityNode(-1), L"i0", 0},
      {RatNode(-1, 2), InfinityNode(1), L"indet", kNone},
      {RatNode(1, 2), IndeterminateNode(), L"indet", kNone},
  };
  for (const PowerCase& c : cases) {
    const SymScalar result = RationalNum(c.base).PowerNumber(c.exponent);
    EXPECT_EQ(Shape(result), c.shape) << Shape(c.base) << " ^ " << Shape(c.exponent);
    // The isnan test is needed because a comparison with NaN fails for every value.
    if (!std::isnan(c.value)) {
      // The relative part scales with the expected value. The added 1e-12 keeps the tolerance
      // above zero for the rows that expect 0.
      EXPECT_NEAR(result.Value().value, c.value, 1e-12 * std::fabs(c.value) + 1e-12)
          << Shape(c.base) << " ^ " << Shape(c.exponent);
    }
  }
}

// Floor and ceiling are given as Shape texts, in which the prefix i stands for an integer node, so
// the kind of the result is checked together with its value.
struct RoundCase {
  int numerator, denominator;
  const wchar_t* floor;
  const wchar_t* ceiling;
};

TEST(RVRational, FloorAndCeiling) {
  // The negative rows tell floor from truncation: -7/2 is -3.5, so its floor is -4, where cutting
  // off the fraction would give -3. Likewise -1/3 lies between -1 and 0.
  const RoundCase cases[] = {
      {7, 2, L"i3", L"i4"},   {-7, 2, L"i-4", L"i-3"}, {1, 3, L"i0", L"i1"},
      {-1, 3, L"i-1", L"i0"}, {-1, 2, L"i-1", L"i0"},
  };
  for (const RoundCase& c : cases) {
    const SymScalar q = RatNode(c.numerator, c.denominator);
    EXPECT_EQ(Shape(Rational(q).Floor()), c.floor) << c.numerator << "/" << c.denominator;
    EXPECT_EQ(Shape(Rational(q).Ceiling()), c.ceiling) << c.numerator << "/" << c.denominator;
  }
  // A whole value read as a fraction (4/1) is its own floor and ceiling.
  ZQBigRational whole;
  // The parts are set directly because RatNode turns a whole fraction into an integer node, which
  // the Rational helper cannot cast.
  whole.Numerator() = ZQBigInteger(4);
  whole.Denominator() = ZQBigInteger(1);
  const SymScalar four(new RVRational(whole));
  EXPECT_EQ(Shape(Rational(four).Floor()), L"i4");
  EXPECT_EQ(Shape(Rational(four).Ceiling()), L"i4");
  const SymScalar empty(new RVRational());
  EXPECT_EQ(Shape(Rational(empty).Floor()), L"indet") << "0/0 has no floor";
}

TEST(RVRational, SmallFractionsFitSixteenBits) {
  std::int16_t p = 0;
  std::int16_t q = 0;
  EXPECT_TRUE(Rational(RatNode(-5, 12)).AsSmallFraction(p, q));
  EXPECT_EQ(p, -5);
  EXPECT_EQ(q, 12);
  // 40000 is above 32767, the largest 16-bit signed value, so the call reports failure. One part
  // out of range is enough, as the numerator 1 would fit.
  const SymScalar big(new RVRational(ZQBigInteger(1), ZQBigInteger(40000)));
  EXPECT_FALSE(Rational(big).AsSmallFraction(p, q));
}

TEST(RVRational, StreamBodyIsNumeratorThenDenominator) {
  // The common beginning of a node's stream: cached value kind and value, index 1, type code 2 and
  // sign word. The two parts follow.
  std::vector<std::uint8_t> expected;
  AppendInt(expected, 0);
  AppendDouble(expected, 0.75);
  AppendInt(expected, 1);
  AppendInt(expected, 2);
  AppendInt(expected, 0);
  // Both parts have the same layout and differ in one byte, so an exchange of numerator and
  // denominator would show.
  for (std::uint8_t part : {3, 4}) {
    expected.push_back(0);
    AppendInt(expected, 1);
    expected.push_back(part);
    expected.push_back(0);
  }
  const SymScalar q = RatNode(3, 4);
  EXPECT_EQ(StreamPayload(q), expected);
  EXPECT_EQ(Shape(ReadPayload(expected, 1)), L"q3/4");
  // The round trip adds a negative numerator, which the byte comparison above does not cover.
  EXPECT_EQ(Shape(RoundTrip(RatNode(-22, 7))), L"q-22/7");
}

}  // namespace
