// The symbolic line with a given direction at a distance from a known point or circle.
#pragma once

#include "geometry/solver/construct_l_dir.h"
#include "geometry/symbolic/SymConstructionStep.h"

class SymConstructLDirD : public SymConstructionStep<construct_l_dir_d> {
 public:
  using SymConstructionStep::SymConstructionStep;

  void compute() override;
};
