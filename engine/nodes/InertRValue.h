// The inert wrapper: an expression that polynomial arithmetic treats as one opaque symbol.
#pragma once

#include <cstdint>

#include "engine/nodes/UnaryRValue.h"

// Valued as its operand; its derivative is 0. The tag names the wrapping pass that made it, so
// that the matching unwrapping pass removes exactly its own wrappers. The tag is not streamed.
class InertRValue : public UnaryRValue {
 public:
  InertRValue() = default;
  InertRValue(const SymScalar& operand, std::int32_t tag) : UnaryRValue(operand), tag_(tag) {}

  std::int32_t Tag() const { return tag_; }

  std::int32_t TypeCode() const override;
  int Precedence() const override;
  // Prints through the printers' inert hook.
  CEString PrintThrough(const NodePrinter& printer) const override;
  SymScalar Derivative(const SymScalar& variable) const override;
  SymScalar MakeSameKind(const SymScalar& operand) const override;
  ZQReal ApplyNumeric(const ZQReal& x) const override;

 private:
  std::int32_t tag_ = 0;
};
