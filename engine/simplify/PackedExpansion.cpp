// Expansion through packed sparse polynomials, written back as canonical trees.
#include "engine/simplify/PackedExpansion.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cassert>
#include <cstdint>
#include <map>
#include <utility>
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
//
// So each term's key is its factor list as tokens, one per atom present in factor order: the
// atom's rank above its exponent, with 0 after the last factor; keys compare as arrays.
using TermKey = std::array<std::uint32_t, SparsePolynomial::kMaxAtoms>;

TermKey KeyOf(const SparseMonomial& m, const std::vector<int>& ranks,
              const std::vector<int>& descending) {
  TermKey key{};
  std::size_t next = 0;
  for (const int atom : descending) {
    const std::uint32_t e = m[static_cast<std::size_t>(atom)];
    if (e == 0) continue;
    key[next++] = (static_cast<std::uint32_t>(ranks[static_cast<std::size_t>(atom)]) + 1) << 16 | e;
  }
  return key;
}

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

  std::vector<std::pair<TermKey, const SparsePolynomial::Term*>> keyed;
  keyed.reserve(p.Terms().size());
  for (const SparsePolynomial::Term& t : p.Terms())
    keyed.emplace_back(KeyOf(t.exponents, ranks, descending), &t);
  // Sorting and building twenty thousand terms takes long enough to poll the cancel hook.
  std::uint32_t polls = 0;
  std::sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) {
    if ((++polls & 1023u) == 0) AlgebraCancel::CheckCancel();
    return a.first < b.first;
  });

  const bool integral = d.Compare(1) == CompareResult::Equal;
  std::map<int, SymScalar> exponents;
  SymScalarList terms;
  for (const auto& [key, t] : keyed) {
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
    terms.Append(factors.Count() == 1 ? *factors.First()
                                      : SymScalar(new ProductRValue(std::move(factors))));
  }
  if (terms.Count() == 1) return *terms.First();
  SymScalar sum(new SumRValue(std::move(terms)));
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
