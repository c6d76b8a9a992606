// The binary family base: operands, value, stream body, content MathML and the operand walks.
#include "engine/nodes/BinaryRValue.h"

#include "engine/core/AlgebraCancel.h"
#include "engine/core/AlgebraException.h"
#include "engine/core/QuirelleAssert.h"
#include "engine/nodes/NodeCast.h"
#include "engine/nodes/NodePrinter.h"
#include "engine/nodes/SymScalarFunctional.h"

BinaryRValue::BinaryRValue() : first_(0), second_(0) {}

BinaryRValue::BinaryRValue(const SymScalar& first, const SymScalar& second)
    : first_(first), second_(second) {}

BinaryRValue::~BinaryRValue() = default;

void BinaryRValue::Write(ZQWriteFile& out) const {
  RValue::Write(out);
  first_.Write(out);
  second_.Write(out);
}

void BinaryRValue::Read(ZQReadFile& in) {
  RValue::Read(in);
  first_.Read(in);
  second_.Read(in);
}

ZQReal BinaryRValue::ComputeValue() const {
  return ApplyNumeric(first_.Value(), second_.Value());
}

void BinaryRValue::RefreshCachedValue() const {
  const WalkDepthGuard depth;
  const ZQReal a = first_.Node()->CurrentValue();
  const ZQReal b = second_.Node()->CurrentValue();
  SetCachedValue(ApplyNumeric(a, b));
}

CEString BinaryRValue::PrintThrough(const NodePrinter& printer) const {
  return printer.PrintBinary(*this);
}

CEString BinaryRValue::MathMLName() const {
  return ContentMathMLPrinter(MathMLContentOptions{})
      .FunctionName(static_cast<NodeKind>(TypeCode()));
}

SymScalar BinaryRValue::Substitute(const SymScalar& variable, const SymScalar& replacement,
                                   bool flag) const {
  const WalkDepthGuard depth;
  if (ConstantFlag() == kConstant) return Self();
  const SymScalar a = first_.Node()->Substitute(variable, replacement, flag);
  const SymScalar b = second_.Node()->Substitute(variable, replacement, flag);
  return SymScalar(MakeSameKind(a, b));
}

ZQReal BinaryRValue::Evaluate(const SymScalar& variable, const ZQReal& value) const {
  const WalkDepthGuard depth;
  const ZQReal a = first_.Node()->Evaluate(variable, value);
  const ZQReal b = second_.Node()->Evaluate(variable, value);
  return ApplyNumeric(a, b);
}

SymScalar BinaryRValue::NormalizeOperands() const {
  const WalkDepthGuard depth;
  const SymScalar a = first_.Node()->NormalizeDeep();
  const SymScalar b = second_.Node()->NormalizeDeep();
  return SymScalar(MakeSameKind(a, b));
}

void BinaryRValue::ForEachOperand(SymScalarFunctional& functional) {
  AlgebraCancel::CheckCancel();
  functional.Visit(first_);
  AlgebraCancel::CheckCancel();
  functional.Visit(second_);
}

CompareResult BinaryRValue::CompareSameKind(const RValue& other,
                                            const SymScalarComparison& comparison) const {
  const WalkDepthGuard depth;
  const BinaryRValue* them = AsSameFamily<BinaryRValue, RValue>(*this, other);
  QUIRELLE_ASSERT(them != nullptr);
  if (!them) return CompareResult::Equal;
  const CompareResult r = first_.Compare(them->first_, comparison);
  return r != CompareResult::Equal ? r : second_.Compare(them->second_, comparison);
}

SymScalar BinaryRValue::Operand1() const {
  return first_;
}

SymScalar BinaryRValue::Operand2() const {
  return second_;
}

SymScalar* BinaryRValue::Operand1Handle() {
  return &first_;
}

SymScalar* BinaryRValue::Operand2Handle() {
  return &second_;
}

int BinaryRValue::OperandCount() const {
  return 2;
}

SymScalar BinaryRValue::CopyTree() const {
  const WalkDepthGuard depth;
  // The copies keep the operands' cached values.
  return MakeSameKind(WithValue(first_.Node()->CopyTree(), first_.Value()),
                      WithValue(second_.Node()->CopyTree(), second_.Value()));
}

SymScalar BinaryRValue::DeepCopy() const {
  const WalkDepthGuard depth;
  return MakeSameKind(WithValue(first_.Node()->DeepCopy(), first_.Value()),
                      WithValue(second_.Node()->DeepCopy(), second_.Value()));
}

bool BinaryRValue::IsConstantExpression() const {
  const WalkDepthGuard depth;
  return first_.Node()->IsConstantExpression() && second_.Node()->IsConstantExpression();
}

void BinaryRValue::UpdateConstantFlag(const SymScalar& variable) const {
  const WalkDepthGuard depth;
  if (ConstantFlag() != kConstantUnknown) return;
  first_.Node()->UpdateConstantFlag(variable);
  second_.Node()->UpdateConstantFlag(variable);
  const bool depends = first_.Node()->ConstantFlag() == kDependsOnVariable ||
                       second_.Node()->ConstantFlag() == kDependsOnVariable;
  SetConstantFlag(depends ? kDependsOnVariable : kConstant);
}
