// A spring-damper-actuator between two points.
#include "geometry/mechanics/SpringDamperActuatorForceObject.h"

#include "geometry/mechanics/MechanicsModel.h"
#include "geometry/mechanics/MechanicsParameters.h"
#include "geometry/mechanics/MechanicsTargetError.h"

// Supplies a two-point force with the magnitude of a spring-damper-actuator element, using the
// separation as the coordinate and its time rate as the velocity. The exact magnitude
// differentiates the stored separation by the current time symbol, so RefreshSymbolicGeometry has
// to run first. The numeric one uses the separation and rate that the base class has stored.
SymScalar TimeRateOf(const SymScalar& x, const MechanicsParameters& parameters) {
  return MechanicsModel::DifferentiateNormal(x, parameters.CurrentTimeSymbol());
}

SpringDamperActuatorForceObject::SpringDamperActuatorForceObject(
    const gobject_ptr& first, const gobject_ptr& second,
    const RefCountPtr<SpringDamperActuator>& element)
    : TwoPointForce(first, second), element_(element) {
  // The methods below dereference the element without a test; this check and the one in SetElement
  // keep it non-null.
  if (!element_.Get()) throw MechanicsTargetError();
}

void SpringDamperActuatorForceObject::BindExpression(figure_engine& engine) {
  BindCondition(engine);
  element_->BindExpression(engine);
}

void SpringDamperActuatorForceObject::UpdateExpressionValue(figure_engine& engine) {
  UpdateConditionValue(engine);
  element_->UpdateExpressionValue(engine);
}

void SpringDamperActuatorForceObject::ResetBinding(figure_engine& engine) {
  ControlledVisibilityVertex::ResetBinding(engine);
  element_->ResetBinding(engine);
}

void SpringDamperActuatorForceObject::RefreshNumericMagnitude() {
  RefreshConditionValue();
  element_->RefreshNumericMagnitude();
}

SymScalar SpringDamperActuatorForceObject::SymbolicForce(const MechanicsParameters& parameters) {
  const SymScalar x = StoredSeparation();
  return element_->ForceLaw(x, TimeRateOf(x, parameters));
}

ZQReal SpringDamperActuatorForceObject::NumericForce(const MechanicsParameters&) {
  // The rate is the one left by the last AddNumericTerms, and zero before the first.
  return element_->NumericForceLaw(StoredNumericSeparation(), NumericRate());
}
