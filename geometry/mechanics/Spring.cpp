// The spring law of a spring-damper-actuator element.
#include "geometry/mechanics/Spring.h"

#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/solver/figure_engine.h"

Spring::Spring(const SymScalar& length, const SymScalar& constant)
    : length_(length),
      constant_(constant),
      numericLength_(length.Value()),
      numericConstant_(constant.Value()) {}

// The constant uses the general magnitude binding and the length has one of its own. Both must
// exist before ResetBinding writes the stored numbers into them.
void Spring::BindExpression(figure_engine& engine) {
  BindCondition(engine);
  engine.consolidate_expression(constant_);
  RefCountPtr<gexpression> bound;
  engine.bind_expression(constant_, bound, false);
  magnitudeBinding_ = bound;
  engine.consolidate_expression(length_);
  RefCountPtr<gexpression> second;
  engine.bind_expression(length_, second, false);
  lengthBinding_ = second;
  ResetBinding(engine);
}

// Only the plain numbers are updated; the expressions keep their cached values. A missing binding
// leaves its number as it was.
void Spring::UpdateExpressionValue(figure_engine& engine) {
  UpdateConditionValue(engine);
  if (magnitudeBinding_.Get()) numericConstant_ = figure_engine::numeric_value(*magnitudeBinding_);
  if (lengthBinding_.Get()) numericLength_ = figure_engine::numeric_value(*lengthBinding_);
}

void Spring::ResetBinding(figure_engine& engine) {
  ControlledVisibilityVertex::ResetBinding(engine);
  if (magnitudeBinding_.Get()) magnitudeBinding_->set_numeric(numericConstant_);
  if (lengthBinding_.Get()) lengthBinding_->set_numeric(numericLength_);
}

void Spring::RefreshNumericMagnitude() {
  RefreshConditionValue();
  SymScalar k = constant_, length = length_;
  k.Reevaluate();
  length.Reevaluate();
  // NumericForceLaw reads the value cached in the expression, not the plain number, so the new
  // value is stored in both places.
  constant_.SetCachedValue(k.Value());
  numericConstant_ = k.Value();
  length_.SetCachedValue(length.Value());
  numericLength_ = length.Value();
}

// The force opposes the departure from the free length. With constant 2 and length 5, x = 8 gives
// -2 * (8 - 5) = -6 and x = 3 gives 4.
SymScalar Spring::ForceLaw(const SymScalar& x) const {
  return (-constant_) * (x - length_);
}

ZQReal Spring::NumericForceLaw(const ZQReal& x) const {
  return ZQReal(-constant_.Value().value * (x.value - length_.Value().value));
}

// A constant with variables leaves the previous number in place until a binding or
// RefreshNumericMagnitude delivers a new one; SetLength does the same.
void Spring::SetConstant(const SymScalar& k) {
  constant_ = k;
  if (k.Node() && k.Node()->IsConstantExpression()) numericConstant_ = k.Value();
}

void Spring::SetLength(const SymScalar& length) {
  length_ = length;
  if (length.Node() && length.Node()->IsConstantExpression()) numericLength_ = length.Value();
}
