// The symbolic line parallel to a known line at a distance.
#pragma once

#include "geometry/solver/construct_l_d.h"
#include "geometry/symbolic/SymConstructionStep.h"

// On the side and with the orientation the numeric step read from the figure.
class SymConstructLParallelD : public SymConstructionStep<construct_l_parallel_d> {
 public:
  using SymConstructionStep::SymConstructionStep;

  void compute() override;
};
