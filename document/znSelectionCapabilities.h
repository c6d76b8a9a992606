// Which selection-dependent commands the current selection allows: 67 bits, one per command
// family, as the document computes them after a selection change.
#pragma once

#include <cstdint>

struct znSelectionCapabilities {
  static constexpr int kBits = 67;

  // False for a bit outside 0..66.
  bool Has(int bit) const {
    return bit >= 0 && bit < kBits && (words[bit / 32] >> (bit % 32)) & 1u;
  }
  void Set(int bit) {
    if (bit >= 0 && bit < kBits) words[bit / 32] |= 1u << (bit % 32);
  }
  void Clear() { words[0] = words[1] = words[2] = 0; }

  std::uint32_t words[3] = {0, 0, 0};
  bool stale = false;
};
