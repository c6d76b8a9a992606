// Tests of the extended real: arithmetic, comparisons, functions, angles and text form.
#include "engine/core/ZQReal.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

#include "engine/core/tests/support/MissingConsumer.h"

namespace ZQReal_test {

namespace {

// SameReal uses this as an absolute bound up to magnitude 1 and as a relative bound above it.
constexpr double kTol = 1e-12;
constexpr double kPi = 3.141592653589793;
constexpr double kInf = std::numeric_limits<double>::infinity();
// These three must be defined above the tables. Objects in one source file are initialised in
// order of definition, so a table placed earlier would copy them before their constructors had
// run.
const ZQReal P(ZQReal::PlusInfinity);
const ZQReal M(ZQReal::MinusInfinity);
const ZQReal I(ZQReal::Indeterminate);

// The switch has no default, so compilers can warn when an enumerator is left out. The return
// after it serves a value outside the enumeration.
const char* KindName(ZQReal::Kind k) {
  switch (k) {
    case ZQReal::Finite: return "finite";
    case ZQReal::PlusInfinity: return "+inf";
    case ZQReal::MinusInfinity: return "-inf";
    case ZQReal::Indeterminate: return "indet";
  }
  return "?";
}

// Same kind; finite values within kTol (relative for large magnitudes), IEEE specials exactly.
::testing::AssertionResult SameReal(const ZQReal& got, const ZQReal& want) {
  // The kind is compared before the value because the non-finite kinds also store ordinary
  // numbers. P holds 1, so by value alone it would pass for a finite 1.
  if (got.kind != want.kind)
    return ::testing::AssertionFailure() << "kind " << KindName(got.kind) << " (value " << got.value
                                         << "), want " << KindName(want.kind);
  // NaN differs from itself, so a wanted NaN needs isnan. A NaN that was not wanted fails further
  // down, where its comparison with the tolerance is false.
  if (std::isnan(want.value))
    return std::isnan(got.value) ? ::testing::AssertionSuccess()
                                 : ::testing::AssertionFailure() << got.value << ", want NaN";
  // Infinities must leave before the tolerance test. A wanted infinity would make the scale
  // infinite, and then a finite result would pass because inf <= inf holds.
  if (std::isinf(want.value) || std::isinf(got.value))
    return got.value == want.value
               ? ::testing::AssertionSuccess()
               : ::testing::AssertionFailure() << got.value << " vs " << want.value;
  // For a wanted 1e12 the allowed error is 1e-12 * 1e12 = 1. For a wanted 0.2 the scale stays 1
  // and the allowed error stays 1e-12.
  const double scale = std::fmax(1.0, std::fabs(want.value));
  if (std::fabs(got.value - want.value) <= kTol * scale) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "value " << got.value << ", want " << want.value;
}

TEST(ZQRealConstruction, KindsAndFixedValues) {
  EXPECT_TRUE(SameReal(ZQReal(), ZQReal(0.0)));
  EXPECT_EQ(ZQReal(7).value, 7.0);
  // The stored value of a non-finite kind is its sign, or 0 for the indeterminate one. The
  // comparison and atan2 tables below have results that follow from these numbers.
  EXPECT_EQ(P.value, 1.0);
  EXPECT_EQ(M.value, -1.0);
  EXPECT_EQ(I.value, 0.0);
  EXPECT_EQ(ZQReal(ZQReal::Finite).value, 0.0);
  // The finite constructor keeps IEEE specials as finite values.
  EXPECT_EQ(ZQReal(kInf).kind, ZQReal::Finite);
  EXPECT_EQ(ZQReal(std::nan("")).kind, ZQReal::Finite);
  // Set has to change the kind as well as the value: x starts as plus infinity, and SameReal
  // rejects it unless it has become finite.
  ZQReal x = P;
  x.Set(2.5);
  EXPECT_TRUE(SameReal(x, ZQReal(2.5)));
}

TEST(ZQRealConstruction, Predicates) {
  struct Case {
    ZQReal x;
    bool negative, infinite, indeterminate, bounded;
  };
  // The bound of IsBounded is inclusive at 1e7 for both signs, and 10000001 lies beyond it. Minus
  // infinity counts as negative. NaN is of finite kind, yet it is neither negative nor bounded.
  const Case cases[] = {
      {ZQReal(-3.0), true, false, false, true},
      {ZQReal(0.0), false, false, false, true},
      {ZQReal(1e7), false, false, false, true},
      {ZQReal(-1e7), true, false, false, true},
      {ZQReal(1.0000001e7), false, false, false, false},
      {P, false, true, false, false},
      {M, true, true, false, false},
      {I, false, false, true, false},
      {ZQReal(std::nan("")), false, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.x.value) + " " + KindName(c.x.kind));
    EXPECT_EQ(c.x.IsNegative(), c.negative);
    EXPECT_EQ(c.x.IsInfinite(), c.infinite);
    EXPECT_EQ(c.x.IsIndeterminate(), c.indeterminate);
    EXPECT_EQ(c.x.IsBounded(), c.bounded);
  }
}

// Plain numbers in the rows convert to ZQReal through its constructors, so finite and non-finite
// operands can be mixed freely. The label goes into the failure message.
struct RealBinaryCase {
  const char* what;
  ZQReal a, b, want;
};

// Adding a finite number leaves an infinity as it is, opposite infinities give the indeterminate
// kind, and an indeterminate operand on either side makes the sum indeterminate.
const RealBinaryCase kRealSums[] = {
    {"5+3", 5, 3, 8},
    {"5+P", 5, P, P},
    {"5+M", 5, M, M},
    {"5+I", 5, I, I},
    {"P+5", P, 5, P},
    {"P+P", P, P, P},
    {"P+M", P, M, I},
    {"P+I", P, I, I},
    {"M+5", M, 5, M},
    {"M+P", M, P, I},
    {"M+M", M, M, M},
    {"M+I", M, I, I},
    {"I+5", I, 5, I},
    {"I+P", I, P, I},
    {"I+M", I, M, I},
    {"I+I", I, I, I},
    {"0.1+0.2", 0.1, 0.2, 0.30000000000000004},
};

// All sixteen pairs of kinds, one row for each left operand. Here equal infinities cancel to
// indeterminate, while P-M is P because subtracting M acts like adding P.
const RealBinaryCase kRealDifferences[] = {
    {"5-3", 5, 3, 2}, {"5-P", 5, P, M}, {"5-M", 5, M, P}, {"5-I", 5, I, I},
    {"P-5", P, 5, P}, {"P-P", P, P, I}, {"P-M", P, M, P}, {"P-I", P, I, I},
    {"M-5", M, 5, M}, {"M-P", M, P, M}, {"M-M", M, M, I}, {"M-I", M, I, I},
    {"I-5", I, 5, I}, {"I-P", I, P, I}, {"I-M", I, M, I}, {"I-I", I, I, I},
};

const RealBinaryCase kRealProducts[] = {
    {"5*3", 5, 3, 15},        {"5*P", 5, P, P},
    {"-2*P", -2, P, M},       {"P*-2", P, -2, M},
    {"M*-2", M, -2, P},       {"-2*M", -2, M, P},
    {"P*0", P, 0, I},         {"0*M", 0, M, I},
    {"P*1e-13", P, 1e-13, I}, {"-1e-13*M", -1e-13, M, I},
    {"P*1e-12", P, 1e-12, P}, {"P*P", P, P, P},
    {"P*M", P, M, M},         {"M*P", M, P, M},
    {"M*M", M, M, P},         {"I*5", I, 5, I},
    {"5*I", 5, I, I},         {"P*I", P, I, I},
    {"I*M", I, M, I},         {"1e-13*1e-13", 1e-13, 1e-13, 1e-26},
};

// The results agree with multiplying by the reciprocal. For 1/0 that is 1 * P = P, for 0/0 it is 0
// * P = I, and for 5/P it is 5 * 0 = 0.
const RealBinaryCase kQuotients[] = {
    {"6/3", 6, 3, 2}, {"1/0", 1, 0, P},   {"1/-1e-13", 1, -1e-13, M}, {"5/P", 5, P, 0},
    {"P/2", P, 2, P}, {"P/-2", P, -2, M}, {"5/I", 5, I, I},           {"0/0", 0, 0, I},
};

// The operation is a plain function pointer, so the lambdas passed in cannot capture anything.
// EXPECT rather than ASSERT lets the remaining rows run after one fails.
void RunRealBinary(const RealBinaryCase* begin, const RealBinaryCase* end,
                   ZQReal (*op)(const ZQReal&, const ZQReal&)) {
  for (const RealBinaryCase* c = begin; c != end; ++c)
    EXPECT_TRUE(SameReal(op(c->a, c->b), c->want)) << c->what;
}

TEST(ZQRealArithmetic, Sum) {
  RunRealBinary(std::begin(kRealSums), std::end(kRealSums),
                [](const ZQReal& a, const ZQReal& b) { return a + b; });
  // The compound operator must agree with the binary one, so it runs over the same rows. It works
  // on a copy because it changes its left operand.
  for (const auto& c : kRealSums) {
    ZQReal x = c.a;
    x += c.b;
    EXPECT_TRUE(SameReal(x, c.want)) << c.what << " (+=)";
  }
}

TEST(ZQRealArithmetic, Difference) {
  RunRealBinary(std::begin(kRealDifferences), std::end(kRealDifferences),
                [](const ZQReal& a, const ZQReal& b) { return a - b; });
  for (const auto& c : kRealDifferences) {
    ZQReal x = c.a;
    x -= c.b;
    EXPECT_TRUE(SameReal(x, c.want)) << c.what << " (-=)";
  }
}

TEST(ZQRealArithmetic, Product) {
  RunRealBinary(std::begin(kRealProducts), std::end(kRealProducts),
                [](const ZQReal& a, const ZQReal& b) { return a * b; });
}

TEST(ZQRealArithmetic, Quotient) {
  RunRealBinary(std::begin(kQuotients), std::end(kQuotients),
                [](const ZQReal& a, const ZQReal& b) { return a / b; });
}

TEST(ZQRealArithmetic, NegationAndReciprocal) {
  struct Case {
    ZQReal x, negated, reciprocal;
  };
  // A divisor below the zero threshold gives an infinity with the divisor's sign: 1e-13 gives P
  // and -1e-13 gives M. Both 0.0 and -0.0 give P. SameReal does not tell the two zeros apart, so
  // the sign of a negated zero is not checked.
  const Case cases[] = {
      {5, -5, 0.2},   {-4, 4, -0.25},        {1e-13, -1e-13, P}, {-1e-13, 1e-13, M}, {0.0, 0.0, P},
      {-0.0, 0.0, P}, {1e-12, -1e-12, 1e12}, {P, M, 0},          {M, P, 0},          {I, I, I},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.x.value) + " " + KindName(c.x.kind));
    EXPECT_TRUE(SameReal(-c.x, c.negated));
    EXPECT_TRUE(SameReal(c.x.Reciprocal(), c.reciprocal));
  }
}

TEST(ZQRealArithmetic, ZeroThreshold) {
  // Magnitudes below 1e-12 count as zero; 1e-12 itself does not.
  struct Case {
    const char* what;
    ZQReal got, want;
  };
  // The calls run while the table is built, and the loop merely compares. The last row would be
  // 1e4800, beyond the range of double, and such an overflow is wanted as indeterminate rather
  // than as P.
  const Case cases[] = {
      {"reciprocal 9.99e-13", ZQReal(9.99e-13).Reciprocal(), P},
      {"reciprocal 1e-12", ZQReal(1e-12).Reciprocal(), 1e12},
      {"P * 9.99e-13", P * ZQReal(9.99e-13), I},
      {"P * -1e-12", P * ZQReal(-1e-12), M},
      {"sqrt -9.99e-13", sqrt(ZQReal(-9.99e-13)), 0},
      {"sqrt -1e-12", sqrt(ZQReal(-1e-12)), I},
      {"log 9.99e-13", log(ZQReal(9.99e-13)), M},
      {"log 1e-12", log(ZQReal(1e-12)), std::log(1e-12)},
      {"pow 9.99e-13^400", pow(ZQReal(9.99e-13), ZQReal(400)), 0},
      {"pow 1e-12^-400", pow(ZQReal(1e-12), ZQReal(-400)), I},
  };
  for (const auto& c : cases) EXPECT_TRUE(SameReal(c.got, c.want)) << c.what;
}

TEST(ZQRealComparison, AllOperatorsOverKinds) {
  const double nan = std::nan("");
  // Each operator has its own column because none can be derived from another. For 5 against P
  // both > and < are true, and for 1 against P both == and != are false.
  struct Case {
    const char* what;
    ZQReal a, b;
    bool eq, ne, gt, ge, lt, le;
  };
  const Case cases[] = {
      {"5 5", 5, 5, true, false, false, true, false, true},
      {"1 5", 1, 5, false, true, false, false, true, true},
      {"5 P", 5, P, false, true, true, true, true, true},
      {"P 5", P, 5, false, true, false, false, false, false},
      {"1 P", 1, P, false, false, false, true, true, true},
      {"5 M", 5, M, false, true, true, true, false, false},
      {"M 5", M, 5, false, true, false, false, true, true},
      {"P P", P, P, true, false, false, true, false, true},
      {"M M", M, M, true, false, false, true, false, true},
      {"P M", P, M, false, true, true, true, false, false},
      {"M P", M, P, false, true, false, false, true, true},
      {"5 I", 5, I, false, true, true, true, false, false},
      {"I 5", I, 5, false, true, false, false, false, false},
      {"0 I", 0, I, false, false, false, true, false, false},
      {"I I", I, I, true, false, false, true, false, false},
      {"P I", P, I, false, true, true, true, false, false},
      {"I P", I, P, false, true, false, false, false, false},
      {"M I", M, I, false, true, false, false, false, false},
      {"I M", I, M, false, true, true, true, false, false},
      {"NaN NaN", nan, nan, false, true, false, false, false, false},
      {"NaN 1", nan, 1, false, true, false, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.a == c.b, c.eq);
    EXPECT_EQ(c.a != c.b, c.ne);
    EXPECT_EQ(c.a > c.b, c.gt);
    EXPECT_EQ(c.a >= c.b, c.ge);
    EXPECT_EQ(c.a < c.b, c.lt);
    EXPECT_EQ(c.a <= c.b, c.le);
  }
}

using UnaryFn = ZQReal (*)(ZQReal);
// Expands to two initialisers, the function's name and a captureless lambda that converts to
// UnaryFn. Calling f inside the lambda lets overload resolution choose the version for ZQReal.
#define ZQ_FN(f) #f, [](ZQReal x) { return f(x); }

// The order of the fields matters: ZQ_FN fills the first two, and the row supplies the argument
// and the result.
struct UnaryCase {
  const char* name;
  UnaryFn fn;
  ZQReal x, want;
};

// Near the edge of a domain, small overshoots are forgiven: asin of 1 + 5e-13 is pi/2, but asin of
// 1.00001 is indeterminate. The tangent is P at pi/2, at -pi/2 and 5e-13 past pi/2, while 1e-10
// before pi/2 it is the ordinary value of about 1e10. Functions with a limit at infinity return
// it, as tanh and atan do, whereas sin, cos and tan are indeterminate there.
const UnaryCase kFunctions[] = {
    {ZQ_FN(abs), -3, 3},
    {ZQ_FN(abs), 3, 3},
    {ZQ_FN(abs), P, P},
    {ZQ_FN(abs), M, P},
    {ZQ_FN(abs), I, I},
    {ZQ_FN(sqrt), 4, 2},
    {ZQ_FN(sqrt), -1e-13, 0},
    {ZQ_FN(sqrt), -1, I},
    {ZQ_FN(sqrt), P, P},
    {ZQ_FN(sqrt), M, I},
    {ZQ_FN(sqrt), I, I},
    {ZQ_FN(log), 0, M},
    {ZQ_FN(log), std::exp(1.0), 1},
    {ZQ_FN(log), -1, I},
    {ZQ_FN(log), P, P},
    {ZQ_FN(log), M, I},
    {ZQ_FN(log), I, I},
    {ZQ_FN(exp), 0, 1},
    {ZQ_FN(exp), 1, std::exp(1.0)},
    {ZQ_FN(exp), P, P},
    {ZQ_FN(exp), M, 0},
    {ZQ_FN(exp), I, I},
    {ZQ_FN(sinh), 1, 1.1752011936438014},
    {ZQ_FN(sinh), P, P},
    {ZQ_FN(sinh), M, M},
    {ZQ_FN(sinh), I, I},
    {ZQ_FN(cosh), 0, 1},
    {ZQ_FN(cosh), P, P},
    {ZQ_FN(cosh), M, P},
    {ZQ_FN(cosh), I, I},
    {ZQ_FN(tanh), 0, 0},
    {ZQ_FN(tanh), 0.5, 0.46211715726000974},
    {ZQ_FN(tanh), P, 1},
    {ZQ_FN(tanh), M, -1},
    {ZQ_FN(tanh), I, I},
    {ZQ_FN(asinh), 0, 0},
    {ZQ_FN(asinh), 1, 0.881373587019543},
    {ZQ_FN(asinh), -1e9, -21.416413017506354},
    {ZQ_FN(asinh), P, P},
    {ZQ_FN(asinh), M, M},
    {ZQ_FN(asinh), I, I},
    {ZQ_FN(acosh), 1, 0},
    {ZQ_FN(acosh), 2, 1.3169578969248166},
    {ZQ_FN(acosh), 0.5, I},
    {ZQ_FN(acosh), P, P},
    {ZQ_FN(acosh), M, I},
    {ZQ_FN(acosh), I, I},
    {ZQ_FN(atanh), 0, 0},
    {ZQ_FN(atanh), 0.5, 0.5493061443340548},
    {ZQ_FN(atanh), 1, P},
    {ZQ_FN(atanh), -1, M},
    {ZQ_FN(atanh), 2, I},
    {ZQ_FN(atanh), P, I},
    {ZQ_FN(atanh), M, I},
    {ZQ_FN(atanh), I, I},
    {ZQ_FN(floor), 2.5, 2},
    {ZQ_FN(floor), -2.5, -3},
    {ZQ_FN(floor), P, P},
    {ZQ_FN(floor), M, M},
    {ZQ_FN(floor), I, I},
    {ZQ_FN(ceil), 2.5, 3},
    {ZQ_FN(ceil), -2.5, -2},
    {ZQ_FN(ceil), P, P},
    {ZQ_FN(ceil), M, M},
    {ZQ_FN(ceil), I, I},
    {ZQ_FN(sin), kPi / 2, 1},
    {ZQ_FN(sin), P, I},
    {ZQ_FN(sin), M, I},
    {ZQ_FN(sin), I, I},
    {ZQ_FN(cos), kPi, -1},
    {ZQ_FN(cos), P, I},
    {ZQ_FN(cos), M, I},
    {ZQ_FN(cos), I, I},
    {ZQ_FN(tan), kPi, 0},
    {ZQ_FN(tan), kPi / 4, 1},
    {ZQ_FN(tan), 1.5707963267948966, P},
    {ZQ_FN(tan), -1.5707963267948966, P},
    {ZQ_FN(tan), 1.5707963267948966 + 5e-13, P},
    {ZQ_FN(tan), 1.5707963267948966 - 1e-10, std::tan(1.5707963267948966 - 1e-10)},
    {ZQ_FN(tan), P, I},
    {ZQ_FN(tan), M, I},
    {ZQ_FN(tan), I, I},
    {ZQ_FN(asin), 1.0000000000005, kPi / 2},
    {ZQ_FN(asin), 1.00001, I},
    {ZQ_FN(asin), -1.0000000000005, -kPi / 2},
    {ZQ_FN(asin), -1.00001, I},
    {ZQ_FN(asin), 0.5, kPi / 6},
    {ZQ_FN(asin), P, I},
    {ZQ_FN(asin), M, I},
    {ZQ_FN(asin), I, I},
    {ZQ_FN(acos), -0.9999999999995, kPi},
    {ZQ_FN(acos), 1.0000000000005, 0},
    {ZQ_FN(acos), 1.00001, I},
    {ZQ_FN(acos), -1.00001, I},
    {ZQ_FN(acos), 0.5, kPi / 3},
    {ZQ_FN(acos), P, I},
    {ZQ_FN(acos), M, I},
    {ZQ_FN(acos), I, I},
    {ZQ_FN(atan), 1, kPi / 4},
    {ZQ_FN(atan), P, kPi / 2},
    {ZQ_FN(atan), M, -kPi / 2},
    {ZQ_FN(atan), I, I},
};

TEST(ZQRealFunctions, OverTheFourKinds) {
  for (const auto& c : kFunctions)
    EXPECT_TRUE(SameReal(c.fn(c.x), c.want))
        << c.name << "(" << c.x.value << " " << KindName(c.x.kind) << ")";
}

TEST(ZQRealFunctions, PowAndAtan2) {
  const RealBinaryCase powers[] = {
      {"0^-1", 0, -1, I},     {"1e-13^400", 1e-13, 400, 0},
      {"10^400", 10, 400, I}, {"2^P", 2, P, 2},
      {"2^I", 2, I, 2},       {"P^2", P, 2, P},
      {"M^3", M, 3, M},       {"I^2", I, 2, I},
      {"2^10", 2, 10, 1024},  {"-8^(1/3)", -8, 1.0 / 3, I},
      {"0^0", 0, 0, 1},
  };
  for (const auto& c : powers) EXPECT_TRUE(SameReal(pow(c.a, c.b), c.want)) << c.what;
  // The first operand is y and the second x. Non-finite operands enter with their stored values,
  // so (P,1) is the angle of (1,1), (M,0) that of y = -1, and (I,I) that of (0,0), which is 0.
  const RealBinaryCase angles[] = {
      {"(1,1)", 1, 1, kPi / 4}, {"(0,-1)", 0, -1, kPi},    {"(P,1)", P, 1, kPi / 4},
      {"(I,I)", I, I, 0},       {"(M,0)", M, 0, -kPi / 2},
  };
  for (const auto& c : angles) EXPECT_TRUE(SameReal(atan2(c.a, c.b), c.want)) << c.what;
}

TEST(ZQRealAngles, Reductions) {
  struct Case {
    ZQReal x, to0To2Pi, toMinusPiToPi;
  };
  // Both ranges are closed at both ends: 2 pi stays 2 pi in the first, and pi and -pi each stay as
  // they are in the second. An angle of 4 exceeds pi, so the second reduction gives 4 - 2 pi,
  // about -2.28.
  const Case cases[] = {
      {0, 0, 0},
      {7, 7 - 2 * kPi, 7 - 2 * kPi},
      {-1, 2 * kPi - 1, -1},
      {2 * kPi, 2 * kPi, 0},
      {kPi, kPi, kPi},
      {-kPi, kPi, -kPi},
      {4, 4, 4 - 2 * kPi},
      {-4, 2 * kPi - 4, 2 * kPi - 4},
      {P, I, I},
      {M, I, I},
      {I, I, I},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.x.value) + " " + KindName(c.x.kind));
    EXPECT_TRUE(SameReal(ReduceAngleTo0To2Pi(c.x), c.to0To2Pi));
    EXPECT_TRUE(SameReal(ReduceAngleToMinusPiToPi(c.x), c.toMinusPiToPi));
  }
}

TEST(ZQRealAngles, HugeAnglesTerminateInRange) {
  // Neighbouring doubles near 1e20 are 16384 apart, so subtracting 2 pi there changes nothing and
  // a loop of such steps would never end. The result at this size carries no useful angle, so only
  // its kind and range are checked.
  for (double x : {1e20, -1e20, 1e300, -1e300, 12345.678}) {
    const ZQReal a = ReduceAngleTo0To2Pi(ZQReal(x));
    EXPECT_TRUE(a.IsFinite() && a.value >= 0 && a.value <= 2 * kPi) << x << " -> " << a.value;
    const ZQReal b = ReduceAngleToMinusPiToPi(ZQReal(x));
    EXPECT_TRUE(b.IsFinite() && b.value >= -kPi && b.value <= kPi) << x << " -> " << b.value;
  }
  // About 1964 full turns are removed here, and the rounding error of 2 pi can grow with each,
  // hence the wider tolerance.
  EXPECT_NEAR(ReduceAngleTo0To2Pi(ZQReal(12345.678)).value, std::fmod(12345.678, 2 * kPi), 1e-9);
}

TEST(ZQRealAngles, CompareAngleDirections) {
  struct Case {
    double a, b;
    DirectionComparison want;
  };
  using enum DirectionComparison;
  // The answer tells where the first angle lies as seen from the second, with 1e-8 allowed around
  // Same and Opposite. For 3 against -3 the difference 6 reduces to 6 - 2 pi, about -0.28, hence
  // Clockwise. The pair pi - 1e-9 and -pi checks that nearness is also seen across the cut at pi.
  const Case cases[] = {
      {0.1, 0.1 + 2 * kPi, Same}, {0.0, kPi, Opposite},     {0.1, 0.0, Counterclockwise},
      {0.0, 0.1, Clockwise},      {kPi - 1e-9, -kPi, Same}, {0.0, kPi + 5e-9, Opposite},
      {3.0, -3.0, Clockwise},     {0.0, 5e-9, Same},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CompareAngleDirections(ZQReal(c.a), ZQReal(c.b), ZQReal(1e-8)), c.want)
        << c.a << " vs " << c.b;
}

TEST(ZQRealAngles, IsDirectionBetween) {
  struct Case {
    double a, b, c;
    bool want;
  };
  // The limits themselves count as between, and 0.5 lies between 0 and 1 in either order of the
  // limits. Limits half a turn apart, 0 and pi, give false for the angle 1.
  const Case cases[] = {
      {0.5, 1.0, 0.0, true}, {2.0, 1.0, 0.0, false}, {-1.0, 1.0, 0.0, false}, {0.0, 1.0, 0.0, true},
      {1.0, 1.0, 0.0, true}, {1.0, 0.0, kPi, false}, {0.5, 0.0, 1.0, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsDirectionBetween(ZQReal(c.a), ZQReal(c.b), ZQReal(c.c), ZQReal(1e-8)), c.want)
        << c.a << " between " << c.b << " and " << c.c;
}

TEST(ZQRealAngles, DegreesAndRadians) {
  EXPECT_TRUE(SameReal(DegreesToRadians(ZQReal(180)), kPi));
  EXPECT_TRUE(SameReal(DegreesToRadians(ZQReal(-90)), -kPi / 2));
  EXPECT_TRUE(SameReal(RadiansToDegrees(ZQReal(kPi / 2)), 90));
  // SameReal compares the stored value too, so the conversion factor must not be applied to the 1
  // or -1 behind an infinity.
  EXPECT_TRUE(SameReal(DegreesToRadians(P), P));
  EXPECT_TRUE(SameReal(RadiansToDegrees(M), M));
  EXPECT_TRUE(SameReal(RadiansToDegrees(I), I));
}

struct TextCase {
  ZQReal x;
  int flags;
  const wchar_t* want;
};

const TextCase kTexts[] = {
    {1e-13, 15, L"0.0"},
    {-9.99e-13, 0x20 | 3, L"0.0"},
    {1e-12, 15, L"1e-12"},
    {2.5, 0x20 | 3, L"2.500"},
    {-0.125, 0x20 | 2, L"-0.12"},
    {2.5, 0x20, L"2"},
    {2.5, 0, L"2"},
    {0.1, 15, L"0.1"},
    {1.0 / 3, 15, L"0.333333333333333"},
    {0.1, 17, L"0.10000000000000001"},
    {1e20, 15, L"1e+20"},
    {123456.0, 3, L"1.23e+05"},
    {-2.5, 15, L"-2.5"},
    {100.0, 15, L"100"},
    {2.5, 0x40 | 0x20 | 1, L"2.5"},
    {P, 15, L"infinity"},
    {M, 0x20 | 3, L"-infinity"},
    {I, 15, L"indeterminate"},
};

TEST(ZQRealText, ToStringWithDigitsWord) {
  for (const auto& c : kTexts)
    EXPECT_EQ(c.x.ToString(c.flags), c.want) << c.x.value << " flags " << c.flags;
}

TEST(ZQRealText, LongFixedTextIsComplete) {
  // 301 integer digits and 31 decimals: more than a 255-unit buffer holds.
  const CEString text = ZQReal(-1e300).ToString(0x20 | 31);
  // Room is needed for 335 characters: the sign, 301 digits, the point, 31 decimals and the
  // terminator.
  char expected[400];
  std::snprintf(expected, sizeof expected, "%1.*f", 31, -1e300);
  ASSERT_GT(text.size(), 254u);
  EXPECT_EQ(text, CEString(expected, expected + std::strlen(expected)));
  // The largest double has 309 integer digits, followed by the point and 31 decimals, with no
  // sign.
  EXPECT_EQ(ZQReal(std::numeric_limits<double>::max()).ToString(0x20 | 31).size(), 309u + 1 + 31);
}

struct ParseCase {
  const wchar_t* text;
  double want;  // for finite results
  // The default lets a row for a finite number leave the kind out. Rows with another kind carry an
  // unused 0 as their value.
  ZQReal::Kind kind = ZQReal::Finite;
};

// Leading white space is skipped, the longest decimal prefix is read and the rest is ignored, so
// 1e+ reads as 1 and 0x10 stops after its 0. Text without such a prefix gives 0. Too large a
// number becomes an infinity of its sign, and too small a one becomes 0.
const ParseCase kParses[] = {
    {L"3.25", 3.25},
    {L"  -1.5e3xyz", -1500},
    {L"\t\n\v\f\r7", 7},
    {L"+2", 2},
    {L".5", 0.5},
    {L"5.", 5},
    {L"1e", 1},
    {L"1e+", 1},
    {L"1,5", 1},
    {L"0x10", 0},
    {L"abc", 0},
    {L"", 0},
    {L"--5", 0},
    {L"+-5", 0},
    {L"-", 0},
    // Text the C conversion reads as no finite number takes the non-finite kinds.
    {L"1e400", 0, ZQReal::PlusInfinity},
    {L"-1e400", 0, ZQReal::MinusInfinity},
    {L"inf", 0, ZQReal::PlusInfinity},
    {L" -Infinity", 0, ZQReal::MinusInfinity},
    {L"nan", 0, ZQReal::Indeterminate},
    {L"-NAN(1)", 0, ZQReal::Indeterminate},
    {L"1e-400", 0},
    {L"0.000001e-400", 0},
    {L"12345678901234567890", 12345678901234567890.0},
    // Units outside ASCII end the number instead of being read by their low byte
    // (U+0131, U+0132, U+012E have the low bytes of '1', '2' and '.').
    {L"1\u0131", 1},
    {L"\u0132.5", 0},
    {L"2\u012E5", 2},
    {L"\u00A05", 0},
    {L"7\U0001F600", 7},
};

TEST(ZQRealText, ParseDecimalText) {
  for (const auto& c : kParses) {
    const ZQReal x{std::wstring(c.text)};
    // Taking the index from the address works because c is a reference into the array; a copy
    // would have an unrelated address.
    EXPECT_EQ(x.kind, c.kind) << "text index " << (&c - kParses);
    // The value is skipped for other kinds because an infinity stores 1 or -1 while its row says
    // 0.
    if (c.kind == ZQReal::Finite) {
      EXPECT_TRUE(SameReal(x, c.want)) << "text index " << (&c - kParses);
    }
  }
}

// Switches LC_NUMERIC to a decimal-comma locale when one is installed.
class CommaLocale {
 public:
  CommaLocale() {
    // A null locale name queries without changing anything. The returned text may be overwritten
    // by the next setlocale call, so it is copied before the loop.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    saved_ = previous ? previous : "C";
    // Locale names differ between systems, so the first one that is accepted wins. If none is, the
    // locale stays unchanged and active_ stays false.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "de_DE", "fr_FR"}) {
      if (std::setlocale(LC_NUMERIC, name)) {
        active_ = true;
        break;
      }
    }
  }
  // The C locale belongs to the whole process, so later tests would format and parse with a comma
  // if it were not put back.
  ~CommaLocale() { std::setlocale(LC_NUMERIC, saved_.c_str()); }
  bool active() const { return active_; }

 private:
  std::string saved_;
  bool active_ = false;
};

TEST(ZQRealText, IndependentOfTheCLocale) {
  CommaLocale comma;
  // Under a locale with a decimal point the expectations below would hold without showing anything
  // about independence.
  if (!comma.active()) QUIRELLE_SKIP_UNLESS_CI("no decimal-comma locale installed");
  EXPECT_EQ(ZQReal(2.5).ToString(0x20 | 3), L"2.500");
  EXPECT_EQ(ZQReal(0.1).ToString(15), L"0.1");
  EXPECT_TRUE(SameReal(ZQReal(std::wstring(L"2.5")), 2.5));
  // The comma ends the number even though the active locale uses it as the decimal sign, so 2 is
  // read rather than 2.5.
  EXPECT_TRUE(SameReal(ZQReal(std::wstring(L"2,5")), 2));
}

}  // namespace

}  // namespace ZQReal_test
