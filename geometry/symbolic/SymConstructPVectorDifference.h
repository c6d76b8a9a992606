// The symbolic point at a vector-difference relation's vector from another point.
#pragma once

#include "geometry/solver/construct_p_on_curve.h"
#include "geometry/symbolic/SymConstructionStep.h"

class SymConstructPVectorDifference : public SymConstructionStep<construct_p_vector_difference> {
 public:
  using SymConstructionStep::SymConstructionStep;

  void compute() override;
};
