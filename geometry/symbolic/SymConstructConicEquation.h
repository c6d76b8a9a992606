// The symbolic conic placed by the equation relation that carries it.
#pragma once

#include "geometry/solver/construct_ellipse_equation.h"
#include "geometry/symbolic/SymConstructionStep.h"

// The relation's exact conic, of the type the numeric conic has, its second point on the side of
// the first axis the target had; the target's numbers then become that conic's.
class SymConstructConicEquation : public SymConstructionStep<construct_ellipse_equation> {
 public:
  SymConstructConicEquation(SymFormula* formulas, gobject* target, edge* equation)
      : SymConstructionStep(formulas, target, equation), relation_(equation) {}
  void compute() override;

 private:
  edge_ptr relation_;
};
