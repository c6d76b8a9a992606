// Simplification steps: the morpher base with its keep-if-simpler rules and the general steps.
#include "engine/simplify/ExpressionMorpher.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/core/AlgebraCancel.h"
#include "engine/core/AlgebraException.h"
#include "engine/nodes/BinaryRValue.h"
#include "engine/nodes/CanonicalComparison.h"
#include "engine/nodes/NaryRValue.h"
#include "engine/nodes/NodeCountFunctional.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RVInteger.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalarFunctional.h"
#include "engine/nodes/SymScalarList.h"
#include "engine/nodes/UnaryRValue.h"
#include "engine/simplify/CountTrigsFunctional.h"
#include "engine/simplify/RecursiveApplyMorpherFunctional.h"
#include "engine/simplify/RefusedSteps.h"
#include "engine/simplify/SimplificationSeams.h"

namespace seams = simplification_seams;

namespace {

bool Is(const SymScalar& h, NodeKind kind) {
  return h.Node()->TypeCode() == CodeOf(kind);
}

}  // namespace

std::int32_t ExpressionComplexity(const SymScalar& e) {
  SymScalar root(e);
  ComputeComplexityFunctional measure;
  measure.Visit(root);
  return measure.complexity;
}

std::int32_t ExpressionNodeCount(const SymScalar& e) {
  SymScalar root(e);
  NodeCountFunctional count;
  count.Visit(root);
  return count.count;
}

SymScalar PrivateCopy(const SymScalar& e) {
  SymScalar c(e);
  c.CopyTree();
  return c;
}

SymScalar Rewritten(const SymScalar& in, const std::function<void(SymScalar&)>& rewrite) {
  SymScalar c = PrivateCopy(in);
  rewrite(c);
  return c.Node()->NormalizeDeep();
}

namespace {

// in with every sum collected over its common denominator where that is simpler.
SymScalar Collected(const SymScalar& in) {
  return Rewritten(in, [](SymScalar& c) { seams::CollectOverCommonDenominators(c); });
}

// Whether the trigonometric rewrite r of in is simpler, by the morpher's measure, than in
// cancelled to lowest terms. Multiple angles and the Pythagorean identity can hide the common
// factors of a quotient: (sin^2 x - cos^2 x)/(sin x + cos x) would become
// -cos(2x)/(sin x + cos x), which no later step cancels. Without a denominator there is
// nothing to hide.
bool SimplerThanCancelled(ExpressionMorpher& morpher, const SymScalar& in, const SymScalar& r) {
  SymScalar numerator, denominator;
  in.Node()->SplitNumDen(numerator, denominator, 0);
  if (denominator.IsOne()) return true;
  try {
    const SymScalar cancelled = RationalSimplifyMorpher().Morph(in);
    return morpher.Complexity(r) < morpher.Complexity(cancelled);
  } catch (const AlgebraException&) {
    // A cancellation too large to carry out is no rival.
    return true;
  }
}

// Whether the expansion r of in is simpler, by the morpher's measure, than in with its sums
// collected over their common denominators: multiplying out ((a+b)/2 - a)^2 + ((c+d)/2 - c)^2
// would lose the squares that ((b-a)^2 + (d-c)^2)/4 keeps. With nothing to collect there is no
// rival.
bool SimplerThanCollected(ExpressionMorpher& morpher, const SymScalar& in, const SymScalar& r) {
  const SymScalar collected = Collected(in);
  const std::int32_t measure = morpher.Complexity(collected);
  if (measure >= morpher.Complexity(in)) return true;
  return morpher.Complexity(r) < measure;
}

}  // namespace

bool ExpressionMorpher::Applies(const SymScalar&) {
  return true;
}

bool ExpressionMorpher::IsExpansionStep() {
  return false;
}

std::int32_t ExpressionMorpher::Complexity(const SymScalar& e) {
  const std::int32_t measure = ExpressionComplexity(e);
  largestMeasured_ = std::max(largestMeasured_, measure);
  return measure;
}

bool ExpressionMorpher::ReplacesAnyway(const SymScalar&, const SymScalar&) {
  return false;
}

std::uint32_t ExpressionMorpher::RefusalKind(const SymScalar&) {
  return 0;
}

namespace {

// Stops at the first quotient whose numerator and denominator share a factor that is not a
// number; intermediate variables count as they stand.
class SharedFactorSearch : public RecurseFirstSymScalarFunctional {
 public:
  bool found = false;

  bool ShouldDescend(SymScalar&) override { return !found; }
  void Apply(SymScalar& handle) override {
    if (found || handle.Node()->TypeCode() != CodeOf(NodeKind::Product)) return;
    SymScalar numerator, denominator;
    handle.Node()->SplitNumDen(numerator, denominator, 0);
    if (denominator.IsOne() || numerator.IsZero()) return;
    found = !PolyGCD(numerator, denominator).Node()->IsNumber();
  }
};

}  // namespace

bool SharesACommonFactor(const SymScalar& e) {
  try {
    SymScalar root(e);
    SharedFactorSearch search;
    search.Visit(root);
    return search.found;
  } catch (const AlgebraException&) {
    // Too large to find out: no claim that a factor is left.
    return false;
  }
}

bool ExpressionMorpher::ApplyIfSimpler(SymScalar& e) {
  try {
    const auto* eitherOr = dynamic_cast<const BinaryRValue*>(e.Node());
    if (eitherOr && Is(e, NodeKind::EitherOr)) {
      SymScalar a1 = e.Node()->Operand1();
      SymScalar a2 = e.Node()->Operand2();
      bool changed = ApplyIfSimpler(a1);
      if (!changed) changed = ApplyIfSimpler(a2);
      // A new either-or node over both alternatives, never the old one changed in place.
      e = eitherOr->MakeSameKind(a1, a2);
      return changed;
    }
    if (!Applies(e)) return false;
    const std::uint32_t kind = RefusalKind(e);
    if (kind != 0 && refused_steps::Refused(kind, e)) return false;
    const std::int32_t before = Complexity(e);
    largestMeasured_ = 0;
    SymScalar r;
    try {
      r = Morph(e);
    } catch (const AlgebraException& refused) {
      // A runaway expansion is refused as a larger result is, and runs away again.
      if (kind != 0 && refused.Code() == AlgebraException::kTooLarge)
        refused_steps::Remember(kind, e, before, std::numeric_limits<std::int32_t>::max());
      return false;
    }
    const std::int32_t after = Complexity(r);
    if (after < before || ReplacesAnyway(e, r)) {
      e = r;
      return true;
    }
    if (kind != 0) refused_steps::Remember(kind, e, before, largestMeasured_);
    return false;
  } catch (const AlgebraException&) {
    return false;
  }
}

void ExpressionMorpher::TryKeepIfSimpler(SymScalar& e) {
  if (!Applies(e)) return;
  RecursiveTrySimplificationFunctional walk(this);
  walk.Visit(e);
  walk.Apply(e);
}

void ApplyMorpherEverywhere(ExpressionMorpher& morpher, SymScalar& e) {
  RecursiveApplyMorpherFunctional walk(&morpher);
  walk.Visit(e);
}

// ---- The steps

SymScalar ExpandAndSinSquaredRemovalMorpher::Morph(const SymScalar& in) {
  SymScalar r = PrivateCopy(in).Node()->NormalizeDeep();
  SinSquaredRemovalMorpher first(firstKind_);
  SinSquaredRemovalMorpher second(secondKind_);
  const bool a1 = first.Applies(r);
  const bool a2 = second.Applies(r);
  if (a1 || a2) {
    r = r.Node()->ExpandNumDen().Node()->NormalizeDeep();
    if (a1) r = first.Morph(r);
    if (a2) r = second.Morph(r);
    r = r.Node()->NormalizeDeep();
  }
  r = Rewritten(r, [](SymScalar& c) { seams::ExpandFractionalPowers(c); });
  r = r.Expand();
  if (!(a1 || a2)) return SimplerThanCollected(*this, in, r) ? r : in;
  return SimplerThanCancelled(*this, in, r) ? r : in;
}

bool ExpandAndSinSquaredRemovalMorpher::IsExpansionStep() {
  return true;
}

bool ExpandAndSinSquaredRemovalMorpher::Applies(const SymScalar& e) {
  return !skipSettled_ || !(IsSettled(e) || IsNormalIntegerPolynomial(e));
}

std::uint32_t ExpandAndSinSquaredRemovalMorpher::RefusalKind(const SymScalar& e) {
  const std::uint32_t kind = 1u | (skipSettled_ ? 1u << 24 : 0u);
  // Without a trigonometric, hyperbolic or exponential function the two kinds are never met:
  // the trigonometric chain's expansion and the algebraic chain's do the same.
  for (const NodeKind k : {NodeKind::Sin, NodeKind::Cos, NodeKind::Tan, NodeKind::Sinh,
                           NodeKind::Cosh, NodeKind::Tanh, NodeKind::Exp})
    if (e.ContainsType(CodeOf(k)))
      return kind | static_cast<std::uint32_t>(firstKind_ & 0xff) << 8 |
             static_cast<std::uint32_t>(secondKind_ & 0xff) << 16;
  return kind;
}

bool ExpandAndSinSquaredRemovalMorpher::IsSettled(const SymScalar& e) {
  // Down the nest of one-operand functions to a leaf or a node known settled, then up again:
  // a loop, as the nest may be deeper than a recursion should go.
  std::vector<SymScalar> nest;
  SymScalar at = e;
  for (;;) {
    const RValue* node = at.Node();
    if (settled_.Contains(node)) break;
    const std::int32_t code = node->TypeCode();
    if (code == CodeOf(NodeKind::Variable) || code == CodeOf(NodeKind::Integer) ||
        code == CodeOf(NodeKind::Rational)) {
      settled_.Insert(at);
      break;
    }
    if (dynamic_cast<const UnaryRValue*>(node) == nullptr) return false;
    nest.push_back(at);
    at = node->Operand1();
  }
  const CanonicalComparison canonical;
  for (auto level = nest.rbegin(); level != nest.rend(); ++level) {
    // The operand is its own deep normal form, so the node's is its one-level normalisation.
    const SymScalar normal = level->Node()->Normalize();
    if (normal.Compare(*level, canonical) != CompareResult::Equal) return false;
    settled_.Insert(*level);
  }
  return true;
}

SymScalar SinSquaredRemovalMorpher::Morph(const SymScalar& in) {
  const std::int32_t kind = kind_;
  return Rewritten(in, [kind](SymScalar& c) { seams::SinSquaredRemoval(c, kind); });
}

bool SinSquaredRemovalMorpher::Applies(const SymScalar& e) {
  return e.ContainsType(kind_);
}

namespace {

SymScalar ExpandedAndCombined(const SymScalar& in) {
  SymScalar r = Rewritten(in, [](SymScalar& c) { seams::TrigExpand(c); });
  r = PrivateCopy(r).Expand();
  return Rewritten(r, [](SymScalar& c) { seams::RecursiveTrigCombine(c); });
}

}  // namespace

SymScalar TrigSimplifyMorpher::Morph(const SymScalar& in) {
  SymScalar r = ExpandedAndCombined(in);
  // Tangents beside a sine or cosine of their angle are tried as sine over cosine as well:
  // tan(t) cos(t) is sin(t). That form is kept when it ends simpler.
  SymScalar quotients = PrivateCopy(in);
  if (seams::TanAsSinOverCos(quotients)) {
    quotients = quotients.Node()->NormalizeDeep();
    if (Complexity(quotients) < Complexity(r)) r = quotients;
    const SymScalar q = ExpandedAndCombined(quotients);
    if (Complexity(q) < Complexity(r)) r = q;
  }
  return SimplerThanCancelled(*this, in, r) ? r : in;
}

bool TrigSimplifyMorpher::Applies(const SymScalar& e) {
  SymScalar root(e);
  RecursiveCountTrigsFunctional count;
  count.Visit(root);
  return count.count > 0;
}

namespace {

// The smaller of the cancelled form and the collected one, unless the collected one keeps a
// factor that the cancelled one has lost.
SymScalar CancelledOrCollected(ExpressionMorpher& morpher, const SymScalar& in,
                               const SymScalar& cancelled) {
  // Sums of fractions whose numerators are powers or products are often simpler collected
  // over their common denominators with the numerators as they are than multiplied out.
  const SymScalar collected = Collected(in);
  if (!(morpher.Complexity(collected) < morpher.Complexity(cancelled))) return cancelled;
  return SharesACommonFactor(collected) && !SharesACommonFactor(cancelled) ? cancelled : collected;
}

bool CancelsWhatIsShared(const SymScalar& e, const SymScalar& r) {
  return SharesACommonFactor(e) && !SharesACommonFactor(r);
}

}  // namespace

namespace {

// A finite integer: an infinite or undefined one does not add like a number.
bool IsIntegerNode(const RValue& node) {
  return node.TypeCode() == CodeOf(NodeKind::Integer) &&
         !static_cast<const RVInteger&>(node).Value().IsSpecial();
}

// The base of a factor: a power's first operand, any other factor itself.
const RValue& BaseOf(const RValue& factor) {
  return factor.TypeCode() == CodeOf(NodeKind::Power) ? *factor.Operand1().Node() : factor;
}

std::atomic<bool> applicationsAsAtoms{true};

// Applications of a user function nest no deeper than this in a polynomial taken as it is.
constexpr int kMaxAtomNesting = 8;
// A check stops recognising applications past this many distinct ones: each is compared with
// every one found before.
constexpr std::size_t kMaxApplicationAtoms = 32;

// The atoms one check has met: variables, and applications of a user function whose argument
// is itself settled (a variable, a normal monomial or a normal polynomial over such atoms).
// Each distinct application, and each power of one, is normalised once for all the terms
// that hold it: multiplying out copies the application into every term, and valuing it again
// in each made the check cost as much as the normalisation it spares.
class NormalAtoms {
 public:
  explicit NormalAtoms(int nesting) : nesting_(nesting) {}

  // A variable, a settled application, or one of those to an integer power above 1.
  bool IsAtomPower(const SymScalar& factor) {
    const RValue& node = *factor.Node();
    const std::int32_t code = node.TypeCode();
    if (code == CodeOf(NodeKind::Variable)) return true;
    const bool applications = applicationsAsAtoms.load(std::memory_order_relaxed);
    if (code == CodeOf(NodeKind::FunctionApplication))
      return applications && Application(factor) >= 0;
    if (code != CodeOf(NodeKind::Power) || !node.HasPositiveIntegerExponent()) return false;
    const SymScalar base = node.Operand1();
    const SymScalar exponent = node.Operand2();
    if (!IsIntegerNode(*exponent.Node()) || exponent.IsOne()) return false;
    const std::int32_t baseCode = base.Node()->TypeCode();
    if (baseCode == CodeOf(NodeKind::Variable)) return true;
    if (!applications || baseCode != CodeOf(NodeKind::FunctionApplication)) return false;
    const int atom = Application(base);
    if (atom < 0) return false;
    const auto known = std::find_if(powers_.begin(), powers_.end(), [&](const Power& p) {
      return p.atom == atom &&
             p.exponent.Compare(exponent, CanonicalComparison()) == CompareResult::Equal;
    });
    if (known != powers_.end()) return known->fixed;
    powers_.push_back(Power{atom, exponent, FixedUnderNormalisation(factor)});
    return powers_.back().fixed;
  }

  bool IsMonomial(const SymScalar& term);

 private:
  struct Power {
    int atom;
    SymScalar exponent;
    bool fixed;
  };

  static bool FixedUnderNormalisation(const SymScalar& e) {
    SymScalar copy(e);
    copy.CopyTree();
    return copy.Node()->NormalizeDeep().Compare(e, CanonicalComparison()) == CompareResult::Equal;
  }

  // The application's index among the settled ones, or -1 when it is not settled.
  int Application(const SymScalar& application) {
    const CanonicalComparison order;
    for (std::size_t i = 0; i < applications_.size(); ++i)
      if (applications_[i].node.Compare(application, order) == CompareResult::Equal)
        return applications_[i].fixed ? static_cast<int>(i) : -1;
    if (applications_.size() >= kMaxApplicationAtoms || nesting_ >= kMaxAtomNesting) return -1;
    const bool fixed =
        SettledArgument(application.Node()->Operand1()) && FixedUnderNormalisation(application);
    applications_.push_back(Settled{application, fixed});
    return applications_.back().fixed ? static_cast<int>(applications_.size() - 1) : -1;
  }

  bool SettledArgument(const SymScalar& argument) const;

  struct Settled {
    SymScalar node;
    bool fixed;
  };
  int nesting_;
  std::vector<Settled> applications_;
  std::vector<Power> powers_;
};

bool NormalAtoms::IsMonomial(const SymScalar& term) {
  const RValue& node = *term.Node();
  if (IsIntegerNode(node)) return !term.IsZero();
  if (IsAtomPower(term)) return true;
  if (node.TypeCode() != CodeOf(NodeKind::Product)) return false;
  const ReverseCanonicalComparison order;
  const CanonicalComparison same;
  SymScalarListIterator walk(static_cast<const NaryRValue&>(node).Operands());
  const SymScalar* previous = nullptr;
  int count = 0;
  for (const SymScalar* factor = walk.First(); factor; factor = walk.Next(), ++count) {
    if (IsIntegerNode(*factor->Node())) {
      // The coefficient, last, and neither 0 nor 1.
      if (walk.Next() != nullptr || factor->IsZero() || factor->IsOne()) return false;
      return count >= 1;
    }
    if (!IsAtomPower(*factor)) return false;
    if (previous && order.compare(*previous->Node(), *factor->Node()) != CompareResult::Before)
      return false;
    // Powers of one base sit side by side, and normalisation gathers them: x^2*x is x^3.
    if (previous &&
        same.compare(BaseOf(*previous->Node()), BaseOf(*factor->Node())) == CompareResult::Equal)
      return false;
    previous = factor;
  }
  return count >= 2;
}

// Small numbers for the distinct nodes one check meets, the node's address deciding first: the
// terms of a multiplied-out power share their variables and exponents.
class NodeNumbers {
 public:
  std::uint32_t Of(const RValue& node) {
    const auto seen = byAddress_.find(&node);
    if (seen != byAddress_.end()) return seen->second;
    const auto known = byValue_.emplace(&node, static_cast<std::uint32_t>(byValue_.size())).first;
    byAddress_.emplace(&node, known->second);
    return known->second;
  }

 private:
  struct Before {
    bool operator()(const RValue* a, const RValue* b) const {
      return CanonicalComparison().compare(*a, *b) == CompareResult::Before;
    }
  };
  std::unordered_map<const RValue*, std::uint32_t> byAddress_;
  std::map<const RValue*, std::uint32_t, Before> byValue_;
};

// A factor of a normal monomial as one number: its base's and its exponent's (0 for none).
// Two factors are equal exactly when their numbers are.
std::uint64_t FactorNumber(const RValue& factor, NodeNumbers& bases, NodeNumbers& exponents) {
  if (factor.TypeCode() != CodeOf(NodeKind::Power)) return std::uint64_t{bases.Of(factor)} << 32;
  const SymScalar base = factor.Operand1();
  const SymScalar exponent = factor.Operand2();
  return std::uint64_t{bases.Of(*base.Node())} << 32 | (exponents.Of(*exponent.Node()) + 1u);
}

// The factors of a normal monomial other than its integer coefficient, in order, appended.
void AppendPowersOf(const SymScalar& term, std::vector<std::uint64_t>& powers, NodeNumbers& bases,
                    NodeNumbers& exponents) {
  const RValue& node = *term.Node();
  if (node.TypeCode() != CodeOf(NodeKind::Product)) {
    if (!IsIntegerNode(node)) powers.push_back(FactorNumber(node, bases, exponents));
    return;
  }
  SymScalarListIterator walk(static_cast<const NaryRValue&>(node).Operands());
  for (const SymScalar* factor = walk.First(); factor; factor = walk.Next())
    if (!IsIntegerNode(*factor->Node()))
      powers.push_back(FactorNumber(*factor->Node(), bases, exponents));
}

// One term's powers: a run of the shared list, so that the terms cost no list each.
struct PowerRun {
  std::size_t first;
  std::size_t count;
};

bool RunBefore(const std::vector<std::uint64_t>& powers, const PowerRun& a, const PowerRun& b) {
  return std::lexicographical_compare(powers.begin() + a.first, powers.begin() + a.first + a.count,
                                      powers.begin() + b.first, powers.begin() + b.first + b.count);
}

bool SameRun(const std::vector<std::uint64_t>& powers, const PowerRun& a, const PowerRun& b) {
  return a.count == b.count &&
         std::equal(powers.begin() + a.first, powers.begin() + a.first + a.count,
                    powers.begin() + b.first);
}

bool IsNormalPolynomialOverAtoms(const SymScalar& e, int nesting) {
  if (e.Node()->TypeCode() != CodeOf(NodeKind::Sum)) return false;
  NormalAtoms atoms(nesting);
  const CanonicalComparison order;
  SymScalarListIterator walk(static_cast<const NaryRValue*>(e.Node())->Operands());
  const SymScalar* previous = nullptr;
  std::vector<std::uint64_t> powers;
  std::vector<PowerRun> monomials;
  NodeNumbers bases;
  NodeNumbers exponents;
  const auto terms = static_cast<std::size_t>(e.Node()->OperandCount());
  monomials.reserve(terms);
  powers.reserve(terms * 2);
  std::uint32_t count = 0;
  for (const SymScalar* term = walk.First(); term; term = walk.Next(), ++count) {
    if ((count & 1023u) == 0) AlgebraCancel::CheckCancel();
    if (!atoms.IsMonomial(*term)) return false;
    if (previous && order.compare(*previous->Node(), *term->Node()) != CompareResult::Before)
      return false;
    previous = term;
    const std::size_t first = powers.size();
    AppendPowersOf(*term, powers, bases, exponents);
    monomials.push_back(PowerRun{first, powers.size() - first});
  }
  if (count < 2) return false;
  // No two terms alike: the sum's order need not put like terms side by side, so the
  // monomials are sorted by their powers alone and neighbours compared. The powers go as
  // numbers: sorting thousands of terms by comparing their trees cost more than the
  // normalisation the check spares.
  std::sort(monomials.begin(), monomials.end(),
            [&powers](const PowerRun& a, const PowerRun& b) { return RunBefore(powers, a, b); });
  for (std::size_t i = 1; i < monomials.size(); ++i)
    if (SameRun(powers, monomials[i - 1], monomials[i])) return false;
  return true;
}

bool NormalAtoms::SettledArgument(const SymScalar& argument) const {
  NormalAtoms inner(nesting_ + 1);
  return inner.IsMonomial(argument) || IsNormalPolynomialOverAtoms(argument, nesting_ + 1);
}

}  // namespace

bool IsNormalIntegerPolynomial(const SymScalar& e) {
  return IsNormalPolynomialOverAtoms(e, 0);
}

void SetNormalPolynomialsOverApplications(bool enabled) {
  applicationsAsAtoms = enabled;
}

bool NormalPolynomialsOverApplications() {
  return applicationsAsAtoms;
}

std::uint32_t RationalSimplifyMorpher::RefusalKind(const SymScalar&) {
  return skipSettled_ ? 2u : 3u;
}

std::uint32_t RecursiveRationalSimplifyMorpher::RefusalKind(const SymScalar&) {
  return skipSettled_ ? 4u : 5u;
}

bool RationalSimplifyMorpher::Applies(const SymScalar& e) {
  return !skipSettled_ || !IsNormalIntegerPolynomial(e);
}

bool RecursiveRationalSimplifyMorpher::Applies(const SymScalar& e) {
  return !skipSettled_ || !IsNormalIntegerPolynomial(e);
}

SymScalar RationalSimplifyMorpher::Morph(const SymScalar& in) {
  return CancelledOrCollected(*this, in, PrivateCopy(in).RationalSimplify());
}

bool RationalSimplifyMorpher::ReplacesAnyway(const SymScalar& e, const SymScalar& r) {
  return CancelsWhatIsShared(e, r);
}

SymScalar RecursiveRationalSimplifyMorpher::Morph(const SymScalar& in) {
  return CancelledOrCollected(
      *this, in, Rewritten(in, [](SymScalar& c) { seams::RationalSimplifyEverywhere(c); }));
}

bool RecursiveRationalSimplifyMorpher::ReplacesAnyway(const SymScalar& e, const SymScalar& r) {
  return CancelsWhatIsShared(e, r);
}

SymScalar FactorLiteMorpher::Morph(const SymScalar& in) {
  return Rewritten(in, [](SymScalar& c) { seams::FactorLite(c); });
}

SymScalar CombineSqrtMorpher::Morph(const SymScalar& in) {
  return Rewritten(in, [](SymScalar& c) { seams::CombineSqrt(c); });
}

SymScalar ExpCombineMorpher::Morph(const SymScalar& in) {
  return Rewritten(in, [](SymScalar& c) { seams::RecursiveExpCombine(c); });
}

bool ExpCombineMorpher::Applies(const SymScalar& e) {
  return e.ContainsType(CodeOf(NodeKind::Exp));
}

SymScalar DoSimplifyMorpher::Morph(const SymScalar& in) {
  return in.Node()->NormalizeArgumentSign();
}

SymScalar NullMorpher::Morph(const SymScalar& in) {
  return in;
}

// The keep-if-simpler walks rewrite operand handles in place: on a private copy, so that trees
// shared with other holders (another thread's, the caller's input) never change under them.
SymScalar QuickSimplifyMorpher::Morph(const SymScalar& in) {
  SymScalar e = PrivateCopy(in);
  ExpandAndSinSquaredRemovalMorpher step(CodeOf(NodeKind::Sin), CodeOf(NodeKind::Cosh));
  step.TryKeepIfSimpler(e);
  return e;
}

SymScalar FullSimplifyMorpher::Morph(const SymScalar& in) {
  SymScalar e(in);
  ExpandAndSinSquaredRemovalMorpher expand(CodeOf(NodeKind::Sin), CodeOf(NodeKind::Cosh));
  expand.ApplyIfSimpler(e);
  TrigSimplifyMorpher trig;
  trig.ApplyIfSimpler(e);
  RationalSimplifyMorpher rational;
  rational.ApplyIfSimpler(e);
  RecursiveRationalSimplifyMorpher recursiveRational;
  recursiveRational.ApplyIfSimpler(e);
  FactorLiteMorpher factor;
  factor.ApplyIfSimpler(e);
  SinSquaredRemovalMorpher sinSquared(CodeOf(NodeKind::Sin));
  if (e.Node() == in.Node()) e = PrivateCopy(e);
  sinSquared.TryKeepIfSimpler(e);
  return e;
}
