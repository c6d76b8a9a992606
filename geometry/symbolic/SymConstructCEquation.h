// The symbolic circle of a circle-equation relation.
#pragma once

#include "geometry/solver/construct_c_radius.h"
#include "geometry/symbolic/SymConstructionStep.h"

class SymConstructCEquation : public SymConstructionStep<construct_c_equation> {
 public:
  using SymConstructionStep::SymConstructionStep;

  void compute() override;
};
