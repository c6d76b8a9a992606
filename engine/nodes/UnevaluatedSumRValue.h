// Unevaluated sums of series: sum(f,k=a,b), written out, in closed form or numerically.
#pragma once

#include <cstdint>

#include "engine/nodes/QuaternaryRValue.h"

// Operands: summand f, index k, lower bound a, upper bound b. Kept through normalisation;
// Evaluate writes short sums out and otherwise finds a closed form F(b+1) - F(a) through an
// antidifference F of the summand (F(k+1) - F(k) = f(k)). A sum without one stays a node and
// still has a numeric value.
class UnevaluatedSumRValue : public QuaternaryRValue {
 public:
  // The antidifferences of h(a1 k + a0) for the functions with a closed form.
  class TranscendentalIndefiniteSumGenerator {
   public:
    virtual SymScalar Antidifference(const SymScalar& a1, const SymScalar& a0,
                                     const SymScalar& k) const = 0;
    virtual SymScalar Value(const SymScalar& u) const = 0;

   protected:
    ~TranscendentalIndefiniteSumGenerator() = default;
  };
  class ExpIndefiniteSumGenerator;
  class PowerIndefiniteSumGenerator;
  // The shared base of the sine and cosine generators.
  class TrigonometricIndefiniteSumGenerator;
  class SinIndefiniteSumGenerator;
  class CosIndefiniteSumGenerator;
  class CoshIndefiniteSumGenerator;
  class SinhIndefiniteSumGenerator;

  // Ranges of fewer terms than this are written out term by term.
  static constexpr int kWrittenOut = 16;
  // The numeric value adds at most this many terms; a longer or unbounded range has no value.
  static constexpr double kMostNumericTerms = 100000.0;

  UnevaluatedSumRValue() = default;
  UnevaluatedSumRValue(const SymScalar& summand, const SymScalar& index, const SymScalar& lower,
                       const SymScalar& upper)
      : QuaternaryRValue(summand, index, lower, upper) {}

  std::int32_t TypeCode() const override;
  int Precedence() const override;
  CEString PrintThrough(const NodePrinter& printer) const override;
  // The sum of the summand's derivatives; the bounds' dependence does not enter. By the index
  // itself, which is bound, 0.
  SymScalar Derivative(const SymScalar& variable) const override;
  // Into the summand and the bounds; the index is bound, so substituting it changes only the
  // bounds.
  SymScalar Substitute(const SymScalar& variable, const SymScalar& replacement,
                       bool flag) const override;
  bool NeedsExpansion() const override;
  bool IsExpanded() const override;
  // A sum summand split into one evaluated sum per term.
  SymScalar Expand() const override;
  SymScalar MakeSameKind(const SymScalar& summand, const SymScalar& index, const SymScalar& lower,
                         const SymScalar& upper) const override;
  // The terms from a upward in steps of 1 while the index is at most b + 1e-12. Indeterminate
  // for a bound that is not finite and for more than kMostNumericTerms terms: such a sum is
  // not evaluated.
  ZQReal ApplyNumeric(const ZQReal& summand, const ZQReal& index, const ZQReal& lower,
                      const ZQReal& upper) const override;
  // The summand sees the whole point of the evaluation the sum is part of, its index apart:
  // a value given for another variable, an outer sum's index, an integral's variable.
  ZQReal Evaluate(const SymScalar& variable, const ZQReal& value) const override;
  void RefreshCachedValue() const override;
  CEString MathMLName() const override;

  // The numeric value at a point keeps its name beside the symbolic evaluation.
  using QuaternaryRValue::Evaluate;
  // The closed form, or this node. A bound that is infinite leaves the node: a series is not a
  // difference of antidifference values.
  SymScalar Evaluate() const;
  SymScalar ExpandTerms(int count) const;
  SymScalar FromAntidifference(const SymScalar& antidifference) const;
  SymScalar ApplyGenerator(const TranscendentalIndefiniteSumGenerator& generator,
                           const SymScalar& u) const;
  SymScalar SumOfProduct() const;
  SymScalar SumOfPower() const;
  // B(m)(k), the Bernoulli polynomial of degree m in the index, expanded; its exact rational
  // coefficients come from the Bernoulli numbers.
  SymScalar BernoulliPolynomial(int m) const;
};
