// The inert wrapping and unwrapping walks.
#include "engine/simplify/MakeInertFunctional.h"

#include "engine/nodes/InertRValue.h"

namespace {

constexpr std::int32_t kRealCode = 3;
constexpr std::int32_t kIndeterminateCode = 7;
constexpr std::int32_t kPowerCode = 17;
constexpr std::int32_t kAbsCode = 41;
constexpr std::int32_t kInertCode = 45;

bool IsWrapped(const RValue& node) {
  switch (node.TypeCode()) {
    case kPowerCode: return !node.HasPositiveIntegerExponent();
    case kRealCode:
    case kAbsCode:
    case kIndeterminateCode: return true;
    default: return false;
  }
}

}  // namespace

void MakeInertFunctional::Visit(SymScalar& handle) {
  Apply(handle);
  RValue* node = handle.Node();
  if (node->TypeCode() == kInertCode) return;
  if (node->HasPositiveIntegerExponent()) node->ForEachOperand(*this);
}

void MakeInertFunctional::Apply(SymScalar& handle) {
  if (IsWrapped(*handle.Node())) handle = SymScalar(new InertRValue(handle, mark_), handle.Value());
}

void RemoveInertFunctional::Visit(SymScalar& handle) {
  RValue* node = handle.Node();
  if (node->TypeCode() == kInertCode)
    Apply(handle);
  else if (node->HasPositiveIntegerExponent())
    node->ForEachOperand(*this);
}

void RemoveInertFunctional::Apply(SymScalar& handle) {
  const auto* inert = dynamic_cast<const InertRValue*>(handle.Node());
  if (inert && inert->Tag() == mark_) handle = inert->Operand1();
}
