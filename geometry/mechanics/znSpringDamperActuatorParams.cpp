// The parameter record of a spring-damper-actuator item.
#include "geometry/mechanics/znSpringDamperActuatorParams.h"

#include "geometry/solver/figure_engine.h"

#include "geometry/mechanics/SpringDamperActuator.h"

// The setters only store: nothing is checked, and the values are kept even when the flag is false.
// Elements made earlier are not updated; MakeElement reads the record when it is called.
void znSpringDamperActuatorParams::SetSpring(const SymScalar& length, const SymScalar& constant,
                                             bool present) {
  springLength = length;
  springConstant = constant;
  springPresent = present;
}

// Overwrites all three arguments whatever the flag says, so callers must test present before
// treating the values as an active spring.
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

// Each call allocates a new element with its own three parts, so switching a part in one element
// leaves the others alone.
RefCountPtr<SpringDamperActuator> znSpringDamperActuatorParams::MakeElement() const {
  const RefCountPtr<Spring> spring(new Spring(springLength, springConstant));
  const RefCountPtr<Damper> damper(new Damper(damperCoefficient));
  const RefCountPtr<Actuator> actuator(
      new Actuator(actuatorForce, actuatorDistance, actuatorVelocity));
  RefCountPtr<SpringDamperActuator> element(new SpringDamperActuator(spring, damper, actuator));
  // The constructor takes no flags and a held part starts enabled, so without these calls a part
  // marked absent would still add its force.
  element->SetSpringEnabled(springPresent);
  element->SetDamperEnabled(damperPresent);
  element->SetActuatorEnabled(actuatorPresent);
  return element;
}

namespace znSpringDamperActuatorParamsFile {

// A new figure variable of value 1 with the engine's next name of the kind.
SymScalar NewFigureVariable(figure_engine& engine, std::int32_t kind) {
  // Each call adds another variable to the engine; none is looked up or reused.
  SymScalar variable(engine.next_name(kind, false), ZQReal(1.0), true);
  engine.variables().variables().Add(variable);
  return variable;
}

}  // namespace znSpringDamperActuatorParamsFile

// With a null engine the record stays as it was, and present is ignored too.
void znSpringDamperActuatorParams::SetDefaultSpring(figure_engine* engine, bool present) {
  if (!engine) return;
  // The constant is named and added before the length, the reverse of SetSpring's argument order.
  // Swapping the two lines would change the order in the figure's variable list.
  const SymScalar constant = znSpringDamperActuatorParamsFile::NewFigureVariable(*engine, 25);
  const SymScalar length = znSpringDamperActuatorParamsFile::NewFigureVariable(*engine, 23);
  SetSpring(length, constant, present);
}

void znSpringDamperActuatorParams::SetDefaultDamper(figure_engine* engine, bool present) {
  if (!engine) return;
  SetDamper(znSpringDamperActuatorParamsFile::NewFigureVariable(*engine, 24), present);
}

void znSpringDamperActuatorParams::SetDefaultActuator(figure_engine* engine, bool present) {
  if (!engine) return;
  // The default force is a plain variable that mentions neither _d nor _v, so the law is the same
  // at every distance and rate until a force in those symbols is set.
  const SymScalar force = znSpringDamperActuatorParamsFile::NewFigureVariable(*engine, 9);
  // The actuator's own symbols: the law reads them, the figure's variables never hold them.
  SetActuator(force, SymScalar(std::wstring(L"_d"), ZQReal(0.0), false),
              SymScalar(std::wstring(L"_v"), ZQReal(0.0), false), present);
}

// Adds four variables to the figure, and four more on each further call. All flags end up false,
// so an element made from the record holds three parts and exerts no force until one is enabled.
void znSpringDamperActuatorParams::SetDefaults(figure_engine* engine) {
  SetDefaultSpring(engine, false);
  SetDefaultDamper(engine, false);
  SetDefaultActuator(engine, false);
}
