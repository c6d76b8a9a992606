// The packed route of expansion: polynomials over a few variables multiplied out in words.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/ZQBigInteger.h"
#include "engine/nodes/SymScalar.h"
#include "engine/simplify/PolynomialAtoms.h"
#include "engine/simplify/SparsePolynomial.h"

// Expansion refuses results with more terms than this as runaway computations.
constexpr std::size_t kMaxExpandedTerms = 20000;
// And readings that would do more work than this in all, in products of terms weighted by the
// words of their coefficients: squaring ((y+z+1)^42 - x), a sum of 947 terms with coefficients
// of two words, takes some three and a half million, and the next factor tens of millions,
// whatever terms the results keep.
constexpr std::int64_t kMaxExpansionWork = 1 << 17;

// The expression multiplied out as a polynomial with exact rational coefficients over its
// variables, built as the canonical tree that expansion and normalisation give, term by term.
// Function applications (sin(y), f(x), pi) are atoms too when the tree so built is the one the
// literal route builds, checked term by term. False, with out untouched, for an expression
// this route cannot take: floating-point or non-finite numbers, other atoms, more atoms than a
// packed monomial holds, powers other than small non-negative integer ones. Throws AlgebraException
// when a sum, product or power of the expression passes kMaxExpandedTerms terms; polls the cancel
// hook.
bool PackedExpand(const SymScalar& expression, SymScalar& out);

// The canonical tree of p / d over the atoms: over variables the normalised sum of its terms,
// built once in its final order (no sort over nodes, no merging pass); over other atoms the
// order of their powers is not known to be that order.
SymScalar WriteCanonicalPolynomial(const PolynomialAtoms& atoms, const SparsePolynomial& p,
                                   const ZQBigInteger& d);

// Off, every expansion and every normalisation of a long sum take the literal route: the
// switch of the tests that compare the two.
void SetPackedExpansion(bool enabled);
bool PackedExpansionEnabled();

// On (the default), a polynomial in normal form (IsNormalIntegerPolynomial) is its own
// expansion and deep normal form, given back as it is instead of read and written again; off,
// it takes the reading: the switch of the tests that compare the two.
void SetPackedNormalPolynomialsAsTheyAre(bool enabled);
bool PackedNormalPolynomialsAsTheyAre();

// On, packed expansion over function atoms checks every term by its whole deep normalisation
// instead of each atom power once: the switch of the tests that compare the two.
void SetPackedPerTermCheck(bool enabled);
bool PackedPerTermCheck();
