// Interpolation applications: their kind and printing hook.
#include "engine/nodes/InterpolationFunction.h"

#include "engine/nodes/NodeKind.h"
#include "engine/nodes/NodePrinter.h"

std::int32_t InterpolationFunction::TypeCode() const {
  return CodeOf(NodeKind::InterpolationFunction);
}

int InterpolationFunction::Precedence() const {
  return PrecedenceOf(NodeKind::InterpolationFunction);
}

CEString InterpolationFunction::PrintThrough(const NodePrinter& printer) const {
  return printer.PrintInterpolation(*this);
}

SymScalar InterpolationFunction::MakeApplication(const SymFunction& function,
                                                 const SymScalar& argument) const {
  return SymScalar(new InterpolationFunction(function, argument));
}
