// The symbolic end-point step of a congruence: the copied length becomes the link's exact value
// and the congruence vertex the exact point it stands at.
#pragma once

#include <memory>

#include "geometry/solver/construct_congruence_endpoint.h"
#include "geometry/symbolic/SymConstructionStep.h"

// The step's target is the link; the congruence vertex is what it marks.
class SymConstructCongruenceEndpoint : public SymConstructionStep<construct_congruence_endpoint> {
 public:
  using SymConstructionStep::SymConstructionStep;

  void compute() override;
  void skip() override;
};

class SymFormula;

// The exact twin of a congruence's numeric step, with the same objects; a step of another kind
// is handed back as it is.
std::unique_ptr<construction> ExactCongruenceStep(std::unique_ptr<construction> numeric,
                                                  SymFormula* formulas);
