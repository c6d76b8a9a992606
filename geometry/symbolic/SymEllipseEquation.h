// The symbolic conic-equation relation: a conic's six exact coefficients and the typed equation.
#pragma once

#include "geometry/solver/gline_equation.h"
#include "geometry/symbolic/SymEllipse.h"
#include "geometry/symbolic/SymEquationRelation.h"

// The coefficients are homogeneous: the numeric conic's equation is fixed only up to a factor,
// so the numbers fed into bound coefficients are brought to the typed scale.
class SymEllipseEquation : public SymEquationRelation<gellipse_equation> {
 public:
  SymEllipseEquation(gobject* conic, const SymEllipse& value, const SymScalar& equation);

  const SymEllipse& Conic() const { return conic_; }

  // In the conic's order a11, a22, a12, a13, a23, a33; any other index changes nothing.
  void SetComponent(int i, const SymScalar& v) override;
  // Re-evaluated from the current variables; any other index gives a11.
  SymScalar Component(int i) const override;
  // The relation's numeric conic from the six numbers; the exact conic's caches follow it.
  void SetNumericComponents(const std::vector<ZQReal>& numbers) override;
  // The first end's numeric conic (the relation's own without a conic end); 0 outside the six.
  ZQReal NumericComponent(int i) const override;
  bool IsBindable() const override { return true; }

 private:
  SymEllipse conic_;
};
