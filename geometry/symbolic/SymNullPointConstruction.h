// The free point or free circle: fresh symbols carrying its current numbers.
#pragma once

#include "geometry/solver/construction.h"
#include "geometry/symbolic/SymConstructionStep.h"

// A free point takes its symbols from the context's frame (the first may pin the frame); a free
// circle gets two coordinate symbols, and a radius symbol when its radius is free, and is not
// symbolically determined by them.
class SymNullPointConstruction : public SymConstructionStep<null_construction> {
 public:
  using SymConstructionStep::SymConstructionStep;

  void compute() override;
  // One of the steps NumbersAloneStep lists, answered without its casts.
  bool numbers_alone() const override { return true; }
  // A free position: the first pins where the frame lies, a further one leaves a direction free.
  void report_flags(std::uint8_t& first, std::uint8_t& second) override;
};
