// The simplification of every intermediate variable's definition, once each.
#include "engine/simplify/SimplifyIVFunctional.h"

#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/simplify/ExpressionMorpher.h"

bool SimplifyIVFunctional::EntersIntermediateVariables() {
  return true;
}

bool SimplifyIVFunctional::UpdatesIntermediateVariables() {
  return true;
}

void SimplifyIVFunctional::Apply(SymScalar& handle) {
  auto* v = dynamic_cast<RVIntermediateVariable*>(handle.Node());
  if (!v || seen_.ContainsNode(handle)) return;
  ExpressionMorpher* morpher = morpher_;
  v->TransformDefinition([morpher](const SymScalar& d) { return morpher->Morph(d); });
  seen_.InsertSorted(handle);
}
