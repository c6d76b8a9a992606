// Tests of the big integers against independently computed values: arithmetic, text, stream.
#include "engine/core/ZQBigInteger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cwchar>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/core/AlgebraCancel.h"
#include "engine/core/ZQReadFile.h"
#include "support/StreamTestObjects.h"

namespace ZQBigInteger_test {

namespace {

// Checks big integers, kept as a sign flag and 16-bit limbs with the lowest first, against fixed
// decimal values, the compiler's 128-bit arithmetic, a second gcd method and algebraic identities.
// Operands enter as decimal text through Big or as raw stream bytes through FromBody, which
// reaches limb counts and flag bits that arithmetic would not produce quickly. Results are
// compared as text, as limbs or as body bytes, so the parser, the writer and the stream code
// support most of the other checks. The generators start from fixed seeds, so a failing round can
// be repeated.
ZQBigInteger Big(const wchar_t* text) {
  ZQBigInteger value;
  // A failed parse is recorded but does not end the test: value stays at its initial zero, and
  // later mismatches may only follow from this one. Narrowing each wchar_t for the message is
  // enough for plain digits.
  EXPECT_TRUE(value.FromString(text)) << "unparsed: " << std::string(text, text + wcslen(text));
  return value;
}

// Lowest limb first and nothing trimmed, so a surplus zero limb at the top shows up as an extra
// element. The sign is not included: 65536 and -65536 both give {0, 1}, and tests that care look
// at Flags as well.
std::vector<uint16_t> LimbsOf(const ZQBigInteger& x) {
  std::vector<uint16_t> limbs;
  for (int i = 0; i < x.LimbCount(); ++i) limbs.push_back(x.Limb(i));
  return limbs;
}

// The body bytes alone: the stream written by the two-pass driver without its 8-byte header.
Bytes BodyOf(const ZQBigInteger& x) {
  Bytes stream = WriteTwoPass([&](ZQWriteFile& out) { x.Write(out); });
  // Relies on the header being exactly 8 bytes; with another length, header bytes would turn up in
  // the body or body bytes would be cut off.
  return Bytes(stream.begin() + 8, stream.end());
}

// Builds the body by hand, without Write, so that the two can be compared: a flags byte, a
// four-byte count, then each limb low byte first. Flags 1 with {0x1234} gives 01, 01 00 00 00, 34
// 12. The limbs go in as given, so leading zeros, an empty list or too many limbs can be fed to
// Read.
Bytes LimbBody(uint8_t flags, const std::vector<uint16_t>& limbs) {
  Bytes body{flags};
  AppendInt(body, static_cast<int32_t>(limbs.size()));
  for (uint16_t limb : limbs) {
    body.push_back(static_cast<uint8_t>(limb & 0xFF));
    body.push_back(static_cast<uint8_t>(limb >> 8));
  }
  return body;
}

// A value read from a hand-built body; the limb counts used here are beyond what arithmetic
// in a test can reach quickly.
ZQBigInteger FromBody(const Bytes& body) {
  Bytes stream = Stream(1, body);
  ZQMemReadFile in(stream.data(), static_cast<int32_t>(stream.size()), nullptr);
  ZQBigInteger value;
  // Read's return value and the reader's own failure state are two separate reports, and a good
  // body must satisfy both.
  EXPECT_TRUE(value.Read(in));
  EXPECT_FALSE(in.Failed());
  return value;
}

// Makes a value in the overflow state. The only non-zero limb is number 65533, and multiplying by
// one more limb may need 65534 + 1 = 65535 limbs, which a product refuses. The limb counts decide
// this, not the real size: three times this value would still fit in 65534 limbs.
ZQBigInteger Overflowed() {
  std::vector<uint16_t> limbs(65534, 0);
  limbs.back() = 1;
  ZQBigInteger value = FromBody(LimbBody(0, limbs));
  value.Multiply(ZQBigInteger(static_cast<int16_t>(3)));
  return value;
}

// The difference is a - b, so the order of the operands matters: -7 and -9 give the sum -16 and
// the difference 2.
struct BinaryCase {
  const wchar_t* a;
  const wchar_t* b;
  const wchar_t* sum;
  const wchar_t* difference;
};
// The operands sit at the edges of limbs and words, where one unit ripples through many limbs.
// 281474976645120 is 2^48 - 2^16, limbs {0, FFFF, FFFF}; adding 65536 carries through both full
// limbs into a fourth. 2^80 + 5 plus -(2^80 + 3) goes the other way: the high limbs cancel and
// only 2 is left.
const BinaryCase kAddSubtract[] = {
    {L"65535", L"1", L"65536", L"65534"},
    {L"65536", L"-1", L"65535", L"65537"},
    {L"18446744073709551615", L"1", L"18446744073709551616", L"18446744073709551614"},
    {L"18446744073709551616", L"-1", L"18446744073709551615", L"18446744073709551617"},
    {L"18446744073709551616", L"1", L"18446744073709551617", L"18446744073709551615"},
    {L"-18446744073709551616", L"1", L"-18446744073709551615", L"-18446744073709551617"},
    {L"340282366920938463463374607431768211455", L"340282366920938463463374607431768211455",
     L"680564733841876926926749214863536422910", L"0"},
    {L"1208925819614629174706181", L"-1208925819614629174706179", L"2",
     L"2417851639229258349412360"},
    {L"-1208925819614629174706181", L"1208925819614629174706181", L"0",
     L"-2417851639229258349412362"},
    {L"123456789012345678901234567890", L"-987654321098765432109876543210",
     L"-864197532086419753208641975320", L"1111111110111111111011111111100"},
    {L"0", L"-5", L"-5", L"5"},
    {L"-7", L"-9", L"-16", L"2"},
    {L"281474976645120", L"65536", L"281474976710656", L"281474976579584"},
    {L"-18446744073709551615", L"-1", L"-18446744073709551616", L"-18446744073709551614"},
};

TEST(ZQBigIntegerArithmetic, AddAndSubtractCarryAndBorrowAcrossLimbs) {
  for (const auto& c : kAddSubtract) {
    EXPECT_EQ((Big(c.a) + Big(c.b)).ToString(), c.sum);
    EXPECT_EQ((Big(c.a) - Big(c.b)).ToString(), c.difference);
    // Add overwrites its left operand, so it gets a value of its own and must reach the same sum
    // as the operator.
    ZQBigInteger inPlace = Big(c.a);
    inPlace.Add(Big(c.b));
    EXPECT_EQ(inPlace.ToString(), c.sum);
  }
}

// A normalised result has no zero limbs at the top, holds zero as a single zero limb and carries
// no minus sign on zero. So 65536 - 1 has to shrink from {0, 1} to {65535}. Without this, equal
// numbers would be written as different stream bytes, because the limb count and the flags are
// part of the body.
TEST(ZQBigIntegerArithmetic, ResultsAreNormalised) {
  EXPECT_EQ(LimbsOf(Big(L"65535") + ZQBigInteger(1)), (std::vector<uint16_t>{0, 1}));
  EXPECT_EQ(LimbsOf(Big(L"65536") - ZQBigInteger(1)), (std::vector<uint16_t>{65535}));
  ZQBigInteger zero = Big(L"-1208925819614629174706181") + Big(L"1208925819614629174706181");
  EXPECT_EQ(LimbsOf(zero), (std::vector<uint16_t>{0}));
  EXPECT_EQ(zero.Flags(), 0);
  // The signs differ, so the usual sign rule alone would make this product negative.
  ZQBigInteger negativeZero = Big(L"-5") * ZQBigInteger(0);
  EXPECT_EQ(negativeZero.Flags(), 0);
  EXPECT_EQ((-ZQBigInteger(0)).Flags(), 0);
  // A zero carrying the negative flag (the flag constructor keeps it) adds as plus zero.
  ZQBigInteger flaggedZero(static_cast<uint16_t>(0), true);
  flaggedZero.Add(ZQBigInteger(5));
  EXPECT_EQ(flaggedZero.ToString(), L"5");
  EXPECT_EQ(flaggedZero.Flags(), 0);
}

// When the operand is the target itself, a limb or sign stored too early would be read again as
// input. With x = -(2^64 + 1), x + x is -(2^65 + 2) and x - x is 0; y = 2^64 + 1 squares to 2^128
// + 2^65 + 1.
TEST(ZQBigIntegerArithmetic, OperandMayBeItself) {
  ZQBigInteger x = Big(L"-18446744073709551617");
  x.Add(x);
  EXPECT_EQ(x.ToString(), L"-36893488147419103234");
  x.Subtract(x);
  EXPECT_EQ(x.ToString(), L"0");
  ZQBigInteger y = Big(L"18446744073709551617");
  y.Multiply(y);
  EXPECT_EQ(y.ToString(), L"340282366920938463500268095579187314689");
}

struct ProductCase {
  const wchar_t* a;
  const wchar_t* b;
  const wchar_t* product;
};
// The first rows push the carries to their limit: 65535 * 65535 is 0xFFFE0001, the largest product
// of two limbs, and the square of 2^64 - 1 is the same case for 64-bit words. The row without a
// minus sign before the long ones multiplies 2^160 - 1 by 2^96 + 12345, operands of different
// length.
const ProductCase kProducts[] = {
    {L"65535", L"65535", L"4294836225"},
    {L"18446744073709551615", L"18446744073709551615", L"340282366920938463426481119284349108225"},
    {L"-18446744073709551615", L"4294967297", L"-79228162532711081662958534655"},
    {L"123456789012345678901234567890", L"987654321098765432109876543210",
     L"121932631137021795226185032733622923332237463801111263526900"},
    {L"0", L"-5", L"0"},
    {L"-3", L"-7", L"21"},
    {L"1461501637330902918203684832716283019655932542975", L"79228162514264337593543962681",
     L"115792089237316195423571003050925620703266509890050595759457197322806828715975"},
    {L"1162176698499461799863885380952704064906069441605",
     L"-952945392814830914824331146883906616026254614494",
     L"-1107490930471812939086153138642032207805081169813784060545031580534313502991060766190133119"
     L"622870"},
    {L"-4268957099851694906026427113573980726216105055383152460615434544790493201285519699014296111"
     L"45887815747499427892249368860948494538571974695987466773503829150912887696017286003321701569"
     L"03978329846972339642357836364378490940104554832677345033803502051553794657572954203809391042"
     L"16586582953917144831252465515047076236543713364542100664062048266890075735666643006936235517"
     L"21831680479132637383956234429251582575432313357003900641171088396248900649299246676666346992"
     L"15940206134136355519904",
     L"-5742426909125580506410269526429250633643792656053283764924826933670571141834379739854084878"
     L"91151562284857794059438965582846021197719599227238374010210872450366068734562075899036205725"
     L"0762970024637896105218913032911383551567772220261845168951",
     L"24514174124091070532067472701073789330267047657020926501234712222946615982196367153977770929"
     L"80595933831702201265831514485304532452267653857126542275084376745701826827342973511452020221"
     L"30589495987451372573408104579064852570387875508544401343040112697573258171461295850252041546"
     L"17960413531482975032776534667838559983663184372933006256317629039706250665916226115238890076"
     L"06227480828619368073552392485358039962543502991817760549675996604621521007928273858485478458"
     L"48123380160321095226898055438173373649305642084272572548820647936576874517217189321487276740"
     L"89832369708803462718224604368329497032077615148245816048714154484839239110138769621230322983"
     L"9007217287685099504880661239732188416152414986689705562855848846460664323300704"},
};

TEST(ZQBigIntegerArithmetic, MultiplyMultiLimbValues) {
  for (const auto& c : kProducts) {
    // Both orders are tried because the operands can differ in length and sign, and the product
    // must not depend on which one comes first.
    EXPECT_EQ((Big(c.a) * Big(c.b)).ToString(), c.product);
    EXPECT_EQ((Big(c.b) * Big(c.a)).ToString(), c.product);
  }
}

TEST(ZQBigIntegerArithmetic, MultiplyAndDivideSmall) {
  ZQBigInteger x = Big(L"281474976710655");  // three limbs of 65535
  // Multiplying 2^48 - 1 by 65535 needs a fourth limb, and the division below has to drop it
  // again.
  x.MultiplySmall(65535);
  EXPECT_EQ(x.ToString(), L"18446462598732775425");
  EXPECT_EQ(x.LimbCount(), 4);
  // Starts at a non-zero value, so that an exact division has to store the 0 itself.
  uint16_t remainder = 7;
  ASSERT_TRUE(x.DivideSmall(65535, remainder));
  EXPECT_EQ(x.ToString(), L"281474976710655");
  EXPECT_EQ(remainder, 0);
  ZQBigInteger y = Big(L"-1000001");
  // The remainder is unsigned and belongs to the magnitude: -1000001 by 1000 leaves 1 here,
  // whereas DivMod gives a remainder the sign of the dividend.
  ASSERT_TRUE(y.DivideSmall(1000, remainder));
  EXPECT_EQ(y.ToString(), L"-1000");
  EXPECT_EQ(remainder, 1);
  ASSERT_TRUE(y.DivideSmall(1, remainder));
  EXPECT_EQ(y.ToString(), L"-1000");
  EXPECT_EQ(remainder, 0);
  // The value is -1000 at this point, so multiplying by 0 has to clear the minus sign as well as
  // the limbs.
  y.MultiplySmall(0);
  EXPECT_EQ(y.ToString(), L"0");
  EXPECT_EQ(y.Flags(), 0);
}

// The four values satisfy quotient * divisor + remainder = dividend: for -7 and 2 that is -3 * 2 +
// -1 = -7.
struct DivisionCase {
  const wchar_t* dividend;
  const wchar_t* divisor;
  const wchar_t* quotient;
  const wchar_t* remainder;
};
// Truncating division, the remainder with the dividend's sign. The last six cases drive the
// quotient-digit estimate into its corrections and into the add-back step.
const DivisionCase kDivisions[] = {
    {L"-7", L"2", L"-3", L"-1"},
    {L"7", L"2", L"3", L"1"},
    {L"7", L"-2", L"-3", L"1"},
    {L"-7", L"-2", L"3", L"-1"},
    {L"18446744073709551616", L"3", L"6148914691236517205", L"1"},
    {L"18446744073709551615", L"65535", L"281479271743489", L"0"},
    {L"5", L"1099511627776", L"0", L"5"},
    {L"-5", L"1099511627776", L"0", L"-5"},
    {L"340282366920938463463374607431768211456", L"18446744073709551617", L"18446744073709551615",
     L"1"},
    {L"79228162514264337593543962681", L"9223372036854775815", L"8589934591",
     L"9223371976725246016"},
    {L"1099511627777", L"1099511627778", L"0", L"1099511627777"},
    {L"121932631137021795226185032733622923332237463801111263526917",
     L"123456789012345678901234567890", L"987654321098765432109876543210", L"17"},
    {L"-121932631137021795226185032733622923332237463801111263526917",
     L"123456789012345678901234567890", L"-987654321098765432109876543210", L"-17"},
    {L"42689570998516949060264271135739807262161050553831524606154345447904932012855196990142961114"
     L"58878157474994278922493688609484945385719746959874667735038291509128876960172860033217015690"
     L"39783298469723396423578363643784909401045548326773450338035020515537946575729542038093910421"
     L"65865829539171448312524655150470762365437133645421006640620482668900757356666430069362355172"
     L"18316804791326373839562344292515825754323133570039006411710883962489006492992466766663469921"
     L"5940206134136355519904",
     L"57424269091255805064102695264292506336437926560532837649248269336705711418343797398540848789"
     L"11515622848577940594389655828460211977195992272383740102108724503660687345620758990362057250"
     L"762970024637896105218913032911383551567772220261845168951",
     L"74340643205535270485064249619107514967288972883991217283951676408888066542214456242856315142"
     L"24420339004438479771990081860535592286817420270226897224092100868464739756296400692370013757"
     L"242103655458668923026364038775325054977114238099343981540",
     L"42122434305691876902754237836915576052607488212468162258391650444048835715911446148077510656"
     L"12351540138593077350551843725649297896414045119844466452118242442238103614661506701434867519"
     L"383459157278363322077725410532096619785021365530030355364"},
    {L"-4268957099851694906026427113573980726216105055383152460615434544790493201285519699014296111"
     L"45887815747499427892249368860948494538571974695987466773503829150912887696017286003321701569"
     L"03978329846972339642357836364378490940104554832677345033803502051553794657572954203809391042"
     L"16586582953917144831252465515047076236543713364542100664062048266890075735666643006936235517"
     L"21831680479132637383956234429251582575432313357003900641171088396248900649299246676666346992"
     L"15940206134136355519904",
     L"-5742426909125580506410269526429250633643792656053283764924826933670571141834379739854084878"
     L"91151562284857794059438965582846021197719599227238374010210872450366068734562075899036205725"
     L"0762970024637896105218913032911383551567772220261845168951",
     L"74340643205535270485064249619107514967288972883991217283951676408888066542214456242856315142"
     L"24420339004438479771990081860535592286817420270226897224092100868464739756296400692370013757"
     L"242103655458668923026364038775325054977114238099343981540",
     L"-4212243430569187690275423783691557605260748821246816225839165044404883571591144614807751065"
     L"61235154013859307735055184372564929789641404511984446645211824244223810361466150670143486751"
     L"9383459157278363322077725410532096619785021365530030355364"},
    {L"42689570998516949060264271135739807262161050553831524606154345447904932012855196990142961114"
     L"58878157474994278922493688609484945385719746959874667735038291509128876960172860033217015690"
     L"39783298469723396423578363643784909401045548326773450338035020515537946575729542038093910421"
     L"65865829539171448312524655150470762365437133645421006640620482668900757356666430069362355172"
     L"18316804791326373839562344292515825754323133570039006411710883962489006492992466766663469921"
     L"5940206134136355519904",
     L"-952945392814830914824331146883906616026254614494",
     L"-4479749975223612955495246027525064067727338470966739524343732047425906035909512053287207813"
     L"64195836187533275230136595654678131321646551551097079675907173590911647535604337589063235559"
     L"12488553817155696677771320080995028359542747923259256013068735428621613513594882576123351471"
     L"28476132016776371847882050727909750752996901311421277849041080217413767578585144871497448996"
     L"9585977058362400608537184003594311954084406687254146088671456212054",
     L"486896232782386021545840181883633401057069609228"},
    {L"32975466806649568039528127908610290792301883757738014654231556806643502390758877204577621207"
     L"81156652425699997893499841115655349513427142271814559808221196563306014716450496843752714286"
     L"30333280498016594270119837163483887771758662530822634658775100029490489609783645320869691398"
     L"21656594727373728437856036340027371215631057088210291244060448454618210709530048915844268127"
     L"69838905007555008639883348141002869633707661100255306285000199493589051725438583274657987581"
     L"3731574942977734440401",
     L"57424269091255805064102695264292506336437926560532837649248269336705711418343797398540848789"
     L"11515622848577940594389655828460211977195992272383740102108724503660687345620758990362057250"
     L"762970024637896105218913032911383551567772220261845168951",
     L"57424269091255805064102695264292506336437926560532837649248269336705711418343797398540848789"
     L"11515622848577940594389655828460211977195992272383740102108724503660687345620758990362057250"
     L"762970024637896105218913032911383551567772220261845168951",
     L"0"},
    {L"140741783191552", L"2147549183", L"65535", L"2147483647"},
    {L"140737488355331", L"35184372088833", L"3", L"35184372088832"},
    {L"9223231299366420480", L"140737488355329", L"65534", L"140737488289794"},
    {L"9223372041149612032", L"140737488420863", L"65535", L"140737488355327"},
    {L"3168696473", L"3168696474", L"0", L"3168696473"},
    {L"4294967295", L"4294967295", L"1", L"0"},
};

TEST(ZQBigIntegerDivision, QuotientAndRemainder) {
  for (const auto& c : kDivisions) {
    ZQBigInteger quotient;
    ZQBigInteger remainder;
    // A quotient digit guessed from the top limbs alone can be too large. For 140741783191552 over
    // 2147549183 the limbs are 8000 FFFE 0000 over 8000 FFFF: 0x8000FFFE / 0x8000 suggests 65537,
    // but the true quotient is 65535 with 2147483647 left over.
    ASSERT_TRUE(Big(c.dividend).DivMod(Big(c.divisor), quotient, remainder));
    EXPECT_EQ(quotient.ToString(), c.quotient) << "divisor " << Big(c.divisor).ToInt();
    EXPECT_EQ(remainder.ToString(), c.remainder);
    // The operator drops the remainder but must truncate towards zero in the same way as DivMod.
    EXPECT_EQ((Big(c.dividend) / Big(c.divisor)).ToString(), c.quotient);
  }
}

// DivMod must be done with both operands before it stores a result. First a is both dividend and
// quotient, then d is both divisor and remainder; an early store would change the numbers in the
// middle of the division.
TEST(ZQBigIntegerDivision, OutputsMayAliasTheOperands) {
  ZQBigInteger a = Big(L"-121932631137021795226185032733622923332237463801111263526917");
  ZQBigInteger b = Big(L"123456789012345678901234567890");
  ZQBigInteger r;
  ASSERT_TRUE(a.DivMod(b, a, r));
  EXPECT_EQ(a.ToString(), L"-987654321098765432109876543210");
  EXPECT_EQ(r.ToString(), L"-17");
  ZQBigInteger c = Big(L"1000000000000000000007");
  ZQBigInteger d = Big(L"1000000000000");
  ZQBigInteger q;
  ASSERT_TRUE(c.DivMod(d, q, d));
  EXPECT_EQ(q.ToString(), L"1000000000");
  EXPECT_EQ(d.ToString(), L"7");
}

TEST(ZQBigIntegerDivision, ByZeroIsReported) {
  // Zero is among the dividends because 0 / 0 must be undefined too, and not the 0 that a shortcut
  // for a zero dividend would give.
  for (const wchar_t* dividend : {L"0", L"7", L"-7", L"1208925819614629174706181"}) {
    // The starting values 5 and 99 tell the two outputs apart on failure: the quotient is replaced
    // by the undefined state, the remainder is not touched.
    ZQBigInteger quotient = ZQBigInteger(5);
    ZQBigInteger remainder = ZQBigInteger(99);
    EXPECT_FALSE(Big(dividend).DivMod(ZQBigInteger(0), quotient, remainder));
    EXPECT_EQ(quotient.State(), ZQBigInteger::kUndefined);
    // Undefined does not count as zero, so a test with IsZero cannot mistake a failed division for
    // a result of 0.
    EXPECT_FALSE(quotient.IsZero());
    EXPECT_EQ(remainder.ToString(), L"99");  // left as passed

    ZQBigInteger viaOperator = Big(dividend) / ZQBigInteger(0);
    EXPECT_TRUE(viaOperator.IsSpecial());
    EXPECT_TRUE(viaOperator.ToReal().IsIndeterminate());
    // Undefined is ordered after an ordinary value of 81 bits, so a comparison with it still has
    // an answer.
    EXPECT_EQ(viaOperator.Compare(Big(L"1208925819614629174706181")), CompareResult::After);
  }
  ZQBigInteger small = ZQBigInteger(12);
  uint16_t remainder = 3;
  EXPECT_FALSE(small.DivideSmall(0, remainder));
  EXPECT_EQ(small.State(), ZQBigInteger::kUndefined);
  // Unlike DivMod, DivideSmall does store a remainder when it fails: the 3 from before becomes 0.
  EXPECT_EQ(remainder, 0);
  // The undefined state sticks through further arithmetic.
  ZQBigInteger sum = (ZQBigInteger(1) / ZQBigInteger(0)) + ZQBigInteger(1);
  EXPECT_EQ(sum.State(), ZQBigInteger::kUndefined);
  // Here the undefined value is the right operand; in the sum above it was the left one. It must
  // pass through from either side.
  EXPECT_EQ((ZQBigInteger(2) * (ZQBigInteger(1) / ZQBigInteger(0))).State(),
            ZQBigInteger::kUndefined);
}

struct GcdCase {
  const wchar_t* a;
  const wchar_t* b;
  const wchar_t* gcd;
  const wchar_t* lcm;
};
// The gcd is never negative; the lcm is (a / gcd) * b and so takes the sign of a * b.
const GcdCase kGcds[] = {
    {L"-12", L"18", L"6", L"-36"},
    {L"0", L"-5", L"5", L"0"},
    {L"-5", L"0", L"5", L"0"},
    {L"0", L"0", L"0", L"0"},
    {L"1", L"-9", L"1", L"-9"},
    {L"-9", L"1", L"1", L"-9"},
    {L"4", L"6", L"2", L"12"},
    {L"-4", L"6", L"2", L"-12"},
    {L"4", L"-6", L"2", L"-12"},
    {L"-4", L"-6", L"2", L"12"},
    {L"17", L"19", L"1", L"323"},
    {L"4420024338794077316988270789431736139776", L"66214402249913471847885996069399453153361920",
     L"64319819485449658779373142016", L"4550219075001074886663792637671283162463576301628293120"},
    {L"-1180591620717411303424", L"3541774862152233910272", L"1180591620717411303424",
     L"-3541774862152233910272"},
    {L"123456789012345678901234567890", L"987654321098765432109876543210",
     L"9000000000900000000090", L"13548070124980948012498094801236261410"},
    {L"66737147466220360998917254861495855240185471284772095073424420563936921979153823135617408951"
     L"99076919104456440552465967978610447758075457389113068785529120314366199685419591574734680116"
     L"97612138122794749249577799238494832723312220531553345565975096265251766381615497090486543598"
     L"2399453606355",
     L"54722192666271316645833458714041361563383602452425015849484880648836819660468696198025586837"
     L"04157036998983105382707851649553910160550258712651938716195472673805418839715154025081042687"
     L"93020193190661556957729798892342023513949945171781988016324159923137074689098007400680388046"
     L"3924803375794",
     L"57424269091255805064102695264292506336437926560532837649248269336705711418343797398540848789"
     L"11515622848577940594389655828460211977195992272383740102108724503660687345620758990362057250"
     L"762970024637896105218913032911383551567772220261845168951",
     L"63596857207538659593161345198299605918280546357901029365203933924944850556626154351968538115"
     L"98886228387008635210076871037530822904007828797592871354733883147706398342847600743861926846"
     L"83060153352423566421341495724376438467795135785983438725321447483806091754260971840364792541"
     L"5602899206095625086604525384606815000935377968231088553509370"},
};

TEST(ZQBigIntegerGcd, GcdAndLcm) {
  for (const auto& c : kGcds) {
    EXPECT_EQ(Gcd(Big(c.a), Big(c.b)).ToString(), c.gcd);
    // Swapping the operands also covers a first operand that is smaller than the second, or zero.
    EXPECT_EQ(Gcd(Big(c.b), Big(c.a)).ToString(), c.gcd);
    // For -12 and 18 this is -12 / 6 * 18 = -36. With two zeros the gcd is itself 0, and the lcm
    // still has to be 0 rather than the undefined result of a division by zero.
    EXPECT_EQ(Lcm(Big(c.a), Big(c.b)).ToString(), c.lcm);
  }
}

// A random value of the given number of decimal digits (the first not 0).
ZQBigInteger RandomDigits(std::mt19937_64& random, int digits) {
  std::wstring text;
  // The first digit is drawn from 1 to 9, so the number has exactly the requested length and is
  // not zero. At least one digit must be asked for: empty text does not parse, and Big would
  // record a failure.
  for (int k = 0; k < digits; ++k)
    text += static_cast<wchar_t>(L'0' + (k == 0 ? 1 + random() % 9 : random() % 10));
  return Big(text.c_str());
}

TEST(ZQBigIntegerGcd, AgreesWithTheBinaryGcd) {
  // Lengths around the word and the single-precision steps, a shared factor, and one operand
  // much longer than the other; powers of two both shared and not.
  struct Shape {
    // Lengths in decimal digits: of the common factor, then of what each operand is multiplied by.
    // {3, 300, 30} makes one operand of 302 or 303 digits and another of 32 or 33.
    int shared;
    int a;
    int b;
  };
  const Shape shapes[] = {{1, 40, 40},  {1, 19, 21},   {20, 20, 20},  {60, 5, 5},
                          {3, 300, 30}, {100, 100, 1}, {1, 600, 598}, {38, 1, 1}};
  // A fixed seed gives the same operands on each run, so the shape and trial number in a failure
  // message are enough to find them again.
  std::mt19937_64 random(20261229);
  for (const Shape& shape : shapes) {
    for (int trial = 0; trial < 25; ++trial) {
      // Two unrelated random numbers mostly have a tiny gcd. Multiplying both by g forces the
      // answer to be a multiple of g, which makes the algorithm stop early on a long common
      // factor.
      const ZQBigInteger g = RandomDigits(random, shape.shared);
      ZQBigInteger a = g * RandomDigits(random, shape.a);
      ZQBigInteger b = g * RandomDigits(random, shape.b);
      // Only a receives this power of two, which tends to leave the operands with unequal numbers
      // of factors 2. Trials 3, 6, 9 and 12 multiply by 8, 64, 512 and 4096; trials 0 and 15
      // multiply by 1.
      if (trial % 3 == 0) a = a * ZQBigInteger(1 << (trial % 15));
      if (trial % 4 == 0) b = -b;
      // The reference comes from the other gcd method and is computed once, after the factor and
      // the sign have been applied; both argument orders are then held against it.
      const std::wstring want = ZQBigInteger::BinaryGcd(a, b).ToString();
      EXPECT_EQ(Gcd(a, b).ToString(), want) << shape.a << " " << shape.b << " " << trial;
      EXPECT_EQ(Gcd(b, a).ToString(), want) << shape.a << " " << shape.b << " " << trial;
    }
  }
}

// Says stop at every poll.
class AlwaysCancel : public AlgebraCancel {
 public:
  bool ShouldCancel() override { return true; }
};

// A gcd of long numbers notices a cancel; one of words only never needs to.
TEST(ZQBigIntegerGcd, LongGcdsPollTheCancelHook) {
  std::mt19937_64 random(99);
  const ZQBigInteger a = RandomDigits(random, 400);
  const ZQBigInteger b = RandomDigits(random, 398);
  // The canceller stays installed outside this test's own variables and acts on the gcd calls that
  // follow, until it is cleared below.
  AlgebraCancel::SetCanceller(RefCountPtr<AlgebraCancel>(new AlwaysCancel));
  // The hook says stop at once, so a single poll anywhere in the calculation is enough to throw.
  // The cast to void marks the result as unused on purpose.
  EXPECT_THROW((void)Gcd(a, b), AlgebraCancel::Exception);
  EXPECT_EQ(Gcd(ZQBigInteger(12), ZQBigInteger(18)).ToString(), L"6");
  // Has to come before the next gcds of long numbers, which would otherwise throw as well, here or
  // in a later test. The checks above are EXPECT and not ASSERT, so a failed one does not skip
  // this line.
  AlgebraCancel::ClearCanceller();
  // The same long operands must work again after the cancelled run; the expected value uses
  // gcd(7a, 7b) = 7 * gcd(a, b).
  EXPECT_EQ(Gcd(a * ZQBigInteger(7), b * ZQBigInteger(7)).ToString(),
            (Gcd(a, b) * ZQBigInteger(7)).ToString());
}

// Consecutive Fibonacci numbers are the slowest case of Euclid's algorithm: every quotient is 1.
TEST(ZQBigIntegerGcd, ConsecutiveFibonacciNumbersAreCoprime) {
  ZQBigInteger a(1);
  ZQBigInteger b(1);
  // After n rounds a and b are Fibonacci numbers n + 1 and n + 2, so the loop ends with numbers
  // 3001 and 3002, each of more than 600 digits.
  for (int k = 0; k < 3000; ++k) {
    ZQBigInteger next = a + b;
    a = b;
    b = next;
  }
  EXPECT_EQ(Gcd(a, b).ToString(), L"1");
  // A common factor leaves the quotients of Euclid's algorithm as they were, so the same long
  // chain is run, ending at 12345 instead of 1.
  EXPECT_EQ(Gcd(a * ZQBigInteger(12345), b * ZQBigInteger(12345)).ToString(), L"12345");
}

struct PowerCase {
  const wchar_t* base;
  uint16_t exponent;
  const wchar_t* power;
};
// Exponent 0 gives 1 for base 0 too. The sign follows the parity of the exponent: -3 gives -243
// for 5 and 81 for 4.
const PowerCase kPowers[] = {
    {L"2", 16, L"65536"},
    {L"5", 0, L"1"},
    {L"0", 0, L"1"},
    {L"0", 5, L"0"},
    {L"-3", 5, L"-243"},
    {L"-3", 4, L"81"},
    {L"7", 100,
     L"3234476509624757991344647769100216810857203198904625400933895331391691459636928060001"},
    {L"65535", 3, L"281462092005375"},
    {L"-18446744073709551617", 7,
     L"-7268387242956068908251378512627658888844503691426624686513965530267640760357374551614434218"
     L"84737761627744027405531496844460985231081473"},
    {L"10", 1, L"10"},
};

TEST(ZQBigIntegerPower, Powers) {
  for (const auto& c : kPowers) EXPECT_EQ(Big(c.base).Power(c.exponent).ToString(), c.power);
  EXPECT_EQ(LimbsOf(ZQBigInteger(2).Power(16)), (std::vector<uint16_t>{0, 1}));
  ZQBigInteger top = ZQBigInteger(2).Power(65535);
  // The exponent is a uint16_t, so 65535 is the largest there is. The result has 65536 bits, which
  // is 4096 limbs, and as 65535 = 16 * 4095 + 15 its only set bit is the highest one of limb 4095.
  EXPECT_EQ(top.LimbCount(), 4096);
  EXPECT_EQ(top.Limb(4095), 0x8000);
  EXPECT_EQ(top.Limb(4094), 0);
}

struct BinomialCase {
  int n;
  int k;
  const wchar_t* value;
};
// A k below 0 or above n gives 0, not an error. {10, 8} equals 10 over 2, which is 10 * 9 / 2 =
// 45.
const BinomialCase kBinomials[] = {
    {5, 2, L"10"},
    {5, 7, L"0"},
    {10, 8, L"45"},
    {0, 0, L"1"},
    {7, 0, L"1"},
    {7, 7, L"1"},
    {100, 50, L"100891344545564193334812497256"},
    {65535, 2, L"2147385345"},
    {1000, 3, L"166167000"},
    {60, 30, L"118264581564861424"},
    {5, -1, L"0"},
};

TEST(ZQBigIntegerPower, Binomials) {
  for (const auto& c : kBinomials)
    EXPECT_EQ(ZQBigInteger(c.n).Binomial(c.k).ToString(), c.value) << c.n << " " << c.k;
  // The size of n is what is refused here, not the size of the result: 65536 over 2 is only
  // 2147450880. The 65535 in the table still works.
  EXPECT_EQ(ZQBigInteger(65536).Binomial(2).State(), ZQBigInteger::kOverflow);
}

struct CompareCase {
  const wchar_t* a;
  const wchar_t* b;
  CompareResult want;
};
using enum CompareResult;
// Between two negative values the order of the magnitudes is reversed: -65536 has one limb more
// than -65535 and yet comes before it.
const CompareCase kCompares[] = {
    {L"0", L"0", Equal},
    {L"5", L"-5", After},
    {L"-5", L"5", Before},
    {L"-5", L"-7", After},
    {L"-7", L"-5", Before},
    {L"65536", L"65535", After},
    {L"-65536", L"-65535", Before},
    {L"18446744073709551616", L"18446744073709551615", After},
    {L"18446744073709551615", L"18446744073709551616", Before},
    {L"-18446744073709551616", L"7", Before},
    {L"-1", L"-18446744073709551616", After},
    {L"1208925819614629174706181", L"1208925819614629174706181", Equal},
};

TEST(ZQBigIntegerCompare, OrderOfValues) {
  for (const auto& c : kCompares) {
    EXPECT_EQ(Big(c.a).Compare(Big(c.b)), c.want) << c.a << " " << c.b;
    // Equals is a separate method and must agree with Compare in both directions, for equal and
    // for unequal values.
    EXPECT_EQ(Big(c.a).Equals(Big(c.b)), c.want == Equal);
  }
  // The sign is ignored here: -65536 is less than 65535 but has the larger magnitude.
  EXPECT_EQ(Big(L"-65536").CompareMagnitude(Big(L"65535")), CompareResult::After);
  EXPECT_EQ(Big(L"-12").CompareMagnitude(Big(L"12")), CompareResult::Equal);
}

TEST(ZQBigIntegerCompare, WithSmallValues) {
  struct SmallCase {
    const wchar_t* a;
    int value;
    CompareResult want;
  };
  using enum CompareResult;
  // The last two rows need the full int. Cut to 16 bits, 65536 would become 0 and 70000 would
  // become 4464, and both comparisons would come out wrong.
  const SmallCase cases[] = {
      {L"1", 1, Equal},
      {L"0", 0, Equal},
      {L"2", 1, After},
      {L"0", 1, Before},
      {L"-1", -1, Equal},
      {L"-1", 0, Before},
      {L"0", -1, After},
      {L"-3", -2, Before},
      {L"-2", -3, After},
      {L"32767", -32768, After},
      {L"-32768", -32768, Equal},
      {L"65536", 32767, After},
      {L"-65536", -32768, Before},
      {L"65536", 65536, Equal},
      {L"65536", 70000, Before},
  };
  for (const auto& c : cases) EXPECT_EQ(Big(c.a).Compare(c.value), c.want) << c.a << " " << c.value;
}

TEST(ZQBigIntegerText, RoundTrips) {
  // Zeros inside and at the end of a number are the risk when digits are produced in groups: 10000
  // in groups of four is 1 and 0000, and the second group must keep all its zeros.
  const wchar_t* texts[] = {L"0",
                            L"-1234567",
                            L"9999",
                            L"10000",
                            L"-10000",
                            L"12345678",
                            L"65536",
                            L"100000000000000000000000000000000000000000000000000",
                            (L"-3234476509624757991344647769100216810857203198904625400933895331"
                             L"391691459636928060001")};
  for (const wchar_t* text : texts) EXPECT_EQ(Big(text).ToString(), text);
  EXPECT_EQ(ZQBigInteger(0).ToString(), L"0");
  EXPECT_EQ(ZQBigInteger(-1234567).ToString(), L"-1234567");
  EXPECT_EQ(Big(L"-1234567").Compare(ZQBigInteger(-1234567)), CompareResult::Equal);
  // Leading zeros are accepted when reading but are not kept.
  EXPECT_EQ(Big(L"000123").ToString(), L"123");
  EXPECT_EQ(Big(L"-0").ToString(), L"0");
  EXPECT_EQ(Big(L"-0").Flags(), 0);
  // The magnitude of INT_MIN, 2^31, does not fit an int, so the constructor cannot get it by
  // negating the argument as an int.
  EXPECT_EQ(ZQBigInteger(INT_MIN).ToString(), L"-2147483648");
}

TEST(ZQBigIntegerText, RejectsAnythingButDigits) {
  // Neither a plus sign nor a blank at either end is accepted. The last entry holds decimal digits
  // of another script, which a test for digits in the wide sense would let through.
  const wchar_t* bad[] = {L"",    L"-",   L"+5",  L" 12",  L"12 ",         L"12a",
                          L"1.5", L"1-2", L"--1", L"0x10", L"\x0661\x0662"};
  for (const wchar_t* text : bad) {
    // Starts at 42 so that a parse which stores digits before it meets the bad character is
    // noticed: 12a must not leave 12 behind.
    ZQBigInteger value = ZQBigInteger(42);
    EXPECT_FALSE(value.FromString(text));
    EXPECT_EQ(value.ToString(), L"42");  // left unchanged
  }
}

TEST(ZQBigIntegerConversion, ToInt) {
  struct IntCase {
    const wchar_t* text;
    int value;
    bool fits;
  };
  // Out of range values give the nearest int limit and false. The range is not symmetric:
  // 2147483648 is clamped to INT_MAX, while -2147483648 still fits.
  const IntCase cases[] = {
      {L"0", 0, true},
      {L"-32768", -32768, true},
      {L"65535", 65535, true},
      {L"65536", 65536, true},
      {L"-65537", -65537, true},
      {L"2147483647", INT_MAX, true},
      {L"-2147483648", INT_MIN, true},
      {L"2147483648", INT_MAX, false},
      {L"-2147483649", INT_MIN, false},
      {L"18446744073709551617", INT_MAX, false},
      {L"-18446744073709551617", INT_MIN, false},
  };
  for (const auto& c : cases) {
    // Set to the opposite of the expected answer, so that a ToInt which does not store the flag
    // fails the check below.
    bool fits = !c.fits;
    EXPECT_EQ(Big(c.text).ToInt(&fits), c.value) << c.text;
    EXPECT_EQ(fits, c.fits) << c.text;
  }
  bool fits = true;
  // A value in the overflow state is treated like a positive number that is too large.
  EXPECT_EQ(Overflowed().ToInt(&fits), INT_MAX);
  EXPECT_FALSE(fits);
}

TEST(ZQBigIntegerConversion, Int64BothWays) {
  struct Int64Case {
    const wchar_t* text;
    std::int64_t value;
    bool fits;
  };
  // The same clamping as for int, now with limits that lie in the fourth limb.
  // -36893488147419103232 is -2^65, whose lower four limbs are all zero, so a conversion that
  // looked only at those would report 0.
  const Int64Case cases[] = {
      {L"0", 0, true},
      {L"-1", -1, true},
      {L"65536", 65536, true},
      {L"-2147483649", -2147483649LL, true},
      {L"9223372036854775807", INT64_MAX, true},
      {L"-9223372036854775808", INT64_MIN, true},
      {L"9223372036854775808", INT64_MAX, false},
      {L"-9223372036854775809", INT64_MIN, false},
      {L"18446744073709551616", INT64_MAX, false},
      {L"-36893488147419103232", INT64_MIN, false},
  };
  for (const auto& c : cases) {
    bool fits = !c.fits;
    EXPECT_EQ(Big(c.text).ToInt64(&fits), c.value) << c.text;
    EXPECT_EQ(fits, c.fits) << c.text;
    // In the clamped rows value is the limit and not the number in text, so converting back could
    // not match.
    if (!c.fits) continue;
    // Made from the word, the same number as read from its digits, down to the stream.
    const ZQBigInteger made = ZQBigInteger::FromInt64(c.value);
    EXPECT_EQ(made.ToString(), c.text);
    EXPECT_EQ(made.Compare(Big(c.text)), CompareResult::Equal) << c.text;
    EXPECT_EQ(BodyOf(made), BodyOf(Big(c.text))) << c.text;
  }
  bool fits = true;
  EXPECT_EQ(Overflowed().ToInt64(&fits), INT64_MAX);
  EXPECT_FALSE(fits);
}

TEST(ZQBigIntegerConversion, FitsInt16) {
  // The answer goes by the magnitude, which must be below 32768. That is why -32768 is refused
  // although an int16_t can hold it, while -32767 passes.
  EXPECT_TRUE(ZQBigInteger(32767).FitsInt16());
  EXPECT_TRUE(ZQBigInteger(-32767).FitsInt16());
  EXPECT_FALSE(ZQBigInteger(32768).FitsInt16());
  EXPECT_FALSE(ZQBigInteger(static_cast<int16_t>(-32768)).FitsInt16());  // limb 32768
  EXPECT_FALSE(ZQBigInteger(65536).FitsInt16());
  // A body without limbs counts as zero.
  EXPECT_TRUE(FromBody(LimbBody(0, {})).FitsInt16());
  EXPECT_FALSE(Overflowed().FitsInt16());
}

TEST(ZQBigIntegerConversion, ToReal) {
  EXPECT_EQ(ZQBigInteger(0).ToReal().value, 0.0);
  // Doubles just above 2^64 are 4096 apart, so the tolerance allows about two steps.
  EXPECT_NEAR(Big(L"-18446744073709551617").ToReal().value, -18446744073709551617.0, 1e4);
  std::vector<uint16_t> limbs(60, 0xFFFF);
  ZQReal sixty = FromBody(LimbBody(0, limbs)).ToReal();
  ASSERT_TRUE(sixty.IsFinite());
  // Sixty full limbs make 2^960 - 1. The ratio is compared because an absolute tolerance would
  // have to be astronomically large at this size.
  EXPECT_NEAR(sixty.value / std::ldexp(1.0, 960), 1.0, 1e-12);
  limbs.push_back(1);  // 2^961 - 1: still a double, its nearest one
  EXPECT_EQ(FromBody(LimbBody(0, limbs)).ToReal().value, std::ldexp(1.0, 961));
  limbs.assign(64, 0xFFFF);  // 2^1024 - 1: beyond the largest double
  EXPECT_EQ(FromBody(LimbBody(0, limbs)).ToReal().kind, ZQReal::PlusInfinity);
  EXPECT_EQ(FromBody(LimbBody(1, limbs)).ToReal().kind, ZQReal::MinusInfinity);
  ZQReal none = FromBody(LimbBody(0, {})).ToReal();
  EXPECT_TRUE(none.IsFinite());
  EXPECT_EQ(none.value, 0.0);
  // Overflow does not become an infinity: the true value is unknown, so the result is
  // indeterminate.
  EXPECT_TRUE(Overflowed().ToReal().IsIndeterminate());
  // Values of one word past the double's 53 bits round to nearest, ties to even, as their
  // decimal text does.
  for (const wchar_t* text :
       {L"9007199254740993", L"-9007199254740995", L"18446744073709551615", L"-9223372036854775808",
        L"12345678901234567891", L"-36028797018963971", L"4503599627370497"}) {
    // The decimal conversion of the C library is the reference. 9007199254740993 is 2^53 + 1, half
    // way between two doubles, and goes to 9007199254740992, whose last bit is even.
    const std::wstring digits(text);
    EXPECT_EQ(Big(text).ToReal().value, std::wcstod(digits.c_str(), nullptr)) << digits;
  }
}

TEST(ZQBigIntegerConstruction, LimbsAndFlags) {
  // The cast picks the 16-bit constructor. The magnitude 32768 does not fit an int16_t but does
  // fit an unsigned limb, with the sign kept in the flags.
  EXPECT_EQ(LimbsOf(ZQBigInteger(static_cast<int16_t>(-32768))), (std::vector<uint16_t>{32768}));
  EXPECT_EQ(ZQBigInteger(static_cast<int16_t>(-32768)).Flags(), ZQBigInteger::kNegativeFlag);
  EXPECT_EQ(LimbsOf(ZQBigInteger(static_cast<uint16_t>(65535), true)),
            (std::vector<uint16_t>{65535}));
  EXPECT_EQ(LimbsOf(ZQBigInteger(5)), (std::vector<uint16_t>{5}));
  EXPECT_EQ(LimbsOf(ZQBigInteger(-65536)), (std::vector<uint16_t>{0, 1}));
  EXPECT_EQ(LimbsOf(ZQBigInteger(INT_MIN)), (std::vector<uint16_t>{0, 0x8000}));
  // A default value is zero with one limb, unlike a value read from a body with a count of 0,
  // which has none.
  EXPECT_EQ(LimbsOf(ZQBigInteger()), (std::vector<uint16_t>{0}));
}

TEST(ZQBigIntegerOverflow, ProductBeyondTheLimbCount) {
  // With 65533 limbs, the bound for a product with one more limb is 65533 + 1 = 65534, the last
  // count that is still computed.
  std::vector<uint16_t> limbs(65533, 0);
  limbs.back() = 1;
  ZQBigInteger wide = FromBody(LimbBody(0, limbs));
  ZQBigInteger product = wide * ZQBigInteger(3);  // 65534 limbs: still computed
  EXPECT_FALSE(product.IsSpecial());
  // The top limb was 1, so it is now 3 and nothing was carried beyond it.
  EXPECT_EQ(product.Limb(65532), 3);

  limbs.push_back(1);  // 65534 limbs times one limb reaches 65535
  ZQBigInteger wider = FromBody(LimbBody(0, limbs));
  ZQBigInteger overflowed = wider * ZQBigInteger(3);
  EXPECT_EQ(overflowed.State(), ZQBigInteger::kOverflow);
  EXPECT_EQ(overflowed.Flags(), 0x08);
  EXPECT_EQ(overflowed.LimbCount(), 65534);  // magnitude unchanged
  EXPECT_EQ(overflowed.Limb(65533), 1);

  // The state sticks, and compares above every ordinary value.
  ZQBigInteger later = overflowed;
  later.Add(ZQBigInteger(1));
  // Zero times an ordinary number is zero, but here the overflow state wins over the factor 0.
  later.Multiply(ZQBigInteger(0));
  later.Subtract(wider);
  EXPECT_EQ(later.State(), ZQBigInteger::kOverflow);
  EXPECT_EQ(later.Compare(wider), CompareResult::After);
  EXPECT_EQ(wider.Compare(later), CompareResult::Before);
  EXPECT_EQ(later.Compare(overflowed), CompareResult::Equal);
  EXPECT_EQ(later.Compare(32767), CompareResult::After);
  // The state must also be taken over from the right operand.
  EXPECT_EQ((ZQBigInteger(1) + later).State(), ZQBigInteger::kOverflow);
  // The state is written to the stream as part of the flags byte, so a stored value still shows
  // that it overflowed.
  EXPECT_EQ(BodyOf(later)[0], 0x08);
}

TEST(ZQBigIntegerOverflow, CarryBeyondTheLimbCount) {
  // Reading accepts 65535 limbs, one more than a product may need. All bits are set, so adding 1
  // carries out of the top limb and there is no room for another.
  ZQBigInteger full = FromBody(LimbBody(0, std::vector<uint16_t>(65535, 0xFFFF)));
  ZQBigInteger sum = full + ZQBigInteger(1);
  EXPECT_EQ(sum.State(), ZQBigInteger::kOverflow);
  EXPECT_EQ(sum.LimbCount(), 65535);
  ZQBigInteger scaled = full;
  scaled.MultiplySmall(2);
  EXPECT_EQ(scaled.State(), ZQBigInteger::kOverflow);
  // The limbs must be left as they were when the scaling fails; a half-finished doubling would
  // have left 0xFFFE here.
  EXPECT_EQ(scaled.Limb(0), 0xFFFF);
}

TEST(ZQBigIntegerStream, BodyBytes) {
  struct BodyCase {
    ZQBigInteger value;
    Bytes body;
  };
  // 1234567 is 0x12D687, so its limbs are D687 and 0012, each written low byte first: 87 D6 12 00.
  // The minus sign is only the 01 in front. 2^64 takes five limbs, four of them zero.
  const BodyCase cases[] = {
      {ZQBigInteger(0), {0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00}},
      {ZQBigInteger(-1234567), {0x01, 0x02, 0x00, 0x00, 0x00, 0x87, 0xD6, 0x12, 0x00}},
      {Big(L"18446744073709551616"),
       {0x00, 0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00}},
      {ZQBigInteger(static_cast<uint16_t>(0x1234), true),
       {0x01, 0x01, 0x00, 0x00, 0x00, 0x34, 0x12}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BodyOf(c.value), c.body) << c.value.ToInt();
    // The value is read from the expected bytes, not from what Write produced, so a mistake made
    // alike in reading and writing is still caught.
    EXPECT_EQ(FromBody(c.body).ToString(), c.value.ToString());
    EXPECT_EQ(BodyOf(FromBody(c.body)), c.body);
  }
}

TEST(ZQBigIntegerStream, FlagsKeptAsStored) {
  // Bits 4-7 mean nothing: they survive a round trip and are ignored by the arithmetic.
  Bytes body = LimbBody(0xF1, {7});
  ZQBigInteger value = FromBody(body);
  // 0xF1 is the minus flag 0x01 together with the four upper bits. The bit 0x08, which marks an
  // overflow, is not set, so the value stays ordinary.
  EXPECT_EQ(value.Flags(), 0xF1);
  EXPECT_FALSE(value.IsSpecial());
  EXPECT_EQ(value.ToString(), L"-7");
  EXPECT_EQ(BodyOf(value), body);
  EXPECT_EQ((value + ZQBigInteger(10)).ToString(), L"3");
}

// A count of 0 is valid and is kept as read, which makes the written body equal to the one read.
// Code that looks at the top limb therefore has to allow for there being none; comparison,
// addition, multiplication and gcd are each tried with such a value.
TEST(ZQBigIntegerStream, NoLimbs) {
  Bytes body = LimbBody(0, {});
  ZQBigInteger value = FromBody(body);
  EXPECT_EQ(value.LimbCount(), 0);
  EXPECT_TRUE(value.IsZero());
  EXPECT_EQ(value.ToString(), L"0");
  EXPECT_EQ(value.Compare(0), CompareResult::Equal);
  EXPECT_EQ(value.Compare(ZQBigInteger(0)), CompareResult::Equal);
  EXPECT_EQ(value.CompareMagnitude(ZQBigInteger(0)), CompareResult::Equal);
  EXPECT_EQ(BodyOf(value), body);
  EXPECT_EQ((value + ZQBigInteger(3)).ToString(), L"3");
  EXPECT_EQ((ZQBigInteger(3) * value).ToString(), L"0");
  EXPECT_EQ(Gcd(value, ZQBigInteger(-4)).ToString(), L"4");
}

TEST(ZQBigIntegerStream, LeadingZeroLimbsDropped) {
  // If the zeros were kept, 5 would have three limbs and look larger than 6 to a comparison that
  // goes by length first.
  ZQBigInteger value = FromBody(LimbBody(0, {5, 0, 0}));
  EXPECT_EQ(value.LimbCount(), 1);
  EXPECT_EQ(value.Compare(ZQBigInteger(6)), CompareResult::Before);
}

TEST(ZQBigIntegerStream, DamagedBodiesFailCleanly) {
  struct DamageCase {
    const char* what;
    Bytes body;
    ZQReadError error;
  };
  Bytes hugeCount{0x00};
  // Taken at its word, this count would ask for about 4 GB of limbs, so it has to be checked
  // against the bytes left before any room is made for them.
  AppendInt(hugeCount, 0x7FFFFFFF);
  Bytes negativeCount{0x00};
  AppendInt(negativeCount, -1);
  // The count promises 6 bytes of limbs and 5 remain. This is reported as a bad count; Truncated
  // is for a body that ends before the count has been read.
  Bytes shortLimbs = LimbBody(0, {1, 2, 3});
  shortLimbs.pop_back();
  // All the bytes promised are present here, so only the upper limit of 65535 limbs can refuse it.
  Bytes tooManyLimbs = LimbBody(0, std::vector<uint16_t>(65536, 1));
  const DamageCase cases[] = {
      {"count beyond the bytes left", hugeCount, ZQReadError::BadCount},
      {"negative count", negativeCount, ZQReadError::BadCount},
      {"last limb cut short", shortLimbs, ZQReadError::BadCount},
      {"more limbs than the count can hold", tooManyLimbs, ZQReadError::BadCount},
      {"no count", Bytes{0x00, 0x01}, ZQReadError::Truncated},
      {"nothing", Bytes{}, ZQReadError::Truncated},
  };
  for (const auto& c : cases) {
    Bytes stream = Stream(1, c.body);
    ZQMemReadFile in(stream.data(), static_cast<int32_t>(stream.size()), nullptr);
    // Starts at 9 to show that a failed Read resets its target to 0, whereas a failed FromString
    // leaves it alone.
    ZQBigInteger value = ZQBigInteger(9);
    EXPECT_FALSE(value.Read(in)) << c.what;
    EXPECT_TRUE(in.Failed()) << c.what;
    EXPECT_EQ(in.Error(), c.error) << c.what;
    EXPECT_EQ(value.ToString(), L"0") << c.what;
  }
}

// Generated values, checked against 128-bit arithmetic of the compiler and against identities.
class Xorshift {
 public:
  // Each shift and xor can be undone, so a state other than zero cannot turn into zero. The
  // sequence depends on the seed alone, and each test that makes its own generator sees the same
  // numbers.
  uint64_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return state_;
  }
  // Magnitudes that favour the edges of words and limbs: all ones, a lone top bit, or random bits.
  uint64_t Word(int bits) {
    // Needs its own case: with a mask of 0, the lone top bit below would come out as (0 >> 1) + 1
    // = 1.
    if (bits == 0) return 0;
    // Shifting a 64-bit value by 64 is undefined in C++, so the full width gets its mask directly.
    uint64_t mask = bits == 64 ? ~uint64_t{0} : (uint64_t{1} << bits) - 1;
    // For 16 bits the results are 0xFFFF, 0x8000 or, half of the time, a random value up to
    // 0xFFFF, which may well be shorter than 16 bits.
    switch (Next() % 4) {
      case 0: return mask;
      case 1: return (mask >> 1) + 1;
      default: return Next() & mask;
    }
  }

 private:
  // Must not be 0: shifting and xoring zero gives zero again, and the sequence would never leave
  // it.
  uint64_t state_ = 88172645463325252ull;
};

using Int128 = __int128;
using UInt128 = unsigned __int128;

std::wstring DecimalOf(Int128 value) {
  // Negating in the unsigned type also covers the lowest Int128, whose magnitude does not fit the
  // signed type.
  UInt128 magnitude = value < 0 ? 0 - static_cast<UInt128>(value) : static_cast<UInt128>(value);
  std::wstring digits;
  // The digits come out lowest first and so go in at the front. The loop runs at least once, which
  // gives 0 for zero instead of empty text.
  do {
    digits.insert(digits.begin(), static_cast<wchar_t>(L'0' + static_cast<int>(magnitude % 10)));
    magnitude /= 10;
  } while (magnitude != 0);
  return value < 0 ? L"-" + digits : digits;
}

// The expected limbs, lowest first and without the sign. Zero gives the single limb {0}, as a
// normalised big integer has.
std::vector<uint16_t> LimbsOf128(Int128 value) {
  UInt128 magnitude = value < 0 ? 0 - static_cast<UInt128>(value) : static_cast<UInt128>(value);
  std::vector<uint16_t> limbs;
  do {
    limbs.push_back(static_cast<uint16_t>(magnitude & 0xFFFF));
    magnitude >>= 16;
  } while (magnitude != 0);
  return limbs;
}

ZQBigInteger From128(Int128 value) {
  // Going through text avoids FromInt64, which covers 64 signed bits only, and lets the operands
  // pass through the parser as well.
  return Big(DecimalOf(value).c_str());
}

UInt128 Gcd128(UInt128 a, UInt128 b) {
  // Euclid's algorithm, independent of the big integers: 12 and 18 become 18 and 12, then 12 and
  // 6, then 6 and 0, which gives 6. When one argument is 0 the result is the other one.
  while (b != 0) {
    UInt128 t = a % b;
    a = b;
    b = t;
  }
  return a;
}

Int128 SignedWord(Xorshift& random, int maxBits) {
  // The width is drawn first, from 0 to maxBits, so short numbers are as frequent as long ones. A
  // draw over the whole range would hardly ever give a small number.
  int bits = static_cast<int>(random.Next() % static_cast<uint64_t>(maxBits + 1));
  Int128 magnitude = random.Word(bits);
  return (random.Next() & 1) != 0 ? -magnitude : magnitude;
}

TEST(ZQBigIntegerProperties, WordRangeAgreesWith128BitArithmetic) {
  Xorshift random;
  for (int n = 0; n < 3000; ++n) {
    // Up to 64 and 63 bits: products stay inside 128 bits, sums still cross 2^64.
    const Int128 a = SignedWord(random, n % 2 == 0 ? 63 : 64);
    // With at most 63 bits here and 64 in a, the product stays below 2^127, the limit of Int128.
    // In every third round b has at most 16 bits, which makes it a single limb.
    const Int128 b = SignedWord(random, n % 3 == 0 ? 16 : 63);
    const ZQBigInteger x = From128(a);
    const ZQBigInteger y = From128(b);
    SCOPED_TRACE(DecimalOf(a) + L" and " + DecimalOf(b));
    EXPECT_EQ((x + y).ToString(), DecimalOf(a + b));
    EXPECT_EQ((x - y).ToString(), DecimalOf(a - b));
    EXPECT_EQ((x * y).ToString(), DecimalOf(a * b));  // below 2^127
    ZQBigInteger q;
    ZQBigInteger r;
    if (b != 0) {
      ASSERT_TRUE(x.DivMod(y, q, r));
      EXPECT_EQ(q.ToString(), DecimalOf(a / b));  // truncating, as C++ divides
      EXPECT_EQ(r.ToString(), DecimalOf(a % b));  // the dividend's sign
    }
    UInt128 ua = a < 0 ? 0 - static_cast<UInt128>(a) : static_cast<UInt128>(a);
    UInt128 ub = b < 0 ? 0 - static_cast<UInt128>(b) : static_cast<UInt128>(b);
    // The reference works on magnitudes, so the expected gcd has no sign, whatever the signs of a
    // and b.
    EXPECT_EQ(Gcd(x, y).ToString(), DecimalOf(static_cast<Int128>(Gcd128(ua, ub))));
    EXPECT_EQ(x.Compare(y), CompareOrdered(a, b));
    EXPECT_EQ(LimbsOf(x), LimbsOf128(a));
    EXPECT_EQ(BodyOf(x), LimbBody(a < 0 ? 1 : 0, LimbsOf128(a)));
    EXPECT_EQ(x.FitsInt16(), a > -32768 && a < 32768);
    bool fits = false;
    int asInt = x.ToInt(&fits);
    EXPECT_EQ(fits, a >= INT_MIN && a <= INT_MAX);
    EXPECT_EQ(asInt, a < INT_MIN ? INT_MIN : (a > INT_MAX ? INT_MAX : static_cast<int>(a)));
    // Outside this range the cast would change b, and x would be compared with a different number.
    if (b >= INT_MIN && b <= INT_MAX) {
      EXPECT_EQ(x.Compare(static_cast<int>(b)), CompareOrdered(a, b));
    }
    // Magnitudes below 2^64 convert with a single rounding.
    EXPECT_EQ(x.ToReal().value, static_cast<double>(a));
  }
}

TEST(ZQBigIntegerProperties, InPlaceSumsCrossTheWordBoundaryBothWays) {
  Xorshift random;
  const Int128 top = (Int128{1} << 64) - 1;
  for (int n = 0; n < 500; ++n) {
    // Starts at most 999 below 2^64 - 1 and then moves by -1000 to 999 in each step, so the sum
    // wanders across 2^64 and its length changes between four and five limbs.
    Int128 expected = top - static_cast<Int128>(random.Next() % 1000);
    ZQBigInteger sum = From128(expected);
    for (int step = 0; step < 20; ++step) {
      Int128 delta = static_cast<Int128>(random.Next() % 2000) - 1000;
      if (step % 3 == 0) {
        sum.Subtract(From128(delta));
        expected -= delta;
      } else {
        sum.Add(From128(delta));
        expected += delta;
      }
      // The sum and the expected value both build on the previous step, so after one wrong step
      // the later ones would fail too; ASSERT stops at the first.
      ASSERT_EQ(sum.ToString(), DecimalOf(expected));
      // The limbs are checked besides the text, because a zero limb left on top after dropping
      // below 2^64 need not show in the digits.
      ASSERT_EQ(LimbsOf(sum), LimbsOf128(expected));
    }
    // The product is about 2^80, which the 128-bit reference holds with ease, and dividing by the
    // same factor must come out even.
    ZQBigInteger product = From128(expected);
    product.MultiplySmall(65535);
    EXPECT_EQ(product.ToString(), DecimalOf(expected * 65535));
    uint16_t remainder = 0;
    ASSERT_TRUE(product.DivideSmall(65535, remainder));
    EXPECT_EQ(product.ToString(), DecimalOf(expected));
    EXPECT_EQ(remainder, 0);
  }
}

// A value of the given limb count from limbs that favour the edges of the estimate steps.
ZQBigInteger Generated(Xorshift& random, int limbs) {
  // At least one limb must be asked for, since the top limb is adjusted below through back().
  std::vector<uint16_t> body(static_cast<size_t>(limbs));
  for (uint16_t& limb : body) {
    switch (random.Next() % 5) {
      case 0: limb = 0; break;
      case 1: limb = 0xFFFF; break;
      case 2: limb = 0x8000; break;
      default: limb = static_cast<uint16_t>(random.Next());
    }
  }
  // Setting the highest or the lowest bit keeps the top limb from being zero, so the limb count is
  // exact. The two choices also give divisors that are already as large as they can be in their
  // top limb's bit length, and ones as small as 0x0001.
  body.back() |= static_cast<uint16_t>(random.Next() % 2 == 0 ? 0x8000 : 1);
  ZQBigInteger value = FromBody(LimbBody(random.Next() % 3 == 0 ? 1 : 0, body));
  return value;
}

TEST(ZQBigIntegerProperties, MultiLimbIdentities) {
  Xorshift random;
  for (int n = 0; n < 1500; ++n) {
    const ZQBigInteger a = Generated(random, 1 + static_cast<int>(random.Next() % 40));
    const ZQBigInteger b = Generated(random, 1 + static_cast<int>(random.Next() % 24));
    const ZQBigInteger c = Generated(random, 1 + static_cast<int>(random.Next() % 9));
    SCOPED_TRACE(a.ToString() + L" and " + b.ToString());
    const ZQBigInteger product = a * b;
    ZQBigInteger q;
    ZQBigInteger r;
    // The product is a multiple of b, so the division must return exactly a and leave nothing
    // over.
    ASSERT_TRUE(product.DivMod(b, q, r));
    EXPECT_TRUE(q.Equals(a));
    EXPECT_TRUE(r.IsZero());
    EXPECT_TRUE(((a + b) - b).Equals(a));
    EXPECT_TRUE((a * (b + c)).Equals(a * b + a * c));
    EXPECT_TRUE((a * b).Equals(b * a));

    // a + c = q·b + r with |r| < |b|, r taking the dividend's sign.
    const ZQBigInteger dividend = a + c;
    ASSERT_TRUE(dividend.DivMod(b, q, r));
    EXPECT_TRUE((q * b + r).Equals(dividend));
    EXPECT_EQ(r.CompareMagnitude(b), CompareResult::Before);
    EXPECT_TRUE(r.IsZero() || r.IsNegative() == dividend.IsNegative());
    // A zero quotient carries no minus sign, so it is left out of the sign rule.
    EXPECT_TRUE(q.IsZero() || q.IsNegative() == (dividend.IsNegative() != b.IsNegative()));

    // Both arguments contain c, so the gcd is at least as large as the magnitude of c and the
    // divisions below are not trivial.
    const ZQBigInteger g = Gcd(a * c, b * c);
    EXPECT_FALSE(g.IsNegative());
    // Evaluated from left to right: the truncating division followed by the multiplication gives
    // back a * c only if g divides it without remainder.
    EXPECT_TRUE(((a * c) / g * g).Equals(a * c));
    EXPECT_TRUE(((b * c) / g * g).Equals(b * c));
    // Shows that g is the greatest common divisor and not just a common one: with it divided out,
    // nothing but 1 may be shared.
    EXPECT_EQ(Gcd((a * c) / g, (b * c) / g).Compare(1), CompareResult::Equal);
    ZQBigInteger back;
    ASSERT_TRUE(back.FromString(product.ToString()));
    EXPECT_TRUE(back.Equals(product));
    EXPECT_EQ(BodyOf(FromBody(BodyOf(product))), BodyOf(product));
    // A body has 5 bytes for the flags and the count, then 2 for each limb.
    EXPECT_EQ(product.LimbCount(), static_cast<int>(BodyOf(product).size() - 5) / 2);
  }
}

// Divisors whose top word is just past a power of two push the quotient estimate into its
// corrections and its add-back step in every base.
TEST(ZQBigIntegerProperties, DivisionAtEstimateEdges) {
  const uint64_t edges[] = {0,
                            1,
                            2,
                            0x7FFFFFFFFFFFFFFFull,
                            0x8000000000000000ull,
                            0xFFFFFFFFFFFFFFFEull,
                            0xFFFFFFFFFFFFFFFFull,
                            0x0000000100000000ull};
  const int count = static_cast<int>(sizeof(edges) / sizeof(edges[0]));
  // Splits each 64-bit word into four limbs, the lowest first: 0x0000000100000000 becomes {0, 0,
  // 1, 0}. Zero limbs at the top of the number are dropped when the body is read.
  auto fromWords = [](const std::vector<uint64_t>& words) {
    std::vector<uint16_t> limbs;
    for (uint64_t word : words)
      for (int i = 0; i < 4; ++i) limbs.push_back(static_cast<uint16_t>(word >> (16 * i)));
    return FromBody(LimbBody(0, limbs));
  };
  // With eight edges, i is read as a three-digit number in base 8: i % 8, i / 8 % 8 and i / 64
  // each pick one edge, so all 512 combinations occur.
  for (int i = 0; i < count * count * count; ++i) {
    // Starts at 1 because edge 0 is zero and would shorten the divisor to two words. The
    // dividend's top word, edges[count - top], runs from index 7 down to 1 and is not zero either.
    for (int top = 1; top < count; ++top) {
      const ZQBigInteger divisor =
          fromWords({edges[i % count], edges[i / count % count], edges[top]});
      const ZQBigInteger dividend =
          fromWords({edges[i / count / count], edges[top], edges[i % count],
                     edges[i / count % count], edges[count - top]});
      ZQBigInteger q;
      ZQBigInteger r;
      ASSERT_TRUE(dividend.DivMod(divisor, q, r));
      EXPECT_TRUE((q * divisor + r).Equals(dividend))
          << dividend.ToString() << " / " << divisor.ToString();
      EXPECT_EQ(r.CompareMagnitude(divisor), CompareResult::Before);
      EXPECT_FALSE(r.IsNegative());
    }
  }
  // The classic add-back case scaled to the word size.
  const ZQBigInteger u = fromWords({0, 0, 0x8000000000000000ull, 0x7FFFFFFFFFFFFFFFull});
  // The two top words of u over the top word of v give exactly 2^64 - 1. That estimate times the 1
  // at the bottom of v is more than what is left, so one divisor must be added back and the
  // quotient is one less.
  const ZQBigInteger v = fromWords({1, 0, 0x8000000000000000ull});
  ZQBigInteger q;
  ZQBigInteger r;
  ASSERT_TRUE(u.DivMod(v, q, r));
  EXPECT_EQ(q.ToString(), L"18446744073709551614");  // 2^64 - 2
  EXPECT_TRUE((q * v + r).Equals(u));
  EXPECT_EQ(r.CompareMagnitude(v), CompareResult::Before);
}

// A magnitude of exactly the given number of bits, at the edges of rounding now and then: all
// ones, a lone top bit, or a lone top bit with a one at the bottom.
ZQBigInteger RandomMagnitude(Xorshift& random, int bits) {
  // Rounds up to whole limbs: 17 bits take two limbs, 16 bits take one. At least one bit must be
  // asked for.
  std::vector<uint16_t> limbs(static_cast<size_t>((bits + 15) / 16));
  const uint64_t kind = random.Next() % 5;
  for (uint16_t& limb : limbs) {
    limb = kind == 0 ? 0xFFFF : (kind == 1 || kind == 2 ? 0 : static_cast<uint16_t>(random.Next()));
  }
  if (kind == 2) limbs[0] |= 1;
  // The number of bits used in the top limb, from 1 to 16: for 17 bits it is 17 - 16 * 1 = 1.
  const int topBits = bits - 16 * (static_cast<int>(limbs.size()) - 1);
  // First the surplus bits are cleared, then the highest wanted one is set; together they make the
  // length exactly bits for each kind of pattern.
  limbs.back() &= static_cast<uint16_t>((1u << topBits) - 1);
  limbs.back() |= static_cast<uint16_t>(1u << (topBits - 1));
  return FromBody(LimbBody(0, limbs));
}

ZQBigInteger PowerOfTwo(int64_t exponent) {
  // The exponent is narrowed to 16 bits, so callers must keep it from 0 to 65535; -1 would turn
  // into 65535. CompareQuotient and Midpoint pass differences and signs arranged so that it is not
  // negative.
  return ZQBigInteger(2).Power(static_cast<uint16_t>(exponent));
}

// An exact value m * 2^e.
struct Dyadic {
  ZQBigInteger m;
  // May be negative: it goes down to -1074 for the smallest doubles and to -1075 for a midpoint
  // between them.
  int64_t e;
};

// A finite double as m * 2^e with m counted in units of its last place.
Dyadic DyadicOf(double d) {
  int x = 0;
  // frexp writes d as a fraction from 0.5 up to 1 times 2^x, and the fraction has 53 bits. For
  // 1.0, x is 1, so e is -52 and m is 2^52.
  std::frexp(d, &x);
  // Below the normal range the last place stays at 2^-1074. Without this floor the smallest double
  // would get m = 2^52 instead of 1, and the test for an even last place would give the wrong
  // answer.
  const int64_t e = std::max<int64_t>(x - 53, -1074);
  // Scaling by a power of two is exact here, and the result is a whole number of at most 53 bits,
  // so the cast loses nothing.
  return {ZQBigInteger::FromInt64(static_cast<int64_t>(std::ldexp(d, static_cast<int>(-e)))), e};
}

Dyadic Midpoint(const Dyadic& a, const Dyadic& b) {
  // Both values are brought to the smaller exponent so that their m can be added. Lowering the
  // exponent by one then halves the sum without a fraction: 1 and 3 give 4 * 2^-1 = 2.
  const int64_t low = std::min(a.e, b.e);
  return {a.m * PowerOfTwo(a.e - low) + b.m * PowerOfTwo(b.e - low), low - 1};
}

// The order of a / b and the dyadic value, a and b positive, by exact cross products.
CompareResult CompareQuotient(const ZQBigInteger& a, const ZQBigInteger& b, const Dyadic& x) {
  // Multiplying across avoids division and with it any rounding, and a positive b keeps the
  // direction of the comparison. For 1 / 3 against 2^-2 it compares 1 * 4 with 1 * 3 and answers
  // After.
  if (x.e >= 0) return a.Compare(x.m * PowerOfTwo(x.e) * b);
  return (a * PowerOfTwo(-x.e)).Compare(x.m * b);
}

// Whether r is a / b rounded to the nearest double, ties to the even last place, an infinity
// past the largest double's upper midpoint; a and b positive.
::testing::AssertionResult IsNearestDouble(const ZQBigInteger& a, const ZQBigInteger& b,
                                           const ZQReal& r) {
  const Dyadic beyond{ZQBigInteger(1), 1024};  // where the next double would be
  // This is 2^1024 - 2^970. The largest double has an odd last place, so a quotient exactly at
  // this midpoint already rounds to infinity.
  const Dyadic overflow = Midpoint(DyadicOf(std::numeric_limits<double>::max()), beyond);
  if (r.kind == ZQReal::PlusInfinity) {
    if (CompareQuotient(a, b, overflow) != CompareResult::Before)
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "infinity below the overflow midpoint";
  }
  // Written as not at least 0, so that a NaN is caught too; a test for below 0 would let it pass.
  if (!r.IsFinite() || !(r.value >= 0) || std::isinf(r.value)) {
    return ::testing::AssertionFailure() << "not a finite non-negative value: " << r.value;
  }
  const Dyadic here = DyadicOf(r.value);
  const bool even = (here.m.Limb(0) & 1) == 0;
  // The next double after the largest one is infinity, which has no m * 2^e form, so 2^1024 stands
  // in for it.
  const Dyadic above = r.value == std::numeric_limits<double>::max()
                           ? beyond
                           : DyadicOf(std::nextafter(r.value, INFINITY));
  const CompareResult toHigh = CompareQuotient(a, b, Midpoint(here, above));
  // The quotient may lie anywhere up to the upper midpoint, and exactly on it only if the last
  // place of r is even.
  if (toHigh == CompareResult::After || (toHigh == CompareResult::Equal && !even)) {
    return ::testing::AssertionFailure() << r.value << " is below the nearest double";
  }
  // Zero has no lower bound to check, as the quotient is positive.
  if (r.value > 0) {
    // The lower midpoint needs the real neighbour below: under a normal power of two the doubles
    // lie half as far apart as above it, so the upper gap cannot simply be mirrored.
    const CompareResult toLow =
        CompareQuotient(a, b, Midpoint(here, DyadicOf(std::nextafter(r.value, 0.0))));
    if (toLow == CompareResult::Before || (toLow == CompareResult::Equal && !even)) {
      return ::testing::AssertionFailure() << r.value << " is above the nearest double";
    }
  }
  return ::testing::AssertionSuccess();
}

TEST(ZQBigIntegerConversion, QuotientIsTheNearestDoubleAtAnySize) {
  Xorshift random;
  for (int n = 0; n < 1500; ++n) {
    // Sizes up to 5000 bits; the quotients cover the double range, its subnormal end and
    // beyond it at both ends.
    const int aBits = 1 + static_cast<int>(random.Next() % 5000);
    // The lengths differ by up to 1150 bits either way, so the quotients run from about 2^-1150 to
    // 2^1150, past the smallest double 2^-1074 and the limit 2^1024.
    int bBits = aBits + static_cast<int>(random.Next() % 2300) - 1150;
    // Every fourth round takes lengths within 4 bits of each other, which keeps the quotient near
    // 1.
    if (n % 4 == 0) bBits = aBits + static_cast<int>(random.Next() % 9) - 4;
    // Keeps the length valid for RandomMagnitude, which needs at least one bit.
    bBits = std::clamp(bBits, 1, 5000);
    const ZQBigInteger a = RandomMagnitude(random, aBits);
    const ZQBigInteger b = RandomMagnitude(random, bBits);
    SCOPED_TRACE(std::to_string(aBits) + " bits over " + std::to_string(bBits));
    const ZQReal r = ZQBigInteger::QuotientToReal(a, b);
    ASSERT_TRUE(IsNearestDouble(a, b, r));
    const ZQReal negated = ZQBigInteger::QuotientToReal(-a, b);
    EXPECT_TRUE(negated == -r) << "the sign does not change the magnitude";
    EXPECT_TRUE(ZQBigInteger::QuotientToReal(a, -b) == negated);
    EXPECT_TRUE(ZQBigInteger::QuotientToReal(-a, -b) == r);
  }
}

TEST(ZQBigIntegerConversion, QuotientAtTheEdgesOfTheDoubles) {
  const double max = std::numeric_limits<double>::max();
  const double least = std::numeric_limits<double>::denorm_min();
  const double tenPow300 = 1e300;
  const ZQBigInteger one(1);
  const ZQBigInteger ten300 = ZQBigInteger(10).Power(300);
  // Half way between the largest double, 2^1024 - 2^971, and 2^1024. One less still rounds down to
  // the largest double.
  const ZQBigInteger overflowMidpoint = PowerOfTwo(1024) - PowerOfTwo(970);
  struct Case {
    ZQBigInteger a, b;
    ZQReal expected;
  };
  // The hard rows lie on or right beside a tie. (2^60 + 1) / 2^1135 is barely more than half the
  // least double, and losing that low 1 would give 0. 5 / 2^1075 is 2.5 units and goes to the even
  // 2. (2^53 - 1) / 2^1075 is half a unit below the smallest normal double and rounds up to it. A
  // zero divisor gives an infinity with the dividend's sign, but 0 / 0 is indeterminate.
  const Case cases[] = {
      {ten300 + one, ten300, ZQReal(1.0)},
      {ten300 * ten300, ten300, ZQReal(tenPow300)},
      {ten300, ten300 * ten300, ZQReal(1e-300)},
      {overflowMidpoint - one, one, ZQReal(max)},
      {overflowMidpoint, one, ZQReal(ZQReal::PlusInfinity)},  // a tie: DBL_MAX's last bit is odd
      {overflowMidpoint * ten300, ten300 + one, ZQReal(max)},
      {PowerOfTwo(5000), one, ZQReal(ZQReal::PlusInfinity)},
      {one, PowerOfTwo(1074), ZQReal(least)},
      {one, PowerOfTwo(1075), ZQReal(0.0)},  // a tie with 0
      {PowerOfTwo(60) + one, PowerOfTwo(1135), ZQReal(least)},
      {ZQBigInteger(3), PowerOfTwo(1075), ZQReal(2 * least)},  // a tie to the even 2
      {ZQBigInteger(5), PowerOfTwo(1075), ZQReal(2 * least)},
      {one, ZQBigInteger(3) * PowerOfTwo(1073), ZQReal(least)},
      {one, PowerOfTwo(5000), ZQReal(0.0)},
      {PowerOfTwo(53) - one, PowerOfTwo(1075), ZQReal(std::numeric_limits<double>::min())},
      {ZQBigInteger(7), ZQBigInteger(10), ZQReal(0.7)},
      {ZQBigInteger(0), ten300, ZQReal(0.0)},
      {ZQBigInteger(-5), ZQBigInteger(0), ZQReal(ZQReal::MinusInfinity)},
      {ZQBigInteger(0), ZQBigInteger(0), ZQReal(ZQReal::Indeterminate)},
      {Overflowed(), one, ZQReal(ZQReal::Indeterminate)},
  };
  for (const Case& c : cases) {
    // Only the first 40 characters are shown, as 2^5000 alone has 1506 digits.
    SCOPED_TRACE(std::wstring(c.a.ToString().c_str()).substr(0, 40) + L" / " +
                 std::wstring(c.b.ToString().c_str()).substr(0, 40));
    const ZQReal r = ZQBigInteger::QuotientToReal(c.a, c.b);
    EXPECT_EQ(r.kind, c.expected.kind);
    EXPECT_EQ(r.value, c.expected.value);
  }
}

TEST(ZQBigIntegerConversion, IntegersConvertAsTheirDecimalTextDoes) {
  Xorshift random;
  for (int n = 0; n < 400; ++n) {
    // Lengths up to 1100 bits go past 2^1024, so some of the values have to become infinities.
    const int bits = 1 + static_cast<int>(random.Next() % 1100);
    const ZQBigInteger x =
        (n % 2 == 0) ? RandomMagnitude(random, bits) : -RandomMagnitude(random, bits);
    const std::wstring digits(x.ToString().c_str());
    const double expected = std::wcstod(digits.c_str(), nullptr);  // correctly rounded
    const ZQReal r = x.ToReal();
    SCOPED_TRACE(digits);
    // Out of range, wcstod returns an infinity with the sign of the text. A ZQReal reports it
    // through kind, so value is compared only for finite results.
    if (std::isinf(expected)) {
      EXPECT_EQ(r.kind, expected > 0 ? ZQReal::PlusInfinity : ZQReal::MinusInfinity);
    } else {
      EXPECT_TRUE(r.IsFinite());
      EXPECT_EQ(r.value, expected);
    }
  }
}

}  // namespace

}  // namespace ZQBigInteger_test
