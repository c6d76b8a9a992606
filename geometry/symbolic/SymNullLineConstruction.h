// The free line: its direction angle and constant are fresh symbols.
#pragma once

#include "geometry/solver/construction.h"
#include "geometry/symbolic/SymConstructionStep.h"

class SymNullLineConstruction : public SymConstructionStep<null_construction> {
 public:
  using SymConstructionStep::SymConstructionStep;

  void compute() override;
  // A free line leaves a free position and a free direction.
  void report_flags(std::uint8_t& first, std::uint8_t& second) override;
};
