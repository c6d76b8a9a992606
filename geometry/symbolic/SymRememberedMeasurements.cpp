// The remembered measurements: their shapes, their refresh and when they are dropped.
#include "geometry/symbolic/SymRememberedMeasurements.h"

#include <cmath>
#include <optional>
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
                                             std::vector<SymScalar>& boundary) {
  boundary.clear();
  if (!given.Node()) return true;
  if (IsIntermediate(*given.Node())) {
    boundary.push_back(given);
    return true;
  }
  std::unordered_set<const RValue*> seen{given.Node()};
  std::unordered_set<const RValue*> found;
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
        if (found.insert(operand.Node()).second) boundary.push_back(operand);
      } else if (seen.insert(operand.Node()).second) {
        stack.push_back(std::move(operand));
      }
    }
  }
  return true;
}

namespace {

// The operand nodes of a node, intermediate variables' definitions included, by address, so
// that listing them holds nothing.
class OperandNodes : public SymScalarFunctional {
 public:
  bool EntersIntermediateVariables() override { return true; }
  void Visit(SymScalar& handle) override {
    if (handle.Node()) list.push_back(handle.Node());
  }
  void Apply(SymScalar&) override {}
  void Of(const RValue& node) {
    list.clear();
    SymScalar handle(const_cast<RValue*>(&node), node.CachedValue());
    WalkOperands(handle);
    // An unbound variable keeps its last bound value, which the operand walk does not reach.
    const auto* variable = dynamic_cast<const RVVariable*>(&node);
    if (variable && !variable->IsBound() && variable->BoundValue().Node())
      list.push_back(variable->BoundValue().Node());
  }
  std::vector<const RValue*> list;
};

}  // namespace

void SymRememberedMeasurements::DropStale() {
  // A node only the entries hold has as many references as the entries make to it: their
  // given roots, variables and boundary lists, and the operand slots (definitions and bound
  // values included) of nodes
  // that only they hold. The trees are walked parents first, so each node's count from its
  // parents is complete when it is looked at; nodes the figure holds pass on nothing. This
  // walks whole figures, so it runs when a measurement is made afresh, which walks them too.
  std::unordered_map<const RValue*, std::int64_t> fromEntries;
  std::unordered_map<const RValue*, std::int64_t> parentsLeft;
  std::unordered_map<const RValue*, std::vector<const RValue*>> below;
  std::vector<const RValue*> ready;
  OperandNodes operands;
  const auto walk = [&](const RValue* root) {
    ++fromEntries[root];
    if (below.count(root)) return;
    std::vector<const RValue*> stack{root};
    below[root];
    while (!stack.empty()) {
      const RValue* node = stack.back();
      stack.pop_back();
      operands.Of(*node);
      std::vector<const RValue*>& children = below[node];
      for (const RValue* child : operands.list) {
        children.push_back(child);
        ++parentsLeft[child];
        if (!below.count(child)) {
          below[child];
          stack.push_back(child);
        }
      }
    }
  };
  for (const Entry& e : entries_) {
    for (const SymScalar& b : e.boundary) ++fromEntries[b.Node()];
    walk(e.given.Node());
    // A frame binding the figure has let go may be all that holds a variable's old value.
    for (const Variable& v : e.variables) {
      walk(v.source.Node());
      if (v.bound) walk(v.boundTo.Node());
    }
  }
  for (const auto& [node, children] : below)
    if (!parentsLeft.count(node)) ready.push_back(node);
  while (!ready.empty()) {
    const RValue* node = ready.back();
    ready.pop_back();
    const bool onlyEntries = node->ReferenceCount() <= fromEntries[node];
    for (const RValue* child : below[node]) {
      if (onlyEntries) ++fromEntries[child];
      if (--parentsLeft[child] == 0) ready.push_back(child);
    }
  }
  const auto stale = [&](const Entry& e) {
    for (const SymScalar& b : e.boundary)
      if (b.Node()->ReferenceCount() <= fromEntries[b.Node()]) return true;
    return false;
  };
  for (auto it = entries_.begin(); it != entries_.end();)
    it = stale(*it) ? entries_.erase(it) : std::next(it);
}

std::optional<SymScalar> SymRememberedMeasurements::HandedOut(const SymScalar& result) {
  // A caller keeps what it is given, and may hand it to another thread: the remembered tree,
  // which the next refresh writes, is never handed out. Its copy keeps every cached value.
  std::optional<DetachedExpression> copy = DetachedExpression::Detach(result);
  if (!copy) return std::nullopt;
  SymScalar out = std::move(*copy).ReleaseScalar();
  if (!out.Node()) return std::nullopt;
  return out;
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
  // A measurement asked for again is asked within a round of the others: one not asked for
  // in as many look-ups as entries are kept is no longer shown, and goes with what it holds.
  ++clock_;
  for (auto it = entries_.begin(); it != entries_.end();)
    it = clock_ - it->used > kMaxEntries ? entries_.erase(it) : std::next(it);
  for (auto it = entries_.begin(); it != entries_.end(); ++it) {
    if (!SameMeasuredShape(it->given, given)) continue;
    if (Refresh(*it, given)) {
      std::optional<SymScalar> copy = HandedOut(it->result);
      if (!copy) {
        entries_.erase(it);
        break;
      }
      it->used = clock_;
      entries_.splice(entries_.begin(), entries_, it);
      ++hits_;
      return *copy;
    }
    // The same shape, yet the numbers or a binding took the normaliser elsewhere.
    entries_.erase(it);
    break;
  }
  DropStale();
  Entry entry;
  entry.used = clock_;
  entry.result = finish(given, pairs);
  const RValue* made = entry.result.Node();
  // A finished copy's cached value is not brought up to date by the normalisation.
  if (made && !dynamic_cast<const RVError*>(made)) entry.result.Reevaluate();
  if (!made || dynamic_cast<const RVError*>(made) || !FindBoundary(given, entry.boundary) ||
      !Close(entry.result.Value(), given.Value()))
    return entry.result;
  entry.given = given;
  entry.variables.reserve(pairs.size());
  for (auto& [source, copy] : pairs) {
    const auto* variable = static_cast<const RVVariable*>(source.Node());
    Variable v{source, copy, variable->IsBound(), SymScalar(nullptr)};
    if (v.bound) v.boundTo = variable->BoundValue();
    entry.variables.push_back(std::move(v));
  }
  std::optional<SymScalar> copy = HandedOut(entry.result);
  if (!copy) return entry.result;
  entries_.push_front(std::move(entry));
  if (entries_.size() > kMaxEntries) entries_.pop_back();
  return *copy;
}
