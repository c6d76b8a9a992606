// Power nodes: value, linear text and the binary extension operations.
#include "engine/nodes/PowerRValue.h"

#include "engine/core/AlgebraException.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/NodePrinting.h"
#include "engine/nodes/RVInteger.h"

std::int32_t PowerRValue::TypeCode() const {
  return CodeOf(NodeKind::Power);
}

int PowerRValue::Precedence() const {
  return PrecedenceOf(NodeKind::Power);
}

CEString PowerRValue::PrintLinear(int digits) const {
  const WalkDepthGuard depth;
  return Parenthesize(first_.AsString(digits)) + L"^" + Parenthesize(second_.AsString(digits));
}

std::int16_t PowerRValue::Degree(const SymScalar& expression) const {
  if (!HasPositiveIntegerExponent()) return RValue::Degree(expression);
  const int n = dynamic_cast<const RVInteger*>(second_.Node())->Value().ToInt();
  const auto base = static_cast<std::uint16_t>(first_.Node()->Degree(expression));
  // A 16-bit product, as degrees are kept.
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(base * static_cast<unsigned>(n)));
}

bool PowerRValue::HasPositiveIntegerExponent() const {
  const RValue* exponent = second_.Node();
  if (exponent->TypeCode() != CodeOf(NodeKind::Integer)) return false;
  const RVInteger* integer = dynamic_cast<const RVInteger*>(exponent);
  return integer && integer->Value().Compare(0) == 1;
}

SymScalar PowerRValue::MakeSameKind(const SymScalar& base, const SymScalar& exponent) const {
  return SymScalar(new PowerRValue(base, exponent));
}

ZQReal PowerRValue::ApplyNumeric(const ZQReal& base, const ZQReal& exponent) const {
  return pow(base, exponent);
}

CEString PowerRValue::MathMLName() const {
  return L"power";
}
