// Raising operand handles to one exponent.
#include "engine/simplify/PowerFunctional.h"

#include "engine/core/SymScalarArithmetic.h"
#include "engine/nodes/RValue.h"

void PowerFunctional::Apply(SymScalar& handle) {
  handle = pow(handle, exponent_).Node()->Normalize();
}
