// The re-evaluation of one derivation's part of a tree.
#include "engine/simplify/ZQRealRefreshFunctional.h"

#include <utility>

#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RVVariable.h"
#include "engine/nodes/RValue.h"

ZQRealRefreshFunctional::ZQRealRefreshFunctional(std::function<bool(const RValue&)> owns)
    : owns_(std::move(owns)) {}

void ZQRealRefreshFunctional::Visit(SymScalar& handle) {
  RValue* node = handle.Node();
  if (!node) return;
  const auto first = refreshed_.find(node);
  if (first != refreshed_.end()) {
    Take(handle, first->second);
    return;
  }
  const bool intermediate = node->TypeCode() == CodeOf(NodeKind::IntermediateVariable);
  SymScalar* name = nullptr;
  if (intermediate && owns_(*node)) {
    if (SymScalar* definition = node->IntermediateDefinitionHandle()) Visit(*definition);
    name = node->IntermediateNameHandle();
  } else if (!intermediate) {
    node->ForEachOperand(*this);
  }
  // The operands' handles are current, and a node computes from them.
  const ZQReal value = node->ComputeValue();
  refreshed_.emplace(node, value);
  if (name && name->Node()) name->SetValue(value);
  Take(handle, value);
}

void ZQRealRefreshFunctional::Take(SymScalar& handle, const ZQReal& value) {
  // As the re-evaluation: a bound variable computes as what it is bound to; its own value stays.
  const auto* variable = dynamic_cast<const RVVariable*>(handle.Node());
  if (variable && variable->IsBound()) {
    handle.SetCachedValue(value);
    return;
  }
  handle.SetValue(value);
}
