// The serial that moves whenever an item's parents or objects may have changed.
#pragma once

#include <atomic>
#include <cstdint>

// Grows whenever an attached item's parent or an item's object may have changed anywhere: a
// measure's filing under its parents' objects is then out of date.
class znParentSerial {
 public:
  static std::uint64_t Current() { return Count().load(std::memory_order_relaxed); }
  static void Bump() { Count().fetch_add(1, std::memory_order_relaxed); }

 private:
  static std::atomic<std::uint64_t>& Count() {
    static std::atomic<std::uint64_t> count{0};
    return count;
  }
};
