// Sum nodes: value, printing in every target, negation and the sum's n-ary extensions.
#include "engine/nodes/SumRValue.h"

#include <atomic>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/AlgebraCancel.h"
#include "engine/core/AlgebraException.h"
#include "engine/core/InertMarkCounter.h"
#include "engine/core/QuirelleAssert.h"
#include "engine/core/ZQBigInteger.h"
#include "engine/nodes/CanonicalComparison.h"
#include "engine/nodes/CollectComparison.h"
#include "engine/nodes/CombineBudget.h"
#include "engine/nodes/DeepNormalForms.h"
#include "engine/nodes/DistributeFunctional.h"
#include "engine/nodes/ExpCombineFunctional.h"
#include "engine/nodes/MakeInertFunctional.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/NodePrinter.h"
#include "engine/nodes/PolynomialCancellation.h"
#include "engine/nodes/RVNumeric.h"
#include "engine/nodes/SimplifierHooks.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/TermDecomposer.h"
#include "engine/nodes/TrigCombineFunctional.h"
#include "engine/nodes/TrigExpander.h"

namespace {

// Shorter sums normalise as they are: the packed route pays for its reading from this length.
constexpr std::int32_t kPackedNormalizationTerms = 16;

// Numerators expanded together at most, well below the expansion's guard on operands.
constexpr std::size_t kMaxJointlyExpandedNumerators = 1024;
std::atomic<bool> integerMonomialsAsTheyAre{true};
std::atomic<bool> applicationsInMonomials{true};
std::atomic<bool> negationTakesTerms{true};

// Distribution refuses sums with more terms than this.
constexpr std::int32_t kMaxDistributedTerms = 20000;

std::int32_t KindCode(const SymScalar& handle) {
  return handle.Node()->TypeCode();
}

bool IsOneOrZero(const SymScalar& handle) {
  return handle.IsOne() || handle.IsZero();
}

void MakeInert(SymScalar& handle, std::int32_t mark) {
  MakeInertFunctional walk(mark);
  walk.Visit(handle);
}

void RemoveInert(SymScalar& handle, std::int32_t mark) {
  RemoveInertFunctional walk(mark);
  walk.Visit(handle);
}

// A term that is its own numerator over 1 and that the packed expansion reads as it stands: an
// integer, a variable, a variable to a positive integer power, or a product of those.
bool IsIntegerMonomialFactor(const SymScalar& handle) {
  const std::int32_t kind = KindCode(handle);
  if (kind == CodeOf(NodeKind::Integer) || kind == CodeOf(NodeKind::Variable)) return true;
  return kind == CodeOf(NodeKind::Power) && handle.Node()->HasPositiveIntegerExponent() &&
         KindCode(handle.Node()->Operand1()) == CodeOf(NodeKind::Variable);
}

// Applications of user functions that normalisation leaves as they are, each checked once for
// one sum: the terms of a multiplied-out power share them.
class SettledApplications {
 public:
  bool Holds(const SymScalar& application) {
    const RValue* node = application.Node();
    for (const Seen& seen : seen_)
      if (seen.node.Node() == node) return seen.settled;
    // Terms may hold copies of one application: an equal one settles alike.
    const CanonicalComparison order;
    for (const Seen& seen : seen_)
      if (seen.node.Compare(application, order) == CompareResult::Equal) return seen.settled;
    SymScalar copy(application);
    copy.CopyTree();
    const bool settled =
        copy.Node()->NormalizeDeep().Compare(application, order) == CompareResult::Equal;
    seen_.push_back(Seen{application, settled});
    return settled;
  }

 private:
  struct Seen {
    SymScalar node;
    bool settled;
  };
  std::vector<Seen> seen_;
};

// An integer monomial factor, or, given the applications, a settled application or a positive
// integer power of one: its own numerator over 1 as a variable is, and an atom to the packed
// expansion.
bool IsMonomialFactor(const SymScalar& handle, SettledApplications* applications) {
  if (IsIntegerMonomialFactor(handle)) return true;
  if (!applications) return false;
  const bool power = KindCode(handle) == CodeOf(NodeKind::Power);
  if (power && !handle.Node()->HasPositiveIntegerExponent()) return false;
  const SymScalar atom = power ? handle.Node()->Operand1() : handle;
  return KindCode(atom) == CodeOf(NodeKind::FunctionApplication) && applications->Holds(atom);
}

bool IsIntegerMonomial(const SymScalar& handle, SettledApplications* applications) {
  if (KindCode(handle) != CodeOf(NodeKind::Product)) return IsMonomialFactor(handle, applications);
  const auto* product = static_cast<const NaryRValue*>(handle.Node());
  SymScalarListIterator walk(product->Operands());
  for (const SymScalar* factor = walk.First(); factor; factor = walk.Next())
    if (!IsMonomialFactor(*factor, applications)) return false;
  return true;
}

void RestoreInputs(SymScalar a, SymScalar b, std::int32_t mark) {
  RemoveInert(a, mark);
  RemoveInert(b, mark);
}

// The integer 1 itself (a real 1.0 would make an addition inexact).
bool IsIntegerOne(const SymScalar& handle) {
  return KindCode(handle) == CodeOf(NodeKind::Integer) && handle.IsOne();
}

bool IsRootOrAbs(const SymScalar& handle) {
  const std::int32_t code = KindCode(handle);
  return (code == CodeOf(NodeKind::Power) && handle.Node()->IsEvenRoot()) ||
         code == CodeOf(NodeKind::Fabs);
}

}  // namespace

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
  const WalkDepthGuard depth;
  ZQReal total(0.0);
  SymScalarListIterator walk(operands_);
  for (SymScalar* term = walk.First(); term; term = walk.Next())
    total = total + term->Node()->CurrentValue();
  SetCachedValue(total);
}

CEString SumRValue::PrintThrough(const NodePrinter& printer) const {
  return printer.PrintSum(*this);
}

SymScalar SumRValue::Negate() const {
  const WalkDepthGuard depth;
  SymScalarList negated;
  SymScalarListIterator walk(operands_);
  for (SymScalar* term = walk.First(); term; term = walk.Next())
    negated.Append(term->Node()->Negate());
  // The list built here is the new node's own: copying it made and freed every link again.
  if (negationTakesTerms.load(std::memory_order_relaxed))
    return SymScalar(new SumRValue(std::move(negated)));
  return SymScalar(MakeSameKind(negated));
}

void SumRValue::SetNegationTakesTerms(bool enabled) {
  negationTakesTerms.store(enabled, std::memory_order_relaxed);
}

std::int16_t SumRValue::Degree(const SymScalar& expression) const {
  const WalkDepthGuard depth;
  // Degrees are unsigned 16-bit counts.
  std::uint16_t largest = 0;
  SymScalarListIterator walk(operands_);
  for (SymScalar* term = walk.First(); term; term = walk.Next()) {
    const auto degree = static_cast<std::uint16_t>(term->Node()->Degree(expression));
    if (degree > largest) largest = degree;
  }
  return static_cast<std::int16_t>(largest);
}

SymScalar SumRValue::Normalize() const {
  Representation().Flatten();
  Representation().MergeSortOperands(CanonicalComparison());
  SymScalar folded = FoldNumbers();
  bool changed = false;
  SymScalar merged = folded.Node()->FactorOutNumber(changed);
  if (changed) return merged.Node()->Normalize();
  return merged;
}

SymScalar SumRValue::NormalizeDeep() const {
  return DeepNormalForms::Of(*this, [](const RValue& node) {
    const auto& sum = static_cast<const SumRValue&>(node);
    SymScalar packed;
    if (sum.operands_.Count() >= kPackedNormalizationTerms && HasSimplifier() &&
        Simplifier().PackedNormalize(sum.Self(), packed))
      return packed;
    return NormalizeDeepOnce(sum);
  });
}

bool SumRValue::IsSumOrProduct() const {
  return true;
}

bool SumRValue::IsExpanded() const {
  const WalkDepthGuard depth;
  SymScalarListIterator walk(operands_);
  for (SymScalar* term = walk.First(); term; term = walk.Next()) {
    const std::int32_t code = KindCode(*term);
    if ((code == CodeOf(NodeKind::Product) || code == CodeOf(NodeKind::Power)) &&
        term->Node()->NeedsExpansion())
      return false;
  }
  return true;
}

SymScalar SumRValue::FactorOutNumber(bool& changed) const {
  NumberTimesExpressionDecomposer decomposer;
  return CombineRuns(decomposer, changed);
}

SymScalar SumRValue::DistributeTimes(const SymScalar& other) const {
  SymScalar copy(MakeSameKind(operands_));
  QUIRELLE_ASSERT(dynamic_cast<SumRValue*>(copy.Node()) != nullptr);
  auto* terms = static_cast<SumRValue*>(copy.Node());
  // Only the flattening and sorting of the copy's own list matter here: the rest of a
  // normalisation would be dropped.
  terms->Flatten();
  terms->MergeSortOperands(CanonicalComparison());
  DistributeFunctional distribute(other);
  terms->ForEachOperand(distribute);
  if (terms->OperandCount() > kMaxDistributedTerms)
    throw AlgebraException(AlgebraException::kTooLarge);
  return terms->Normalize();
}

SymScalar SumRValue::Expand() const {
  return Self();
}

SymScalar SumRValue::Collect(const SymScalar& variable) const {
  const CollectComparison order(variable);
  SymScalarListIterator walk(operands_);
  for (SymScalar* term = walk.First(); term; term = walk.Next())
    if (KindCode(*term) == CodeOf(NodeKind::Product)) term->Node()->SortOperands(order);
  Representation().SortOperands(order);
  CollectDecomposer decomposer(variable);
  bool changed = false;
  return CombineRuns(decomposer, changed);
}

SymScalar SumRValue::CancelCommonFactor(SymScalar& other, SymScalar& common, bool flag) const {
  const std::int32_t otherCode = KindCode(other);
  if (otherCode == CodeOf(NodeKind::Sum)) {
    SymScalar self = Self();
    const SymScalar variable = CancellationVariable(self, other);
    if (KindCode(variable) != CodeOf(NodeKind::Error)) {
      const std::int32_t mark = InertMarkCounter::Next();
      MakeInert(self, mark);
      MakeInert(other, mark);
      common = CancellationGcd(self, other);
      const SymScalar wrappedOther = other;
      SymScalar reduced = self;
      if (!IsOneOrZero(common)) {
        other = CancellationQuotient(other, common);
        reduced = CancellationQuotient(self, common);
      }
      RemoveInert(reduced, mark);
      RemoveInert(other, mark);
      RemoveInert(common, mark);
      // The wrapping went into the operand lists of both inputs, which may be shared.
      RestoreInputs(self, wrappedOther, mark);
      return reduced;
    }
  } else if (otherCode == CodeOf(NodeKind::Product) ||
             (otherCode == CodeOf(NodeKind::Power) && other.Node()->HasPositiveIntegerExponent())) {
    SymScalar self = Self();
    other = other.Node()->CancelCommonFactor(self, common, flag);
    return self;
  }
  return CancelCommonFactorOfTerms(other, common);
}

SymScalar SumRValue::CancelCommonFactorOfTerms(SymScalar& other, SymScalar& common) const {
  const std::int32_t mark = InertMarkCounter::Next();
  SymScalar self = Self();
  MakeInert(self, mark);
  MakeInert(common, mark);
  QUIRELLE_ASSERT(dynamic_cast<SumRValue*>(self.Node()) != nullptr);
  auto* sum = static_cast<SumRValue*>(self.Node());
  SymScalar result(0);
  SymScalarListIterator walk(sum->operands_);
  SymScalar* term = walk.First();
  common = term ? *term : SymScalar(0);
  for (term = walk.Next(); term; term = walk.Next()) {
    if (common.IsOne()) break;
    common = CancellationExpressionGcd(common, *term);
  }
  if (IsOneOrZero(common)) {
    result = self;
  } else {
    SymScalar found(0);
    other = other.Node()->CancelCommonFactor(common, found, true);
    common = found;
    if (IsOneOrZero(common)) {
      result = self;
    } else {
      std::vector<SymScalar> quotients;
      SymScalarListIterator terms(sum->operands_);
      for (SymScalar* t = terms.First(); t; t = terms.Next())
        quotients.push_back(CancellationQuotient(*t, common));
      result = SumOf(quotients);
    }
  }
  RemoveInert(result, mark);
  RemoveInert(common, mark);
  // The wrapping went into this node's own operand list, which may be shared.
  RemoveInert(self, mark);
  return result.Node()->NormalizeDeep();
}

SymScalar SumRValue::CommonFactorOfTerms() const {
  SymScalarListIterator walk(operands_);
  SymScalar* term = walk.First();
  if (!term) return SymScalar(0);
  SymScalar common = *term;
  for (term = walk.Next(); term && !common.IsOne(); term = walk.Next()) {
    SymScalar found(1);
    SymScalar g = common;
    term->Node()->CancelCommonFactor(g, found, false);
    common = found;
  }
  return common;
}

ZQBigInteger SumRValue::DenominatorContent() const {
  const WalkDepthGuard depth;
  SymScalarListIterator walk(operands_);
  SymScalar* term = walk.First();
  if (!term) return ZQBigInteger(1);
  ZQBigInteger content = term->Node()->DenominatorContent();
  for (term = walk.Next(); term; term = walk.Next()) {
    const ZQBigInteger next = term->Node()->DenominatorContent();
    if (content.IsZero()) {
      content = next;
    } else if (!next.IsZero()) {
      ZQBigInteger quotient;
      ZQBigInteger remainder;
      content.DivMod(Gcd(content, next), quotient, remainder);
      quotient.Multiply(next);
      content = quotient;
    }
  }
  return content;
}

ZQBigInteger SumRValue::IntegerContent() const {
  const WalkDepthGuard depth;
  SymScalarListIterator walk(operands_);
  SymScalar* term = walk.First();
  if (!term) return ZQBigInteger(1);
  ZQBigInteger content = term->Node()->IntegerContent();
  if (content.Compare(1) != CompareResult::After) return content;
  for (term = walk.Next(); term; term = walk.Next()) {
    content = Gcd(content, term->Node()->IntegerContent());
    if (content.Compare(1) == CompareResult::Equal) break;
  }
  return content;
}

void SumRValue::VisitIntegers(IntegerVisitor& visitor) {
  SymScalarListIterator walk(operands_);
  for (SymScalar* term = walk.First(); term; term = walk.Next())
    term->Node()->VisitIntegers(visitor);
}

bool SumRValue::HasPositiveIntegerExponent() const {
  return true;
}

bool SumRValue::IsSorted() const {
  return operands_.IsSorted(CanonicalComparison());
}

void SumRValue::Sort() {
  operands_.Sort(CanonicalComparison());
}

int SumRValue::SignAssumption() const {
  const WalkDepthGuard depth;
  bool negative = false;
  bool nonNegative = false;
  SymScalarListIterator walk(operands_);
  for (SymScalar* term = walk.First(); term; term = walk.Next()) {
    const int sign = term->Node()->SignAssumption();
    if (sign == kSignNonNegative)
      nonNegative = true;
    else if (sign == kSignNegative)
      negative = true;
    else
      return kSignUnknown;
  }
  if (!negative) return kSignNonNegative;
  return nonNegative ? kSignUnknown : kSignNegative;
}

void SumRValue::ToCommonDenominator(SymScalar& numerator, SymScalar& denominator,
                                    bool asTheyAre) const {
  SymScalarListIterator walk(operands_);
  SymScalar* term = walk.First();
  if (!term) {
    numerator = SymScalar(0);
    denominator = SymScalar(1);
    return;
  }
  // A polynomial with integer coefficients is its own numerator over 1: the term-by-term route
  // below would end in the same packed expansion after simplifying and splitting every term.
  // Settled applications of user functions count as variables: a multiplied-out power over one
  // holds it in every term.
  const auto count = static_cast<std::size_t>(OperandCount());
  SettledApplications settled;
  SettledApplications* const applications = applicationsInMonomials ? &settled : nullptr;
  if (!asTheyAre && count > 1 && count <= kMaxJointlyExpandedNumerators) {
    bool polynomial = true;
    SymScalarListIterator scan(operands_);
    for (const SymScalar* t = scan.First(); t && polynomial; t = scan.Next())
      polynomial = IsIntegerMonomial(*t, applications);
    SymScalar packed;
    if (polynomial && Simplifier().PackedExpand(Self(), packed)) {
      numerator = packed;
      denominator = SymScalar(1);
      return;
    }
  }
  // An integer monomial is its own numerator over 1, and every numerator is expanded with the
  // others below: simplifying and splitting it first only normalises what that expansion
  // normalises again.
  const bool monomialsAsTheyAre = !asTheyAre && count > 1 && integerMonomialsAsTheyAre;
  const auto split = [&](const SymScalar& t, SymScalar& n, SymScalar& d) {
    if (monomialsAsTheyAre && IsIntegerMonomial(t, applications)) {
      n = t;
      d = SymScalar(1);
      return;
    }
    const SymScalar simplified = asTheyAre ? t : t.Node()->RationalSimplify();
    simplified.Node()->SplitNumDen(n, d, 0);
  };
  split(*term, numerator, denominator);
  // Numerators over 1 joining a numerator over 1 wait here, to be expanded together; taken as
  // they are, they are only added.
  std::vector<std::pair<SymScalar, SymScalar>> waiting;
  std::vector<SymScalar> asTheyAreOverOne;
  for (term = walk.Next(); term; term = walk.Next()) {
    SymScalar n(0);
    SymScalar d(1);
    split(*term, n, d);
    if (IsIntegerOne(d) && IsIntegerOne(denominator)) {
      if (asTheyAre) {
        asTheyAreOverOne.push_back(n);
        continue;
      }
      // A full list is expanded into the numerator, which stays over 1.
      if (waiting.size() == kMaxJointlyExpandedNumerators)
        AddOverCommonDenominator(waiting, numerator, denominator);
      waiting.emplace_back(n, d);
      continue;
    }
    AddOverCommonDenominator(waiting, numerator, denominator);
    numerator = SumOverOne(numerator, asTheyAreOverOne, true);
    asTheyAreOverOne.clear();
    AddOverCommonDenominator(n, d, asTheyAre, numerator, denominator);
  }
  AddOverCommonDenominator(waiting, numerator, denominator);
  numerator = SumOverOne(numerator, asTheyAreOverOne, true);
}

void SumRValue::AddOverCommonDenominator(const SymScalar& n, SymScalar d, bool asTheyAre,
                                         SymScalar& numerator, SymScalar& denominator) {
  SymScalar common(1);
  const SymScalar reduced = denominator.Node()->CancelCommonFactor(d, common, false);
  numerator = numerator * d + reduced * n;
  if (!asTheyAre) numerator.Expand();
  denominator = (reduced * d * common).Node()->NormalizeDeep();
}

void SumRValue::AddOverCommonDenominator(std::vector<std::pair<SymScalar, SymScalar>>& waiting,
                                         SymScalar& numerator, SymScalar&) {
  if (waiting.empty()) return;
  // Polynomial numerators expand at once through the packed route: the canonical polynomial of
  // their sum, which expanding after each addition gives too (every step takes that route
  // when their sum does). Anything else is added and expanded one by one.
  SymScalarList terms;
  terms.Append(numerator);
  for (const auto& [n, d] : waiting) terms.Append(n);
  SymScalar packed;
  if (Simplifier().PackedExpand(SymScalar(new SumRValue(terms)), packed)) {
    numerator = packed;
  } else {
    std::vector<SymScalar> numerators;
    numerators.reserve(waiting.size());
    for (const auto& [n, d] : waiting) numerators.push_back(n);
    numerator = SumOverOne(numerator, numerators, false);
  }
  waiting.clear();
}

SymScalar SumRValue::SumOverOne(const SymScalar& numerator, const std::vector<SymScalar>& terms,
                                bool asTheyAre) {
  if (terms.empty()) return numerator;
  // Floating-point coefficients of like terms are folded in the order the terms come, which
  // one sum holds differently from the growing one: with any of them, term by term.
  bool real = numerator.ContainsType(CodeOf(NodeKind::Real));
  for (std::size_t k = 0; k < terms.size() && !real; ++k)
    real = terms[k].ContainsType(CodeOf(NodeKind::Real));
  if (real) return SumOverOneTermByTerm(numerator, terms, asTheyAre);
  // One sum and one walk over it: adding (and expanding) after each term copies and normalises
  // the growing sum once per term, which is quadratic in the terms.
  SymScalarList all;
  if (!numerator.IsZero()) all.Append(numerator);
  for (const SymScalar& n : terms) {
    AlgebraCancel::CheckCancel();
    if (!n.IsZero()) all.Append(n);
  }
  SymScalar sum(0);
  if (all.Count() == 1) {
    sum = *all.First();
  } else if (all.Count() > 1) {
    // Flattened before it is held (its value is taken from the flat operands); a cancel or a
    // sum past the operand limit throws from there and must not leave the node behind.
    std::unique_ptr<SumRValue> node(new SumRValue(all));
    node->Flatten();
    sum = SymScalar(node.release());
  }
  if (!asTheyAre) sum.Expand();
  return sum;
}

SymScalar SumRValue::SumOverOneTermByTerm(const SymScalar& numerator,
                                          const std::vector<SymScalar>& terms, bool asTheyAre) {
  SymScalar sum = numerator;
  SymScalar denominator(1);
  for (const SymScalar& n : terms)
    AddOverCommonDenominator(n, SymScalar(1), asTheyAre, sum, denominator);
  return sum;
}

SymScalar SumRValue::CombineOverCommonDenominator() const {
  SymScalar numerator(0);
  SymScalar denominator(1);
  ToCommonDenominator(numerator, denominator);
  numerator = numerator.Node()->Normalize();
  if (KindCode(numerator) == CodeOf(NodeKind::Product))
    numerator = numerator.Node()->RationalSimplify();
  denominator = denominator.Node()->Normalize();
  if (KindCode(denominator) == CodeOf(NodeKind::Product))
    denominator = denominator.Node()->RationalSimplify();
  return numerator / denominator;
}

bool SumRValue::IntegerMonomialsAsTheyAre() {
  return integerMonomialsAsTheyAre;
}

void SumRValue::SetIntegerMonomialsAsTheyAre(bool enabled) {
  integerMonomialsAsTheyAre = enabled;
}

void SumRValue::SetApplicationsInMonomials(bool enabled) {
  applicationsInMonomials = enabled;
}

SymScalar SumRValue::CollectOverCommonDenominator() const {
  SymScalar numerator(0);
  SymScalar denominator(1);
  ToCommonDenominator(numerator, denominator, true);
  return (numerator / denominator).Node()->NormalizeDeep();
}

void SumRValue::SplitNumDen(SymScalar& numerator, SymScalar& denominator, int flag) const {
  if (flag) {
    ToCommonDenominator(numerator, denominator);
    return;
  }
  numerator = Self();
  denominator = SymScalar(1);
}

std::int16_t SumRValue::LeadingSign() const {
  const SymScalar* first = operands_.First();
  return first ? first->Node()->LeadingSign() : 1;
}

SymScalar SumRValue::RationalSimplify() const {
  return CombineOverCommonDenominator().Node()->Normalize();
}

SymScalar SumRValue::SplitOffPiMultiple(int& code) const {
  const WalkDepthGuard depth;
  code = 0;
  SymScalarList rest;
  SymScalarListIterator walk(operands_);
  for (SymScalar* term = walk.First(); term; term = walk.Next()) {
    std::int16_t p = 0;
    std::int16_t q = 0;
    int match = 0;
    if (term->Node()->AsRationalMultipleOfPi(p, q)) {
      if (q == 1 && p == 0) match = 1;
      if (q == 1 && p == 1) match = 2;
      if (q == 2 && p == 1) match = 3;
      if (q == 2 && p == 3) match = 4;
    }
    if (match)
      code = match;
    else
      rest.Append(*term);
  }
  if (code == 0) return Self();
  // A sum whose every term was a split-off multiple leaves the rest 0.
  if (rest.IsEmpty()) return SymScalar(0);
  if (rest.Count() == 1) return *rest.First();
  return SymScalar(MakeSameKind(rest));
}

void SumRValue::SplitNegatedTerms(SymScalar& plus, SymScalar& minus) const {
  std::vector<SymScalar> plusTerms;
  std::vector<SymScalar> minusTerms;
  SymScalarListIterator walk(operands_);
  for (SymScalar* term = walk.First(); term; term = walk.Next()) {
    SymScalar positive(0);
    if (term->Node()->SplitNegation(positive))
      minusTerms.push_back(positive);
    else
      plusTerms.push_back(*term);
  }
  plus = SumOf(plusTerms).Node()->NormalizeDeep();
  minus = SumOf(minusTerms).Node()->NormalizeDeep();
}

void SumRValue::SplitRootTerms(SymScalar& roots, SymScalar& others, const SymScalar& e) const {
  std::vector<SymScalar> rootTerms;
  std::vector<SymScalar> otherTerms;
  SymScalarListIterator walk(operands_);
  for (SymScalar* term = walk.First(); term; term = walk.Next()) {
    bool isRoot = false;
    if (term->Contains(e, false)) {
      if (IsRootOrAbs(*term)) {
        isRoot = true;
      } else if (KindCode(*term) == CodeOf(NodeKind::Product)) {
        QUIRELLE_ASSERT(dynamic_cast<const NaryRValue*>(term->Node()) != nullptr);
        const auto* product = static_cast<const NaryRValue*>(term->Node());
        SymScalarListIterator factors(product->Operands());
        for (SymScalar* f = factors.First(); f && !isRoot; f = factors.Next())
          isRoot = f->Contains(e, false) && IsRootOrAbs(*f);
      }
    }
    (isRoot ? rootTerms : otherTerms).push_back(*term);
  }
  roots = SumOf(rootTerms).Node()->NormalizeDeep();
  others = SumOf(otherTerms).Node()->NormalizeDeep();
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

SymScalar SumRValue::Decompose(TrigExpander& decomposer) const {
  const WalkDepthGuard depth;
  return decomposer.ExpandSum(AllButLastOperand(), LastOperand());
}

namespace {

// The terms of a sum rewritten by a polynomial walk on a tree of the sum's own: the walk
// rewrites in place, and the terms' nodes may be shared.
template <class Functional>
SymScalar CombineTerms(const SymScalar& sum) {
  CombineBudget::SpendOn(sum);
  SymScalar copy(sum);
  copy.CopyTree();
  Functional combine;
  copy.Node()->ForEachOperand(combine);
  return copy.Node()->NormalizeDeep();
}

}  // namespace

SymScalar SumRValue::TrigCombine() const {
  const WalkDepthGuard depth;
  return CombineTerms<TrigCombineFunctional>(Self());
}

SymScalar SumRValue::ExpCombine() const {
  const WalkDepthGuard depth;
  return CombineTerms<ExpCombineFunctional>(Self());
}
