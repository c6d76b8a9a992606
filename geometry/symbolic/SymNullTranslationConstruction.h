// The free translation: two fresh symbols carrying its numeric vector.
#pragma once

#include "geometry/solver/construction.h"
#include "geometry/symbolic/SymConstructionStep.h"

// Its vector is free, not derived: the translation is not symbolically determined by it.
class SymNullTranslationConstruction : public SymConstructionStep<null_construction> {
 public:
  using SymConstructionStep::SymConstructionStep;

  void compute() override;
};
