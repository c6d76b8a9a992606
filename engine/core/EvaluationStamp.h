// The evaluation stamp: process-wide generation counter that tells whether a cached value is
// current.
#pragma once

#include <atomic>
#include <cstdint>

// A node whose stamp differs from Current() recomputes its cached value. The counter is
// atomic because evaluations run on the GUI thread and on background threads at once; it
// wraps from the largest 32-bit value to the smallest, since stamps are only ever compared
// for equality.
class EvaluationStamp {
 public:
  static std::int32_t Current() { return counter_.load(std::memory_order_relaxed); }

  // Starts a new generation and returns its value. A walk that uses stamps as visited marks
  // should keep this value rather than re-read Current(): another thread may advance again.
  static std::int32_t Advance() {
    return Wrap(static_cast<std::uint32_t>(counter_.fetch_add(1, std::memory_order_relaxed)) + 1u);
  }

  // The stamp a new node starts with: one before the current generation, so it is stale.
  static std::int32_t Stale() { return Wrap(static_cast<std::uint32_t>(Current()) - 1u); }

 private:
  static std::int32_t Wrap(std::uint32_t v) { return static_cast<std::int32_t>(v); }
  static inline std::atomic<std::int32_t> counter_{0};
};
