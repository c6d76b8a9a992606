// A set of nodes by identity that holds each member, for walks that must meet a node once.
#include "engine/nodes/HeldNodeSet.h"

#include "engine/core/QuirelleAssert.h"

std::size_t HeldNodeSet::SlotOf(const RValue* node) const {
  QUIRELLE_ASSERT(!slots_.empty());
  // Nodes are at least 16-byte aligned: the low bits carry nothing.
  const auto bits = reinterpret_cast<std::uintptr_t>(node) >> 4;
  const std::size_t mask = slots_.size() - 1;
  std::size_t slot = static_cast<std::size_t>(bits * 0x9E3779B97F4A7C15ull >> 20) & mask;
  while (slots_[slot].node && slots_[slot].node != node) slot = (slot + 1) & mask;
  return slot;
}

std::size_t HeldNodeSet::Find(const RValue* node) const {
  if (slots_.empty()) return kAbsent;
  const Slot& slot = slots_[SlotOf(node)];
  return slot.node == node ? slot.number : kAbsent;
}

bool HeldNodeSet::Insert(const SymScalar& handle) {
  const RValue* node = handle.Node();
  QUIRELLE_ASSERT(node != nullptr);
  if ((held_.size() + 1) * 2 > slots_.size()) Grow();
  const std::size_t at = SlotOf(node);
  Slot& slot = slots_[at];
  if (slot.node) return false;
  slot.node = node;
  slot.number = static_cast<std::uint32_t>(held_.size());
  held_.push_back(handle);
  slotOf_.push_back(static_cast<std::uint32_t>(at));
  return true;
}

void HeldNodeSet::Clear() {
  // A set that grew large is not kept: a later small walk would hold all of it.
  constexpr std::size_t kKeptSlots = std::size_t{1} << 14;
  if (slots_.size() > kKeptSlots) {
    std::vector<Slot>().swap(slots_);
    std::vector<SymScalar>().swap(held_);
    std::vector<std::uint32_t>().swap(slotOf_);
    return;
  }
  for (const std::uint32_t at : slotOf_) slots_[at] = Slot{};
  held_.clear();
  slotOf_.clear();
}

void HeldNodeSet::Grow() {
  std::vector<Slot> old;
  old.swap(slots_);
  slots_.assign(old.empty() ? 64 : old.size() * 2, Slot{});
  for (const Slot& slot : old) {
    if (!slot.node) continue;
    const std::size_t at = SlotOf(slot.node);
    slots_[at] = slot;
    slotOf_[slot.number] = static_cast<std::uint32_t>(at);
  }
}
