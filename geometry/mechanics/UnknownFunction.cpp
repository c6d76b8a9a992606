// The unknown functions of time in the differential equations of a mechanism.
#include "geometry/mechanics/UnknownFunction.h"

#include <string>

#include "engine/nodes/InequalityRValue.h"
#include "engine/nodes/SymGenericFunction.h"

// Gives equations named function terms that still evaluate, by wrapping a constant body in a
// generic function, and builds the equality nodes that hold such terms.
UnknownFunction::UnknownFunction(const ZQName& name, const ZQReal& number) {
  const SymScalar x(std::wstring(L"X"), ZQReal(0.0), false);
  const SymFunction body(new SymFunctionBody(SymScalar(number), x));
  function_ = SymFunction(new SymGenericFunction(name, body, false));
}

SymScalar UnknownFunction::At(const SymScalar& argument) const {
  return function_->Apply(argument);
}

SymScalar UnknownFunction::DerivativeAt(const SymScalar& argument) const {
  // The derivative function is taken first and then applied, so no chain-rule factor of the
  // argument appears.
  return function_->Derivative()->Apply(argument);
}

SymScalar Equation(const SymScalar& left, const SymScalar& right, bool clear_denominators) {
  return SymScalar(new EqualRValue(left, right, false, clear_denominators));
}
