// A moment of inertia about the rotation of one line.
#include "geometry/mechanics/MomentObject.h"

#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/mechanics/MechanicsModel.h"
#include "geometry/mechanics/MechanicsParameters.h"

// Treats a moment of inertia on a line as an inertial torque: minus the converted moment times the
// second time derivative of the stored angle. The symbolic and numeric terms share the parameters'
// mass conversion, so imperial units divide the moment by gravity. The moment is held both as an
// expression and as a separate number.
MomentObject::MomentObject(const gobject_ptr& line, const SymScalar& moment)
    : LineTorque(line), moment_(moment), numericMoment_(moment.Value()) {}

void MomentObject::SetNumericMagnitude(const ZQReal& v) {
  moment_.SetCachedValue(v);
  numericMoment_ = v;
}

SymScalar MomentObject::SymbolicTorque(const MechanicsParameters& parameters) {
  SymScalar first, second;
  MechanicsModel::TimeDerivatives(StoredAngle(), parameters.CurrentTimeSymbol(), first, second);
  return (-parameters.InertialMass(moment_)) * second;
}

SymScalar MomentObject::InertiaTerm(const MechanicsParameters& parameters, const SymScalar& q) {
  return (-parameters.InertialMass(moment_)) * AngleFactor(q);
}

double MomentObject::NumericInertia(const MechanicsParameters& parameters) const {
  // Positive, unlike the two symbolic terms, which carry the minus sign themselves.
  return parameters.NumericInertialMass(moment_.Value()).value;
}

void MomentObject::SetMoment(const SymScalar& moment) {
  moment_ = moment;
  // A moment that is not constant leaves the previous number in place until SetNumericMagnitude
  // supplies one.
  if (moment.Node() && moment.Node()->IsConstantExpression()) numericMoment_ = moment.Value();
}
