// The write stamp: a note that a tree kept in the small-block arena was written, so that the
// owner of a tree it left as it wanted can later prove the tree untouched without walking it.
#pragma once

#include <atomic>
#include <cstdint>

#include "engine/core/SmallBlockArena.h"

// Every path that changes what re-evaluating a tree, or checking it against its record, reads
// or writes notes it, with the address written: a handle's node or cached value (assignment, a
// move out of it, the value setters, a stream read), a new holder of a node, an operand list's
// links, a node's sign word, a variable's own value or binding, an intermediate variable's
// binding, a number rewritten in place. Dropping a reference, building a node and destroying
// one note nothing: a node of a tree goes only when a holder in the tree lets it go, which is a
// write, and a holder let go leaves no count above the tree's own.
//
// Only trees whose every node, link and heap handle lies in the arena are ever stamped, so only
// writes there are noted: the figures' own work leaves a stamp holding. The note is
// process-wide, so that a tree handed to another thread and back does not keep a stamp that
// thread's writes broke; it is written only while clear, so that threads writing at once do
// not pass its line to each other.
class WriteStamp {
 public:
  // Whether a write at the address can reach a stamped tree.
  static bool Watched(const void* at) { return small_block_arena::Holds(at); }
  static void Note(const void* at) {
    if (Watched(at)) [[unlikely]]
      Mark();
  }
  static void Mark() {
    if (!written_.load(std::memory_order_relaxed)) written_.store(true, std::memory_order_relaxed);
  }

  // The stamp that stands until the next write: a new one after any write. The stamp moves on
  // before the note is cleared, so a write whose note a close clears is older than every
  // stamp that can still hold.
  static std::uint64_t Close() {
    if (written_.load(std::memory_order_relaxed)) {
      current_.fetch_add(1, std::memory_order_relaxed);
      written_.store(false, std::memory_order_release);
    }
    return current_.load(std::memory_order_relaxed);
  }

  // Nothing was written since the close that gave the stamp; never for 0.
  static bool Holds(std::uint64_t stamp) {
    return !written_.load(std::memory_order_acquire) &&
           current_.load(std::memory_order_relaxed) == stamp;
  }

 private:
  // Written until the first close, so that no stamp is 0.
  static inline std::atomic<bool> written_{true};
  static inline std::atomic<std::uint64_t> current_{0};
};
