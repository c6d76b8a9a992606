// Tests of the small-block arena: blocks in the order made, chunks given back once all their
// blocks are freed on any thread, and the free lists outside a scope.
#include "engine/core/SmallBlockArena.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <thread>
#include <vector>

#include "engine/core/SmallBlockCache.h"

namespace {

struct Made {
  void* block;
  std::size_t size;
};

// Blocks of sizes 1 to 256 (each filled whole, so that an overlap shows) made in one scope,
// spanning several chunks.
std::vector<Made> MakeInAScope(std::size_t count) {
  std::vector<Made> made;
  const small_block_arena::Scope scope;
  for (std::size_t k = 0; k < count; ++k) {
    const std::size_t size = 1 + (k * 37) % 256;
    made.push_back({small_block_cache::Allocate(size), size});
    std::memset(made.back().block, static_cast<int>(k & 0xFF), size);
  }
  return made;
}

void FreeAll(const std::vector<Made>& made) {
  for (const Made& m : made) small_block_cache::Free(m.block, m.size);
}

TEST(SmallBlockArena, BlocksOfAScopeFollowEachOtherInTheOrderMade) {
  const std::vector<Made> made = MakeInAScope(3000);
  std::size_t chunkStarts = 0;
  for (std::size_t k = 0; k < made.size(); ++k) {
    ASSERT_TRUE(small_block_arena::Holds(made[k].block)) << k;
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(made[k].block) % 16, 0u) << k;
    // What each block was filled with is still there: no block overlaps another.
    EXPECT_EQ(static_cast<const unsigned char*>(made[k].block)[made[k].size - 1], k & 0xFF);
    if (k == 0) continue;
    const auto* previous = static_cast<const char*>(made[k - 1].block);
    const auto* block = static_cast<const char*>(made[k].block);
    const std::size_t rounded = (made[k - 1].size + 15) / 16 * 16;
    if (block != previous + rounded) ++chunkStarts;
  }
  // A new chunk only where the last one had no room left.
  EXPECT_LE(chunkStarts, 3000 * 256 / small_block_arena::kChunkBytes + 1);
  EXPECT_GE(chunkStarts, 1u);
  FreeAll(made);
}

TEST(SmallBlockArena, AChunkWhoseBlocksAreAllFreedIsCarvedAgain) {
  const std::size_t before = small_block_arena::ChunksInUse();
  const std::vector<Made> first = MakeInAScope(1000);
  EXPECT_GT(small_block_arena::ChunksInUse(), before);
  // One block left holds its chunk; the others go back.
  FreeAll({first.begin() + 1, first.end()});
  EXPECT_EQ(small_block_arena::ChunksInUse(), before + 1);
  const std::vector<Made> second = MakeInAScope(1000);
  EXPECT_NE(second.front().block, first.front().block);
  FreeAll({first.front()});
  FreeAll(second);
  EXPECT_EQ(small_block_arena::ChunksInUse(), before);
}

TEST(SmallBlockArena, BlocksFreedOnAnotherThreadGoBackToTheirChunk) {
  const std::size_t before = small_block_arena::ChunksInUse();
  const std::vector<Made> made = MakeInAScope(2000);
  std::thread other([&made] {
    FreeAll(made);
    // Without a scope of its own this thread's blocks come from its lists.
    void* mine = small_block_cache::Allocate(64);
    EXPECT_FALSE(small_block_arena::Holds(mine));
    small_block_cache::Free(mine, 64);
  });
  other.join();
  EXPECT_EQ(small_block_arena::ChunksInUse(), before);
}

TEST(SmallBlockArena, OnlyTheOutermostScopeClosesAndSizesOutsideTheClassesGoToTheHeap) {
  std::vector<Made> made;
  {
    const small_block_arena::Scope outer;
    made.push_back({small_block_cache::Allocate(48), 48});
    {
      const small_block_arena::Scope inner;
      made.push_back({small_block_cache::Allocate(48), 48});
    }
    EXPECT_TRUE(small_block_arena::IsOpen());
    made.push_back({small_block_cache::Allocate(48), 48});
    void* large = small_block_cache::Allocate(SmallBlockFreeLists::kMaxBlockBytes + 1);
    EXPECT_FALSE(small_block_arena::Holds(large));
    small_block_cache::Free(large, SmallBlockFreeLists::kMaxBlockBytes + 1);
  }
  EXPECT_FALSE(small_block_arena::IsOpen());
  for (std::size_t k = 1; k < made.size(); ++k)
    EXPECT_EQ(static_cast<char*>(made[k].block), static_cast<char*>(made[k - 1].block) + 48);
  void* after = small_block_cache::Allocate(48);
  EXPECT_FALSE(small_block_arena::Holds(after));
  small_block_cache::Free(after, 48);
  FreeAll(made);
}

// Blocks freed inside a scope are carved again, last freed first and by size class, before the
// chunk goes on; off, they are not. Either way the chunks all go back once everything is freed.
TEST(SmallBlockArena, BlocksFreedInsideAScopeAreCarvedAgainBeforeTheChunkGoesOn) {
  const std::size_t before = small_block_arena::ChunksInUse();
  for (const bool reuses : {true, false}) {
    small_block_arena::SetReusesFreedBlocks(reuses);
    std::vector<Made> kept;
    {
      const small_block_arena::Scope scope;
      for (int round = 0; round < 2000; ++round) {
        // A temporary of each of three classes, freed at once, then a block kept.
        const std::size_t sizes[] = {24, 40, 200};
        std::vector<Made> temporaries;
        for (const std::size_t size : sizes) {
          temporaries.push_back({small_block_cache::Allocate(size), size});
          std::memset(temporaries.back().block, 0x5A, size);
        }
        FreeAll(temporaries);
        const std::size_t size = sizes[round % 3];
        kept.push_back({small_block_cache::Allocate(size), size});
        std::memset(kept.back().block, round & 0xFF, size);
        if (reuses) {
          // The same class's temporary, just freed, is the block handed out.
          ASSERT_EQ(kept.back().block, temporaries[static_cast<std::size_t>(round % 3)].block);
        } else {
          ASSERT_NE(kept.back().block, temporaries[static_cast<std::size_t>(round % 3)].block);
        }
      }
      // Reused, only the kept blocks take room; else every round carves its temporaries anew.
      const std::size_t used = small_block_arena::ChunksInUse() - before;
      if (reuses)
        EXPECT_LE(used, 5u);
      else
        EXPECT_GE(used, 2000u * (32 + 48 + 208) / small_block_arena::kChunkBytes);
    }
    for (std::size_t k = 0; k < kept.size(); ++k)
      ASSERT_EQ(static_cast<const unsigned char*>(kept[k].block)[kept[k].size - 1], k & 0xFF) << k;
    // The blocks left waiting when the scope closed went back with it: only the kept ones hold
    // chunks, and freeing them gives back all.
    FreeAll(kept);
    EXPECT_EQ(small_block_arena::ChunksInUse(), before);
  }
  small_block_arena::SetReusesFreedBlocks(true);
}

}  // namespace
