// Tests of univariate polynomials over expression coefficients and of the expression-level gcd
// and quotient: results checked by multiplying back.
// no-unity: its variables x, y, z sit at file scope, where they read best in the expressions.
#include "engine/simplify/Polynomial.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/AlgebraCancel.h"
#include "engine/core/DebugOutput.h"
#include "engine/nodes/CanonicalComparison.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/SymScalarList.h"
#include "engine/nodes/tests/support/NumberNodes.h"
#include "engine/nodes/tests/support/VariableTestSupport.h"
#include "engine/simplify/BivariatePolynomial.h"
#include "engine/simplify/PolynomialAtoms.h"

namespace {

using variable_test::UserVariable;

const SymScalar x = UserVariable(L"x", 0.7);
const SymScalar y = UserVariable(L"y", -1.3);
const SymScalar z = UserVariable(L"z", 2.1);

SymScalar N(int n) {
  return SymScalar(n);
}
SymScalar Q(int n, int d) {
  return RatNode(n, d);
}
SymScalar P(const SymScalar& base, int n) {
  return pow(base, SymScalar(n));
}

// Equal as polynomials over their atoms.
bool Same(const SymScalar& a, const SymScalar& b) {
  SymScalar difference;
  if (!ExpandAsPolynomial(a - b, difference)) return false;
  return difference.IsZero();
}

// Both sides evaluated once: some of them change their operands.
struct SameCheck {
  SymScalar first, second;
  mutable bool done = false;
};
#define EXPECT_SAME(a, b)                                               \
  for (const SameCheck check{(a), (b)}; !check.done; check.done = true) \
  EXPECT_TRUE(Same(check.first, check.second))                          \
      << check.first.AsString(15) << " vs " << check.second.AsString(15)

// q * divisor == dividend.
void ExpectQuotient(const SymScalar& dividend, const SymScalar& divisor, const SymScalar& q) {
  EXPECT_SAME(q * divisor, dividend);
}

// g divides both and leaves coprime cofactors.
void ExpectGcdOf(const SymScalar& a, const SymScalar& b, const SymScalar& g) {
  const SymScalar qa = PolyQuotient(a, g);
  const SymScalar qb = PolyQuotient(b, g);
  ExpectQuotient(a, g, qa);
  ExpectQuotient(b, g, qb);
  EXPECT_TRUE(PolyGCD(qa, qb).IsOne()) << "cofactors of " << g.AsString(15);
}

TEST(Polynomial, ReadsAnExpressionWithClearedDenominators) {
  const Polynomial ellipse(P(x, 2) * Q(1, 4) + P(y, 2) * Q(1, 9) - N(1), x);
  EXPECT_EQ(ellipse.Degree(), 2);
  ASSERT_EQ(ellipse.List().Count(), 2);
  EXPECT_SAME(ellipse.List().At(2), N(9));
  EXPECT_SAME(ellipse.List().At(0), N(4) * P(y, 2) - N(36));
  EXPECT_SAME(ellipse.Scale(), Q(1, 36));
  EXPECT_SAME(ellipse.Coefficient(2), Q(1, 4));
  EXPECT_SAME(ellipse.ToExpression(), P(x, 2) * Q(1, 4) + P(y, 2) * Q(1, 9) - N(1));

  const Polynomial merged(N(2) * x + N(3) * x, x);
  ASSERT_EQ(merged.List().Count(), 1);
  EXPECT_EQ(merged.Degree(), 1);
  EXPECT_SAME(merged.List().At(1), N(5));

  const Polynomial hidden(sin(x) + P(x, 2), x);
  ASSERT_EQ(hidden.List().Count(), 2);
  EXPECT_SAME(hidden.List().At(2), N(1));
  EXPECT_EQ(hidden.List().At(0).Compare(sin(x), CanonicalComparison()), CompareResult::Equal);

  const Polynomial expanded(P(x + y, 3) - P(x, 3), x);
  EXPECT_EQ(expanded.Degree(), 2);
  EXPECT_SAME(expanded.List().At(2), N(3) * y);
  EXPECT_SAME(expanded.List().At(0), P(y, 3));
  EXPECT_TRUE(Polynomial(N(0), x).IsEmpty());
}

TEST(Polynomial, DegreeGcdProductDifferenceAndShifts) {
  EXPECT_EQ(Polynomial(P(x, 6) + P(x, 4) + N(7), x).List().DegreeGcd(), 2);
  EXPECT_EQ(Polynomial(P(x, 6) + P(x, 3) + x, x).List().DegreeGcd(), 1);
  EXPECT_EQ(Polynomial(P(x, 9) + N(7), x).List().DegreeGcd(), 9);

  const Polynomial product = Polynomial::Product(Polynomial(x + N(1), x), Polynomial(x - N(1), x));
  ASSERT_EQ(product.List().Count(), 2) << "the degree-1 terms cancel";
  EXPECT_SAME(product.List().At(2), N(1));
  EXPECT_SAME(product.List().At(0), N(-1));

  const Polynomial a(x * Q(1, 2) + N(1), x);
  const Polynomial b(x * Q(1, 3) + y, x);
  EXPECT_SAME(Polynomial::Difference(a, b).ToExpression(), x * Q(1, 6) + N(1) - y);
  EXPECT_SAME(a.ToExpression(), x * Q(1, 2) + N(1)) << "the inputs are kept";
  EXPECT_SAME(Polynomial::Product(a, b).ToExpression(), (x * Q(1, 2) + N(1)) * (x * Q(1, 3) + y));

  const Polynomial p(P(x, 5) + N(3) * P(x, 2), x);
  EXPECT_SAME(p.WithoutLowestPower().ToExpression(), P(x, 3) + N(3));
  EXPECT_SAME(p.ShiftedCopy(1).ToExpression(), P(x, 6) + N(3) * P(x, 3));
  EXPECT_SAME(Polynomial(P(x, 6) + P(x, 2), x).DegreeDividedCopy(2).ToExpression(), P(x, 3) + x);
  EXPECT_SAME(p.ToExpression(), P(x, 5) + N(3) * P(x, 2)) << "copies are private";
  EXPECT_SAME(p.ValueAt(N(2)), N(44));
}

struct RootCase {
  const char* name;
  SymScalar expression;
  bool solved;
  std::vector<double> values;
};

TEST(Polynomial, ClosedFormRootsInOrder) {
  const RootCase cases[] = {
      {"x^4-5x^2+4", P(x, 4) - N(5) * P(x, 2) + N(4), true, {2, -2, 1, -1}},
      {"x^3-8", P(x, 3) - N(8), true, {2}},
      {"x^3+x", P(x, 3) + x, false, {}},
      {"2x-1", N(2) * x - N(1), true, {0.5}},
      {"7", N(7), false, {}},
      {"x^2-3x+2", P(x, 2) - N(3) * x + N(2), true, {2, 1}},
      {"x^6-64", P(x, 6) - N(64), true, {2, -2}},
      {"2x^2-8 over the scale", P(x, 2) * Q(1, 2) - N(2), true, {2, -2}},
  };
  for (const RootCase& c : cases) {
    SymScalarList roots;
    EXPECT_EQ(Polynomial(c.expression, x).Roots(roots), c.solved) << c.name;
    ASSERT_EQ(roots.Count(), static_cast<int>(c.values.size())) << c.name;
    for (int i = 0; i < roots.Count(); ++i) {
      const double v = roots.ItemAt(i).Value().value;
      EXPECT_NEAR(v, c.values[static_cast<std::size_t>(i)], 1e-12) << c.name << " #" << i;
    }
  }
}

TEST(Polynomial, QuadraticRootsOverExpressionCoefficients) {
  // y*x^2 - (y+1)*x + 1 = (y*x - 1)(x - 1): roots 1/y and 1 at any y.
  SymScalarList roots;
  ASSERT_TRUE(Polynomial(y * P(x, 2) - (y + N(1)) * x + N(1), x).Roots(roots));
  ASSERT_EQ(roots.Count(), 2);
  const double yv = y.Value().value;
  const double r0 = roots.ItemAt(0).Value().value;
  const double r1 = roots.ItemAt(1).Value().value;
  EXPECT_NEAR(std::fmin(r0, r1), std::fmin(1.0, 1.0 / yv), 1e-12);
  EXPECT_NEAR(std::fmax(r0, r1), std::fmax(1.0, 1.0 / yv), 1e-12);
}

struct DivideCase {
  const char* name;
  SymScalar dividend, divisor, quotient;
  bool inexact;
};

TEST(Polynomial, LongDivisionOverIntegerAndExpressionCoefficients) {
  const DivideCase cases[] = {
      {"x^2-1 / x-1", P(x, 2) - N(1), x - N(1), x + N(1), false},
      {"x^2+1 / x-1", P(x, 2) + N(1), x - N(1), x + N(1), true},
      {"x / x^2", x, P(x, 2), N(0), true},
      {"x^2y^2-1 / xy-1", P(x * y, 2) - N(1), x * y - N(1), x * y + N(1), false},
      {"(x+y)^3 / x+y", P(x + y, 3), x + y, P(x + y, 2), false},
      {"(x^2 - y^2)(z+1) / (x-y)(z+1)", (P(x, 2) - P(y, 2)) * (z + N(1)), (x - y) * (z + N(1)),
       x + y, false},
      {"x^3/2 / x/4", P(x, 3) * Q(1, 2), x * Q(1, 4), N(2) * P(x, 2), false},
  };
  for (const DivideCase& c : cases) {
    bool inexact = false;
    const Polynomial dividend(c.dividend, x);
    const Polynomial q = dividend.Divide(Polynomial(c.divisor, x), inexact);
    EXPECT_EQ(inexact, c.inexact) << c.name;
    EXPECT_SAME(q.ToExpression(), c.quotient);
    if (!c.inexact) ExpectQuotient(c.dividend, c.divisor, q.ToExpression());
    EXPECT_SAME(dividend.ToExpression(), c.dividend) << "the dividend is kept";
  }
}

TEST(Polynomial, DivisionWhoseLeadingCoefficientCannotCancelStops) {
  // y / (y+1) is no polynomial: the first step leaves -x as the remainder's leading term, and
  // a second step could not lower the degree either. The division reports a remainder instead
  // of repeating the step.
  bool inexact = false;
  const Polynomial q = Polynomial(y * x, x).Divide(Polynomial((y + N(1)) * x, x), inexact);
  EXPECT_TRUE(inexact);
  EXPECT_FALSE(q.IsEmpty());
  // Division by the zero polynomial has no quotient.
  const Polynomial none = Polynomial(x, x).Divide(Polynomial(x), inexact);
  EXPECT_TRUE(inexact);
  EXPECT_TRUE(none.IsEmpty());
}

TEST(Polynomial, PseudoDivisionScalesTheDividend) {
  // lc(D)^(deg A - deg D + 1) * A = Q * D + R with deg R < deg D, over coefficients in y.
  const SymScalar a = y * P(x, 3) + x + N(1);
  const SymScalar d = (y + N(1)) * x - N(2);
  Polynomial quotient(x);
  Polynomial remainder(x);
  Polynomial(a, x).PseudoDivide(quotient, Polynomial(d, x), remainder);
  EXPECT_LT(remainder.Degree(), 1);
  EXPECT_SAME(P(y + N(1), 3) * a, quotient.ToExpression() * d + remainder.ToExpression());
}

struct GcdCase {
  const char* name;
  SymScalar a, b, gcd;
};

TEST(Polynomial, SubresultantGcdOverIntegerAndExpressionCoefficients) {
  const GcdCase cases[] = {
      {"x^2-1, x^2-2x+1", P(x, 2) - N(1), P(x, 2) - N(2) * x + N(1), x - N(1)},
      {"2x+2, 4x-4", N(2) * x + N(2), N(4) * x - N(4), N(2)},
      {"x^2+1, x", P(x, 2) + N(1), x, N(1)},
      {"-x+1, x-1", N(1) - x, x - N(1), x - N(1)},
      {"(xy+1)(x+y), (xy+1)(x-y)", (x * y + N(1)) * (x + y), (x * y + N(1)) * (x - y),
       x * y + N(1)},
      {"y(x+1)^2, y^2(x+1)", y * P(x + N(1), 2), P(y, 2) * (x + N(1)), y * (x + N(1))},
      {"(x^3-y)(x+z), (x^3-y)(x-z)^2", (P(x, 3) - y) * (x + z), (P(x, 3) - y) * P(x - z, 2),
       P(x, 3) - y},
      {"x^2/2-1/2, x/3+1/3", P(x, 2) * Q(1, 2) - Q(1, 2), x * Q(1, 3) + Q(1, 3), x + N(1)},
  };
  for (const GcdCase& c : cases) {
    Polynomial a(c.a, x);
    Polynomial b(c.b, x);
    const SymScalar g = Polynomial::Gcd(a, b).ToExpression();
    EXPECT_SAME(g, c.gcd) << c.name;
    // In the variable of least degree, whose leading coefficient is made positive.
    const SymScalar chosen = PolyGCD(c.a, c.b);
    EXPECT_TRUE(Same(chosen, c.gcd) || Same(chosen, -c.gcd)) << c.name;
    ExpectGcdOf(c.a, c.b, g);
  }
}

// Coefficients outside the polynomials over atoms (roots, reciprocals) go through the
// canonical forms of the expression tree, which know 2^(1/2)*2^(1/2) = 2.
TEST(Polynomial, GcdAndQuotientOverRadicalCoefficients) {
  const SymScalar r2 = sqrt(N(2));
  const SymScalar g = PolyGCD(P(x, 2) - N(2), x - r2);
  EXPECT_NEAR(g.ValueAt(x, ZQReal(3.0)).value, 3.0 - std::sqrt(2.0), 1e-12) << g.AsString(15);
  const SymScalar q = PolyQuotient(P(x, 2) - N(2), x - r2);
  EXPECT_NEAR(q.ValueAt(x, ZQReal(3.0)).value, 3.0 + std::sqrt(2.0), 1e-12) << q.AsString(15);
  // x + 2^(1/2) up to a constant factor: 1 - 2^(1/2) and 2^(1/2) - 2 share that factor only
  // through 2^(1/2)*2^(1/2) = 2, which a gcd of the contents as polynomials does not see.
  const SymScalar h = PolyGCD(P(x, 2) * y - N(2) * y, (x + r2) * (x - N(1)));
  EXPECT_EQ(h.Node()->Degree(x), 1) << h.AsString(15);
  EXPECT_NEAR(h.ValueAt(x, ZQReal(-std::sqrt(2.0))).value, 0.0, 1e-12) << h.AsString(15);
}

TEST(Polynomial, ExtractContentDividesTheCoefficients) {
  Polynomial p(N(6) * P(x, 2) + N(4) * x, x);
  EXPECT_SAME(p.ExtractContent(), N(2));
  EXPECT_SAME(p.ToExpression(), N(3) * P(x, 2) + N(2) * x);
  Polynomial q(N(2) * y * P(x, 2) + (P(y, 2) + y) * x, x);
  EXPECT_SAME(q.ExtractContent(), y);
  EXPECT_SAME(q.ToExpression(), N(2) * P(x, 2) + (y + N(1)) * x);
  Polynomial empty(x);
  EXPECT_SAME(empty.ExtractContent(), N(0));

  SymScalar e = N(6) * y * P(x, 2) - N(9) * y;
  EXPECT_SAME(e.ExtractPolynomialContent(x), N(3) * y);
  EXPECT_SAME(e, N(2) * P(x, 2) - N(3));
}

// xorshift64 with a fixed seed.
struct Random {
  std::uint64_t state = 88172645463325252ull;
  int Below(int n) {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return static_cast<int>(state % static_cast<std::uint64_t>(n));
  }
};

SymScalar RandomPolynomial(Random& r, int terms) {
  SymScalar p = N(r.Below(5) + 1);
  // One draw a statement: the order in which operands are evaluated is the compiler's.
  for (int k = 0; k < terms; ++k) {
    const int c = r.Below(19) - 9;
    const int i = r.Below(4);
    const int j = r.Below(3);
    p = p + N(c) * P(x, i) * P(y, j) * P(z, r.Below(2));
  }
  return p;
}

TEST(Polynomial, GeneratedGcdsHoldTheCommonFactor) {
  Random r;
  for (int round = 0; round < 5; ++round) {
    const SymScalar g = RandomPolynomial(r, 3);
    const SymScalar a = g * RandomPolynomial(r, 3);
    const SymScalar b = g * RandomPolynomial(r, 3);
    const SymScalar fast = PolyGCD(a, b);
    ExpectGcdOf(a, b, fast);
    Polynomial pa(a, x);
    Polynomial pb(b, x);
    const SymScalar general = Polynomial::Gcd(pa, pb).ToExpression();
    // Both are gcds: each divides the other.
    ExpectQuotient(general, fast, PolyQuotient(general, fast));
    ExpectQuotient(fast, general, PolyQuotient(fast, general));
  }
}

TEST(PolynomialEntryPoints, GcdQuotientAndTheVariableChoice) {
  EXPECT_TRUE(PolyGCD(x, y).IsOne()) << "no shared polynomial variable";
  EXPECT_TRUE(PolyGCD(x * IndeterminateNode(), x).IsOne());
  EXPECT_TRUE(PolyGCD(N(6), N(4)).IsOne());
  // Every polynomial divides 0: the gcd with 0 is the other operand, and 0 for two zeros.
  const SymScalar p = P(x, 2) * y + N(3) * y;
  EXPECT_SAME(PolyGCD(p, N(0)), p);
  EXPECT_SAME(PolyGCD(N(0), p), p);
  EXPECT_SAME(PolyGCD(N(5), N(0)), N(5));
  EXPECT_TRUE(PolyGCD(N(0), N(0)).IsZero());

  const SymScalar e = P(x, 2) + y;
  EXPECT_TRUE(PolyQuotient(e, e).IsOne());
  EXPECT_EQ(PolyQuotient(e, N(1)).Node(), e.Node());
  EXPECT_SAME(PolyQuotient(e, N(2)), P(x, 2) * Q(1, 2) + y * Q(1, 2));
  EXPECT_SAME(PolyQuotient(P(x, 2) - P(y, 2), x + y), x - y);
  // Not exact: the quotient of long division, remainder dropped.
  EXPECT_SAME(PolyQuotient(P(x, 2) + N(1), x - N(1)), x + N(1));
  // No shared variable: the plain fraction.
  EXPECT_NEAR(PolyQuotient(x, y).Value().value, x.Value().value / y.Value().value, 1e-12);

  // x^2*y + y and x*y^2: x scores 2 + 1, y 1 + 2; the tie keeps the first common variable.
  OrderedSymScalarSet common;
  SymScalar(P(x, 2) * y + y).CollectPolyVariables(common);
  const SymScalar chosen = ChoosePolynomialVariable(P(x, 2) * y + y, x * P(y, 2));
  EXPECT_EQ(chosen.Compare(*common.First(), CanonicalComparison()), CompareResult::Equal);
  EXPECT_EQ(
      ChoosePolynomialVariable(P(x, 5) * y + y, x * P(y, 2)).Compare(y, CanonicalComparison()),
      CompareResult::Equal);
  EXPECT_EQ(ChoosePolynomialVariable(x, y).Node()->TypeCode(), CodeOf(NodeKind::Error));
  EXPECT_EQ(CommonPolynomialVariable(x + sin(z), sin(z) * y).Compare(sin(z), CanonicalComparison()),
            CompareResult::Equal);
  EXPECT_EQ(CommonPolynomialVariable(x, y).Node()->TypeCode(), CodeOf(NodeKind::Error));

  EXPECT_TRUE(ExpressionGcd(N(1), x).IsOne());
  EXPECT_SAME(ExpressionGcd(N(12), N(18)), N(6));
  EXPECT_SAME(ExpressionGcd(N(2) * x * y, N(4) * P(x, 2)), N(2) * x);
  EXPECT_SAME(ExpressionGcd(P(x, 2) - N(1), x * x - N(2) * x + N(1)), x - N(1));
}

TEST(PolynomialEntryPoints, CancellationTakesOutThePolynomialGcd) {
  struct Case {
    const char* name;
    SymScalar common, numerator, denominator;
  };
  const Case cases[] = {
      {"(x+2y)^5-1", P(x + N(2) * y, 5) - N(1), P(x, 5) + y + N(3), P(y, 5) - x + N(1)},
      {"x-y", x - y, x + y, P(x, 2) + N(1)},
      {"2x+2 over 4x+4", N(2) * x + N(2), N(1), N(2)},
      {"(xz+1)^2", P(x * z + N(1), 2), y + z, x * z - N(1)},
  };
  for (const Case& c : cases) {
    SymScalar top = c.common * c.numerator;
    SymScalar bottom = c.common * c.denominator;
    const SymScalar quotient = top.Expand() / bottom.Expand();
    const SymScalar reduced = quotient.RationalSimplify();
    SymScalar n, d;
    reduced.SplitNumDen(n, d);
    EXPECT_SAME(n * c.denominator, d * c.numerator) << c.name;
    EXPECT_TRUE(PolyGCD(n, d).IsOne()) << c.name << ": " << reduced.AsString(15);
    EXPECT_NEAR(reduced.Value().value, quotient.Value().value,
                1e-9 * std::fabs(quotient.Value().value))
        << c.name;
  }
}

// Asks to stop at the n-th poll.
class CountdownCanceller : public AlgebraCancel {
 public:
  explicit CountdownCanceller(int polls) : left_(polls) {}
  bool ShouldCancel() override { return --left_ <= 0; }

 private:
  int left_;
};

TEST(PolynomialEntryPoints, LongComputationsPollTheCancelHook) {
  const SymScalar f1 = P(x, 6) + N(3) * P(x, 3) * P(y, 2) - y + N(7);
  SymScalar a = f1 * (P(y, 6) - x * y + N(2));
  SymScalar b = f1 * (P(x + y, 6) - N(5));
  a = a.Expand();
  b = b.Expand();
  struct Step {
    const char* name;
    void (*run)(const SymScalar&, const SymScalar&);
  };
  const Step steps[] = {
      {"PolyGCD", [](const SymScalar& p, const SymScalar& q) { PolyGCD(p, q); }},
      {"PolyQuotient", [](const SymScalar& p, const SymScalar& q) { PolyQuotient(p, q); }},
      {"Polynomial::Gcd",
       [](const SymScalar& p, const SymScalar& q) {
         Polynomial pp(p, y);
         Polynomial pq(q, y);
         Polynomial::Gcd(pp, pq);
       }},
      {"Polynomial::Divide",
       [](const SymScalar& p, const SymScalar& q) {
         bool inexact = false;
         Polynomial(p, y).Divide(Polynomial(q, y), inexact);
       }},
  };
  for (const Step& step : steps) {
    AlgebraCancel::SetCanceller(RefCountPtr<AlgebraCancel>(new CountdownCanceller(20)));
    EXPECT_THROW(step.run(a, b), AlgebraCancel::Exception) << step.name;
    AlgebraCancel::ClearCanceller();
  }
  // Undisturbed, the same gcd is f1.
  const SymScalar g = PolyGCD(a, b);
  EXPECT_TRUE(Same(g, f1) || Same(g, -f1)) << g.AsString(15);
}

TEST(Polynomial, GcdWithTheZeroPolynomialIsTheOther) {
  Polynomial a(N(2) * P(x, 2) - N(2), x);
  Polynomial zero(x);
  EXPECT_SAME(Polynomial::Gcd(a, zero).ToExpression(), N(2) * P(x, 2) - N(2));
  Polynomial c(N(3) * x + N(6), x);
  Polynomial none(x);
  EXPECT_SAME(Polynomial::Gcd(none, c).ToExpression(), N(3) * x + N(6));
}

TEST(PolynomialEntryPoints, GcdWritesItsTraceOnlyToASinkThatIsSet) {
  CEString trace;
  DebugOutput::SetSink([&trace](const CEString& text) { trace += text; });
  PolyGCD(x, y);
  DebugOutput::ClearSink();
  EXPECT_EQ(trace, L" out of  PolyGCD\n" + x.AsString(15) + L" , " + y.AsString(15) + L"\n");
  PolyGCD(x, x);
  EXPECT_EQ(trace.size(),
            (L" out of  PolyGCD\n" + x.AsString(15) + L" , " + y.AsString(15) + L"\n").size());
}

TEST(BivariatePolynomial, PairKeysAndTheEllipse) {
  struct KeyCase {
    int i, j, key;
  };
  const KeyCase keys[] = {{1, 1, 4}, {2, 0, 3}, {0, 2, 5}, {0, 0, 0}, {3, 2, 17}, {0, 360, 65340}};
  for (const KeyCase& k : keys) {
    EXPECT_EQ(BivariatePolynomial::PairKey(k.i, k.j), k.key);
    EXPECT_EQ(BivariatePolynomial::UnpairKey(k.key), std::make_pair(k.i, k.j));
  }
  EXPECT_EQ(BivariatePolynomial::PairKey(300, 62), -1) << "does not fit 16 bits";

  const BivariatePolynomial ellipse(P(x, 2) * Q(1, 4) + P(y, 2) * Q(1, 9) - N(1), x, y);
  ASSERT_EQ(ellipse.List().Count(), 3);
  EXPECT_SAME(ellipse.List().At(BivariatePolynomial::PairKey(2, 0)), N(9));
  EXPECT_SAME(ellipse.List().At(BivariatePolynomial::PairKey(0, 2)), N(4));
  EXPECT_SAME(ellipse.List().At(0), N(-36));
  EXPECT_SAME(ellipse.ToExpression(), N(9) * P(x, 2) + N(4) * P(y, 2) - N(36));

  const SymScalar mixed = P(x + y, 3) - x * y + N(2);
  EXPECT_SAME(BivariatePolynomial(mixed, x, y).ToExpression(), mixed);
}

}  // namespace
