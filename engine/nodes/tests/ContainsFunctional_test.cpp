// Tests of the containment queries.
#include "engine/nodes/ContainsFunctional.h"

#include <gtest/gtest.h>

#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/tests/support/VariableTestSupport.h"

namespace ContainsFunctional_test {

namespace {

using variable_test::IntermediateOf;
using variable_test::UserVariable;

template <class Functional, class Argument>
bool Search(const SymScalar& expression, const Argument& argument) {
  SymScalar root(expression);
  Functional search(argument);
  search.Visit(root);
  return search.found;
}

// Counts the tests the search makes.
class CountingContains : public ContainsFunctional {
 public:
  using ContainsFunctional::ContainsFunctional;
  bool Matches(SymScalar& handle) override {
    ++tests;
    return ContainsFunctional::Matches(handle);
  }
  int tests = 0;
};

TEST(ContainsFunctional, SearchesEachTreeAsItsPolicySays) {
  const SymScalar x = UserVariable(L"x");
  const SymScalar y = UserVariable(L"y");
  const SymScalar sinXPlusOne = sin(x) + SymScalar(1);
  const SymScalar inside = IntermediateOf(L"u", x + SymScalar(2)) * y;
  struct Case {
    const char* what;
    SymScalar expression, target;
    bool contains, polyContains, recursiveContains;
  } const cases[] = {
      {"x in sin(x)+1", sinXPlusOne, x, true, false, true},
      {"sin(x) in sin(x)+1", sinXPlusOne, sin(x), true, true, true},
      {"y in sin(x)+1", sinXPlusOne, y, false, false, false},
      {"an equal node, not the same one", x * y, UserVariable(L"y"), true, true, true},
      {"x only inside an intermediate definition", inside, x, false, false, true},
      {"x^2 in x^2+y", pow(x, SymScalar(2)) + y, pow(x, SymScalar(2)), true, true, true},
      {"x in the power x^2", pow(x, SymScalar(2)), x, true, true, true},
      {"x in the root x^(1/2)", sqrt(x), x, true, false, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Search<ContainsFunctional>(c.expression, c.target), c.contains) << c.what;
    EXPECT_EQ(Search<PolyContainsFunctional>(c.expression, c.target), c.polyContains) << c.what;
    EXPECT_EQ(Search<RecursiveContainsFunctional>(c.expression, c.target), c.recursiveContains)
        << c.what;
  }
}

TEST(ContainsFunctional, TargetEqualToTheRootIsFoundWithoutVisitingOperands) {
  const SymScalar x = UserVariable(L"x");
  const SymScalar expression = x * UserVariable(L"y") + SymScalar(1);
  SymScalar root(expression);
  CountingContains search(expression);
  search.Visit(root);
  EXPECT_TRUE(search.found);
  EXPECT_EQ(search.tests, 1);

  SymScalar again(expression);
  CountingContains firstOperand(SymScalar(1));
  firstOperand.Visit(again);
  EXPECT_TRUE(firstOperand.found);
}

TEST(ContainsTypeFunctional, FindsKindsByTypeCode) {
  const SymScalar x = UserVariable(L"x");
  const SymScalar expression = sin(x) + SymScalar(1);
  EXPECT_TRUE(Search<ContainsTypeFunctional>(expression, 29));
  EXPECT_TRUE(Search<ContainsTypeFunctional>(expression, 8));
  EXPECT_FALSE(Search<ContainsTypeFunctional>(expression, 30));
  EXPECT_TRUE(Search<PolyContainsTypeFunctional>(expression, 29));
  EXPECT_FALSE(Search<PolyContainsTypeFunctional>(expression, 8)) << "x is inside the atom sin(x)";
  EXPECT_TRUE(Search<PolyContainsTypeFunctional>(x * SymScalar(3) + SymScalar(1), 8));
  EXPECT_FALSE(Search<ContainsTypeFunctional>(IntermediateOf(L"u", sin(x)), 29))
      << "definitions are not searched";
}

}  // namespace

}  // namespace ContainsFunctional_test
