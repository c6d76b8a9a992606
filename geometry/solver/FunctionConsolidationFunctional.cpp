// The walk that makes every function application hold the registered function of its name.
#include "geometry/solver/FunctionConsolidationFunctional.h"

#include "engine/nodes/FunctionApplication.h"
#include "engine/simplify/SymFunction.h"

void FunctionConsolidationFunctional::Apply(SymScalar& handle) {
  const auto* application = dynamic_cast<const FunctionApplication*>(handle.Node());
  if (!application || application->Function().IsEmpty()) return;
  const SymFunction registered = application->Function()->Consolidate(*map_);
  if (registered.IsEmpty() || registered.SameBody(application->Function())) return;
  handle = SymScalar(new FunctionApplication(registered, application->Operand1()));
}
