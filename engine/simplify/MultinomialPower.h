// Powers of polynomials by the multinomial theorem, and the number of terms such a power has.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/simplify/SparsePolynomial.h"

// When the base's monomials are affinely independent (x, y, z and 1, say), every product of k
// of them is a distinct monomial and no coefficient cancels: base^k has exactly C(n+k-1, k)
// terms for n terms in the base. That count, saturated at cap + 1; 0 when the monomials are
// not known to be independent, for which C(n+k-1, k) only bounds the count from above.
std::size_t IndependentPowerTermCount(const SparsePolynomial& base, std::uint32_t k,
                                      std::size_t cap);

// The most coefficient bits, over all its terms, that a power may build: (x+y)^1024 holds about
// a million, (x+y)^6464 forty million, which the sanitizer build takes minutes over.
constexpr double kMaxPowerCoefficientBits = 8.0 * 1024 * 1024;

// Bounds on the coefficient bits, over all `terms` terms, of base^k. For independent monomials
// (the multinomial route) each term's multinomial is below n^k and, over all terms, each base
// term's factor appears k/n times on average; otherwise each coefficient is at most the sum of
// the magnitudes of the base's coefficients to the k.
double MultinomialResultBits(const SparsePolynomial& base, std::uint32_t k, std::size_t terms);
double PowerResultBits(const SparsePolynomial& base, std::uint32_t k, std::size_t terms);

// The terms base^k has at most when the base is in one atom: k times its degree span plus one;
// 0 for a base in several atoms.
std::size_t UnivariateTermCount(const SparsePolynomial& base, std::uint32_t k);

// base^k, one term per way of choosing k of the base's terms: k! / (e1! ... en!) times the
// products of the coefficients. Right for every base; it does C(n+k-1, k) steps, so it is the
// fast route where those steps are the terms of the result. Throws AlgebraException(kTooLarge)
// when an exponent would pass 65535; polls the cancel hook.
SparsePolynomial MultinomialPower(const SparsePolynomial& base, std::uint32_t k);

// base^k for a base in one atom (a constant term allowed) whose power has at most cap terms by
// its degree span, k times the span plus one: each coefficient of the power from the ones below
// it by J.C.P. Miller's recurrence, a few products per term of the result. False, result
// untouched, for any other base. Throws AlgebraException(kTooLarge) when an exponent would pass
// 65535; polls the cancel hook.
bool UnivariatePower(const SparsePolynomial& base, std::uint32_t k, std::size_t cap,
                     SparsePolynomial& result);
