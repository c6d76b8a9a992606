// The symbolic line with a given direction and a free offset.
#pragma once

#include "geometry/solver/construct_l_dir.h"
#include "geometry/symbolic/SymConstructionStep.h"

class SymConstructLDir : public SymConstructionStep<construct_l_dir> {
 public:
  using SymConstructionStep::SymConstructionStep;

  void compute() override;
};
