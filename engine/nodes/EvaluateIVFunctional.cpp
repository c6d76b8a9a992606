// The walk that deep-normalises the definition of every intermediate variable of a tree once.
#include "engine/nodes/EvaluateIVFunctional.h"

#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/RValue.h"

bool EvaluateIVFunctional::EntersIntermediateVariables() {
  return true;
}

bool EvaluateIVFunctional::UpdatesIntermediateVariables() {
  return true;
}

void EvaluateIVFunctional::Apply(SymScalar& handle) {
  // Only intermediate variables have a definition: the cast is left for those.
  RValue* node = handle.Node();
  if (!node || !node->IntermediateDefinitionHandle()) return;
  auto* intermediate = dynamic_cast<RVIntermediateVariable*>(node);
  if (!intermediate || !seen_.Insert(handle)) return;
  intermediate->NormalizeDefinition();
}
