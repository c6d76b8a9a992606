// Product nodes: value, printing in every target, the product's n-ary extensions, its maker.
#include "engine/nodes/ProductRValue.h"

#include <cstdint>
#include <vector>

#include "engine/core/AlgebraCancel.h"
#include "engine/core/AlgebraException.h"

#include "engine/core/QuirelleAssert.h"
#include "engine/core/ZQBigInteger.h"
#include "engine/nodes/ArithmeticRValue.h"
#include "engine/nodes/CanonicalComparison.h"
#include "engine/nodes/CollectComparison.h"
#include "engine/nodes/CombineBudget.h"
#include "engine/nodes/ExpCombineFunctional.h"
#include "engine/nodes/IntegerVisitor.h"
#include "engine/nodes/LiteralExpansionBudget.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/NodeMakers.h"
#include "engine/nodes/NodePrinter.h"
#include "engine/nodes/RVInteger.h"
#include "engine/nodes/RVNumeric.h"
#include "engine/nodes/RVRational.h"
#include "engine/nodes/SumRValue.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/TermDecomposer.h"
#include "engine/nodes/TrigCombineFunctional.h"
#include "engine/nodes/TrigExpander.h"
#include "engine/nodes/UnaryRValue.h"

namespace {

// n modulo m, taken non-negative.
int Modulo(int n, int m) {
  const int r = n % m;
  return r < 0 ? r + m : r;
}

// Whether a node of sign class 1, 2 or 3 is certainly not zero. Classes 2 and 3 are strict;
// class 1 (non-negative) covers zero, and is strictly positive only for non-zero numbers, pi,
// exponentials and hyperbolic cosines, and the products, powers, absolute values and sums that
// are built of such.
bool IsNonZero(const RValue& node) {
  const int sign = node.SignAssumption();
  if (sign == RValue::kSignNegative || sign == RValue::kSignPositive) return true;
  if (sign != RValue::kSignNonNegative) return false;
  if (node.IsNumber()) {
    const ZQReal value = node.ComputeValue();
    return !value.IsIndeterminate() && !(value.IsFinite() && value.value == 0.0);
  }
  switch (static_cast<NodeKind>(node.TypeCode())) {
    case NodeKind::Pi:
    case NodeKind::Exp:
    case NodeKind::Cosh: return true;
    case NodeKind::Fabs:
    case NodeKind::Power: return IsNonZero(*node.Operand1().Node());
    case NodeKind::Product:
    case NodeKind::Sum: {
      // Every factor non-zero; a sum of class 1 has only terms of class 1, one of them non-zero.
      const bool product = node.TypeCode() == CodeOf(NodeKind::Product);
      SymScalarListIterator walk(static_cast<const NaryRValue&>(node).Operands());
      for (const SymScalar* operand = walk.First(); operand; operand = walk.Next()) {
        const bool nonZero = IsNonZero(*operand->Node());
        if (product && !nonZero) return false;
        if (!product && nonZero) return true;
      }
      return product;
    }
    default: return false;
  }
}

}  // namespace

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
  const WalkDepthGuard depth;
  ZQReal product(1.0);
  SymScalarListIterator walk(operands_);
  for (SymScalar* factor = walk.First(); factor; factor = walk.Next())
    product = product * factor->Node()->CurrentValue();
  SetCachedValue(product);
}

CEString ProductRValue::PrintThrough(const NodePrinter& printer) const {
  return printer.PrintProduct(*this);
}

std::int16_t ProductRValue::Degree(const SymScalar& expression) const {
  const WalkDepthGuard depth;
  // Degrees are unsigned 16-bit counts.
  std::uint16_t total = 0;
  SymScalarListIterator walk(operands_);
  for (SymScalar* factor = walk.First(); factor; factor = walk.Next())
    total = static_cast<std::uint16_t>(
        total + static_cast<std::uint16_t>(factor->Node()->Degree(expression)));
  return static_cast<std::int16_t>(total);
}

SymScalar ProductRValue::Derivative(const SymScalar& variable) const {
  const WalkDepthGuard depth;
  if (ConstantFlag() == kConstant) return SymScalar(0);
  const std::int32_t count = operands_.Count();
  if (count == 0) return SymScalar(0);
  if (count == 1) return operands_.First()->Node()->Derivative(variable);
  SymScalarList terms;
  for (std::int32_t i = 0; i < count; ++i) {
    SymScalar term(MakeSameKind(operands_));
    QUIRELLE_ASSERT(dynamic_cast<ProductRValue*>(term.Node()) != nullptr);
    static_cast<ProductRValue*>(term.Node())->DifferentiateFactor(i, variable);
    terms.Append(term);
  }
  return SymScalar(new SumRValue(terms));
}

SymScalar ProductRValue::DerivativeWithRespectTo(const SymScalar& expression) const {
  const WalkDepthGuard depth;
  const std::int32_t count = operands_.Count();
  if (count == 0) return SymScalar(0);
  if (count == 1) return operands_.First()->Node()->DerivativeWithRespectTo(expression);
  SymScalarList terms;
  for (std::int32_t i = 0; i < count; ++i) {
    SymScalar term(MakeSameKind(operands_));
    QUIRELLE_ASSERT(dynamic_cast<ProductRValue*>(term.Node()) != nullptr);
    static_cast<ProductRValue*>(term.Node())->DifferentiateFactorWithRespectTo(i, expression);
    terms.Append(term);
  }
  return SymScalar(new SumRValue(terms));
}

void ProductRValue::DifferentiateFactor(std::int32_t index, const SymScalar& variable) {
  const SymScalar factor = operands_.RemoveAt(index);
  operands_.Append(factor.Node()->Derivative(variable));
}

void ProductRValue::DifferentiateFactorWithRespectTo(std::int32_t index,
                                                     const SymScalar& expression) {
  const SymScalar factor = operands_.RemoveAt(index);
  operands_.Append(factor.Node()->DerivativeWithRespectTo(expression));
}

SymScalar ProductRValue::Normalize() const {
  // With no factor the product is its identity, whose value it has.
  if (operands_.IsEmpty()) return SymScalar(1);
  const ReverseCanonicalComparison order;
  Representation().Flatten();
  Representation().SortOperands(order);
  SymScalar folded = FoldNumbers();
  folded.Node()->Sort();
  bool changed = false;
  SymScalar merged = folded.Node()->FactorOutNumber(changed);
  if (changed && merged.Node()->TypeCode() == CodeOf(NodeKind::Product)) {
    QUIRELLE_ASSERT(dynamic_cast<ProductRValue*>(merged.Node()) != nullptr);
    auto* product = static_cast<ProductRValue*>(merged.Node());
    product->Flatten();
    product->SortOperands(order);
    return product->FoldNumbers();
  }
  return merged;
}

bool ProductRValue::IsSumOrProduct() const {
  return true;
}

bool ProductRValue::NeedsExpansion() const {
  const WalkDepthGuard depth;
  return operands_.ContainsType(CodeOf(NodeKind::Sum));
}

bool ProductRValue::IsExpanded() const {
  const WalkDepthGuard depth;
  SymScalarListIterator walk(operands_);
  for (SymScalar* factor = walk.First(); factor; factor = walk.Next()) {
    const std::int32_t code = factor->Node()->TypeCode();
    if (code == CodeOf(NodeKind::Sum)) return false;
    if (code == CodeOf(NodeKind::Power) && factor->Node()->NeedsExpansion()) return false;
  }
  return true;
}

SymScalar ProductRValue::LastFactor() const {
  return LastOperand();
}

SymScalar ProductRValue::NumericCoefficient() const {
  const SymScalar* last = operands_.Last();
  if (last && last->Node()->IsNumber()) return *last;
  return SymScalar(1);
}

SymScalar ProductRValue::SplitNumericCoefficient(SymScalar& rest) const {
  const SymScalar* last = operands_.Last();
  if (last && last->Node()->IsNumber()) {
    rest = AllButLastOperand();
    return *last;
  }
  rest = SymScalar(MakeSameKind(operands_));
  return SymScalar(1);
}

SymScalar ProductRValue::FactorOutNumber(bool& changed) const {
  NumericPowerDecomposer decomposer;
  return CombineRuns(decomposer, changed);
}

namespace {

// A power of a sum among the factors is multiplied out first, as the walk does when it reaches
// the factors before the product: a fold of distributed terms leaves one.
SymScalar ExpandedFactor(const SymScalar& factor) {
  return factor.Node()->TypeCode() == CodeOf(NodeKind::Power) && factor.Node()->NeedsExpansion()
             ? factor.Node()->Expand()
             : factor;
}

bool IsExactNumber(const SymScalar& factor) {
  const std::int32_t code = factor.Node()->TypeCode();
  return code == CodeOf(NodeKind::Integer) || code == CodeOf(NodeKind::Rational);
}

// A variable, or a sine or cosine: like factors of one only gather into its powers, which
// normalise to themselves (a power of an absolute value or of a product does not).
bool IsPlainBase(const SymScalar& base) {
  const std::int32_t code = base.Node()->TypeCode();
  return code == CodeOf(NodeKind::Variable) || code == CodeOf(NodeKind::Sin) ||
         code == CodeOf(NodeKind::Cos);
}

// An exact number, a plain base, a plain base to an exact power, or a product of those: the
// product of such factors folds to another of them, never to a sum or to a float rounded in a
// different order, so multiplying many of them in at once gives what one at a time gives.
bool IsPlainFactor(const SymScalar& factor) {
  const std::int32_t code = factor.Node()->TypeCode();
  if (IsPlainBase(factor) || IsExactNumber(factor)) return true;
  if (code == CodeOf(NodeKind::Power))
    return IsPlainBase(factor.Node()->Operand1()) && IsExactNumber(factor.Node()->Operand2());
  if (code != CodeOf(NodeKind::Product)) return false;
  SymScalarListIterator walk(static_cast<const NaryRValue*>(factor.Node())->Operands());
  for (const SymScalar* f = walk.First(); f; f = walk.Next()) {
    const std::int32_t inner = f->Node()->TypeCode();
    if (inner == CodeOf(NodeKind::Product) || !IsPlainFactor(*f)) return false;
  }
  return true;
}

// The plain product times the plain factors, normalised once.
SymScalar TimesPlainFactors(const SymScalar& product, std::vector<SymScalar>& factors) {
  if (factors.empty()) return product;
  SymScalarList all;
  all.Append(product);
  ZQReal value = product.Value();
  for (const SymScalar& f : factors) {
    all.Append(f);
    value = value * f.Value();
  }
  factors.clear();
  SymScalar joined(new ProductRValue(all));
  joined.SetCachedValue(value);
  return joined.Node()->Normalize();
}

}  // namespace

SymScalar ProductRValue::Expand() const {
  const WalkDepthGuard depth;
  SymScalarListIterator walk(operands_);
  SymScalar* factor = walk.First();
  if (!factor) return SymScalar(1);
  SymScalar result = ExpandedFactor(*factor);
  LiteralExpansionBudget budget;
  // Normalising the growing product after each factor is quadratic in the factors: plain ones
  // wait and go in together.
  std::vector<SymScalar> waiting;
  std::uint32_t polls = 0;
  for (factor = walk.Next(); factor; factor = walk.Next()) {
    if ((polls++ & 1023u) == 0) AlgebraCancel::CheckCancel();
    const SymScalar next = ExpandedFactor(*factor);
    budget.Spend(result, next);
    if (IsPlainFactor(result) && IsPlainFactor(next)) {
      waiting.push_back(next);
      continue;
    }
    result = TimesPlainFactors(result, waiting);
    result = result.Node()->DistributeTimes(next);
  }
  return TimesPlainFactors(result, waiting);
}

SymScalar ProductRValue::ExpandFactorByFactor() const {
  const WalkDepthGuard depth;
  SymScalarListIterator walk(operands_);
  SymScalar* factor = walk.First();
  if (!factor) return SymScalar(1);
  SymScalar result = ExpandedFactor(*factor);
  LiteralExpansionBudget budget;
  for (factor = walk.Next(); factor; factor = walk.Next()) {
    const SymScalar next = ExpandedFactor(*factor);
    budget.Spend(result, next);
    result = result.Node()->DistributeTimes(next);
  }
  return result;
}

SymScalar ProductRValue::ExpandNumDen() const {
  const WalkDepthGuard depth;
  SymScalar numerator(0);
  SymScalar denominator(1);
  SplitNumDen(numerator, denominator, 0);
  numerator = numerator.Node()->Expand();
  denominator = denominator.Node()->Expand();
  return numerator / denominator;
}

SymScalar ProductRValue::Collect(const SymScalar& variable) const {
  Representation().SortOperands(CollectComparison(variable));
  return Self();
}

SymScalar ProductRValue::CancelCommonFactor(SymScalar& other, SymScalar& common, bool flag) const {
  std::vector<SymScalar> rest;
  std::vector<SymScalar> found;
  SymScalarListIterator walk(operands_);
  for (SymScalar* factor = walk.First(); factor; factor = walk.Next()) {
    SymScalar copy = *factor;
    copy.CopyTree();
    SymScalar shared(1);
    other = other.Node()->CancelCommonFactor(copy, shared, flag);
    rest.push_back(copy);
    found.push_back(shared);
  }
  common = ProductOf(found).Node()->NormalizeDeep();
  return ProductOf(rest).Node()->NormalizeDeep();
}

ZQBigInteger ProductRValue::DenominatorContent() const {
  const WalkDepthGuard depth;
  return NumericCoefficient().Node()->DenominatorContent();
}

ZQBigInteger ProductRValue::IntegerContent() const {
  const WalkDepthGuard depth;
  return NumericCoefficient().Node()->IntegerContent();
}

void ProductRValue::VisitIntegers(IntegerVisitor& visitor) {
  SymScalar coefficient = NumericCoefficient();
  coefficient.Node()->VisitIntegers(visitor);
  SymScalar* last = operands_.Last();
  if (visitor.Replaced() && last && last->Node()->TypeCode() == CodeOf(NodeKind::Integer))
    *last = coefficient;
}

bool ProductRValue::HasPositiveIntegerExponent() const {
  return true;
}

bool ProductRValue::IsSorted() const {
  return operands_.IsSorted(ReverseCanonicalComparison());
}

void ProductRValue::Sort() {
  operands_.Sort(ReverseCanonicalComparison());
}

bool ProductRValue::AsRationalMultipleOfPi(std::int16_t& numerator,
                                           std::int16_t& denominator) const {
  if (operands_.Count() != 2) return false;
  const SymScalar first = Operand1();
  const SymScalar second = Operand2();
  if (first.Node()->TypeCode() != CodeOf(NodeKind::Pi)) return false;
  const std::int32_t code = second.Node()->TypeCode();
  if (code == CodeOf(NodeKind::Integer)) {
    if (!second.Node()->IsSmallInteger()) return false;
    QUIRELLE_ASSERT(dynamic_cast<const RVInteger*>(second.Node()) != nullptr);
    const int k = static_cast<const RVInteger*>(second.Node())->Value().ToInt();
    numerator = static_cast<std::int16_t>(Modulo(k, 2));
    denominator = 1;
    return true;
  }
  if (code == CodeOf(NodeKind::Rational)) {
    std::int16_t p = 0;
    std::int16_t q = 0;
    QUIRELLE_ASSERT(dynamic_cast<const RVRational*>(second.Node()) != nullptr);
    if (!static_cast<const RVRational*>(second.Node())->AsSmallFraction(p, q)) return false;
    denominator = q;
    numerator = static_cast<std::int16_t>(Modulo(p, 2 * q));
    return true;
  }
  return false;
}

int ProductRValue::SignAssumption() const {
  const WalkDepthGuard depth;
  int negatives = 0;
  bool strict = true;
  SymScalarListIterator walk(operands_);
  for (SymScalar* factor = walk.First(); factor; factor = walk.Next()) {
    const int sign = factor->Node()->SignAssumption();
    if (sign == kSignUnknown) return kSignUnknown;
    if (sign == kSignNegative) ++negatives;
    strict = strict && IsNonZero(*factor->Node());
  }
  if (negatives % 2 == 0) return kSignNonNegative;
  // A negative factor times one that may be zero is only non-positive, which no class says.
  return strict ? kSignNegative : kSignUnknown;
}

void ProductRValue::SplitNumDen(SymScalar& numerator, SymScalar& denominator, int flag) const {
  const WalkDepthGuard depth;
  std::vector<SymScalar> numerators;
  std::vector<SymScalar> denominators;
  SymScalarListIterator walk(operands_);
  for (SymScalar* factor = walk.First(); factor; factor = walk.Next()) {
    SymScalar n(0);
    SymScalar d(1);
    factor->Node()->SplitNumDen(n, d, flag);
    numerators.push_back(n);
    denominators.push_back(d);
  }
  numerator = ProductOf(numerators).Node()->NormalizeDeep();
  denominator = ProductOf(denominators).Node()->NormalizeDeep();
}

std::int16_t ProductRValue::LeadingSign() const {
  return LastOperand().Node()->LeadingSign();
}

SymScalar ProductRValue::RationalSimplify() const {
  const WalkDepthGuard depth;
  SymScalar numerator(0);
  SymScalar denominator(1);
  // Factors that are sums of fractions go over their common denominators first, so that what
  // those share with the other factors cancels: (1/x + x)/(2x^2 + 2) is 1/(2x).
  SplitNumDen(numerator, denominator, 1);
  SymScalar common(1);
  numerator = numerator.Node()->CancelCommonFactor(denominator, common, false);
  return (numerator * pow(denominator, SymScalar(-1))).Node()->Normalize();
}

bool ProductRValue::SplitNegation(SymScalar& positivePart) const {
  const SymScalar coefficient = NumericCoefficient();
  if (coefficient.Node()->IsMinusOne()) {
    positivePart = AllButLastOperand();
    return true;
  }
  if (!coefficient.Node()->IsNegative()) {
    positivePart = Self();
    return false;
  }
  positivePart = (-Self()).Node()->Normalize();
  return true;
}

SymScalar ProductRValue::SplitNonNegativeFactors(SymScalar& other) const {
  std::vector<SymScalar> known;
  std::vector<SymScalar> rest;
  SymScalarListIterator walk(operands_);
  for (SymScalar* factor = walk.First(); factor; factor = walk.Next())
    (factor->Node()->IsNonNegative() ? known : rest).push_back(*factor);
  other = ProductOf(rest).Node()->NormalizeDeep();
  return ProductOf(known).Node()->NormalizeDeep();
}

SymScalar ProductRValue::SplitKnownSignFactors(SymScalar& other, int& sign) const {
  std::vector<SymScalar> known;
  std::vector<SymScalar> rest;
  sign = 1;
  SymScalarListIterator walk(operands_);
  for (SymScalar* factor = walk.First(); factor; factor = walk.Next()) {
    if (factor->Node()->IsNonNegative()) {
      known.push_back(*factor);
    } else if (factor->Node()->IsNegative()) {
      known.push_back(*factor);
      sign = -sign;
    } else {
      rest.push_back(*factor);
    }
  }
  other = ProductOf(rest).Node()->NormalizeDeep();
  return ProductOf(known).Node()->NormalizeDeep();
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

SymScalar ProductRValue::Decompose(TrigExpander& decomposer) const {
  const WalkDepthGuard depth;
  const SymScalar last = LastOperand();
  if (!last.Node()->IsSmallInteger()) return decomposer.ExpandAtom(Self());
  QUIRELLE_ASSERT(dynamic_cast<const RVInteger*>(last.Node()) != nullptr);
  int k = static_cast<std::int16_t>(static_cast<const RVInteger*>(last.Node())->Value().ToInt());
  SymScalar rest = AllButLastOperand();
  if (k < 0) {
    rest = -rest;
    k = -k;
  }
  return decomposer.ExpandMultiple(rest, static_cast<std::int16_t>(k));
}

namespace {

// Radian-mode sines and cosines: the product formulas are built in radian mode, so a degree-mode
// factor is left as it is.
bool IsRadianSinOrCos(const SymScalar& factor) {
  const std::int32_t code = factor.Node()->TypeCode();
  if (code != CodeOf(NodeKind::Sin) && code != CodeOf(NodeKind::Cos)) return false;
  const auto* circular = dynamic_cast<const CircularRValue*>(factor.Node());
  return !circular || !circular->Degrees();
}

bool IsExp(const SymScalar& factor) {
  return factor.Node()->TypeCode() == CodeOf(NodeKind::Exp);
}

// The shared walk of the two combinations: the first two matching factors F and G paired,
// the factors after F each combined on their own, the whole expanded and then combined again
// by the polynomial walk, which pairs the next two.
template <class Functional>
SymScalar CombineFactorPair(const SymScalarList& factors, bool (*matches)(const SymScalar&),
                            SymScalar (*pair)(const SymScalar&, const SymScalar&),
                            SymScalar (RValue::*combine)() const, const SymScalar& self) {
  int count = 0;
  SymScalarListIterator counting(factors);
  for (SymScalar* factor = counting.First(); factor; factor = counting.Next())
    if (matches(*factor)) ++count;
  if (count < 2) return self;
  SymScalar p(1);
  SymScalar f;
  SymScalar g;
  int seen = 0;
  SymScalarListIterator walk(factors);
  for (SymScalar* factor = walk.First(); factor; factor = walk.Next()) {
    if (seen < 2 && matches(*factor)) {
      (seen == 0 ? f : g) = *factor;
      ++seen;
    } else if (seen == 0) {
      p = p * *factor;
    } else {
      p = p * (factor->Node()->*combine)();
    }
  }
  p = p * pair(f, g);
  // Expansion and the walk rewrite in place: on a tree of p's own.
  p.CopyTree();
  p.Expand();
  CombineBudget::SpendOn(p);
  Functional again;
  again.Visit(p);
  return p.Node()->NormalizeDeep();
}

}  // namespace

SymScalar ProductRValue::TrigCombine() const {
  const WalkDepthGuard depth;
  return CombineFactorPair<TrigCombineFunctional>(operands_, IsRadianSinOrCos, CombineTrigPair,
                                                  &RValue::TrigCombine, Self());
}

SymScalar ProductRValue::ExpCombine() const {
  const WalkDepthGuard depth;
  return CombineFactorPair<ExpCombineFunctional>(operands_, IsExp, CombineExpPair,
                                                 &RValue::ExpCombine, Self());
}

SymScalar ProductRValue::CombineTrigPair(const SymScalar& f, const SymScalar& g) {
  const SymScalar a = f.Node()->Operand1();
  const SymScalar b = g.Node()->Operand1();
  const SymScalar two(2);
  const bool fSin = f.Node()->TypeCode() == CodeOf(NodeKind::Sin);
  const bool gSin = g.Node()->TypeCode() == CodeOf(NodeKind::Sin);
  SymScalar result;
  if (fSin && gSin)
    result = cos(a - b) / two - cos(a + b) / two;
  else if (fSin)
    result = sin(a + b) / two + sin(a - b) / two;
  else if (gSin)
    result = sin(b + a) / two + sin(b - a) / two;
  else
    result = cos(a - b) / two + cos(a + b) / two;
  return result.Node()->NormalizeDeep();
}

SymScalar ProductRValue::CombineExpPair(const SymScalar& f, const SymScalar& g) {
  if (IsExp(f) && IsExp(g))
    return exp(f.Node()->Operand1() + g.Node()->Operand1()).Node()->NormalizeDeep();
  return (f * g).Node()->NormalizeDeep();
}
