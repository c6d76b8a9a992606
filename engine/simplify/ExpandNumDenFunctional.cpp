// The walk that expands numerators and denominators separately.
#include "engine/simplify/ExpandNumDenFunctional.h"

#include "engine/nodes/RValue.h"

void ExpandNumDenFunctional::Apply(SymScalar& handle) {
  handle = handle.Node()->ExpandNumDen();
}
