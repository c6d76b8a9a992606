// The options of one full substitute-and-simplify call of the background evaluation.
#pragma once

#include <cstdint>

// Passed by value. The background evaluation fills the first four fields from its settings and
// sets the pass for each call (passes 0 to 4 in turn).
struct SimplifyOptions {
  // Handed to the partial-substitution passes: intermediate variables up to this definition
  // size, or whose size times use count stays below the product limit, are inlined.
  std::int32_t sizeLimit = 0;
  std::int32_t productLimit = 0;
  // Non-zero: substitute every intermediate variable and simplify the whole (the full passes).
  std::uint8_t full = 0;
  // Handed to whichever passes run: results may rest on sign assumptions.
  std::uint8_t assumptions = 0;
  // Non-zero: pass 1 replaces the expression by an approximation first; the other passes keep it.
  std::uint8_t approximate = 0;
  // 0 the numeric value, 1 linear, 2 quadratic (SymScalar::Approximate).
  std::int16_t approximationOrder = 0;
  std::int32_t pass = 0;
};
