// A motor on a scalar relation.
#include "geometry/mechanics/Motor.h"

#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/mechanics/FreeConstraint.h"
#include "geometry/mechanics/MechanicsModel.h"
#include "geometry/mechanics/MechanicsTargetError.h"
#include "geometry/mechanics/SharedSubstitution.h"
#include "geometry/mechanics/UnknownFunction.h"
#include "geometry/solver/figure_engine.h"
#include "geometry/symbolic/QuantitativeSymEdge.h"

namespace {

// An expression without a node counts as not constant, so a caller leaves its stored number alone
// instead of reading a value.
bool MotorValueIsConstant(const SymScalar& s) {
  return s.Node() && s.Node()->IsConstantExpression();
}

// Consolidation comes first and works on the caller's expression itself, so the binding is made
// from the consolidated form. The new binding is built in a local handle and only then replaces
// the member's.
void MotorBindInto(figure_engine& engine, SymScalar& value, RefCountPtr<gexpression>& binding) {
  engine.consolidate_expression(value);
  RefCountPtr<gexpression> bound;
  engine.bind_expression(value, bound, false);
  binding = bound;
}

}  // namespace

// The numbers are taken from the expressions in the initialiser list, before the body runs,
// because NameVariables gives the velocity symbol its number from numericVelocity_. A null
// relation throws before any name is drawn.
Motor::Motor(MechanicsModel& model, const gobject_ptr& relation, const SymScalar& velocity,
             const SymScalar& acceleration)
    : target_(relation),
      velocity_(velocity),
      acceleration_(acceleration),
      numericVelocity_(velocity.Value()),
      numericAcceleration_(acceleration.Value()) {
  if (!target_.Get()) throw MechanicsTargetError();
  NameVariables(model.Engine());
}

// Looked up anew on each call, so it follows SetTarget. The result can be null, and the callers
// here test it before use.
QuantitativeSymEdge* Motor::Part() const {
  return SymEdge::ForRelation(target_.Get());
}

// Each call draws two new names and makes a new velocity symbol. ApplyConstraint replaces only the
// current symbol, so an expression built before a renaming keeps the old one.
void Motor::NameVariables(figure_engine& engine) {
  coordinateName_ = engine.next_name(MechanicsModel::kTimeNameKind, false);
  velocityName_ = engine.next_name(MechanicsModel::kTimeNameKind, false);
  // The symbol stands for the velocity from the start, so it carries the velocity's number.
  velocitySymbol_ = SymScalar(velocityName_, numericVelocity_, false);
}

// The reset at the end hands the stored numbers to the bindings just made, so it has to follow
// both of them.
void Motor::BindExpression(figure_engine& engine) {
  BindCondition(engine);
  MotorBindInto(engine, velocity_, magnitudeBinding_);
  MotorBindInto(engine, acceleration_, accelerationBinding_);
  ResetBinding(engine);
}

// Numbers flow from the bindings into the motor here, the reverse of ResetBinding. A value without
// a binding keeps its stored number, and the symbol is given the same number as the velocity it
// stands for.
void Motor::UpdateExpressionValue(figure_engine& engine) {
  UpdateConditionValue(engine);
  if (magnitudeBinding_.Get()) numericVelocity_ = figure_engine::numeric_value(*magnitudeBinding_);
  if (accelerationBinding_.Get())
    numericAcceleration_ = figure_engine::numeric_value(*accelerationBinding_);
  velocity_.SetValue(numericVelocity_);
  velocitySymbol_.SetValue(numericVelocity_);
  acceleration_.SetValue(numericAcceleration_);
}

void Motor::ResetBinding(figure_engine& engine) {
  ControlledVisibilityVertex::ResetBinding(engine);
  if (magnitudeBinding_.Get()) magnitudeBinding_->set_numeric(numericVelocity_);
  if (accelerationBinding_.Get()) accelerationBinding_->set_numeric(numericAcceleration_);
}

void Motor::RefreshNumericMagnitude() {
  RefreshConditionValue();
  // Copies are reevaluated; the members then take only the resulting numbers through SetValue.
  SymScalar v = velocity_, a = acceleration_;
  v.Reevaluate();
  a.Reevaluate();
  numericVelocity_ = v.Value();
  numericAcceleration_ = a.Value();
  velocity_.SetValue(numericVelocity_);
  velocitySymbol_.SetValue(numericVelocity_);
  acceleration_.SetValue(numericAcceleration_);
}

// A velocity with variables keeps the previous number until UpdateExpressionValue or
// RefreshNumericMagnitude supplies one. The velocity symbol's number also changes only there.
void Motor::SetVelocity(const SymScalar& value) {
  velocity_ = value;
  if (MotorValueIsConstant(value)) numericVelocity_ = value.Value();
}

void Motor::SetAcceleration(const SymScalar& value) {
  acceleration_ = value;
  if (MotorValueIsConstant(value)) numericAcceleration_ = value.Value();
}

SymScalar Motor::CurrentValue() const {
  if (QuantitativeSymEdge* part = Part()) return part->ValueRef();
  return SymScalar(0);
}

// A relation that is a free coordinate is refused before anything is saved. LeaveSymbolicState
// makes the same test first, so pushes and pops stay paired as long as the free constraints do not
// change between the two calls.
bool Motor::EnterSymbolicState(MechanicsModel& model, bool) {
  if (model.FindFreeConstraintOf(target_.Get())) return false;
  QuantitativeSymEdge* part = Part();
  if (!part) return false;
  const SymScalar h = model.Parameters().CurrentTimeSymbol();
  const SymScalar c = part->ValueRef();
  savedValues_.Append(c);
  SymScalar x = c;
  // A zero velocity or acceleration adds no term. With value 5, velocity 2 and acceleration 4 the
  // relation becomes 5 + s h + (4 h h) / 2, which at h = 1 and s = 2 is 5 + 2 + 2 = 9. The symbol
  // s stays in the expression until ApplyConstraint puts the velocity in.
  if (!velocity_.IsZero()) x = x + velocitySymbol_ * h;
  if (!acceleration_.IsZero()) x = x + ((acceleration_ * h) * h) / SymScalar(2);
  part->SetValue(x);
  return true;
}

// The saved values form a stack, so nested passes have to be left in reverse order. With nothing
// saved the relation keeps its value, and the result still tells whether it has a scalar part.
bool Motor::LeaveSymbolicState(MechanicsModel& model) {
  if (model.FindFreeConstraintOf(target_.Get())) return false;
  QuantitativeSymEdge* part = Part();
  SymScalar c;
  if (part && savedValues_.PopBack(c)) part->SetValue(c);
  return part != nullptr;
}

// The relation is not moved: the number read is written straight back and kept for
// LeaveNumericState. There is one slot, not a stack, so enter and leave must alternate.
bool Motor::EnterNumericState(MechanicsModel&, bool) {
  QuantitativeSymEdge* part = Part();
  if (!part) return false;
  savedNumber_ = part->ValueRef().Value();
  part->SetNumericValue(savedNumber_);
  return true;
}

bool Motor::LeaveNumericState(MechanicsModel&) {
  QuantitativeSymEdge* part = Part();
  if (!part) return false;
  part->SetNumericValue(savedNumber_);
  return true;
}

// The perturbation has its own slot, so one made inside a numeric state does not overwrite the
// number LeaveNumericState restores.
void Motor::BeginPerturbation() {
  if (QuantitativeSymEdge* part = Part()) {
    perturbationNumber_ = part->ValueRef().Value();
    part->SetNumericValue(perturbationNumber_);
  }
}

void Motor::EndPerturbation() {
  if (QuantitativeSymEdge* part = Part()) part->SetNumericValue(perturbationNumber_);
}

// Turns the symbol that EnterSymbolicState put in back into the prescribed velocity. The result is
// true whether or not the symbol occurs.
bool Motor::ApplyConstraint(MechanicsModel&, SymScalar& expression) {
  SharedSubstitution velocity;
  velocity.Add(velocitySymbol_, velocity_);
  expression = velocity.Apply(expression);
  return true;
}

// The motion is prescribed, so the list of accelerations and the first index are not used, and the
// result is 0 even when equations were appended.
std::int32_t Motor::AppendEquations(MechanicsModel& model, SymScalarList&, std::int32_t,
                                    SymScalarList& equations, SymScalarList& initial_values) {
  if (model.FindFreeConstraintOf(target_.Get())) return 0;
  const SymScalar c = CurrentValue();
  const SymScalar t = model.TimeSymbol();
  const UnknownFunction f(coordinateName_, c.Value());
  const UnknownFunction g(velocityName_, velocity_.Value());
  timeFunctions_[0] = f.At(t);
  timeFunctions_[1] = f.DerivativeAt(t);
  timeFunctions_[2] = g.At(t);
  timeFunctions_[3] = g.DerivativeAt(t);
  // The second-order motion is written as Q' = V and V' = a with Q(0) = c and V(0) = velocity. For
  // c = 5, velocity 2 and acceleration 4 the solution is Q(T) = 5 + 2T + 2T^2, the same law the
  // symbolic state uses for a step h.
  equations.Append(Equation(timeFunctions_[1], timeFunctions_[2], false));
  equations.Append(Equation(timeFunctions_[3], acceleration_, false));
  initial_values.Append(Equation(f.At(SymScalar(0)), c, true));
  initial_values.Append(Equation(g.At(SymScalar(0)), velocity_, true));
  return 0;
}
