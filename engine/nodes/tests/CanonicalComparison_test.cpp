// Tests of the canonical order of expressions and its reverse, as a table of comparison results.
#include "engine/nodes/CanonicalComparison.h"

#include <gtest/gtest.h>

#include "engine/nodes/SymScalar.h"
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

}  // namespace
