// The symbolic line at a distance from one known object, or through a known point.
#pragma once

#include "geometry/solver/construct_l_d.h"
#include "geometry/symbolic/SymConstructionStep.h"

// From a point or circle the direction stays free: the normal's angle is a fresh symbol. From a
// line the target is its parallel at the relation distance.
class SymConstructLD : public SymConstructionStep<construct_l_d> {
 public:
  using SymConstructionStep::SymConstructionStep;

  void compute() override;
  // A line placed around a centre leaves a free direction.
  void report_flags(std::uint8_t& first, std::uint8_t& second) override;
};
