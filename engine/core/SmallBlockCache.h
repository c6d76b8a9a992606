// Per-thread free lists of small freed blocks, through which expression nodes and list links are
// allocated.
#pragma once

#include <cstddef>
#include <cstdint>

// Freed blocks of up to kMaxBlockBytes bytes, kept by size class (16-byte steps) up to a byte
// budget per class and handed out again before the heap is asked. A long expansion frees and
// makes tens of thousands of nodes in bursts; glibc then merges and splits the same chunks over
// and over whenever a large block is asked for in between. Blocks come from and go back to the
// global operator new and delete one by one, so a block may be freed on another thread than the
// one that made it. Not thread-safe: one object per thread.
//
// After a large computation frees its trees, a class holds blocks scattered over everything
// that computation used; a smaller one that follows would build its trees from them, every
// node on a page and cache line of its own, and run several times slower. So every
// kReviewAllocations allocations each class is reviewed: one that left kIdleBytesToRelease of
// its blocks unused throughout gives all of them back to the heap, which hands out neighbouring
// blocks again. A computation that uses its blocks draws its lists down within every period.
class SmallBlockFreeLists {
 public:
  static constexpr std::size_t kGranule = 16;
  static constexpr std::size_t kMaxBlockBytes = 256;
  static constexpr std::size_t kClassCount = kMaxBlockBytes / kGranule;
  // A normalised sum of a few thousand terms frees some 40 000 numbers and powers of one class
  // at once; a smaller budget sent most of them back through the heap.
  static constexpr std::size_t kBudgetBytesPerClass = std::size_t{1} << 22;
  static constexpr std::uint32_t kReviewAllocations = std::uint32_t{1} << 18;
  static constexpr std::size_t kIdleBytesToRelease = kBudgetBytesPerClass / 4;

  constexpr SmallBlockFreeLists() = default;
  SmallBlockFreeLists(const SmallBlockFreeLists&) = delete;
  SmallBlockFreeLists& operator=(const SmallBlockFreeLists&) = delete;
  // Trivial, so that a thread's lists outlive every destructor that runs at its exit; the owner
  // calls Release.
  ~SmallBlockFreeLists() = default;

  // A block of at least size bytes: the last one freed of its class, else a new one of the
  // class's full size. Sizes of 0 and above kMaxBlockBytes go to the heap as they are.
  void* Allocate(std::size_t size);
  // Keeps the block for its class (size as given to Allocate) while the class is within its
  // budget, else gives it back to the heap.
  void Free(void* block, std::size_t size) noexcept;
  // Gives every kept block back to the heap.
  void Release() noexcept;
  // Gives back each class that left kIdleBytesToRelease unused since the last review, and
  // starts the next period. Also the call of a caller at the start of a computation it repeats.
  void Review() noexcept;
  // Blocks kept for the class of size.
  std::size_t KeptBlocks(std::size_t size) const;

 private:
  struct FreeBlock {
    FreeBlock* next;
  };
  static constexpr std::size_t ClassOf(std::size_t size) { return (size - 1) / kGranule; }
  void ReleaseClass(std::size_t c) noexcept;

  FreeBlock* heads_[kClassCount] = {};
  std::uint32_t counts_[kClassCount] = {};
  // The fewest blocks each class held since the last review.
  std::uint32_t lows_[kClassCount] = {};
  std::uint32_t untilReview_ = kReviewAllocations;
};

// The calling thread's free lists; given back to the heap when the thread ends, after which its
// blocks go straight to the heap. While an arena scope is open (SmallBlockArena.h) blocks are
// carved from the arena instead, and an arena block freed goes back to it. Under a sanitizer these
// are the global operator new and delete themselves, so that it sees every allocation and every
// free.
namespace small_block_cache {
void* Allocate(std::size_t size);
void Free(void* block, std::size_t size) noexcept;
// Reviews the calling thread's lists now (SmallBlockFreeLists::Review).
void Review() noexcept;
}  // namespace small_block_cache
