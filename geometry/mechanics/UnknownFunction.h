// The unknown functions of time in the differential equations of a mechanism.
#pragma once

#include "engine/core/ZQReal.h"
#include "engine/nodes/SymFunction.h"
#include "engine/nodes/SymScalar.h"
#include "engine/nodes/ZQName.h"

// A named function whose body is the constant number over a variable "X", so that it evaluates
// to the number anywhere; its derivative is the function's derivative function.
class UnknownFunction {
 public:
  UnknownFunction(const ZQName& name, const ZQReal& number);

  // F(argument), F'(argument).
  SymScalar At(const SymScalar& argument) const;
  SymScalar DerivativeAt(const SymScalar& argument) const;
  const SymFunction& Function() const { return function_; }

 private:
  SymFunction function_;
};

// The equation left = right of the equation lists.
SymScalar Equation(const SymScalar& left, const SymScalar& right, bool clear_denominators);
