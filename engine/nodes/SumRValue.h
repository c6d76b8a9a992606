// Sum nodes: the sum of any number of terms.
#pragma once

#include <cstdint>

#include "engine/nodes/NaryRValue.h"

// The node the operators build for a + b and a - b. Its value is the sum of its terms'
// values; it prints as its terms joined by "+" inside parentheses, in every target.
class SumRValue : public NaryRValue {
 public:
  SumRValue() = default;
  explicit SumRValue(const SymScalarList& terms) : NaryRValue(terms) {}
  SumRValue(const SymScalar& first, const SymScalar& second) : NaryRValue(first, second) {}

  std::int32_t TypeCode() const override;
  int Precedence() const override;
  // From the terms' handle caches.
  ZQReal ComputeValue() const override;
  // From the terms' nodes, each made current first.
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
  // A sum of the negated terms, not normalised.
  SymScalar Negate() const override;
  // The largest degree of a term.
  std::int16_t Degree(const SymScalar& expression) const override;
  bool IsSumOrProduct() const override;
  // So that the polynomial walks descend into sums.
  bool HasPositiveIntegerExponent() const override;

  ZQReal CombineValues(const ZQReal& a, const ZQReal& b) const override;
  SymScalar MakeSameKind(const SymScalarList& terms) const override;
  SymScalar CombineNumbers(const SymScalar& accumulator, const SymScalar& number) const override;
  SymScalar Combine(const SymScalar& coefficient, const SymScalar& common) const override;
  CEString MathMLName() const override;
  bool IsIdentity(const SymScalar& value) const override;
  bool IsAbsorbing(const SymScalar& value) const override;
  bool IsAdditive() const override;
  SymScalar Identity() const override;
};
