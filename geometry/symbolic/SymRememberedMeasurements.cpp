// The remembered measurements: their shapes, their refresh and when they are dropped.
#include "geometry/symbolic/SymRememberedMeasurements.h"

#include <cmath>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "engine/core/CompareResult.h"
#include "engine/nodes/CanonicalComparison.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RVError.h"
#include "engine/nodes/RVVariable.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalarFunctional.h"

namespace {

// Payloads only: a kind's own comparison then leaves its operands to the shape walk.
class OperandsAlike : public SymScalarComparison {
 public:
  CompareResult compare(const RValue&, const RValue&) const override {
    return CompareResult::Equal;
  }
  SymScalarComparison* Clone() const override { return new OperandsAlike(*this); }
};

// The operand handles of a node; intermediate variables are not entered.
class Operands : public SymScalarFunctional {
 public:
  void Visit(SymScalar& handle) override { list.push_back(handle); }
  void Apply(SymScalar&) override {}
  void Of(SymScalar& node) {
    list.clear();
    WalkOperands(node);
  }
  std::vector<SymScalar> list;
};

bool IsIntermediate(const RValue& node) {
  return node.TypeCode() == CodeOf(NodeKind::IntermediateVariable);
}

bool Close(const ZQReal& a, const ZQReal& b) {
  if (!a.IsFinite() || !b.IsFinite()) return false;
  if (!std::isfinite(a.value) || !std::isfinite(b.value)) return false;
  return std::fabs(a.value - b.value) <= 1e-9 * std::fmax(1.0, std::fabs(b.value));
}

}  // namespace

bool SameMeasuredShape(const SymScalar& a, const SymScalar& b, std::size_t budget) {
  const OperandsAlike alike;
  std::vector<std::pair<SymScalar, SymScalar>> pending{{a, b}};
  Operands left, right;
  while (!pending.empty()) {
    auto [x, y] = std::move(pending.back());
    pending.pop_back();
    if (x.Node() == y.Node()) continue;
    if (!x.Node() || !y.Node() || budget-- == 0) return false;
    const RValue& p = *x.Node();
    const RValue& q = *y.Node();
    // The figure's variables are the nodes a measurement is built over: the same ones or none.
    if (p.IsVariable() || q.IsVariable() || IsIntermediate(p) || IsIntermediate(q)) return false;
    if (p.TypeCode() != q.TypeCode() || p.SignWord() != q.SignWord()) return false;
    if (p.CompareKinds(q) != CompareResult::Equal) return false;
    if (p.CompareSameKind(q, alike) != CompareResult::Equal) return false;
    left.Of(x);
    right.Of(y);
    if (left.list.size() != right.list.size()) return false;
    for (std::size_t i = 0; i < left.list.size(); ++i)
      pending.emplace_back(std::move(left.list[i]), std::move(right.list[i]));
  }
  return true;
}

bool SymRememberedMeasurements::FindBoundary(const SymScalar& given,
                                             std::vector<Boundary>& boundary) {
  boundary.clear();
  if (!given.Node()) return true;
  std::unordered_map<const RValue*, std::size_t> at;
  const auto use = [&](const SymScalar& iv) {
    const auto [it, fresh] = at.emplace(iv.Node(), boundary.size());
    if (fresh) boundary.push_back({iv, 0});
    ++boundary[it->second].uses;
  };
  if (IsIntermediate(*given.Node())) {
    use(given);
    return true;
  }
  std::unordered_set<const RValue*> seen{given.Node()};
  std::vector<SymScalar> stack{given};
  Operands operands;
  std::size_t budget = 4096;
  while (!stack.empty()) {
    SymScalar node = std::move(stack.back());
    stack.pop_back();
    if (budget-- == 0) return false;
    operands.Of(node);
    for (SymScalar& operand : operands.list) {
      if (!operand.Node()) continue;
      if (IsIntermediate(*operand.Node())) {
        use(operand);
      } else if (seen.insert(operand.Node()).second) {
        stack.push_back(std::move(operand));
      }
    }
  }
  return true;
}

bool SymRememberedMeasurements::Stale(const Entry& entry) {
  // The entry's given expression and its boundary list hold these; a figure that derived its
  // formulas afresh holds them no more.
  for (const Boundary& b : entry.boundary)
    if (b.node.Node()->ReferenceCount() <= b.uses + 1) return true;
  return false;
}

bool SymRememberedMeasurements::Refresh(Entry& entry, const SymScalar& given) {
  for (Variable& v : entry.variables) {
    const auto* source = static_cast<const RVVariable*>(v.source.Node());
    if (source->IsBound() != v.bound) return false;
    if (v.bound) {
      if (!SameMeasuredShape(source->BoundValue(), v.boundTo)) return false;
      continue;
    }
    v.copy.Node()->SetNumericValue(source->OwnValue());
  }
  entry.result.Reevaluate();
  return Close(entry.result.Value(), given.Value());
}

SymScalar SymRememberedMeasurements::Take(const SymScalar& given, const Finish& finish) {
  DetachedExpression::VariablePairs pairs;
  if (!given.Node()) return finish(given, pairs);
  for (auto it = entries_.begin(); it != entries_.end();)
    it = Stale(*it) ? entries_.erase(it) : std::next(it);
  for (auto it = entries_.begin(); it != entries_.end(); ++it) {
    if (!SameMeasuredShape(it->given, given)) continue;
    if (Refresh(*it, given)) {
      entries_.splice(entries_.begin(), entries_, it);
      ++hits_;
      return entries_.front().result;
    }
    // The same shape, yet the numbers or a binding took the normaliser elsewhere.
    entries_.erase(it);
    break;
  }
  Entry entry;
  entry.result = finish(given, pairs);
  const RValue* made = entry.result.Node();
  // A finished copy's cached value is not brought up to date by the normalisation.
  if (made && !dynamic_cast<const RVError*>(made)) entry.result.Reevaluate();
  if (!made || dynamic_cast<const RVError*>(made) || !Close(entry.result.Value(), given.Value()))
    return entry.result;
  if (!FindBoundary(given, entry.boundary)) return entry.result;
  entry.given = given;
  entry.variables.reserve(pairs.size());
  for (auto& [source, copy] : pairs) {
    const auto* variable = static_cast<const RVVariable*>(source.Node());
    Variable v{source, copy, variable->IsBound(), SymScalar(nullptr)};
    if (v.bound) v.boundTo = variable->BoundValue();
    entry.variables.push_back(std::move(v));
  }
  const SymScalar result = entry.result;
  entries_.push_front(std::move(entry));
  if (entries_.size() > kMaxEntries) entries_.pop_back();
  return result;
}
