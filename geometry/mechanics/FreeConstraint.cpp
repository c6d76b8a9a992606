// A free coordinate of the mechanism.
#include "geometry/mechanics/FreeConstraint.h"

#include <vector>

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/mechanics/AppliedVelocity.h"
#include "geometry/mechanics/MechanicsModel.h"
#include "geometry/mechanics/MechanicsTargetError.h"
#include "geometry/mechanics/Motor.h"
#include "geometry/mechanics/SharedSubstitution.h"
#include "geometry/mechanics/UnknownFunction.h"
#include "geometry/solver/figure_engine.h"
#include "geometry/symbolic/QuantitativeSymEdge.h"
#include "geometry/symbolic/VectorSymEdge.h"

namespace {

// Turns the value of one relation into one generalized coordinate, or two with x before y, and
// carries it through the derivation of the motion. InstallPlaceholders swaps the relation's value
// for placeholders and keeps the old value in previousX_ and previousY_, from which the equations,
// the value restorations and RestoreRelation later draw. In between, the state methods shift the
// relation in time and put it back. AppendEquations writes each acceleration as a pair of
// first-order equations. The shared lists are read by position, so every coordinate must take
// exactly as many entries as it contributed.
SymScalar FreeVariableNamed(const ZQName& name, const ZQReal& value) {
  return SymScalar(name, value, false);
}

bool FreeBothZero(const SymVector& v) {
  return v.GetX().IsZero() && v.GetY().IsZero();
}

}  // namespace

// A relation with neither a scalar nor a vector part also counts as a vector one, so code that
// touches the vector part still tests the pointer.
bool IsVectorRelation(gobject* relation) {
  return SymEdge::ForRelation(relation) == nullptr;
}

FreeConstraint::FreeConstraint(const gobject_ptr& relation, MechanicsModel& model)
    : target_(relation) {
  // Tested before naming, so a missing target uses up no names of the engine.
  if (!target_.Get()) throw MechanicsTargetError();
  NameVariables(model.Engine());
}

QuantitativeSymEdge* FreeConstraint::ScalarPart() const {
  return SymEdge::ForRelation(target_.Get());
}

VectorSymEdge* FreeConstraint::VectorPart() const {
  return VectorSymEdge::ForRelation(target_.Get());
}

bool FreeConstraint::IsVectorCoordinate() const {
  return IsVectorRelation(target_.Get());
}

void FreeConstraint::UpdateExpressionValue(figure_engine& engine) {
  UpdateConditionValue(engine);
  engine.consolidate_expression(acceleration_);
}

// Every call draws new names, two for a scalar relation and four for a vector one, and replaces
// the symbols. Expressions built with the earlier velocity symbols no longer match the
// substitutions made here.
void FreeConstraint::NameVariables(figure_engine& engine) {
  if (IsVectorCoordinate()) {
    coordinateNameX_ = engine.next_name(MechanicsModel::kTimeNameKind, false);
    coordinateNameY_ = engine.next_name(MechanicsModel::kTimeNameKind, false);
    coordinateVector_ = SymVector(FreeVariableNamed(coordinateNameX_, ZQReal(0.0)),
                                  FreeVariableNamed(coordinateNameY_, ZQReal(0.0)), false);
    velocityNameX_ = engine.next_name(MechanicsModel::kTimeNameKind, false);
    velocityNameY_ = engine.next_name(MechanicsModel::kTimeNameKind, false);
    velocityVector_ = SymVector(FreeVariableNamed(velocityNameX_, ZQReal(0.0)),
                                FreeVariableNamed(velocityNameY_, ZQReal(0.0)), false);
    return;
  }
  coordinateNameX_ = engine.next_name(MechanicsModel::kTimeNameKind, false);
  coordinateSymbol_ = FreeVariableNamed(coordinateNameX_, ZQReal(0.0));
  velocityNameX_ = engine.next_name(MechanicsModel::kTimeNameKind, false);
  velocitySymbol_ = FreeVariableNamed(velocityNameX_, ZQReal(0.0));
}

void FreeConstraint::InstallPlaceholders(MechanicsModel& model, std::int32_t position,
                                         SymScalarList& coordinates) {
  // The position keeps the labels of different coordinates apart: position 3 gives 3 for a scalar
  // relation, and 3x and 3y for a vector one.
  const std::wstring t = SymScalar(position).AsString(15).c_str();
  if (QuantitativeSymEdge* part = ScalarPart()) {
    // Read before the exchange, so that the placeholder carries the number the relation had and
    // expressions over it still evaluate.
    const ZQReal w = part->NumericValue();
    placeholderX_ = MechanicsModel::DummySymbol(t, w);
    previousX_ = MechanicsModel::ExchangeRelationValue(*part, placeholderX_, w);
    coordinates.Append(placeholderX_);
  } else if (VectorSymEdge* vector = VectorPart()) {
    placeholderX_ = MechanicsModel::DummySymbol(t + L"x", vector->NumericComponent(0));
    placeholderY_ = MechanicsModel::DummySymbol(t + L"y", vector->NumericComponent(1));
    previousX_ = MechanicsModel::ExchangeVectorComponent(*vector, 0, placeholderX_);
    previousY_ = MechanicsModel::ExchangeVectorComponent(*vector, 1, placeholderY_);
    coordinates.Append(placeholderX_);
    coordinates.Append(placeholderY_);
  }
  (void)model;
}

void FreeConstraint::ClearResults() {
  acceleration_ = SymScalar(0);
  accelerationVector_ = SymVector(SymScalar(0), SymScalar(0), false);
  numericAcceleration_ = ZQReal(0.0);
  numericAccelerationVector_ = s_vector(ZQReal(0.0), ZQReal(0.0));
}

// Leaves the symbolic accelerations alone, unlike ClearResults.
void FreeConstraint::ClearNumericResults() {
  numericAcceleration_ = ZQReal(0.0);
  numericAccelerationVector_ = s_vector(ZQReal(0.0), ZQReal(0.0));
}

// Replaces the value c by c + v*h + a*h^2/2, with h the symbol of the time shift. Differentiating
// by h and then setting h to 0 gives back the rates: c = 5, v = 2, a = 4 gives 5 + 2h + 2h^2,
// whose first derivative at 0 is 2 and second is 4. With velocity_only the last term is left out.
// The old value is pushed on savedValues_, so each call needs its LeaveSymbolicState.
bool FreeConstraint::EnterSymbolicState(MechanicsModel& model, bool velocity_only) {
  const SymScalar h = model.Parameters().CurrentTimeSymbol();
  if (QuantitativeSymEdge* part = ScalarPart()) {
    const SymScalar c = part->ValueRef();
    savedValues_.Append(c);
    SymScalar x = c;
    if (!velocitySymbol_.IsZero()) x = x + velocitySymbol_ * h;
    // An acceleration without a determinate value is left out, as it would make the whole shifted
    // value indeterminate.
    if (!velocity_only && !acceleration_.IsZero() && !acceleration_.Value().IsIndeterminate())
      x = x + ((acceleration_ * h) * h) / SymScalar(2);
    part->SetValue(x);
    return true;
  }
  VectorSymEdge* vector = VectorPart();
  if (!vector) return true;
  const SymScalar c0 = vector->Component(0), c1 = vector->Component(1);
  savedValues_.Append(c0);
  savedValues_.Append(c1);
  SymScalar x = c0, y = c1;
  if (!FreeBothZero(velocityVector_)) {
    x = x + h * velocityVector_.GetX();
    y = y + h * velocityVector_.GetY();
  }
  // The term is dropped only if both components are zero; one nonzero component brings in both.
  if (!velocity_only && !FreeBothZero(accelerationVector_)) {
    const SymScalar half = (h * h) / SymScalar(2);
    x = x + half * accelerationVector_.GetX();
    y = y + half * accelerationVector_.GetY();
  }
  vector->SetComponent(0, x);
  vector->SetComponent(1, y);
  return true;
}

// Takes the latest saved value back, so nested entries unwind in reverse order. With nothing saved
// the relation stays as it is.
bool FreeConstraint::LeaveSymbolicState(MechanicsModel&) {
  if (QuantitativeSymEdge* part = ScalarPart()) {
    SymScalar c;
    if (savedValues_.PopBack(c)) part->SetValue(c);
    return true;
  }
  if (VectorSymEdge* vector = VectorPart()) {
    SymScalar x, y;
    // y was pushed last and comes off first; swapping the two pops would exchange the components.
    if (savedValues_.PopBack(y) && savedValues_.PopBack(x)) {
      vector->SetComponent(0, x);
      vector->SetComponent(1, y);
    }
  }
  return true;
}

bool FreeConstraint::EnterNumericState(MechanicsModel& model, bool) {
  // A driven relation is neither saved nor written. LeaveNumericState asks the same question, so
  // the answer must not change between the two calls, or a number from an earlier entry would be
  // written back.
  if (model.IsDriven(target_.Get())) return false;
  // The engine's numbers carry no rates: the relation keeps its number, saved for the way back.
  if (QuantitativeSymEdge* part = ScalarPart()) {
    // Taken from the symbolic value and written as the number, so that both agree while the state
    // is entered.
    savedNumber_ = part->ValueRef().Value();
    part->SetNumericValue(savedNumber_);
  } else if (VectorSymEdge* vector = VectorPart()) {
    savedNumericVector_ = s_vector(vector->Component(0).Value(), vector->Component(1).Value());
    vector->SetNumericComponents({savedNumericVector_.x, savedNumericVector_.y});
  }
  return true;
}

bool FreeConstraint::LeaveNumericState(MechanicsModel& model) {
  if (model.IsDriven(target_.Get())) return false;
  if (QuantitativeSymEdge* part = ScalarPart())
    part->SetNumericValue(savedNumber_);
  else if (VectorSymEdge* vector = VectorPart())
    vector->SetNumericComponents({savedNumericVector_.x, savedNumericVector_.y});
  return true;
}

// Puts the prescribed velocity in for the velocity symbol: that of the motor or the applied
// velocity on this relation, or zero if there is none. Without a driver an equation V(0) = v thus
// becomes V(0) = 0.
bool FreeConstraint::ApplyConstraint(MechanicsModel& model, SymScalar& expression) {
  if (IsVectorCoordinate()) {
    SymVector with(SymScalar(0), SymScalar(0), false);
    if (const AppliedVelocity* driver = model.FindAppliedVelocityOf(target_.Get()))
      with = driver->Velocity();
    SharedSubstitution both;
    both.Add(velocityVector_.GetX(), with.GetX());
    both.Add(velocityVector_.GetY(), with.GetY());
    expression = both.Apply(expression);
    return true;
  }
  SymScalar with(0);
  if (const Motor* motor = model.FindMotorOf(target_.Get())) with = motor->Velocity();
  SharedSubstitution velocity;
  velocity.Add(velocitySymbol_, with);
  expression = velocity.Apply(expression);
  return true;
}

SymScalar FreeConstraint::InitialVelocity(MechanicsModel& model, const SymScalar& left,
                                          const SymScalar& velocity) {
  // The order matters: the equation is built with the velocity symbol, the prescribed velocity
  // replaces it, and only then is the time evaluated, so that a time inside the prescribed
  // velocity is evaluated too.
  SymScalar condition = Equation(left, velocity, true);
  ApplyConstraint(model, condition);
  model.EvaluateAtCurrentTime(condition);
  return condition;
}

// Needs previousX_ and previousY_ from InstallPlaceholders, since their values go into the
// functions.
void FreeConstraint::MakeTimeFunctions(MechanicsModel& model) {
  const SymScalar t = model.TimeSymbol();
  if (!IsVectorCoordinate()) {
    const UnknownFunction q(coordinateNameX_, previousX_.Value());
    const UnknownFunction v(velocityNameX_, velocitySymbol_.Value());
    timeFunctions_[0] = q.At(t);
    timeFunctions_[1] = q.DerivativeAt(t);
    timeFunctions_[2] = v.At(t);
    timeFunctions_[3] = v.DerivativeAt(t);
    return;
  }
  const UnknownFunction q1(coordinateNameX_, previousX_.Value());
  const UnknownFunction v1(velocityNameX_, velocityVector_.GetX().Value());
  const UnknownFunction q2(coordinateNameY_, previousY_.Value());
  const UnknownFunction v2(velocityNameY_, velocityVector_.GetY().Value());
  const UnknownFunction* functions[2][2] = {{&q1, &v1}, {&q2, &v2}};
  for (int c = 0; c < 2; ++c) {
    // Four slots per coordinate: component 1 fills slots 4 to 7, of which AddStateSubstitutions
    // reads 4 for the coordinate and 6 for its velocity.
    timeFunctions_[4 * c] = functions[c][0]->At(t);
    timeFunctions_[4 * c + 1] = functions[c][0]->DerivativeAt(t);
    timeFunctions_[4 * c + 2] = functions[c][1]->At(t);
    timeFunctions_[4 * c + 3] = functions[c][1]->DerivativeAt(t);
  }
}

// Splits each second-order equation into Q' = V and V' = a, with one initial value for Q and one
// for V. The result is the number of accelerations read from first on, which tells where the next
// coordinate's begin.
std::int32_t FreeConstraint::AppendEquations(MechanicsModel& model, SymScalarList& accelerations,
                                             std::int32_t first, SymScalarList& equations,
                                             SymScalarList& initial_values) {
  const SymScalar zero(0);
  // Made before anything else, because the equations below and the later state substitutions must
  // use the same functions.
  MakeTimeFunctions(model);
  if (!IsVectorCoordinate()) {
    // Shared with the list, not copied: a tree copy would unfold the shared minors, and the
    // substitutions after this build new nodes of their own.
    const SymScalar a = accelerations.ItemAt(first);
    const UnknownFunction q(coordinateNameX_, previousX_.Value());
    const UnknownFunction v(velocityNameX_, velocitySymbol_.Value());
    equations.Append(Equation(timeFunctions_[1], timeFunctions_[2], false));
    equations.Append(Equation(timeFunctions_[3], a, false));
    initial_values.Append(Equation(q.At(zero), previousX_, true));
    initial_values.Append(InitialVelocity(model, v.At(zero), velocitySymbol_));
    return 1;
  }
  const SymScalar a1 = accelerations.ItemAt(first), a2 = accelerations.ItemAt(first + 1);
  const UnknownFunction q1(coordinateNameX_, previousX_.Value());
  const UnknownFunction v1(velocityNameX_, velocityVector_.GetX().Value());
  const UnknownFunction q2(coordinateNameY_, previousY_.Value());
  const UnknownFunction v2(velocityNameY_, velocityVector_.GetY().Value());
  equations.Append(Equation(timeFunctions_[1], timeFunctions_[2], false));
  equations.Append(Equation(timeFunctions_[3], a1, false));
  equations.Append(Equation(timeFunctions_[5], timeFunctions_[6], false));
  equations.Append(Equation(timeFunctions_[7], a2, false));
  // The initial values come with both coordinates first and then both velocities, whereas the
  // equations above go component by component.
  initial_values.Append(Equation(q1.At(zero), previousX_, true));
  initial_values.Append(Equation(q2.At(zero), previousY_, true));
  initial_values.Append(InitialVelocity(model, v1.At(zero), velocityVector_.GetX()));
  initial_values.Append(InitialVelocity(model, v2.At(zero), velocityVector_.GetY()));
  return 2;
}

// Valid only after MakeTimeFunctions has filled the slots. Placeholders become Q(T) and velocity
// symbols V(T); the derivatives in the odd slots appear only in the equations.
void FreeConstraint::AddStateSubstitutions(SharedSubstitution& state) const {
  const bool vector = IsVectorCoordinate();
  const SymScalar velocityX = vector ? velocityVector_.GetX() : velocitySymbol_;
  state.Add(placeholderX_, timeFunctions_[0]);
  state.Add(velocityX, timeFunctions_[2]);
  if (vector) {
    state.Add(placeholderY_, timeFunctions_[4]);
    state.Add(velocityVector_.GetY(), timeFunctions_[6]);
  }
}

void FreeConstraint::SubstituteStateVariables(MechanicsModel&, SymScalarList& equations) {
  SharedSubstitution state;
  AddStateSubstitutions(state);
  SymScalarList rewritten;
  SymScalarListIterator walk(equations);
  // The results go to a new list, as the walk is still reading the old one.
  for (SymScalar* e = walk.First(); e; e = walk.Next()) rewritten.Append(state.Apply(*e));
  equations = rewritten;
}

// Must come after the differentiation by the time shift: setting h to 0 in 5 + 2h + 2h^2
// beforehand would leave 5 and lose both rates.
void FreeConstraint::DropTimeShift(MechanicsModel& model, SymScalarList& accelerations) const {
  const SymScalar h = model.Parameters().CurrentTimeSymbol();
  SharedSubstitution now;
  now.Add(h, SymScalar(0));
  SymScalarList rewritten;
  SymScalarListIterator walk(accelerations);
  for (SymScalar* e = walk.First(); e; e = walk.Next()) rewritten.Append(now.Apply(*e));
  accelerations = rewritten;
}

// Replaces placeholders by the expressions the relation held before, not by functions of time;
// velocity symbols stay in the result.
void FreeConstraint::AddValueRestorations(SharedSubstitution& values) const {
  values.Add(placeholderX_, previousX_);
  if (IsVectorCoordinate()) values.Add(placeholderY_, previousY_);
}

void FreeConstraint::RestoreValuesInAccelerations(SymScalarList& accelerations) const {
  SharedSubstitution values;
  AddValueRestorations(values);
  SymScalarList rewritten;
  SymScalarListIterator walk(accelerations);
  for (SymScalar* e = walk.First(); e; e = walk.Next()) rewritten.Append(values.Apply(*e));
  accelerations = rewritten;
}

// Consumes one or two entries from the front, so coordinates must be served in the order in which
// their placeholders were appended. If the list runs out, the accelerations held so far stay.
void FreeConstraint::TakeAccelerations(MechanicsModel&, SymScalarList& accelerations) {
  if (!IsVectorCoordinate()) {
    SymScalar a;
    if (!accelerations.PopFront(a)) return;
    acceleration_ = a;
    return;
  }
  SymScalar x, y;
  if (!accelerations.PopFront(x) || !accelerations.PopFront(y)) return;
  accelerationVector_ = SymVector(x, y, false);
}

// Only valid after InstallPlaceholders: before it the previous values are the initial 0, and the
// relation would be overwritten with that.
void FreeConstraint::RestoreRelation(MechanicsModel&) {
  if (QuantitativeSymEdge* part = ScalarPart()) {
    part->SetValue(previousX_);
    part->SetNumericValue(previousX_.Value());
  } else if (VectorSymEdge* vector = VectorPart()) {
    vector->SetComponent(0, previousX_);
    vector->SetComponent(1, previousY_);
  }
}

// The counter is shared by all coordinates and moves on by what was read: a vector relation at
// counter 3 takes numbers 3 and 4 and leaves 5. The array must reach that far, as no length is
// passed.
void FreeConstraint::TakeNumericAccelerations(MechanicsModel&, const double* numbers,
                                              std::int32_t& counter) {
  if (ScalarPart()) {
    numericAcceleration_ = ZQReal(numbers[counter]);
    counter += 1;
  } else if (VectorPart()) {
    numericAccelerationVector_ = s_vector(ZQReal(numbers[counter]), ZQReal(numbers[counter + 1]));
    counter += 2;
  }
}
