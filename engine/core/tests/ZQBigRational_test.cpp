// Tests of the big rationals: normalisation, sums, products, comparison and the stream body.
#include "engine/core/ZQBigRational.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/core/ZQReadFile.h"
#include "support/StreamTestObjects.h"

namespace ZQBigRational_test {

namespace {

// A parse failure is recorded but doesn't stop the test: gtest's ASSERT macros can't be used in a
// function that returns a value, so the caller still gets whatever the failed parse left.
ZQBigInteger Big(const wchar_t* text) {
  ZQBigInteger value;
  EXPECT_TRUE(value.FromString(text));
  return value;
}

// Builds through the two-argument constructor, so the result is already normalised; meant for
// parts too wide for an int literal.
ZQBigRational Fraction(const wchar_t* numerator, const wchar_t* denominator) {
  return ZQBigRational(Big(numerator), Big(denominator));
}

// Prints the two parts exactly as stored and reduces nothing, so comparing texts checks the stored
// form as well as the value: 6/-4 and -3/2 give different strings.
std::wstring Text(const ZQBigRational& q) {
  return q.Numerator().ToString() + L"/" + q.Denominator().ToString();
}

struct NormalizeCase {
  const wchar_t* numerator;
  const wchar_t* denominator;
  const wchar_t* want;
};
// The sign moves to the numerator and the gcd is divided out: 6/-4 has gcd 2 and becomes -3/2.
// Zero over any nonzero denominator becomes 0/1. A zero denominator is kept, with the numerator
// cut to its sign, so -5/0 becomes -1/0 while 0/0 stays. In the last row both parts shrink by 90.
const NormalizeCase kNormalized[] = {
    {L"6", L"-4", L"-3/2"},
    {L"-6", L"-4", L"3/2"},
    {L"0", L"5", L"0/1"},
    {L"0", L"-5", L"0/1"},
    {L"0", L"0", L"0/0"},
    {L"5", L"0", L"1/0"},
    {L"-5", L"0", L"-1/0"},
    {L"7", L"1", L"7/1"},
    {L"3541774862152233910272", L"-332041393326771929088", L"-32/3"},
    {L"123456789012345678901234567890", L"98765432109876543210",
     L"1371742100137174210013717421/1097393690109739369"},
};

TEST(ZQBigRational, NormalizesSignAndLowestTerms) {
  for (const auto& c : kNormalized) {
    ZQBigRational q = Fraction(c.numerator, c.denominator);
    EXPECT_EQ(Text(q), c.want);
    EXPECT_FALSE(q.Denominator().IsNegative());
  }
  EXPECT_EQ(Text(ZQBigRational(6, -4)), L"-3/2");
  EXPECT_EQ(Text(ZQBigRational(-32768, 32767)), L"-32768/32767");
  EXPECT_EQ(Text(ZQBigRational(40000, 6)), L"20000/3");  // wider than 16 bits: not cut
  // A default-constructed value is 0/0, not the number zero, which is 0/1.
  EXPECT_EQ(Text(ZQBigRational()), L"0/0");
}

// Integer division by zero yields a special value. If either part is special, normalisation is
// skipped entirely, so even the minus sign of -4 stays in the denominator.
TEST(ZQBigRational, SpecialPartsAreLeftAlone) {
  ZQBigInteger undefined = ZQBigInteger(1) / ZQBigInteger(0);
  ZQBigRational q(undefined, ZQBigInteger(-4));
  EXPECT_TRUE(q.Numerator().IsSpecial());
  EXPECT_EQ(q.Denominator().ToString(), L"-4");
  ZQBigRational r(ZQBigInteger(0), undefined);
  EXPECT_TRUE(r.Denominator().IsSpecial());
}

TEST(ZQBigRational, CopiesAreNotNormalised) {
  ZQBigRational q;
  // The accessors give writable references, so parts set this way stay unreduced until Normalize
  // is called. Copying must carry them over as they are.
  q.Numerator() = ZQBigInteger(6);
  q.Denominator() = ZQBigInteger(-4);
  ZQBigRational copy = q;
  EXPECT_EQ(Text(copy), L"6/-4");
  copy.Normalize();
  EXPECT_EQ(Text(copy), L"-3/2");
}

struct SumCase {
  ZQBigRational a;
  ZQBigRational b;
  const wchar_t* sum;
  const wchar_t* product;
};

TEST(ZQBigRational, SumsAndProducts) {
  // Expected texts are in lowest terms, so results must be reduced too: 2/3 * 3/4 is 6/12 and must
  // read 1/2.
  const SumCase cases[] = {
      {ZQBigRational(1, 6), ZQBigRational(1, 3), L"1/2", L"1/18"},
      {ZQBigRational(1, 2), ZQBigRational(1, 2), L"1/1", L"1/4"},
      {ZQBigRational(2, 3), ZQBigRational(1, 1), L"5/3", L"2/3"},
      {ZQBigRational(1, 1), ZQBigRational(2, 3), L"5/3", L"2/3"},
      {ZQBigRational(1, 1), ZQBigRational(-3, 1), L"-2/1", L"-3/1"},
      {ZQBigRational(2, 3), ZQBigRational(3, 4), L"17/12", L"1/2"},
      {ZQBigRational(-1, 2), ZQBigRational(-2, 1), L"-5/2", L"1/1"},
      {ZQBigRational(-1, 2), ZQBigRational(1, 3), L"-1/6", L"-1/6"},
      {ZQBigRational(1, 4), ZQBigRational(1, 4), L"1/2", L"1/16"},
      {ZQBigRational(1, 4), ZQBigRational(-1, 4), L"0/1", L"-1/16"},
      {ZQBigRational(0, 1), ZQBigRational(5, 7), L"5/7", L"0/1"},
      {Fraction(L"123456789012345678901234567890", L"98765432109876543210"),
       Fraction(L"-5", L"12345678901234567890"),
       L"338701750038103975003810397390302969/270961402499618960247252282",
       L"-33333333336666666667/65843621413168724280658436214"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Text(c.a + c.b), c.sum) << Text(c.a) << " + " << Text(c.b);
    EXPECT_EQ(Text(c.a * c.b), c.product) << Text(c.a) << " * " << Text(c.b);
  }
}

// The sum of two fractions in lowest terms is the cross-product sum reduced by its whole gcd.
TEST(ZQBigRational, SumsAreTheReducedCrossProducts) {
  // The fixed seed gives the same operands on every run, so a failing trial can be repeated.
  std::mt19937_64 random(777);
  const auto draw = [&random](int digits) {
    std::wstring text;
    // The first digit is 1 to 9, so a drawn number is never zero and the denominators built from
    // it are valid.
    for (int k = 0; k < digits; ++k)
      text += static_cast<wchar_t>(L'0' + (k == 0 ? 1 + random() % 9 : random() % 10));
    ZQBigInteger value;
    EXPECT_TRUE(value.FromString(text.c_str()));
    return value;
  };
  for (int trial = 0; trial < 300; ++trial) {
    // Denominators that share factors often: a small shared factor times random values.
    const ZQBigInteger shared = ZQBigInteger(static_cast<int>(2 + random() % 60));
    const ZQBigInteger ad = draw(1 + static_cast<int>(random() % 30)) * shared;
    // Even trials give both denominators the factor shared; odd trials draw this one
    // independently, so common factors are left to chance.
    const ZQBigInteger bd = trial % 2 == 0 ? draw(1 + static_cast<int>(random() % 3)) * shared
                                           : draw(1 + static_cast<int>(random() % 30));
    ZQBigInteger an = draw(1 + static_cast<int>(random() % 30));
    ZQBigInteger bn = draw(1 + static_cast<int>(random() % 30));
    if (trial % 3 == 0) an = -an;
    if (trial % 5 == 0) bn = -bn;
    const ZQBigRational a(an, ad);
    const ZQBigRational b(bn, bd);
    // The expected value uses only integer arithmetic and the normalising constructor, never the
    // rational operator+ under test.
    const ZQBigRational want(a.Numerator() * b.Denominator() + b.Numerator() * a.Denominator(),
                             a.Denominator() * b.Denominator());
    EXPECT_EQ(Text(a + b), Text(want)) << Text(a) << " + " << Text(b);
    EXPECT_EQ(Text(b + a), Text(want)) << Text(b) << " + " << Text(a);
  }
  // A sum that cancels to 0, and one whose reduction goes through the denominators' gcd.
  EXPECT_EQ(Text(ZQBigRational(5, 6) + ZQBigRational(-5, 6)), L"0/1");
  // The denominators share 2, so the sum is 5/30 + 3/30 = 8/30, which still has to be reduced to
  // 4/15.
  EXPECT_EQ(Text(ZQBigRational(1, 6) + ZQBigRational(1, 10)), L"4/15");
}

TEST(ZQBigRational, AddInteger) {
  ZQBigRational q(2, 3);
  // Changes q in place, so the second call starts from 17/3: 17/3 - 18/3 = -1/3.
  q.AddInteger(ZQBigInteger(5));
  EXPECT_EQ(Text(q), L"17/3");
  q.AddInteger(ZQBigInteger(-6));
  EXPECT_EQ(Text(q), L"-1/3");
}

TEST(ZQBigRational, Compare) {
  struct CompareCase {
    ZQBigRational a;
    ZQBigRational b;
    CompareResult want;
  };
  using enum CompareResult;
  // Order follows value, not magnitude: -2/3 is -8/12, which comes after -9/12. The last pair
  // differs by 1/2^64, too little for a double to tell from 1.
  const CompareCase cases[] = {
      {ZQBigRational(-1, 2), ZQBigRational(1, 3), Before},
      {ZQBigRational(1, 3), ZQBigRational(-1, 2), After},
      {ZQBigRational(2, 4), ZQBigRational(1, 2), Equal},
      {ZQBigRational(-2, 3), ZQBigRational(-3, 4), After},
      {ZQBigRational(7, 1), ZQBigRational(22, 3), Before},
      {Fraction(L"18446744073709551617", L"18446744073709551616"), ZQBigRational(1, 1), After},
  };
  for (const auto& c : cases) EXPECT_EQ(c.a.Compare(c.b), c.want) << Text(c.a) << " " << Text(c.b);
}

TEST(ZQBigRational, StreamBody) {
  const Bytes body{0x01, 0x01, 0x00, 0x00, 0x00, 0x03, 0x00,   // numerator -3
                   0x00, 0x01, 0x00, 0x00, 0x00, 0x02, 0x00};  // denominator 2
  // Normalised to -3/2 on construction, so the body holds the reduced parts, numerator first.
  ZQBigRational q(6, -4);
  Bytes stream = WriteTwoPass([&](ZQWriteFile& out) { q.Write(out); });
  // The first 8 bytes precede the body and are left out of the comparison, but Read below is given
  // the whole stream.
  EXPECT_EQ(Bytes(stream.begin() + 8, stream.end()), body);

  ZQMemReadFile in(stream.data(), static_cast<int32_t>(stream.size()), nullptr);
  ZQBigRational back;
  ASSERT_TRUE(back.Read(in));
  EXPECT_EQ(Text(back), L"-3/2");

  // Dropping the last byte leaves the numerator whole and cuts the denominator short; Read must
  // return false and the stream must report the failure as well.
  Bytes cut = Stream(1, Bytes(body.begin(), body.end() - 1));
  ZQMemReadFile damaged(cut.data(), static_cast<int32_t>(cut.size()), nullptr);
  ZQBigRational lost;
  EXPECT_FALSE(lost.Read(damaged));
  EXPECT_TRUE(damaged.Failed());
}

}  // namespace

}  // namespace ZQBigRational_test
