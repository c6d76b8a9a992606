// The packed route of normalisation: long sums of monomials merged as packed polynomials.
#pragma once

#include "engine/nodes/SymScalar.h"

// The sum's deep normalisation when every term is a monomial: a product (or a lone factor) of
// exact rational numbers, variables and their powers to non-negative integer exponents, with
// sums of such terms inside the sum flattened. Built as the canonical tree the literal route
// gives, from the merged polynomial. False, with out untouched, for any other sum (then the
// literal route runs): floating-point or non-finite numbers, other atoms, more variables than
// a packed monomial holds, a sum inside a product, powers of anything but a variable. Polls
// the cancel hook.
bool PackedNormalize(const SymScalar& sum, SymScalar& out);
