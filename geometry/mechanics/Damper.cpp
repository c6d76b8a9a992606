// The damper law of a spring-damper-actuator element.
#include "geometry/mechanics/Damper.h"

#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalarArithmetic.h"

// Keeps a damping coefficient as an expression with its last known number, and gives the force law
// in symbolic and numeric form.
Damper::Damper(const SymScalar& coefficient)
    : coefficient_(coefficient), numericCoefficient_(coefficient.Value()) {}

void Damper::SetNumericMagnitude(const ZQReal& v) {
  coefficient_.SetCachedValue(v);
  numericCoefficient_ = v;
}

SymScalar Damper::ForceLaw(const SymScalar& v) const {
  return (-coefficient_) * v;
}

ZQReal Damper::NumericForceLaw(const ZQReal& v) const {
  // The sign makes a positive coefficient oppose the motion: 2 at velocity 3 gives -6.
  return ZQReal(-coefficient_.Value().value * v.value);
}

void Damper::SetCoefficient(const SymScalar& c) {
  coefficient_ = c;
  if (c.Node() && c.Node()->IsConstantExpression()) numericCoefficient_ = c.Value();
}
