// The symbolic midpoint step of a three-point congruence: the congruence vertex holds the exact
// perpendicular bisector of the two ends.
#pragma once

#include "geometry/solver/construct_congruence_midpoint.h"
#include "geometry/symbolic/SymConstructionStep.h"

class SymConstructCongruenceMidpoint : public SymConstructionStep<construct_congruence_midpoint> {
 public:
  using SymConstructionStep::SymConstructionStep;

  void compute() override;
};
