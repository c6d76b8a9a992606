// The symbolic circle of given radius whose centre is free.
#pragma once

#include "geometry/solver/construct_c_radius.h"
#include "geometry/symbolic/SymConstructionStep.h"

// The centre gets two fresh coordinate symbols carrying its numbers; the radius is the radius
// relation's exact value.
class SymConstructCRadius : public SymConstructionStep<construct_c_radius> {
 public:
  using SymConstructionStep::SymConstructionStep;

  void compute() override;
  // A free centre, as a free point.
  void report_flags(std::uint8_t& first, std::uint8_t& second) override;
};
