// A spring-damper-actuator element.
#include "geometry/mechanics/SpringDamperActuator.h"

#include "engine/nodes/SymScalarArithmetic.h"

// Adds the laws of up to three parts into one force and passes the expression calls on to those
// parts. Each enable flag starts on exactly when its part is held. The bind, update, reset and
// refresh calls deal with the element's own condition first and then with the enabled parts. The
// symbolic law takes the parts as they stand, while the numeric one refreshes them before it sums.
SpringDamperActuator::SpringDamperActuator(const RefCountPtr<Spring>& spring,
                                           const RefCountPtr<Damper>& damper,
                                           const RefCountPtr<Actuator>& actuator)
    : spring_(spring),
      damper_(damper),
      actuator_(actuator),
      springEnabled_(spring.Get() ? 1 : 0),
      damperEnabled_(damper.Get() ? 1 : 0),
      actuatorEnabled_(actuator.Get() ? 1 : 0) {}

// The pointer is tested as well as the flag, because a setter can turn on the flag of a part that
// is not held. The cast gives f one argument type for all three part classes.
template <class F>
void SpringDamperActuator::EachEnabledPart(F&& f) {
  if (springEnabled_ && spring_.Get()) f(static_cast<MechanicsObject&>(*spring_));
  if (damperEnabled_ && damper_.Get()) f(static_cast<MechanicsObject&>(*damper_));
  if (actuatorEnabled_ && actuator_.Get()) f(static_cast<MechanicsObject&>(*actuator_));
}

void SpringDamperActuator::BindExpression(figure_engine& engine) {
  BindCondition(engine);
  EachEnabledPart([&](MechanicsObject& part) { part.BindExpression(engine); });
}

void SpringDamperActuator::UpdateExpressionValue(figure_engine& engine) {
  UpdateConditionValue(engine);
  EachEnabledPart([&](MechanicsObject& part) { part.UpdateExpressionValue(engine); });
}

void SpringDamperActuator::ResetBinding(figure_engine& engine) {
  ControlledVisibilityVertex::ResetBinding(engine);
  EachEnabledPart([&](MechanicsObject& part) { part.ResetBinding(engine); });
}

void SpringDamperActuator::RefreshNumericMagnitude() {
  RefreshConditionValue();
  EachEnabledPart([](MechanicsObject& part) { part.RefreshNumericMagnitude(); });
}

SymScalar SpringDamperActuator::ForceLaw(const SymScalar& x, const SymScalar& v) const {
  // The sum starts at zero, so an element with no enabled part exerts no force. Parts returning -4
  // and 1.5 give -2.5.
  SymScalar sum(0);
  if (springEnabled_ && spring_.Get()) sum = sum + spring_->ForceLaw(x);
  if (damperEnabled_ && damper_.Get()) sum = sum + damper_->ForceLaw(v);
  if (actuatorEnabled_ && actuator_.Get()) sum = sum + actuator_->ForceLaw(x, v);
  return sum;
}

ZQReal SpringDamperActuator::NumericForceLaw(const ZQReal& x, const ZQReal& v) {
  // The parts compute from cached numbers, so these are brought up to date before any part is
  // asked; this is why the method is not const.
  RefreshNumericMagnitude();
  double sum = 0;
  if (springEnabled_ && spring_.Get()) sum += spring_->NumericForceLaw(x).value;
  if (damperEnabled_ && damper_.Get()) sum += damper_->NumericForceLaw(v).value;
  if (actuatorEnabled_ && actuator_.Get()) sum += actuator_->NumericForceLaw(x, v).value;
  return ZQReal(sum);
}

void SpringDamperActuator::SetSpringConstant(const SymScalar& k) {
  // The enable flag is not consulted, so a constant set while the spring is disabled is already in
  // place when it is enabled again.
  if (spring_.Get()) spring_->SetConstant(k);
}

void SpringDamperActuator::SetSpringLength(const SymScalar& length) {
  if (spring_.Get()) spring_->SetLength(length);
}

void SpringDamperActuator::SetDamperCoefficient(const SymScalar& c) {
  if (damper_.Get()) damper_->SetCoefficient(c);
}

void SpringDamperActuator::SetActuatorForce(const SymScalar& force) {
  if (actuator_.Get()) actuator_->SetForce(force);
}

void SpringDamperActuator::SetActuatorDistance(const SymScalar& d) {
  if (actuator_.Get()) actuator_->SetDistanceSymbol(d);
}

void SpringDamperActuator::SetActuatorVelocity(const SymScalar& v) {
  if (actuator_.Get()) actuator_->SetVelocitySymbol(v);
}
