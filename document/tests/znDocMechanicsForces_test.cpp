// Forces, torques and spring-damper-actuators made through the document's adds: their targets
// and value forms, the values set in place with their steps, a mass on a spring accelerating as
// Hooke's law says, the parameter defaults, and the equations of motion as an item.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "document/items/znAppliedForce.h"
#include "document/items/znAppliedTorque.h"
#include "document/items/znDifferentialEquation.h"
#include "document/items/znMass.h"
#include "document/items/znResultantAcceleration.h"
#include "document/items/znSpringDamperActuator.h"
#include "document/items/znSpringDamperActuatorAttachment.h"
#include "document/items/znVelocityAcceleration.h"
#include "document/model/znFindSelectionTypeVisitor.h"
#include "document/tests/support/DefaultsTable.h"
#include "document/tests/support/QuantityFigure.h"
#include "engine/simplify/SymExpressionObject.h"
#include "geometry/mechanics/FrictionForce.h"
#include "geometry/mechanics/MechanicsModel.h"
#include "geometry/mechanics/SpringDamperActuator.h"
#include "geometry/symbolic/SymVector.h"

namespace {

// Adds a shorthand for spring records to the quantity figure; most tests here build points and
// lines, add mechanics items through the document and compare the recorded steps and values.
class DocMechanicsForcesTest : public QuantityFigure {
 protected:
  // The record with only the spring: constant k, natural length l.
  static znSpringDamperActuatorParams Spring(double k, double l) {
    znSpringDamperActuatorParams params;
    // SetSpring takes the natural length before the constant, the reverse of this helper's own
    // order. Spring(2, 1) is therefore stiffness 2 and length 1; swapping the two would still
    // compile, since both are plain numbers.
    params.SetSpring(Real(l), Real(k), true);
    return params;
  }

  DefaultsTable defaults_;
};

TEST_F(DocMechanicsForcesTest, AppliedForcesAndTorquesByTargetAndValueForm) {
  const auto p = Point(1, 1), q = Point(4, 5);
  // The vector runs from p to q and serves as the target of a force whose direction is given, so
  // that a single number is enough for its value.
  const auto vector =
      Add<znVector>(Engine().add_vector(p->GetGeometry().Get(), q->GetGeometry().Get(), false));
  const auto line = Line(0, 1, 0);
  Settle();
  // A scalar on a point, a vector along a vector, anything on a line: refused, no step.
  EXPECT_EQ(document.AddAppliedForce(p, Number(2)), nullptr);
  EXPECT_EQ(document.AddAppliedForce(vector, Pair(1, 0)), nullptr);
  EXPECT_EQ(document.AddAppliedForce(line, Pair(1, 0)), nullptr);
  // A torque wants a line and a scalar. The first call has the right value on the wrong target,
  // the second the wrong value on the right target.
  EXPECT_EQ(document.AddAppliedTorque(p, Number(1)), nullptr);
  EXPECT_EQ(document.AddAppliedTorque(line, Pair(1, 0)), nullptr);
  EXPECT_TRUE(document.storedSteps.empty());
  // The mechanics model comes with the first successful add, so five refusals must leave the
  // document without one.
  EXPECT_EQ(document.GetMechanicsModel(), nullptr);

  // The three accepted pairings: a pair on a point, a scalar along a vector and a scalar on a
  // line. The casts check the item type as well, since a wrong one gives null and stops at the
  // asserts below.
  const auto free =
      std::dynamic_pointer_cast<znAppliedForce>(document.AddAppliedForce(p, Pair(1, -2)));
  const auto along =
      std::dynamic_pointer_cast<znAppliedForce>(document.AddAppliedForce(vector, Number(10)));
  const auto torque =
      std::dynamic_pointer_cast<znAppliedTorque>(document.AddAppliedTorque(line, Number(3)));
  ASSERT_NE(free, nullptr);
  ASSERT_NE(along, nullptr);
  ASSERT_NE(torque, nullptr);
  // Both forces are items of one class; which of the two accessors answers non-null tells the free
  // force from the one along a vector.
  EXPECT_NE(free->AsAppliedForce(), nullptr);
  EXPECT_EQ(free->AsAppliedForceAlongVector(), nullptr);
  EXPECT_NE(along->AsAppliedForceAlongVector(), nullptr);
  // Before the first refresh the result holds no value.
  EXPECT_FALSE(HasValue(free->GetValue().GetValue()));
  // The text is there although the result is still empty, so it does not wait for a refresh.
  EXPECT_EQ(free->GetValueText(), "(1,(-2))");
  EXPECT_EQ(along->GetValueText(), "10");
  EXPECT_EQ(torque->GetValueText(), "3");
  EXPECT_TRUE(free->IsShownWithoutParents());
  EXPECT_EQ(free->GetTypeName(), "applied force");
  EXPECT_EQ(torque->GetTypeName(), "applied torque");
  EXPECT_EQ(document.storedSteps, (std::vector<wxString>{"Add Applied Force", "Add Applied Force",
                                                         "Add Applied Torque"}));

  // Values in place: the wrong form is refused with no step; a good one is a step even when
  // it is the value already held.
  document.storedSteps.clear();
  // The required form follows the kind of item: a single number does not fit the free force, and a
  // pair fits neither the force along the vector nor the torque.
  EXPECT_FALSE(document.SetAppliedForceValue(free, SymExpression(Real(4)), false));
  EXPECT_FALSE(document.SetAppliedForceValue(
      along, SymExpression(SymVector(Real(1), Real(1), false)), false));
  EXPECT_FALSE(document.SetAppliedTorqueValue(
      torque, SymExpression(SymVector(Real(1), Real(1), false)), false));
  EXPECT_TRUE(document.storedSteps.empty());
  EXPECT_TRUE(document.SetAppliedForceValue(free, SymExpression(SymVector(Real(3), Real(0), false)),
                                            false));
  // This is the 10 that the force already holds, yet it still counts as one of the three steps
  // below.
  EXPECT_TRUE(document.SetAppliedForceValue(along, SymExpression(Real(10)), false));
  EXPECT_TRUE(document.SetAppliedTorqueValue(torque, SymExpression(Real(-1)), false));
  // The refused 4 and the refused pairs have left no trace; only the accepted values show.
  EXPECT_EQ(free->GetValueText(), "(3,0.0)");
  EXPECT_EQ(torque->GetValueText(), "(-1)");
  EXPECT_EQ(document.storedSteps,
            (std::vector<wxString>{"Set Applied Force Value", "Set Applied Force Value",
                                   "Set Applied Torque Value"}));
}

TEST_F(DocMechanicsForcesTest, MassMomentAndDriverValuesInPlace) {
  const auto p = Point(1, 1);
  const auto line = Line(0, 1, 0);
  Settle();
  const auto mass = std::dynamic_pointer_cast<znMass>(document.AddMass(p, Number(2)));
  ASSERT_NE(mass, nullptr);
  document.storedSteps.clear();
  // The flag is cleared so that the next call alone can set it. The mass is already 2, so being
  // modified afterwards shows that an equal value counts as a change too.
  document.Modify(false);
  EXPECT_TRUE(document.SetMassValue(mass, SymExpression(Real(2)), false));
  EXPECT_TRUE(document.IsModified());
  EXPECT_FALSE(
      document.SetMassValue(mass, SymExpression(SymVector(Real(1), Real(1), false)), false));
  // An expression without content is refused like a pair is, so a mass cannot lose its value this
  // way.
  EXPECT_FALSE(document.SetMassValue(mass, SymExpression(), false));
  // The value would be fine, but the item is a mass and not a moment, so the setter refuses it by
  // the item's type.
  EXPECT_FALSE(document.SetMomentValue(mass, SymExpression(Real(1)), false));
  // Four set calls have been made and only the first was accepted, hence one step.
  EXPECT_EQ(document.storedSteps, (std::vector<wxString>{"Set Mass Value"}));
  const auto moment = document.AddMoment(line, Number(1));
  EXPECT_TRUE(document.SetMomentValue(moment, SymExpression(Real(4)), false));
  EXPECT_EQ(document.storedSteps.back(), "Set Moment Value");

  // The motor is made on a direction constraint, so the line needs one first. Its two values are
  // the velocity 1 and the acceleration 0.
  const auto direction = document.AddDirectionConstraint(line, 1, Number(0));
  const auto motor = document.AddVelocityAcceleration(direction, Number(1), Number(0));
  ASSERT_NE(motor, nullptr);
  document.storedSteps.clear();
  // The two values are taken together or not at all: a pair as the velocity refuses the call even
  // though the acceleration is fine.
  EXPECT_FALSE(document.SetVelocityAccelerationValues(
      motor, SymExpression(SymVector(Real(1), Real(1), false)), SymExpression(Real(0)), false));
  EXPECT_TRUE(document.storedSteps.empty());
  EXPECT_TRUE(document.SetVelocityAccelerationValues(motor, SymExpression(Real(2)),
                                                     SymExpression(Real(0)), false));
  EXPECT_EQ(document.storedSteps, (std::vector<wxString>{"Set Veclocity/Acceleration Values"}));
}

// A mass m on B, tied to the fixed A by a spring of stiffness k and natural length l along a
// fixed line, the plane flat: the freed distance d accelerates at -k (d - l) / m, exactly (the
// background result simplified) and numerically, whatever the numbers.
TEST_F(DocMechanicsForcesTest, AMassOnASpringFollowsHookesLaw) {
  struct Case {
    double d, l, k, m;
  };
  // The rows are a stretched spring, a compressed one and one at its natural length. By -k (d - l)
  // / m they give -3 * 1 / 1.5 = -2, then -0.5 * (-0.75) / 4 = 0.09375, then 0.
  for (const Case& c : {Case{3, 2, 3, 1.5}, Case{1.25, 2, 0.5, 4}, Case{2, 2, 7, 1}}) {
    // Each row starts from an emptied document, or the masses and springs of the row before would
    // take part in its motion.
    document.ClearContents();
    document.GetEngine();
    const auto a = Fixed(0, 0);
    const auto axis = Line(0, 1, 0);
    // Both points lie on one line, so with a fixed and the line's direction held, the distance is
    // the only way left for b to move.
    Engine().add_incidence(a->GetGeometry().Get(), axis->GetGeometry().Get());
    // The point starts 0.01 off, so the distance constraint has to pull it to the exact length and
    // the result cannot come from the drawn place.
    const auto b = Point(c.d + 0.01, 0);
    Engine().add_incidence(b->GetGeometry().Get(), axis->GetGeometry().Get());
    Settle();
    ASSERT_NE(document.AddDirectionConstraint(axis, 1, Number(0)), nullptr);
    const auto distance = document.AddDistanceConstraint(a, b, Number(c.d));
    ASSERT_NE(distance, nullptr);
    ASSERT_NE(document.AddMass(b, Number(c.m)), nullptr);
    // This has to follow AddMass: before a successful mechanics add there is no model and the
    // pointer would be null.
    document.GetMechanicsModel()->SetInclination(Real(0));
    const auto spring = document.AddSpringDamperActuator(a, b, Spring(c.k, c.l));
    ASSERT_NE(spring, nullptr);
    EXPECT_EQ(document.storedSteps.back(), "Add Spring-Damper-Actuator");
    // The 0 asks for the exact, symbolic acceleration; the later tests pass 1 for the real one.
    // The distance passed here is the constraint that is freed to move.
    const auto exact = std::dynamic_pointer_cast<znResultantAcceleration>(
        document.AddResultantAcceleration(distance, 0, nullptr, nullptr, false, true));
    ASSERT_NE(exact, nullptr);
    const double want = -c.k * (c.d - c.l) / c.m;
    const znResult done = Finished(*exact);
    // The exact value is worked out in the background, so the state is asserted before the value
    // is read.
    ASSERT_EQ(done.state, znResult::kComplete);
    // The exact value must agree to 1e-9. The numeric one below gets 1e-6, scaled by the size of
    // the expected value but never less than 1e-6, so that the row with 0 still has a usable
    // tolerance.
    EXPECT_NEAR(Evaluated(GetValueExpression(done.GetValue(), 0)), want, 1e-9);
    EXPECT_NEAR(
        document.GetMechanicsModel()->NumericAcceleration(*exact->GetFreeConstraint()).value, want,
        1e-6 * std::max(1.0, std::fabs(want)));
  }
}

// The spring's constant a figure variable: when it changes, the approximated exact acceleration
// and the real one follow it, and so do the model's numbers.
TEST_F(DocMechanicsForcesTest, AccelerationsFollowAChangedVariable) {
  // The variable is added to the engine before the spring refers to it, so the later change by
  // name reaches the spring's constant.
  SymScalar k(std::wstring(L"k"), ZQReal(3), true);
  Engine().variables().variables().Add(k);
  const auto a = Fixed(0, 0);
  const auto axis = Line(0, 1, 0);
  Engine().add_incidence(a->GetGeometry().Get(), axis->GetGeometry().Get());
  const auto b = Point(3.01, 0);
  Engine().add_incidence(b->GetGeometry().Get(), axis->GetGeometry().Get());
  Settle();
  ASSERT_NE(document.AddDirectionConstraint(axis, 1, Number(0)), nullptr);
  const auto distance = document.AddDistanceConstraint(a, b, Number(3));
  ASSERT_NE(distance, nullptr);
  ASSERT_NE(document.AddMass(b, Number(2)), nullptr);
  document.GetMechanicsModel()->SetInclination(Real(0));
  znSpringDamperActuatorParams params;
  // The constant is the symbol k and not its number 3, which is what lets the acceleration follow
  // a change of the variable.
  params.SetSpring(Real(2), k, true);
  ASSERT_NE(document.AddSpringDamperActuator(a, b, params), nullptr);
  const auto exact = std::dynamic_pointer_cast<znResultantAcceleration>(
      document.AddResultantAcceleration(distance, 0, nullptr, nullptr, false, true));
  ASSERT_NE(exact, nullptr);
  // Set before the result is awaited, so the finished value is already the approximated one.
  exact->generator.settings.approximation = 1;
  ASSERT_EQ(Finished(*exact).state, znResult::kComplete);
  // With k = 3, d = 3, l = 2 and m = 2 this is -3 * (3 - 2) / 2 = -1.5.
  EXPECT_NEAR(Evaluated(GetValueExpression(exact->GetValue().GetValue(), 0)), -1.5, 1e-9);

  // The values are read as a whole, one entry is changed and the whole set is handed back, so the
  // other variables keep what they had.
  variable_array values;
  document.GetVariableValues(values);
  bool found = false;
  for (std::int32_t i = 0; i < values.count(); ++i) {
    // The entry is looked up by name, not by position. If k were missing, the loop would change
    // nothing, and the assert after it stops the test with a clear cause.
    if (values.variable_at(i).AsString(15) != L"k") continue;
    values.set_value(i, ZQReal(5));
    found = true;
  }
  ASSERT_TRUE(found);
  // The new values go in first and the notice that they changed comes second, so that what is
  // worked out again uses 5 and not 3.
  document.SetVariables(values);
  document.OnEngineVariablesChanged(1);
  // -5 (3 - 2) / 2
  const znResult after = Finished(*exact);
  ASSERT_EQ(after.state, znResult::kComplete);
  EXPECT_NEAR(Evaluated(GetValueExpression(after.GetValue(), 0)), -2.5, 1e-9);
  EXPECT_NEAR(document.GetMechanicsModel()->NumericAcceleration(*exact->GetFreeConstraint()).value,
              -2.5, 1e-6);
  // The real acceleration is made only after the change, so it starts from k = 5 and must agree
  // with the exact one that was brought up to date.
  const auto real = std::dynamic_pointer_cast<znResultantAcceleration>(
      document.AddResultantAcceleration(distance, 1, nullptr, nullptr, false, true));
  ASSERT_NE(real, nullptr);
  // The real value is filled by the document's own update here, while the exact one above was
  // waited for with Finished.
  document.UpdateSymbolicResults(false);
  EXPECT_NEAR(Evaluated(GetValueExpression(real->GetValue().GetValue(), 0)), -2.5, 1e-6);
}

TEST_F(DocMechanicsForcesTest, SpringDamperActuatorsBetweenPointsAndLines) {
  const auto p = Point(0, 0), q = Point(3, 0);
  const auto l = Line(0, 1, 0), m = Line(1, -1, 0);
  Settle();
  // A point with a line and a point with itself are both refused: the ends must be of one sort and
  // distinct.
  EXPECT_EQ(document.AddSpringDamperActuator(p, l, Spring(1, 1)), nullptr);
  EXPECT_EQ(document.AddSpringDamperActuator(p, p, Spring(1, 1)), nullptr);
  EXPECT_TRUE(document.storedSteps.empty());
  // The type of the ends picks the element: two points give a linear one, two lines a rotational
  // one. Both have stiffness 2 and length 1.
  const auto linear = std::dynamic_pointer_cast<znSpringDamperActuator>(
      document.AddSpringDamperActuator(p, q, Spring(2, 1)));
  const auto rotational = std::dynamic_pointer_cast<znSpringDamperActuatorRotational>(
      document.AddSpringDamperActuator(l, m, Spring(2, 1)));
  ASSERT_NE(linear, nullptr);
  ASSERT_NE(rotational, nullptr);
  EXPECT_EQ(linear->GetGeometry()->kind(), gk_spring_damper_actuator_force);
  EXPECT_EQ(rotational->GetGeometry()->kind(), gk_rotational_spring_damper_actuator_force);
  // Each item has only one kind of force object, so the accessor for the other kind must answer
  // null; callers cannot rely on both.
  EXPECT_EQ(linear->GetRotationalForceObject(), nullptr);
  EXPECT_EQ(rotational->GetLinearForceObject(), nullptr);
  // The ends count as an unordered pair, so the swapped call is true as well, but a pair with one
  // foreign object is not.
  EXPECT_TRUE(linear->IsAttachedTo(p->GetGeometry(), q->GetGeometry()));
  EXPECT_TRUE(linear->IsAttachedTo(q->GetGeometry(), p->GetGeometry()));
  EXPECT_FALSE(linear->IsAttachedTo(p->GetGeometry(), l->GetGeometry()));
  EXPECT_EQ(linear->GetTypeName(), "spring damper actuator linear");
  EXPECT_EQ(rotational->GetTypeName(), "spring damper actuator rotational");
  // A spring-damper-actuator alone classifies as one.
  znSelectionType type;
  ClassifyItems(type, linear);
  EXPECT_TRUE(type.Has(41));

  // Only the damper flag set: only the damper's value and the flags change.
  znSpringDamperActuatorParams damper;
  // The 9s carry a false flag and must not reach the element. The checks below still find the
  // constant 2 given when it was made.
  damper.SetSpring(Real(9), Real(9), false);
  damper.SetDamper(Real(0.25), true);
  document.storedSteps.clear();
  // The cast gives both entries the same pointer type, which the braced list needs, and lets one
  // loop cover the rotational and the linear item.
  for (const auto& item : {std::static_pointer_cast<znSpringDamperActuator>(rotational), linear}) {
    ASSERT_TRUE(document.SetSpringDamperActuatorValues(item, damper, false));
    const SpringDamperActuator* element = item->GetElement();
    EXPECT_TRUE(element->DamperEnabled());
    EXPECT_FALSE(element->SpringEnabled());
    EXPECT_EQ(element->GetDamper()->Coefficient().AsString(15), L"0.25");
    EXPECT_EQ(element->GetSpring()->Constant().AsString(15), L"2");
    // The record starts with 5 as its constant while the element holds 2. After the read, 5
    // therefore shows that a spring that is switched off is not written into the record.
    znSpringDamperActuatorParams read = Spring(5, 5);
    read.springPresent = false;
    item->GetParams(read);
    EXPECT_TRUE(read.damperPresent);
    // The absent spring leaves the record's own.
    EXPECT_EQ(read.springConstant.AsString(15), L"5");
  }
  // One step for each of the two items, and none for reading the values back.
  EXPECT_EQ(document.storedSteps.size(), 2u);
  EXPECT_EQ(document.storedSteps.back(), "Set Spring-Damper-Actuator Values");
}

// Between two lines the element takes the sector that holds the document's reference point:
// the point, from the crossing, is a positive sum of the sector's two arms.
TEST_F(DocMechanicsForcesTest, ARotationalElementTakesTheSectorOfTheReferencePoint) {
  // The lines y = 0 and y = x make four sectors. The first four points fall into one each; (-2, 1)
  // shares the wide sector above both lines with (1, 3), but lies on its far side.
  for (const s_point& reference :
       {s_point(3, 1), s_point(1, 3), s_point(-3, -1), s_point(-1, -3), s_point(-2, 1)}) {
    SCOPED_TRACE(testing::Message() << reference.x.value << "," << reference.y.value);
    const auto l = Line(0, 1, 0), m = Line(1, -1, 0);
    Settle();
    // Set before the add, because the sector is picked while the element is being made.
    document.mousePosition = reference;
    const auto element = std::dynamic_pointer_cast<znSpringDamperActuatorRotational>(
        document.AddSpringDamperActuator(l, m, Spring(2, 1)));
    ASSERT_NE(element, nullptr);
    // The element stores which sector it took; the two arm directions are worked out from that and
    // the present lines.
    const auto [first, second] =
        element->quadrant.GetArmDirections(l->GetLineGeometry(), m->GetLineGeometry());
    // reference = a first + b second (the lines cross at the origin).
    const double det = (first.x * second.y - first.y * second.x).value;
    // Arms along one direction would make the determinant 0, and the two divisions below would
    // have no meaning.
    ASSERT_GT(std::fabs(det), 1e-9);
    // Cramer's rule for the two factors. For (3, 1) with arms (1, 0) and (1, 1) the determinant is
    // 1, a is 3 - 1 = 2 and b is 1, since 2 (1, 0) + 1 (1, 1) = (3, 1).
    const double a = (reference.x * second.y - reference.y * second.x).value / det;
    const double b = (first.x * reference.y - first.y * reference.x).value / det;
    // Had the element taken a neighbouring sector, one arm would point the other way and its
    // factor would be negative: with (-1, -1) as the second arm, b becomes -1.
    EXPECT_GT(a, 0);
    EXPECT_GT(b, 0);
  }
}

TEST_F(DocMechanicsForcesTest, DefaultParametersNameDistinctFigureVariables) {
  // Both records take their defaults from the same engine, so the second must avoid the names
  // given to the first even though no element uses them yet.
  znSpringDamperActuatorParams first, second;
  first.SetDefaults(document.GetEngine());
  second.SetDefaults(document.GetEngine());
  // Defaults only fill in values; no part takes part until its flag is set.
  EXPECT_FALSE(first.springPresent || first.damperPresent || first.actuatorPresent);
  EXPECT_NE(first.springConstant.AsString(15), second.springConstant.AsString(15));
  EXPECT_NE(first.damperCoefficient.AsString(15), second.damperCoefficient.AsString(15));
  // Unlike the spring and damper names, the actuator's distance and velocity have fixed names, the
  // same in each record.
  EXPECT_EQ(first.actuatorDistance.AsString(15), L"_d");
  EXPECT_EQ(first.actuatorVelocity.AsString(15), L"_v");
  // The spring and the actuator take part: their values become the figure's variables.
  const auto p = Point(0, 0), q = Point(2, 0);
  first.springPresent = first.actuatorPresent = true;
  ASSERT_NE(document.AddSpringDamperActuator(p, q, first), nullptr);
  // The records are brought in line with the engine before they are read, or the new spring
  // constant could be missing from them.
  document.variables.Synchronize();
  std::set<std::wstring> names;
  for (const auto& [name, record] : document.variables.records) names.insert(name);
  EXPECT_EQ(names.count(first.springConstant.AsString(15).c_str()), 1u);
  // The actuator takes part too, but its distance and velocity symbols must not turn up among the
  // figure's variables.
  EXPECT_EQ(names.count(L"_d"), 0u);
  EXPECT_EQ(names.count(L"_v"), 0u);
}

// Each label of a spring-damper-actuator moves alone; a clone's parts are its own.
TEST_F(DocMechanicsForcesTest, TheThreeLabelsMoveOneAtATime) {
  const auto p = Point(0, 0), q = Point(4, 0);
  Settle();
  const auto item = std::dynamic_pointer_cast<znSpringDamperActuator>(
      document.AddSpringDamperActuator(p, q, Spring(1, 1)));
  ASSERT_NE(item, nullptr);
  // The places of parts 1 and 3 are kept so that moving part 2 can be shown to leave them alone.
  const s_point before1 = item->GetSymbolPosition(1, false),
                before3 = item->GetSymbolPosition(3, false);
  // The clone is taken before the move. If it shared its parts with the item, its part 2 would end
  // up at the new height 1.5 as well.
  const auto clone = item->GetAttachment()->Clone();
  item->MoveSymbol(s_point(2, 1.5), 2, false);
  const s_point moved = item->GetSymbolPosition(2, false);
  EXPECT_NEAR(moved.x.value, 2, 1e-9);
  EXPECT_NEAR(moved.y.value, 1.5, 1e-9);
  // Compared exactly and not within a tolerance: a label that was not moved has no reason to
  // change even in the last digit.
  EXPECT_EQ(item->GetSymbolPosition(1, false).y.value, before1.y.value);
  EXPECT_EQ(item->GetSymbolPosition(3, false).y.value, before3.y.value);
  auto* parts = dynamic_cast<znSpringDamperActuatorAttachment*>(clone.get());
  ASSERT_NE(parts, nullptr);
  EXPECT_NE(parts->GetPartPosition(*item, 2, false).y.value, 1.5);
  // There is no part 7; the request gives 0 for x and does not fail.
  EXPECT_EQ(parts->GetPartPosition(*item, 7, false).x.value, 0);
  // The current part is the one a drag reaches.
  item->currentPart = 3;
  item->SetPosition(s_point(1, -1), false);
  EXPECT_NEAR(item->GetSymbolPosition(3, false).y.value, -1, 1e-9);
  EXPECT_NEAR(item->GetSymbolPosition(2, false).y.value, 1.5, 1e-9);
}

TEST_F(DocMechanicsForcesTest, TheDifferentialEquationShowsTheEquationsOfMotion) {
  const auto pivot = Fixed(0, 0);
  // A normal of (-sin 0.4, cos 0.4) gives a line through the origin at the angle 0.4, the same
  // angle that the direction constraint below asks for.
  const auto line = Line(-std::sin(0.4), std::cos(0.4), 0);
  Engine().add_incidence(pivot->GetGeometry().Get(), line->GetGeometry().Get());
  // The bob is drawn 2 along that line, so the distance of 2 and both incidences hold from the
  // start. With the pivot fixed, the figure is a pendulum.
  const auto bob = Point(2 * std::cos(0.4), 2 * std::sin(0.4));
  Engine().add_incidence(bob->GetGeometry().Get(), line->GetGeometry().Get());
  Settle();
  const auto direction = document.AddDirectionConstraint(line, 1, Number(0.4));
  ASSERT_NE(document.AddDistanceConstraint(pivot, bob, Number(2)), nullptr);
  ASSERT_NE(document.AddMass(bob, Number(3)), nullptr);
  // The real acceleration of the direction is added before the equations, which makes the angle
  // the freed quantity they describe.
  ASSERT_NE(document.AddResultantAcceleration(direction, 1, nullptr, nullptr, false, false),
            nullptr);
  document.storedSteps.clear();
  // The 10 and 20 are the device position of the box, which the drag at the end starts from.
  const auto equations = std::dynamic_pointer_cast<znDifferentialEquation>(
      document.AddDifferentialEquation(10, 20, 2, nullptr, nullptr, false));
  ASSERT_NE(equations, nullptr);
  EXPECT_EQ(document.storedSteps, (std::vector<wxString>{"Add Differential Equation"}));
  // The document holds the item by a weak pointer, so it has to be locked before it can be
  // compared.
  EXPECT_EQ(document.FindDifferentialEquations().lock(), equations);
  const znResult done = Finished(*equations);
  ASSERT_EQ(done.state, znResult::kComplete);
  const std::wstring text = GetValueExpression(done.GetValue(), 0).AsString(15).c_str();
  // Only the start of the right side is looked for, a derivative in T followed by the equals sign,
  // since the names and the order of terms are not the point here.
  EXPECT_NE(text.find(L"'(T)="), std::wstring::npos) << text;
  // There is one result, at index 0. Index 1 gives the state of a default result and does not
  // fail.
  EXPECT_EQ(equations->GetResult(1).state, znResult().state);
  EXPECT_EQ(equations->GetResultCount(), 1);
  // A drag moves the box on the device and forgets its model place.
  equations->SetModelPosition(s_point(1, 1));
  // The drag goes by (5, -2), so the box moves from (10, 20) to (15, 18). The model position set
  // just before must no longer count, or it would compete with the new device place.
  equations->DragFromTo(s_point(0, 0), s_point(5, -2), 1, 0);
  EXPECT_FALSE(equations->modelPositionValid);
  const auto at = equations->GetDevicePosition(nullptr, nullptr);
  EXPECT_EQ(at.first, 15);
  EXPECT_EQ(at.second, 18);
}

}  // namespace

namespace {

// Friction on a point: only a point with an exact scalar is taken; the law, in the model's
// speed symbol, is the item's value, is set in place and enters the equations of motion.
TEST_F(DocMechanicsForcesTest, FrictionOnAPointOpposesItsMotion) {
  const auto a = Fixed(0, 0);
  const auto axis = Line(0, 1, 0);
  Engine().add_incidence(a->GetGeometry().Get(), axis->GetGeometry().Get());
  // Drawn 0.01 beyond the distance of 2 that is asked for below, so the constraint has to bring it
  // into place.
  const auto b = Point(2.01, 0);
  Engine().add_incidence(b->GetGeometry().Get(), axis->GetGeometry().Get());
  const auto head = Point(3, 1);
  const auto vector =
      Add<znVector>(Engine().add_vector(b->GetGeometry().Get(), head->GetGeometry().Get(), false));
  Settle();
  ASSERT_NE(document.AddDirectionConstraint(axis, 1, Number(0)), nullptr);
  const auto distance = document.AddDistanceConstraint(a, b, Number(2));
  ASSERT_NE(distance, nullptr);
  ASSERT_NE(document.AddMass(b, Number(2)), nullptr);
  document.GetMechanicsModel()->SetInclination(Real(0));
  document.storedSteps.clear();
  // No exact value, a pair, a vector item or a line: nothing made, no step.
  EXPECT_EQ(document.AddFrictionForce(b, znValuePtr()), nullptr);
  EXPECT_EQ(document.AddFrictionForce(b, MakeValueObject(SymExpression())), nullptr);
  EXPECT_EQ(document.AddFrictionForce(b, Pair(1, 0)), nullptr);
  EXPECT_EQ(document.AddFrictionForce(vector, Number(1)), nullptr);
  EXPECT_EQ(document.AddFrictionForce(axis, Number(1)), nullptr);
  EXPECT_TRUE(document.storedSteps.empty());

  SymScalar mu(std::wstring(L"mu"), ZQReal(0.5), true);
  Engine().variables().variables().Add(mu);
  // Counted before the add, to show that friction brings exactly one new item and no helper items
  // beside it.
  const std::size_t count = document.itemSet->Size();
  const auto friction =
      std::dynamic_pointer_cast<znAppliedForce>(document.AddFrictionForce(b, Number(0.5)));
  ASSERT_NE(friction, nullptr);
  EXPECT_EQ(document.itemSet->Size(), count + 1);
  // Friction is recorded under the same step name as other applied forces, and the value setter
  // further down likewise shares theirs.
  EXPECT_EQ(document.storedSteps, std::vector<wxString>{"Add Applied Force"});
  ASSERT_NE(friction->AsFrictionForce(), nullptr);
  // The item and the model must use the same speed symbol. A law written with another one would
  // not be tied to the motion of the point.
  EXPECT_EQ(friction->AsFrictionForce()->SpeedSymbol().AsString(15),
            document.GetMechanicsModel()->Parameters().speed.AsString(15));
  EXPECT_EQ(friction->GetValueText(), "0.5");
  // Adding the force leaves the selection empty; the new item is not selected.
  EXPECT_FALSE(document.GetSelectionCount());

  // The law in place: a scalar is a step, a pair is refused.
  document.storedSteps.clear();
  EXPECT_FALSE(document.SetAppliedForceValue(
      friction, SymExpression(SymVector(Real(1), Real(1), false)), false));
  // The law is built from the model's own speed symbol, so the force depends on the motion and not
  // only on the constant mu.
  const SymScalar law = mu * document.GetMechanicsModel()->Parameters().speed;
  EXPECT_TRUE(document.SetAppliedForceValue(friction, SymExpression(law), false));
  EXPECT_EQ(document.storedSteps, std::vector<wxString>{"Set Applied Force Value"});
  const wxString value = friction->GetValueText();
  // The order of the factors in a product is not fixed, so both spellings count as right.
  EXPECT_TRUE(value == "(mu*u)" || value == "(u*mu)") << value;

  // The freed distance's equation of motion holds the law.
  ASSERT_NE(document.AddResultantAcceleration(distance, 1, nullptr, nullptr, false, false),
            nullptr);
  const auto equations = std::dynamic_pointer_cast<znDifferentialEquation>(
      document.AddDifferentialEquation(10, 20, 2, nullptr, nullptr, false));
  ASSERT_NE(equations, nullptr);
  const znResult done = Finished(*equations);
  ASSERT_EQ(done.state, znResult::kComplete);
  const std::wstring text = GetValueExpression(done.GetValue(), 0).AsString(15).c_str();
  // The law mu u at the speed |v| is the force -mu v: the acceleration -mu v / m, m = 2.
  EXPECT_NE(text.find(L"'(T)=(ww2(T)*mu*(-0.5))"), std::wstring::npos) << text;
}

}  // namespace
