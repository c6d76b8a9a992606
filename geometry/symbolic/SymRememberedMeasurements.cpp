// The remembered measurements: their shapes, their refresh and when they are dropped.
#include "geometry/symbolic/SymRememberedMeasurements.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "engine/core/AlgebraException.h"
#include "engine/core/CompareResult.h"
#include "engine/core/QuirelleAssert.h"
#include "engine/core/SmallBlockArena.h"
#include "engine/core/WriteStamp.h"
#include "engine/nodes/BinaryRValue.h"
#include "engine/nodes/CanonicalComparison.h"
#include "engine/nodes/NaryRValue.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/PowerRValue.h"
#include "engine/nodes/ProductRValue.h"
#include "engine/nodes/RVError.h"
#include "engine/nodes/RVExpressionWithAssumptions.h"
#include "engine/nodes/RVInteger.h"
#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/RVPi.h"
#include "engine/nodes/RVRational.h"
#include "engine/nodes/RVReal.h"
#include "engine/nodes/RVVariable.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SumRValue.h"
#include "engine/nodes/SymScalarFunctional.h"
#include "engine/nodes/SymScalarList.h"
#include "engine/nodes/UnaryRValue.h"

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

// How many turns ahead the walks over a copy's records fetch the nodes they will read. A copy's
// nodes lie in order in their arena: fetching far ahead keeps enough lines on their way.
constexpr std::size_t kAhead = 32;
constexpr std::size_t kSlotsAhead = 16;

// A node's start (its kind's table) and its reference count, which may lie on another line,
// and the line after its start: the members of every kind begin past the base's fields.
void Prefetch(const RValue* node) {
  if (!node) return;
  __builtin_prefetch(node);
  __builtin_prefetch(static_cast<const RefCountObject*>(node));
  __builtin_prefetch(reinterpret_cast<const char*>(node) + 64);
}

bool Close(const ZQReal& a, const ZQReal& b) {
  if (!a.IsFinite() || !b.IsFinite()) return false;
  if (!std::isfinite(a.value) || !std::isfinite(b.value)) return false;
  return std::fabs(a.value - b.value) <= 1e-9 * std::fmax(1.0, std::fabs(b.value));
}

bool SameBits(const ZQReal& a, const ZQReal& b) {
  return a.kind == b.kind &&
         std::bit_cast<std::uint64_t>(a.value) == std::bit_cast<std::uint64_t>(b.value);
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

namespace {

// Every node a node holds a reference to, in its own order: its operands, an intermediate
// variable's definition and name variable, and a variable's bound value even while unbound.
// Slots without a node are listed too, so that two nodes of one shape list alike.
class HeldNodes : public SymScalarFunctional {
 public:
  bool EntersIntermediateVariables() override { return true; }
  void Visit(SymScalar& handle) override {
    list.push_back(handle.Node());
    handles.push_back(&handle);
  }
  void Apply(SymScalar&) override {}
  void Of(const RValue& node) {
    list.clear();
    handles.clear();
    // The node's own walk, without a handle: counting its references must not write them.
    const_cast<RValue&>(node).ForEachOperand(*this);
    if (IsIntermediate(node)) {
      const RValue* name = node.Operand1().Node();
      const SymScalar* slot = const_cast<RValue&>(node).IntermediateNameHandle();
      list.push_back(name);
      handles.push_back(slot && slot->Node() == name ? slot : nullptr);
    } else if (node.IsVariable()) {
      const auto& variable = static_cast<const RVVariable&>(node);
      if (!variable.IsBound()) {
        list.push_back(variable.BoundValue().Node());
        handles.push_back(&variable.BoundValue());
      }
    }
  }
  std::vector<const RValue*> list;
  // The handle of each slot, where the node has one: a re-evaluation stores into them.
  std::vector<const SymScalar*> handles;
};

// A list walk that also tells the link of the item it returned last.
class ListLinks : public ZQListIterator {
 public:
  explicit ListLinks(const ZQList& list) : ZQListIterator(list) {}
  const void* Link() const { return current_ ? current_ : list_->LastNode(); }
};

// An integer node's value and whether it fits in 64 bits; 0 and false for any other node.
std::int64_t SmallInteger(const RValue& node, bool& fits) {
  fits = false;
  if (node.TypeCode() != CodeOf(NodeKind::Integer)) return 0;
  QUIRELLE_ASSERT(dynamic_cast<const RVInteger*>(&node) != nullptr);
  return static_cast<const RVInteger&>(node).Value().ToInt64(&fits);
}

// How a node's held slots can be read again without its operand walk: a kind whose walk
// visits only members (and the extra slots HeldNodes adds, members too), or a list node whose
// walk visits its list's items in order.
// A leaf number's payload in two words, when it fits: an integer's value, or a rational's
// numerator and denominator.
SymRememberedMeasurements::Payload LeafPayload(const RValue& node, std::int64_t& numerator,
                                               std::int64_t& denominator) {
  using Payload = SymRememberedMeasurements::Payload;
  numerator = denominator = 0;
  bool fits = false;
  if (node.TypeCode() == CodeOf(NodeKind::Integer)) {
    numerator = SmallInteger(node, fits);
    return fits ? Payload::kInteger : Payload::kRemembered;
  }
  if (node.TypeCode() != CodeOf(NodeKind::Rational)) return Payload::kRemembered;
  QUIRELLE_ASSERT(dynamic_cast<const RVRational*>(&node) != nullptr);
  const ZQBigRational& value = static_cast<const RVRational&>(node).Value();
  numerator = value.Numerator().ToInt64(&fits);
  if (!fits) return Payload::kRemembered;
  denominator = value.Denominator().ToInt64(&fits);
  return fits ? Payload::kRational : Payload::kRemembered;
}

SymRememberedMeasurements::Held HeldBy(const RValue& node, const HeldNodes& slots) {
  using Held = SymRememberedMeasurements::Held;
  for (const SymScalar* handle : slots.handles)
    if (!handle) return Held::kWalk;
  if (dynamic_cast<const RVExpressionWithAssumptions*>(&node)) return Held::kWalk;
  if (dynamic_cast<const NaryRValue*>(&node)) return Held::kList;
  if (slots.list.empty() || dynamic_cast<const UnaryRValue*>(&node) ||
      dynamic_cast<const BinaryRValue*>(&node) || dynamic_cast<const RVVariable*>(&node) ||
      IsIntermediate(node))
    return Held::kMembers;
  return Held::kWalk;
}

bool BoundAlike(const RValue& p, const RValue& q) {
  if (!p.IsVariable() || IsIntermediate(p)) return true;
  return static_cast<const RVVariable&>(p).IsBound() == static_cast<const RVVariable&>(q).IsBound();
}

// Alike in kind, sign word, binding and payload; their held nodes are left to the caller.
bool SameNode(const RValue& p, const RValue& q) {
  static const OperandsAlike alike;
  return p.TypeCode() == q.TypeCode() && p.SignWord() == q.SignWord() && BoundAlike(p, q) &&
         p.CompareKinds(q) == CompareResult::Equal &&
         p.CompareSameKind(q, alike) == CompareResult::Equal;
}

}  // namespace

std::vector<SymScalar> SymRememberedMeasurements::RememberedResults() const {
  std::vector<SymScalar> out;
  for (const Entry& e : entries_) out.push_back(e.result);
  return out;
}

bool SymRememberedMeasurements::Record(const Entry& entry, Copy& copy) {
  // Walks the remembered result and the new copy side by side: the copy must have its shape.
  // Notes the walk's steps, so that a later look can replay them on the copy alone.
  std::unordered_map<const RValue*, const RValue*> pairedWith;
  std::unordered_map<const RValue*, std::int64_t> held;
  const RValue* root = entry.result.Node();
  if (!root || !copy.root.Node()) return false;
  pairedWith.emplace(root, copy.root.Node());
  ++held[copy.root.Node()];
  for (const SymScalar& v : copy.variables)
    if (v.Node()) ++held[v.Node()];
  std::vector<std::pair<const RValue*, const RValue*>> pending{{root, copy.root.Node()}};
  HeldNodes left, right;
  copy.walk.clear();
  copy.slots.clear();
  while (!pending.empty()) {
    const auto [p, q] = pending.back();
    pending.pop_back();
    if (p == q || !SameNode(*p, *q)) return false;
    left.Of(*p);
    right.Of(*q);
    if (left.list.size() != right.list.size()) return false;
    const bool leaf = left.list.empty();
    std::int64_t numerator = 0, denominator = 0;
    const Payload payload = leaf ? LeafPayload(*q, numerator, denominator) : Payload::kRemembered;
    const bool variable = p->IsVariable() && !IsIntermediate(*p);
    const std::size_t firstSlot = copy.slots.size();
    copy.walk.push_back(
        {q, p, q->TypeCode(), q->SignWord(), 0, static_cast<std::int32_t>(right.list.size()), -1,
         numerator, denominator, HeldBy(*q, right), payload, leaf, variable,
         variable && static_cast<const RVVariable*>(p)->IsBound(), IsIntermediate(*q)});
    for (std::size_t i = 0; i < left.list.size(); ++i) {
      const RValue* a = left.list[i];
      const RValue* b = right.list[i];
      if (!a != !b) return false;
      bool added = false;
      if (a) {
        ++held[b];
        const auto [at, isNew] = pairedWith.emplace(a, b);
        if (!isNew && at->second != b) return false;
        added = isNew;
        if (added) pending.emplace_back(a, b);
      }
      copy.slots.push_back({b, right.handles[i], nullptr, -1});
    }
    if (copy.walk.back().held == Held::kList) {
      Slot* slot = copy.slots.data() + firstSlot;
      ListLinks links(static_cast<const NaryRValue*>(q)->Operands());
      for (const void* item = links.First(); item; item = links.Next(), ++slot) {
        QUIRELLE_ASSERT(slot->handle == item);
        slot->link = links.Link();
      }
    }
  }
  for (Step& step : copy.walk) step.references = held[step.node];
  return true;
}

namespace {

// A leaf of a copy still has its payload: an integer (the one number an integer-rewriting walk
// changes in place) or a rational its parts as recorded, any other leaf its remembered
// counterpart's. The leaf's kind was checked already.
template <typename Step>
bool SameLeaf(const Step& step, const RValue& leaf) {
  using Payload = SymRememberedMeasurements::Payload;
  bool fits = false;
  switch (step.payload) {
    case Payload::kInteger: {
      QUIRELLE_ASSERT(dynamic_cast<const RVInteger*>(&leaf) != nullptr);
      const std::int64_t value = static_cast<const RVInteger&>(leaf).Value().ToInt64(&fits);
      return value == step.numerator && fits;
    }
    case Payload::kRational: {
      const ZQBigRational& value = static_cast<const RVRational&>(leaf).Value();
      if (value.Numerator().ToInt64(&fits) != step.numerator || !fits) return false;
      return value.Denominator().ToInt64(&fits) == step.denominator && fits;
    }
    case Payload::kRemembered: break;
  }
  return SameNode(*step.remembered, leaf);
}

// The list walks its links to exactly the recorded ones, in order, holding the recorded
// handles and nodes: what its iterator would return. Each link is read at its recorded address,
// which the link before named, so the reads need not wait on each other as a walk's do. With
// values (the slots' own), also clears same where a handle a store writes holds another value.
template <typename Slot>
bool SameLinks(const ZQList& list, const Slot* slot, const Slot* end, const ZQReal* values,
               bool& same) {
  const ZQListNode* last = list.LastNode();
  if (slot == end) return last == nullptr;
  if (!last) return false;
  const ZQListNode* expected = last->next;
  for (; slot != end; ++slot) {
    const auto* link = static_cast<const ZQListNode*>(slot->link);
    if (link != expected || link->item != slot->handle || slot->handle->Node() != slot->node)
      return false;
    if (values && slot->store >= 0) same &= SameBits(slot->handle->Value(), *values);
    if (values) ++values;
    // The walk ends at the last link: only the last slot's may be it.
    if ((link == last) != (slot + 1 == end)) return false;
    expected = link->next;
  }
  return true;
}

}  // namespace

bool SymRememberedMeasurements::LetGo(const Copy& copy, bool rootHeld, Kept* kept) {
  // Replays the walk Record made, on the copy alone. Each node must hold the nodes it held then
  // and have the references counted then, which the copy's own nodes and this object's handles
  // make: one more means a holder outside, who may read any node of it. A caller may also have
  // rewritten the copy before letting it go: a node put in a place where another was must
  // still be the node recorded there, of its kind, and a leaf of its payload. The steps come
  // in the walk's order, each node entered from a slot of an earlier one, so a node is read
  // only once a node already found in place was found holding it.
  if (kept) *kept = Kept{};
  if (copy.walk.empty() || copy.walk.front().node != copy.root.Node()) return false;
  // The last replay's values, compared on the way where the copy keeps them: the handles and
  // nodes read are the ones the walk reads anyway.
  const ZQReal* values = kept && copy.pure && copy.valuesKept ? copy.values.data() : nullptr;
  bool same = values != nullptr;
  bool inputs = same;
  HeldNodes held;
  const Slot* slots = copy.slots.data();
  const Slot* slot = slots;
  const Step* const last = copy.walk.data() + copy.walk.size();
  std::size_t fetched = 0;
  for (const Step* at = copy.walk.data(); at != last; ++at) {
    // A node a few steps on, fetched before it is found in place: a prefetch reads nothing.
    if (last - at > static_cast<std::ptrdiff_t>(kAhead)) Prefetch(at[kAhead].node);
    const Step& s = *at;
    const Slot* end = slot + s.slotCount;
    // And the handles of the slots a few steps on: a list's items lie in cells of their own.
    const std::size_t until =
        std::min(copy.slots.size(), static_cast<std::size_t>(end - slots) + kSlotsAhead);
    for (; fetched < until; ++fetched) {
      if (slots[fetched].link) __builtin_prefetch(slots[fetched].link);
      if (slots[fetched].handle) __builtin_prefetch(slots[fetched].handle);
    }
    const RValue* q = s.node;
    // The root is the first step; the caller's holders of it reach no other node.
    const std::int64_t count = q->ReferenceCount();
    if ((count != s.references && !(rootHeld && at == copy.walk.data() && count > s.references)) ||
        q->TypeCode() != s.kind || q->SignWord() != s.sign)
      return false;
    if (s.leaf ? s.slotCount != 0 || !SameLeaf(s, *q)
               : s.variable && static_cast<const RVVariable*>(q)->IsBound() != s.bound)
      return false;
    QUIRELLE_ASSERT(s.leaf || BoundAlike(*s.remembered, *q));
    if (values) {
      if (s.store >= 0) {
        QUIRELLE_ASSERT(dynamic_cast<const RVVariable*>(q) != nullptr);
        inputs &= SameBits(static_cast<const RVVariable*>(q)->OwnValue(), values[s.store]);
      }
      if (s.intermediate) same &= !static_cast<const RVIntermediateVariable*>(q)->IsBound();
    }
    // The handles too, so that the stores noted in them reach the nodes' own slots.
    switch (s.held) {
      case Held::kMembers:
        // Members of a node found in place: they are where they were.
        for (; slot != end; ++slot) {
          if (slot->handle->Node() != slot->node) return false;
          if (values && slot->store >= 0)
            same &= SameBits(slot->handle->Value(), values[slot - slots]);
        }
        break;
      case Held::kList:
        if (!SameLinks(static_cast<const NaryRValue*>(q)->Operands(), slot, end,
                       values ? values + (slot - slots) : nullptr, same))
          return false;
        slot = end;
        break;
      case Held::kWalk:
        held.Of(*q);
        if (held.list.size() != static_cast<std::size_t>(s.slotCount)) return false;
        for (std::size_t i = 0; i < held.list.size(); ++i, ++slot) {
          if (slot->node != held.list[i] || slot->handle != held.handles[i]) return false;
          if (values && slot->store >= 0)
            same &= SameBits(slot->handle->Value(), values[slot - slots]);
        }
        break;
    }
  }
  QUIRELLE_ASSERT(slot == slots + copy.slots.size());
  if (values && copy.rootStore >= 0) same &= SameBits(copy.root.Value(), values[slot - slots]);
  if (kept) *kept = Kept{same, same && inputs};
  return true;
}

namespace {

// kVariable: a plain variable's value, read as its ComputeValue reads it, without the call.
enum StoreOp : std::int8_t { kCompute = 0, kSum = 1, kProduct = 2, kNumber = 3, kVariable = 4 };

// Kinds whose SetNumericValue is the base's, which keeps nothing: a store to their handles
// need not reach the node. A kind that came to keep a number would have to leave this list.
template <typename Kind>
constexpr bool KeepsNoNumber =
    std::is_same_v<decltype(&Kind::SetNumericValue), void (RValue::*)(const ZQReal&)>;
static_assert(KeepsNoNumber<SumRValue> && KeepsNoNumber<ProductRValue> &&
              KeepsNoNumber<RVInteger> && KeepsNoNumber<RVRational> && KeepsNoNumber<RVReal>);

bool KeepsNoNumberCode(std::int32_t code) {
  return code == CodeOf(NodeKind::Sum) || code == CodeOf(NodeKind::Product) ||
         code == CodeOf(NodeKind::Integer) || code == CodeOf(NodeKind::Rational) ||
         code == CodeOf(NodeKind::Real);
}

// Kinds whose value is their kind's function of their operands' handles (a constant for pi),
// with nothing else of their own that can change: a replay over unchanged operands computes
// what the last one did. None keeps a number, so a handle alone takes it.
static_assert(KeepsNoNumber<PowerRValue> && KeepsNoNumber<SinRValue> && KeepsNoNumber<CosRValue> &&
              KeepsNoNumber<TanRValue> && KeepsNoNumber<ATanRValue> && KeepsNoNumber<ATan2RValue> &&
              KeepsNoNumber<SqrtRValue> && KeepsNoNumber<FabsRValue> && KeepsNoNumber<LogRValue> &&
              KeepsNoNumber<ExpRValue> && KeepsNoNumber<RVPi> &&
              KeepsNoNumber<RVIntermediateVariable>);
bool ComputesFromOperands(const RValue& node) {
  switch (static_cast<NodeKind>(node.TypeCode())) {
    case NodeKind::Power:
    case NodeKind::ATan2: return dynamic_cast<const BinaryRValue*>(&node) != nullptr;
    case NodeKind::Sin:
    case NodeKind::Cos:
    case NodeKind::Tan:
    case NodeKind::ATan:
    case NodeKind::Sqrt:
    case NodeKind::Fabs:
    case NodeKind::Log:
    case NodeKind::Exp: return dynamic_cast<const UnaryRValue*>(&node) != nullptr;
    case NodeKind::Pi: return dynamic_cast<const RVPi*>(&node) != nullptr;
    default: return false;
  }
}

// The re-evaluation's own walk (operands first, each intermediate variable entered once, its
// definition and name variable visited after its operands, a node met again only recomputed),
// making its stores and noting each with the stores its node's operands took.
template <typename Store>
class StoreRecorder : public SymScalarFunctional {
 public:
  StoreRecorder(std::vector<Store>& stores, std::vector<std::int32_t>& operands,
                std::vector<ZQReal>& numbers)
      : stores_(stores), operands_(operands), numbers_(numbers) {}
  bool EntersIntermediateVariables() override { return true; }
  bool UpdatesIntermediateVariables() override { return true; }
  void Visit(SymScalar& handle) override { direct_.push_back(Walk(handle)); }
  void Apply(SymScalar&) override {}

  // The index of the handle's store; -1 for a handle without a node.
  std::int32_t Walk(SymScalar& handle) {
    RValue* node = handle.Node();
    if (!node) return -1;
    if (!IsIntermediate(*node) && node->OperandCount() == 0) return Descend(handle);
    const auto seen = first_.find(node);
    if (seen != first_.end()) return Take(handle, seen->second.first, seen->second.second);
    const std::int32_t at = Descend(handle);
    const Store& made = stores_[static_cast<std::size_t>(at)];
    first_.emplace(node, std::make_pair(made.first, made.count));
    return at;
  }

 private:
  std::int32_t Descend(SymScalar& handle) {
    const std::size_t mark = direct_.size();
    WalkOperands(handle);
    RValue* node = handle.Node();
    const auto first = static_cast<std::int32_t>(operands_.size());
    const auto count = static_cast<std::int32_t>(direct_.size() - mark);
    operands_.insert(operands_.end(), direct_.begin() + static_cast<std::ptrdiff_t>(mark),
                     direct_.end());
    direct_.resize(mark);
    if (IsIntermediate(*node)) {
      if (SymScalar* definition = node->IntermediateDefinitionHandle()) Walk(*definition);
      if (SymScalar* name = node->IntermediateNameHandle()) Walk(*name);
    }
    return Take(handle, first, count);
  }

  // The re-evaluation's store to the handle, and its note.
  std::int32_t Take(SymScalar& handle, std::int32_t first, std::int32_t count) {
    RValue* node = handle.Node();
    const ZQReal value = node->ComputeValue();
    const auto* variable = dynamic_cast<const RVVariable*>(node);
    const bool bound = variable && variable->IsBound();
    if (bound)
      handle.SetCachedValue(value);
    else
      handle.SetValue(value);
    const std::int32_t code = node->TypeCode();
    Store store{&handle, node, first, count, -1, kCompute, bound || KeepsNoNumberCode(code)};
    bool folds = (code == CodeOf(NodeKind::Sum) || code == CodeOf(NodeKind::Product)) &&
                 count == node->OperandCount();
    for (std::int32_t i = first; folds && i < first + count; ++i)
      folds = operands_[static_cast<std::size_t>(i)] >= 0;
    if (folds) {
      store.op = code == CodeOf(NodeKind::Sum) ? kSum : kProduct;
    } else if (code == CodeOf(NodeKind::Integer) || code == CodeOf(NodeKind::Rational) ||
               code == CodeOf(NodeKind::Real)) {
      store.op = kNumber;
      store.first = static_cast<std::int32_t>(numbers_.size());
      numbers_.push_back(value);
    }
    stores_.push_back(store);
    return static_cast<std::int32_t>(stores_.size()) - 1;
  }

  std::vector<Store>& stores_;
  std::vector<std::int32_t>& operands_;
  std::vector<ZQReal>& numbers_;
  // The stores of the operand handles visited whose node has not stored yet, innermost last.
  std::vector<std::int32_t> direct_;
  // Each node met once, with its operands' stores.
  std::unordered_map<const RValue*, std::pair<std::int32_t, std::int32_t>> first_;
};

}  // namespace

void SymRememberedMeasurements::RecordStores(Copy& copy) {
  copy.stores.clear();
  copy.operands.clear();
  copy.numbers.clear();
  StoreRecorder<Store> recorder(copy.stores, copy.operands, copy.numbers);
  try {
    recorder.Walk(copy.root);
  } catch (const AlgebraException&) {
    copy.stores.clear();
    return;
  }
  // A replay writes through the handles noted, so each must be one LetGo finds in place. The
  // root's handle moves with the copy: its stores name none.
  std::unordered_map<const SymScalar*, std::size_t> slotOf;
  for (std::size_t i = 0; i < copy.slots.size(); ++i)
    if (copy.slots[i].handle) slotOf.emplace(copy.slots[i].handle, i);
  for (Slot& slot : copy.slots) slot.store = -1;
  copy.rootStore = -1;
  for (std::size_t i = 0; i < copy.stores.size(); ++i) {
    Store& store = copy.stores[i];
    const auto at = static_cast<std::int32_t>(i);
    if (store.handle == &copy.root) {
      store.handle = nullptr;
      store.at = static_cast<std::int32_t>(copy.slots.size());
      copy.rootStore = at;
      continue;
    }
    const auto found = slotOf.find(store.handle);
    if (found == slotOf.end()) {
      copy.stores.clear();
      return;
    }
    store.at = static_cast<std::int32_t>(found->second);
    copy.slots[found->second].store = at;
  }
  copy.operandsAt.resize(copy.operands.size());
  for (std::size_t k = 0; k < copy.operands.size(); ++k) {
    const std::int32_t from = copy.operands[k];
    copy.operandsAt[k] = from < 0 ? -1 : copy.stores[static_cast<std::size_t>(from)].at;
  }
  copy.values.resize(copy.slots.size() + 1);
  copy.valuesKept = false;
  // An unbound variable computes its own value and an unbound intermediate variable its
  // definition's handle, a store before it.
  copy.inputs.clear();
  copy.pure = true;
  for (std::size_t i = 0; i < copy.stores.size() && copy.pure; ++i) {
    Store& store = copy.stores[i];
    if (store.op != kCompute) continue;
    const RValue& node = *store.node;
    const auto at = static_cast<std::int32_t>(i);
    if (node.TypeCode() == CodeOf(NodeKind::Variable)) {
      QUIRELLE_ASSERT(dynamic_cast<const RVVariable*>(&node) != nullptr);
      copy.pure = !static_cast<const RVVariable&>(node).IsBound();
      copy.inputs.push_back({at, true});
      store.op = kVariable;
    } else if (IsIntermediate(node)) {
      QUIRELLE_ASSERT(dynamic_cast<const RVIntermediateVariable*>(&node) != nullptr);
      copy.pure = !static_cast<const RVIntermediateVariable&>(node).IsBound();
      copy.inputs.push_back({at, false});
    } else {
      // A sum or product computed by its walk reads handles no store may have written.
      copy.pure = ComputesFromOperands(node);
    }
  }
  copy.usersStart.clear();
  copy.users.clear();
  copy.variableStoresStart.clear();
  copy.variableStores.clear();
  for (Step& step : copy.walk) step.store = -1;
  if (!copy.pure) {
    copy.inputs.clear();
    return;
  }
  // Each plain variable's own value is compared where its step reads the node; every store of
  // one variable reads that value.
  std::unordered_map<const RValue*, std::int32_t> storeOf;
  for (const Input& input : copy.inputs)
    if (input.variable) {
      const Store& store = copy.stores[static_cast<std::size_t>(input.store)];
      storeOf.emplace(store.node, store.at);
    }
  for (Step& step : copy.walk) {
    const auto found = storeOf.find(step.node);
    if (found != storeOf.end()) step.store = found->second;
  }
  // The stores that read each store, by counting sort: a variable's store and a number's read
  // none.
  const auto reads = [&](const Store& store) {
    return store.op == kSum || store.op == kProduct || store.op == kCompute;
  };
  copy.usersStart.assign(copy.stores.size() + 1, 0);
  for (const Store& store : copy.stores)
    if (reads(store))
      for (std::int32_t k = store.first; k < store.first + store.count; ++k)
        if (const std::int32_t from = copy.operands[static_cast<std::size_t>(k)]; from >= 0)
          ++copy.usersStart[static_cast<std::size_t>(from) + 1];
  for (std::size_t i = 1; i < copy.usersStart.size(); ++i)
    copy.usersStart[i] += copy.usersStart[i - 1];
  copy.users.resize(static_cast<std::size_t>(copy.usersStart.back()));
  std::vector<std::int32_t> next(copy.usersStart.begin(), copy.usersStart.end() - 1);
  for (std::size_t i = 0; i < copy.stores.size(); ++i) {
    const Store& store = copy.stores[i];
    if (!reads(store)) continue;
    for (std::int32_t k = store.first; k < store.first + store.count; ++k)
      if (const std::int32_t from = copy.operands[static_cast<std::size_t>(k)]; from >= 0) {
        QUIRELLE_ASSERT(static_cast<std::size_t>(from) < i);
        copy.users[static_cast<std::size_t>(next[static_cast<std::size_t>(from)]++)] =
            static_cast<std::int32_t>(i);
      }
  }
  copy.marked.assign(copy.stores.size(), 0);
  // Each of the copy's variables with the stores that read it.
  std::unordered_map<const RValue*, std::size_t> variableOf;
  for (std::size_t i = 0; i < copy.variables.size(); ++i)
    if (copy.variables[i].Node()) variableOf.emplace(copy.variables[i].Node(), i);
  std::vector<std::vector<std::int32_t>> byVariable(copy.variables.size());
  for (const Input& input : copy.inputs) {
    if (!input.variable) continue;
    const auto found = variableOf.find(copy.stores[static_cast<std::size_t>(input.store)].node);
    if (found != variableOf.end()) byVariable[found->second].push_back(input.store);
  }
  copy.variableStoresStart.assign(1, 0);
  copy.variableStores.clear();
  for (const std::vector<std::int32_t>& stores : byVariable) {
    copy.variableStores.insert(copy.variableStores.end(), stores.begin(), stores.end());
    copy.variableStoresStart.push_back(static_cast<std::int32_t>(copy.variableStores.size()));
  }
}

namespace {

// The value a store computes: folded from the values of the stores before it, or read as its
// node's ComputeValue reads it.
template <typename Copy, typename Store>
ZQReal StoreValue(const Copy& copy, const Store& store, const std::int32_t* operands,
                  const ZQReal* values) {
  ZQReal value;
  switch (store.op) {
    case kSum: {
      // As SumRValue::ComputeValue folds its terms' handles, which hold these values.
      ZQReal total(0.0);
      for (std::int32_t k = store.first; k < store.first + store.count; ++k)
        total = total + values[operands[k]];
      value = total;
      break;
    }
    case kProduct: {
      ZQReal product(1.0);
      for (std::int32_t k = store.first; k < store.first + store.count; ++k)
        product = product * values[operands[k]];
      value = product;
      break;
    }
    case kNumber: value = copy.numbers[static_cast<std::size_t>(store.first)]; break;
    case kVariable: {
      const auto* variable = static_cast<const RVVariable*>(store.node);
      value = variable->IsBound() ? variable->ComputeValue() : variable->OwnValue();
      break;
    }
    default: value = store.node->ComputeValue(); break;
  }
  QUIRELLE_ASSERT(SameBits(value, store.node->ComputeValue()));
  return value;
}

}  // namespace

void SymRememberedMeasurements::ReplayStores(Copy& copy) {
  copy.valuesKept = false;
  ZQReal* values = copy.values.data();
  for (std::size_t i = 0; i < copy.stores.size(); ++i) {
    if (i + kAhead < copy.stores.size()) {
      const Store& ahead = copy.stores[i + kAhead];
      if (ahead.op == kCompute || ahead.op == kVariable) Prefetch(ahead.node);
      if (ahead.handle) __builtin_prefetch(ahead.handle, 1);
      __builtin_prefetch(values + ahead.at, 1);
    }
    const Store& store = copy.stores[i];
    SymScalar& handle = store.handle ? *store.handle : copy.root;
    QUIRELLE_ASSERT(handle.Node() == store.node);
    const ZQReal value = StoreValue(copy, store, copy.operandsAt.data(), values);
    values[store.at] = value;
    handle.SetCachedValue(value);
    // In a pure copy only an unbound variable keeps a number, the one it computes.
    if (!store.handleOnly && !copy.pure) store.node->SetNumericValue(value);
    QUIRELLE_ASSERT(!copy.pure || store.node->TypeCode() != CodeOf(NodeKind::Variable) ||
                    SameBits(static_cast<const RVVariable*>(store.node)->OwnValue(), value));
  }
  copy.valuesKept = true;
}

bool SymRememberedMeasurements::MarkChangedInputs(Copy& copy) {
  if (!copy.pure || !copy.valuesKept) return false;
  const ZQReal* values = copy.values.data();
  const Store* stores = copy.stores.data();
  bool bound = false;
  for (std::size_t i = 0; i < copy.inputs.size() && !bound; ++i) {
    if (i + kAhead < copy.inputs.size()) Prefetch(stores[copy.inputs[i + kAhead].store].node);
    const Input& input = copy.inputs[i];
    const Store& store = stores[input.store];
    if (!input.variable) {
      bound = static_cast<const RVIntermediateVariable*>(store.node)->IsBound();
      continue;
    }
    const auto* variable = static_cast<const RVVariable*>(store.node);
    bound = variable->IsBound();
    if (!SameBits(variable->OwnValue(), values[store.at])) Seed(copy, input.store);
  }
  if (bound) {
    for (const std::int32_t seed : copy.seeds) copy.marked[static_cast<std::size_t>(seed)] = 0;
    copy.seeds.clear();
  }
  return !bound;
}

void SymRememberedMeasurements::Seed(Copy& copy, std::int32_t store) {
  std::uint8_t& mark = copy.marked[static_cast<std::size_t>(store)];
  if (mark) return;
  mark = 1;
  copy.seeds.push_back(store);
}

namespace {

// The stores the marked ones reach, each once, in the stores' order: the stores that read a
// store come after it. Clears the marks. Most stores are not marked, so eight marks are looked
// at at a time.
template <typename Copy>
void SpreadMarks(Copy& copy, std::vector<std::int32_t>& made) {
  std::uint8_t* marked = copy.marked.data();
  const std::size_t count = copy.marked.size();
  made.clear();
  for (std::size_t i = 0; i < count; ++i) {
    if (i + 8 <= count) {
      std::uint64_t eight;
      std::memcpy(&eight, marked + i, sizeof eight);
      if (eight == 0) {
        i += 7;
        continue;
      }
    }
    if (!marked[i]) continue;
    marked[i] = 0;
    made.push_back(static_cast<std::int32_t>(i));
    for (std::int32_t k = copy.usersStart[i]; k < copy.usersStart[i + 1]; ++k)
      marked[copy.users[static_cast<std::size_t>(k)]] = 1;
  }
}

}  // namespace

std::size_t SymRememberedMeasurements::ReplayMarked(Copy& copy) {
  QUIRELLE_ASSERT(copy.pure && copy.valuesKept);
  ZQReal* values = copy.values.data();
  // Every mark is a seed's or is spread from one and cleared: without seeds, nothing changed.
  if (copy.seeds.empty()) {
#ifndef NDEBUG
    for (const std::uint8_t mark : copy.marked) QUIRELLE_ASSERT(!mark);
#endif
    return 0;
  }
  if (copy.seeds == copy.madeSeeds) {
    // The same inputs changed as last time: they reach the same stores.
    for (const std::int32_t seed : copy.seeds) copy.marked[static_cast<std::size_t>(seed)] = 0;
    ++runsKept_;
#ifndef NDEBUG
    std::vector<std::int32_t> spread;
    for (const std::int32_t seed : copy.seeds) copy.marked[static_cast<std::size_t>(seed)] = 1;
    SpreadMarks(copy, spread);
    QUIRELLE_ASSERT(spread == copy.made);
#endif
  } else {
    SpreadMarks(copy, copy.made);
    copy.madeSeeds = copy.seeds;
    // The stores' records and their operands' places copied in their order.
    copy.run.clear();
    copy.runOperandsAt.clear();
    for (const std::int32_t at : copy.made) {
      Store store = copy.stores[static_cast<std::size_t>(at)];
      if (store.op == kSum || store.op == kProduct) {
        const auto from = copy.operandsAt.begin() + store.first;
        store.first = static_cast<std::int32_t>(copy.runOperandsAt.size());
        copy.runOperandsAt.insert(copy.runOperandsAt.end(), from, from + store.count);
      }
      copy.run.push_back(store);
    }
  }
  copy.seeds.clear();
  // Then the stores, a store's operands before it, fetching a few turns ahead: their records
  // follow each other, the nodes, handles and values they name lie far apart.
  const Store* run = copy.run.data();
  const std::int32_t* operands = copy.runOperandsAt.data();
  const std::size_t made = copy.run.size();
  for (std::size_t j = 0; j < made; ++j) {
    if (j + kAhead < made) {
      const Store& ahead = run[j + kAhead];
      if (ahead.op == kCompute || ahead.op == kVariable) Prefetch(ahead.node);
      if (ahead.handle) __builtin_prefetch(ahead.handle, 1);
      __builtin_prefetch(values + ahead.at, 1);
    }
    const Store& store = run[j];
    SymScalar& handle = store.handle ? *store.handle : copy.root;
    QUIRELLE_ASSERT(handle.Node() == store.node);
    const ZQReal value = StoreValue(copy, store, operands, values);
    values[store.at] = value;
    handle.SetCachedValue(value);
  }
#ifndef NDEBUG
  const Store* stores = copy.stores.data();
  for (std::size_t i = 0; i < copy.stores.size(); ++i) {
    const SymScalar& handle = stores[i].handle ? *stores[i].handle : copy.root;
    const ZQReal& value = values[stores[i].at];
    QUIRELLE_ASSERT(!copy.marked[i] && SameBits(handle.Value(), value) &&
                    SameBits(value, stores[i].node->ComputeValue()));
  }
#endif
  return made;
}

bool SymRememberedMeasurements::WriteBack(Copy& copy) {
  if (!copy.pure || !copy.valuesKept) return false;
  const ZQReal* values = copy.values.data();
  const Store* stores = copy.stores.data();
  for (const Input& input : copy.inputs) {
    const Store& store = stores[input.store];
    if (input.variable) {
      const auto* variable = static_cast<const RVVariable*>(store.node);
      if (variable->IsBound() || !SameBits(variable->OwnValue(), values[store.at])) return false;
    } else if (static_cast<const RVIntermediateVariable*>(store.node)->IsBound()) {
      return false;
    }
  }
  // Every store's node keeps no number but a variable's, which holds its value already.
  for (std::size_t i = 0; i < copy.stores.size(); ++i) {
    if (i + kAhead < copy.stores.size() && stores[i + kAhead].handle)
      __builtin_prefetch(stores[i + kAhead].handle, 1);
    const Store& store = stores[i];
    SymScalar& handle = store.handle ? *store.handle : copy.root;
    QUIRELLE_ASSERT(handle.Node() == store.node);
    handle.SetCachedValue(values[store.at]);
    QUIRELLE_ASSERT(SameBits(values[store.at], store.node->ComputeValue()));
  }
  return true;
}

bool SymRememberedMeasurements::Replay(Copy& copy, bool valuesKept) {
  if (valuesKept && MarkChangedInputs(copy)) {
    if (ReplayMarked(copy) == 0) ++writtenBack_;
    return true;
  }
  if (WriteBack(copy)) {
    ++writtenBack_;
    return true;
  }
  ReplayStores(copy);
  return false;
}

std::optional<SymRememberedMeasurements::Copy> SymRememberedMeasurements::NewCopy(
    const Entry& entry) {
  DetachedExpression::VariablePairs pairs;
  std::optional<DetachedExpression> detached;
  {
    // The copy is walked at every event: its nodes in the order they are read back, which is
    // the order its stores are replayed in, and the reverse of its let-go walk.
    const small_block_arena::Scope together;
    detached = DetachedExpression::Detach(entry.result, pairs);
  }
  if (!detached) return std::nullopt;
  Copy copy;
  copy.root = std::move(*detached).ReleaseScalar();
  if (!copy.root.Node()) return std::nullopt;
  std::unordered_map<const RValue*, SymScalar> copyOf;
  for (auto& [from, to] : pairs) copyOf.emplace(from.Node(), to);
  copy.variables.reserve(entry.variables.size());
  // The normaliser may have dropped a variable: the copy then has none to set.
  for (const Variable& v : entry.variables) {
    const auto it = copyOf.find(v.copy.Node());
    copy.variables.push_back(it == copyOf.end() ? SymScalar(nullptr) : it->second);
  }
  if (!Record(entry, copy)) return std::nullopt;
  RecordStores(copy);
  copy.stampable = Stampable(copy);
  return copy;
}

bool SymRememberedMeasurements::SameBindings(const Entry& entry) {
  for (const Variable& v : entry.variables) {
    const auto* source = static_cast<const RVVariable*>(v.source.Node());
    if (source->IsBound() != v.bound) return false;
    if (v.bound && !SameMeasuredShape(source->BoundValue(), v.boundTo)) return false;
  }
  return true;
}

bool SymRememberedMeasurements::Refresh(const Entry& entry, Copy& copy, const SymScalar& given,
                                        const Kept& kept) {
  QUIRELLE_ASSERT(copy.variables.size() == entry.variables.size());
  // Every variable had the last replay's value: the ones set to another value now tell what
  // to make again.
  const bool marking = kept.inputs && !copy.stores.empty();
  QUIRELLE_ASSERT(!marking || copy.variableStoresStart.size() == copy.variables.size() + 1);
  for (std::size_t i = 0; i < entry.variables.size(); ++i) {
    // The variables lie far apart in memory: start fetching the ones a few turns on.
    if (i + kAhead < entry.variables.size()) {
      Prefetch(entry.variables[i + kAhead].source.Node());
      Prefetch(copy.variables[i + kAhead].Node());
    }
    const Variable& v = entry.variables[i];
    if (v.bound || !copy.variables[i].Node()) continue;
    const auto* source = static_cast<const RVVariable*>(v.source.Node());
    RValue* variable = copy.variables[i].Node();
    if (marking &&
        !SameBits(static_cast<const RVVariable*>(variable)->OwnValue(), source->OwnValue()))
      for (std::int32_t k = copy.variableStoresStart[i]; k < copy.variableStoresStart[i + 1]; ++k)
        Seed(copy, copy.variableStores[static_cast<std::size_t>(k)]);
    variable->SetNumericValue(source->OwnValue());
  }
  if (copy.stores.empty()) {
    copy.root.Reevaluate();
  } else if (marking) {
    if (ReplayMarked(copy) == 0) ++writtenBack_;
    copy.inputsUnbound = true;
  } else {
    copy.inputsUnbound = Replay(copy, kept.values);
  }
  return Close(copy.root.Value(), given.Value());
}

SymRememberedMeasurements::Mark::~Mark() {
  UnmarkHandedOut(*copy_.root.Node(), *this);
}

bool SymRememberedMeasurements::Mark::Reevaluate(SymScalar& root) {
  // The copy's numbers were current at hand-out, but the caller may have changed anything
  // since: only the copy found as recorded is replayed, from its variables as they are now.
  Copy& copy = copy_;
  if (root.Node() != copy.root.Node()) return false;
  if (WriteStamp::Holds(copy.stamp)) {
    // Nothing written since the copy was left as its last replay wrote it, which is what the
    // walk would write now.
#ifndef NDEBUG
    Kept walked;
    QUIRELLE_ASSERT(LetGo(copy, true, &walked) && walked.inputs);
#endif
    ++owner_.stamped_;
    ++owner_.writtenBack_;
  } else {
    Kept kept;
    if (!LetGo(copy, true, &kept)) return false;
    // Found as the last replay left it: that replay wrote what the walk would write now.
    if (kept.inputs) {
      ++owner_.writtenBack_;
      copy.inputsUnbound = true;
    } else {
      copy.inputsUnbound = owner_.Replay(copy, kept.values);
    }
  }
  root.SetCachedValue(copy.root.Value());
  ++owner_.replayed_;
  Seal(copy);
  return true;
}

void SymRememberedMeasurements::Seal(Copy& copy) {
  QUIRELLE_ASSERT(!copy.stampable || (copy.pure && !copy.stores.empty()));
  const bool trusted = copy.stampable && copy.mark && copy.valuesKept && copy.inputsUnbound;
  copy.stamp = trusted ? WriteStamp::Close() : 0;
}

bool SymRememberedMeasurements::Stampable(const Copy& copy) {
  if (!copy.pure || copy.stores.empty()) return false;
  for (const Step& step : copy.walk)
    if (step.held == Held::kWalk || !WriteStamp::Watched(step.node)) return false;
  for (const Slot& slot : copy.slots)
    if (!slot.handle || !WriteStamp::Watched(slot.handle) ||
        (slot.link && !WriteStamp::Watched(slot.link)))
      return false;
  return true;
}

bool SymRememberedMeasurements::Untouched(const Copy& copy, Kept& kept) {
  // Every other node's count is the copy's own: a new holder would have broken the stamp, and a
  // holder inside the copy goes only by a write.
  if (!WriteStamp::Holds(copy.stamp) ||
      copy.root.Node()->ReferenceCount() != copy.walk.front().references)
    return false;
#ifndef NDEBUG
  Kept walked;
  QUIRELLE_ASSERT(LetGo(copy, false, &walked) && walked.values && walked.inputs);
#endif
  kept = Kept{true, true};
  return true;
}

std::optional<SymScalar> SymRememberedMeasurements::HandOut(Entry& entry, const SymScalar& given) {
  // The copy handed out longest ago is the likeliest to have been let go.
  for (auto it = entry.copies.rbegin(); it != entry.copies.rend(); ++it) {
    Kept kept;
    if (Untouched(*it, kept))
      ++stampedHandOuts_;
    else if (!LetGo(*it, false, &kept))
      continue;
    entry.copies.splice(entry.copies.begin(), entry.copies, std::next(it).base());
    Copy& copy = entry.copies.front();
    if (!Refresh(entry, copy, given, kept)) return std::nullopt;
    ++reused_;
    return copy.root;
  }
  std::optional<Copy> made = NewCopy(entry);
  if (!made || !Refresh(entry, *made, given, Kept{})) return std::nullopt;
  // Its inputs were found unbound as its stores were recorded, just now.
  made->inputsUnbound = made->pure;
  entry.copies.push_front(std::move(*made));
  Copy& kept = entry.copies.front();
  // A copy refreshed by its re-evaluation's walk, or a lone leaf, gains nothing by a mark; a root
  // shared with another copy's keeps that one's.
  if (!kept.stores.empty() && kept.walk.size() > 1) {
    kept.mark = std::make_unique<Mark>(kept, *this);
    if (!MarkHandedOut(*kept.root.Node(), *kept.mark)) kept.mark.reset();
  }
  // A copy the caller still holds is the caller's alone once it leaves this list.
  if (entry.copies.size() > kMaxCopies) entry.copies.pop_back();
  return entry.copies.front().root;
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
    if (SameBindings(*it)) {
      if (std::optional<SymScalar> out = HandOut(*it, given)) {
        it->used = clock_;
        entries_.splice(entries_.begin(), entries_, it);
        ++hits_;
        Seal(it->copies.front());
        return *out;
      }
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
  std::optional<SymScalar> out = HandOut(entry, given);
  if (!out) return entry.result;
  entries_.push_front(std::move(entry));
  if (entries_.size() > kMaxEntries) entries_.pop_back();
  // Last, after the moves: moving a handle writes to the one moved from.
  Seal(entries_.front().copies.front());
  return *out;
}
