// Product nodes: value, printing in every target, the product's n-ary extensions, its maker.
#include "engine/nodes/ProductRValue.h"

#include "engine/core/SymScalarArithmetic.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/NodeMakers.h"
#include "engine/nodes/RVNumeric.h"

std::int32_t ProductRValue::TypeCode() const {
  return CodeOf(NodeKind::Product);
}

int ProductRValue::Precedence() const {
  return PrecedenceOf(NodeKind::Product);
}

ZQReal ProductRValue::ComputeValue() const {
  ZQReal product(1.0);
  SymScalarListIterator walk(operands_);
  for (SymScalar* factor = walk.First(); factor; factor = walk.Next())
    product = product * factor->Value();
  return product;
}

void ProductRValue::RefreshCachedValue() const {
  ZQReal product(1.0);
  SymScalarListIterator walk(operands_);
  for (SymScalar* factor = walk.First(); factor; factor = walk.Next())
    product = product * factor->Node()->CurrentValue();
  SetCachedValue(product);
}

CEString ProductRValue::PrintLinear(int digits) const {
  return PrintOperandList(L"(", L"*", L")", &RValue::PrintLinear, digits);
}

CEString ProductRValue::PrintMathematica(int indexed) const {
  return PrintOperandList(L"(", L"*", L")", &RValue::PrintMathematica, indexed);
}

CEString ProductRValue::PrintJava(int safePower) const {
  return PrintOperandList(L"(", L"*", L")", &RValue::PrintJava, safePower);
}

CEString ProductRValue::PrintC() const {
  return PrintOperandList(L"(", L"*", L")", &RValue::PrintC);
}

CEString ProductRValue::PrintWith(CodeGenerator& generator) const {
  return PrintOperandList(L"(", L"*", L")", generator);
}

CEString ProductRValue::PrintCSharp() const {
  return PrintOperandList(L"(", L"*", L")", &RValue::PrintCSharp);
}

CEString ProductRValue::PrintVB(int dialect) const {
  return PrintOperandList(L"(", L"*", L")", &RValue::PrintVB, dialect);
}

CEString ProductRValue::PrintMaple(int indexed) const {
  return PrintOperandList(L"(", L"*", L")", &RValue::PrintMaple, indexed);
}

CEString ProductRValue::PrintMuPAD(int indexed) const {
  return PrintOperandList(L"(", L"*", L")", &RValue::PrintMuPAD, indexed);
}

CEString ProductRValue::PrintDerive(int indexed) const {
  return PrintOperandList(L"(", L"*", L")", &RValue::PrintDerive, indexed);
}

CEString ProductRValue::PrintMaxima(int indexed) const {
  return PrintOperandList(L"(", L"*", L")", &RValue::PrintMaxima, indexed);
}

CEString ProductRValue::PrintNSpire(int indexed) const {
  return PrintOperandList(L"(", L"*", L")", &RValue::PrintNSpire, indexed);
}

std::int16_t ProductRValue::Degree(const SymScalar& expression) const {
  // Degrees are unsigned 16-bit counts.
  std::uint16_t total = 0;
  SymScalarListIterator walk(operands_);
  for (SymScalar* factor = walk.First(); factor; factor = walk.Next())
    total = static_cast<std::uint16_t>(
        total + static_cast<std::uint16_t>(factor->Node()->Degree(expression)));
  return static_cast<std::int16_t>(total);
}

bool ProductRValue::IsSumOrProduct() const {
  return true;
}

bool ProductRValue::HasPositiveIntegerExponent() const {
  return true;
}

ZQReal ProductRValue::CombineValues(const ZQReal& a, const ZQReal& b) const {
  return a * b;
}

SymScalar ProductRValue::MakeSameKind(const SymScalarList& factors) const {
  return SymScalar(new ProductRValue(factors));
}

SymScalar ProductRValue::CombineNumbers(const SymScalar& accumulator,
                                        const SymScalar& number) const {
  if (const RVNumeric* x = AsNumeric(number)) return x->MultiplyNumber(accumulator);
  // Every number node is of a number kind; anything else that says it is a number is folded
  // by its value.
  return SymScalar(ZQReal(accumulator.Value() * number.Value()));
}

SymScalar ProductRValue::Combine(const SymScalar& exponent, const SymScalar& base) const {
  return pow(base, exponent);
}

CEString ProductRValue::MathMLName() const {
  return L"times";
}

bool ProductRValue::IsIdentity(const SymScalar& value) const {
  return value.IsOne();
}

bool ProductRValue::IsAbsorbing(const SymScalar& value) const {
  return value.IsZero();
}

bool ProductRValue::IsAdditive() const {
  return false;
}

SymScalar ProductRValue::Identity() const {
  return SymScalar(1);
}

SymScalar MakeProductNode(const SymScalar& first, const SymScalar& second) {
  return SymScalar(new ProductRValue(first, second));
}
