// Tests of the conditional helpers, the naming of quantities and the symbolic box helpers.
#include "engine/nodes/SymMUIAligner.h"

#include <gtest/gtest.h>

#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/RVVariable.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SymMUIObject.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/tests/support/RecordingSymMathDisplay.h"

namespace {

SymScalar AlignerVar(const wchar_t* name, double value) {
  return SymScalar(new RVVariable(ZQName(CEString(name)), ZQReal(value)), ZQReal(value));
}

class SymAligners : public ::testing::Test {
 protected:
  EvenRecordingMathDisplay numeric;
  RecordingSymMathDisplay display{numeric, L"v"};
  ScopedSymMathDisplay scope{&display};
  SymScalar a = AlignerVar(L"a", 1), b = AlignerVar(L"b", 2);
  // The value of the expression with a and b set.
  double At(const SymScalar& e, double av, double bv) const {
    const SymScalar variables[] = {a, b};
    const ZQReal values[] = {ZQReal(av), ZQReal(bv)};
    return e.ValueAtMany(variables, values, 2).value;
  }
};

TEST_F(SymAligners, ConditionalsAreDecidedByTheValuesOfTheirOperands) {
  const SymScalar less = SymIfLess(a, b, SymScalar(10), SymScalar(20));
  const SymScalar greater = SymIfGreater(a, b, SymScalar(10), SymScalar(20));
  EXPECT_EQ(less.Node()->TypeCode(), CodeOf(NodeKind::Piecewise));
  const struct {
    double a, b, less, greater;
  } cases[] = {{1, 2, 10, 20}, {2, 1, 20, 10}, {3, 3, 20, 20}, {-5, -4, 10, 20}};
  for (const auto& c : cases) {
    EXPECT_EQ(At(less, c.a, c.b), c.less) << c.a << " " << c.b;
    EXPECT_EQ(At(greater, c.a, c.b), c.greater) << c.a << " " << c.b;
  }
}

TEST_F(SymAligners, NamingLeavesNumbersAndNamesEverythingElseInOrder) {
  SymScalar constant = SymScalar(2) + SymScalar(3);
  IntroduceLayoutVariable(constant);
  EXPECT_TRUE(constant.Node()->IsNumber());
  EXPECT_DOUBLE_EQ(constant.Value().value, 5);

  SymScalar variable = a, sum = a + b;
  IntroduceLayoutVariable(variable);
  IntroduceLayoutVariable(sum);
  for (const SymScalar* named : {&variable, &sum})
    ASSERT_EQ(named->Node()->TypeCode(), CodeOf(NodeKind::IntermediateVariable));
  EXPECT_EQ(variable.AsString(15), L"v0");
  EXPECT_EQ(sum.AsString(15), L"v1");
  EXPECT_EQ(static_cast<const RVIntermediateVariable*>(variable.Node())->Definition().Node(),
            a.Node());
  EXPECT_DOUBLE_EQ(sum.Value().value, 3);
}

// The helpers' results hold for either order of the values, decided when the app runs.
TEST_F(SymAligners, CentringFollowsTheWiderOrTallerBoxAtRunTime) {
  SymMUIBox first, second, out;
  first.width = a;
  second.width = b;
  SymCentreHorizontally(first, second, out);
  first.height = a;
  second.height = b;
  first.axis = a / SymScalar(2);
  SymMUIBox column;
  SymCentreVertically(first, second, column);
  const struct { double a, b; } cases[] = {{10, 30}, {30, 10}, {20, 20}};
  for (const auto& c : cases) {
    const double wider = std::max(c.a, c.b);
    EXPECT_EQ(At(out.width, c.a, c.b), wider);
    EXPECT_EQ(At(first.offsetX, c.a, c.b), c.a > c.b ? 0 : (c.b - c.a) / 2);
    EXPECT_EQ(At(second.offsetX, c.a, c.b), c.a > c.b ? (c.a - c.b) / 2 : 0);
    EXPECT_EQ(At(column.height, c.a, c.b), wider);
    EXPECT_EQ(At(first.offsetY, c.a, c.b), c.a < c.b ? (c.b - c.a) / 2 : 0);
    EXPECT_EQ(At(second.offsetY, c.a, c.b), c.a < c.b ? 0 : (c.a - c.b) / 2);
    // The axis follows the first box, moved with it when it is the shorter.
    EXPECT_EQ(At(column.axis, c.a, c.b), c.a / 2 + (c.a < c.b ? (c.b - c.a) / 2 : 0));
  }
}

TEST_F(SymAligners, AligningOnTheAxisCoversBothBoxes) {
  SymMUIBox acc, box, out;
  acc.offsetY = SymScalar(3);
  acc.axis = a;
  acc.height = SymScalar(40);
  box.axis = b;
  box.height = SymScalar(30);
  SymAlignOnAxis(acc, box, out);
  const struct { double a, b; } cases[] = {{10, 25}, {25, 10}};
  for (const auto& c : cases) {
    EXPECT_EQ(At(box.offsetY, c.a, c.b), c.a - c.b);
    EXPECT_EQ(At(out.height, c.a, c.b), std::max(3.0 + 40, c.a - c.b + 30));
    EXPECT_EQ(At(out.axis, c.a, c.b), c.a);
    EXPECT_EQ(At(out.offsetY, c.a, c.b), 3);
  }
}

}  // namespace
