// The query that lists the names of the user-named functions an expression applies.
#include "engine/simplify/FunctionNameListFunctional.h"

#include "engine/nodes/FunctionApplication.h"
#include "engine/nodes/NodeKind.h"

void FunctionNameListFunctional::Apply(SymScalar& handle) {
  if (handle.Node()->TypeCode() != CodeOf(NodeKind::FunctionApplication)) return;
  const SymFunction& function = static_cast<const FunctionApplication*>(handle.Node())->Function();
  if (function.IsEmpty() || function->Kind() != SymBaseFunction::kGeneric) return;
  const CEString name = function->NameText();
  if (!names_->Contains(name)) names_->Append(name);
}
