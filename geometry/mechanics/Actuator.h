// The actuator law of a spring-damper-actuator element: a given expression in a distance
// symbol d and a velocity symbol v.
#pragma once

#include "geometry/mechanics/MechanicsObject.h"

class Actuator : public MechanicsObject {
 public:
  Actuator(const SymScalar& force, const SymScalar& distance, const SymScalar& velocity);

  std::int32_t kind() const override { return gk_actuator; }
  void BindExpression(figure_engine& engine) override { BindMagnitude(engine, force_); }
  SymScalar SymbolicMagnitude() const override { return force_; }
  void SetNumericMagnitude(const ZQReal& v) override;
  ZQReal NumericMagnitude() const override { return numericForce_; }

  // F with d := x and v := the rate, deep-normalised.
  SymScalar ForceLaw(const SymScalar& x, const SymScalar& v) const;
  ZQReal NumericForceLaw(const ZQReal& x, const ZQReal& v) const;

  // The number follows only a force without variables.
  void SetForce(const SymScalar& force);
  void SetDistanceSymbol(const SymScalar& d) { distance_ = d; }
  void SetVelocitySymbol(const SymScalar& v) { velocity_ = v; }
  const SymScalar& Force() const { return force_; }
  const SymScalar& DistanceSymbol() const { return distance_; }
  const SymScalar& VelocitySymbol() const { return velocity_; }

 private:
  SymScalar force_;
  SymScalar distance_;
  SymScalar velocity_;
  ZQReal numericForce_;
};
