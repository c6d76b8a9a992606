// Normalisation of long sums of monomials through packed polynomials.
#include "engine/simplify/PackedNormalization.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/AlgebraCancel.h"
#include "engine/core/ZQBigRational.h"
#include "engine/core/ZQList.h"
#include "engine/nodes/BinaryRValue.h"
#include "engine/nodes/CanonicalComparison.h"
#include "engine/nodes/NaryRValue.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RVInteger.h"
#include "engine/nodes/RVRational.h"
#include "engine/nodes/SymScalarList.h"
#include "engine/simplify/ExpressionMorpher.h"
#include "engine/simplify/PackedExpansion.h"
#include "engine/simplify/PolynomialAtoms.h"
#include "engine/simplify/SparseCoefficient.h"
#include "engine/simplify/SparsePolynomial.h"

namespace packed_normalization {

// Deeper trees take the literal route, whose walks guard their own depth.
constexpr int kMaxDepth = 2000;
constexpr std::uint32_t kMaxExponent = 65535;

// Visits each operand in order until visit answers false; false then. The next operand's link
// and node are fetched ahead: reading a long sum waits mostly on memory.
template <class Visit>
bool EachOperand(const SymScalarList& list, Visit visit) {
  const ZQListNode* last = list.LastNode();
  if (!last) return true;
  for (const ZQListNode* link = last->next;; link = link->next) {
    const ZQListNode* ahead = link->next;
    __builtin_prefetch(ahead->next);
    __builtin_prefetch(static_cast<const SymScalar*>(ahead->item)->Node());
    if (!visit(*static_cast<const SymScalar*>(link->item))) return false;
    if (link == last) return true;
  }
}

// The terms of a sum read as monomials: exponents and an exact rational coefficient each.
class MonomialReader {
 public:
  bool ReadSum(const SymScalar& sum, int depth) {
    if (depth > kMaxDepth) return false;
    const SymScalarList& operands = static_cast<const NaryRValue&>(*sum.Node()).Operands();
    terms_.reserve(terms_.size() + static_cast<std::size_t>(operands.Count()));
    return EachOperand(operands, [this, depth](const SymScalar& term) {
      if ((++polls_ & 63u) == 0) AlgebraCancel::CheckCancel();
      if (term.Node()->TypeCode() == CodeOf(NodeKind::Sum)) return ReadSum(term, depth + 1);
      SparsePolynomial::Term t{SparseMonomial{}, SparseCoefficient(1)};
      SparseCoefficient denominator(1);
      if (!ReadFactor(term, depth + 1, t, denominator)) return false;
      if (!denominator.IsOne()) denominators_.emplace_back(terms_.size(), std::move(denominator));
      terms_.push_back(std::move(t));
      return true;
    });
  }

  // The sum as p / d over the variables met, d positive and coprime to p's content.
  void Result(SparsePolynomial& p, ZQBigInteger& d) {
    d = ZQBigInteger(1);
    if (!denominators_.empty()) {
      for (const auto& [index, e] : denominators_) d = Lcm(d, e.ToBig());
      const SparseCoefficient common(d);
      std::size_t next = 0;
      for (std::size_t i = 0; i < terms_.size(); ++i) {
        // The terms with a denominator of their own take common / it, the others common.
        SparseCoefficient scale = common;
        if (next < denominators_.size() && denominators_[next].first == i)
          SparseCoefficient::DivideExactly(common, denominators_[next++].second, scale);
        terms_[i].coefficient = terms_[i].coefficient * scale;
      }
    }
    p = SparsePolynomial::FromTerms(std::move(terms_));
    if (d.Compare(1) == CompareResult::Equal) return;
    if (p.IsZero()) {
      d = ZQBigInteger(1);
      return;
    }
    const ZQBigInteger g = Gcd(p.IntegerContent(), d);
    if (g.Compare(1) == CompareResult::Equal) return;
    p = p.DividedByInteger(g);
    d = d / g;
  }

  const std::vector<SymScalar>& Atoms() const { return atoms_; }

 private:
  // The term's factor multiplied into t (numerator) and denominator.
  bool ReadFactor(const SymScalar& e, int depth, SparsePolynomial::Term& t,
                  SparseCoefficient& denominator) {
    if (depth > kMaxDepth) return false;
    const RValue& node = *e.Node();
    const std::int32_t code = node.TypeCode();
    if (code == CodeOf(NodeKind::Integer)) {
      const ZQBigInteger& value = static_cast<const RVInteger&>(node).Value();
      if (value.IsSpecial()) return false;
      t.coefficient = t.coefficient * SparseCoefficient(value);
      return true;
    }
    if (code == CodeOf(NodeKind::Rational)) {
      const ZQBigRational& q = static_cast<const RVRational&>(node).Value();
      if (q.Numerator().IsSpecial() || q.Denominator().IsSpecial() || q.Denominator().IsZero())
        return false;
      SparseCoefficient numerator(q.Numerator());
      SparseCoefficient below(q.Denominator());
      if (below.IsNegative()) {
        numerator = -numerator;
        below = -below;
      }
      t.coefficient = t.coefficient * numerator;
      denominator = denominator * below;
      return true;
    }
    if (code == CodeOf(NodeKind::Variable)) return Raise(e, 1, t);
    if (code == CodeOf(NodeKind::Power)) {
      const auto& power = static_cast<const BinaryRValue&>(node);
      const SymScalar& base = power.FirstOperand();
      const SymScalar& exponent = power.SecondOperand();
      if (base.Node()->TypeCode() != CodeOf(NodeKind::Variable) ||
          exponent.Node()->TypeCode() != CodeOf(NodeKind::Integer))
        return false;
      const ZQBigInteger& n = static_cast<const RVInteger&>(*exponent.Node()).Value();
      if (n.IsSpecial() || n.IsNegative()) return false;
      bool fits = true;
      const int k = n.ToInt(&fits);
      if (!fits || k < 0 || static_cast<std::uint32_t>(k) > kMaxExponent) return false;
      return Raise(base, static_cast<std::uint32_t>(k), t);
    }
    if (code == CodeOf(NodeKind::Product)) {
      return EachOperand(
          static_cast<const NaryRValue&>(node).Operands(),
          [&](const SymScalar& factor) { return ReadFactor(factor, depth + 1, t, denominator); });
    }
    return false;
  }

  // t times variable^k.
  bool Raise(const SymScalar& variable, std::uint32_t k, SparsePolynomial::Term& t) {
    const int index = AtomIndex(variable);
    if (index < 0) return false;
    const std::uint32_t e = t.exponents[static_cast<std::size_t>(index)] + k;
    if (e > kMaxExponent) return false;
    t.exponents[static_cast<std::size_t>(index)] = static_cast<std::uint16_t>(e);
    return true;
  }

  int AtomIndex(const SymScalar& variable) {
    // One variable node usually stands for the variable throughout: its address decides first.
    for (std::size_t i = 0; i < atoms_.size(); ++i)
      if (atoms_[i].Node() == variable.Node()) return static_cast<int>(i);
    const CanonicalComparison order;
    for (std::size_t i = 0; i < atoms_.size(); ++i)
      if (atoms_[i].Compare(variable, order) == CompareResult::Equal) return static_cast<int>(i);
    if (atoms_.size() >= static_cast<std::size_t>(SparsePolynomial::kMaxAtoms)) return -1;
    atoms_.push_back(variable);
    return static_cast<int>(atoms_.size()) - 1;
  }

  std::vector<SymScalar> atoms_;
  std::vector<SparsePolynomial::Term> terms_;
  // The terms whose coefficient has a denominator, by index, in order.
  std::vector<std::pair<std::size_t, SparseCoefficient>> denominators_;
  std::uint32_t polls_ = 0;
};

}  // namespace packed_normalization

bool PackedNormalize(const SymScalar& sum, SymScalar& out) {
  if (!PackedExpansionEnabled() || !sum.Node() || sum.Node()->TypeCode() != CodeOf(NodeKind::Sum))
    return false;
  if (PackedNormalPolynomialsAsTheyAre() && IsNormalIntegerPolynomial(sum)) {
    out = sum;
    return true;
  }
  packed_normalization::MonomialReader reader;
  if (!reader.ReadSum(sum, 0)) return false;
  SparsePolynomial p;
  ZQBigInteger d;
  reader.Result(p, d);
  const PolynomialAtoms atoms(reader.Atoms());
  out = WriteCanonicalPolynomial(atoms, p, d);
  return true;
}
