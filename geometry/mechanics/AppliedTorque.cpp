// A torque given by an expression, acting on one line.
#include "geometry/mechanics/AppliedTorque.h"

#include "engine/nodes/RValue.h"

// Pairs a torque expression with its last known number, on top of the line handling in LineTorque.
AppliedTorque::AppliedTorque(const gobject_ptr& line, const SymScalar& torque)
    : LineTorque(line), torque_(torque), numericTorque_(torque.Value()) {}

void AppliedTorque::SetNumericMagnitude(const ZQReal& v) {
  torque_.SetCachedValue(v);
  numericTorque_ = v;
}

void AppliedTorque::SetTorque(const SymScalar& torque) {
  torque_ = torque;
  // After 5, a torque of 2a still leaves 5 stored.
  if (torque.Node() && torque.Node()->IsConstantExpression()) numericTorque_ = torque.Value();
}
