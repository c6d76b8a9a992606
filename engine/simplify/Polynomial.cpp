// Univariate polynomials over expression coefficients, their division and gcd, and the
// expression-level gcd, quotient and polynomial-variable choice built on them.
#include "engine/simplify/Polynomial.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "engine/core/AlgebraCancel.h"
#include "engine/core/AlgebraException.h"
#include "engine/core/DebugOutput.h"
#include "engine/core/ZQBigRational.h"
#include "engine/nodes/CanonicalComparison.h"
#include "engine/nodes/NaryRValue.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/NodeMakers.h"
#include "engine/nodes/RVInteger.h"
#include "engine/nodes/RVNumeric.h"
#include "engine/nodes/RVRational.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/SymScalarList.h"
#include "engine/nodes/VarListFunctional.h"
#include "engine/simplify/PolynomialAtoms.h"
#include "engine/simplify/SparsePolynomial.h"

namespace {

constexpr std::int32_t kRationalCode = CodeOf(NodeKind::Rational);
constexpr std::int32_t kIndeterminateCode = CodeOf(NodeKind::Indeterminate);
constexpr std::int32_t kSumCode = CodeOf(NodeKind::Sum);
constexpr std::int32_t kProductCode = CodeOf(NodeKind::Product);
constexpr std::int32_t kPowerCode = CodeOf(NodeKind::Power);
constexpr std::int32_t kErrorCode = CodeOf(NodeKind::Error);
constexpr int kMaxDegree = 65535;
// Coefficient quotients recurse through PolyQuotient into further variables; a chain deeper
// than any polynomial has variables means the recursion is not getting anywhere.
constexpr int kMaxQuotientDepth = 48;

bool IsErrorNode(const SymScalar& s) {
  return s.Node()->TypeCode() == kErrorCode;
}

bool SameExpression(const SymScalar& a, const SymScalar& b) {
  return a.Compare(b, CanonicalComparison()) == CompareResult::Equal;
}

SymScalar ErrorMarker() {
  return SymScalar(MakeErrorNode(0));
}

SymScalar Rational(const ZQBigInteger& n, const ZQBigInteger& d) {
  return RVNumeric::FromBigRational(ZQBigRational(n, d));
}

// Expanded on a private tree, with the expansion's size guard.
SymScalar ExpandCopy(const SymScalar& e) {
  SymScalar copy(e);
  copy.CopyTree();
  return copy.Expand();
}

// Normalised and expanded on a private tree; exact for polynomials over atoms.
SymScalar TidyCoefficient(const SymScalar& c) {
  SymScalar out;
  if (ExpandAsPolynomial(c, out)) return out;
  SymScalar copy(c);
  copy.CopyTree();
  copy = copy.Node()->NormalizeDeep();
  return ExpandCopy(copy);
}

void CheckDegree(int degree) {
  if (degree < 0 || degree > kMaxDegree) throw AlgebraException(AlgebraException::kTooLarge);
}

// The denominator of a term's numeric coefficient: a rational, or a product's rational factor.
ZQBigInteger TermDenominator(const SymScalar& term) {
  const RValue& node = *term.Node();
  if (node.TypeCode() == kRationalCode)
    return static_cast<const RVRational&>(node).Value().Denominator();
  if (node.TypeCode() != kProductCode) return ZQBigInteger(1);
  ZQBigInteger d(1);
  SymScalarListIterator walk(static_cast<const NaryRValue&>(node).Operands());
  for (SymScalar* f = walk.First(); f; f = walk.Next()) {
    if (f->Node()->TypeCode() == kRationalCode)
      d = Lcm(d, static_cast<const RVRational&>(*f->Node()).Value().Denominator());
  }
  return d;
}

// The power of the variable in a factor: 1 for the variable, n for variable^n (n of 16 bits),
// 0 for anything else.
int PowerOfVariable(const SymScalar& factor, const SymScalar& variable) {
  if (SameExpression(factor, variable)) return 1;
  const RValue& node = *factor.Node();
  if (node.TypeCode() != kPowerCode || !node.HasPositiveIntegerExponent()) return 0;
  if (!SameExpression(node.Operand1(), variable)) return 0;
  bool fits = true;
  const int n = static_cast<const RVInteger&>(*node.Operand2().Node()).Value().ToInt(&fits);
  return fits && n <= kMaxDegree ? n : 0;
}

// A term split into its power of the variable and the rest.
int SplitTerm(const SymScalar& term, const SymScalar& variable, SymScalar& coefficient) {
  coefficient = term;
  const int direct = PowerOfVariable(term, variable);
  if (direct > 0) {
    coefficient = SymScalar(1);
    return direct;
  }
  if (term.Node()->TypeCode() != kProductCode) return 0;
  int degree = 0;
  SymScalarList rest;
  SymScalarListIterator walk(static_cast<const NaryRValue&>(*term.Node()).Operands());
  for (SymScalar* f = walk.First(); f; f = walk.Next()) {
    const int k = PowerOfVariable(*f, variable);
    if (k > 0)
      degree += k;
    else
      rest.Append(*f);
  }
  if (degree == 0 || degree > kMaxDegree) return 0;
  coefficient = SymScalar(1);
  SymScalarListIterator others(rest);
  for (SymScalar* f = others.First(); f; f = others.Next()) coefficient = coefficient * *f;
  return degree;
}

// A polynomial over atoms written as sum of coefficient * atom0^k: the shape that
// Polynomial::ToExpression gives a polynomial in atom 0.
SymScalar WriteInFirstAtom(const SparsePolynomial& p, const PolynomialAtoms& atoms) {
  const std::vector<SparsePolynomial> parts = p.CoefficientsIn(0);
  SymScalar result;
  for (std::size_t k = parts.size(); k-- > 0;) {
    if (parts[k].IsZero()) continue;
    const SymScalar c = atoms.Write(parts[k]);
    SymScalar term = c;
    if (k == 1) term = c * atoms.At(0);
    if (k > 1) term = c * pow(atoms.At(0), SymScalar(static_cast<int>(k)));
    result = result + term;
  }
  return result.Node()->NormalizeDeep();
}

// Atoms with the chosen variable first, then the other polynomial variables of both in
// canonical order; the leading coefficient of a gcd is then taken in the chosen variable.
PolynomialAtoms AtomsFor(const SymScalar& variable, const SymScalar& a, const SymScalar& b) {
  OrderedSymScalarSet all;
  a.CollectPolyVariables(all);
  b.CollectPolyVariables(all);
  std::vector<SymScalar> first;
  if (!IsErrorNode(variable)) first.push_back(variable);
  SymScalarListIterator walk(all);
  for (SymScalar* v = walk.First(); v; v = walk.Next()) first.push_back(*v);
  return PolynomialAtoms(first);
}

int& QuotientDepth() {
  thread_local int depth = 0;
  return depth;
}

struct DepthGuard {
  DepthGuard() { ++QuotientDepth(); }
  ~DepthGuard() { --QuotientDepth(); }
  DepthGuard(const DepthGuard&) = delete;
  DepthGuard& operator=(const DepthGuard&) = delete;
};

}  // namespace

// ---- CoefficientList

void CoefficientList::InsertOrAdd(const SymScalar& coefficient, int degree) {
  CheckDegree(degree);
  for (auto it = terms_.begin(); it != terms_.end(); ++it) {
    if (it->degree < degree) {
      terms_.insert(it, Term{static_cast<std::uint16_t>(degree), coefficient});
      return;
    }
    if (it->degree == degree) {
      it->coefficient += coefficient;
      return;
    }
  }
  terms_.push_back(Term{static_cast<std::uint16_t>(degree), coefficient});
}

void CoefficientList::Append(const SymScalar& coefficient, int degree) {
  CheckDegree(degree);
  terms_.push_back(Term{static_cast<std::uint16_t>(degree), coefficient});
}

SymScalar CoefficientList::At(int degree) const {
  for (const Term& t : terms_) {
    if (t.degree == degree) return t.coefficient;
    if (t.degree < degree) break;
  }
  return SymScalar(0);
}

SymScalar CoefficientList::LeadingCoefficient() const {
  return terms_.empty() ? SymScalar(0) : terms_.front().coefficient;
}

int CoefficientList::Degree() const {
  return terms_.empty() ? 0 : terms_.front().degree;
}

int CoefficientList::LowestDegree() const {
  return terms_.empty() ? 0 : terms_.back().degree;
}

void CoefficientList::ShiftDegrees(int k) {
  for (Term& t : terms_) {
    CheckDegree(t.degree + k);
    t.degree = static_cast<std::uint16_t>(t.degree + k);
  }
}

void CoefficientList::DivideDegrees(int k) {
  if (k == 0) return;
  for (Term& t : terms_) t.degree = static_cast<std::uint16_t>(t.degree / k);
}

void CoefficientList::MultiplyAll(const SymScalar& factor) {
  for (Term& t : terms_) t.coefficient = t.coefficient * factor;
}

void CoefficientList::DivideAll(const SymScalar& divisor) {
  for (Term& t : terms_) t.coefficient = PolyQuotient(t.coefficient, divisor);
}

int CoefficientList::DegreeGcd() const {
  int g = Degree();
  if (g <= 1) return g;
  for (std::size_t i = 1; i < terms_.size(); ++i) {
    if (terms_[i].degree == 0) continue;
    g = std::gcd(g, static_cast<int>(terms_[i].degree));
    if (g == 1) return 1;
  }
  return g;
}

void CoefficientList::Tidy() {
  std::vector<Term> kept;
  kept.reserve(terms_.size());
  for (Term& t : terms_) {
    SymScalar c = TidyCoefficient(t.coefficient);
    if (!c.IsZero()) kept.push_back(Term{t.degree, c});
  }
  terms_ = std::move(kept);
}

void CoefficientList::Subtract(const CoefficientList& other) {
  for (const Term& t : other.terms_) InsertOrAdd(-t.coefficient, t.degree);
  Tidy();
}

// ---- ZQCoefficientList

ZQCoefficientList::ZQCoefficientList() : list_(new CoefficientList()) {}

ZQCoefficientList::~ZQCoefficientList() = default;

void ZQCoefficientList::Detach() {
  RefCountPtr<CoefficientList> fresh(new CoefficientList());
  for (const CoefficientList::Term& t : list_->Terms()) fresh->InsertOrAdd(t.coefficient, t.degree);
  list_ = fresh;
}

void ZQCoefficientList::DetachInOrder() {
  RefCountPtr<CoefficientList> fresh(new CoefficientList());
  for (const CoefficientList::Term& t : list_->Terms()) fresh->Append(t.coefficient, t.degree);
  list_ = fresh;
}

// ---- Polynomial

Polynomial::Polynomial(const SymScalar& variable) : variable_(variable), scale_(1) {}

Polynomial::Polynomial(const SymScalar& expression, const SymScalar& variable)
    : variable_(variable), scale_(1) {
  AlgebraCancel::CheckCancel();
  // Polynomials over atoms are expanded and collected exactly in one pass.
  PolynomialAtoms atoms(IsErrorNode(variable) ? std::vector<SymScalar>{}
                                              : std::vector<SymScalar>{variable});
  SparsePolynomial p;
  ZQBigInteger d;
  if (atoms.Read(expression, p, d)) {
    if (atoms.Find(variable) == 0) {
      const std::vector<SparsePolynomial> parts = p.CoefficientsIn(0);
      for (std::size_t k = parts.size(); k-- > 0;) {
        if (!parts[k].IsZero()) List().Append(atoms.Write(parts[k]), static_cast<int>(k));
      }
    } else if (!p.IsZero()) {
      List().Append(atoms.Write(p), 0);
    }
    if (d.Compare(1) != CompareResult::Equal) scale_ = Rational(ZQBigInteger(1), d);
    return;
  }
  const SymScalar r = ExpandCopy(expression);
  std::vector<SymScalar> terms;
  if (r.Node()->TypeCode() == kSumCode) {
    SymScalarListIterator walk(static_cast<const NaryRValue&>(*r.Node()).Operands());
    for (SymScalar* t = walk.First(); t; t = walk.Next()) terms.push_back(*t);
  } else if (!r.IsZero()) {
    terms.push_back(r);
  }
  ZQBigInteger s(1);
  for (const SymScalar& t : terms) s = Lcm(s, TermDenominator(t));
  const bool cleared = s.Compare(1) != CompareResult::Equal;
  for (const SymScalar& t : terms) {
    SymScalar c;
    const int degree = SplitTerm(t, variable_, c);
    List().InsertOrAdd(cleared ? c * SymScalar(new RVInteger(s)) : c, degree);
  }
  List().Tidy();
  if (cleared) scale_ = Rational(ZQBigInteger(1), s);
}

SymScalar Polynomial::Coefficient(int n) const {
  const SymScalar c = List().At(n);
  if (scale_.IsOne()) return c;
  return TidyCoefficient(c * scale_);
}

SymScalar Polynomial::TakeScale() {
  SymScalar s = scale_;
  scale_ = SymScalar(1);
  return s;
}

SymScalar Polynomial::EvaluateUnscaled(const SymScalar& x) const {
  SymScalar sum;
  for (const CoefficientList::Term& t : List().Terms()) {
    if (t.degree == 0)
      sum = sum + t.coefficient;
    else if (t.degree == 1)
      sum = sum + t.coefficient * x;
    else
      sum = sum + t.coefficient * pow(x, SymScalar(static_cast<int>(t.degree)));
  }
  return sum;
}

SymScalar Polynomial::ValueAt(const SymScalar& x) const {
  SymScalar r = EvaluateUnscaled(x);
  if (!scale_.IsOne()) r = TidyCoefficient(r * scale_);
  return r.Node()->NormalizeDeep();
}

SymScalar Polynomial::ToExpression() const {
  return ValueAt(variable_);
}

Polynomial Polynomial::ShiftedCopy(int k) const {
  Polynomial copy(*this);
  copy.Detach();
  copy.List().ShiftDegrees(k);
  return copy;
}

Polynomial Polynomial::DegreeDividedCopy(int k) const {
  Polynomial copy(*this);
  copy.Detach();
  copy.List().DivideDegrees(k);
  return copy;
}

Polynomial Polynomial::WithoutLowestPower() const {
  const int a = List().LowestDegree();
  if (a != 0) return ShiftedCopy(-a);
  return *this;
}

Polynomial Polynomial::Product(const Polynomial& a, const Polynomial& b) {
  Polynomial r(a.variable_);
  for (const CoefficientList::Term& p : a.List().Terms()) {
    for (const CoefficientList::Term& q : b.List().Terms())
      r.List().InsertOrAdd(p.coefficient * q.coefficient, p.degree + q.degree);
  }
  r.List().Tidy();
  if (a.scale_.IsOne())
    r.scale_ = b.scale_;
  else if (b.scale_.IsOne())
    r.scale_ = a.scale_;
  else
    r.scale_ = (a.scale_ * b.scale_).Node()->NormalizeDeep();
  return r;
}

SymScalar Polynomial::CommonScale(Polynomial& other) {
  const ZQBigInteger d1 = scale_.Node()->DenominatorContent();
  const ZQBigInteger d2 = other.scale_.Node()->DenominatorContent();
  const ZQBigInteger l = Lcm(d1, d2);
  if (l.Compare(d1) != CompareResult::Equal) List().MultiplyAll(SymScalar(new RVInteger(l / d1)));
  if (l.Compare(d2) != CompareResult::Equal)
    other.List().MultiplyAll(SymScalar(new RVInteger(l / d2)));
  return Rational(ZQBigInteger(1), l);
}

Polynomial Polynomial::Difference(const Polynomial& a, const Polynomial& b) {
  Polynomial r(a);
  r.Detach();
  Polynomial t(b);
  t.Detach();
  const SymScalar s = r.CommonScale(t);
  r.List().Subtract(t.List());
  r.scale_ = s;
  return r;
}

bool Polynomial::LinearRoots(SymScalarList& roots) const {
  const SymScalar a1 = List().At(1);
  const SymScalar a0 = List().At(0);
  roots.Append(-a0 / a1);
  return true;
}

bool Polynomial::QuadraticRoots(SymScalarList& roots) const {
  const SymScalar a2 = List().At(2);
  const SymScalar a1 = List().At(1);
  const SymScalar a0 = List().At(0);
  const SymScalar d = a1 * a1 - SymScalar(4) * a2 * a0;
  roots.Append((-a1 + sqrt(d)) / (SymScalar(2) * a2));
  roots.Append((-a1 - sqrt(d)) / (SymScalar(2) * a2));
  return true;
}

bool Polynomial::LowDegreeRoots(SymScalarList& roots) const {
  switch (List().Degree()) {
    case 1: return LinearRoots(roots);
    case 2: return QuadraticRoots(roots);
    default: return false;
  }
}

bool Polynomial::Roots(SymScalarList& roots) const {
  if (List().IsEmpty()) return false;
  const int g = List().DegreeGcd();
  if (g < 2) return LowDegreeRoots(roots);
  SymScalarList reduced;
  if (!DegreeDividedCopy(g).LowDegreeRoots(reduced)) return false;
  const SymScalar exponent(new RVRational(1, g));
  SymScalarListIterator walk(reduced);
  for (SymScalar* r = walk.First(); r; r = walk.Next()) {
    const SymScalar root = pow(*r, exponent);
    roots.Append(root);
    if (g % 2 == 0) roots.Append(-root);
  }
  return true;
}

void Polynomial::DivisionStep(const Polynomial& divisor, Polynomial& quotient, bool& done) {
  AlgebraCancel::CheckCancel();
  done = false;
  const int shift = Degree() - divisor.Degree();
  if (shift < 0) {
    done = true;
    return;
  }
  const SymScalar k =
      PolyQuotient(List().LeadingCoefficient(), divisor.List().LeadingCoefficient());
  quotient.List().InsertOrAdd(k, shift);
  Polynomial t = divisor.ShiftedCopy(shift);
  t.List().MultiplyAll(k);
  List().Subtract(t.List());
}

Polynomial Polynomial::Divide(const Polynomial& divisor, bool& inexact) const {
  AlgebraCancel::CheckCancel();
  Polynomial r(*this);
  r.Detach();
  Polynomial q(variable_);
  const SymScalar s = (scale_ / divisor.scale_).Node()->NormalizeDeep();
  inexact = false;
  if (divisor.IsEmpty()) {
    // Division by the zero polynomial has no quotient.
    inexact = !r.IsEmpty();
    return q;
  }
  // Every step must lower the remainder's degree; a leading coefficient that does not cancel
  // (a coefficient quotient that was not exact) would repeat the step for ever, so it ends
  // the division as not divisible. At most deg - deg divisor + 1 steps run.
  while (!r.IsEmpty() && !inexact) {
    const int before = r.Degree();
    r.DivisionStep(divisor, q, inexact);
    if (!inexact && !r.IsEmpty() && r.Degree() >= before) inexact = true;
  }
  q.scale_ = s;
  return q;
}

void Polynomial::PseudoDivisionStep(const Polynomial& divisor, Polynomial& quotient, int n) {
  AlgebraCancel::CheckCancel();
  const SymScalar lead = divisor.List().LeadingCoefficient();
  const SymScalar k = (IsEmpty() || Degree() < divisor.Degree() + n)
                          ? SymScalar(0)
                          : List().At(divisor.Degree() + n);
  quotient.List().InsertOrAdd(n != 0 ? k * pow(lead, SymScalar(n)) : k, n);
  Polynomial t = divisor.ShiftedCopy(n);
  t.List().MultiplyAll(k);
  List().MultiplyAll(lead);
  List().Subtract(t.List());
}

void Polynomial::PseudoDivide(Polynomial& quotient, const Polynomial& divisor,
                              Polynomial& remainder) const {
  remainder = *this;
  remainder.Detach();
  quotient = Polynomial(variable_);
  const auto delta = static_cast<std::int16_t>(remainder.Degree() - divisor.Degree());
  for (int n = delta; n >= 0; --n) remainder.PseudoDivisionStep(divisor, quotient, n);
}

bool Polynomial::SubresultantStep(Polynomial& b, SymScalar& g, SymScalar& h) {
  AlgebraCancel::CheckCancel();
  const int delta = Degree() - b.Degree();
  // The sequence keeps deg this >= deg b; anything else means a step went wrong.
  if (delta < 0) return true;
  Polynomial q(variable_);
  Polynomial r(variable_);
  PseudoDivide(q, b, r);
  if (r.IsEmpty()) return true;
  if (r.Degree() == 0) {
    b = Polynomial(variable_);
    b.List().Append(SymScalar(1), 0);
    return true;
  }
  *this = b;
  const SymScalar divisor = (g * pow(h, SymScalar(delta))).Node()->NormalizeDeep();
  r.List().DivideAll(divisor);
  g = List().LeadingCoefficient();
  if (delta == 1) {
    h = g;
  } else if (delta > 1) {
    h = PolyQuotient(pow(g, SymScalar(delta)),
                     pow(h, SymScalar(delta - 1)).Node()->NormalizeDeep());
  }
  b = r;
  List().Tidy();
  b.List().Tidy();
  return false;
}

Polynomial Polynomial::PrimitiveGcd(const Polynomial& a, const Polynomial& b) {
  if (a.Degree() < b.Degree()) return PrimitiveGcd(b, a);
  Polynomial x(a);
  x.Detach();
  Polynomial y(b);
  y.Detach();
  if (y.IsEmpty()) std::swap(x, y);
  if (!x.IsEmpty()) {
    SymScalar g(1);
    SymScalar h(1);
    // The degree of y falls at every step unless a leading coefficient failed to cancel;
    // then no gcd is known and 1 is the safe answer.
    for (;;) {
      const int before = y.Degree();
      if (x.SubresultantStep(y, g, h)) break;
      if (y.Degree() >= before) {
        y = Polynomial(a.variable_);
        y.List().Append(SymScalar(1), 0);
        break;
      }
    }
  }
  y.ExtractContent();
  if (!y.IsEmpty() && y.List().LeadingCoefficient().Node()->IsNegative()) {
    y.List().MultiplyAll(SymScalar(-1));
    y.List().Tidy();
  }
  return y;
}

Polynomial Polynomial::Gcd(Polynomial& a, Polynomial& b) {
  const SymScalar ca = a.ExtractContent();
  const SymScalar cb = b.ExtractContent();
  a.TakeScale();
  b.TakeScale();
  Polynomial g = PrimitiveGcd(a, b);
  const SymScalar k = CommonFactor(ca, cb);
  g.List().MultiplyAll(k);
  g.List().Tidy();
  g.scale_ = SymScalar(1);
  return g;
}

SymScalar Polynomial::ExtractContent() {
  if (IsEmpty()) return SymScalar(0);
  const std::vector<CoefficientList::Term>& terms = List().Terms();
  SymScalar k = terms.front().coefficient;
  for (std::size_t i = 1; i < terms.size() && !k.IsOne(); ++i)
    k = CommonFactor(k, terms[i].coefficient);
  k = k.Node()->NormalizeDeep();
  if (!k.IsOne()) {
    List().Tidy();
    List().DivideAll(k);
    List().Tidy();
  }
  return k;
}

// ---- Expression-level entry points

void SymScalar::CollectPolyVariables(OrderedSymScalarList& list) const {
  SymScalar root(*this);
  PolyVarListFunctional walk(list);
  walk.Visit(root);
}

SymScalar SymScalar::ExtractPolynomialContent(const SymScalar& x) {
  Polynomial p(*this, x);
  const SymScalar content = p.ExtractContent();
  *this = p.ToExpression();
  return content;
}

SymScalar CommonPolynomialVariable(const SymScalar& a, const SymScalar& b) {
  OrderedSymScalarSet va;
  OrderedSymScalarSet vb;
  a.CollectPolyVariables(va);
  b.CollectPolyVariables(vb);
  return va.FirstCommon(vb);
}

SymScalar ChoosePolynomialVariable(const SymScalar& a, const SymScalar& b) {
  OrderedSymScalarSet va;
  OrderedSymScalarSet vb;
  a.CollectPolyVariables(va);
  b.CollectPolyVariables(vb);
  OrderedSymScalarSet common;
  va.IntersectInto(vb, common);
  if (common.Count() == 0) return ErrorMarker();
  SymScalar best;
  int bestScore = 0;
  bool first = true;
  SymScalarListIterator walk(common);
  for (SymScalar* v = walk.First(); v; v = walk.Next()) {
    const int score = a.Node()->Degree(*v) + b.Node()->Degree(*v);
    if (first || score < bestScore) {
      best = *v;
      bestScore = score;
      first = false;
    }
  }
  return best;
}

SymScalar PolyGCD(const SymScalar& a, const SymScalar& b) {
  SymScalar result(1);
  SymScalar ca(a);
  ca.CopyTree();
  SymScalar cb(b);
  cb.CopyTree();
  const bool indeterminate =
      ca.ContainsType(kIndeterminateCode) || cb.ContainsType(kIndeterminateCode);
  // Every polynomial divides 0, so gcd(p, 0) is p; 0 shares no variable with p, so this comes
  // before the variable choice.
  if (!indeterminate && (ca.IsZero() || cb.IsZero())) {
    result = ca.IsZero() ? cb : ca;
  } else if (!indeterminate) {
    const SymScalar v = ChoosePolynomialVariable(ca, cb);
    if (!IsErrorNode(v)) {
      PolynomialAtoms atoms = AtomsFor(v, ca, cb);
      SparsePolynomial pa, pb;
      ZQBigInteger da, db;
      if (ReadPolynomialPair(ca, cb, atoms, pa, da, pb, db)) {
        result = WriteInFirstAtom(SparsePolynomial::Gcd(pa, pb), atoms);
      } else {
        Polynomial first(ca, v);
        Polynomial second(cb, v);
        result = Polynomial::Gcd(first, second).ToExpression();
      }
    }
  }
  if (DebugOutput::IsEnabled()) {
    DebugOutput::Write(L" out of  PolyGCD\n" + a.AsString(15) + L" , " + b.AsString(15) + L"\n");
  }
  return result;
}

SymScalar PolyQuotient(const SymScalar& a, const SymScalar& b) {
  if (SameExpression(a, b)) return SymScalar(1);
  if (b.IsOne()) return a;
  const bool numeric = b.Node()->IsNumber();
  const SymScalar v = numeric ? ErrorMarker() : ChoosePolynomialVariable(a, b);
  // Exact quotients of polynomials over atoms, a number divisor included.
  if (!b.IsZero()) {
    PolynomialAtoms atoms = AtomsFor(v, a, b);
    SparsePolynomial pa, pb, q;
    ZQBigInteger da, db;
    if (ReadPolynomialPair(a, b, atoms, pa, da, pb, db)) {
      // Over the rationals: the primitive parts divide exactly, the contents as a fraction.
      const ZQBigInteger ca = pa.IntegerContent();
      const ZQBigInteger cb = pb.IntegerContent();
      if (pa.IsZero()) return SymScalar(0);
      if (pa.DividedByInteger(ca).DivideExactly(pb.DividedByInteger(cb), q))
        return atoms.Write(q.Scaled(ca * db), da * cb);
    }
  }
  if (numeric) return (a / b).Node()->NormalizeDeep();
  // Without a shared variable there is no polynomial quotient: the quotient as a fraction.
  if (IsErrorNode(v) || QuotientDepth() >= kMaxQuotientDepth)
    return (a / b).Node()->NormalizeDeep();
  DepthGuard depth;
  Polynomial pa(a, v);
  Polynomial pb(b, v);
  bool inexact = false;
  const Polynomial q = pa.Divide(pb, inexact);
  SymScalar result = q.ToExpression();
  if (!inexact) result = ExpandCopy(result);
  return result;
}

SymScalar ExpressionGcd(const SymScalar& a, const SymScalar& b) {
  if (a.IsOne() || b.IsOne()) return SymScalar(1);
  {
    const SymScalar v = ChoosePolynomialVariable(a, b);
    PolynomialAtoms atoms = AtomsFor(v, a, b);
    SparsePolynomial pa, pb;
    ZQBigInteger da, db;
    if (ReadPolynomialPair(a, b, atoms, pa, da, pb, db)) {
      const SparsePolynomial g = SparsePolynomial::Gcd(pa, pb);
      if (atoms.Count() == 0 || IsErrorNode(v)) return atoms.Write(g);
      return WriteInFirstAtom(g, atoms);
    }
  }
  SymScalar ca(a);
  ca.CopyTree();
  SymScalar cb(b);
  cb.CopyTree();
  SymScalar common(1);
  ca.Node()->CancelCommonFactor(cb, common, true);
  return common.Node()->NormalizeDeep();
}

SymScalar CommonFactor(const SymScalar& a, const SymScalar& b) {
  return ExpressionGcd(a, b);
}
