// The symbolic point, or circle centre, at a coordinates relation's coordinates.
#pragma once

#include "geometry/solver/construct_c_radius.h"
#include "geometry/symbolic/SymConstructionStep.h"

class SymConstructCCoordinates : public SymConstructionStep<construct_c_coordinates> {
 public:
  using SymConstructionStep::SymConstructionStep;

  void compute() override;
};
