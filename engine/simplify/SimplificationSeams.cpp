// The tree rewrites the simplification steps and passes call, gathered behind one interface.
#include "engine/simplify/SimplificationSeams.h"

#include "engine/core/AlgebraException.h"
#include "engine/nodes/CombineBudget.h"
#include "engine/nodes/ExpCombineFunctional.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/TrigCombineFunctional.h"
#include "engine/simplify/CombineAbsoluteValuesFunctional.h"
#include "engine/simplify/CombineNegativeRootsFunctional.h"
#include "engine/simplify/CombineSqrtFunctional.h"
#include "engine/simplify/ExpandFractionalPowersFunctional.h"
#include "engine/simplify/RationalSimplifyFunctional.h"
#include "engine/simplify/RemoveEitherOrFunctional.h"
#include "engine/simplify/SimplifyWithAssumptionsFunctional.h"
#include "engine/simplify/SinSquaredRemovalFunctional.h"
#include "engine/simplify/TanAsSinOverCosFunctional.h"
#include "engine/simplify/TrigExpandFunctional.h"

namespace simplification_seams {
namespace {

template <typename Functional, typename... Arguments>
void Run(SymScalar& e, Arguments... arguments) {
  Functional walk(arguments...);
  walk.Visit(e);
}

template <typename Functional>
void CombineWithinBudget(SymScalar& e) {
  // On a copy of the tree, so that a walk refused half way leaves e as it was.
  SymScalar work(e);
  work.CopyTree();
  try {
    const CombineBudget budget(work);
    Run<Functional>(work);
  } catch (const AlgebraException& refused) {
    if (refused.Code() != AlgebraException::kTooLarge) throw;
    return;
  }
  e = work;
}

}  // namespace

void RecursiveTrigCombine(SymScalar& e) {
  CombineWithinBudget<RecursiveTrigCombineFunctional>(e);
}

void RecursiveExpCombine(SymScalar& e) {
  CombineWithinBudget<RecursiveExpCombineFunctional>(e);
}

void RationalSimplifyEverywhere(SymScalar& e) {
  Run<RationalSimplifyFunctional>(e);
}

void CollectOverCommonDenominators(SymScalar& e) {
  Run<CollectOverCommonDenominatorFunctional>(e);
}

void SinSquaredRemoval(SymScalar& e, std::int32_t kind) {
  Run<SinSquaredRemovalFunctional>(e, kind);
}

bool TanAsSinOverCos(SymScalar& e) {
  TanAsSinOverCosFunctional walk;
  walk.Visit(e);
  return walk.changed;
}

void TrigExpand(SymScalar& e) {
  Run<TrigExpandFunctional>(e);
}

void FactorLite(SymScalar& e) {
  Run<FactorLiteFunctional>(e);
}

void CombineSqrt(SymScalar& e) {
  Run<CombineSqrtFunctional>(e);
}

void ExpandFractionalPowers(SymScalar& e) {
  Run<ExpandFractionalPowersFunctional>(e);
}

void CombineAbsoluteValues(SymScalar& e) {
  Run<CombineAbsoluteValuesFunctional>(e);
}

void CombineNegativeRoots(SymScalar& e) {
  Run<CombineNegativeRootsFunctional>(e);
}

void RemoveEitherOr(SymScalar& e) {
  Run<RemoveEitherOrFunctional>(e);
}

void RemoveIfZero(SymScalar& e) {
  Run<RemoveIfZeroFunctional>(e);
}

void SimplifyWithAssumptions(SymScalar& e, SymScalarList& assumptions) {
  SimplifyWithAssumptionsFunctional walk;
  walk.Visit(e);
  assumptions.AppendAll(walk.assumptions);
}

SymScalar SimplifyAssumption(const SymScalar& assumption) {
  return assumption.Node()->NormalizeDeep();
}

}  // namespace simplification_seams
