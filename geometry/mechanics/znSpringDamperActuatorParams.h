// The parameter record of a spring-damper-actuator item, and the element built from it.
#pragma once

#include "engine/core/RefCountObject.h"
#include "engine/nodes/SymScalar.h"

class SpringDamperActuator;
class figure_engine;

struct znSpringDamperActuatorParams {
  void SetSpring(const SymScalar& length, const SymScalar& constant, bool present);
  void GetSpring(SymScalar& length, SymScalar& constant, bool& present) const;
  void SetDamper(const SymScalar& coefficient, bool present);
  void GetDamper(SymScalar& coefficient, bool& present) const;
  void SetActuator(const SymScalar& force, const SymScalar& distance, const SymScalar& velocity,
                   bool present);
  void GetActuator(SymScalar& force, SymScalar& distance, SymScalar& velocity, bool& present) const;

  // Defaults named by the engine, each new variable of value 1 one of the figure's: a spring
  // constant and a natural length, a damping coefficient, an actuator force with the distance
  // "_d" and velocity "_v" of value 0, which are no figure variables. Nothing without an engine.
  void SetDefaultSpring(figure_engine* engine, bool present);
  void SetDefaultDamper(figure_engine* engine, bool present);
  void SetDefaultActuator(figure_engine* engine, bool present);
  // All three, each absent.
  void SetDefaults(figure_engine* engine);

  // The three parts from the values, the element of the three, its enabled flags the record's.
  RefCountPtr<SpringDamperActuator> MakeElement() const;

  bool springPresent = false;
  bool damperPresent = false;
  bool actuatorPresent = false;
  SymScalar springLength{0};
  SymScalar springConstant{0};
  SymScalar damperCoefficient{0};
  SymScalar actuatorForce{0};
  SymScalar actuatorDistance{0};
  SymScalar actuatorVelocity{0};
};
