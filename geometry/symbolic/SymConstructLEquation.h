// The symbolic line of a line-equation relation.
#pragma once

#include "geometry/solver/construct_l_dir.h"
#include "geometry/symbolic/SymConstructionStep.h"

// The equation's exact line, reversed when the numeric step keeps the target's orientation by
// reversing the equation's.
class SymConstructLEquation : public SymConstructionStep<construct_l_equation> {
 public:
  using SymConstructionStep::SymConstructionStep;

  void compute() override;
};
