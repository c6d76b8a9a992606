// Expansion through packed sparse polynomials, written back as canonical trees.
#include "engine/simplify/PackedExpansion.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cassert>
#include <cstdint>
#include <map>
#include <optional>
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
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/SymScalarList.h"
#include "engine/simplify/ExpansionMemory.h"
#include "engine/simplify/ExpressionMorpher.h"
#include "engine/simplify/PolynomialAtoms.h"

namespace {

std::atomic<bool> packedEnabled{true};
std::atomic<bool> packedPerTermCheck{false};
std::atomic<bool> normalPolynomialsAsTheyAre{true};
// The reading's own depth bound: deeper trees take the literal route, whose walks guard theirs.
constexpr int kMaxShapeDepth = 2000;

// The powers the terms of one polynomial are written with: the exponent nodes, numbers shared
// between the terms, and the values of each atom's low powers, which every term with that power
// would otherwise compute again.
class AtomPowers {
 public:
  explicit AtomPowers(std::size_t atoms) : values_(atoms) {}

  const SymScalar& Exponent(int e) {
    if (e < kKeptExponents) {
      if (lowExponents_.size() <= static_cast<std::size_t>(e))
        lowExponents_.resize(static_cast<std::size_t>(e) + 1);
      std::optional<SymScalar>& slot = lowExponents_[static_cast<std::size_t>(e)];
      if (!slot) slot.emplace(e);
      return *slot;
    }
    auto found = exponents_.find(e);
    if (found == exponents_.end()) found = exponents_.emplace(e, SymScalar(e)).first;
    return found->second;
  }

  // The value of atom^e as the power node computes it.
  ZQReal Value(std::size_t atom, const SymScalar& base, int e, const SymScalar& exponent) {
    if (e >= kKeptExponents) return pow(base.Value(), exponent.Value());
    std::vector<Kept>& kept = values_[atom];
    if (kept.size() <= static_cast<std::size_t>(e)) kept.resize(static_cast<std::size_t>(e) + 1);
    Kept& slot = kept[static_cast<std::size_t>(e)];
    if (!slot.known) {
      slot.value = pow(base.Value(), exponent.Value());
      slot.known = true;
    }
    return slot.value;
  }

 private:
  static constexpr int kKeptExponents = 256;
  struct Kept {
    ZQReal value;
    bool known = false;
  };
  // The low exponents by value, the others by search.
  std::vector<std::optional<SymScalar>> lowExponents_;
  std::map<int, SymScalar> exponents_;
  std::vector<std::vector<Kept>> values_;
};

// atom^e as normalisation leaves it: the atom itself for 1, otherwise the power node.
SymScalar AtomPower(const SymScalar& shared, std::size_t index, int e, AtomPowers& powers) {
  // Variables are shared nodes everywhere; any other atom gets a tree of its own in each term,
  // as multiplying out gives it.
  SymScalar atom(shared);
  if (atom.Node()->TypeCode() != CodeOf(NodeKind::Variable)) atom.CopyTree();
  if (e == 1) return atom;
  const SymScalar& exponent = powers.Exponent(e);
  const ZQReal value = powers.Value(index, shared, e, exponent);
  return SymScalar(new PowerRValue(atom, exponent), value);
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

// Up to six atoms, the key's tokens (at most 19 bits each then) packed into one word, the first
// token highest: the word order is the array order.
using PackedTermKey = unsigned __int128;
constexpr std::size_t kPackedKeyAtoms = 6;
constexpr int kPackedTokenBits = 21;

template <class Key>
Key MakeKey(const TermKey& key);

template <>
TermKey MakeKey<TermKey>(const TermKey& key) {
  return key;
}

template <>
PackedTermKey MakeKey<PackedTermKey>(const TermKey& key) {
  PackedTermKey word = 0;
  for (std::size_t i = 0; i < kPackedKeyAtoms; ++i) {
    assert(key[i] < (1u << kPackedTokenBits));
    word = word << kPackedTokenBits | key[i];
  }
  return word;
}

// The terms of p in canonical order.
template <class Key>
std::vector<const SparsePolynomial::Term*> SortedTerms(const SparsePolynomial& p,
                                                       const std::vector<int>& ranks,
                                                       const std::vector<int>& descending,
                                                       std::uint32_t& polls) {
  std::vector<std::pair<Key, const SparsePolynomial::Term*>> keyed;
  keyed.reserve(p.Terms().size());
  for (const SparsePolynomial::Term& t : p.Terms())
    keyed.emplace_back(MakeKey<Key>(KeyOf(t.exponents, ranks, descending)), &t);
  std::sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) {
    if ((++polls & 1023u) == 0) AlgebraCancel::CheckCancel();
    return a.first < b.first;
  });
  std::vector<const SparsePolynomial::Term*> ordered;
  ordered.reserve(keyed.size());
  for (const auto& entry : keyed) ordered.push_back(entry.second);
  return ordered;
}

#ifndef NDEBUG
bool PackedAtomsAllVariables(const PolynomialAtoms& atoms) {
  for (int i = 0; i < atoms.Count(); ++i)
    if (atoms.At(i).Node()->TypeCode() != CodeOf(NodeKind::Variable)) return false;
  return true;
}
#endif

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

  // Sorting and building twenty thousand terms takes long enough to poll the cancel hook.
  std::uint32_t polls = 0;
  const std::vector<const SparsePolynomial::Term*> ordered =
      count <= kPackedKeyAtoms ? SortedTerms<PackedTermKey>(p, ranks, descending, polls)
                               : SortedTerms<TermKey>(p, ranks, descending, polls);

  const bool integral = d.Compare(1) == CompareResult::Equal;
  AtomPowers powers(count);
  SymScalarList terms;
  for (const SparsePolynomial::Term* t : ordered) {
    if ((++polls & 63u) == 0) AlgebraCancel::CheckCancel();
    const SymScalar coefficient =
        integral ? SymScalar(new RVInteger(t->coefficient.ToBig()))
                 : RVNumeric::FromBigRational(ZQBigRational(t->coefficient.ToBig(), d));
    SymScalarList factors;
    for (const int i : descending) {
      const int e = t->exponents[static_cast<std::size_t>(i)];
      if (e > 0) factors.Append(AtomPower(atoms.At(i), static_cast<std::size_t>(i), e, powers));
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
  // Distinct monomials are never like terms: in canonical order, this is the normalised sum
  // (over function atoms the caller checks the order).
  assert(!PackedAtomsAllVariables(atoms) || sum.Node()->IsSorted());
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

// Function applications the literal route multiplies as opaque factors: it never looks inside
// them while it expands. Roots and fractional powers are left out (x^(1/2)*x^(1/2) = x).
bool PackedIsFunctionAtom(std::int32_t code) {
  switch (static_cast<NodeKind>(code)) {
    case NodeKind::Log:
    case NodeKind::Exp:
    case NodeKind::Sin:
    case NodeKind::Cos:
    case NodeKind::Tan:
    case NodeKind::Sinh:
    case NodeKind::Cosh:
    case NodeKind::Tanh:
    case NodeKind::ASin:
    case NodeKind::ACos:
    case NodeKind::ATan:
    case NodeKind::ASinh:
    case NodeKind::ACosh:
    case NodeKind::ATanh:
    case NodeKind::Fabs:
    case NodeKind::Signum:
    case NodeKind::Floor:
    case NodeKind::Ceil:
    case NodeKind::ATan2:
    case NodeKind::FunctionApplication:
    case NodeKind::Pi: return true;
    default: return false;
  }
}

// The polynomial shape with function applications as atoms; true only when one is present.
bool HasPackedFunctionAtomShape(const SymScalar& e, int depth, bool& found) {
  if (depth > kMaxShapeDepth) return false;
  const RValue& node = *e.Node();
  const std::int32_t code = node.TypeCode();
  if (PackedIsFunctionAtom(code)) {
    found = true;
    return true;
  }
  if (code == CodeOf(NodeKind::Integer) || code == CodeOf(NodeKind::Rational) ||
      code == CodeOf(NodeKind::Variable))
    return true;
  if (code == CodeOf(NodeKind::Sum) || code == CodeOf(NodeKind::Product)) {
    SymScalarListIterator walk(static_cast<const NaryRValue&>(node).Operands());
    for (SymScalar* operand = walk.First(); operand; operand = walk.Next())
      if (!HasPackedFunctionAtomShape(*operand, depth + 1, found)) return false;
    return true;
  }
  if (code == CodeOf(NodeKind::Power))
    return node.Operand2().Node()->TypeCode() == CodeOf(NodeKind::Integer) &&
           HasPackedFunctionAtomShape(node.Operand1(), depth + 1, found);
  return false;
}

// Whether the copy of a term deep-normalises to the term itself: the plain check.
bool IsPackedTermFixed(const SymScalar& term) {
  SymScalar copy(term);
  copy.CopyTree();
  return copy.Node()->NormalizeDeep().Compare(term, CanonicalComparison()) == CompareResult::Equal;
}

// Whether every atom power the terms of p are written with deep-normalises to itself. Each is
// checked once, not once per term holding it: normalising a function atom values it again.
bool PackedAtomPowersFixed(const PolynomialAtoms& atoms, const SparsePolynomial& p) {
  const std::size_t count = static_cast<std::size_t>(atoms.Count());
  std::vector<std::vector<bool>> checked(count);
  AtomPowers powers(count);
  std::uint32_t polls = 0;
  for (const SparsePolynomial::Term& t : p.Terms()) {
    for (std::size_t i = 0; i < count; ++i) {
      const std::size_t e = t.exponents[i];
      if (e == 0) continue;
      if (checked[i].size() <= e) checked[i].resize(e + 1);
      if (checked[i][e]) continue;
      checked[i][e] = true;
      if ((++polls & 63u) == 0) AlgebraCancel::CheckCancel();
      if (!IsPackedTermFixed(
              AtomPower(atoms.At(static_cast<int>(i)), i, static_cast<int>(e), powers)))
        return false;
    }
  }
  return true;
}

// Whether a product of fixed atom powers and a coefficient deep-normalises to itself. Deep
// normalisation normalises the operands and then the product: the factors are known to come
// out as they are, so only the coefficient's copy and the product are normalised, over the
// factors as they stand.
bool IsPackedProductFixed(const SymScalar& term) {
  SymScalarList operands;
  SymScalarListIterator walk(static_cast<const NaryRValue&>(*term.Node()).Operands());
  for (SymScalar* operand = walk.First(); operand; operand = walk.Next()) {
    if (!operand->Node()->IsNumber()) {
      operands.Append(*operand);
      continue;
    }
    SymScalar copy(*operand);
    copy.CopyTree();
    operands.Append(copy.Node()->NormalizeDeep());
  }
  const SymScalar product(new ProductRValue(std::move(operands)));
  return product.Node()->Normalize().Compare(term, CanonicalComparison()) == CompareResult::Equal;
}

// Whether each term is as the literal route's normalisation leaves it and the terms are in
// its order: products of function atoms may have rules of their own (exp(a)*exp(b), an
// argument normalised on the way), and the order of their powers is not read off monomials.
// With the atom powers fixed, a product term needs only its own normalisation; the plain
// check of every term is the twin the tests compare it with.
bool IsPackedLiteralNormalForm(const SymScalar& written, bool atomPowersFixed) {
  if (written.Node()->TypeCode() != CodeOf(NodeKind::Sum)) return IsPackedTermFixed(written);
  if (!written.Node()->IsSorted()) return false;
  std::uint32_t polls = 0;
  SymScalarListIterator walk(static_cast<const NaryRValue&>(*written.Node()).Operands());
  for (SymScalar* term = walk.First(); term; term = walk.Next()) {
    if ((++polls & 63u) == 0) AlgebraCancel::CheckCancel();
    const bool fixed = atomPowersFixed && term->Node()->TypeCode() == CodeOf(NodeKind::Product)
                           ? IsPackedProductFixed(*term)
                           : IsPackedTermFixed(*term);
    if (!fixed) return false;
  }
  return true;
}

// The literal route multiplies atoms as normalisation leaves them: one not yet normalised
// (an argument in another order) would come out otherwise.
bool PackedAtomsNormalised(const PolynomialAtoms& atoms) {
  const CanonicalComparison order;
  for (int i = 0; i < atoms.Count(); ++i) {
    SymScalar copy(atoms.At(i));
    copy.CopyTree();
    if (copy.Node()->NormalizeDeep().Compare(atoms.At(i), order) != CompareResult::Equal)
      return false;
  }
  return true;
}

// Whether every square and every product of two of the atoms stays as multiplying leaves it,
// so that no two monomials fold into one.
bool PackedAtomProductsAreFree(const PolynomialAtoms& atoms) {
  const CanonicalComparison order;
  for (int i = 0; i < atoms.Count(); ++i) {
    for (int j = i; j < atoms.Count(); ++j) {
      SymScalar a(atoms.At(i));
      SymScalar b(atoms.At(j));
      a.CopyTree();
      b.CopyTree();
      const SymScalar product = (a * b).Node()->NormalizeDeep();
      const std::int32_t code = product.Node()->TypeCode();
      // Two distinct atoms give a product of both; one atom its square.
      if (i != j && (code != CodeOf(NodeKind::Product) || product.Node()->OperandCount() != 2))
        return false;
      if (i == j &&
          (code != CodeOf(NodeKind::Power) ||
           product.Node()->Operand1().Compare(atoms.At(i), order) != CompareResult::Equal))
        return false;
    }
  }
  return true;
}

}  // namespace

namespace {

// The packed polynomial behind the tree given, when it is large enough to remember.
void Keep(const PolynomialAtoms& atoms, const SparsePolynomial& p, const ZQBigInteger& d,
          std::optional<expansion_memory::Packed>& kept) {
  if (!expansion_memory::Remembering() || p.Terms().size() < expansion_memory::kMinTerms) return;
  expansion_memory::Packed& packed = kept.emplace();
  for (int i = 0; i < atoms.Count(); ++i) packed.atoms.push_back(atoms.At(i));
  packed.p = p;
  packed.d = d;
}

bool PackedExpandOnce(const SymScalar& expression, SymScalar& out,
                      std::optional<expansion_memory::Packed>& packed) {
  // The literal route refuses an expanded root with too many operands, also one that then
  // folds to fewer; a sum's expansion keeps its operands.
  if (expression.Node()->OperandCount() > static_cast<int>(kMaxExpandedTerms))
    throw AlgebraException(AlgebraException::kTooLarge);
  // Multiplied out already: reading and writing it again would give the same tree.
  if (PackedNormalPolynomialsAsTheyAre() && IsNormalIntegerPolynomial(expression)) {
    out = expression;
    return true;
  }
  bool functionAtoms = false;
  if (!HasPolynomialShape(expression, 0)) {
    // Function atoms: the literal route's work per term grows with the atoms it multiplies
    // and normalises at every step, here the terms are formed once and then checked.
    if (!HasPackedFunctionAtomShape(expression, 0, functionAtoms) || !functionAtoms) return false;
  }
  PolynomialAtoms atoms;
  if (functionAtoms)
    atoms.TakeFunctionAtoms(kMaxExpandedTerms, kMaxExpansionWork);
  else
    atoms.TakeOnlyVariables(kMaxExpandedTerms, kMaxExpansionWork);
  SparsePolynomial p;
  ZQBigInteger d;
  if (!functionAtoms) {
    if (!atoms.Read(expression, p, d)) return false;
    out = WriteCanonicalPolynomial(atoms, p, d);
    Keep(atoms, p, d, packed);
    return true;
  }
  try {
    if (!atoms.Read(expression, p, d)) return false;
  } catch (const AlgebraException& refused) {
    // Too many terms as monomials of free atoms: so many for the literal route too unless
    // products of its atoms fold (abs(q)^2 = q^2), which it is then left to find out.
    if (refused.Code() != AlgebraException::kTooLarge || PackedAtomProductsAreFree(atoms)) throw;
    return false;
  }
  // The checks normalise: a pending computation inside an atom may refuse, which the literal
  // route, never looking inside, does not.
  try {
    if (!PackedAtomsNormalised(atoms)) return false;
    const bool atomPowersFixed = packedPerTermCheck ? false : PackedAtomPowersFixed(atoms, p);
    if (!packedPerTermCheck && !atomPowersFixed) return false;
    SymScalar written = WriteCanonicalPolynomial(atoms, p, d);
    // Over settled applications the normal-form check knows the terms fixed, each atom
    // normalised once, where the literal check normalises every product.
    const bool normal = !packedPerTermCheck && IsNormalIntegerPolynomial(written);
    if (!normal && !IsPackedLiteralNormalForm(written, atomPowersFixed)) return false;
    out = written;
    Keep(atoms, p, d, packed);
  } catch (const AlgebraException&) {
    return false;
  }
  return true;
}

}  // namespace

bool PackedExpand(const SymScalar& expression, SymScalar& out) {
  if (!PackedExpansionEnabled() || !expression.Node()) return false;
  expansion_memory::Packed remembered;
  if (expansion_memory::Recall(expression, remembered)) {
    out = WriteCanonicalPolynomial(PolynomialAtoms(remembered.atoms), remembered.p, remembered.d);
    return true;
  }
  std::optional<expansion_memory::Packed> packed;
  if (!PackedExpandOnce(expression, out, packed)) return false;
  if (packed) expansion_memory::Remember(expression, *packed);
  return true;
}

void SetPackedExpansion(bool enabled) {
  packedEnabled = enabled;
}

bool PackedExpansionEnabled() {
  return packedEnabled;
}

void SetPackedNormalPolynomialsAsTheyAre(bool enabled) {
  normalPolynomialsAsTheyAre = enabled;
}

bool PackedNormalPolynomialsAsTheyAre() {
  return normalPolynomialsAsTheyAre;
}

bool PackedPerTermCheck() {
  return packedPerTermCheck;
}

void SetPackedPerTermCheck(bool enabled) {
  packedPerTermCheck = enabled;
}
