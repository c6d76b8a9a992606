// A set of nodes by identity that holds each member, for walks that must meet a node once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/nodes/SymScalar.h"

class RValue;

// Open addressing over the node addresses: an insertion allocates nothing but the table's own
// growth, where a node-based hash map allocated once per node. The held handles keep the
// members alive, so no member's address is reused while the set lives.
class HeldNodeSet {
 public:
  bool Contains(const RValue* node) const;
  // Adds the handle's node, holding it; false when it was a member already.
  bool Insert(const SymScalar& handle);
  std::size_t Size() const { return held_.size(); }

 private:
  std::size_t SlotOf(const RValue* node) const;
  void Grow();

  // A power of two in size, at most half full; null marks a free slot.
  std::vector<const RValue*> slots_;
  std::vector<SymScalar> held_;
};
