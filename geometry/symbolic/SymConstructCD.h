// The symbolic point or circle centre at a distance from (or on) one known object.
#pragma once

#include "geometry/solver/construct_c_d.h"
#include "geometry/symbolic/SymConstructionStep.h"

// The degree of freedom the condition leaves becomes a fresh symbol carrying the numeric
// figure's value: a distance along a known line, or an angle around a known centre.
class SymConstructCD : public SymConstructionStep<construct_c_d> {
 public:
  using SymConstructionStep::SymConstructionStep;

  void compute() override;
  // As compute reads its direction and fixes the frame's angle, without the exact part.
  void compute_numbers() override;
  // One of the steps NumbersAloneStep lists, answered without its casts.
  bool numbers_alone() const override { return true; }
  // Around a known point or circle the direction stays free.
  void report_flags(std::uint8_t& first, std::uint8_t& second) override;
};
