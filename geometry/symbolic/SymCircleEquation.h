// The symbolic circle-equation relation: x² + y² + D x + E y + F = 0 with exact coefficients.
#pragma once

#include "geometry/solver/gline_equation.h"
#include "geometry/symbolic/SymCircle.h"
#include "geometry/symbolic/SymEquationRelation.h"

// D, E and F are bound but never rescaled: the leading coefficients are fixed at 1.
class SymCircleEquation : public SymEquationRelation<gcircle_equation> {
 public:
  SymCircleEquation(gobject* circle, const SymCircle& value, const SymScalar& equation);

  const SymCircle& Circle() const { return circle_; }

  // 0 D, 1 E, 2 F; the circle's centre and radius follow.
  void SetComponent(int i, const SymScalar& v) override;
  // 0 D, 1 E, 2 F, any other index the radius.
  SymScalar Component(int i) const override;
  // Centre (-D/2, -E/2); a negative squared radius gives radius 0.
  void SetNumericComponents(const std::vector<ZQReal>& numbers) override;
  // From the first end's circle: 0 D, 1 E, 2 F, any other index the radius.
  ZQReal NumericComponent(int i) const override;
  bool IsBindable() const override { return false; }

 private:
  SymCircle circle_;
};
