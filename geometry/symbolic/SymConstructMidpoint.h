// The symbolic midpoint of two points, or the far end of a segment from its midpoint and one end.
#pragma once

#include "geometry/solver/construct_mid_point.h"
#include "geometry/symbolic/SymConstructionStep.h"

class SymConstructMidpoint : public SymConstructionStep<construct_mid_point> {
 public:
  using SymConstructionStep::SymConstructionStep;

  void compute() override;
};
