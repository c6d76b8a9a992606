// The two adapters that run a simplification step over the subexpressions of a tree.
#include "engine/simplify/RecursiveApplyMorpherFunctional.h"

#include "engine/simplify/ExpressionMorpher.h"

bool RecursiveApplyMorpherFunctional::EntersIntermediateVariables() {
  return true;
}

bool RecursiveApplyMorpherFunctional::UpdatesIntermediateVariables() {
  return true;
}

void RecursiveApplyMorpherFunctional::Apply(SymScalar& handle) {
  handle = morpher_->Morph(handle);
}

void RecursiveTrySimplificationFunctional::Apply(SymScalar& handle) {
  morpher_->ApplyIfSimpler(handle);
}
