// The large expansions this thread lately made of small inputs.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/ZQBigInteger.h"
#include "engine/nodes/SymScalar.h"
#include "engine/simplify/SparsePolynomial.h"

// A power of a sum beside applications ((x+y+z+1)^45 - f(y)) is multiplied out by each kind
// of step that meets it, every one reading, checking and writing seventeen thousand terms
// only to refuse them: the packed expansion remembers here the few large polynomials it last
// read from small inputs, and writes one again for an input that matches it node for node,
// with the same variables, values and switches, so the memory changes no result.
namespace expansion_memory {

// An expansion as the packed route found it: p / d over the atoms, its canonical tree checked.
struct Packed {
  std::vector<SymScalar> atoms;
  SparsePolynomial p;
  ZQBigInteger d;
};

// Only polynomials of this many terms are worth holding.
constexpr std::size_t kMinTerms = 4096;

// The polynomial remembered for an input matching this one.
bool Recall(const SymScalar& input, Packed& packed);
// Remembers the expansion of a small input into kMinTerms terms or more.
void Remember(const SymScalar& input, const Packed& packed);

// Off, nothing is remembered or recalled and every expansion runs: the switch of the tests
// that compare the two.
void SetRemembering(bool enabled);
bool Remembering();
// Drops what this thread remembers.
void Forget();

}  // namespace expansion_memory
