// The trigonometric combination walks.
#include "engine/nodes/TrigCombineFunctional.h"

#include "engine/nodes/CombineBudget.h"
#include "engine/nodes/RValue.h"

void TrigCombineFunctional::Apply(SymScalar& handle) {
  const SymScalar expanded = handle.Node()->Expand();
  handle = expanded.Node()->TrigCombine();
}

bool RecursiveTrigCombineFunctional::EntersIntermediateVariables() {
  return false;
}

bool RecursiveTrigCombineFunctional::UpdatesIntermediateVariables() {
  return true;
}

void RecursiveTrigCombineFunctional::Apply(SymScalar& handle) {
  const SymScalar expanded = handle.Node()->Expand();
  handle = expanded.Node()->TrigCombine();
}

SymScalar TrigCombine(const SymScalar& expression) {
  const CombineBudget budget(expression);
  SymScalar copy(expression);
  copy.CopyTree();
  RecursiveTrigCombineFunctional combine;
  combine.Visit(copy);
  return copy.Node()->NormalizeDeep();
}
