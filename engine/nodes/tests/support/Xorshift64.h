// The tests' seeded generator: xorshift64, the same numbers on every run and every compiler.
#pragma once

#include <cstdint>

#include "engine/core/QuirelleAssert.h"

namespace test_random {

class Xorshift64 {
 public:
  explicit Xorshift64(std::uint64_t state) : state_(state) {
    // Zero is the one state xorshift never leaves.
    QUIRELLE_ASSERT(state != 0);
  }
  // A number in [0, bound).
  int Below(int bound) {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return static_cast<int>(state_ % static_cast<std::uint64_t>(bound));
  }

 private:
  std::uint64_t state_;
};

}  // namespace test_random
