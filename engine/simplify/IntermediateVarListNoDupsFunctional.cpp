// The query listing the intermediate variables of an expression.
#include "engine/simplify/IntermediateVarListNoDupsFunctional.h"

#include <cstdint>

#include "engine/nodes/RValue.h"

namespace {

constexpr std::int32_t kIntermediateVariableCode = 10;

}  // namespace

bool IntermediateVarListNoDupsFunctional::EntersIntermediateVariables() {
  return true;
}

bool IntermediateVarListNoDupsFunctional::UpdatesIntermediateVariables() {
  return true;
}

void IntermediateVarListNoDupsFunctional::Apply(SymScalar& handle) {
  if (handle.Node()->TypeCode() != kIntermediateVariableCode) return;
  if (!list_->ContainsEqual(handle)) list_->Append(handle);
}
