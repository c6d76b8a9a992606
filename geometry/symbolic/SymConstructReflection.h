// The symbolic mirror image of a point or line in a bisector line.
#pragma once

#include "geometry/solver/construct_reflection.h"
#include "geometry/symbolic/SymConstructionStep.h"

class SymConstructReflection : public SymConstructionStep<construct_reflection> {
 public:
  using SymConstructionStep::SymConstructionStep;

  void compute() override;
};
