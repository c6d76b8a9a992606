// Powers of polynomials by the multinomial theorem, and their term counts.
#include "engine/simplify/MultinomialPower.h"

#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/AlgebraCancel.h"
#include "engine/core/AlgebraException.h"
#include "engine/core/QuirelleAssert.h"

namespace multinomial_power {

using Term = SparsePolynomial::Term;

// Rank modulo a large prime: a full rank there is a full rank over the rationals (a nonzero
// minor stays nonzero), so "independent" is never claimed wrongly.
constexpr std::uint64_t kPrime = (std::uint64_t{1} << 61) - 1;

std::uint64_t MulMod(std::uint64_t a, std::uint64_t b) {
  return static_cast<std::uint64_t>(static_cast<unsigned __int128>(a) * b % kPrime);
}

std::uint64_t PowMod(std::uint64_t a, std::uint64_t e) {
  std::uint64_t r = 1;
  for (; e > 0; e >>= 1, a = MulMod(a, a))
    if (e & 1) r = MulMod(r, a);
  return r;
}

bool AffinelyIndependent(const std::vector<Term>& terms) {
  const std::size_t n = terms.size();
  if (n - 1 > static_cast<std::size_t>(SparsePolynomial::kMaxAtoms)) return false;
  std::vector<std::vector<std::uint64_t>> rows;
  for (std::size_t i = 1; i < n; ++i) {
    std::vector<std::uint64_t> row(SparsePolynomial::kMaxAtoms);
    for (int a = 0; a < SparsePolynomial::kMaxAtoms; ++a) {
      const std::int64_t d = static_cast<std::int64_t>(terms[i].exponents[a]) -
                             static_cast<std::int64_t>(terms[0].exponents[a]);
      row[a] = d >= 0 ? static_cast<std::uint64_t>(d) : kPrime - static_cast<std::uint64_t>(-d);
    }
    rows.push_back(std::move(row));
  }
  std::size_t rank = 0;
  for (int column = 0; column < SparsePolynomial::kMaxAtoms && rank < rows.size(); ++column) {
    std::size_t pivot = rank;
    while (pivot < rows.size() && rows[pivot][column] == 0) ++pivot;
    if (pivot == rows.size()) continue;
    std::swap(rows[pivot], rows[rank]);
    const std::uint64_t inverse = PowMod(rows[rank][column], kPrime - 2);
    for (std::size_t r = rank + 1; r < rows.size(); ++r) {
      const std::uint64_t f = MulMod(rows[r][column], inverse);
      if (f == 0) continue;
      for (int c = column; c < SparsePolynomial::kMaxAtoms; ++c)
        rows[r][c] = (rows[r][c] + kPrime - MulMod(f, rows[rank][c])) % kPrime;
    }
    ++rank;
  }
  return rank == rows.size();
}

// The compositions of k into the base's terms, each adding one term of the power.
class Compositions {
 public:
  Compositions(const std::vector<Term>& base, std::uint32_t k) : base_(base), k_(k) {
    powers_.resize(base.size());
    for (std::size_t i = 0; i < base.size(); ++i) {
      const SparseCoefficient& c = base[i].coefficient;
      powers_[i].push_back(SparseCoefficient(1));
      if (c.IsOne()) continue;
      for (std::uint32_t e = 1; e <= k; ++e) powers_[i].push_back(powers_[i].back() * c);
    }
  }

  std::vector<Term> Run() {
    Walk(0, k_, SparseCoefficient(1), SparseMonomial{});
    return std::move(out_);
  }

 private:
  const SparseCoefficient& PowerOf(std::size_t i, std::uint32_t e) const {
    return powers_[i].size() == 1 ? powers_[i][0] : powers_[i][e];
  }

  // Terms i.. take `left` of the k choices; the product so far is coefficient times monomial.
  void Walk(std::size_t i, std::uint32_t left, const SparseCoefficient& coefficient,
            const SparseMonomial& monomial) {
    if ((++steps_ & 127u) == 0) AlgebraCancel::CheckCancel();
    if (i + 1 == base_.size()) {
      out_.push_back({Shift(monomial, i, left), coefficient * PowerOf(i, left)});
      return;
    }
    // C(left, e) for e = 0, 1, ...: the ways the e choices of term i fall among those left.
    SparseCoefficient binomial(1);
    for (std::uint32_t e = 0; e <= left; ++e) {
      if (e > 0) {
        SparseCoefficient next;
        const bool exact = SparseCoefficient::DivideExactly(
            binomial * SparseCoefficient(static_cast<std::int64_t>(left - e + 1)),
            SparseCoefficient(static_cast<std::int64_t>(e)), next);
        QUIRELLE_ASSERT(exact);
        binomial = std::move(next);
      }
      Walk(i + 1, left - e, coefficient * binomial * PowerOf(i, e), Shift(monomial, i, e));
    }
  }

  // The monomial times term i's to the power e; an exponent past 65535 is refused.
  SparseMonomial Shift(const SparseMonomial& monomial, std::size_t i, std::uint32_t e) const {
    SparseMonomial m = monomial;
    for (int a = 0; a < SparsePolynomial::kMaxAtoms; ++a) {
      const std::uint64_t x = m[a] + static_cast<std::uint64_t>(base_[i].exponents[a]) * e;
      if (x > 65535) throw AlgebraException(AlgebraException::kTooLarge);
      m[a] = static_cast<std::uint16_t>(x);
    }
    return m;
  }

  const std::vector<Term>& base_;
  std::uint32_t k_;
  std::vector<std::vector<SparseCoefficient>> powers_;
  std::vector<Term> out_;
  std::uint32_t steps_ = 0;
};

// The one atom that the base's terms hold, or -1 when they hold none or several.
int SoleAtom(const std::vector<Term>& terms) {
  int atom = -1;
  for (const Term& t : terms) {
    for (int a = 0; a < SparsePolynomial::kMaxAtoms; ++a) {
      if (t.exponents[a] == 0) continue;
      if (atom >= 0 && atom != a) return -1;
      atom = a;
    }
  }
  return atom;
}

}  // namespace multinomial_power

std::size_t IndependentPowerTermCount(const SparsePolynomial& base, std::uint32_t k,
                                      std::size_t cap) {
  const std::vector<SparsePolynomial::Term>& terms = base.Terms();
  if (terms.empty()) return 0;
  if (!multinomial_power::AffinelyIndependent(terms)) return 0;
  // C(n-1+k, n-1) built as a product of rising ratios, each step exact.
  const std::size_t m = terms.size() - 1;
  long double count = 1;
  for (std::size_t j = 1; j <= m; ++j) {
    count = count * static_cast<long double>(k + j) / static_cast<long double>(j);
    if (count > static_cast<long double>(cap)) return cap + 1;
  }
  return static_cast<std::size_t>(count + 0.5L);
}

namespace multinomial_power {

// log2 of the coefficient's magnitude, from above; 0 for magnitudes up to 1.
long double MagnitudeBits(const SparseCoefficient& c) {
  if (!c.IsWord()) return 16.0L * static_cast<long double>(c.ToBig().LimbCount());
  const long double m = std::fabs(static_cast<long double>(c.Word()));
  return m <= 1 ? 0.0L : std::log2(m);
}

}  // namespace multinomial_power

double MultinomialResultBits(const SparsePolynomial& base, std::uint32_t k, std::size_t terms) {
  const std::size_t n = base.Terms().size();
  if (n == 0) return 0.0;
  long double factors = 0;
  for (const SparsePolynomial::Term& t : base.Terms())
    factors += multinomial_power::MagnitudeBits(t.coefficient);
  const long double perTerm = static_cast<long double>(k) * std::log2(static_cast<long double>(n)) +
                              static_cast<long double>(k) / static_cast<long double>(n) * factors;
  return static_cast<double>(static_cast<long double>(terms) * (perTerm + 1));
}

double PowerResultBits(const SparsePolynomial& base, std::uint32_t k, std::size_t terms) {
  long double sum = 0;
  for (const SparsePolynomial::Term& t : base.Terms())
    sum += std::exp2(multinomial_power::MagnitudeBits(t.coefficient));
  const long double perTerm = sum <= 1 ? 0.0L : static_cast<long double>(k) * std::log2(sum);
  return static_cast<double>(static_cast<long double>(terms) * (perTerm + 1));
}

std::size_t UnivariateTermCount(const SparsePolynomial& base, std::uint32_t k) {
  const std::vector<multinomial_power::Term>& terms = base.Terms();
  if (terms.size() < 2) return terms.size();
  const int atom = multinomial_power::SoleAtom(terms);
  if (atom < 0) return 0;
  const std::uint64_t span = terms.front().exponents[atom] - terms.back().exponents[atom];
  return static_cast<std::size_t>(static_cast<std::uint64_t>(k) * span + 1);
}

SparsePolynomial MultinomialPower(const SparsePolynomial& base, std::uint32_t k) {
  if (k == 0 || base.IsZero()) return base.Power(k);
  multinomial_power::Compositions walk(base.Terms(), k);
  return SparsePolynomial::FromTerms(walk.Run());
}

bool UnivariatePower(const SparsePolynomial& base, std::uint32_t k, std::size_t cap,
                     SparsePolynomial& result) {
  using multinomial_power::Term;
  const std::vector<Term>& terms = base.Terms();
  if (terms.size() < 2 || k < 2) return false;
  const int atom = multinomial_power::SoleAtom(terms);
  if (atom < 0) return false;
  // base = x^low * P(x), P(0) = a0 != 0 and P of degree span; terms run by falling degree.
  const std::uint32_t high = terms.front().exponents[atom];
  const std::uint32_t low = terms.back().exponents[atom];
  const std::uint64_t span = high - low;
  if (static_cast<std::uint64_t>(k) * span + 1 > cap) return false;
  if (static_cast<std::uint64_t>(k) * high > 65535)
    throw AlgebraException(AlgebraException::kTooLarge);
  const std::uint32_t degree = static_cast<std::uint32_t>(k * span);
  // The terms of P as (degree, coefficient) by rising degree, a0 apart.
  std::vector<std::pair<std::uint32_t, SparseCoefficient>> p;
  for (auto t = terms.rbegin() + 1; t != terms.rend(); ++t)
    p.emplace_back(t->exponents[atom] - low, t->coefficient);
  const SparseCoefficient& a0 = terms.back().coefficient;
  // q = P^k: q0 = a0^k and n a0 q_n = sum over the terms a_i x^i of P, i <= n, of
  // (k i - n + i) a_i q_(n-i); every q_n is an integer, so each division is exact.
  std::vector<SparseCoefficient> q(degree + 1);
  q[0] = a0.Power(k);
  for (std::uint32_t n = 1; n <= degree; ++n) {
    if ((n & 63u) == 0) AlgebraCancel::CheckCancel();
    SparseCoefficient sum;
    for (const auto& [i, a] : p) {
      if (i > n) break;
      if (q[n - i].IsZero()) continue;
      const std::int64_t weight =
          static_cast<std::int64_t>(k) * i - static_cast<std::int64_t>(n) + i;
      if (weight == 0) continue;
      sum = sum + SparseCoefficient(weight) * a * q[n - i];
    }
    if (sum.IsZero()) continue;
    const bool exact = SparseCoefficient::DivideExactly(
        sum, SparseCoefficient(static_cast<std::int64_t>(n)) * a0, q[n]);
    QUIRELLE_ASSERT(exact);
  }
  std::vector<Term> out;
  for (std::uint32_t n = degree + 1; n-- > 0;) {
    if (q[n].IsZero()) continue;
    SparseMonomial m{};
    m[atom] = static_cast<std::uint16_t>(n + k * low);
    out.push_back({m, std::move(q[n])});
  }
  result = SparsePolynomial::FromTerms(std::move(out));
  return true;
}
