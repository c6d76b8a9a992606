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
