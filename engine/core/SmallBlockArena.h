// Runs of small blocks carved in order, so that a tree built in one go lies in the order it was
// built.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

// The free lists hand out blocks wherever earlier trees freed them: a large tree kept and walked
// again and again then has every node on a line and often a page of its own, and each walk
// waits on memory node by node. While an arena scope is open on a thread, the small blocks that
// thread allocates (nodes, list links, heap handles) are carved one after another from chunks of
// a region set aside for them, so that a walk in build order, or its reverse, streams memory.
//
// Arena blocks never reach the heap or the free lists: freeing one, on any thread, counts it off
// its chunk, and a chunk whose blocks are all freed and that no scope is carving is carved again.
// When the region is used up, blocks come from the free lists as before.
//
// A block freed on a thread while that thread's scope is open is carved again by that scope
// before it carves on: a read's dead temporaries make room for what it keeps, instead of
// leaving the kept trees spread over chunks that are never all free. Closing the scope counts
// the blocks still waiting off their chunks.
namespace small_block_arena {

inline constexpr std::size_t kChunkBytes = std::size_t{1} << 16;

// Opens the calling thread's arena; scopes nest, and only the outermost one closes it.
class Scope {
 public:
  Scope();
  ~Scope();
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;
};

namespace detail {
// The region, once made: its first address and its size; zero before.
extern std::atomic<std::uintptr_t> regionBegin;
extern std::atomic<std::uintptr_t> regionBytes;
extern constinit thread_local int openScopes;
}  // namespace detail

// Whether a scope is open on the calling thread.
inline bool IsOpen() noexcept {
  return detail::openScopes != 0;
}
// Whether the block was carved from the region.
inline bool Holds(const void* block) noexcept {
  const auto at = reinterpret_cast<std::uintptr_t>(block);
  return at - detail::regionBegin.load(std::memory_order_relaxed) <
         detail::regionBytes.load(std::memory_order_relaxed);
}

// A block of size bytes (1 to 256) carved next; null when the region is used up. Only while a
// scope is open.
void* Allocate(std::size_t size) noexcept;
// Counts a block Holds off its chunk.
void Free(void* block, std::size_t size) noexcept;
// Chunks carved or holding blocks not yet freed.
std::size_t ChunksInUse() noexcept;
// Off, a block freed inside a scope is counted off its chunk at once and never carved again
// before the chunk is: the plain road of the tests that compare the two.
void SetReusesFreedBlocks(bool enabled) noexcept;
bool ReusesFreedBlocks() noexcept;

}  // namespace small_block_arena
