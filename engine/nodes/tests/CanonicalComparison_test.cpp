// Tests of the canonical order of expressions and its reverse, as a table of comparison results.
#include "engine/nodes/CanonicalComparison.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/nodes/SymScalar.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/tests/support/TestNodes.h"

namespace {

struct ComparisonCase {
  const char* what;
  SymScalar a, b;
  CompareResult canonical, reverse;
};

TEST(CanonicalComparison, CodesOfTheCanonicalAndTheReverseOrder) {
  const SymScalar x = Var(L"x"), y = Var(L"y");
  const SymScalar square = Power(x, TestInt(2));
  const SymScalar twice = Product({x, TestInt(2)});
  using enum CompareResult;
  const ComparisonCase cases[] = {
      {"x, another x", x, Var(L"x"), Equal, Equal},
      {"x, y", x, y, Before, Before},
      {"y, x", y, x, After, After},
      {"2, x", TestInt(2), x, Before, After},
      {"x, 2", x, TestInt(2), After, Before},
      {"3, 5", TestInt(3), TestInt(5), Before, Before},
      {"x, x^2", x, square, Before, After},
      {"x^2, x", square, x, After, Before},
      {"x, x*2", x, twice, Before, After},
      {"x*2, x", twice, x, After, Before},
      {"y, x^2", y, square, After, After},
      {"x^2, y", square, y, Before, Before},
      {"x*2, x^2", twice, square, Before, After},
      {"x^2, x*2", square, twice, After, Before},
      {"2, x^2", TestInt(2), square, Before, After},
      {"x^2, 2", square, TestInt(2), After, Before},
  };
  const CanonicalComparison canonical;
  const ReverseCanonicalComparison reverse;
  for (const ComparisonCase& c : cases) {
    EXPECT_EQ(canonical.compare(*c.a.Node(), *c.b.Node()), c.canonical) << c.what;
    EXPECT_EQ(reverse.compare(*c.a.Node(), *c.b.Node()), c.reverse) << c.what;
    EXPECT_EQ(c.a.Compare(c.b, canonical), c.canonical) << c.what << " through the handle";
  }
}

TEST(CanonicalComparison, ClonesKeepTheirClass) {
  const SymScalar x = Var(L"x");
  const SymScalar two(2);
  const ReverseCanonicalComparison reverse;
  SymScalarComparison* clone = reverse.Clone();
  EXPECT_EQ(clone->compare(*two.Node(), *x.Node()), CompareResult::After);
  delete clone;

  const CanonicalComparison canonical;
  SymScalarAsEntityComparison items(&canonical);
  EXPECT_EQ(items.compare(&two, &x), CompareResult::Before);
  EntityComparison* itemsClone = items.Clone();
  EXPECT_EQ(itemsClone->compare(&x, &two), CompareResult::After);
  delete itemsClone;
}

// The same orders with every level of a nest of one-operand functions compared through its
// own call, as the comparison did before nests were followed down in a loop.
template <class Order>
class LevelByLevel : public Order {
 public:
  bool DefersWithinAKind() const override { return false; }
};

// Random nests of sines, cosines and tangents in either mode, exponentials, logarithms and
// absolute values over a few shared leaves and short sums and products: every pair compares
// the same way followed down in a loop as level by level, in the canonical order and its
// reverse.
TEST(CanonicalComparison, NestsFollowedDownCompareAsLevelByLevel) {
  const SymScalar leaves[] = {Var(L"x"), Var(L"y"), TestInt(2), Var(L"x") + Var(L"y"),
                              Var(L"x") * Var(L"y")};
  std::mt19937 random(3107);
  const auto below = [&random](int n) {
    return std::uniform_int_distribution<int>(0, n - 1)(random);
  };
  struct Level {
    int kind;
    bool degrees;
  };
  const auto grown = [](SymScalar e, const std::vector<Level>& levels) {
    for (const Level& level : levels) {
      switch (level.kind) {
        case 0: e = cos(e, level.degrees); break;
        case 1: e = tan(e, level.degrees); break;
        case 2: e = exp(e); break;
        case 3: e = log(e); break;
        case 4: e = abs(e); break;
        default: e = sin(e, level.degrees); break;
      }
    }
    return e;
  };
  std::vector<SymScalar> nests;
  for (int trial = 0; trial < 120; ++trial) {
    // Nests grown from earlier ones share their lower levels, as a derivative's do.
    const SymScalar start =
        nests.empty() || below(3) == 0
            ? leaves[below(5)]
            : nests[static_cast<std::size_t>(below(static_cast<int>(nests.size())))];
    std::vector<Level> levels;
    for (int level = below(trial % 8 == 0 ? 60 : 6); level >= 0; --level)
      levels.push_back({below(8), below(4) == 0});
    nests.push_back(grown(start, levels));
    // A twin with one level in the other mode, and one with several: they tie on the
    // operands, and the deepest mode that differs orders them.
    std::vector<Level> flipped = levels;
    for (int flips = 1 + below(3); flips > 0; --flips) {
      Level& level = flipped[static_cast<std::size_t>(below(static_cast<int>(flipped.size())))];
      level.kind = below(2) == 0 ? 0 : 5;
      level.degrees = !level.degrees;
    }
    // Grown over a copy of the start: equal nodes below, not the same ones.
    SymScalar copy = start;
    copy.CopyTree();
    if (trial % 2 == 0) nests.push_back(grown(trial % 4 == 0 ? start : copy, flipped));
  }
  const CanonicalComparison canonical;
  const ReverseCanonicalComparison reverse;
  const LevelByLevel<CanonicalComparison> canonicalByLevel;
  const LevelByLevel<ReverseCanonicalComparison> reverseByLevel;
  int unequal = 0;
  for (const SymScalar& a : nests)
    for (const SymScalar& b : nests) {
      const CompareResult r = a.Compare(b, canonical);
      EXPECT_EQ(r, a.Compare(b, canonicalByLevel))
          << a.AsString(15) << " against " << b.AsString(15);
      EXPECT_EQ(a.Compare(b, reverse), a.Compare(b, reverseByLevel))
          << a.AsString(15) << " against " << b.AsString(15);
      if (r != CompareResult::Equal) ++unequal;
    }
  EXPECT_GT(unequal, 20000);
}

}  // namespace
