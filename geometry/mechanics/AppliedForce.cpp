// A force vector given by the user, acting at one point.
#include "geometry/mechanics/AppliedForce.h"

#include "engine/nodes/RValue.h"
#include "geometry/solver/figure_engine.h"

// Holds a force as two component expressions plus a pair of stored numbers. Binding hands each
// component to the engine, updates bring the engine's numbers back through SetNumericForce, and
// ResetBinding pushes the stored numbers the other way.
AppliedForce::AppliedForce(const gobject_ptr& target, const SymVector& force)
    : PointForce(target),
      force_(force),
      numericForce_(force.GetX().Value(), force.GetY().Value()) {}

s_vector AppliedForce::NumericForce(const MechanicsParameters&) {
  return s_vector(force_.GetX().Value(), force_.GetY().Value());
}

void AppliedForce::BindExpression(figure_engine& engine) {
  BindCondition(engine);
  SymScalar x = force_.GetX(), y = force_.GetY();
  engine.consolidate_expression(x);
  RefCountPtr<gexpression> first;
  engine.bind_expression(x, first, false);
  magnitudeBinding_ = first;
  engine.consolidate_expression(y);
  RefCountPtr<gexpression> second;
  engine.bind_expression(y, second, false);
  secondBinding_ = second;
  // The components were worked on as local copies, so the vector is rebuilt from them before the
  // bindings receive the stored numbers.
  force_ = SymVector(x, y, false);
  ResetBinding(engine);
}

void AppliedForce::UpdateExpressionValue(figure_engine& engine) {
  UpdateConditionValue(engine);
  // Both bindings are needed; with either one absent, both components are re-evaluated from their
  // expressions instead.
  if (!magnitudeBinding_.Get() || !secondBinding_.Get()) {
    RefreshNumericMagnitude();
    return;
  }
  SetNumericForce(s_vector(figure_engine::numeric_value(*magnitudeBinding_),
                           figure_engine::numeric_value(*secondBinding_)));
}

void AppliedForce::ResetBinding(figure_engine& engine) {
  ControlledVisibilityVertex::ResetBinding(engine);
  if (magnitudeBinding_.Get()) magnitudeBinding_->set_numeric(numericForce_.x);
  if (secondBinding_.Get()) secondBinding_->set_numeric(numericForce_.y);
}

void AppliedForce::RefreshNumericMagnitude() {
  RefreshConditionValue();
  SymScalar x = force_.GetX(), y = force_.GetY();
  x.Reevaluate();
  y.Reevaluate();
  SetNumericForce(s_vector(x.Value(), y.Value()));
}

// Components are judged separately: with stored numbers (1, 7), a new force (3, 2a) leaves (3, 7).
// A component without a node also keeps its old number.
void AppliedForce::SetForce(const SymVector& force) {
  force_ = force;
  const SymScalar x = force.GetX(), y = force.GetY();
  if (x.Node() && x.Node()->IsConstantExpression()) numericForce_.x = x.Value();
  if (y.Node() && y.Node()->IsConstantExpression()) numericForce_.y = y.Value();
}

void AppliedForce::SetNumericForce(const s_vector& v) {
  SymScalar x = force_.GetX(), y = force_.GetY();
  x.SetCachedValue(v.x);
  y.SetCachedValue(v.y);
  force_ = SymVector(x, y, false);
  numericForce_ = v;
}
