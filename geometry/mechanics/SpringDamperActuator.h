// A spring-damper-actuator element: the sum of the laws of its enabled parts.
#pragma once

#include "engine/core/RefCountObject.h"
#include "geometry/mechanics/Actuator.h"
#include "geometry/mechanics/Damper.h"
#include "geometry/mechanics/MechanicsObject.h"
#include "geometry/mechanics/Spring.h"

// Each part may be missing; a part that is held can be disabled, which takes it out of the
// laws and of the forwarded expression calls. The parts are visited spring, damper, actuator.
class SpringDamperActuator : public MechanicsObject {
 public:
  SpringDamperActuator(const RefCountPtr<Spring>& spring, const RefCountPtr<Damper>& damper,
                       const RefCountPtr<Actuator>& actuator);

  std::int32_t kind() const override { return gk_spring_damper_actuator; }
  void BindExpression(figure_engine& engine) override;
  void UpdateExpressionValue(figure_engine& engine) override;
  void ResetBinding(figure_engine& engine) override;
  void RefreshNumericMagnitude() override;

  // Of the coordinate x (separation or relative angle) and its rate v.
  SymScalar ForceLaw(const SymScalar& x, const SymScalar& v) const;
  // Refreshes the parts' values first.
  ZQReal NumericForceLaw(const ZQReal& x, const ZQReal& v);

  Spring* GetSpring() const { return spring_.Get(); }
  Damper* GetDamper() const { return damper_.Get(); }
  Actuator* GetActuator() const { return actuator_.Get(); }
  bool SpringEnabled() const { return springEnabled_ != 0; }
  bool DamperEnabled() const { return damperEnabled_ != 0; }
  bool ActuatorEnabled() const { return actuatorEnabled_ != 0; }
  void SetSpringEnabled(bool on) { springEnabled_ = on ? 1 : 0; }
  void SetDamperEnabled(bool on) { damperEnabled_ = on ? 1 : 0; }
  void SetActuatorEnabled(bool on) { actuatorEnabled_ = on ? 1 : 0; }

  // Each acts on its part when the part is held, enabled or not.
  void SetSpringConstant(const SymScalar& k);
  void SetSpringLength(const SymScalar& length);
  void SetDamperCoefficient(const SymScalar& c);
  void SetActuatorForce(const SymScalar& force);
  void SetActuatorDistance(const SymScalar& d);
  void SetActuatorVelocity(const SymScalar& v);

 private:
  template <class F>
  void EachEnabledPart(F&& f);

  RefCountPtr<Spring> spring_;
  RefCountPtr<Damper> damper_;
  RefCountPtr<Actuator> actuator_;
  std::uint8_t springEnabled_;
  std::uint8_t damperEnabled_;
  std::uint8_t actuatorEnabled_;
};
