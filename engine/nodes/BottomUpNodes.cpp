// The inner nodes of a tree, bottom up, found without recursion.
#include "engine/nodes/BottomUpNodes.h"

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalarFunctional.h"

namespace {

// Appends the operand handles of one node, intermediate variables' definitions included, to a
// buffer shared by the whole walk, so that no frame allocates its own.
class OperandCollector : public SymScalarFunctional {
 public:
  explicit OperandCollector(std::vector<SymScalar>& into) : into_(into) {}
  bool EntersIntermediateVariables() override { return true; }
  void Visit(SymScalar& handle) override {
    if (handle.Node()) into_.push_back(handle);
  }
  void Apply(SymScalar&) override {}
  void Collect(SymScalar& handle) { WalkOperands(handle); }

 private:
  std::vector<SymScalar>& into_;
};

// The nodes met so far, by address: open addressing in one flat table, as a walk meets
// thousands of nodes and a node-based set allocated once for each.
class SeenNodes {
 public:
  SeenNodes() : slots_(kInitialSlots, nullptr) {}

  // False when the node was met before.
  bool Insert(const RValue* node) {
    assert(node);
    if (2 * (count_ + 1) > slots_.size()) Grow();
    if (!Place(slots_, shift_, node)) return false;
    ++count_;
    return true;
  }

 private:
  static constexpr std::size_t kInitialSlots = 1024;
  static constexpr int kInitialShift = 64 - 10;

  // The top bits of a multiplicative hash, the ones every address bit reaches.
  static std::size_t Slot(const RValue* node, int shift) {
    const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(node));
    return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> shift);
  }

  static bool Place(std::vector<const RValue*>& slots, int shift, const RValue* node) {
    const std::size_t mask = slots.size() - 1;
    for (std::size_t i = Slot(node, shift);; i = (i + 1) & mask) {
      if (slots[i] == node) return false;
      if (!slots[i]) {
        slots[i] = node;
        return true;
      }
    }
  }

  void Grow() {
    std::vector<const RValue*> wider(2 * slots_.size(), nullptr);
    --shift_;
    for (const RValue* node : slots_)
      if (node) Place(wider, shift_, node);
    slots_ = std::move(wider);
  }

  std::vector<const RValue*> slots_;
  std::size_t count_ = 0;
  int shift_ = kInitialShift;
};

}  // namespace

std::vector<SymScalar> InnerNodesBottomUp(const SymScalar& root) {
  // The operands of the top frame are pending[next, size): those of the frames below it come
  // before its own, and a frame's are dropped when it is done.
  struct Frame {
    SymScalar handle;
    std::size_t begin;
    std::size_t next;
  };
  std::vector<SymScalar> order;
  if (!root.Node()) return order;
  SeenNodes seen;
  seen.Insert(root.Node());
  std::vector<SymScalar> pending;
  OperandCollector collect(pending);
  std::vector<Frame> stack;
  SymScalar top(root);
  collect.Collect(top);
  stack.push_back({std::move(top), 0, 0});
  while (!stack.empty()) {
    Frame& frame = stack.back();
    if (frame.next == pending.size()) {
      pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(frame.begin), pending.end());
      order.push_back(std::move(frame.handle));
      stack.pop_back();
      continue;
    }
    SymScalar operand = pending[frame.next++];
    if (!seen.Insert(operand.Node())) continue;
    const std::size_t begin = pending.size();
    collect.Collect(operand);
    if (pending.size() == begin) continue;
    stack.push_back({std::move(operand), begin, begin});
  }
  return order;
}
