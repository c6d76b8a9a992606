// A process-wide counter that moves whenever something of one sort may have changed anywhere.
#pragma once

#include <atomic>
#include <cstdint>

// One counter per tag: a cache keyed on its value knows when to look again.
template <class Tag>
class znProcessSerial {
 public:
  static std::uint64_t Current() { return Count().load(std::memory_order_relaxed); }
  static void Bump() { Count().fetch_add(1, std::memory_order_relaxed); }

 private:
  static std::atomic<std::uint64_t>& Count() {
    static std::atomic<std::uint64_t> count{0};
    return count;
  }
};
