// Newton iteration for square systems F(x) = target, and the small vectors it works with.
#include "engine/simplify/MVNewtonSolver.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/AlgebraCancel.h"
#include "engine/core/solve_linear_system.h"
#include "engine/simplify/MVEvaluator.h"

ZQRealVector& ZQRealVector::operator-=(const ZQRealVector& other) {
  const std::size_t n = std::min(values_.size(), other.values_.size());
  for (std::size_t i = 0; i < n; ++i) values_[i] = values_[i] - other.values_[i];
  return *this;
}

ZQReal ZQRealVector::Norm() const {
  ZQReal sum(0);
  for (const ZQReal& v : values_) sum = sum + abs(v);
  return sum;
}

void ZQRealVector::CopyTo(ZQReal* out) const {
  std::copy(values_.begin(), values_.end(), out);
}

int MVNewtonSolver::Solve(const ZQReal* target, ZQReal* start, int maximum, ZQReal tolF,
                          ZQReal tolX) {
  const int n = evaluator->Dimension();
  if (n <= 0) return 1;
  ZQRealVector jacobian(n * n), values(n), dx(n);
  ZQRealVector x(start, n);
  const ZQRealVector t(target, n);
  for (int iteration = 0; iteration < maximum; ++iteration) {
    AlgebraCancel::CheckCancel();
    evaluator->Evaluate(x.Data(), values.Data(), jacobian.Data());
    values -= t;
    const ZQReal residual = values.Norm();
    if (!residual.IsFinite()) return 1;
    if (residual < tolF) {
      x.CopyTo(start);
      return 2;
    }
    std::int32_t singular = 0;
    solve_linear_system(n, jacobian.Data(), values.Data(), dx.Data(), singular, n);
    // No step can be taken from a singular Jacobian: the iteration stops here.
    if (singular != 0) return 1;
    x -= dx;
    if (dx.Norm() < tolX) {
      x.CopyTo(start);
      return 2;
    }
  }
  return 1;
}
