// Request nodes: expansion, simplification and the greatest common divisor, written inside an
// expression and carried out when it is normalised.
#pragma once

#include "engine/nodes/BinaryRValue.h"
#include "engine/nodes/UnaryRValue.h"

// Until normalised a request behaves as a plain node of its family; normalisation returns the
// outcome, in which the request no longer appears. Deep normalisation normalises the operands
// first, so the operation always runs on normalised operands.
class ExpandRValue : public UnaryRValue {
 public:
  ExpandRValue() = default;
  explicit ExpandRValue(const SymScalar& operand) : UnaryRValue(operand) {}

  std::int32_t TypeCode() const override;
  // The operand multiplied out; may throw AlgebraException for a runaway expansion.
  SymScalar Normalize() const override;
  SymScalar MakeSameKind(const SymScalar& operand) const override;
  // The operand's value unchanged.
  ZQReal ApplyNumeric(const ZQReal& x) const override;
};

class SimplifyRValue : public UnaryRValue {
 public:
  SimplifyRValue() = default;
  explicit SimplifyRValue(const SymScalar& operand) : UnaryRValue(operand) {}

  std::int32_t TypeCode() const override;
  // The operand through the full simplification.
  SymScalar Normalize() const override;
  SymScalar MakeSameKind(const SymScalar& operand) const override;
  ZQReal ApplyNumeric(const ZQReal& x) const override;
};

// Prints empty in every text target; content MathML applies "gcd" to both operands.
class GCDRValue : public BinaryRValue {
 public:
  GCDRValue() = default;
  GCDRValue(const SymScalar& a, const SymScalar& b) : BinaryRValue(a, b) {}

  std::int32_t TypeCode() const override;
  // The common factor of the two operands, each multiplied out first; 1 when either is 1.
  SymScalar Normalize() const override;
  SymScalar MakeSameKind(const SymScalar& a, const SymScalar& b) const override;
  // 1 whatever the operands' values.
  ZQReal ApplyNumeric(const ZQReal& a, const ZQReal& b) const override;
  CEString MathMLName() const override;
  CEString Name() const;
};
