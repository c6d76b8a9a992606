// The value an in-place edit starts from, for the items whose value the edit modes change: the
// value result, a side count, a transform's parameter, the indexed part of a spring-damper-
// actuator or of a prescribed velocity.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "document/results/znValueObject.h"
#include "document/znDoc.h"
#include "engine/nodes/SymScalar.h"
#include "engine/simplify/SymExpressionObject.h"
#include "geometry/mechanics/znSpringDamperActuatorParams.h"
#include "geometry/symbolic/SymVector.h"
#include "view/modes/znItemValueVisitor.h"
#include "view/tests/support/FigureViewTest.h"

namespace {

// Lets each case build its input from plain doubles and compare the visitor's answer as text, with
// no need to compare symbolic expressions.
class ItemValueVisitorTest : public FigureViewTest {
 protected:
  static znValuePtr Number(double v) {
    return MakeValueObject(SymExpression(SymScalar(ZQReal(v))));
  }
  static znValuePtr Pair(double x, double y) {
    return MakeValueObject(SymExpression(static_cast<const SymExpressionObject&>(
        SymVector(SymScalar(ZQReal(x)), SymScalar(ZQReal(y)), false))));
  }
  std::wstring ValueOf(const std::shared_ptr<znItem>& item, int index) {
    znItemValueVisitor visitor(index);
    item->Accept(visitor, item);
    return visitor.value.IsEmpty() ? L"<none>" : std::wstring(visitor.value.AsString(15));
  }
};

TEST_F(ItemValueVisitorTest, EachValuedItemStartsItsEditFromItsOwnValue) {
  // The points form a 3-4-5 triangle: b (3,0) and c (0,4) lie 5 apart, so the distance constraint
  // below agrees with where they already are.
  const auto a = document->AddPoint(s_point(0, 0), 0, ZQReal(0));
  const auto b = document->AddPoint(s_point(3, 0), 0, ZQReal(0));
  const auto c = document->AddPoint(s_point(0, 4), 0, ZQReal(0));
  const auto ab = document->AddLineSegment(a, b);
  const auto ac = document->AddLineSegment(a, c);
  const auto distance = document->AddDistanceConstraint(b, c, Number(5));
  znSpringDamperActuatorParams params;
  // The spring's 7 and the actuator's two 1s are expected by no case, so reading the wrong
  // parameter of a part fails the comparison.
  params.SetSpring(SymScalar(ZQReal(3)), SymScalar(ZQReal(7)), true);
  params.SetDamper(SymScalar(ZQReal(0.5)), true);
  params.SetActuator(SymScalar(ZQReal(2)), SymScalar(ZQReal(1)), SymScalar(ZQReal(1)), true);
  struct Case {
    const char* name;
    std::shared_ptr<znItem> item;
    int index;
    std::wstring value;
  };
  const auto spring = document->AddSpringDamperActuator(b, c, params);
  const auto motor = document->AddVelocityAcceleration(distance, Number(0.25), Number(4));
  // Items without indexed parts are asked with -1. The one spring item answers 1, 2 and 3 with its
  // actuator, damper and spring, and index 4, past the last part, must leave the value empty.
  const std::vector<Case> cases = {
      {"mass", document->AddMass(a, Number(2)), -1, L"2"},
      {"moment", document->AddMoment(ab, Number(0.75)), -1, L"0.75"},
      {"torque", document->AddAppliedTorque(ac, Number(6)), -1, L"6"},
      {"force", document->AddAppliedForce(c, Pair(1, 2)), -1, L"(1,2)"},
      {"actuator", spring, 1, L"2"},
      {"damper", spring, 2, L"0.5"},
      {"spring", spring, 3, L"3"},
      {"no part", spring, 4, L"<none>"},
      {"velocity", motor, 1, L"0.25"},
      {"acceleration", motor, 2, L"4"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // A null item ends the test here, before ValueOf would dereference it.
    ASSERT_NE(k.item, nullptr);
    EXPECT_EQ(ValueOf(k.item, k.index), k.value);
  }
}

}  // namespace
