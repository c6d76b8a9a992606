// Sum nodes: the sum of any number of terms.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/nodes/NaryRValue.h"

// The node the operators build for a + b and a - b. Its value is the sum of its terms'
// values; it prints as its terms joined by "+" inside parentheses, in every target.
class SumRValue : public NaryRValue {
 public:
  SumRValue() = default;
  explicit SumRValue(const SymScalarList& terms) : NaryRValue(terms) {}
  explicit SumRValue(SymScalarList&& terms) : NaryRValue(std::move(terms)) {}
  SumRValue(const SymScalar& first, const SymScalar& second) : NaryRValue(first, second) {}

  std::int32_t TypeCode() const override;
  int Precedence() const override;
  // From the terms' handle caches.
  ZQReal ComputeValue() const override;
  // From the terms' nodes, each made current first.
  void RefreshCachedValue() const override;
  // Every target's text is the printers' shared n-ary hook.
  CEString PrintThrough(const NodePrinter& printer) const override;
  // A sum of the negated terms, not normalised.
  SymScalar Negate() const override;
  // Off, the negated terms are copied into the new sum instead of handed to it: the plain road
  // of the tests that compare the two.
  static void SetNegationTakesTerms(bool enabled);
  // The largest degree of a term.
  std::int16_t Degree(const SymScalar& expression) const override;
  // The canonical form: flat, sorted canonically, one leading number (never 0), like terms
  // merged, at least two terms; repeated until nothing merges.
  SymScalar Normalize() const override;
  // A long sum of monomials takes the simplifier's packed route, which builds the same tree
  // without sorting and merging nodes; any other sum normalises its terms, then itself.
  SymScalar NormalizeDeep() const override;
  bool IsSumOrProduct() const override;
  // False when some product or power term still needs expanding.
  bool IsExpanded() const override;
  // Like terms merged.
  SymScalar FactorOutNumber(bool& changed) const override;
  // This sum times the other, multiplied out over the terms; throws AlgebraException above
  // 20000 terms.
  SymScalar DistributeTimes(const SymScalar& other) const override;
  SymScalar Expand() const override;
  // Terms with the same positive power of the variable merged; sorts this node's list and the
  // factor lists of its product terms in place.
  SymScalar Collect(const SymScalar& variable) const override;
  SymScalar CancelCommonFactor(SymScalar& other, SymScalar& common, bool flag) const override;
  ZQBigInteger DenominatorContent() const override;
  ZQBigInteger IntegerContent() const override;
  void VisitIntegers(IntegerVisitor& visitor) override;
  // So that the polynomial walks descend into sums.
  bool HasPositiveIntegerExponent() const override;
  bool IsSorted() const override;
  void Sort() override;
  // Never positive: 1 when every term is non-negative, 2 when every term is negative.
  int SignAssumption() const override;
  SymScalar CombineOverCommonDenominator() const override;
  void SplitNumDen(SymScalar& numerator, SymScalar& denominator, int flag) const override;
  std::int16_t LeadingSign() const override;
  SymScalar RationalSimplify() const override;
  // The sine or cosine of this sum by the addition theorem: all terms but the last, the last.
  SymScalar Decompose(TrigExpander& decomposer) const override;
  // Each term combined (TrigCombineFunctional, ExpCombineFunctional), then deep-normalised.
  SymScalar TrigCombine() const override;
  SymScalar ExpCombine() const override;
  // Code 1 to 4 for a term 0, pi, pi/2 or 3pi/2 modulo 2pi split off; 0 and this node when
  // there is none.
  SymScalar SplitOffPiMultiple(int& code) const override;

  // The terms over one denominator, which is the least common multiple of the terms'
  // denominators as far as their common factors are found. Each term is rationally simplified
  // and the numerator expanded, unless asTheyAre is set: then the terms are split as they
  // stand and the numerator is not multiplied out.
  void ToCommonDenominator(SymScalar& numerator, SymScalar& denominator,
                           bool asTheyAre = false) const;
  // Off, ToCommonDenominator simplifies and splits integer monomials as it does other terms
  // instead of taking them as their own numerators: the switch of the tests that compare the two.
  static void SetIntegerMonomialsAsTheyAre(bool enabled);
  static bool IntegerMonomialsAsTheyAre();
  // Off, a term with an application of a user function is never a monomial here: it is
  // simplified and split as other terms are, and no polynomial holding one is expanded whole.
  // The switch of the tests that compare the two.
  static void SetApplicationsInMonomials(bool enabled);
  // The terms as they stand over their common denominator, the numerators not multiplied out:
  // (b-a)^2/4 + (d-c)^2/4 as ((b-a)^2 + (d-c)^2)/4. Deep-normalised.
  SymScalar CollectOverCommonDenominator() const;
  // The factor all terms share.
  SymScalar CommonFactorOfTerms() const;
  // The common factor of the terms cancelled against the other expression.
  SymScalar CancelCommonFactorOfTerms(SymScalar& other, SymScalar& common) const;
  // This sum as plus - minus, minus collecting the terms that carry a minus sign.
  void SplitNegatedTerms(SymScalar& plus, SymScalar& minus) const;
  // The terms containing e under an even root or an absolute value, and the others.
  void SplitRootTerms(SymScalar& roots, SymScalar& others, const SymScalar& e) const;

  ZQReal CombineValues(const ZQReal& a, const ZQReal& b) const override;

  // The numerator plus the terms (all over 1) in one sum, expanded in one walk unless taken as
  // they are: what adding them one at a time gives, the plain route kept beside it.
  static SymScalar SumOverOne(const SymScalar& numerator, const std::vector<SymScalar>& terms,
                              bool asTheyAre);
  static SymScalar SumOverOneTermByTerm(const SymScalar& numerator,
                                        const std::vector<SymScalar>& terms, bool asTheyAre);

 private:
  // One step of ToCommonDenominator: n / d added to numerator / denominator.
  static void AddOverCommonDenominator(const SymScalar& n, SymScalar d, bool asTheyAre,
                                       SymScalar& numerator, SymScalar& denominator);
  // The waiting numerators over 1 added to numerator / 1, expanded; the list emptied.
  static void AddOverCommonDenominator(std::vector<std::pair<SymScalar, SymScalar>>& waiting,
                                       SymScalar& numerator, SymScalar& denominator);

 public:
  SymScalar MakeSameKind(const SymScalarList& terms) const override;
  SymScalar CombineNumbers(const SymScalar& accumulator, const SymScalar& number) const override;
  SymScalar Combine(const SymScalar& coefficient, const SymScalar& common) const override;
  bool IsIdentity(const SymScalar& value) const override;
  bool IsAbsorbing(const SymScalar& value) const override;
  bool IsAdditive() const override;
  SymScalar Identity() const override;
};
