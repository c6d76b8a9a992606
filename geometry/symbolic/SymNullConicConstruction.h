// The free conic: six fresh symbols carrying its numeric coefficients.
#pragma once

#include "geometry/solver/construction.h"
#include "geometry/symbolic/SymConstructionStep.h"

class SymNullConicConstruction : public SymConstructionStep<null_construction> {
 public:
  using SymConstructionStep::SymConstructionStep;

  void compute() override;
};
