// A friction force at a point.
#include "geometry/mechanics/FrictionForce.h"

#include <cmath>

#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/mechanics/MechanicsModel.h"
#include "geometry/mechanics/MechanicsParameters.h"

// Gives a force against the velocity of its point, with a magnitude that a law states in terms of
// a speed symbol: -f(|v|) * v / |v|. The symbolic road differentiates the application point by the
// time symbol. The numeric road reads numericVelocity_, so PrepareNumericForce or AddNumericTerms
// must have set it before NumericForce is called.
FrictionForce::FrictionForce(const gobject_ptr& point, const SymScalar& law, const SymScalar& speed)
    : PointForce(point), law_(law), speed_(speed), numericMagnitude_(law.Value()) {
  law_ = law_.Substitute(speed_, speed_, true);
}

void FrictionForce::SetLaw(const SymScalar& law) {
  law_ = law.Substitute(speed_, speed_, true);
  // Only a constant law has a magnitude of its own; for one that depends on the speed the former
  // number is kept.
  if (law.Node() && law.Node()->IsConstantExpression()) numericMagnitude_ = law.Value();
}

void FrictionForce::SetNumericMagnitude(const ZQReal& v) {
  law_.SetCachedValue(v);
  numericMagnitude_ = v;
}

void FrictionForce::PrepareNumericForce(MechanicsModel& model) {
  // Without a velocity the vector is zeroed rather than left from an earlier call, and a zero
  // velocity yields no force.
  if (!model.NumericCoordinatesVelocity(gobject_ptr(Target()), numericVelocity_))
    numericVelocity_ = s_vector(ZQReal(0.0), ZQReal(0.0));
}

SymVector FrictionForce::ForceFromVelocity(const SymVector& v) const {
  SymScalar f = law_;
  // Works on a copy, so that law_ keeps its speed symbol for the next velocity.
  f.CopyTree();
  const SymScalar length = v.Length();
  f = f.Substitute(speed_, length, true);
  const SymScalar r = f / length;
  const SymVector force = r * v.Negated();
  return SymVector(force.GetX().Node()->NormalizeDeep(), force.GetY().Node()->NormalizeDeep(),
                   false);
}

SymVector FrictionForce::SymbolicForce(const MechanicsParameters& parameters) {
  const SymPoint p = ApplicationPoint();
  const SymVector v = MechanicsModel::DifferentiateVector(SymVector(p.GetX(), p.GetY(), false),
                                                          parameters.CurrentTimeSymbol());
  return ForceFromVelocity(v);
}

s_vector FrictionForce::NumericForceFromVector(const s_vector& w) const {
  const double x = w.x.value, y = w.y.value;
  // Below a speed of about 1e-12 the direction is meaningless and the division would blow up.
  // Written as a negation, the test also catches NaN components.
  if (!(x * x + y * y > 1e-24)) return s_vector(ZQReal(0.0), ZQReal(0.0));
  const double s = std::sqrt(x * x + y * y);
  SymScalar f = law_;
  f.CopyTree();
  f = f.Substitute(speed_, SymScalar(ZQReal(s)), true);
  f.Reevaluate();
  // For the law 2 * speed and the velocity (3, 4), s is 5, the law gives 10 and k is -2, so the
  // force is (-6, -8).
  const double k = -f.Value().value / s;
  return s_vector(ZQReal(k * x), ZQReal(k * y));
}

s_vector FrictionForce::NumericForce(const MechanicsParameters&) {
  return NumericForceFromVector(numericVelocity_);
}

void FrictionForce::AddNumericTerms(const MechanicsParameters& parameters,
                                    const NumericKinematics& k, std::int32_t offset,
                                    std::vector<double>& mass, std::vector<double>& forces) {
  // Set before the base adds its terms, so that a force computed from there on uses the rates of
  // this state.
  numericVelocity_ = s_vector(ZQReal(k.rate[offset]), ZQReal(k.rate[offset + 1]));
  PointForce::AddNumericTerms(parameters, k, offset, mass, forces);
}
