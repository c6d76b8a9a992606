// Power nodes: base to the power of an exponent.
#pragma once

#include <cstdint>

#include "engine/nodes/BinaryRValue.h"

// The only power of the engine: square roots have the exponent 1/2, reciprocals -1.
// Operand 1 is the base, operand 2 the exponent.
class PowerRValue : public BinaryRValue {
 public:
  PowerRValue() = default;
  PowerRValue(const SymScalar& base, const SymScalar& exponent) : BinaryRValue(base, exponent) {}

  std::int32_t TypeCode() const override;
  int Precedence() const override;
  // "(" base ")" "^" "(" exponent ")": both operands always enclosed.
  CEString PrintLinear(int digits) const override;
  // With a positive integer exponent n: the base's degree times n; otherwise the base rule.
  std::int16_t Degree(const SymScalar& expression) const override;
  // The exponent is an integer above 0; the polynomial walks descend into such powers.
  bool HasPositiveIntegerExponent() const override;

  SymScalar MakeSameKind(const SymScalar& base, const SymScalar& exponent) const override;
  ZQReal ApplyNumeric(const ZQReal& base, const ZQReal& exponent) const override;
  CEString MathMLName() const override;
};
