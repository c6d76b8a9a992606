// An applied velocity on a vector relation.
#include "geometry/mechanics/AppliedVelocity.h"

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/mechanics/MechanicsModel.h"
#include "geometry/mechanics/MechanicsTargetError.h"
#include "geometry/mechanics/UnknownFunction.h"
#include "geometry/solver/figure_engine.h"
#include "geometry/symbolic/VectorSymEdge.h"

namespace {

// Prescribes a velocity and a constant acceleration for a vector relation. The four component
// expressions are bound to the engine, and their numbers are kept beside them. In a symbolic pass
// the relation's components are replaced by their motion in time and restored afterwards; a
// relation with a free constraint is skipped there. AppendEquations states the same motion as
// first-order differential equations with initial values. Each enter or begin call must be paired
// with its leave or end call, which reads back what was saved.
bool AppliedBothZero(const SymVector& v) {
  return v.GetX().IsZero() && v.GetY().IsZero();
}

s_vector AppliedNumbersOf(const SymVector& v) {
  return s_vector(v.GetX().Value(), v.GetY().Value());
}

}  // namespace

AppliedVelocity::AppliedVelocity(MechanicsModel& model, const gobject_ptr& relation,
                                 const SymVector& velocity, const SymVector& acceleration)
    : target_(relation),
      velocity_(velocity),
      acceleration_(acceleration),
      numericVelocity_(AppliedNumbersOf(velocity)),
      numericAcceleration_(AppliedNumbersOf(acceleration)) {
  // The target is checked before any names are drawn from the engine, so a refused object uses
  // none up.
  if (!target_.Get()) throw MechanicsTargetError();
  NameVariables(model.Engine());
}

// Looked up anew at each use and null when the relation has no such edge, so callers test the
// result before touching components.
VectorSymEdge* AppliedVelocity::Part() const {
  return VectorSymEdge::ForRelation(target_.Get());
}

SymScalar AppliedVelocity::Value(int i) const {
  switch (i) {
    case 0: return velocity_.GetX();
    case 1: return velocity_.GetY();
    case 2: return acceleration_.GetX();
    default: return acceleration_.GetY();
  }
}

// Draws four fresh names in a fixed order. The coordinate names serve twice: for the velocity
// symbols here and for the unknown coordinate functions in AppendEquations.
void AppliedVelocity::NameVariables(figure_engine& engine) {
  coordinateNameX_ = engine.next_name(MechanicsModel::kTimeNameKind, false);
  coordinateNameY_ = engine.next_name(MechanicsModel::kTimeNameKind, false);
  velocitySymbols_ = SymVector(SymScalar(coordinateNameX_, ZQReal(0.0), false),
                               SymScalar(coordinateNameY_, ZQReal(0.0), false), false);
  velocityNameX_ = engine.next_name(MechanicsModel::kTimeNameKind, false);
  velocityNameY_ = engine.next_name(MechanicsModel::kTimeNameKind, false);
}

void AppliedVelocity::BindExpression(figure_engine& engine) {
  BindCondition(engine);
  SymScalar values[4] = {Value(0), Value(1), Value(2), Value(3)};
  // The handles follow the index order of Value(); UpdateExpressionValue and ResetBinding rely on
  // the same order, so a change to one must be made in all.
  RefCountPtr<gexpression>* handles[4] = {&magnitudeBinding_, &bindings_[0], &bindings_[1],
                                          &bindings_[2]};
  for (int i = 0; i < 4; ++i) {
    engine.consolidate_expression(values[i]);
    RefCountPtr<gexpression> bound;
    engine.bind_expression(values[i], bound, false);
    *handles[i] = bound;
  }
  velocity_.SetComponents(values[0], values[1]);
  acceleration_.SetComponents(values[2], values[3]);
  ResetBinding(engine);
}

void AppliedVelocity::UpdateExpressionValue(figure_engine& engine) {
  UpdateConditionValue(engine);
  // Starting from the stored numbers means a value without a binding keeps its number, while the
  // bound ones are still updated.
  s_vector v = numericVelocity_, a = numericAcceleration_;
  if (magnitudeBinding_.Get()) v.x = figure_engine::numeric_value(*magnitudeBinding_);
  if (bindings_[0].Get()) v.y = figure_engine::numeric_value(*bindings_[0]);
  if (bindings_[1].Get()) a.x = figure_engine::numeric_value(*bindings_[1]);
  if (bindings_[2].Get()) a.y = figure_engine::numeric_value(*bindings_[2]);
  SetNumericVelocity(v);
  SetNumericAcceleration(a);
}

void AppliedVelocity::ResetBinding(figure_engine& engine) {
  ControlledVisibilityVertex::ResetBinding(engine);
  if (magnitudeBinding_.Get()) magnitudeBinding_->set_numeric(numericVelocity_.x);
  if (bindings_[0].Get()) bindings_[0]->set_numeric(numericVelocity_.y);
  if (bindings_[1].Get()) bindings_[1]->set_numeric(numericAcceleration_.x);
  if (bindings_[2].Get()) bindings_[2]->set_numeric(numericAcceleration_.y);
}

// Works without the engine: the expressions are re-evaluated as copies, and the two setters then
// write the numbers into the components.
void AppliedVelocity::RefreshNumericMagnitude() {
  RefreshConditionValue();
  SymScalar values[4] = {Value(0), Value(1), Value(2), Value(3)};
  for (SymScalar& v : values) v.Reevaluate();
  SetNumericVelocity(s_vector(values[0].Value(), values[1].Value()));
  SetNumericAcceleration(s_vector(values[2].Value(), values[3].Value()));
}

// Takes the numbers from the new expressions at once, whether or not they contain variables.
void AppliedVelocity::SetVelocity(const SymVector& v) {
  velocity_ = v;
  numericVelocity_ = AppliedNumbersOf(v);
}

void AppliedVelocity::SetAcceleration(const SymVector& a) {
  acceleration_ = a;
  numericAcceleration_ = AppliedNumbersOf(a);
}

void AppliedVelocity::SetNumericVelocity(const s_vector& v) {
  SymScalar x = velocity_.GetX(), y = velocity_.GetY();
  x.SetValue(v.x);
  y.SetValue(v.y);
  velocity_.SetComponents(x, y);
  numericVelocity_ = v;
  SymScalar sx = velocitySymbols_.GetX(), sy = velocitySymbols_.GetY();
  sx.SetValue(v.x);
  sy.SetValue(v.y);
}

void AppliedVelocity::SetNumericAcceleration(const s_vector& a) {
  SymScalar x = acceleration_.GetX(), y = acceleration_.GetY();
  x.SetValue(a.x);
  y.SetValue(a.y);
  acceleration_.SetComponents(x, y);
  numericAcceleration_ = a;
}

bool AppliedVelocity::EnterSymbolicState(MechanicsModel& model, bool) {
  if (model.FindFreeConstraintOf(target_.Get())) return false;
  VectorSymEdge* part = Part();
  if (!part) return false;
  const SymScalar h = model.Parameters().CurrentTimeSymbol();
  const SymScalar c0 = part->Component(0), c1 = part->Component(1);
  // Saved before the components are replaced, x first and then y; LeaveSymbolicState pops them in
  // the opposite order.
  savedValues_.Append(c0);
  savedValues_.Append(c1);
  SymScalar x = c0, y = c1;
  // A zero vector adds no terms, which keeps the time symbol out of the components. With start 3,
  // velocity 2 and acceleration 4, x becomes 3 + 2h + 2h^2, which is 4.5 at h = 0.5.
  if (!AppliedBothZero(velocity_)) {
    x = x + h * velocity_.GetX();
    y = y + h * velocity_.GetY();
  }
  if (!AppliedBothZero(acceleration_)) {
    const SymScalar half = (h * h) / SymScalar(2);
    x = x + half * acceleration_.GetX();
    y = y + half * acceleration_.GetY();
  }
  part->SetComponent(0, x);
  part->SetComponent(1, y);
  return true;
}

bool AppliedVelocity::LeaveSymbolicState(MechanicsModel& model) {
  // The same tests as on entry, so a relation skipped there pops nothing here. Their outcome must
  // not change between the two calls, or the saved values fall out of step.
  if (model.FindFreeConstraintOf(target_.Get())) return false;
  VectorSymEdge* part = Part();
  if (!part) return false;
  SymScalar x, y;
  if (savedValues_.PopBack(y) && savedValues_.PopBack(x)) {
    part->SetComponent(0, x);
    part->SetComponent(1, y);
  }
  return true;
}

bool AppliedVelocity::EnterNumericState(MechanicsModel&, bool) {
  VectorSymEdge* part = Part();
  if (!part) return false;
  // One slot, not a stack: a second entry before leaving overwrites the first numbers.
  savedNumericVector_ = s_vector(part->Component(0).Value(), part->Component(1).Value());
  part->SetNumericComponents({savedNumericVector_.x, savedNumericVector_.y});
  return true;
}

bool AppliedVelocity::LeaveNumericState(MechanicsModel&) {
  VectorSymEdge* part = Part();
  if (!part) return false;
  part->SetNumericComponents({savedNumericVector_.x, savedNumericVector_.y});
  return true;
}

// Uses a slot of its own, so a perturbation inside a numeric state does not disturb the numbers
// that state will restore.
void AppliedVelocity::BeginPerturbation() {
  if (VectorSymEdge* part = Part()) {
    perturbationVector_ = s_vector(part->Component(0).Value(), part->Component(1).Value());
    part->SetNumericComponents({perturbationVector_.x, perturbationVector_.y});
  }
}

void AppliedVelocity::EndPerturbation() {
  if (VectorSymEdge* part = Part())
    part->SetNumericComponents({perturbationVector_.x, perturbationVector_.y});
}

// Splits each second-order motion into two first-order equations, through a separate velocity
// function. The result is 0 on every path, even after equations were added, and the acceleration
// list is not touched.
std::int32_t AppliedVelocity::AppendEquations(MechanicsModel& model, SymScalarList&, std::int32_t,
                                              SymScalarList& equations,
                                              SymScalarList& initial_values) {
  if (model.FindFreeConstraintOf(target_.Get())) return 0;
  VectorSymEdge* part = Part();
  if (!part) return 0;
  const SymScalar c0 = part->Component(0), c1 = part->Component(1);
  const SymScalar t = model.TimeSymbol(), zero(0);
  const UnknownFunction fx(coordinateNameX_, c0.Value());
  const UnknownFunction vx(velocityNameX_, velocity_.GetX().Value());
  const UnknownFunction fy(coordinateNameY_, c1.Value());
  const UnknownFunction vy(velocityNameY_, velocity_.GetY().Value());
  const UnknownFunction* functions[4] = {&fx, &vx, &fy, &vy};
  for (int i = 0; i < 4; ++i) {
    // Function i fills slots 2i and 2i + 1 with its value and derivative, so the x velocity, at i
    // = 1, lands in slots 2 and 3.
    timeFunctions_[2 * i] = functions[i]->At(t);
    timeFunctions_[2 * i + 1] = functions[i]->DerivativeAt(t);
  }
  equations.Append(Equation(timeFunctions_[1], timeFunctions_[2], false));
  equations.Append(Equation(timeFunctions_[3], acceleration_.GetX(), false));
  equations.Append(Equation(timeFunctions_[5], timeFunctions_[6], false));
  equations.Append(Equation(timeFunctions_[7], acceleration_.GetY(), false));
  // Four first-order equations need four starting values: the relation's present components and
  // the prescribed velocity, both at time zero.
  initial_values.Append(Equation(fx.At(zero), c0, true));
  initial_values.Append(Equation(fy.At(zero), c1, true));
  initial_values.Append(Equation(vx.At(zero), velocity_.GetX(), true));
  initial_values.Append(Equation(vy.At(zero), velocity_.GetY(), true));
  return 0;
}
