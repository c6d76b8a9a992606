// The tree rewrites the simplification steps and passes call, gathered behind one interface.
#pragma once

#include <cstdint>

#include "engine/core/SymScalar.h"
#include "engine/core/SymScalarList.h"

// Each rewrites the handle in place, the way running the functional of the same name over it
// would; callers work on a private copy and normalise afterwards. Those marked "passes through"
// leave the expression as it is: the rewriting functionals they stand for are not in the engine
// yet, and a step built on a pass-through is rejected by the complexity test or does nothing.
namespace simplification_seams {

// Bottom-up node rewrites through the node's own operation.
void RecursiveTrigCombine(SymScalar& e);
void RecursiveExpCombine(SymScalar& e);
void RationalSimplifyEverywhere(SymScalar& e);
// Even positive powers of the function kind (29, 30, 32, 33) through the Pythagorean identity:
// sin^2 = 1 - cos^2, cos^2 = 1 - sin^2, sinh^2 = cosh^2 - 1, cosh^2 = 1 + sinh^2.
void SinSquaredRemoval(SymScalar& e, std::int32_t kind);
// Multiple-angle and angle-sum expansion of sines and cosines. Passes through.
void TrigExpand(SymScalar& e);
// Pass through.
void FactorLite(SymScalar& e);
void CombineSqrt(SymScalar& e);
void ExpandFractionalPowers(SymScalar& e);
void CombineAbsoluteValues(SymScalar& e);
void CombineNegativeRoots(SymScalar& e);
void RemoveEitherOr(SymScalar& e);
void RemoveIfZero(SymScalar& e);
// Absolute values and signs resolved by the current numeric value of their argument, each choice
// appending its assumption (argument > 0 or < 0) to the list; arguments whose value is zero or
// undefined stay. Integrals are not entered.
void SimplifyWithAssumptions(SymScalar& e, SymScalarList& assumptions);
// An assumption node in its simplest form.
SymScalar SimplifyAssumption(const SymScalar& assumption);

}  // namespace simplification_seams
