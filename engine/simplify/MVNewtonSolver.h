// Newton iteration for square systems F(x) = target, and the small vectors it works with.
#pragma once

#include <vector>

#include "engine/core/ZQReal.h"

class MVEvaluator;

// n extended reals with the 1-norm.
class ZQRealVector {
 public:
  explicit ZQRealVector(int n) : values_(n > 0 ? n : 0, ZQReal(0)) {}
  ZQRealVector(const ZQReal* values, int n) : values_(values, values + (n > 0 ? n : 0)) {}

  ZQRealVector& operator-=(const ZQRealVector& other);
  // The sum of the absolute values.
  ZQReal Norm() const;
  void CopyTo(ZQReal* out) const;
  int Size() const { return static_cast<int>(values_.size()); }
  ZQReal* Data() { return values_.data(); }
  const ZQReal* Data() const { return values_.data(); }

 private:
  std::vector<ZQReal> values_;
};

class MVNewtonSolver {
 public:
  // The evaluator is not owned.
  explicit MVNewtonSolver(MVEvaluator* evaluator_) : evaluator(evaluator_) {}

  // At most maximum iterations from the start point; status 2 when |F(x) - target| or the last
  // Newton step falls below its tolerance (1-norms), and x is then written back into start.
  // Status 1 otherwise, start unchanged: no convergence, a singular Jacobian (the step cannot
  // be taken), or values that are not finite. Polls the cancel hook every iteration.
  int Solve(const ZQReal* target, ZQReal* start, int maximum, ZQReal tolF, ZQReal tolX);

  MVEvaluator* evaluator;
};
