// The spring law of a spring-damper-actuator element: F = -k (x - L0).
#pragma once

#include "geometry/mechanics/MechanicsObject.h"

// k is the magnitude binding's, L0 the second binding's. The numeric law reads the cached
// values of the expressions; the numeric members follow the bindings.
class Spring : public MechanicsObject {
 public:
  Spring(const SymScalar& length, const SymScalar& constant);

  std::int32_t kind() const override { return gk_spring; }
  void BindExpression(figure_engine& engine) override;
  void UpdateExpressionValue(figure_engine& engine) override;
  void ResetBinding(figure_engine& engine) override;
  void RefreshNumericMagnitude() override;

  SymScalar ForceLaw(const SymScalar& x) const;
  ZQReal NumericForceLaw(const ZQReal& x) const;

  // Numbers follow only values without variables.
  void SetConstant(const SymScalar& k);
  void SetLength(const SymScalar& length);
  const SymScalar& Length() const { return length_; }
  const SymScalar& Constant() const { return constant_; }
  ZQReal NumericLength() const { return numericLength_; }
  ZQReal NumericConstant() const { return numericConstant_; }
  gexpression* LengthBinding() const { return lengthBinding_.Get(); }

 private:
  SymScalar length_;
  SymScalar constant_;
  ZQReal numericLength_;
  ZQReal numericConstant_;
  RefCountPtr<gexpression> lengthBinding_;
};
