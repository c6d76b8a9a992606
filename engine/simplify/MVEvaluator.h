// Evaluators of n functions of n variables with their Jacobian, for Newton steps.
#pragma once

#include "engine/core/ZQReal.h"

class MVEvaluator {
 public:
  virtual ~MVEvaluator() = default;

  virtual int Dimension() const = 0;
  // Fills values (n) with F(x) and jacobian (n * n, row by row: row i holds the derivatives of
  // F_i) with J(x) at the point x (n).
  virtual void Evaluate(const ZQReal* x, ZQReal* values, ZQReal* jacobian) = 0;
};
