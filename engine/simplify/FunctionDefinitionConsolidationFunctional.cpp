// The walk that gives registered functions the definitions an expression carries.
#include "engine/simplify/FunctionDefinitionConsolidationFunctional.h"

#include "engine/nodes/FunctionApplication.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RValue.h"
#include "engine/simplify/SymFunctionLookupMap.h"

bool FunctionDefinitionConsolidationFunctional::EntersIntermediateVariables() {
  return true;
}

bool FunctionDefinitionConsolidationFunctional::UpdatesIntermediateVariables() {
  return false;
}

void FunctionDefinitionConsolidationFunctional::Apply(SymScalar& handle) {
  if (handle.Node()->TypeCode() != CodeOf(NodeKind::FunctionDefinition)) return;
  const SymScalar head = handle.Node()->Operand1();
  if (head.Node()->TypeCode() != CodeOf(NodeKind::FunctionApplication)) return;
  const SymFunction& defined = static_cast<const FunctionApplication*>(head.Node())->Function();
  if (defined.IsEmpty()) return;
  SymFunction registered;
  if (!map_->Find(defined->NameText(), registered)) return;
  // A head without a definition carries nothing to give; taking its empty definition would
  // wipe the registered one.
  const SymFunction definition = defined->Resolve();
  if (definition.IsEmpty()) return;
  registered->Define(definition);
}
