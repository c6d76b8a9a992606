// A spring-damper-actuator between two points.
#pragma once

#include "geometry/mechanics/SpringDamperActuator.h"
#include "geometry/mechanics/TwoPointForce.h"

// The magnitude is the element's law of the separation and its rate. The element's values
// are bound and updated through this object, after its own condition.
class SpringDamperActuatorForceObject : public TwoPointForce {
 public:
  SpringDamperActuatorForceObject(const gobject_ptr& first, const gobject_ptr& second,
                                  const RefCountPtr<SpringDamperActuator>& element);

  std::int32_t kind() const override { return gk_spring_damper_actuator_force; }
  void BindExpression(figure_engine& engine) override;
  void UpdateExpressionValue(figure_engine& engine) override;
  void ResetBinding(figure_engine& engine) override;
  void RefreshNumericMagnitude() override;

  SymScalar SymbolicForce(const MechanicsParameters& parameters) override;
  ZQReal NumericForce(const MechanicsParameters& parameters) override;

  SpringDamperActuator& Element() const { return *element_; }
  // A new element in place of the held one; a null one is refused.
  void SetElement(const RefCountPtr<SpringDamperActuator>& element) {
    if (element) element_ = element;
  }

 private:
  RefCountPtr<SpringDamperActuator> element_;
};

// d/dt of a stored coordinate without normalising it first.
SymScalar TimeRateOf(const SymScalar& x, const MechanicsParameters& parameters);
