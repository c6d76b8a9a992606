// The symbolic point dividing two others in a ratio, or an end point from the dividing point and
// the other end.
#pragma once

#include "geometry/solver/construct_mid_point.h"
#include "geometry/symbolic/SymConstructionStep.h"

class SymConstructProportionalpoint : public SymConstructionStep<construct_proportional_point> {
 public:
  using SymConstructionStep::SymConstructionStep;

  void compute() override;
};
