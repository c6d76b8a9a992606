// The symbolic point (or circle centre) at a focus of a conic.
#pragma once

#include "geometry/solver/construct_conic_point.h"
#include "geometry/symbolic/SymConstructionStep.h"

// The exact focus of the conic's exact value, the one at the numeric focus the numeric step put
// the target on; a parabola's foci are its vertex and its focus. A conic of no canonical kind
// gives no position; a conic without an exact value leaves the target its numbers.
class SymConstructCConicFocus : public SymConstructionStep<construct_c_conic_focus> {
 public:
  SymConstructCConicFocus(SymFormula* formulas, gobject* target, edge* relation)
      : SymConstructionStep(formulas, target, relation), relation_(relation) {}
  void compute() override;
  void after_compute() override {}

 private:
  edge_ptr relation_;
};
