// The damper law of a spring-damper-actuator element: F = -c v.
#pragma once

#include "geometry/mechanics/MechanicsObject.h"

class Damper : public MechanicsObject {
 public:
  explicit Damper(const SymScalar& coefficient);

  std::int32_t kind() const override { return gk_damper; }
  void BindExpression(figure_engine& engine) override { BindMagnitude(engine, coefficient_); }
  SymScalar SymbolicMagnitude() const override { return coefficient_; }
  void SetNumericMagnitude(const ZQReal& v) override;
  ZQReal NumericMagnitude() const override { return numericCoefficient_; }

  SymScalar ForceLaw(const SymScalar& v) const;
  ZQReal NumericForceLaw(const ZQReal& v) const;

  // The number follows only a coefficient without variables.
  void SetCoefficient(const SymScalar& c);
  const SymScalar& Coefficient() const { return coefficient_; }

 private:
  SymScalar coefficient_;
  ZQReal numericCoefficient_;
};
