// The walk that recomputes the cached values of a tree from the current values of its variables.
#include "engine/simplify/ZQRealReevaluateFunctional.h"

#include "engine/nodes/RVVariable.h"
#include "engine/nodes/RValue.h"

bool ZQRealReevaluateFunctional::EntersIntermediateVariables() {
  return true;
}

bool ZQRealReevaluateFunctional::UpdatesIntermediateVariables() {
  return true;
}

void ZQRealReevaluateFunctional::Apply(SymScalar& handle) {
  const ZQReal value = handle.Node()->ComputeValue();
  // A bound variable computes as what it is bound to; handing that back to the node would
  // overwrite the variable's own value, which it takes again when unbound.
  const auto* variable = dynamic_cast<const RVVariable*>(handle.Node());
  if (variable && variable->IsBound()) {
    handle.SetCachedValue(value);
    return;
  }
  handle.SetValue(value);
}

void ZQRealReevaluateFunctional::OnRevisit(SymScalar& handle) {
  Apply(handle);
}
