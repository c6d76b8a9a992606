// Tests of the exact multivariate integer polynomials: exact division and gcds, checked by
// multiplying back.
// no-unity: its variables x, y, z sit at file scope, where they read best in the polynomials.
#include "engine/simplify/SparsePolynomial.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "engine/core/AlgebraException.h"

// Readable failures: terms as c*x^i*y^j*z^k.
void PrintTo(const SparsePolynomial& p, std::ostream* out) {
  if (p.IsZero()) *out << "0";
  for (const SparsePolynomial::Term& t : p.Terms()) {
    std::string c;
    for (wchar_t ch : t.coefficient.ToBig().ToString()) c += static_cast<char>(ch);
    *out << " + " << c << "*x^" << t.exponents[0] << "*y^" << t.exponents[1] << "*z^"
         << t.exponents[2];
  }
}

namespace {

SparsePolynomial C(int n) {
  return SparsePolynomial(ZQBigInteger(n));
}

const SparsePolynomial x = SparsePolynomial::Atom(0);
const SparsePolynomial y = SparsePolynomial::Atom(1);
const SparsePolynomial z = SparsePolynomial::Atom(2);

// xorshift64 with a fixed seed: the same cases on every run.
struct Random {
  std::uint64_t state = 88172645463325252ull;
  std::uint64_t Next() {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
  }
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
};

// A random polynomial of up to `terms` terms in x, y, z of degree below `degree` in each.
SparsePolynomial RandomPolynomial(Random& r, int terms, int degree, int atoms) {
  SparsePolynomial p;
  for (int k = 0; k < terms; ++k) {
    SparsePolynomial t = C(r.Below(19) - 9);
    const SparsePolynomial* vars[] = {&x, &y, &z};
    for (int i = 0; i < atoms; ++i)
      t = t * vars[i]->Power(static_cast<std::uint32_t>(r.Below(degree)));
    p = p + t;
  }
  return p;
}

// g divides both, and the cofactors have no common factor left.
void ExpectGcd(const SparsePolynomial& a, const SparsePolynomial& b, const SparsePolynomial& g) {
  SparsePolynomial qa, qb;
  ASSERT_TRUE(a.DivideExactly(g, qa));
  ASSERT_TRUE(b.DivideExactly(g, qb));
  EXPECT_TRUE(SparsePolynomial::Gcd(qa, qb).IsUnit());
  EXPECT_FALSE(g.LeadingTerm().coefficient.IsNegative());
}

TEST(SparsePolynomial, ArithmeticMergesAndCancelsTerms) {
  EXPECT_TRUE(((x + y) * (x - y) - (x * x - y * y)).IsZero());
  EXPECT_EQ((x + C(1)).Power(3), x * x * x + C(3) * x * x + C(3) * x + C(1));
  EXPECT_EQ((x + y).Power(2).Terms().size(), 3u);
  EXPECT_EQ((C(6) * x + C(4) * y).IntegerContent().ToInt(), 2);
  EXPECT_EQ((x * y * y + x).Degree(1), 2);
  EXPECT_FALSE((x * x).Contains(1));
  EXPECT_THROW(x.Power(40000) * x.Power(40000), AlgebraException);
}

TEST(SparsePolynomial, ExactDivisionMultipliesBack) {
  struct Case {
    SparsePolynomial a, b;
    bool exact;
  };
  const Case cases[] = {
      {x * x - C(1), x - C(1), true},
      {x * x + C(1), x - C(1), false},
      {x, x * x, false},
      {C(6) * x * y + C(4) * y, C(2) * y, true},
      {C(6) * x * y + C(3) * y, C(2) * y, false},
      {(x + y + z).Power(4), (x + y + z).Power(2), true},
      {(x + y).Power(3) * (y - z), (x + y) * (y - z), true},
      {(x + y).Power(3) + C(1), x + y, false},
      {SparsePolynomial(), x + C(1), true},
      {x + C(1), SparsePolynomial(), false},
  };
  for (const Case& c : cases) {
    SparsePolynomial q;
    const bool exact = c.a.DivideExactly(c.b, q);
    EXPECT_EQ(exact, c.exact);
    if (exact) {
      EXPECT_EQ(q * c.b, c.a);
    }
  }
}

TEST(SparsePolynomial, GcdOfKnownCases) {
  const SparsePolynomial f1 = x.Power(6) + C(3) * x.Power(3) * y * y - y + C(7);
  const SparsePolynomial f2 = y.Power(6) - x * y + C(2);
  const SparsePolynomial f3 = (x + y).Power(6) - C(5);
  struct Case {
    SparsePolynomial a, b, gcd;
  };
  const Case cases[] = {
      {x * x - C(1), x * x - C(2) * x + C(1), x - C(1)},
      {C(2) * x + C(2), C(4) * x - C(4), C(2)},
      {x * x + C(1), x, C(1)},
      {C(1) - x, x - C(1), x - C(1)},
      {C(6) * x * x + C(4) * x, C(9) * x, x},
      {C(6) * x * x + C(3) * x, C(9) * x, C(3) * x},
      {f1 * f2, f1 * f3, f1},
      {(x + y) * (x - y), (x + y) * (x + y), x + y},
      {(x * y + C(1)) * (x + z), (x * y + C(1)) * (y + z), x * y + C(1)},
      {y * (x + C(1)), y * y, y},
      {C(0), -(x + C(2)), x + C(2)},
      {C(12), C(18), C(6)},
      {(C(2) * x * y - C(4)) * x, C(6) * y * y * x - C(12) * y, C(2) * x * y - C(4)},
  };
  for (const Case& c : cases) {
    const SparsePolynomial g = SparsePolynomial::Gcd(c.a, c.b);
    EXPECT_EQ(g, c.gcd) << "case " << (&c - cases);
    EXPECT_EQ(SparsePolynomial::Gcd(c.b, c.a), c.gcd) << "the other order, case " << (&c - cases);
  }
}

TEST(SparsePolynomial, GcdOfGeneratedProductsHoldsTheCommonFactor) {
  Random r;
  for (int round = 0; round < 40; ++round) {
    const int atoms = 1 + round % 3;
    const SparsePolynomial g = RandomPolynomial(r, 3, 3, atoms) + C(1);
    const SparsePolynomial a = g * RandomPolynomial(r, 4, 3, atoms);
    const SparsePolynomial b = g * RandomPolynomial(r, 4, 3, atoms);
    if (a.IsZero() || b.IsZero()) continue;
    const SparsePolynomial gcd = SparsePolynomial::Gcd(a, b);
    ExpectGcd(a, b, gcd);
    SparsePolynomial rest;
    EXPECT_TRUE(gcd.DivideExactly(g, rest)) << "round " << round;
  }
}

TEST(SparsePolynomial, CoefficientsInAnAtomRoundTrip) {
  const SparsePolynomial p = C(3) * x * x * y + x * y * y - C(5) * y + C(2);
  const auto cs = p.CoefficientsIn(1);
  ASSERT_EQ(cs.size(), 3u);
  EXPECT_EQ(cs[0], C(2));
  EXPECT_EQ(cs[1], C(3) * x * x - C(5));
  EXPECT_EQ(cs[2], x);
  EXPECT_EQ(SparsePolynomial::FromCoefficientsIn(1, cs), p);
  EXPECT_EQ((C(4) * x * y + C(6) * y * y).ContentIn(0), C(2) * y);
}

}  // namespace
