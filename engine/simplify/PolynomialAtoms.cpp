// Reading expressions as rational polynomials over atoms, and writing them back.
#include "engine/simplify/PolynomialAtoms.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/AlgebraCancel.h"
#include "engine/core/AlgebraException.h"
#include "engine/core/QuirelleAssert.h"
#include "engine/core/ZQBigRational.h"
#include "engine/nodes/CanonicalComparison.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/ProductRValue.h"
#include "engine/nodes/RVInteger.h"
#include "engine/nodes/RVNumeric.h"
#include "engine/nodes/RVRational.h"
#include "engine/nodes/SumRValue.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/SymScalarList.h"
#include "engine/simplify/MultinomialPower.h"

namespace {

constexpr std::int32_t kIntegerCode = CodeOf(NodeKind::Integer);
constexpr std::int32_t kRationalCode = CodeOf(NodeKind::Rational);
constexpr std::int32_t kSumCode = CodeOf(NodeKind::Sum);
constexpr std::int32_t kProductCode = CodeOf(NodeKind::Product);
constexpr std::int32_t kPowerCode = CodeOf(NodeKind::Power);
constexpr std::int32_t kErrorCode = CodeOf(NodeKind::Error);

// The arithmetic kinds that streams store (a - b, a / b, binary a + b and a * b, -a): arithmetic,
// not atoms; they take the general route until normalised.
bool IsStoredArithmetic(std::int32_t code) {
  return code == CodeOf(NodeKind::Difference) || code == CodeOf(NodeKind::Divide) ||
         code == CodeOf(NodeKind::BinarySum) || code == CodeOf(NodeKind::BinaryProduct) ||
         code == CodeOf(NodeKind::UMinus);
}
// Deeper trees are left to the general route, whose walks guard their own depth.
constexpr int kMaxDepth = 2000;

// The 64-bit words of the largest coefficient: a product of two coefficients costs about the
// product of their words.
std::int64_t CoefficientWords(const SparsePolynomial& p) {
  std::int64_t most = 1;
  for (const SparsePolynomial::Term& t : p.Terms())
    most = std::max(most, t.coefficient.WordCount());
  return most;
}

bool IsOneInteger(const ZQBigInteger& n) {
  return n.Compare(1) == CompareResult::Equal;
}

// p / d with the common integer factor of p's content and d taken out.
void Reduce(SparsePolynomial& p, ZQBigInteger& d) {
  if (IsOneInteger(d)) return;
  if (p.IsZero()) {
    d = ZQBigInteger(1);
    return;
  }
  const ZQBigInteger g = Gcd(p.IntegerContent(), d);
  if (IsOneInteger(g)) return;
  p = p.DividedByInteger(g);
  d = d / g;
}

// A factor a monomial is read from directly: an exact number, an atom, or an atom to a
// positive integer exponent; its exponent, 0 for a number.
bool IsMonomialFactor(const SymScalar& factor, std::uint32_t& exponent) {
  const RValue& node = *factor.Node();
  const std::int32_t code = node.TypeCode();
  exponent = 0;
  if (code == kIntegerCode) return !static_cast<const RVInteger&>(node).Value().IsSpecial();
  if (code == kRationalCode) {
    const ZQBigRational& q = static_cast<const RVRational&>(node).Value();
    return !q.Numerator().IsSpecial() && !q.Denominator().IsSpecial() && !q.Denominator().IsZero();
  }
  const auto isAtom = [](const RValue& atom) {
    const std::int32_t kind = atom.TypeCode();
    return !atom.IsNumber() && kind != kErrorCode && !IsStoredArithmetic(kind) &&
           kind != kSumCode && kind != kProductCode && kind != kPowerCode;
  };
  if (code != kPowerCode) {
    exponent = 1;
    return isAtom(node);
  }
  if (!node.HasPositiveIntegerExponent() || !isAtom(*node.Operand1().Node())) return false;
  bool fits = true;
  const int n = static_cast<const RVInteger&>(*node.Operand2().Node()).Value().ToInt(&fits);
  if (!fits || n < 1 || n > 65535) return false;
  exponent = static_cast<std::uint32_t>(n);
  return true;
}

std::atomic<bool> powerByParts{true};

// Bases of more parts, or powers with more ways of sharing the exponent among the parts, are
// multiplied out factor by factor.
constexpr std::size_t kMaxBaseParts = 8;
constexpr std::size_t kMaxPartCompositions = 4096;
// Below this many products of terms, multiplying out factor by factor costs too little to
// choose.
constexpr double kMinPartsWork = 4096;

// C(n + k - 1, k), the ways of sharing k among n, saturated at cap + 1.
std::size_t Compositions(std::size_t n, std::uint32_t k, std::size_t cap) {
  long double count = 1;
  for (std::size_t j = 1; j < n; ++j) {
    count = count * static_cast<long double>(k + j) / static_cast<long double>(j);
    if (count > static_cast<long double>(cap)) return cap + 1;
  }
  return static_cast<std::size_t>(count + 0.5L);
}

BasePart MakePart(SparsePolynomial t) {
  BasePart part;
  part.counts = {1, t.Terms().size()};
  part.powers.emplace_back(SparseCoefficient(1));
  part.powers.push_back(std::move(t));
  return part;
}

// The base's terms by total degree, lowest first: the powers of each group stay in one degree,
// so that no product of two groups' powers meets another's.
std::vector<BasePart> HomogeneousParts(const SparsePolynomial& base) {
  std::map<std::uint32_t, std::vector<SparsePolynomial::Term>> byDegree;
  for (const SparsePolynomial::Term& t : base.Terms()) {
    std::uint32_t degree = 0;
    for (const std::uint16_t e : t.exponents) degree += e;
    byDegree[degree].push_back(t);
  }
  std::vector<BasePart> parts;
  if (byDegree.size() > kMaxBaseParts) return parts;
  for (auto& [degree, terms] : byDegree)
    parts.push_back(MakePart(SparsePolynomial::FromTerms(std::move(terms))));
  return parts;
}

// The terms t^e has at most: e times the span of each atom's exponents plus one for each atom,
// the atom of the widest span left out when all of t's terms have one total degree (the others'
// exponents then fix its own); saturated at cap + 1.
std::size_t BoxTermCount(const SparsePolynomial& t, std::uint32_t e, std::size_t cap) {
  std::array<std::uint32_t, SparsePolynomial::kMaxAtoms> low, high;
  low.fill(65535);
  high.fill(0);
  std::uint32_t degree = 0;
  bool homogeneous = true;
  for (std::size_t i = 0; i < t.Terms().size(); ++i) {
    std::uint32_t d = 0;
    for (int a = 0; a < SparsePolynomial::kMaxAtoms; ++a) {
      const std::uint32_t x = t.Terms()[i].exponents[static_cast<std::size_t>(a)];
      low[static_cast<std::size_t>(a)] = std::min(low[static_cast<std::size_t>(a)], x);
      high[static_cast<std::size_t>(a)] = std::max(high[static_cast<std::size_t>(a)], x);
      d += x;
    }
    if (i == 0) degree = d;
    homogeneous = homogeneous && d == degree;
  }
  std::vector<std::uint32_t> spans;
  for (std::size_t a = 0; a < low.size(); ++a)
    if (high[a] > low[a]) spans.push_back(high[a] - low[a]);
  std::sort(spans.begin(), spans.end());
  if (homogeneous && !spans.empty()) spans.pop_back();
  long double count = 1;
  for (const std::uint32_t span : spans) {
    count *= static_cast<long double>(e) * span + 1;
    if (count > static_cast<long double>(cap)) return cap + 1;
  }
  return static_cast<std::size_t>(count);
}

// The products that raising the parts and sharing k among them form, and the terms the
// sharing gathers, from above by the term counts; fills in the counts of the parts' powers.
double EstimatePartsWork(std::vector<BasePart>& parts, std::uint32_t k, std::size_t cap,
                         double& gathered) {
  double work = 0;
  for (BasePart& part : parts) {
    for (std::uint32_t e = 2; e <= k; ++e) {
      if (part.ByInner()) {
        part.counts.push_back(IndependentPowerTermCount(part.inner, part.innerExponent * e, cap));
        work += static_cast<double>(part.counts.back());
      } else {
        work += static_cast<double>(part.counts[e - 1]) * static_cast<double>(part.counts[1]);
        part.counts.push_back(std::min(
            {cap + 1, part.counts[e - 1] * part.counts[1], BoxTermCount(part.powers[1], e, cap)}));
      }
    }
  }
  const std::function<void(std::size_t, std::uint32_t, double)> walk =
      [&](std::size_t i, std::uint32_t left, double running) {
        if (i + 1 == parts.size()) {
          const double product = running * static_cast<double>(parts[i].counts[left]);
          work += product;
          gathered += product;
          return;
        }
        for (std::uint32_t e = 0; e <= left; ++e) {
          const double next = running * static_cast<double>(parts[i].counts[e]);
          if (e > 0) work += next;
          walk(i + 1, left - e, std::min(next, static_cast<double>(cap + 1)));
        }
      };
  walk(0, k, 1.0);
  return work;
}

// Whether the highest power of each part raised over its own base stays within the digits
// every power is held to.
bool WithinCoefficientBits(const std::vector<BasePart>& parts, std::uint32_t k) {
  for (const BasePart& part : parts)
    if (part.ByInner() && MultinomialResultBits(part.inner, part.innerExponent * k,
                                                part.counts[k]) > kMaxPowerCoefficientBits)
      return false;
  return true;
}

}  // namespace

bool PolynomialAtoms::PowerByPartsEnabled() {
  return powerByParts;
}

void PolynomialAtoms::SetPowerByParts(bool enabled) {
  powerByParts = enabled;
}

PolynomialAtoms::PolynomialAtoms(const std::vector<SymScalar>& first) {
  for (const SymScalar& atom : first) {
    if (Find(atom) < 0 && Count() < SparsePolynomial::kMaxAtoms) atoms_.push_back(atom);
  }
}

int PolynomialAtoms::Find(const SymScalar& atom) const {
  const CanonicalComparison order;
  for (std::size_t i = 0; i < atoms_.size(); ++i) {
    if (atoms_[i].Compare(atom, order) == CompareResult::Equal) return static_cast<int>(i);
  }
  return -1;
}

int PolynomialAtoms::Add(const SymScalar& atom) {
  const int found = Find(atom);
  if (found >= 0) return found;
  if (onlyVariables_ && atom.Node()->TypeCode() != CodeOf(NodeKind::Variable)) return -1;
  if (Count() >= SparsePolynomial::kMaxAtoms) return -1;
  atoms_.push_back(atom);
  return Count() - 1;
}

bool PolynomialAtoms::Read(const SymScalar& expression, SparsePolynomial& p,
                           ZQBigInteger& denominator) {
  if (!expression.Node()) return false;
  return ReadNode(expression, 0, p, denominator);
}

bool PolynomialAtoms::ReadNode(const SymScalar& expression, int depth, SparsePolynomial& p,
                               ZQBigInteger& d) {
  if (depth > kMaxDepth) return false;
  const RValue& node = *expression.Node();
  const std::int32_t code = node.TypeCode();
  if (code == kIntegerCode) {
    p = SparsePolynomial(static_cast<const RVInteger&>(node).Value());
    d = ZQBigInteger(1);
    return !static_cast<const RVInteger&>(node).Value().IsSpecial();
  }
  if (code == kRationalCode) {
    const ZQBigRational& q = static_cast<const RVRational&>(node).Value();
    if (q.Numerator().IsSpecial() || q.Denominator().IsSpecial() || q.Denominator().IsZero())
      return false;
    p = SparsePolynomial(q.Numerator());
    d = q.Denominator();
    if (d.IsNegative()) {
      p = -p;
      d = -d;
    }
    Reduce(p, d);
    return true;
  }
  if (node.IsNumber() || code == kErrorCode) return false;
  if (IsStoredArithmetic(code)) return false;
  if (code == kSumCode) {
    // All terms over their common denominator and merged once: adding them one by one
    // would merge a growing polynomial once per term.
    std::vector<std::pair<SparsePolynomial, ZQBigInteger>> parts;
    d = ZQBigInteger(1);
    SymScalarListIterator walk(static_cast<const NaryRValue&>(node).Operands());
    for (SymScalar* operand = walk.First(); operand; operand = walk.Next()) {
      SparsePolynomial q;
      ZQBigInteger e;
      if (!ReadNode(*operand, depth + 1, q, e)) return false;
      if (!IsOneInteger(e)) d = Lcm(d, e);
      parts.emplace_back(std::move(q), std::move(e));
    }
    std::vector<SparsePolynomial::Term> terms;
    std::int64_t gathered = 0;
    for (const auto& part : parts) gathered += static_cast<std::int64_t>(part.first.Terms().size());
    Spend(gathered);
    for (const auto& [q, e] : parts) {
      const SparsePolynomial scaled = IsOneInteger(e) && IsOneInteger(d) ? q : q.Scaled(d / e);
      terms.insert(terms.end(), scaled.Terms().begin(), scaled.Terms().end());
    }
    p = SparsePolynomial::FromTerms(std::move(terms));
    Reduce(p, d);
    CheckSize(p);
    return true;
  }
  if (code == kProductCode) {
    if (ReadMonomial(node, depth, p, d)) return true;
    p = SparsePolynomial(ZQBigInteger(1));
    d = ZQBigInteger(1);
    SymScalarListIterator walk(static_cast<const NaryRValue&>(node).Operands());
    for (SymScalar* operand = walk.First(); operand; operand = walk.Next()) {
      SparsePolynomial q;
      ZQBigInteger e;
      if (!ReadNode(*operand, depth + 1, q, e)) return false;
      SpendOnProduct(p, q);
      p = p * q;
      d = d * e;
      Reduce(p, d);
      CheckSize(p);
    }
    return true;
  }
  if (code == kPowerCode) {
    const std::int32_t baseCode = node.Operand1().Node()->TypeCode();
    if (node.Operand2().Node()->TypeCode() == kIntegerCode &&
        (baseCode == kIntegerCode || baseCode == kRationalCode)) {
      // A number to an integer power is a number, also with a negative exponent (b^(-1) is
      // how a quotient by b is built).
      bool fits = true;
      const int n = static_cast<const RVInteger&>(*node.Operand2().Node()).Value().ToInt(&fits);
      if (!fits || n > 65535 || n < -65535) return false;
      SparsePolynomial base;
      ZQBigInteger e;
      if (!ReadNode(node.Operand1(), depth + 1, base, e)) return false;
      ZQBigInteger num = base.IsZero() ? ZQBigInteger() : base.LeadingTerm().coefficient.ToBig();
      ZQBigInteger den = e;
      if (n < 0) {
        if (num.IsZero()) return false;
        std::swap(num, den);
        if (den.IsNegative()) {
          num = -num;
          den = -den;
        }
      }
      const auto k = static_cast<std::uint16_t>(n < 0 ? -n : n);
      p = SparsePolynomial(num.Power(k));
      d = den.Power(k);
      return true;
    }
    if (!node.HasPositiveIntegerExponent()) return false;
    bool fits = true;
    const int n = static_cast<const RVInteger&>(*node.Operand2().Node()).Value().ToInt(&fits);
    if (!fits || n > 65535) return false;
    SparsePolynomial base;
    ZQBigInteger e;
    if (!ReadNode(node.Operand1(), depth + 1, base, e)) return false;
    const auto k = static_cast<std::uint32_t>(n);
    const std::size_t independentTerms =
        base.Terms().size() > 1 ? IndependentPowerTermCount(base, k, termLimit_) : 0;
    if (termLimit_ > 0 && independentTerms > termLimit_) {
      // The count is exact: refused before any of the work the guard would refuse anyway.
      throw AlgebraException(AlgebraException::kTooLarge);
    }
    if (termLimit_ > 0 && base.Terms().size() > 1) {
      // Few terms can still hold huge coefficients: bound the digits the power would build.
      const double bits = independentTerms > 0
                              ? MultinomialResultBits(base, k, independentTerms)
                              : PowerResultBits(base, k, UnivariateTermCount(base, k));
      if (bits > kMaxPowerCoefficientBits) throw AlgebraException(AlgebraException::kTooLarge);
    }
    if (independentTerms > 0) {
      // Each step of the multinomial theorem is a term of the result.
      Spend(static_cast<std::int64_t>(independentTerms));
      p = MultinomialPower(base, k);
    } else if (termLimit_ > 0 && SpendOnUnivariatePower(base, k) &&
               UnivariatePower(base, k, termLimit_, p)) {
      // Within the guard by its degree span, as every lower power is: the guard would not stop
      // the factor-by-factor route either.
    } else if (termLimit_ == 0 || n == 0 || base.Terms().size() <= 1) {
      p = base.Power(k);
    } else if (IsOneInteger(e) && PowerByParts(node.Operand1(), k, depth, base, p)) {
      // A few parts, each raised on its own: ((y+z)^42 - x - y - z - 1)^4 forms some seven
      // thousand products over its operands, eighty-six thousand over the 47 terms of its base.
    } else {
      // One factor at a time, so that a runaway power stops at the guard.
      p = base;
      for (int step = 1; step < n; ++step) {
        SpendOnProduct(p, base);
        p = p * base;
        CheckSize(p);
      }
    }
    d = e.Power(static_cast<std::uint16_t>(n));
    return true;
  }
  const int index = Add(expression);
  if (index < 0) return false;
  p = SparsePolynomial::Atom(index);
  d = ZQBigInteger(1);
  return true;
}

bool PolynomialAtoms::ReadMonomial(const RValue& product, int depth, SparsePolynomial& p,
                                   ZQBigInteger& d) {
  // Factors an atom's power sits two levels down in; exponents that could pass a monomial's
  // word are left to the general reading, which reports them.
  if (depth + 2 > kMaxDepth) return false;
  const SymScalarList& factors = static_cast<const NaryRValue&>(product).Operands();
  std::uint32_t degree = 0;
  {
    SymScalarListIterator scan(factors);
    for (const SymScalar* factor = scan.First(); factor; factor = scan.Next()) {
      std::uint32_t e = 0;
      if (!IsMonomialFactor(*factor, e)) return false;
      degree += e;
      if (degree > 65535) return false;
    }
  }
  // The general reading's steps on one term: each factor read, its product with the terms so
  // far spent, the numbers multiplied and the fraction reduced, in the order of the factors.
  SparseMonomial exponents{};
  SparseCoefficient coefficient(1);
  d = ZQBigInteger(1);
  SymScalarListIterator walk(factors);
  for (const SymScalar* factor = walk.First(); factor; factor = walk.Next()) {
    const RValue& node = *factor->Node();
    const std::int32_t code = node.TypeCode();
    SparseCoefficient q(1);
    ZQBigInteger e(1);
    int atom = -1;
    std::uint32_t k = 0;
    if (code == kIntegerCode) {
      q = SparseCoefficient(static_cast<const RVInteger&>(node).Value());
    } else if (code == kRationalCode) {
      const ZQBigRational& r = static_cast<const RVRational&>(node).Value();
      ZQBigInteger num = r.Numerator();
      e = r.Denominator();
      if (e.IsNegative()) {
        num = -num;
        e = -e;
      }
      if (!num.IsZero() && !IsOneInteger(e)) {
        const ZQBigInteger g = Gcd(num.IsNegative() ? -num : num, e);
        if (!IsOneInteger(g)) {
          num = num / g;
          e = e / g;
        }
      } else if (num.IsZero()) {
        e = ZQBigInteger(1);
      }
      q = SparseCoefficient(num);
    } else {
      const bool power = code == kPowerCode;
      atom = Add(power ? node.Operand1() : *factor);
      if (atom < 0) return false;
      k = power ? static_cast<std::uint32_t>(
                      static_cast<const RVInteger&>(*node.Operand2().Node()).Value().ToInt())
                : 1;
    }
    const std::int64_t pTerms = coefficient.IsZero() ? 0 : 1;
    const std::int64_t qTerms = q.IsZero() ? 0 : 1;
    Spend(pTerms * qTerms * coefficient.WordCount() * q.WordCount());
    coefficient = coefficient * q;
    if (atom >= 0) exponents[static_cast<std::size_t>(atom)] += static_cast<std::uint16_t>(k);
    d = d * e;
    if (IsOneInteger(d)) continue;
    if (coefficient.IsZero()) {
      d = ZQBigInteger(1);
      continue;
    }
    const ZQBigInteger c = coefficient.ToBig();
    const ZQBigInteger g = Gcd(c.IsNegative() ? -c : c, d);
    if (IsOneInteger(g)) continue;
    coefficient = SparseCoefficient(c / g);
    d = d / g;
  }
  std::vector<SparsePolynomial::Term> term;
  term.push_back(SparsePolynomial::Term{exponents, coefficient});
  p = SparsePolynomial::FromTerms(std::move(term));
  return true;
}

bool PolynomialAtoms::PowerByParts(const SymScalar& sum, std::uint32_t k, int depth,
                                   const SparsePolynomial& base, SparsePolynomial& p) {
  if (!powerByParts || k < 2) return false;
  const std::size_t cap = termLimit_;
  // A base whose first product alone passes the work left is refused at once by the other
  // route, as it always was: no power that was refused is taken here.
  const double words = static_cast<double>(CoefficientWords(base));
  const std::size_t terms = base.Terms().size();
  const double first = static_cast<double>(terms) * static_cast<double>(terms) * words * words;
  if (first > static_cast<double>(workLeft_)) return false;
  std::vector<std::vector<BasePart>> candidates;
  const RValue& node = *sum.Node();
  const int m = node.OperandCount();
  if (node.TypeCode() == kSumCode && m >= 2 && m <= static_cast<int>(kMaxBaseParts)) {
    // The operands read without the guards: the base's reading has spent their work.
    PolynomialAtoms reader(atoms_);
    reader.onlyVariables_ = onlyVariables_;
    std::vector<BasePart> parts;
    SymScalarListIterator walk(static_cast<const NaryRValue&>(node).Operands());
    for (SymScalar* operand = walk.First(); operand; operand = walk.Next()) {
      SparsePolynomial t;
      ZQBigInteger d;
      if (!reader.ReadNode(*operand, depth + 1, t, d) || !IsOneInteger(d) || t.IsZero()) break;
      BasePart part = MakePart(std::move(t));
      const RValue& tree = *operand->Node();
      bool fits = true;
      const int n =
          tree.TypeCode() == kPowerCode && tree.HasPositiveIntegerExponent()
              ? static_cast<const RVInteger&>(*tree.Operand2().Node()).Value().ToInt(&fits)
              : 0;
      SparsePolynomial inner;
      if (fits && n > 1 && reader.ReadNode(tree.Operand1(), depth + 2, inner, d) &&
          IsOneInteger(d) && inner.Terms().size() > 1 &&
          IndependentPowerTermCount(inner, 1, cap) > 0) {
        part.inner = std::move(inner);
        part.innerExponent = static_cast<std::uint32_t>(n);
      }
      parts.push_back(std::move(part));
    }
    if (parts.size() == static_cast<std::size_t>(m)) candidates.push_back(std::move(parts));
  }
  std::vector<BasePart> homogeneous = HomogeneousParts(base);
  if (homogeneous.size() >= 2 && homogeneous.size() <= kMaxBaseParts)
    candidates.push_back(std::move(homogeneous));

  // The cheapest, when it fits the work left and forms fewer products than multiplying the
  // whole base out factor by factor, both bounded from above by the same term counts.
  double best = 0;
  std::size_t power = terms;
  for (std::uint32_t j = 1; j < k; ++j) {
    best += static_cast<double>(power) * static_cast<double>(terms) * words * words;
    power = std::min({cap + 1, power * terms, BoxTermCount(base, j + 1, cap)});
  }
  // Short work either way is left to the plain route.
  if (best < kMinPartsWork) return false;
  std::vector<BasePart>* chosen = nullptr;
  for (std::vector<BasePart>& parts : candidates) {
    if (Compositions(parts.size(), k, kMaxPartCompositions) > kMaxPartCompositions) continue;
    double gathered = 0;
    const double work = EstimatePartsWork(parts, k, cap, gathered) * words * words;
    if (gathered > static_cast<double>(cap) || work > static_cast<double>(workLeft_) ||
        work >= best || !WithinCoefficientBits(parts, k))
      continue;
    best = work;
    chosen = &parts;
  }
  if (!chosen) return false;
  // The counts bound the terms, not their words: a refusal hands the power to the other route
  // with the work it had, so that a power it takes is never refused here.
  const std::int64_t left = workLeft_;
  const std::int64_t spent = workSpent_;
  try {
    p = RaiseParts(*chosen, k);
  } catch (const AlgebraException& refused) {
    if (refused.Code() != AlgebraException::kTooLarge) throw;
    workLeft_ = left;
    workSpent_ = spent;
    return false;
  }
  return true;
}

SparsePolynomial PolynomialAtoms::RaiseParts(std::vector<BasePart>& parts, std::uint32_t k) {
  for (BasePart& part : parts) {
    for (std::uint32_t e = 2; e <= k; ++e) {
      if (part.ByInner()) {
        Spend(static_cast<std::int64_t>(part.counts[e]));
        part.powers.push_back(MultinomialPower(part.inner, part.innerExponent * e));
      } else {
        SpendOnProduct(part.powers[e - 1], part.powers[1]);
        part.powers.push_back(part.powers[e - 1] * part.powers[1]);
      }
      CheckSize(part.powers.back());
    }
  }
  // k! / (e1! ... em!) times the product of the parts' powers, for every way of sharing k.
  std::vector<SparsePolynomial::Term> terms;
  const std::function<void(std::size_t, std::uint32_t, const SparsePolynomial&,
                           const SparseCoefficient&)>
      share = [&](std::size_t i, std::uint32_t left, const SparsePolynomial& running,
                  const SparseCoefficient& coefficient) {
        AlgebraCancel::CheckCancel();
        if (i + 1 == parts.size()) {
          const SparsePolynomial& last = parts[i].powers[left];
          SpendOnProduct(running, last);
          const SparsePolynomial product = running * last;
          Spend(static_cast<std::int64_t>(product.Terms().size()));
          for (const SparsePolynomial::Term& t : product.Terms())
            terms.push_back({t.exponents, t.coefficient * coefficient});
          return;
        }
        SparseCoefficient binomial(1);
        for (std::uint32_t e = 0; e <= left; ++e) {
          if (e == 0) {
            share(i + 1, left, running, coefficient);
            continue;
          }
          SparseCoefficient next;
          const bool exact = SparseCoefficient::DivideExactly(
              binomial * SparseCoefficient(static_cast<std::int64_t>(left - e + 1)),
              SparseCoefficient(static_cast<std::int64_t>(e)), next);
          QUIRELLE_ASSERT(exact);
          binomial = std::move(next);
          SpendOnProduct(running, parts[i].powers[e]);
          share(i + 1, left - e, running * parts[i].powers[e], coefficient * binomial);
        }
      };
  share(0, k, SparsePolynomial(SparseCoefficient(1)), SparseCoefficient(1));
  SparsePolynomial p = SparsePolynomial::FromTerms(std::move(terms));
  CheckSize(p);
  return p;
}

void PolynomialAtoms::CheckSize(const SparsePolynomial& p) const {
  if (termLimit_ > 0 && p.Terms().size() > termLimit_)
    throw AlgebraException(AlgebraException::kTooLarge);
}

void PolynomialAtoms::Spend(std::int64_t units) {
  if (termLimit_ > 0 && units > workLeft_) throw AlgebraException(AlgebraException::kTooLarge);
  workLeft_ -= units;
  workSpent_ += units;
}

void PolynomialAtoms::SpendOnProduct(const SparsePolynomial& a, const SparsePolynomial& b) {
  Spend(static_cast<std::int64_t>(a.Terms().size()) * static_cast<std::int64_t>(b.Terms().size()) *
        CoefficientWords(a) * CoefficientWords(b));
}

bool PolynomialAtoms::SpendOnUnivariatePower(const SparsePolynomial& base, std::uint32_t k) {
  // Each term of the power takes a product per term of the base; a power past the term guard
  // does not take that route.
  const std::size_t terms = UnivariateTermCount(base, k);
  if (k < 2 || base.Terms().size() < 2 || terms == 0 || terms > termLimit_) return true;
  Spend(static_cast<std::int64_t>(terms) * static_cast<std::int64_t>(base.Terms().size()));
  return true;
}

SymScalar PolynomialAtoms::Write(const SparsePolynomial& p, const ZQBigInteger& denominator) const {
  SymScalarList terms;
  for (const SparsePolynomial::Term& t : p.Terms()) {
    SymScalarList factors;
    for (int i = 0; i < Count(); ++i) {
      const int e = t.exponents[static_cast<std::size_t>(i)];
      if (e == 1) factors.Append(At(i));
      if (e > 1) factors.Append(pow(At(i), SymScalar(e)));
    }
    const SymScalar coefficient =
        RVNumeric::FromBigRational(ZQBigRational(t.coefficient.ToBig(), denominator));
    if (factors.Count() == 0) {
      terms.Append(coefficient);
      continue;
    }
    if (!coefficient.IsOne()) factors.Append(coefficient);
    terms.Append(factors.Count() == 1 ? *factors.First() : SymScalar(new ProductRValue(factors)));
  }
  SymScalar result;
  if (terms.Count() == 1) result = *terms.First();
  if (terms.Count() > 1) result = SymScalar(new SumRValue(terms));
  return result.Node()->NormalizeDeep();
}

bool ReadPolynomialPair(const SymScalar& a, const SymScalar& b, PolynomialAtoms& atoms,
                        SparsePolynomial& pa, ZQBigInteger& da, SparsePolynomial& pb,
                        ZQBigInteger& db) {
  return atoms.Read(a, pa, da) && atoms.Read(b, pb, db);
}

bool ExpandAsPolynomial(const SymScalar& expression, SymScalar& out) {
  PolynomialAtoms atoms;
  SparsePolynomial p;
  ZQBigInteger d;
  if (!atoms.Read(expression, p, d)) return false;
  out = atoms.Write(p, d);
  return true;
}
