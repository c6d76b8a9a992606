// The simplification passes that the full substitute-and-simplify entry point runs.
#pragma once

#include <cstdint>

#include "engine/core/SymScalar.h"

// Each takes an expression and returns a new one; the input is never changed. A pass may throw
// AlgebraException (a runaway expansion), which the entry point catches.
//
// The passes themselves are not written yet: each returns its input, which is a correct, if
// unsimplified, result. The entry point's choice among them and its options are final.

// The pass of the given kind with full substitution of intermediate variables.
SymScalar SimplifyByKind(const SymScalar& expression, bool assumptions, std::int32_t kind);
// The pass of the given kind with partial substitution: intermediate variables stay named
// unless small (definition size up to sizeLimit) or cheap (size times uses below productLimit).
SymScalar PartialSimplifyByKind(const SymScalar& expression, std::int32_t sizeLimit,
                                std::int32_t productLimit, bool assumptions, std::int32_t kind);
// The quick substitute-and-simplify pipeline, every intermediate variable substituted and each
// step the full simplification.
SymScalar QuickSubstituteAndSimplify(const SymScalar& expression, bool assumptions);
