// The counter from which every inert-wrapping pass takes a mark of its own.
#pragma once

#include <atomic>
#include <cstdint>

// Wrapping passes run on the GUI thread and on background evaluations at once, so two passes
// must never draw the same mark; hence atomic. It starts at 0, and each pass takes the value
// after its own increment.
class InertMarkCounter {
 public:
  static std::int32_t Next() {
    return static_cast<std::int32_t>(
        static_cast<std::uint32_t>(counter_.fetch_add(1, std::memory_order_relaxed)) + 1u);
  }
  static std::int32_t Current() { return counter_.load(std::memory_order_relaxed); }

 private:
  static inline std::atomic<std::int32_t> counter_{0};
};
