// Tests of powers by the multinomial theorem: equal to repeated multiplication on generated
// bases, and the term count of independent bases equal to the count of the power's terms.
#include "engine/simplify/MultinomialPower.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/AlgebraException.h"

namespace multinomial_power_test {

// xorshift64 with a fixed seed: the same cases on every run.
struct Random {
  std::uint64_t state = 0x9E3779B97F4A7C15ull;
  std::uint64_t Next() {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
  }
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
};

// A base of the given number of terms over three atoms, with small exponents and signed
// coefficients (some beyond a machine word).
SparsePolynomial RandomBase(Random& random, int terms) {
  std::vector<SparsePolynomial::Term> list;
  for (int t = 0; t < terms; ++t) {
    SparsePolynomial::Term term;
    term.exponents = SparseMonomial{};
    for (int a = 0; a < 3; ++a) term.exponents[a] = static_cast<std::uint16_t>(random.Below(3));
    ZQBigInteger c(random.Below(7) - 3);
    if (c.IsZero()) c = ZQBigInteger(1);
    if (random.Below(5) == 0) c = c * ZQBigInteger(1 << 30) * ZQBigInteger(1 << 30);
    term.coefficient = SparseCoefficient(c);
    list.push_back(term);
  }
  return SparsePolynomial::FromTerms(list);
}

SparsePolynomial Repeated(const SparsePolynomial& base, std::uint32_t k) {
  SparsePolynomial r(ZQBigInteger(1));
  for (std::uint32_t i = 0; i < k; ++i) r = r * base;
  return r;
}

TEST(MultinomialPower, EqualsRepeatedMultiplication) {
  Random random;
  for (int n = 0; n < 200; ++n) {
    const SparsePolynomial base = RandomBase(random, 1 + random.Below(5));
    const auto k = static_cast<std::uint32_t>(random.Below(7));
    const SparsePolynomial expected = Repeated(base, k);
    EXPECT_TRUE(MultinomialPower(base, k) == expected) << "case " << n << ", power " << k;
    const std::size_t count = IndependentPowerTermCount(base, k, 1u << 20);
    // A count is given only where it is exact.
    if (count > 0) {
      EXPECT_EQ(count, expected.Terms().size()) << "case " << n;
    }
  }
}

TEST(MultinomialPower, CountsIndependentBasesAndKnowsWhenItCannot) {
  const SparsePolynomial x = SparsePolynomial::Atom(0);
  const SparsePolynomial y = SparsePolynomial::Atom(1);
  const SparsePolynomial z = SparsePolynomial::Atom(2);
  const SparsePolynomial one(ZQBigInteger(1));
  // C(n+k-1, k) for n independent terms.
  EXPECT_EQ(IndependentPowerTermCount(x + y, 1024, 20000), 1025u);
  EXPECT_EQ(IndependentPowerTermCount(x + y + z + one, 35, 20000), 8436u);
  // Past the cap the count saturates at cap + 1.
  EXPECT_EQ(IndependentPowerTermCount(x + y + z + one, 200, 20000), 20001u);
  // 1, x, x^2 lie on a line: (1 + x + x^2)^k has 2k + 1 terms, far fewer than C(k+2, 2).
  EXPECT_EQ(IndependentPowerTermCount(one + x + x * x, 300, 20000), 0u);
  // Four monomials in two atoms are never independent: x^2 y^2 is both (x y)^2 and x^2 y^2.
  EXPECT_EQ(IndependentPowerTermCount(x * y + x + y + one, 5, 20000), 0u);
}

// A base in the one atom given, with gaps between its degrees, often no constant term, and
// signed coefficients (some beyond a machine word).
SparsePolynomial RandomUnivariateBase(Random& random, int atom) {
  std::vector<SparsePolynomial::Term> list;
  const int terms = 2 + random.Below(4);
  const int low = random.Below(3);
  for (int t = 0; t < terms; ++t) {
    SparsePolynomial::Term term;
    term.exponents = SparseMonomial{};
    term.exponents[atom] = static_cast<std::uint16_t>(low + random.Below(6));
    ZQBigInteger c(random.Below(9) - 4);
    if (random.Below(6) == 0) c = c * ZQBigInteger(1 << 30) * ZQBigInteger(1 << 30);
    term.coefficient = SparseCoefficient(c);
    list.push_back(term);
  }
  return SparsePolynomial::FromTerms(list);
}

TEST(MultinomialPower, UnivariatePowersEqualRepeatedMultiplication) {
  Random random;
  int taken = 0;
  for (int n = 0; n < 300; ++n) {
    const SparsePolynomial base = RandomUnivariateBase(random, random.Below(3));
    const auto k = static_cast<std::uint32_t>(random.Below(14));
    SparsePolynomial power;
    if (!UnivariatePower(base, k, 20000, power)) {
      // Only single terms and powers below 2 are left to the other routes.
      EXPECT_TRUE(base.Terms().size() < 2 || k < 2) << "case " << n;
      continue;
    }
    ++taken;
    EXPECT_TRUE(power == Repeated(base, k)) << "case " << n << ", power " << k;
  }
  EXPECT_GT(taken, 200);
}

TEST(MultinomialPower, UnivariatePowersKeepToOneAtomAndTheTermBound) {
  const SparsePolynomial x = SparsePolynomial::Atom(0);
  const SparsePolynomial y = SparsePolynomial::Atom(1);
  const SparsePolynomial one(ZQBigInteger(1));
  SparsePolynomial power;
  EXPECT_FALSE(UnivariatePower(x + y, 3, 20000, power));
  // (1 + x + x^2)^300 spans 601 degrees.
  EXPECT_FALSE(UnivariatePower(one + x + x * x, 300, 600, power));
  ASSERT_TRUE(UnivariatePower(one + x + x * x, 300, 601, power));
  EXPECT_EQ(power.Terms().size(), 601u);
  // Its values at 1 and -1 are 3^300 and 1, and its coefficients are symmetric.
  ZQBigInteger atOne, atMinusOne;
  for (const SparsePolynomial::Term& t : power.Terms()) {
    atOne = atOne + t.coefficient.ToBig();
    atMinusOne = t.exponents[0] % 2 == 0 ? atMinusOne + t.coefficient.ToBig()
                                         : atMinusOne - t.coefficient.ToBig();
  }
  EXPECT_TRUE(atOne.Equals(ZQBigInteger(3).Power(300)));
  EXPECT_TRUE(atMinusOne.Equals(ZQBigInteger(1)));
  const auto& terms = power.Terms();
  for (std::size_t i = 0; i < terms.size(); ++i)
    EXPECT_TRUE(terms[i].coefficient == terms[terms.size() - 1 - i].coefficient) << i;
  EXPECT_THROW(UnivariatePower(x.Power(300) + one, 300, 1u << 20, power), AlgebraException);
}

TEST(MultinomialPower, RefusesExponentsPastTheRange) {
  const SparsePolynomial x = SparsePolynomial::Atom(0);
  const SparsePolynomial y = SparsePolynomial::Atom(1);
  EXPECT_THROW(MultinomialPower(x.Power(300) + y, 300), AlgebraException);
}

}  // namespace multinomial_power_test
