// The parameter record of a spring-damper-actuator item, and the element built from it.
#pragma once

#include "engine/core/RefCountObject.h"
#include "engine/nodes/SymScalar.h"

class SpringDamperActuator;

struct znSpringDamperActuatorParams {
  void SetSpring(const SymScalar& length, const SymScalar& constant, bool present);
  void GetSpring(SymScalar& length, SymScalar& constant, bool& present) const;
  void SetDamper(const SymScalar& coefficient, bool present);
  void GetDamper(SymScalar& coefficient, bool& present) const;
  void SetActuator(const SymScalar& force, const SymScalar& distance, const SymScalar& velocity,
                   bool present);
  void GetActuator(SymScalar& force, SymScalar& distance, SymScalar& velocity, bool& present) const;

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
