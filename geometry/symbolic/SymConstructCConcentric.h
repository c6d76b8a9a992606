// The symbolic circles about the centre of a known point or circle: with a free radius, or with
// a radius relation.
#pragma once

#include "geometry/solver/construct_c_concentric.h"
#include "geometry/symbolic/SymConstructionStep.h"

// A free radius becomes a fresh radius symbol carrying the numeric one.
class SymConstructCConcentric : public SymConstructionStep<construct_c_concentric> {
 public:
  using SymConstructionStep::SymConstructionStep;

  void compute() override;
};

class SymConstructCConcentricRadius : public SymConstructionStep<construct_c_concentric_radius> {
 public:
  using SymConstructionStep::SymConstructionStep;

  void compute() override;
};
