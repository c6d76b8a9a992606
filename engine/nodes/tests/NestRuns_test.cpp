// Deep nests compared a run at a time order as they do a level at a time, also after a rewrite.
#include "engine/nodes/NestRuns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "engine/nodes/CanonicalComparison.h"
#include "engine/nodes/SymScalar.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/SymScalarFunctional.h"
#include "engine/nodes/SymScalarList.h"
#include "engine/nodes/tests/support/TestNodes.h"

namespace {

// Runs every comparison of a scope a level at a time.
class LevelAtATime {
 public:
  LevelAtATime() { nest_runs::SetSkipping(false); }
  ~LevelAtATime() { nest_runs::SetSkipping(true); }
  LevelAtATime(const LevelAtATime&) = delete;
  LevelAtATime& operator=(const LevelAtATime&) = delete;
};

struct Level {
  int kind;
  bool degrees;
};

SymScalar Grown(SymScalar e, const std::vector<Level>& levels) {
  for (const Level& level : levels) {
    switch (level.kind) {
      case 0: e = cos(e, level.degrees); break;
      case 1: e = tan(e, level.degrees); break;
      case 2: e = exp(e); break;
      case 3: e = asin(e, level.degrees); break;
      case 4: e = abs(e); break;
      default: e = sin(e, level.degrees); break;
    }
  }
  return e;
}

// Nests of long runs of one kind and mode over shared and copied lower levels, their feet
// variables, numbers, sums, and products and powers whose first factor is itself a nest (which
// order by that factor, so a run's foot is compared against the node inside the other run).
std::vector<SymScalar> RandomNests(unsigned seed) {
  std::mt19937 random(seed);
  const auto below = [&random](int n) {
    return std::uniform_int_distribution<int>(0, n - 1)(random);
  };
  const SymScalar x = Var(L"x"), y = Var(L"y");
  const SymScalar leaves[] = {x,
                              y,
                              TestInt(2),
                              x + y,
                              Product({sin(x), TestInt(3)}),
                              Power(sin(x), TestInt(2)),
                              Power(sin(sin(x)), TestInt(3)),
                              Product({cos(y), x})};
  std::vector<SymScalar> nests;
  for (int trial = 0; trial < 90; ++trial) {
    const SymScalar start =
        nests.empty() || below(3) == 0
            ? leaves[below(8)]
            : nests[static_cast<std::size_t>(below(static_cast<int>(nests.size())))];
    std::vector<Level> levels;
    for (int runs = 1 + below(4); runs > 0; --runs) {
      const Level level{below(7), below(3) == 0};
      for (int length = 1 + below(below(2) == 0 ? 40 : 4); length > 0; --length)
        levels.push_back(level);
    }
    nests.push_back(Grown(start, levels));
    // A twin longer or shorter by a few levels of its top run.
    std::vector<Level> twin = levels;
    if (below(2) == 0) {
      for (int more = 1 + below(3); more > 0; --more) twin.push_back(twin.back());
    } else if (twin.size() > 1) {
      twin.pop_back();
    }
    SymScalar copy = start;
    copy.CopyTree();
    nests.push_back(Grown(trial % 3 == 0 ? start : copy, twin));
    // A twin with one level inside a run in the other mode: only the modes order the two.
    std::vector<Level> flipped = levels;
    Level& flip = flipped[static_cast<std::size_t>(below(static_cast<int>(flipped.size())))];
    if (flip.kind != 2 && flip.kind != 4) {
      flip.degrees = !flip.degrees;
      nests.push_back(Grown(trial % 2 == 0 ? start : copy, flipped));
    }
    // The nest over a product or power of itself: its foot orders by the nest.
    if (trial % 7 == 0) nests.push_back(Grown(Power(nests.back(), TestInt(2)), levels));
  }
  return nests;
}

// Every pair of a seeded table compares the same a run at a time as a level at a time, in the
// canonical order and its reverse, and the table sorts into the same order both ways.
TEST(NestRuns, RandomNestsOrderAsALevelAtATime) {
  for (unsigned seed : {11u, 29u, 4051u}) {
    const std::vector<SymScalar> nests = RandomNests(seed);
    const CanonicalComparison canonical;
    const ReverseCanonicalComparison reverse;
    std::vector<CompareResult> byRuns;
    for (const SymScalar& a : nests)
      for (const SymScalar& b : nests) {
        byRuns.push_back(a.Compare(b, canonical));
        byRuns.push_back(a.Compare(b, reverse));
      }
    std::vector<CompareResult> byLevels;
    {
      const LevelAtATime plain;
      for (const SymScalar& a : nests)
        for (const SymScalar& b : nests) {
          byLevels.push_back(a.Compare(b, canonical));
          byLevels.push_back(a.Compare(b, reverse));
        }
    }
    ASSERT_EQ(byRuns.size(), byLevels.size());
    int unequal = 0;
    for (std::size_t k = 0; k < byRuns.size(); ++k) {
      const std::size_t pair = k / 2;
      EXPECT_EQ(byRuns[k], byLevels[k])
          << "seed " << seed << ": " << nests[pair / nests.size()].AsString(15) << " against "
          << nests[pair % nests.size()].AsString(15) << (k % 2 ? " (reverse)" : "");
      if (byRuns[k] != CompareResult::Equal) ++unequal;
    }
    EXPECT_GT(unequal, static_cast<int>(byRuns.size()) * 3 / 4);

    // Sorted from one shuffle, both ways: the same nodes in the same places.
    std::vector<SymScalar> shuffled = nests;
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(seed));
    for (const SymScalarComparison* order :
         std::initializer_list<const SymScalarComparison*>{&canonical, &reverse}) {
      SymScalarList fast;
      SymScalarList slow;
      for (const SymScalar& e : shuffled) {
        fast.Append(e);
        slow.Append(e);
      }
      fast.Sort(*order);
      {
        const LevelAtATime plain;
        slow.Sort(*order);
        EXPECT_TRUE(fast.IsSorted(*order));
      }
      EXPECT_TRUE(slow.IsSorted(*order));
      for (std::int32_t k = 0; k < fast.Count(); ++k)
        EXPECT_EQ(fast.ItemAt(k).Node(), slow.ItemAt(k).Node()) << "seed " << seed << " at " << k;
    }
  }
}

// Puts a replacement in place of one node wherever a walk meets it.
class ReplaceInPlace : public RecurseFirstSymScalarFunctional {
 public:
  ReplaceInPlace(const RValue* node, const SymScalar& replacement)
      : node_(node), replacement_(replacement) {}
  void Apply(SymScalar& handle) override {
    if (handle.Node() == node_) handle = replacement_;
  }

 private:
  const RValue* node_;
  SymScalar replacement_;
};

// A nest's kept runs follow a rewrite of a level in place, by a walk or through the operand's
// handle: the nest that was the shorter becomes the longer, and the order turns.
TEST(NestRuns, ARewriteInPlaceTurnsTheOrderAsALevelAtATime) {
  const SymScalar x = Var(L"x");
  std::vector<Level> twenty(20, Level{5, false});
  std::vector<Level> thirty(30, Level{5, false});
  const CanonicalComparison canonical;
  for (int road = 0; road < 2; ++road) {
    SymScalar shorter = Grown(x, twenty);
    const SymScalar longer = Grown(Var(L"x"), thirty);
    ASSERT_EQ(shorter.Compare(longer, canonical), CompareResult::Before);
    // Twenty more sines at the foot of the shorter nest.
    const SymScalar foot = Grown(Var(L"x"), twenty);
    if (road == 0) {
      ReplaceInPlace replace(x.Node(), foot);
      replace.Visit(shorter);
    } else {
      RValue* lowest = shorter.Node();
      while (lowest->Operand1().Node() != x.Node()) lowest = lowest->Operand1Handle()->Node();
      *lowest->Operand1Handle() = foot;
    }
    const CompareResult byRuns = shorter.Compare(longer, canonical);
    const LevelAtATime plain;
    EXPECT_EQ(byRuns, shorter.Compare(longer, canonical)) << "road " << road;
    EXPECT_EQ(byRuns, CompareResult::After) << "road " << road;
  }
}

}  // namespace
