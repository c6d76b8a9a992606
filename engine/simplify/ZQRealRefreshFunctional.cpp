// The re-evaluation of one derivation's part of a tree.
#include "engine/simplify/ZQRealRefreshFunctional.h"

#include <algorithm>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/core/QuirelleAssert.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/PowerRValue.h"
#include "engine/nodes/ProductRValue.h"
#include "engine/nodes/RVInteger.h"
#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/RVRational.h"
#include "engine/nodes/RVReal.h"
#include "engine/nodes/RVVariable.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SumRValue.h"

namespace {

// The kinds whose handles the replay stores without reaching the node: a kind that came to
// keep a number of its own would have to leave this list.
template <typename Kind>
constexpr bool KeepsNoNumber =
    std::is_same_v<decltype(&Kind::SetNumericValue), void (RValue::*)(const ZQReal&)>;
static_assert(KeepsNoNumber<SumRValue> && KeepsNoNumber<ProductRValue> &&
              KeepsNoNumber<RVInteger> && KeepsNoNumber<RVRational> && KeepsNoNumber<RVReal> &&
              KeepsNoNumber<PowerRValue> && KeepsNoNumber<RVIntermediateVariable>);

// Of these exact classes (not kinds that derive from them) a store need not reach the node.
bool StoresInHandleOnly(const RValue& node) {
  const std::type_info& kind = typeid(node);
  return kind == typeid(PowerRValue) || kind == typeid(RVIntermediateVariable);
}

}  // namespace

ZQRealRefreshFunctional::ZQRealRefreshFunctional(std::function<bool(const RValue&)> owns)
    : owns_(std::move(owns)) {}

void ZQRealRefreshFunctional::Visit(SymScalar& handle) {
  RValue* node = handle.Node();
  if (!node) return;
  const std::int32_t root = depth_ == 0 ? parts_.roots++ : -1;
  const auto seen = slots_.find(node);
  if (seen != slots_.end()) {
    Take(handle, values_[static_cast<std::size_t>(seen->second)], seen->second, false, nullptr,
         root);
    return;
  }
  const std::int32_t code = node->TypeCode();
  const bool intermediate = code == CodeOf(NodeKind::IntermediateVariable);
  SymScalar* name = nullptr;
  const std::size_t mark = operandSlots_.size();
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
  // Each operand handle visited left its slot, in operand order; a null operand leaves none,
  // and then the node computes itself in the replay.
  const auto operands = static_cast<std::int32_t>(operandSlots_.size() - mark);
  ZQRealRefreshRecord::Op op = ZQRealRefreshRecord::kCompute;
  std::int32_t first = -1;
  if ((code == CodeOf(NodeKind::Sum) || code == CodeOf(NodeKind::Product)) &&
      operands == node->OperandCount()) {
    op = code == CodeOf(NodeKind::Sum) ? ZQRealRefreshRecord::kSum : ZQRealRefreshRecord::kProduct;
    first = static_cast<std::int32_t>(parts_.operands.size());
    parts_.operands.push_back(operands);
    parts_.operands.insert(parts_.operands.end(),
                           operandSlots_.begin() + static_cast<std::ptrdiff_t>(mark),
                           operandSlots_.end());
  } else if (code == CodeOf(NodeKind::Integer) || code == CodeOf(NodeKind::Rational) ||
             code == CodeOf(NodeKind::Real)) {
    op = ZQRealRefreshRecord::kNumber;
    first = static_cast<std::int32_t>(parts_.constants.size());
    parts_.constants.push_back(value);
  }
  operandSlots_.resize(mark);
  Take(handle, value, slot, true, name, root);
  ZQRealRefreshRecord::Step& step = parts_.steps.back();
  step.op = op;
  // A computing step keeps the index of its name, which Take gave it.
  if (op != ZQRealRefreshRecord::kCompute) step.first = first;
  QUIRELLE_ASSERT(step.first < 0 || op != ZQRealRefreshRecord::kCompute || name);
}

void ZQRealRefreshFunctional::Take(SymScalar& handle, ZQReal value, std::int32_t slot,
                                   bool computes, SymScalar* name, std::int32_t root) {
  ZQRealRefreshRecord::Step step;
  step.handle = root >= 0 ? nullptr : &handle;
  step.node = handle.Node();
  if (name) {
    step.first = static_cast<std::int32_t>(parts_.names.size());
    parts_.names.push_back(name);
  }
  step.slot = slot;
  QUIRELLE_ASSERT(root < 0x8000);
  step.root = static_cast<std::int16_t>(root);
  step.op = computes ? ZQRealRefreshRecord::kCompute : ZQRealRefreshRecord::kCopy;
  // These kinds keep no number of their own (their SetNumericValue is the base's, which does
  // nothing), so the replay need not reach their nodes to store.
  const std::int32_t code = step.node->TypeCode();
  step.toNode = code != CodeOf(NodeKind::Sum) && code != CodeOf(NodeKind::Product) &&
                code != CodeOf(NodeKind::Integer) && code != CodeOf(NodeKind::Rational) &&
                code != CodeOf(NodeKind::Real) && !StoresInHandleOnly(*step.node);
  // As the re-evaluation: a bound variable computes as what it is bound to; its own value stays.
  const auto* variable = dynamic_cast<const RVVariable*>(handle.Node());
  if (variable) {
    step.binding =
        variable->IsBound() ? ZQRealRefreshRecord::kBound : ZQRealRefreshRecord::kUnbound;
    // An unbound plain variable's value is what it holds, so storing it back changes nothing,
    // unless a name store of the walk changed what it holds in between (TakeRecord).
    if (typeid(*variable) == typeid(RVVariable) && !variable->IsBound()) step.toNode = false;
  }
  parts_.steps.push_back(step);
  operandSlots_.push_back(slot);
  if (step.binding == ZQRealRefreshRecord::kBound) {
    handle.SetCachedValue(value);
    return;
  }
  handle.SetValue(value);
}

ZQRealRefreshRecord ZQRealRefreshFunctional::TakeRecord() {
  parts_.slots = static_cast<std::int32_t>(values_.size());
  // A variable that names an intermediate variable of the walk takes that one's value: then a
  // later store of the value it held reaches it again, as in the walk.
  std::vector<const RValue*> names;
  for (const SymScalar* name : parts_.names) names.push_back(name->Node());
  if (!names.empty())
    for (ZQRealRefreshRecord::Step& step : parts_.steps)
      if (step.binding == ZQRealRefreshRecord::kUnbound &&
          std::find(names.begin(), names.end(), step.node) != names.end())
        step.toNode = true;
  ZQRealRefreshRecord record(parts_);
  parts_ = ZQRealRefreshRecord::Parts();
  slots_.clear();
  values_.clear();
  operandSlots_.clear();
  return record;
}
