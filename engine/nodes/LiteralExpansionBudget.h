// How much multiplying out one power or product term by term may do.
#pragma once

#include <cstdint>

#include "engine/nodes/SymScalar.h"

// Multiplying out term by term normalises the whole result after every factor, so its work
// grows with the products it forms, not with the terms it ends with: (x+0.5)^200, 201 terms,
// forms some twenty-five thousand, over ten seconds of a sanitizer build. Expansions the packed
// route cannot take (floating-point coefficients, roots, atoms with rules of their own such as
// abs(q)^2 = q^2) spend from this budget, one per power or product being multiplied out, and
// are refused with AlgebraException(kTooLarge) past it: about two seconds of a sanitizer
// build, a tenth of a second of a release build.
class LiteralExpansionBudget {
 public:
  static constexpr std::int64_t kMaxProducts = 8192;

  // Counts the products of multiplying the two (terms of the one by terms of the other),
  // throwing once the count passes kMaxProducts.
  void Spend(const SymScalar& left, const SymScalar& right);

 private:
  std::int64_t spent_ = 0;
};
