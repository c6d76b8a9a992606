// The numeric function of one variable that an expression is, with that variable as argument.
#include "engine/simplify/SymScalarFunction.h"

SymScalarFunction::~SymScalarFunction() = default;

ZQReal SymScalarFunction::Evaluate(ZQReal x) const {
  return expression_.ValueAt(variable_, x);
}

std::unique_ptr<ZQFunction> SymScalarFunction::Clone() const {
  return std::make_unique<SymScalarFunction>(expression_, variable_);
}
