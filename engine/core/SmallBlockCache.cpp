// Per-thread free lists of small freed blocks: the lists and the calling thread's instance.
#include "engine/core/SmallBlockCache.h"

#include <new>

#include "engine/core/SmallBlockArena.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || \
    __has_feature(memory_sanitizer)
#define QUIRELLE_SMALL_BLOCKS_FROM_HEAP 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define QUIRELLE_SMALL_BLOCKS_FROM_HEAP 1
#endif

void* SmallBlockFreeLists::Allocate(std::size_t size) {
  if (size == 0 || size > kMaxBlockBytes) return ::operator new(size);
  if (--untilReview_ == 0) Review();
  const std::size_t c = ClassOf(size);
  if (FreeBlock* block = heads_[c]) {
    heads_[c] = block->next;
    if (--counts_[c] < lows_[c]) lows_[c] = counts_[c];
    // Kept blocks are mostly cold by the time they are handed out again: the next one is
    // fetched while this one is filled.
    __builtin_prefetch(heads_[c], 1);
    return block;
  }
  return ::operator new((c + 1) * kGranule);
}

void SmallBlockFreeLists::Free(void* block, std::size_t size) noexcept {
  if (!block) return;
  if (size == 0 || size > kMaxBlockBytes) {
    ::operator delete(block);
    return;
  }
  const std::size_t c = ClassOf(size);
  if (counts_[c] >= kBudgetBytesPerClass / ((c + 1) * kGranule)) {
    ::operator delete(block);
    return;
  }
  FreeBlock* kept = static_cast<FreeBlock*>(block);
  kept->next = heads_[c];
  heads_[c] = kept;
  ++counts_[c];
}

void SmallBlockFreeLists::Release() noexcept {
  for (std::size_t c = 0; c < kClassCount; ++c) ReleaseClass(c);
}

void SmallBlockFreeLists::ReleaseClass(std::size_t c) noexcept {
  while (FreeBlock* block = heads_[c]) {
    heads_[c] = block->next;
    ::operator delete(block);
  }
  counts_[c] = lows_[c] = 0;
}

void SmallBlockFreeLists::Review() noexcept {
  untilReview_ = kReviewAllocations;
  for (std::size_t c = 0; c < kClassCount; ++c) {
    const std::size_t idle = lows_[c];
    if (idle * (c + 1) * kGranule >= kIdleBytesToRelease) ReleaseClass(c);
    lows_[c] = counts_[c];
  }
}

std::size_t SmallBlockFreeLists::KeptBlocks(std::size_t size) const {
  if (size == 0 || size > kMaxBlockBytes) return 0;
  return counts_[ClassOf(size)];
}

#ifdef QUIRELLE_SMALL_BLOCKS_FROM_HEAP

void* small_block_cache::Allocate(std::size_t size) {
  if (small_block_arena::IsOpen() && size > 0 && size <= SmallBlockFreeLists::kMaxBlockBytes)
    if (void* block = small_block_arena::Allocate(size)) return block;
  return ::operator new(size);
}

void small_block_cache::Free(void* block, std::size_t size) noexcept {
  if (small_block_arena::Holds(block)) {
    small_block_arena::Free(block, size);
    return;
  }
  ::operator delete(block);
}

void small_block_cache::Review() noexcept {}

#else

namespace small_block_cache_thread {

// Trivially constructed and destroyed, so it is there for the whole life of its thread, also
// while thread-local and static objects are destroyed that free nodes.
struct ThreadLists {
  SmallBlockFreeLists lists;
  bool armed = false;
  bool ended = false;
};
constinit thread_local ThreadLists threadLists;

// Made on a thread's first kept block; at the thread's end gives the kept blocks back and sends
// every later free to the heap.
struct ThreadEnd {
  ThreadEnd() { threadLists.armed = true; }
  ~ThreadEnd() {
    threadLists.ended = true;
    threadLists.lists.Release();
  }
};

void Arm() {
  thread_local ThreadEnd end;
  static_cast<void>(end);
}

}  // namespace small_block_cache_thread

void* small_block_cache::Allocate(std::size_t size) {
  if (small_block_arena::IsOpen() && size > 0 && size <= SmallBlockFreeLists::kMaxBlockBytes)
      [[unlikely]]
    if (void* block = small_block_arena::Allocate(size)) return block;
  return small_block_cache_thread::threadLists.lists.Allocate(size);
}

void small_block_cache::Free(void* block, std::size_t size) noexcept {
  using small_block_cache_thread::threadLists;
  // Arena blocks go back to their chunk, whichever thread frees them and whenever.
  if (small_block_arena::Holds(block)) [[unlikely]] {
    small_block_arena::Free(block, size);
    return;
  }
  if (threadLists.ended) {
    ::operator delete(block);
    return;
  }
  if (!threadLists.armed) small_block_cache_thread::Arm();
  threadLists.lists.Free(block, size);
}

void small_block_cache::Review() noexcept {
  small_block_cache_thread::threadLists.lists.Review();
}

#endif
