// The stored arithmetic kinds: value, linear text, derivative and makers.
#include "engine/nodes/ArithmeticRValue.h"

#include "engine/core/SymScalarArithmetic.h"
#include "engine/nodes/NodePrinting.h"

namespace {

constexpr std::int32_t kDifferenceCode = 16;
constexpr std::int32_t kDivideCode = 18;
constexpr std::int32_t kBinarySumCode = 19;
constexpr std::int32_t kBinaryProductCode = 20;
constexpr std::int32_t kUMinusCode = 26;

CEString Enclosed(const SymScalar& operand, int digits) {
  return Parenthesize(operand.AsString(digits));
}

}  // namespace

std::int32_t BinarySumRValue::TypeCode() const {
  return kBinarySumCode;
}

int BinarySumRValue::Precedence() const {
  return 4;
}

CEString BinarySumRValue::PrintLinear(int digits) const {
  return first_.AsString(digits) + L"+" + second_.AsString(digits);
}

SymScalar BinarySumRValue::Derivative(const SymScalar& variable) {
  return first_.Node()->Derivative(variable) + second_.Node()->Derivative(variable);
}

RValue* BinarySumRValue::MakeSameKind(const SymScalar& a, const SymScalar& b) const {
  return new BinarySumRValue(a, b);
}

ZQReal BinarySumRValue::ApplyNumeric(const ZQReal& a, const ZQReal& b) const {
  return a + b;
}

CEString BinarySumRValue::MathMLName() const {
  return L"plus";
}

std::int32_t BinaryProductRValue::TypeCode() const {
  return kBinaryProductCode;
}

int BinaryProductRValue::Precedence() const {
  return 3;
}

CEString BinaryProductRValue::PrintLinear(int digits) const {
  return Enclosed(first_, digits) + L"*" + Enclosed(second_, digits);
}

SymScalar BinaryProductRValue::Derivative(const SymScalar& variable) {
  if (ConstantFlag() == kConstant) return SymScalar(0);
  const SymScalar da = first_.Node()->Derivative(variable);
  const SymScalar db = second_.Node()->Derivative(variable);
  return da * second_ + first_ * db;
}

RValue* BinaryProductRValue::MakeSameKind(const SymScalar& a, const SymScalar& b) const {
  return new BinaryProductRValue(a, b);
}

ZQReal BinaryProductRValue::ApplyNumeric(const ZQReal& a, const ZQReal& b) const {
  return a * b;
}

CEString BinaryProductRValue::MathMLName() const {
  return L"times";
}

std::int32_t DifferenceRValue::TypeCode() const {
  return kDifferenceCode;
}

int DifferenceRValue::Precedence() const {
  return 4;
}

CEString DifferenceRValue::PrintLinear(int digits) const {
  return Enclosed(first_, digits) + L"-" + Enclosed(second_, digits);
}

SymScalar DifferenceRValue::Derivative(const SymScalar& variable) {
  return first_.Node()->Derivative(variable) - second_.Node()->Derivative(variable);
}

RValue* DifferenceRValue::MakeSameKind(const SymScalar& a, const SymScalar& b) const {
  return new DifferenceRValue(a, b);
}

ZQReal DifferenceRValue::ApplyNumeric(const ZQReal& a, const ZQReal& b) const {
  return a - b;
}

CEString DifferenceRValue::MathMLName() const {
  return L"minus";
}

std::int32_t DivideRValue::TypeCode() const {
  return kDivideCode;
}

int DivideRValue::Precedence() const {
  return 3;
}

CEString DivideRValue::PrintLinear(int digits) const {
  return Enclosed(first_, digits) + L"/" + Enclosed(second_, digits);
}

SymScalar DivideRValue::Derivative(const SymScalar& variable) {
  if (ConstantFlag() == kConstant) return SymScalar(0);
  const SymScalar d1 = first_.Node()->Derivative(variable) * second_;
  const SymScalar d2 = first_ * second_.Node()->Derivative(variable);
  const SymScalar numerator = d1 - d2;
  const SymScalar denominator = pow(second_, SymScalar(2));
  return numerator / denominator;
}

RValue* DivideRValue::MakeSameKind(const SymScalar& a, const SymScalar& b) const {
  return new DivideRValue(a, b);
}

ZQReal DivideRValue::ApplyNumeric(const ZQReal& a, const ZQReal& b) const {
  return a * b.Reciprocal();
}

CEString DivideRValue::MathMLName() const {
  return L"divide";
}

std::int32_t UMinusRValue::TypeCode() const {
  return kUMinusCode;
}

CEString UMinusRValue::PrintLinear(int digits) const {
  return L"-" + Enclosed(operand_, digits);
}

CEString UMinusRValue::PrintMathMLContent(const MathMLContentOptions& options) const {
  return ContentMathMLApply(MathMLName(), operand_.Node()->PrintMathMLContent(options));
}

SymScalar UMinusRValue::Negate() {
  return operand_;
}

SymScalar UMinusRValue::Derivative(const SymScalar& variable) {
  return -operand_.Node()->Derivative(variable);
}

RValue* UMinusRValue::MakeSameKind(const SymScalar& operand) const {
  return new UMinusRValue(operand);
}

ZQReal UMinusRValue::ApplyNumeric(const ZQReal& x) const {
  return -x;
}

CEString UMinusRValue::MathMLName() const {
  return L"minus";
}
