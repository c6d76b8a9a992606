// A point mass.
#include "geometry/mechanics/MassObject.h"

#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/mechanics/MechanicsModel.h"
#include "geometry/mechanics/MechanicsParameters.h"

// Gives a point mass its place in the equations of motion. The symbolic force is the weight less
// the inertial mass times the acceleration, which comes from differentiating the application point
// twice by the current time symbol. The numeric road splits the same force: what is known goes to
// the generalized forces, what multiplies the unknown accelerations to the mass matrix.
MassObject::MassObject(const gobject_ptr& target, const SymScalar& mass)
    : PointForce(target), mass_(mass), numericMass_(mass.Value()) {}

void MassObject::SetNumericMagnitude(const ZQReal& v) {
  // The numeric terms read mass_.Value() and not numericMass_, so the number has to reach the
  // symbol's cache too.
  mass_.SetCachedValue(v);
  numericMass_ = v;
}

void MassObject::SetMass(const SymScalar& m) {
  mass_ = m;
  if (m.Node() && m.Node()->IsConstantExpression()) numericMass_ = m.Value();
}

SymVector MassObject::SymbolicForce(const MechanicsParameters& parameters) {
  const SymVector w = parameters.Weight(mass_);
  const SymPoint p = ApplicationPoint();
  const SymScalar t = parameters.CurrentTimeSymbol();
  SymVector velocity, acceleration;
  MechanicsModel::PointKinematics(p, t, velocity, acceleration);
  const SymScalar inertial = parameters.InertialMass(mass_);
  return SymVector(w.GetX() - inertial * acceleration.GetX(),
                   w.GetY() - inertial * acceleration.GetY(), false);
}

s_vector MassObject::NumericForce(const MechanicsParameters& parameters) {
  return parameters.NumericWeight(mass_.Value());
}

SymVector MassObject::InertiaVector(const MechanicsParameters& parameters, const SymScalar& q) {
  // dP/dq of the normalised point, which the point velocity factor already holds.
  const SymVector d = PointVelocityFactor(q);
  const SymScalar factor = -parameters.InertialMass(mass_);
  return SymVector(d.GetX() * factor, d.GetY() * factor, false);
}

void MassObject::AddNumericTerms(const MechanicsParameters& parameters, const NumericKinematics& k,
                                 std::int32_t offset, std::vector<double>& mass,
                                 std::vector<double>& forces) {
  const double m = parameters.NumericInertialMass(mass_.Value()).value;
  const s_vector w = NumericForce(parameters);
  const std::vector<double>& jx = k.jacobian[offset];
  const std::vector<double>& jy = k.jacobian[offset + 1];
  // The mass times the known acceleration is taken off the weight. With m = 2, a weight of (0,
  // -20), no known acceleration and y itself as the coordinate, the force is -20 and the mass cell
  // -2; the solver's M a + Q = 0 then gives a = -10.
  const double fx = w.x.value - m * k.rest[offset];
  const double fy = w.y.value - m * k.rest[offset + 1];
  const std::int32_t n = k.coordinates;
  for (std::int32_t i = 0; i < n; ++i) {
    forces[i] += fx * jx[i] + fy * jy[i];
    for (std::int32_t j = 0; j < n; ++j) mass[i * n + j] -= m * (jx[i] * jx[j] + jy[i] * jy[j]);
  }
}
