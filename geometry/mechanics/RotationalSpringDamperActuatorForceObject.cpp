// A rotational spring-damper-actuator between two lines.
#include "geometry/mechanics/RotationalSpringDamperActuatorForceObject.h"

#include "geometry/mechanics/MechanicsTargetError.h"
#include "geometry/mechanics/SpringDamperActuatorForceObject.h"

// The element is held by a counted reference. It must not be null, since the other methods use it
// without a test.
RotationalSpringDamperActuatorForceObject::RotationalSpringDamperActuatorForceObject(
    const gobject_ptr& first, const gobject_ptr& second,
    const RefCountPtr<SpringDamperActuator>& element)
    : TwoLineTorque(first, second), element_(element) {
  if (!element_.Get()) throw MechanicsTargetError();
}

// The condition belongs to this object and the magnitudes to the element, so each binding step is
// done once for each of them.
void RotationalSpringDamperActuatorForceObject::BindExpression(figure_engine& engine) {
  BindCondition(engine);
  element_->BindExpression(engine);
}

void RotationalSpringDamperActuatorForceObject::UpdateExpressionValue(figure_engine& engine) {
  UpdateConditionValue(engine);
  element_->UpdateExpressionValue(engine);
}

void RotationalSpringDamperActuatorForceObject::ResetBinding(figure_engine& engine) {
  ControlledVisibilityVertex::ResetBinding(engine);
  element_->ResetBinding(engine);
}

void RotationalSpringDamperActuatorForceObject::RefreshNumericMagnitude() {
  RefreshConditionValue();
  element_->RefreshNumericMagnitude();
}

// The angle between the lines takes the place of the element's length, and its time rate that of
// the speed. The rate is derived from the same stored expression, so both arguments describe one
// angle.
SymScalar RotationalSpringDamperActuatorForceObject::SymbolicTorque(
    const MechanicsParameters& parameters) {
  const SymScalar phi = StoredAngle();
  return element_->ForceLaw(phi, TimeRateOf(phi, parameters));
}

// The parameters are not needed: angle and rate are numbers this object already holds or computes,
// which must be current before the call.
ZQReal RotationalSpringDamperActuatorForceObject::NumericTorque(const MechanicsParameters&) {
  // On the exact angle's branch, so that the two roads agree across the angle 0.
  return element_->NumericForceLaw(ZQReal(branchAngle_), NumericRate());
}
