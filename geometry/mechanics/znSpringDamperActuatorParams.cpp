// The parameter record of a spring-damper-actuator item.
#include "geometry/mechanics/znSpringDamperActuatorParams.h"

#include "geometry/mechanics/SpringDamperActuator.h"

void znSpringDamperActuatorParams::SetSpring(const SymScalar& length, const SymScalar& constant,
                                             bool present) {
  springLength = length;
  springConstant = constant;
  springPresent = present;
}

void znSpringDamperActuatorParams::GetSpring(SymScalar& length, SymScalar& constant,
                                             bool& present) const {
  length = springLength;
  constant = springConstant;
  present = springPresent;
}

void znSpringDamperActuatorParams::SetDamper(const SymScalar& coefficient, bool present) {
  damperCoefficient = coefficient;
  damperPresent = present;
}

void znSpringDamperActuatorParams::GetDamper(SymScalar& coefficient, bool& present) const {
  coefficient = damperCoefficient;
  present = damperPresent;
}

void znSpringDamperActuatorParams::SetActuator(const SymScalar& force, const SymScalar& distance,
                                               const SymScalar& velocity, bool present) {
  actuatorForce = force;
  actuatorDistance = distance;
  actuatorVelocity = velocity;
  actuatorPresent = present;
}

void znSpringDamperActuatorParams::GetActuator(SymScalar& force, SymScalar& distance,
                                               SymScalar& velocity, bool& present) const {
  force = actuatorForce;
  distance = actuatorDistance;
  velocity = actuatorVelocity;
  present = actuatorPresent;
}

RefCountPtr<SpringDamperActuator> znSpringDamperActuatorParams::MakeElement() const {
  const RefCountPtr<Spring> spring(new Spring(springLength, springConstant));
  const RefCountPtr<Damper> damper(new Damper(damperCoefficient));
  const RefCountPtr<Actuator> actuator(
      new Actuator(actuatorForce, actuatorDistance, actuatorVelocity));
  RefCountPtr<SpringDamperActuator> element(new SpringDamperActuator(spring, damper, actuator));
  element->SetSpringEnabled(springPresent);
  element->SetDamperEnabled(damperPresent);
  element->SetActuatorEnabled(actuatorPresent);
  return element;
}
