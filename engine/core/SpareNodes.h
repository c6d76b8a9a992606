// Extracted container nodes kept for reuse by an owner that fills and empties a map over again.
#pragma once

#include <vector>

// A copy of the owner starts without spares: they are storage, not contents.
template <class Node>
struct SpareNodes {
  SpareNodes() = default;
  SpareNodes(const SpareNodes&) {}
  SpareNodes(SpareNodes&&) noexcept = default;
  SpareNodes& operator=(const SpareNodes&) { return *this; }
  SpareNodes& operator=(SpareNodes&&) noexcept = default;
  ~SpareNodes() = default;
  std::vector<Node> nodes;
};
