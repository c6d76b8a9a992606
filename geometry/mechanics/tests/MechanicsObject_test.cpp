// Tests of the mechanics objects as graph objects: kind codes, same-kind tests, the marks they
// take from their targets, their bound magnitudes and the refusal of a missing target.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geometry/mechanics/AppliedForce.h"
#include "geometry/mechanics/AppliedTorque.h"
#include "geometry/mechanics/AppliedVelocity.h"
#include "geometry/mechanics/FrictionForce.h"
#include "geometry/mechanics/MechanicsTargetError.h"
#include "geometry/mechanics/MomentObject.h"
#include "geometry/mechanics/RotationalSpringDamperActuatorForceObject.h"
#include "geometry/mechanics/SpringDamperActuatorForceObject.h"
#include "geometry/mechanics/tests/support/ChainFigure.h"

namespace {

using chain_figure::ChainFigure;

// Builds each mechanics object directly on a small chain figure and checks how it behaves as a
// graph object. The first test tabulates objects with their expected codes and compares each pair
// of them. The next marks one figure object at a time and asks a mass, a motor and a free
// constraint to take the mark over. The constructors are then given null references. The last test
// hands masses to the model, which binds a symbolic magnitude to the engine's variables, and
// changes the numbers through that binding.
TEST(MechanicsObjects, KindCodesAndSameKind) {
  ChainFigure f({{0.5, 1.0, 2.0}}, false);
  const SymVector zero(SymScalar(0), SymScalar(0), false);
  const gobject_ptr coordinates =
      f.engine.add_coordinate(f.points[0].Get(), SymScalar(ZQReal(0.88)), SymScalar(ZQReal(0.47)));
  const RefCountPtr<SpringDamperActuator> element(new SpringDamperActuator(
      RefCountPtr<Spring>(), RefCountPtr<Damper>(), RefCountPtr<Actuator>()));
  // One row holds an object with its expected kind code and ContributionKind. The code is checked
  // through both kind() and shape_kind().
  struct Case {
    gobject_ptr object;
    std::int32_t kind;
    std::int32_t contribution;
  };
  const std::vector<Case> cases = {
      {gobject_ptr(new MassObject(f.points[0], SymScalar(2))), 123, 2},
      {gobject_ptr(new FreeConstraint(f.directions[0], f.model())), 126, 0},
      {gobject_ptr(new Motor(f.model(), f.directions[0], SymScalar(1), SymScalar(0))), 101, 0},
      {gobject_ptr(new AppliedVelocity(f.model(), f.origin, zero, zero)), 125, 0},
      {gobject_ptr(new Spring(SymScalar(1), SymScalar(2))), 102, 0},
      {gobject_ptr(new Damper(SymScalar(1))), 103, 0},
      {gobject_ptr(new Actuator(SymScalar(1), SymScalar(0), SymScalar(0))), 104, 0},
      {element, 105, 0},
      {gobject_ptr(new AppliedForce(f.points[0], zero)), 110, 0},
      {gobject_ptr(new AppliedTorque(f.lines[0], SymScalar(1))), 112, 0},
      {gobject_ptr(new SpringDamperActuatorForceObject(f.origin, f.points[0], element)), 118, 0},
      {gobject_ptr(new RotationalSpringDamperActuatorForceObject(f.lines[0], f.lines[0], element)),
       122, 0},
      {gobject_ptr(new MomentObject(f.lines[0], SymScalar(1))), 124, 1},
      {gobject_ptr(new FrictionForce(f.points[0], SymScalar(1), SymScalar(0))), 106, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.object->kind(), c.kind);
    EXPECT_EQ(c.object->shape_kind(), c.kind);
    EXPECT_TRUE(c.object->is_mechanics());
    EXPECT_EQ(static_cast<MechanicsObject&>(*c.object).ContributionKind(), c.contribution);
    // The fourteen codes are distinct, so of the 196 ordered pairs just the 14 that compare an
    // object with itself may answer true. A new row with a repeated code would make its pairs
    // expect true as well.
    for (const Case& other : cases)
      EXPECT_EQ(c.object->same_kind(*other.object), c.kind == other.kind) << c.kind;
  }
  // The indices follow the order of the table: 2 is the motor and 1 the free constraint. Inserting
  // a row above them changes which objects are cast and tested here.
  EXPECT_TRUE(static_cast<MechanicsObject&>(*cases[2].object).DrivesMotion());
  EXPECT_FALSE(static_cast<MechanicsObject&>(*cases[1].object).DrivesMotion());
}

// A force takes the mark of its point; a motor and a free constraint that of their relation or
// of either object the relation joins; nothing is marked while nothing it depends on is.
TEST(MechanicsObjects, MarksComeFromTheTargets) {
  // Two links keep the targets apart: mass and motor sit on link 0, the free constraint on link 1.
  // A mark on one link must therefore leave the objects of the other alone.
  ChainFigure f({{0.5, 1.0, 2.0}, {1.0, 1.0, 1.0}}, false);
  const gobject_ptr mass(new MassObject(f.points[0], SymScalar(2)));
  const gobject_ptr motor(new Motor(f.model(), f.directions[0], SymScalar(1), SymScalar(0)));
  const gobject_ptr free(new FreeConstraint(f.directions[1], f.model()));
  struct Case {
    gobject* marked;
    bool mass, motor, free;
  };
  // Each row marks one object and lists who must take the mark. Marking lines[0] reaches the motor
  // through the relation directions[0], which joins that line, while points[1] reaches none of the
  // three because the mass hangs on points[0].
  const std::vector<Case> cases = {
      {nullptr, false, false, false},           {f.points[0].Get(), true, false, false},
      {f.points[1].Get(), false, false, false}, {f.directions[0].Get(), false, true, false},
      {f.lines[0].Get(), false, true, false},   {f.lines[1].Get(), false, false, true},
  };
  for (const Case& c : cases) {
    // A taken mark stays on the object, so without this clearing the mass marked in the second row
    // would still carry it in the third, where has_a must be false.
    for (gobject* o : {mass.Get(), motor.Get(), free.Get()})
      o->set_a(gobject::a_removal_mark, false);
    if (c.marked) c.marked->set_a(gobject::a_removal_mark, true);
    EXPECT_EQ(static_cast<MechanicsObject&>(*mass).TakeMarkFromTargets(), c.mass);
    EXPECT_EQ(static_cast<MechanicsObject&>(*motor).TakeMarkFromTargets(), c.motor);
    EXPECT_EQ(static_cast<MechanicsObject&>(*free).TakeMarkFromTargets(), c.free);
    EXPECT_EQ(mass->has_a(gobject::a_removal_mark), c.mass);
    EXPECT_EQ(motor->has_a(gobject::a_removal_mark), c.motor);
    // The figure is shared by all rows, so the target's mark is removed too; otherwise later rows
    // would see two marked targets.
    if (c.marked) c.marked->set_a(gobject::a_removal_mark, false);
  }
}

TEST(MechanicsObjects, AConstructorRefusesAMissingTarget) {
  ChainFigure f({{0.5, 1.0, 2.0}}, false);
  const SymVector zero(SymScalar(0), SymScalar(0), false);
  EXPECT_THROW(MassObject(gobject_ptr(), SymScalar(1)), MechanicsTargetError);
  EXPECT_THROW(FreeConstraint(gobject_ptr(), f.model()), MechanicsTargetError);
  EXPECT_THROW(Motor(f.model(), gobject_ptr(), SymScalar(1), SymScalar(0)), MechanicsTargetError);
  EXPECT_THROW(AppliedVelocity(f.model(), gobject_ptr(), zero, zero), MechanicsTargetError);
  const RefCountPtr<SpringDamperActuator> none;
  EXPECT_THROW(AppliedTorque(gobject_ptr(), SymScalar(1)), MechanicsTargetError);
  EXPECT_THROW(SpringDamperActuatorForceObject(f.origin, gobject_ptr(), none),
               MechanicsTargetError);
  // Both lines are present here, so the null element alone has to cause the throw.
  EXPECT_THROW(RotationalSpringDamperActuatorForceObject(f.lines[0], f.lines[0], none),
               MechanicsTargetError);
}

// A mass given by a user variable follows it; a plain number keeps working after every reset
// of its binding. The condition is bound once: one expression vertex for it, one for the mass.
TEST(MechanicsObjects, TheMassFollowsItsBoundExpression) {
  ChainFigure f({{0.5, 1.0, 2.0}}, false);
  SymScalar m = f.Variable(L"mu", 3.0);
  const gobject_ptr mass(new MassObject(f.points[0], m));
  auto& object = static_cast<MassObject&>(*mass);
  object.SetCondition(f.Variable(L"shown", 1.0));
  // Used just in the failure message below, to show how many variable objects AddForce brought in.
  const std::int32_t before = f.engine.variables().objects().count();
  // The bindings are checked after this call with ASSERT, since MagnitudeBinding() is dereferenced
  // further down and a null one must end the test.
  ASSERT_TRUE(f.model().AddForce(mass));
  ASSERT_TRUE(object.MagnitudeBinding());
  ASSERT_TRUE(object.HasBinding());
  std::int32_t expressions = 0;
  f.engine.variables().objects().for_each([&](gobject& o) {
    if (o.kind() == gk_expression) ++expressions;
  });
  EXPECT_EQ(expressions, 2) << f.engine.variables().objects().count() - before;
  EXPECT_DOUBLE_EQ(object.NumericMagnitude().value, 3.0);
  // The new number goes to the bound vertex, not to the mass. UpdateValues then carries it over,
  // and the magnitude goes from 3 to 5.5.
  object.MagnitudeBinding()->set_numeric(ZQReal(5.5));
  f.model().UpdateValues(f.engine);
  EXPECT_DOUBLE_EQ(object.NumericMagnitude().value, 5.5);

  const gobject_ptr plain(new MassObject(f.points[0], SymScalar(ZQReal(1.5))));
  ASSERT_TRUE(f.model().AddForce(plain));
  auto& constant = static_cast<MassObject&>(*plain);
  // A plain number needs no vertex, so there is no magnitude binding, and the rounds below must
  // keep returning 1.5 without one.
  EXPECT_FALSE(constant.MagnitudeBinding());
  for (int i = 0; i < 3; ++i) {
    constant.ResetBinding(f.engine);
    f.model().UpdateValues(f.engine);
    EXPECT_DOUBLE_EQ(constant.NumericMagnitude().value, 1.5);
  }
  // A numeric mass is readable at once, with no UpdateValues in between.
  constant.SetMass(SymScalar(4));
  EXPECT_DOUBLE_EQ(constant.NumericMagnitude().value, 4.0);
  // A symbolic mass does not touch the stored number right away: it still reads 4 after the call,
  // not a value of the variable.
  constant.SetMass(m);
  EXPECT_DOUBLE_EQ(constant.NumericMagnitude().value, 4.0);
}

}  // namespace
