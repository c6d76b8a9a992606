// The symbolic perpendicular bisector of two points.
#pragma once

#include "geometry/solver/construct_reflection.h"
#include "geometry/symbolic/SymConstructionStep.h"

class SymConstructPerpendicularBisector
    : public SymConstructionStep<construct_perpendicular_bisector> {
 public:
  using SymConstructionStep::SymConstructionStep;

  void compute() override;
};
