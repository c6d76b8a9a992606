// The radius and direction constraint adds: the value reached by the solve, the equal
// constraint reused, the step names of the direction's modes, its degree range and its place
// just below its line in the drawing order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "document/items/tqAngleQuadrant.h"
#include "document/items/znCircleRadiusConstraint.h"
#include "document/items/znDirectionConstraint.h"
#include "document/tests/support/DefaultsTable.h"
#include "document/tests/support/QuantityFigure.h"
#include "document/znAngleMode.h"
#include "engine/nodes/RVVariable.h"
#include "geometry/symbolic/SymPoint.h"

namespace {

// Adds radius and direction constraints to circles and lines and compares the solved geometry with
// the requested value. Settle() marks the point from which steps and solves are counted;
// afterwards each add either returns a new constraint, returns the one its circle or line already
// has, or gives null. The direction tests also follow the mode number into the step name, and the
// angle unit into the range of a symbolic value and the solved angle.
class AddValuedConstraintTest : public QuantityFigure {
 protected:
  DefaultsTable defaults_;
};

TEST_F(AddValuedConstraintTest, ARadiusIsReachedAndAnEqualOneReused) {
  // The centre is fixed and rim starts at distance 5 from it, so only moving rim can bring the
  // radius to 2.
  const auto centre = Fixed(1, 2), rim = Point(4, 6);
  const auto circle = Add<znCircle>(
      Engine().add_circle(centre->GetGeometry().Get(), rim->GetGeometry().Get(), false));
  Settle();
  // A radius must be a scalar: a symbolic point is refused. The next call has a good value but a
  // point in place of the circle.
  EXPECT_EQ(document.AddCircleRadiusConstraint(
                circle, MakeValueObject(SymExpression(SymPoint(Real(1), Real(2))))),
            nullptr);
  EXPECT_EQ(document.AddCircleRadiusConstraint(centre, Number(2)), nullptr);
  EXPECT_TRUE(document.storedSteps.empty());
  const auto made = document.AddCircleRadiusConstraint(circle, Number(2));
  ASSERT_NE(made, nullptr);
  s_vector c(0, 0), r(0, 0);
  centre->GetNumericPosition(c);
  rim->GetNumericPosition(r);
  EXPECT_NEAR(std::hypot((r.x - c.x).value, (r.y - c.y).value), 2, 1e-9);
  // Reuse goes by the circle: asking for 3 returns the constraint that holds 2, without another
  // solve.
  EXPECT_EQ(document.AddCircleRadiusConstraint(circle, Number(3)), made);
  EXPECT_EQ(document.storedSteps, (std::vector<wxString>{"Add Circle Radius Constraint"}));
  EXPECT_EQ(document.solveCount, 1);
}

TEST_F(AddValuedConstraintTest, TheDirectionModesNameTheirStepsAndModeTwoAddsNothing) {
  const auto l = Line(0, 1, 0), m = Line(1, 1, 0), n = Line(1, 0, 0);
  Settle();
  const auto slope = document.AddDirectionConstraint(l, 0, Number(0.5));
  ASSERT_NE(slope, nullptr);
  const s_line a = l->GetLineGeometry();
  // The line a x + b y + c = 0 has the slope -a / b.
  EXPECT_NEAR((-a.normal.x / a.normal.y).value, 0.5, 1e-9);
  EXPECT_EQ(document.storedSteps.back(), "Add Slope Constraint");
  // A line has one direction constraint whatever the mode, so asking in mode 1 returns the slope
  // constraint.
  EXPECT_EQ(document.AddDirectionConstraint(l, 1, Number(1)), slope);

  const std::size_t before = document.itemSet->Size();
  const int solves = document.solveCount;
  // n has no constraint yet, so the null result comes from the mode and not from reuse.
  EXPECT_EQ(document.AddDirectionConstraint(n, 2, Number(1)), nullptr);
  EXPECT_EQ(document.itemSet->Size(), before);
  EXPECT_EQ(document.storedSteps.size(), 1u);
  // The scope opened and closed: one solve, no step.
  EXPECT_EQ(document.solveCount, solves + 1);
  EXPECT_EQ(document.undoLevel, 0);

  const auto direction = document.AddDirectionConstraint(m, 1, Number(0.25));
  ASSERT_NE(direction, nullptr);
  EXPECT_EQ(document.storedSteps.back(), "Add Direction Constraint");
  const s_line b = m->GetLineGeometry();
  // A line a x + b y + c = 0 runs along (b, -a), so its angle is atan2(-a, b). m starts along (1,
  // -1), at -45 degrees, and must turn to 0.25 radians.
  EXPECT_NEAR(std::atan2((-b.normal.x).value, b.normal.y.value), 0.25, 1e-9);
}

TEST_F(AddValuedConstraintTest, InDegreesADirectionSymbolGetsATurnAndTheItemIsDrawnBelowItsLine) {
  const auto l = Line(0, 1, 0), above = Line(1, 0, 0);
  Settle();
  // The symbol starts at 30 and is registered with the engine before the constraint uses it.
  SymScalar t(std::wstring(L"t"), ZQReal(30), true);
  Engine().variables().variables().Add(t);
  SetAngleMode(1);
  const auto made = document.AddDirectionConstraint(l, 1, MakeValueObject(SymExpression(t), 1));
  ASSERT_NE(made, nullptr);
  ZQReal low, high;
  // The range sits on the symbol's own node, so it is read there and not from the constraint.
  const auto* node = dynamic_cast<const RVVariable*>(t.Node());
  ASSERT_NE(node, nullptr);
  ASSERT_TRUE(node->GetRange(low, high));
  EXPECT_EQ(low.value, 0);
  EXPECT_EQ(high.value, 360);
  const std::vector<const znItem*> order = DrawOrder();
  const auto at = [&](const znItem* item) {
    return std::find(order.begin(), order.end(), item) - order.begin();
  };
  // Exactly one place below its line, not merely somewhere under it, and the line itself stays
  // below the item drawn above it.
  EXPECT_EQ(at(made.get()) + 1, at(l.get()));
  EXPECT_LT(at(l.get()), at(above.get()));
  // The solved line points at 30 degrees.
  const s_line solved = l->GetLineGeometry();
  // The symbol holds 30 in degrees, while atan2 answers in radians, hence pi / 6.
  EXPECT_NEAR(std::atan2((-solved.normal.x).value, solved.normal.y.value), std::numbers::pi / 6,
              1e-9);
}

}  // namespace
