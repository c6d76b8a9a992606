// Power nodes: base to the power of an exponent.
#pragma once

#include <cstdint>

#include "engine/nodes/BinaryRValue.h"

class SymScalarComparison;

// The only power of the engine: square roots have the exponent 1/2, reciprocals -1.
// Operand 1 is the base, operand 2 the exponent.
class PowerRValue : public BinaryRValue {
 public:
  PowerRValue() = default;
  PowerRValue(const SymScalar& base, const SymScalar& exponent) : BinaryRValue(base, exponent) {}

  std::int32_t TypeCode() const override;
  int Precedence() const override;
  CEString PrintThrough(const NodePrinter& printer) const override;
  // The power rules, the first that applies in their fixed order.
  SymScalar Normalize() const override;
  SymScalar Derivative(const SymScalar& variable) const override;
  SymScalar DerivativeWithRespectTo(const SymScalar& expression) const override;
  // With a positive integer exponent n: the base's degree times n; otherwise the base rule.
  std::int16_t Degree(const SymScalar& expression) const override;
  // The exponent is a rational with an even denominator.
  bool IsEvenRoot() const override;
  // A sum or product base to an integer exponent of one 16-bit limb.
  bool NeedsExpansion() const override;
  bool IsExpanded() const override;
  SymScalar Expand() const override;
  SymScalar ExpandNumDen() const override;
  // The exponent is an integer above 0; the polynomial walks descend into such powers.
  bool HasPositiveIntegerExponent() const override;
  bool HasIntegerExponent() const override;
  bool IsPositivePowerOf(const SymScalar& expression) const override;
  SymScalar NumericExponent() const override;
  SymScalar SplitNumericExponent(SymScalar& base) const override;
  int SignAssumption() const override;
  void SplitNumDen(SymScalar& numerator, SymScalar& denominator, int flag) const override;
  SymScalar RationalSimplify() const override;
  SymScalar CancelCommonFactor(SymScalar& other, SymScalar& common, bool flag) const override;
  // For a positive integer exponent: one copy of the base cancelled against other at a time,
  // what CancelCommonFactor gives; the plain route, kept as its reference.
  SymScalar CancelCopyByCopy(SymScalar& other, SymScalar& common, bool flag) const;
  SymScalar ExpCombine() const override;
  // sin(x)^c and cos(x)^c for 2 <= |c| <= 9 through the double angle, expanded and combined;
  // any other power: this node. Can throw AlgebraException from the expansion.
  SymScalar TrigCombine() const override;

  SymScalar MakeSameKind(const SymScalar& base, const SymScalar& exponent) const override;
  ZQReal ApplyNumeric(const ZQReal& base, const ZQReal& exponent) const override;

  // Groups factors that differ only in a numeric exponent: the bases are compared when both
  // exponents are numbers, else the whole nodes (a non-power counts as its own base).
  CompareResult CompareBases(const RValue& other, const SymScalarComparison& comparison) const;
};
