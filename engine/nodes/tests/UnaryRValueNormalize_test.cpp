// Tests of the elementary functions' normalisation: exact values at rational multiples of pi,
// angle reduction, inverse functions and their exact arguments, cancellation, symmetry, numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numeric>
#include <random>

#include "engine/core/EvaluationStamp.h"
#include "engine/nodes/CanonicalComparison.h"
#include "engine/nodes/NaryRValue.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RVIndeterminate.h"
#include "engine/nodes/RVInfiniteNumber.h"
#include "engine/nodes/RVReal.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/UnaryRValue.h"
#include "engine/nodes/tests/support/AlgebraTestSupport.h"

using namespace algebra_test;

namespace {

constexpr double kPi = 3.141592653589793;

double FreshValue(const SymScalar& e) {
  EvaluationStamp::Advance();
  return e.Node()->CurrentValue().value;
}

// p/q as a number node: an integer when q divides p.
SymScalar Ratio(int p, int q) {
  return p % q == 0 ? Int(p / q) : Frac(p, q);
}

// p/q * pi in the normal form a normalised argument has.
SymScalar PiTimes(int p, int q) {
  return Deep(Ratio(p, q) * Pi());
}

bool HasAny(const SymScalar& e, std::initializer_list<NodeKind> kinds) {
  for (NodeKind kind : kinds)
    if (e.ContainsType(CodeOf(kind))) return true;
  return false;
}

bool Same(const SymScalar& a, const SymScalar& b) {
  return CanonicalComparison().compare(*a.Node(), *b.Node()) == CompareResult::Equal;
}

SymScalar Root(int n) {
  return sqrt(Int(n));
}

// Every multiple of pi whose denominator has a closed form, its numerator anywhere (reduced
// into one turn first), normalises to an exact value without a function node.
TEST(UnaryRValueNormalize, ExactSinesAndCosinesAtRationalMultiplesOfPi) {
  for (int q : {1, 2, 3, 4, 5, 6, 8, 10, 12}) {
    for (int p = -3 * q; p <= 3 * q; ++p) {
      if (std::gcd(p, q) != 1 && p != 0) continue;
      const SymScalar angle = PiTimes(p, q);
      const SymScalar s = Deep(sin(angle));
      const SymScalar c = Deep(cos(angle));
      EXPECT_FALSE(HasAny(s, {NodeKind::Sin, NodeKind::Cos, NodeKind::Real})) << Text(s);
      EXPECT_FALSE(HasAny(c, {NodeKind::Sin, NodeKind::Cos, NodeKind::Real})) << Text(c);
      EXPECT_NEAR(FreshValue(s), std::sin(p * kPi / q), 1e-14) << "sin " << p << "/" << q;
      EXPECT_NEAR(FreshValue(c), std::cos(p * kPi / q), 1e-14) << "cos " << p << "/" << q;
      // The tangent has no exact rule: it stays, valued as the quotient of the exact values.
      const SymScalar t = Deep(tan(angle));
      EXPECT_EQ(t.Node()->TypeCode(), CodeOf(NodeKind::Tan)) << Text(t);
      if (q != 2) {
        EXPECT_NEAR(FreshValue(t), FreshValue(s) / FreshValue(c), 1e-12) << p << "/" << q;
      }
    }
  }
}

TEST(UnaryRValueNormalize, SimpleExactValuesAreNumberNodes) {
  struct Case {
    bool sine;
    int p, q;
    NodeKind kind;
    double value;
  };
  const Case cases[] = {
      {true, 1, 6, NodeKind::Rational, 0.5},   {false, 1, 3, NodeKind::Rational, 0.5},
      {true, 7, 6, NodeKind::Rational, -0.5},  {true, 13, 6, NodeKind::Rational, 0.5},
      {true, -1, 6, NodeKind::Rational, -0.5}, {false, -2, 3, NodeKind::Rational, -0.5},
      {true, 1, 1, NodeKind::Integer, 0.0},    {true, 1, 2, NodeKind::Integer, 1.0},
      {true, 3, 2, NodeKind::Integer, -1.0},   {false, 1, 1, NodeKind::Integer, -1.0},
      {false, 1, 2, NodeKind::Integer, 0.0},   {false, 4, 1, NodeKind::Integer, 1.0},
  };
  for (const Case& c : cases) {
    const SymScalar angle = PiTimes(c.p, c.q);
    const SymScalar r = Deep(c.sine ? sin(angle) : cos(angle));
    EXPECT_EQ(r.Node()->TypeCode(), CodeOf(c.kind)) << c.p << "/" << c.q << " " << Text(r);
    EXPECT_EQ(FreshValue(r), c.value) << c.p << "/" << c.q;
  }
}

// Without a closed form the function stays, its angle reduced into [0, 2*pi).
TEST(UnaryRValueNormalize, OtherMultiplesOfPiAreReducedIntoOneTurn) {
  for (int q : {7, 9, 11, 13, 24}) {
    for (int p = -2 * q; p <= 4 * q; p += 3) {
      if (std::gcd(p, q) != 1) continue;
      const int reduced = ((p % (2 * q)) + 2 * q) % (2 * q);
      for (bool sine : {true, false}) {
        const SymScalar r = Deep(sine ? sin(PiTimes(p, q)) : cos(PiTimes(p, q)));
        ASSERT_EQ(r.Node()->TypeCode(), CodeOf(sine ? NodeKind::Sin : NodeKind::Cos)) << Text(r);
        std::int16_t rp = -1;
        std::int16_t rq = -1;
        ASSERT_TRUE(r.Node()->Operand1().Node()->AsRationalMultipleOfPi(rp, rq)) << Text(r);
        EXPECT_EQ(rp, reduced) << p << "/" << q;
        EXPECT_EQ(rq, q);
        const double want = sine ? std::sin(p * kPi / q) : std::cos(p * kPi / q);
        EXPECT_NEAR(FreshValue(r), want, 1e-12) << p << "/" << q;
      }
    }
  }
}

class UnaryNormalizeTest : public ::testing::Test {
 protected:
  SymScalar w = V(L"w", 0.3);
  SymScalar x = V(L"x", 0.7);
  SymScalar y = V(L"y", -1.1);
};

// Whole quarter turns leave the argument: the function of the rest, or its partner, signed.
TEST_F(UnaryNormalizeTest, QuarterTurnsComeOutOfTheArgument) {
  struct Case {
    std::function<SymScalar()> input;
    std::function<SymScalar()> want;
  };
  const Case cases[] = {
      {[&] { return sin(x + Pi()); }, [&] { return -sin(x); }},
      {[&] { return sin(x + PiTimes(1, 2)); }, [&] { return cos(x); }},
      {[&] { return sin(x + PiTimes(3, 2)); }, [&] { return -cos(x); }},
      {[&] { return sin(x + PiTimes(-1, 2)); }, [&] { return -cos(x); }},
      {[&] { return sin(x + PiTimes(2, 1)); }, [&] { return sin(x); }},
      {[&] { return cos(x + Pi()); }, [&] { return -cos(x); }},
      {[&] { return cos(x + PiTimes(1, 2)); }, [&] { return -sin(x); }},
      {[&] { return cos(x + PiTimes(3, 2)); }, [&] { return sin(x); }},
      {[&] { return cos(x + PiTimes(5, 2)); }, [&] { return -sin(x); }},
      {[&] { return cos(x + y + PiTimes(-3, 1)); }, [&] { return -cos(x + y); }},
  };
  for (const Case& c : cases) {
    const SymScalar input = c.input();
    const SymScalar got = Deep(input);
    EXPECT_TRUE(Same(got, Deep(c.want()))) << Text(input) << " gave " << Text(got);
    EXPECT_TRUE(AgreeAtRandomPoints(got, input, {x, y}));
  }
}

// A function of its inverse, and the circular functions of the inverse circular ones, become
// algebraic in the inner argument.
TEST_F(UnaryNormalizeTest, InverseFunctionsCancel) {
  struct Case {
    std::function<SymScalar()> input;
    bool identity;
  };
  const Case cases[] = {
      {[&] { return sin(asin(w)); }, true},      {[&] { return cos(acos(w)); }, true},
      {[&] { return log(exp(w)); }, true},       {[&] { return exp(log(w)); }, true},
      {[&] { return sinh(asinh(w)); }, true},    {[&] { return cosh(acosh(w)); }, true},
      {[&] { return sin(acos(w)); }, false},     {[&] { return cos(asin(w)); }, false},
      {[&] { return sin(atan(w)); }, false},     {[&] { return cos(atan(w)); }, false},
      {[&] { return sin(atan2(y, x)); }, false}, {[&] { return cos(atan2(y, x)); }, false},
  };
  for (const Case& c : cases) {
    const SymScalar input = c.input();
    const SymScalar got = Deep(input);
    if (c.identity) {
      EXPECT_EQ(got.Node(), input.Node()->Operand1().Node()->Operand1().Node());
    }
    EXPECT_FALSE(HasAny(got, {NodeKind::Sin, NodeKind::Cos, NodeKind::ASin, NodeKind::ACos,
                              NodeKind::ATan, NodeKind::ATan2}))
        << Text(got);
    // Compared where the input is defined: sin(arcsin(w)) is w for |w| <= 1.
    EXPECT_TRUE(AgreeAtRandomPoints(input, got, {w, x, y})) << Text(input) << " gave " << Text(got);
  }
}

TEST_F(UnaryNormalizeTest, OddFunctionsTakeTheSignOutAndEvenOnesDropIt) {
  struct Case {
    std::function<SymScalar()> input;
    std::function<SymScalar()> want;
  };
  const Case cases[] = {
      {[&] { return sin(-x); }, [&] { return -sin(x); }},
      {[&] { return cos(-x); }, [&] { return cos(x); }},
      {[&] { return sinh(-x); }, [&] { return -sinh(x); }},
      {[&] { return cosh(-x); }, [&] { return cosh(x); }},
      {[&] { return sin(PiTimes(-1, 7)); }, [&] { return sin(PiTimes(13, 7)); }},
  };
  for (const Case& c : cases) {
    const SymScalar input = c.input();
    const SymScalar got = Deep(input);
    EXPECT_TRUE(Same(got, Deep(c.want()))) << Text(input) << " gave " << Text(got);
    EXPECT_TRUE(AgreeAtRandomPoints(got, input, {x, y}));
  }
  // The arc tangent's sign moves out only when asked.
  const SymScalar a = Deep(atan(-x));
  EXPECT_EQ(a.Node()->TypeCode(), CodeOf(NodeKind::ATan));
  const SymScalar moved = a.Node()->NormalizeArgumentSign();
  EXPECT_TRUE(Same(moved, Deep(-atan(x)))) << Text(moved);
  EXPECT_EQ(Deep(atan(x)).Node()->NormalizeArgumentSign().Node()->TypeCode(),
            CodeOf(NodeKind::ATan));
}

// The absolute value is even: a minus sign comes out of its argument as out of a cosine's, when
// the argument is a product with a negative number or a sum of negative terms only.
TEST_F(UnaryNormalizeTest, AbsoluteValuesDropTheMinusSignOfTheirArgument) {
  const SymScalar two = Int(2);
  struct Case {
    SymScalar input, want;
  };
  const Case cases[] = {
      {abs((-x) * y), abs(x * y)},
      {abs(-x * y) / sqrt(pow(x, two) + pow(y, two)), abs(x * y) / sqrt(pow(x, two) + pow(y, two))},
      {abs(Int(-2) * x), abs(two * x)},
      {abs(Frac(-3, 4) * x * sin(y)), abs(Frac(3, 4) * x * sin(y))},
      {abs(-x - y), abs(x + y)},
      {abs(-x - two * y), abs(x + two * y)},
      // Terms of both signs: no sign to take out.
      {abs(y - x), abs(y - x)},
      {abs(x - Int(1)), abs(x - Int(1))},
      {abs(x), abs(x)},
  };
  for (const Case& c : cases) {
    const SymScalar got = Deep(c.input);
    EXPECT_TRUE(Same(got, Deep(c.want))) << Text(c.input) << " gave " << Text(got);
    EXPECT_TRUE(AgreeAtRandomPoints(got, c.input, {x, y}));
  }
}

// The terms of a sum, or the one product, that lead with a minus sign.
int MinusSigns(const SymScalar& e) {
  if (e.Node()->TypeCode() != CodeOf(NodeKind::Sum)) return e.Node()->LeadingSign() < 0;
  int count = 0;
  SymScalarListIterator walk(static_cast<const NaryRValue*>(e.Node())->Operands());
  for (const SymScalar* term = walk.First(); term; term = walk.Next())
    count += term->Node()->LeadingSign() < 0;
  return count;
}

int Terms(const SymScalar& e) {
  return e.Node()->TypeCode() == CodeOf(NodeKind::Sum) ? e.Node()->OperandCount() : 1;
}

// Random products c x^i y^j and sums of such terms (fixed seed), all negative or of both signs:
// the normalised absolute value keeps the value, and no minus sign stays inside unless the
// terms have both signs.
TEST_F(UnaryNormalizeTest, RandomAbsoluteValuesKeepNoMinusSignTheyCanDrop) {
  std::mt19937 random(3414);
  std::uniform_int_distribution<int> magnitude(1, 4), power(0, 2), count(1, 3);
  const auto monomial = [&](int sign) {
    return Deep(Int(sign * magnitude(random)) * pow(x, Int(power(random))) *
                pow(y, Int(power(random) + 1)));
  };
  for (int round = 0; round < 40; ++round) {
    const int n = count(random);
    const bool mixed = n > 1 && round % 3 == 0;
    SymScalar u(0);
    for (int i = 0; i < n; ++i) u = u + monomial(mixed && i == 0 ? 1 : -1);
    u = Deep(u);
    const SymScalar got = Deep(abs(u));
    EXPECT_TRUE(AgreeAtRandomPoints(got, abs(u), {x, y})) << Text(u) << " gave " << Text(got);
    ASSERT_EQ(got.Node()->TypeCode(), CodeOf(NodeKind::Fabs)) << Text(got);
    if (MinusSigns(u) == Terms(u)) {
      EXPECT_EQ(MinusSigns(got.Node()->Operand1()), 0) << Text(u) << " gave " << Text(got);
    }
  }
}

// Known arguments give exact angles: pi times a rational, no inverse function left.
TEST_F(UnaryNormalizeTest, InverseFunctionsOfKnownArgumentsAreExactAngles) {
  struct Case {
    std::function<SymScalar()> input;
    double value;
  };
  const SymScalar inf(new RVInfiniteNumber(1));
  const SymScalar minusInf(new RVInfiniteNumber(-1));
  const SymScalar indeterminate(new RVIndeterminate());
  const Case cases[] = {
      {[&] { return asin(Int(0)); }, 0.0},
      {[&] { return asin(Int(1)); }, kPi / 2},
      {[&] { return asin(Frac(1, 2)); }, kPi / 6},
      {[&] { return asin(Frac(-1, 2)); }, -kPi / 6},
      {[&] { return asin(Int(-1)); }, -kPi / 2},
      {[&] { return asin(Deep(Int(1) / Root(2))); }, kPi / 4},
      {[&] { return asin(Deep(Root(3) / Int(2))); }, kPi / 3},
      {[&] { return asin(Deep(Int(-1) / Root(2))); }, -kPi / 4},
      {[&] { return acos(Int(0)); }, kPi / 2},
      {[&] { return acos(Int(1)); }, 0.0},
      {[&] { return acos(Int(-1)); }, kPi},
      {[&] { return acos(Frac(1, 2)); }, kPi / 3},
      {[&] { return acos(Frac(-1, 2)); }, 2 * kPi / 3},
      {[&] { return acos(Deep(Int(1) / Root(2))); }, kPi / 4},
      {[&] { return acos(Deep(Root(3) / Int(2))); }, kPi / 6},
      {[&] { return acos(Deep(-Root(3) / Int(2))); }, 5 * kPi / 6},
      {[&] { return atan(Int(0)); }, 0.0},
      {[&] { return atan(Int(1)); }, kPi / 4},
      {[&] { return atan(Int(-1)); }, -kPi / 4},
      {[&] { return atan(Deep(Int(1) / Root(3))); }, kPi / 6},
      {[&] { return atan(Deep(Root(3))); }, kPi / 3},
      {[&] { return atan(Deep(-Root(3))); }, -kPi / 3},
      {[&] { return atan(Deep(Int(2) - Root(3))); }, kPi / 12},
      {[&] { return atan(Deep(Int(2) + Root(3))); }, 5 * kPi / 12},
      {[&] { return atan(inf); }, kPi / 2},
      {[&] { return atan(minusInf); }, -kPi / 2},
      {[&] { return atan(indeterminate); }, kPi / 2},
  };
  for (const Case& c : cases) {
    const SymScalar input = c.input();
    const SymScalar got = input.Node()->Normalize();
    EXPECT_FALSE(HasAny(got, {NodeKind::ASin, NodeKind::ACos, NodeKind::ATan, NodeKind::Real}))
        << Text(input) << " gave " << Text(got);
    EXPECT_NEAR(FreshValue(got), c.value, 1e-14) << Text(input) << " gave " << Text(got);
  }
  // Nothing known: the function stays, out-of-domain numbers included.
  const SymScalar stays[] = {asin(Int(2)), asin(Deep(Int(1) / Root(3))), acos(x),
                             atan(x),      asin(Deep(Root(2))),          atan(Int(2))};
  for (const SymScalar& f : stays) {
    const SymScalar got = f.Node()->Normalize();
    EXPECT_EQ(got.Node()->TypeCode(), f.Node()->TypeCode()) << Text(got);
    EXPECT_TRUE(Same(got, f)) << Text(got);
  }
}

// Real-number arguments always give real-number results, special values included; a
// degree-mode circular function converts its argument first.
TEST_F(UnaryNormalizeTest, RealArgumentsGiveRealResults) {
  struct Case {
    std::function<SymScalar(const SymScalar&)> f;
    double argument;
    double value;
  };
  const Case cases[] = {
      {[](const SymScalar& u) { return sin(u); }, 0.5, std::sin(0.5)},
      {[](const SymScalar& u) { return sin(u, true); }, 90.0, 1.0},
      {[](const SymScalar& u) { return cos(u); }, 0.5, std::cos(0.5)},
      {[](const SymScalar& u) { return cos(u, true); }, 60.0, 0.5},
      {[](const SymScalar& u) { return asin(u); }, 0.5, std::asin(0.5)},
      {[](const SymScalar& u) { return acos(u); }, -0.5, std::acos(-0.5)},
      {[](const SymScalar& u) { return atan(u); }, -2.0, std::atan(-2.0)},
      {[](const SymScalar& u) { return floor(u); }, 2.5, 2.0},
      {[](const SymScalar& u) { return floor(u); }, -2.5, -3.0},
      {[](const SymScalar& u) { return ceil(u); }, 2.5, 3.0},
      {[](const SymScalar& u) { return atan2(u, SymScalar(ZQReal(-1.0))); }, 1.0, 3 * kPi / 4},
  };
  for (const Case& c : cases) {
    const SymScalar got = c.f(SymScalar(ZQReal(c.argument))).Node()->Normalize();
    EXPECT_EQ(got.Node()->TypeCode(), CodeOf(NodeKind::Real)) << c.argument;
    EXPECT_NEAR(FreshValue(got), c.value, 1e-14) << c.argument;
  }
  const SymScalar outside = asin(SymScalar(ZQReal(2.0))).Node()->Normalize();
  EXPECT_EQ(outside.Node()->TypeCode(), CodeOf(NodeKind::Real));
  EXPECT_EQ(outside.Node()->ComputeValue().kind, ZQReal::Indeterminate);
}

TEST_F(UnaryNormalizeTest, FloorAndCeilingOfNumbers) {
  struct Case {
    SymScalar u;
    int floorValue, ceilValue;
  };
  const Case cases[] = {{Frac(7, 2), 3, 4},   {Frac(-7, 2), -4, -3}, {Frac(1, 3), 0, 1},
                        {Frac(-1, 3), -1, 0}, {Int(5), 5, 5},        {Int(-5), -5, -5},
                        {Pi(), 3, 4}};
  for (const Case& c : cases) {
    const SymScalar f = floor(c.u).Node()->Normalize();
    const SymScalar g = ceil(c.u).Node()->Normalize();
    EXPECT_EQ(f.Node()->TypeCode(), CodeOf(NodeKind::Integer)) << Text(c.u);
    EXPECT_EQ(g.Node()->TypeCode(), CodeOf(NodeKind::Integer)) << Text(c.u);
    EXPECT_EQ(FreshValue(f), c.floorValue) << Text(c.u);
    EXPECT_EQ(FreshValue(g), c.ceilValue) << Text(c.u);
  }
  EXPECT_EQ(floor(x).Node()->Normalize().Node()->TypeCode(), CodeOf(NodeKind::Floor));
  EXPECT_EQ(ceil(Deep(x + Frac(1, 2))).Node()->Normalize().Node()->TypeCode(),
            CodeOf(NodeKind::Ceil));
}

TEST_F(UnaryNormalizeTest, AbsoluteValueAndSignFollowTheSignAssumption) {
  SymScalar p = V(L"p", 2.0);
  SymScalar n = V(L"n", -2.0);
  p.Node()->SetSignAssumption(RValue::kSignPositive);
  n.Node()->SetSignAssumption(RValue::kSignNegative);
  EXPECT_EQ(abs(p).Node()->Normalize().Node(), p.Node());
  EXPECT_TRUE(Same(abs(n).Node()->Normalize(), Deep(-n)));
  EXPECT_EQ(abs(x).Node()->Normalize().Node()->TypeCode(), CodeOf(NodeKind::Fabs));
  EXPECT_TRUE(abs(Int(-3)).Node()->Normalize().IsZero() == false);
  EXPECT_EQ(FreshValue(abs(Int(-3)).Node()->Normalize()), 3.0);
  EXPECT_TRUE(signum(p).Node()->Normalize().IsOne());
  EXPECT_TRUE(signum(Int(0)).Node()->Normalize().IsOne()) << "as its numeric value";
  EXPECT_EQ(FreshValue(signum(n).Node()->Normalize()), -1.0);
  EXPECT_EQ(signum(x).Node()->Normalize().Node()->TypeCode(), CodeOf(NodeKind::Signum));
  // Exponentials and absolute values are known non-negative.
  EXPECT_EQ(abs(exp(x)).Node()->Normalize().Node()->TypeCode(), CodeOf(NodeKind::Exp));
}

// atan2 with a zero x is decided by the current value of y.
TEST_F(UnaryNormalizeTest, TwoArgumentArcTangentOfAZeroX) {
  SymScalar v = V(L"v", 2.0);
  const SymScalar f = atan2(v, Int(0));
  EXPECT_NEAR(FreshValue(f.Node()->Normalize()), kPi / 2, 1e-15);
  v.SetValue(ZQReal(-3.0));
  EXPECT_NEAR(FreshValue(f.Node()->Normalize()), -kPi / 2, 1e-15);
  EXPECT_EQ(atan2(v, x).Node()->Normalize().Node()->TypeCode(), CodeOf(NodeKind::ATan2));
}

// Rewritten into one arc tangent, atan2 keeps its value in every quadrant and near the axes.
TEST_F(UnaryNormalizeTest, TwoArgumentArcTangentBecomesOneArcTangent) {
  const double values[] = {-3.0, -1.0, -1e-10, 0.25, 1.0, 7.5};
  for (double yv : values) {
    for (double xv : values) {
      SymScalar yy = V(L"yy", yv);
      SymScalar xx = V(L"xx", xv);
      const SymScalar r = atan2(yy, xx).Node()->NormalizeArgumentSign();
      EXPECT_FALSE(HasAny(r, {NodeKind::ATan2})) << Text(r);
      EXPECT_NEAR(FreshValue(r), std::atan2(yv, xv), 1e-12) << yv << ", " << xv;
    }
  }
  const SymScalar q2 = atan2(Int(1), Int(-1)).Node()->NormalizeArgumentSign();
  const SymScalar q3 = atan2(Int(-1), Int(-1)).Node()->NormalizeArgumentSign();
  EXPECT_FALSE(HasAny(q2, {NodeKind::ATan, NodeKind::ATan2})) << Text(q2);
  EXPECT_NEAR(FreshValue(q2), 3 * kPi / 4, 1e-15);
  EXPECT_NEAR(FreshValue(q3), -3 * kPi / 4, 1e-15);
  EXPECT_NEAR(FreshValue(atan2(x, Int(0)).Node()->NormalizeArgumentSign()), kPi / 2, 1e-15);
}

// The radian rules do not hold for degree-mode nodes: normalising one keeps its mode and its
// value (sin of 30 degrees is not sin of 30 radians).
TEST_F(UnaryNormalizeTest, DegreeModeNodesKeepTheirValue) {
  const SymScalar inputs[] = {sin(x, true),        cos(x, true),       sin(-x, true),
                              cos(Deep(-x), true), sin(Int(30), true), cos(Int(-60), true),
                              sin(Pi(), true),     sin(x + Pi(), true)};
  for (const SymScalar& input : inputs) {
    const SymScalar got = Deep(input);
    EXPECT_NEAR(FreshValue(got), FreshValue(input), 1e-14) << Text(input) << " gave " << Text(got);
    EXPECT_TRUE(AgreeAtRandomPoints(got, input, {x}));
  }
  EXPECT_NEAR(FreshValue(Deep(sin(Int(30), true))), 0.5, 1e-15);
  // Not like terms of one another.
  EXPECT_EQ(CanonicalComparison().compare(*sin(x).Node(), *sin(x, true).Node()),
            CompareResult::Before);
  EXPECT_EQ(CanonicalComparison().compare(*sin(x, true).Node(), *sin(x).Node()),
            CompareResult::After);
  const SymScalar difference = Deep(sin(Int(30), true) - sin(Int(30)));
  EXPECT_NEAR(FreshValue(difference), 0.5 - std::sin(30.0), 1e-14) << Text(difference);
  const SymScalar twice = Deep(cos(x, true) + cos(x, true));
  EXPECT_TRUE(AgreeAtRandomPoints(twice, Int(2) * cos(x, true), {x})) << Text(twice);
  EXPECT_EQ(Deep(sin(Int(0), true)).Node()->TypeCode(), CodeOf(NodeKind::Integer));
  EXPECT_TRUE(Deep(cos(Int(0), true)).IsOne());
}

// The kinds without rules of their own are left as they are.
TEST_F(UnaryNormalizeTest, KindsWithoutRulesStay) {
  const SymScalar fs[] = {tan(PiTimes(1, 4)), tanh(Int(0)), asinh(Int(0)), acosh(Int(1)),
                          atanh(Int(0))};
  for (const SymScalar& f : fs) EXPECT_EQ(f.Node()->Normalize().Node(), f.Node()) << Text(f);
}

}  // namespace
