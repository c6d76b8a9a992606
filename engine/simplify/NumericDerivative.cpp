// Numeric derivatives: the chord gradient of a function about a point and its limit.
#include "engine/simplify/NumericDerivative.h"

#include <algorithm>

#include "engine/simplify/NumericLimit.h"

ZQChordGradient::ZQChordGradient(const ZQFunction* f, const ZQReal& x0)
    : function_(f), x0_(x0), f0_(f->Evaluate(x0)) {}

ZQReal ZQChordGradient::Evaluate(ZQReal x) const {
  return (function_->Evaluate(x) - f0_) * (x - x0_).Reciprocal();
}

std::unique_ptr<ZQFunction> ZQChordGradient::Clone() const {
  return std::make_unique<ZQChordGradient>(function_, x0_);
}

ZQApproximateDerivative::ZQApproximateDerivative(const ZQFunction* f, std::int32_t order)
    : function_(f), order_(std::max<std::int32_t>(order, 1)) {}

ZQReal ZQApproximateDerivative::Evaluate(ZQReal x) const {
  if (order_ == 1) {
    const ZQChordGradient gradient(function_, x);
    return NumericLimit(&gradient, x, 0).Value().value;
  }
  const ZQApproximateDerivative previous(function_, order_ - 1);
  const ZQChordGradient gradient(&previous, x);
  return NumericLimit(&gradient, x, 0).Value().value;
}

std::unique_ptr<ZQFunction> ZQApproximateDerivative::Clone() const {
  return std::make_unique<ZQApproximateDerivative>(function_, 1);
}
