// Product nodes: the product of any number of factors.
#pragma once

#include <cstdint>

#include "engine/nodes/NaryRValue.h"

// The node the operators build for a * b and a / b (as a * b^(-1)), and the base negation of
// every kind (-1 times the node). Its value is the product of its factors' values; it prints
// as its factors joined by "*" inside parentheses, in every target.
class ProductRValue : public NaryRValue {
 public:
  ProductRValue() = default;
  explicit ProductRValue(const SymScalarList& factors) : NaryRValue(factors) {}
  ProductRValue(const SymScalar& first, const SymScalar& second) : NaryRValue(first, second) {}

  std::int32_t TypeCode() const override;
  int Precedence() const override;
  // From the factors' handle caches.
  ZQReal ComputeValue() const override;
  // From the factors' nodes, each made current first.
  void RefreshCachedValue() const override;
  CEString PrintLinear(int digits) const override;
  CEString PrintMathematica(int indexed) const override;
  CEString PrintJava(int safePower) const override;
  CEString PrintC() const override;
  CEString PrintWith(CodeGenerator& generator) const override;
  CEString PrintCSharp() const override;
  CEString PrintVB(int dialect) const override;
  CEString PrintMaple(int indexed) const override;
  CEString PrintMuPAD(int indexed) const override;
  CEString PrintDerive(int indexed) const override;
  CEString PrintMaxima(int indexed) const override;
  CEString PrintNSpire(int indexed) const override;
  // The sum of the factors' degrees.
  std::int16_t Degree(const SymScalar& expression) const override;
  bool IsSumOrProduct() const override;
  // So that the polynomial walks descend into products.
  bool HasPositiveIntegerExponent() const override;

  ZQReal CombineValues(const ZQReal& a, const ZQReal& b) const override;
  SymScalar MakeSameKind(const SymScalarList& factors) const override;
  SymScalar CombineNumbers(const SymScalar& accumulator, const SymScalar& number) const override;
  SymScalar Combine(const SymScalar& exponent, const SymScalar& base) const override;
  CEString MathMLName() const override;
  bool IsIdentity(const SymScalar& value) const override;
  bool IsAbsorbing(const SymScalar& value) const override;
  bool IsAdditive() const override;
  SymScalar Identity() const override;
};
