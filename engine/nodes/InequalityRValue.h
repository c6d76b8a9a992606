// Inequality nodes: left op right, op one of less, less-or-equal, greater-or-equal, greater.
#pragma once

#include <cstdint>

#include "engine/nodes/BinaryRValue.h"

// Operand 1 is the left side, operand 2 the right side. The relation code is 0 "<", 1 "<=",
// 2 ">=", 3 ">"; any other code is carried along, prints no operator and evaluates to 0. The
// numeric value is 1.0 when the relation holds for the two values in the extended order
// (infinities ordered, nothing holds for an indeterminate value) and 0.0 otherwise.
class InequalityRValue : public BinaryRValue {
 public:
  InequalityRValue() = default;
  InequalityRValue(const SymScalar& left, const SymScalar& right, std::int32_t relation)
      : BinaryRValue(left, right), relation_(relation) {}

  std::int32_t Relation() const { return relation_; }
  // "<", "<=", ">=", ">"; empty for a code outside 0 to 3.
  CEString OperatorText() const;
  // "<", U+2264, U+2265, ">"; empty for a code outside 0 to 3.
  CEString SymbolText() const;

  void Write(ZQWriteFile& out) const override;
  void Read(ZQReadFile& in) override;
  std::int32_t TypeCode() const override;
  int Precedence() const override;
  CEString PrintThrough(const NodePrinter& printer) const override;

  SymScalar MakeSameKind(const SymScalar& left, const SymScalar& right) const override;
  ZQReal ApplyNumeric(const ZQReal& left, const ZQReal& right) const override;
  CEString MathMLName() const override;

 private:
  std::int32_t relation_ = 0;
};
