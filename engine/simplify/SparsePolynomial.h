// Exact multivariate polynomials with integer coefficients over a few atoms: the exact core of
// polynomial gcds, quotients and tidying.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/ZQBigInteger.h"
#include "engine/simplify/SparseCoefficient.h"

// Exponents of the atoms 0 .. kMaxAtoms-1; atom 0 is the most significant in the term order.
using SparseMonomial = std::array<std::uint16_t, 8>;

// A polynomial as its nonzero terms in strictly decreasing lexicographic order of exponents
// (atom 0 first). Atoms are numbered by the caller (PolynomialAtoms); the polynomial only knows
// their indexes. Operations that would raise an exponent above 65535 throw AlgebraException,
// the engine's report of a runaway computation.
class SparsePolynomial {
 public:
  static constexpr int kMaxAtoms = 8;

  struct Term {
    SparseMonomial exponents;
    SparseCoefficient coefficient;
  };

  // The zero polynomial.
  SparsePolynomial() = default;
  // A constant; 0 gives the zero polynomial.
  explicit SparsePolynomial(const ZQBigInteger& constant);
  explicit SparsePolynomial(const SparseCoefficient& constant);
  // The atom itself.
  static SparsePolynomial Atom(int index);
  // From terms in any order; equal exponents are added and zero terms dropped.
  static SparsePolynomial FromTerms(std::vector<Term> terms);

  bool IsZero() const { return terms_.empty(); }
  bool IsConstant() const;
  // The constant 1 or -1.
  bool IsUnit() const;
  const std::vector<Term>& Terms() const { return terms_; }
  const Term& LeadingTerm() const { return terms_.front(); }
  // The highest exponent of the atom over all terms; 0 for the zero polynomial.
  int Degree(int atom) const;
  // Whether some term has the atom with a positive exponent.
  bool Contains(int atom) const;
  // The gcd of the coefficients, positive; 0 for the zero polynomial.
  ZQBigInteger IntegerContent() const;
  SparseCoefficient Content() const;

  friend bool operator==(const SparsePolynomial& a, const SparsePolynomial& b);
  friend SparsePolynomial operator+(const SparsePolynomial& a, const SparsePolynomial& b);
  friend SparsePolynomial operator-(const SparsePolynomial& a, const SparsePolynomial& b);
  friend SparsePolynomial operator*(const SparsePolynomial& a, const SparsePolynomial& b);
  SparsePolynomial operator-() const;
  SparsePolynomial Scaled(const ZQBigInteger& factor) const;
  SparsePolynomial Scaled(const SparseCoefficient& factor) const;
  // Every coefficient divided by d, which must divide them all.
  SparsePolynomial DividedByInteger(const ZQBigInteger& d) const;
  SparsePolynomial Power(std::uint32_t n) const;
  // Multiplied by atom^k.
  SparsePolynomial Shifted(int atom, int k) const;

  // The exact quotient by a nonzero divisor, when there is one: false, with the quotient
  // undefined, when the division leaves a remainder. Polls the cancel hook in its loop.
  bool DivideExactly(const SparsePolynomial& divisor, SparsePolynomial& quotient) const;

  // As a polynomial in the atom: the coefficient of atom^k at index k, free of the atom.
  std::vector<SparsePolynomial> CoefficientsIn(int atom) const;
  // The inverse of CoefficientsIn.
  static SparsePolynomial FromCoefficientsIn(int atom,
                                             const std::vector<SparsePolynomial>& coefficients);

  // The greatest common divisor, normalised so that its leading coefficient is positive; the
  // gcd of 0 and 0 is 0. Subresultant remainder sequences over the atoms in turn, with the
  // contents taken out first; polls the cancel hook in every step.
  static SparsePolynomial Gcd(const SparsePolynomial& a, const SparsePolynomial& b);
  // The content as a polynomial in the atom: the gcd of its coefficients, which are free of it.
  SparsePolynomial ContentIn(int atom) const;
  // This polynomial with its leading coefficient made positive.
  SparsePolynomial WithPositiveLead() const;

 private:
  std::vector<Term> terms_;
};
