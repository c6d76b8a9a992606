// A set of nodes by identity that holds each member, for walks that must meet a node once.
#include "engine/nodes/HeldNodeSet.h"

#include "engine/core/QuirelleAssert.h"

std::size_t HeldNodeSet::SlotOf(const RValue* node) const {
  QUIRELLE_ASSERT(!slots_.empty());
  // Nodes are at least 16-byte aligned: the low bits carry nothing.
  const auto bits = reinterpret_cast<std::uintptr_t>(node) >> 4;
  const std::size_t mask = slots_.size() - 1;
  std::size_t slot = static_cast<std::size_t>(bits * 0x9E3779B97F4A7C15ull >> 20) & mask;
  while (slots_[slot] && slots_[slot] != node) slot = (slot + 1) & mask;
  return slot;
}

bool HeldNodeSet::Contains(const RValue* node) const {
  return !slots_.empty() && slots_[SlotOf(node)] == node;
}

bool HeldNodeSet::Insert(const SymScalar& handle) {
  const RValue* node = handle.Node();
  QUIRELLE_ASSERT(node != nullptr);
  if ((held_.size() + 1) * 2 > slots_.size()) Grow();
  const std::size_t slot = SlotOf(node);
  if (slots_[slot]) return false;
  slots_[slot] = node;
  held_.push_back(handle);
  return true;
}

void HeldNodeSet::Grow() {
  std::vector<const RValue*> old;
  old.swap(slots_);
  slots_.assign(old.empty() ? 64 : old.size() * 2, nullptr);
  for (const RValue* node : old)
    if (node) slots_[SlotOf(node)] = node;
}
