// The symbolic tangent line of a curve at a point on it.
#pragma once

#include "geometry/solver/construct_p_on_curve.h"
#include "geometry/symbolic/SymConstructionStep.h"

// The curve's exact tangent at the point's exact curve parameter, turned like the numeric
// tangent; the line's numbers then become the normalised numbers of the exact line. An envelope
// gives no exact line: the numeric tangent stands in and the line is not marked determined.
class SymConstructCurveTangent : public SymConstructionStep<construct_curve_tangent> {
 public:
  SymConstructCurveTangent(SymFormula* formulas, gobject* curve, gobject* point, gobject* target)
      : SymConstructionStep(formulas, curve, point, target), curve_(curve), point_(point) {}
  void compute() override;

 private:
  gobject_ptr curve_;
  gobject_ptr point_;
};
