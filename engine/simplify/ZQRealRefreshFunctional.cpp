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
  const std::int32_t root = depth_ == 0 ? record_.roots_++ : -1;
  const auto first = slots_.find(node);
  if (first != slots_.end()) {
    Take(handle, values_[static_cast<std::size_t>(first->second)], first->second, false, nullptr,
         root);
    return;
  }
  const bool intermediate = node->TypeCode() == CodeOf(NodeKind::IntermediateVariable);
  SymScalar* name = nullptr;
  {
    struct Nested {
      std::int32_t& depth;
      explicit Nested(std::int32_t& d) : depth(++d) {}
      ~Nested() { --depth; }
    } nested(depth_);
    if (intermediate && owns_(*node)) {
      if (SymScalar* definition = node->IntermediateDefinitionHandle()) Visit(*definition);
      name = node->IntermediateNameHandle();
    } else if (!intermediate) {
      node->ForEachOperand(*this);
    }
  }
  // The operands' handles are current, and a node computes from them.
  const ZQReal value = node->ComputeValue();
  const auto slot = static_cast<std::int32_t>(values_.size());
  values_.push_back(value);
  slots_.emplace(node, slot);
  if (name && name->Node())
    name->SetValue(value);
  else
    name = nullptr;
  Take(handle, value, slot, true, name, root);
}

void ZQRealRefreshFunctional::Take(SymScalar& handle, ZQReal value, std::int32_t slot,
                                   bool computes, SymScalar* name, std::int32_t root) {
  ZQRealRefreshRecord::Step step;
  step.handle = root >= 0 ? nullptr : &handle;
  step.node = handle.Node();
  step.name = name;
  step.slot = slot;
  step.root = root;
  step.computes = computes;
  // As the re-evaluation: a bound variable computes as what it is bound to; its own value stays.
  const auto* variable = dynamic_cast<const RVVariable*>(handle.Node());
  if (variable)
    step.binding =
        variable->IsBound() ? ZQRealRefreshRecord::kBound : ZQRealRefreshRecord::kUnbound;
  record_.steps_.push_back(step);
  if (step.binding == ZQRealRefreshRecord::kBound) {
    handle.SetCachedValue(value);
    return;
  }
  handle.SetValue(value);
}

ZQRealRefreshRecord ZQRealRefreshFunctional::TakeRecord() {
  record_.slots_ = static_cast<std::int32_t>(values_.size());
  ZQRealRefreshRecord record = std::move(record_);
  record_ = ZQRealRefreshRecord();
  slots_.clear();
  values_.clear();
  return record;
}
