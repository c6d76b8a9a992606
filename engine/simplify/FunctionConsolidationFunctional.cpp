// The walk that points every function application of an expression at the registered function.
#include "engine/simplify/FunctionConsolidationFunctional.h"

#include "engine/nodes/FunctionApplication.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RValue.h"
#include "engine/simplify/SymFunctionLookupMap.h"

bool FunctionConsolidationFunctional::EntersIntermediateVariables() {
  return true;
}

bool FunctionConsolidationFunctional::UpdatesIntermediateVariables() {
  return false;
}

void FunctionConsolidationFunctional::Apply(SymScalar& handle) {
  if (handle.Node()->TypeCode() != CodeOf(NodeKind::FunctionApplication)) return;
  const auto* application = static_cast<const FunctionApplication*>(handle.Node());
  const SymFunction& function = application->Function();
  if (function.IsEmpty()) return;
  const SymFunction consolidated = function->Consolidate(*map_);
  // Nodes are shared: the application is replaced, never changed, and kept when its function
  // already is the registered one.
  if (consolidated.IsEmpty() || consolidated.SameBody(function)) return;
  handle = SymScalar(new FunctionApplication(consolidated, application->Operand1()));
}
