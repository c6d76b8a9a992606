// A set of nodes by identity that holds each member, for walks that must meet a node once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/nodes/SymScalar.h"

class RValue;

// Open addressing over the node addresses: an insertion allocates nothing but the table's own
// growth, where a node-based hash map allocated once per node. The held handles keep the
// members alive, so no member's address is reused while the set lives. Members are numbered
// in the order they came, so that a caller can keep what it knows of each in an array.
class HeldNodeSet {
 public:
  static constexpr std::size_t kAbsent = ~std::size_t{0};

  // The member's number, or kAbsent.
  std::size_t Find(const RValue* node) const;
  bool Contains(const RValue* node) const { return Find(node) != kAbsent; }
  // Adds the handle's node, holding it, as member number Size(); false when it was a member
  // already.
  bool Insert(const SymScalar& handle);
  std::size_t Size() const { return held_.size(); }
  // Drops every member, at a cost in proportion to their number; the storage stays for the
  // next use unless it grew large.
  void Clear();

 private:
  struct Slot {
    const RValue* node = nullptr;
    std::uint32_t number = 0;
  };
  std::size_t SlotOf(const RValue* node) const;
  void Grow();

  // A power of two in size, at most half full; a null node marks a free slot.
  std::vector<Slot> slots_;
  std::vector<SymScalar> held_;
  // Each member's slot, by number.
  std::vector<std::uint32_t> slotOf_;
};
