// The application of an interpolating function, printed with its table: interpolate(..., u).
#pragma once

#include <cstdint>

#include "engine/nodes/FunctionApplication.h"

// Ordered among themselves by their tables, as applications of one type code are.
class InterpolationFunction : public FunctionApplication {
 public:
  InterpolationFunction() = default;
  InterpolationFunction(const SymFunction& function, const SymScalar& argument)
      : FunctionApplication(function, argument) {}

  std::int32_t TypeCode() const override;
  int Precedence() const override;
  CEString PrintThrough(const NodePrinter& printer) const override;

 protected:
  // Its derivative applies the derivative table, which keeps the table's text.
  SymScalar MakeApplication(const SymFunction& function, const SymScalar& argument) const override;
};
