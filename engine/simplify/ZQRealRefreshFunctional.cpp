// The re-evaluation of one derivation's part of a tree.
#include "engine/simplify/ZQRealRefreshFunctional.h"

#include <utility>

#include "engine/core/EvaluationStamp.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RVVariable.h"
#include "engine/nodes/RValue.h"

ZQRealRefreshFunctional::ZQRealRefreshFunctional(std::function<bool(const RValue&)> owns,
                                                 bool refresh)
    : owns_(std::move(owns)), refresh_(refresh) {
  if (refresh_) pass_ = EvaluationStamp::Advance();
}

void ZQRealRefreshFunctional::Visit(SymScalar& handle) {
  RValue* node = handle.Node();
  if (!node) return;
  if (!refresh_) {
    if (!collected_.insert(node).second) return;
    const bool intermediate = node->TypeCode() == CodeOf(NodeKind::IntermediateVariable);
    if (intermediate && owns_(*node)) {
      if (SymScalar* definition = node->IntermediateDefinitionHandle()) Visit(*definition);
      entered.push_back(handle);
    } else if (!intermediate) {
      node->ForEachOperand(*this);
    }
    return;
  }
  if (node->Stamp() != pass_) {
    const bool intermediate = node->TypeCode() == CodeOf(NodeKind::IntermediateVariable);
    SymScalar* name = nullptr;
    if (intermediate && owns_(*node)) {
      if (SymScalar* definition = node->IntermediateDefinitionHandle()) Visit(*definition);
      name = node->IntermediateNameHandle();
      entered.push_back(handle);
    } else if (!intermediate) {
      node->ForEachOperand(*this);
    }
    // The operands hold current values for this generation, so the node computes from them
    // alone; marking it current lets its parents do the same.
    node->SetCachedValue(node->ComputeValue());
    node->SetStamp(pass_);
    if (name && name->Node()) name->SetValue(node->CachedValue());
  }
  const ZQReal value = node->CachedValue();
  // A bound variable computes as what it is bound to; its own value stays.
  const auto* variable = dynamic_cast<const RVVariable*>(node);
  if (variable && variable->IsBound()) {
    handle.SetCachedValue(value);
    return;
  }
  handle.SetValue(value);
}
