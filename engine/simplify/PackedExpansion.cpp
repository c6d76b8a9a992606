// Expansion through packed sparse polynomials, written back as canonical trees.
#include "engine/simplify/PackedExpansion.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/AlgebraCancel.h"
#include "engine/core/AlgebraException.h"
#include "engine/core/ZQBigRational.h"
#include "engine/nodes/CanonicalComparison.h"
#include "engine/nodes/NaryRValue.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/PowerRValue.h"
#include "engine/nodes/ProductRValue.h"
#include "engine/nodes/RVInteger.h"
#include "engine/nodes/RVNumeric.h"
#include "engine/nodes/SumRValue.h"
#include "engine/nodes/SymScalarList.h"
#include "engine/simplify/PolynomialAtoms.h"

namespace {

std::atomic<bool> packedEnabled{true};
// The reading's own depth bound: deeper trees take the literal route, whose walks guard theirs.
constexpr int kMaxShapeDepth = 2000;

// atom^e as normalisation leaves it: the atom itself for 1, otherwise the power node. The
// exponent nodes are numbers, shared between the terms.
SymScalar AtomPower(const SymScalar& atom, int e, std::map<int, SymScalar>& exponents) {
  if (e == 1) return atom;
  auto found = exponents.find(e);
  if (found == exponents.end()) found = exponents.emplace(e, SymScalar(e)).first;
  const SymScalar& exponent = found->second;
  return SymScalar(new PowerRValue(atom, exponent), pow(atom.Value(), exponent.Value()));
}

// The canonical order of the terms, read off the monomials. A normalised product holds its
// factors in reverse canonical order with the coefficient last; between powers of distinct
// variables that is the order of the variables, and two powers of one variable go by exponent
// (a bare variable counting as its first power). Terms compare as their factor lists,
// lexicographically; a coefficient, a number, sorts before every factor, so a list that ends
// first, whether at its coefficient or at its last factor, sorts first; the constant term,
// a number, is first of all. No two terms have one monomial, so no coefficient is compared.
class TermOrder {
 public:
  // ranks[i]: the place of atom i in the canonical order of the atoms; descending: the atoms
  // by falling rank, the order of the factors in a term.
  TermOrder(const std::vector<int>& ranks, const std::vector<int>& descending)
      : ranks_(ranks), descending_(descending) {}

  bool operator()(const SparseMonomial& a, const SparseMonomial& b) const {
    std::size_t i = 0, j = 0;
    for (;;) {
      while (i < descending_.size() && a[Atom(i)] == 0) ++i;
      while (j < descending_.size() && b[Atom(j)] == 0) ++j;
      if (i == descending_.size() || j == descending_.size())
        return i == descending_.size() && j < descending_.size();
      const int ra = ranks_[Atom(i)];
      const int rb = ranks_[Atom(j)];
      if (ra != rb) return ra < rb;
      if (a[Atom(i)] != b[Atom(j)]) return a[Atom(i)] < b[Atom(j)];
      ++i;
      ++j;
    }
  }

 private:
  std::size_t Atom(std::size_t k) const { return static_cast<std::size_t>(descending_[k]); }

  const std::vector<int>& ranks_;
  const std::vector<int>& descending_;
};

}  // namespace

SymScalar WriteCanonicalPolynomial(const PolynomialAtoms& atoms, const SparsePolynomial& p,
                                   const ZQBigInteger& d) {
  if (p.IsZero()) return SymScalar(0);
  const std::size_t count = static_cast<std::size_t>(atoms.Count());
  std::vector<int> descending(count);
  for (std::size_t i = 0; i < count; ++i) descending[i] = static_cast<int>(i);
  const ReverseCanonicalComparison reverse;
  std::sort(descending.begin(), descending.end(), [&](int a, int b) {
    return atoms.At(a).Compare(atoms.At(b), reverse) == CompareResult::Before;
  });
  std::vector<int> ranks(count);
  for (std::size_t k = 0; k < count; ++k)
    ranks[static_cast<std::size_t>(descending[k])] = static_cast<int>(count - 1 - k);

  std::vector<const SparsePolynomial::Term*> sorted;
  sorted.reserve(p.Terms().size());
  for (const SparsePolynomial::Term& t : p.Terms()) sorted.push_back(&t);
  const TermOrder before(ranks, descending);
  // Sorting and building twenty thousand terms takes long enough to poll the cancel hook.
  std::uint32_t polls = 0;
  std::sort(sorted.begin(), sorted.end(),
            [&](const SparsePolynomial::Term* a, const SparsePolynomial::Term* b) {
              if ((++polls & 1023u) == 0) AlgebraCancel::CheckCancel();
              return before(a->exponents, b->exponents);
            });

  const bool integral = d.Compare(1) == CompareResult::Equal;
  std::map<int, SymScalar> exponents;
  SymScalarList terms;
  for (const SparsePolynomial::Term* t : sorted) {
    if ((++polls & 63u) == 0) AlgebraCancel::CheckCancel();
    const SymScalar coefficient =
        integral ? SymScalar(new RVInteger(t->coefficient.ToBig()))
                 : RVNumeric::FromBigRational(ZQBigRational(t->coefficient.ToBig(), d));
    SymScalarList factors;
    for (const int i : descending) {
      const int e = t->exponents[static_cast<std::size_t>(i)];
      if (e > 0) factors.Append(AtomPower(atoms.At(i), e, exponents));
    }
    if (factors.Count() == 0) {
      terms.Append(coefficient);
      continue;
    }
    if (!coefficient.IsOne()) factors.Append(coefficient);
    terms.Append(factors.Count() == 1 ? *factors.First() : SymScalar(new ProductRValue(factors)));
  }
  if (terms.Count() == 1) return *terms.First();
  SymScalar sum(new SumRValue(terms));
  // Distinct monomials are never like terms: in canonical order, this is the normalised sum.
  assert(sum.Node()->IsSorted());
  return sum;
}

namespace {

// Whether the tree has the shape the packed route reads: numbers, variables, sums, products
// and powers to integer exponents. A cheap walk that spares the arithmetic of a reading
// bound to fail at a function, a root or a symbolic exponent; the reading decides the rest.
bool HasPolynomialShape(const SymScalar& e, int depth) {
  if (depth > kMaxShapeDepth) return false;
  const RValue& node = *e.Node();
  const std::int32_t code = node.TypeCode();
  if (code == CodeOf(NodeKind::Integer) || code == CodeOf(NodeKind::Rational) ||
      code == CodeOf(NodeKind::Variable))
    return true;
  if (code == CodeOf(NodeKind::Sum) || code == CodeOf(NodeKind::Product)) {
    SymScalarListIterator walk(static_cast<const NaryRValue&>(node).Operands());
    for (SymScalar* operand = walk.First(); operand; operand = walk.Next())
      if (!HasPolynomialShape(*operand, depth + 1)) return false;
    return true;
  }
  if (code == CodeOf(NodeKind::Power))
    return node.Operand2().Node()->TypeCode() == CodeOf(NodeKind::Integer) &&
           HasPolynomialShape(node.Operand1(), depth + 1);
  return false;
}

}  // namespace

bool PackedExpand(const SymScalar& expression, SymScalar& out) {
  if (!PackedExpansionEnabled() || !expression.Node()) return false;
  // The literal route refuses an expanded root with too many operands, also one that then
  // folds to fewer; a sum's expansion keeps its operands.
  if (expression.Node()->OperandCount() > static_cast<int>(kMaxExpandedTerms))
    throw AlgebraException(AlgebraException::kTooLarge);
  if (!HasPolynomialShape(expression, 0)) return false;
  PolynomialAtoms atoms;
  atoms.TakeOnlyVariables(kMaxExpandedTerms);
  SparsePolynomial p;
  ZQBigInteger d;
  if (!atoms.Read(expression, p, d)) return false;
  out = WriteCanonicalPolynomial(atoms, p, d);
  return true;
}

void SetPackedExpansion(bool enabled) {
  packedEnabled = enabled;
}

bool PackedExpansionEnabled() {
  return packedEnabled;
}
