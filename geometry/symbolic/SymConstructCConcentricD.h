// The symbolic circle about the centre of one known object whose radius one condition on a
// second object fixes.
#pragma once

#include "geometry/solver/construct_c_concentric.h"
#include "geometry/symbolic/SymConstructionStep.h"

class SymConstructCConcentricD : public SymConstructionStep<construct_c_concentric_d> {
 public:
  using SymConstructionStep::SymConstructionStep;

  void compute() override;
};
