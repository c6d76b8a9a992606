// The strategy that tells the run-merging pass which neighbouring operands belong together.
#pragma once

#include "engine/core/SymScalar.h"

// A decomposer sees each operand as coefficient times a common part (or a base to a numeric
// exponent). The run-merging pass adds the coefficients of a run of matching neighbours and
// rebuilds one operand from the sum and the run's first common part.
class TermDecomposer {
 public:
  // The term's coefficient; rest receives what stays common.
  virtual SymScalar Split(SymScalar& rest, const SymScalar& term) = 0;
  // The term's coefficient alone.
  virtual SymScalar Coefficient(const SymScalar& term) = 0;
  // Whether the two terms belong to one run.
  virtual bool Matches(const SymScalar& a, const SymScalar& b) = 0;

 protected:
  ~TermDecomposer() = default;
};
