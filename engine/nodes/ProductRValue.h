// Product nodes: the product of any number of factors.
#pragma once

#include <cstdint>
#include <utility>

#include "engine/nodes/NaryRValue.h"

// The node the operators build for a * b and a / b (as a * b^(-1)), and the base negation of
// every kind (-1 times the node). Its value is the product of its factors' values; it prints
// as its factors joined by "*" inside parentheses, in every target.
class ProductRValue : public NaryRValue {
 public:
  ProductRValue() = default;
  explicit ProductRValue(const SymScalarList& factors) : NaryRValue(factors) {}
  explicit ProductRValue(SymScalarList&& factors) : NaryRValue(std::move(factors)) {}
  ProductRValue(const SymScalar& first, const SymScalar& second) : NaryRValue(first, second) {}

  std::int32_t TypeCode() const override;
  int Precedence() const override;
  // From the factors' handle caches.
  ZQReal ComputeValue() const override;
  // From the factors' nodes, each made current first.
  void RefreshCachedValue() const override;
  // Every target's text is the printers' shared n-ary hook.
  CEString PrintThrough(const NodePrinter& printer) const override;
  // The quotient form when the product has a denominator other than 1.
  // The product rule: the unnormalised sum of the products with one factor differentiated
  // and moved last, in factor order.
  SymScalar Derivative(const SymScalar& variable) const override;
  SymScalar DerivativeWithRespectTo(const SymScalar& expression) const override;
  // The sum of the factors' degrees.
  std::int16_t Degree(const SymScalar& expression) const override;
  // The canonical form: flat, in reverse canonical order, one trailing number (never 1), like
  // powers merged, at least two factors.
  SymScalar Normalize() const override;
  bool IsSumOrProduct() const override;
  // Some factor is a sum.
  bool NeedsExpansion() const override;
  bool IsExpanded() const override;
  SymScalar LastFactor() const override;
  SymScalar NumericCoefficient() const override;
  SymScalar SplitNumericCoefficient(SymScalar& rest) const override;
  // Like powers merged.
  SymScalar FactorOutNumber(bool& changed) const override;
  // The factors multiplied out from the first one on.
  SymScalar Expand() const override;
  // What Expand gives, multiplying in one factor at a time: the plain route, quadratic in the
  // factors, kept as the reference Expand is checked against.
  SymScalar ExpandFactorByFactor() const;
  SymScalar ExpandNumDen() const override;
  // Sorts this node's own factor list into collection order; the power of the variable last.
  SymScalar Collect(const SymScalar& variable) const override;
  SymScalar CancelCommonFactor(SymScalar& other, SymScalar& common, bool flag) const override;
  ZQBigInteger DenominatorContent() const override;
  ZQBigInteger IntegerContent() const override;
  void VisitIntegers(IntegerVisitor& visitor) override;
  // So that the polynomial walks descend into products.
  bool HasPositiveIntegerExponent() const override;
  bool IsSorted() const override;
  void Sort() override;
  // pi times a number, the multiple reduced modulo 2.
  bool AsRationalMultipleOfPi(std::int16_t& numerator, std::int16_t& denominator) const override;
  // Never positive: 2 for an odd count of negative factors, 0 when a factor is unknown.
  int SignAssumption() const override;
  void SplitNumDen(SymScalar& numerator, SymScalar& denominator, int flag) const override;
  std::int16_t LeadingSign() const override;
  SymScalar RationalSimplify() const override;
  // A small integer coefficient n gives the expander's multiple of the other factors (negated
  // for n < 0) and |n|; any other product is an atom.
  SymScalar Decompose(TrigExpander& decomposer) const override;
  // The first two sines and cosines among the factors turned into a sum by the product
  // formulas, the rest combined in turn; fewer than two: this node. Can throw
  // AlgebraException from the expansion.
  SymScalar TrigCombine() const override;
  // The same with the first two exponentials, exp(a)·exp(b) = exp(a + b).
  SymScalar ExpCombine() const override;
  // The product formulas of two sines or cosines F, G, deep-normalised.
  static SymScalar CombineTrigPair(const SymScalar& f, const SymScalar& g);
  // exp(a + b) for two exponentials, F·G otherwise, deep-normalised.
  static SymScalar CombineExpPair(const SymScalar& f, const SymScalar& g);
  bool SplitNegation(SymScalar& positivePart) const override;

  // On a private node: the factor at the index removed and its derivative appended last.
  void DifferentiateFactor(std::int32_t index, const SymScalar& variable);
  void DifferentiateFactorWithRespectTo(std::int32_t index, const SymScalar& expression);
  // The normalised product of the non-negative factors; other gets that of the rest.
  SymScalar SplitNonNegativeFactors(SymScalar& other) const;
  // The same with the negative factors on the known side too, sign flipped once for each.
  SymScalar SplitKnownSignFactors(SymScalar& other, int& sign) const;

  ZQReal CombineValues(const ZQReal& a, const ZQReal& b) const override;
  SymScalar MakeSameKind(const SymScalarList& factors) const override;
  SymScalar CombineNumbers(const SymScalar& accumulator, const SymScalar& number) const override;
  SymScalar Combine(const SymScalar& exponent, const SymScalar& base) const override;
  bool IsIdentity(const SymScalar& value) const override;
  bool IsAbsorbing(const SymScalar& value) const override;
  bool IsAdditive() const override;
  SymScalar Identity() const override;
};
