// The family base of the node kinds with exactly two operands.
#pragma once

#include "engine/nodes/RValue.h"

// Powers, relations, pieces, the two-argument arc tangent and the other two-operand kinds.
// Both operand handles own one reference; the value is the kind's numeric function of the two
// operand values.
class BinaryRValue : public RValue {
 public:
  // Both operands the integer 0, for the node factory.
  BinaryRValue();
  BinaryRValue(const SymScalar& first, const SymScalar& second);
  ~BinaryRValue() override;

  void Write(ZQWriteFile& out) const override;
  void Read(ZQReadFile& in) override;
  // From the operand handles' caches.
  ZQReal ComputeValue() const override;
  // From the operand nodes, each made current first.
  void RefreshCachedValue() const override;
  // Prints through the printers' two-operand hook.
  CEString PrintThrough(const NodePrinter& printer) const override;
  SymScalar Substitute(const SymScalar& variable, const SymScalar& replacement,
                       bool flag) const override;
  ZQReal Evaluate(const SymScalar& variable, const ZQReal& value) const override;
  SymScalar NormalizeOperands() const override;
  void ForEachOperand(SymScalarFunctional& functional) override;
  CompareResult CompareSameKind(const RValue& other,
                                const SymScalarComparison& comparison) const override;
  SymScalar Operand1() const override;
  SymScalar Operand2() const override;
  SymScalar* Operand1Handle() override;
  SymScalar* Operand2Handle() override;
  // The operands without a copy, for walks that only read.
  const SymScalar& FirstOperand() const { return first_; }
  const SymScalar& SecondOperand() const { return second_; }
  int OperandCount() const override;
  SymScalar CopyTree() const override;
  SymScalar DeepCopy() const override;
  bool IsConstantExpression() const override;
  void UpdateConstantFlag(const SymScalar& variable) const override;

  // Extension operations of the binary kinds.
  virtual SymScalar MakeSameKind(const SymScalar& first, const SymScalar& second) const = 0;
  virtual ZQReal ApplyNumeric(const ZQReal& first, const ZQReal& second) const = 0;
  // The kind's content MathML element name: the content MathML printer's table unless the
  // kind's element depends on more than its kind.
  virtual CEString MathMLName() const;

 protected:
  SymScalar first_;
  SymScalar second_;
};
