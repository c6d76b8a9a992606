// The work the trigonometric and exponential combination walks may spend on one expression.
#pragma once

#include <cstdint>

#include "engine/nodes/SymScalar.h"

// Pairing the factors of a product rewrites it into a sum and walks that sum again, so the
// walks over nested products (the derivative of a deeply nested sine) grow exponentially with
// the depth while their results only grow longer. A budget installed for the walk over one
// expression allows work in proportion to its size; past it the combination is refused with
// AlgebraException(kTooLarge), and the caller keeps its input. Per thread; a budget installed
// while another is in force leaves the outer one in charge.
class CombineBudget {
 public:
  // A unit is a node of an intermediate result; the allowance per node of the expression, and
  // that of any expression, however small.
  static constexpr std::int64_t kUnitsPerNode = 16;
  static constexpr std::int64_t kBaseUnits = 4096;

  explicit CombineBudget(const SymScalar& expression);
  ~CombineBudget();
  CombineBudget(const CombineBudget&) = delete;
  CombineBudget& operator=(const CombineBudget&) = delete;

  // Takes units from the budget in force, polling the cancel hook; throws when it runs out.
  // Without a budget in force only the cancel hook is polled.
  static void Spend(std::int64_t units);
  // Spends the node count of an intermediate result.
  static void SpendOn(const SymScalar& result);

 private:
  bool installed_ = false;
};
