// Tests of the small-block free lists: reuse by size class, the budget, and giving blocks back.
#include "engine/core/SmallBlockCache.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

namespace {

using Lists = SmallBlockFreeLists;

TEST(SmallBlockFreeLists, AFreedBlockServesAnySizeOfItsClassLastFreedFirst) {
  Lists lists;
  void* a = lists.Allocate(17);
  void* b = lists.Allocate(32);
  // A block is as large as its whole class: writing 32 bytes into a 17-byte request is fine.
  std::memset(a, 0xAB, 32);
  lists.Free(a, 17);
  lists.Free(b, 32);
  EXPECT_EQ(lists.KeptBlocks(20), 2u);
  EXPECT_EQ(lists.Allocate(31), b);
  EXPECT_EQ(lists.Allocate(17), a);
  EXPECT_EQ(lists.KeptBlocks(32), 0u);
  // Another class does not take them.
  lists.Free(a, 17);
  void* c = lists.Allocate(48);
  EXPECT_NE(c, a);
  EXPECT_EQ(lists.KeptBlocks(17), 1u);
  lists.Free(b, 32);
  lists.Free(c, 48);
  lists.Release();
  for (std::size_t size : {16u, 32u, 48u}) EXPECT_EQ(lists.KeptBlocks(size), 0u);
}

TEST(SmallBlockFreeLists, SizesOutsideTheClassesGoStraightToTheHeap) {
  Lists lists;
  for (std::size_t size : {std::size_t{0}, Lists::kMaxBlockBytes + 1, std::size_t{4096}}) {
    void* block = lists.Allocate(size);
    ASSERT_NE(block, nullptr);
    lists.Free(block, size);
    EXPECT_EQ(lists.KeptBlocks(size), 0u) << size;
  }
  void* largest = lists.Allocate(Lists::kMaxBlockBytes);
  std::memset(largest, 0, Lists::kMaxBlockBytes);
  lists.Free(largest, Lists::kMaxBlockBytes);
  EXPECT_EQ(lists.KeptBlocks(Lists::kMaxBlockBytes), 1u);
  lists.Free(nullptr, 16);
  EXPECT_EQ(lists.KeptBlocks(16), 0u);
  lists.Release();
}

TEST(SmallBlockFreeLists, EachClassKeepsNoMoreThanItsBudget) {
  Lists lists;
  for (std::size_t size : {std::size_t{16}, std::size_t{256}}) {
    const std::size_t cap = Lists::kBudgetBytesPerClass / size;
    std::vector<void*> blocks;
    for (std::size_t k = 0; k < cap + 100; ++k) blocks.push_back(lists.Allocate(size));
    const std::set<void*> distinct(blocks.begin(), blocks.end());
    EXPECT_EQ(distinct.size(), blocks.size());
    // The blocks past the budget go back to the heap, where the leak check sees them freed.
    for (void* block : blocks) lists.Free(block, size);
    EXPECT_EQ(lists.KeptBlocks(size), cap) << size;
  }
  lists.Release();
  EXPECT_EQ(lists.KeptBlocks(16), 0u);
}

// A class that left enough blocks unused through a whole review period gives them all back, so
// that a smaller computation after a large one builds from neighbouring heap blocks; one that
// uses them, or holds too few to matter, keeps them.
TEST(SmallBlockFreeLists, AClassLeftMostlyUnusedForAReviewPeriodGivesItsBlocksBack) {
  struct Case {
    std::size_t size;
    std::size_t kept;
    // Blocks in use at once during the period.
    std::size_t used;
    bool givenBack;
  };
  constexpr std::size_t kIdle16 = Lists::kIdleBytesToRelease / 16;
  constexpr std::size_t kIdle256 = Lists::kIdleBytesToRelease / 256;
  const Case cases[] = {
      {16, 2 * kIdle16, 1, true},
      {16, 2 * kIdle16, kIdle16, true},
      {16, 2 * kIdle16, kIdle16 + 1, false},
      {16, kIdle16, 1, false},
      {16, kIdle16 + 1, 1, true},
      {256, kIdle256 + 1, 1, true},
      {256, kIdle256 + 1, 2, false},
  };
  for (const Case& c : cases) {
    Lists lists;
    std::vector<void*> blocks;
    for (std::size_t k = 0; k < c.kept; ++k) blocks.push_back(lists.Allocate(c.size));
    for (void* block : blocks) lists.Free(block, c.size);
    blocks.clear();
    // Two periods: the first review only starts the count.
    for (std::uint32_t made = 0; made < 2 * Lists::kReviewAllocations + c.used;) {
      for (std::size_t k = 0; k < c.used; ++k, ++made) blocks.push_back(lists.Allocate(c.size));
      for (void* block : blocks) lists.Free(block, c.size);
      blocks.clear();
    }
    EXPECT_EQ(lists.KeptBlocks(c.size) < c.kept, c.givenBack)
        << c.size << " " << c.kept << " " << c.used << " " << lists.KeptBlocks(c.size);
    lists.Release();
  }
}

// A caller's review at the start of a repeated computation judges the period since the last
// one: lists the last run left idle go back at once, lists it drew down stay.
TEST(SmallBlockFreeLists, ACallersReviewJudgesThePeriodSinceTheLastOne) {
  constexpr std::size_t kIdle32 = Lists::kIdleBytesToRelease / 32;
  Lists lists;
  std::vector<void*> blocks;
  for (std::size_t k = 0; k < 2 * kIdle32; ++k) blocks.push_back(lists.Allocate(32));
  for (std::size_t k = 0; k < 2 * kIdle32; ++k) blocks.push_back(lists.Allocate(64));
  for (std::size_t k = 0; k < 2 * kIdle32; ++k) lists.Free(blocks[k], 32);
  for (std::size_t k = 2 * kIdle32; k < blocks.size(); ++k) lists.Free(blocks[k], 64);
  lists.Review();
  // One run: the 64-byte class drawn down to nothing and refilled, the 32-byte one left alone.
  blocks.clear();
  for (std::size_t k = 0; k < 2 * kIdle32; ++k) blocks.push_back(lists.Allocate(64));
  for (void* block : blocks) lists.Free(block, 64);
  lists.Review();
  EXPECT_EQ(lists.KeptBlocks(32), 0u);
  EXPECT_EQ(lists.KeptBlocks(64), 2 * kIdle32);
  lists.Release();
}

// The thread's lists take blocks made on other threads, and give them back when they end.
TEST(SmallBlockCache, BlocksMadeOnOneThreadAreFreedOnAnother) {
  std::vector<void*> blocks;
  for (int k = 0; k < 1000; ++k) {
    blocks.push_back(small_block_cache::Allocate(24 + static_cast<std::size_t>(k % 5) * 40));
    std::memset(blocks.back(), k & 0xFF, 24);
  }
  std::thread other([&blocks] {
    for (int k = 0; k < 1000; ++k)
      small_block_cache::Free(blocks[static_cast<std::size_t>(k)],
                              24 + static_cast<std::size_t>(k % 5) * 40);
    // Made and freed here again: served from this thread's lists.
    void* again = small_block_cache::Allocate(64);
    small_block_cache::Free(again, 64);
  });
  other.join();
  void* mine = small_block_cache::Allocate(300);
  small_block_cache::Free(mine, 300);
}

}  // namespace
