// Sum nodes: value, printing in every target, negation and the sum's n-ary extensions.
#include "engine/nodes/SumRValue.h"

#include "engine/core/SymScalarArithmetic.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RVNumeric.h"

std::int32_t SumRValue::TypeCode() const {
  return CodeOf(NodeKind::Sum);
}

int SumRValue::Precedence() const {
  return PrecedenceOf(NodeKind::Sum);
}

ZQReal SumRValue::ComputeValue() const {
  ZQReal total(0.0);
  SymScalarListIterator walk(operands_);
  for (SymScalar* term = walk.First(); term; term = walk.Next()) total = total + term->Value();
  return total;
}

void SumRValue::RefreshCachedValue() const {
  ZQReal total(0.0);
  SymScalarListIterator walk(operands_);
  for (SymScalar* term = walk.First(); term; term = walk.Next())
    total = total + term->Node()->CurrentValue();
  SetCachedValue(total);
}

CEString SumRValue::PrintLinear(int digits) const {
  return PrintOperandList(L"(", L"+", L")", &RValue::PrintLinear, digits);
}

CEString SumRValue::PrintMathematica(int indexed) const {
  return PrintOperandList(L"(", L"+", L")", &RValue::PrintMathematica, indexed);
}

CEString SumRValue::PrintJava(int safePower) const {
  return PrintOperandList(L"(", L"+", L")", &RValue::PrintJava, safePower);
}

CEString SumRValue::PrintC() const {
  return PrintOperandList(L"(", L"+", L")", &RValue::PrintC);
}

CEString SumRValue::PrintWith(CodeGenerator& generator) const {
  return PrintOperandList(L"(", L"+", L")", generator);
}

CEString SumRValue::PrintCSharp() const {
  return PrintOperandList(L"(", L"+", L")", &RValue::PrintCSharp);
}

CEString SumRValue::PrintVB(int dialect) const {
  return PrintOperandList(L"(", L"+", L")", &RValue::PrintVB, dialect);
}

CEString SumRValue::PrintMaple(int indexed) const {
  return PrintOperandList(L"(", L"+", L")", &RValue::PrintMaple, indexed);
}

CEString SumRValue::PrintMuPAD(int indexed) const {
  return PrintOperandList(L"(", L"+", L")", &RValue::PrintMuPAD, indexed);
}

CEString SumRValue::PrintDerive(int indexed) const {
  return PrintOperandList(L"(", L"+", L")", &RValue::PrintDerive, indexed);
}

CEString SumRValue::PrintMaxima(int indexed) const {
  return PrintOperandList(L"(", L"+", L")", &RValue::PrintMaxima, indexed);
}

CEString SumRValue::PrintNSpire(int indexed) const {
  return PrintOperandList(L"(", L"+", L")", &RValue::PrintNSpire, indexed);
}

SymScalar SumRValue::Negate() const {
  SymScalarList negated;
  SymScalarListIterator walk(operands_);
  for (SymScalar* term = walk.First(); term; term = walk.Next())
    negated.Append(term->Node()->Negate());
  return SymScalar(MakeSameKind(negated));
}

std::int16_t SumRValue::Degree(const SymScalar& expression) const {
  // Degrees are unsigned 16-bit counts.
  std::uint16_t largest = 0;
  SymScalarListIterator walk(operands_);
  for (SymScalar* term = walk.First(); term; term = walk.Next()) {
    const auto degree = static_cast<std::uint16_t>(term->Node()->Degree(expression));
    if (degree > largest) largest = degree;
  }
  return static_cast<std::int16_t>(largest);
}

bool SumRValue::IsSumOrProduct() const {
  return true;
}

bool SumRValue::HasPositiveIntegerExponent() const {
  return true;
}

ZQReal SumRValue::CombineValues(const ZQReal& a, const ZQReal& b) const {
  return a + b;
}

SymScalar SumRValue::MakeSameKind(const SymScalarList& terms) const {
  return SymScalar(new SumRValue(terms));
}

SymScalar SumRValue::CombineNumbers(const SymScalar& accumulator, const SymScalar& number) const {
  if (const RVNumeric* x = AsNumeric(number)) return x->AddNumber(accumulator);
  // Every number node is of a number kind; anything else that says it is a number is folded
  // by its value.
  return SymScalar(ZQReal(accumulator.Value() + number.Value()));
}

SymScalar SumRValue::Combine(const SymScalar& coefficient, const SymScalar& common) const {
  return coefficient * common;
}

CEString SumRValue::MathMLName() const {
  return L"plus";
}

bool SumRValue::IsIdentity(const SymScalar& value) const {
  return value.IsZero();
}

bool SumRValue::IsAbsorbing(const SymScalar&) const {
  return false;
}

bool SumRValue::IsAdditive() const {
  return true;
}

SymScalar SumRValue::Identity() const {
  return SymScalar(0);
}
