// The walk that makes every user variable of an expression the registered instance of its name.
#include "engine/simplify/VariableConsolidationFunctional.h"

#include "engine/nodes/RValue.h"
#include "engine/simplify/SymScalarLookupMap.h"

bool VariableConsolidationFunctional::EntersIntermediateVariables() {
  return true;
}

bool VariableConsolidationFunctional::UpdatesIntermediateVariables() {
  return false;
}

void VariableConsolidationFunctional::Apply(SymScalar& handle) {
  if (!handle.Node()->IsUserVariable()) return;
  SymScalar instance;
  if (!map_->Find(handle.AsString(15), instance)) {
    map_->Add(handle);
    return;
  }
  instance.SetCachedValue(instance.Node()->ComputeValue());
  RValue* registered = instance.Node();
  if (registered->SignAssumption() == RValue::kSignUnknown &&
      handle.Node()->SignAssumption() != RValue::kSignUnknown)
    registered->SetSignAssumption(handle.Node()->SignAssumption());
  handle = instance;
}
