// Exact multivariate integer polynomials: arithmetic, exact division and subresultant gcds.
#include "engine/simplify/SparsePolynomial.h"

#include <algorithm>
#include <utility>

#include "engine/core/AlgebraCancel.h"
#include "engine/core/AlgebraException.h"

namespace {

using Term = SparsePolynomial::Term;
// A polynomial in one atom, its coefficients (free of the atom) by degree, without zero top.
using Dense = std::vector<SparsePolynomial>;

constexpr std::uint32_t kMaxExponent = 65535;
// Bases of powers with at most this many terms are multiplied in one at a time.
constexpr std::size_t kShortBase = 16;

// Greater first: the order of the term list.
int CompareMonomials(const SparseMonomial& a, const SparseMonomial& b) {
  for (int i = 0; i < SparsePolynomial::kMaxAtoms; ++i) {
    if (a[i] != b[i]) return a[i] > b[i] ? 1 : -1;
  }
  return 0;
}

// A monomial as one 128-bit word, atom 0 in the top 16 bits: the word order is the term order,
// and the product of monomials is the sum of words while no exponent passes 65535.
using PackedMonomial = unsigned __int128;

PackedMonomial Pack(const SparseMonomial& m) {
  PackedMonomial w = 0;
  for (int i = 0; i < SparsePolynomial::kMaxAtoms; ++i) w = (w << 16) | m[i];
  return w;
}

SparseMonomial Unpack(PackedMonomial w) {
  SparseMonomial m;
  for (int i = SparsePolynomial::kMaxAtoms - 1; i >= 0; --i) {
    m[i] = static_cast<std::uint16_t>(w & 0xFFFFu);
    w >>= 16;
  }
  return m;
}

SparseMonomial MultiplyMonomials(const SparseMonomial& a, const SparseMonomial& b) {
  SparseMonomial m;
  for (int i = 0; i < SparsePolynomial::kMaxAtoms; ++i) {
    const std::uint32_t e = static_cast<std::uint32_t>(a[i]) + b[i];
    if (e > kMaxExponent) throw AlgebraException(AlgebraException::kTooLarge);
    m[i] = static_cast<std::uint16_t>(e);
  }
  return m;
}

bool Divides(const SparseMonomial& d, const SparseMonomial& m) {
  for (int i = 0; i < SparsePolynomial::kMaxAtoms; ++i) {
    if (d[i] > m[i]) return false;
  }
  return true;
}

// a - c * x^m * b, merged in term order; the result's terms stay sorted.
std::vector<Term> SubtractScaled(const std::vector<Term>& a, const SparseCoefficient& c,
                                 const SparseMonomial& m, const std::vector<Term>& b) {
  std::vector<Term> out;
  out.reserve(a.size() + b.size());
  std::size_t i = 0, j = 0;
  while (i < a.size() || j < b.size()) {
    if (j == b.size()) {
      out.push_back(a[i++]);
      continue;
    }
    const SparseMonomial bm = MultiplyMonomials(b[j].exponents, m);
    const int order = i == a.size() ? -1 : CompareMonomials(a[i].exponents, bm);
    if (order > 0) {
      out.push_back(a[i++]);
    } else if (order < 0) {
      out.push_back({bm, -(c * b[j].coefficient)});
      ++j;
    } else {
      SparseCoefficient sum = a[i].coefficient - c * b[j].coefficient;
      if (!sum.IsZero()) out.push_back({bm, std::move(sum)});
      ++i;
      ++j;
    }
  }
  return out;
}

void Trim(Dense& p) {
  while (!p.empty() && p.back().IsZero()) p.pop_back();
}

int DegreeOf(const Dense& p) {
  return static_cast<int>(p.size()) - 1;
}

// lc(b)^(deg a - deg b + 1) * a reduced modulo b; deg a >= deg b >= 0.
Dense PseudoRemainder(Dense a, const Dense& b) {
  const int db = DegreeOf(b);
  const SparsePolynomial& lead = b.back();
  int steps = DegreeOf(a) - db + 1;
  while (!a.empty() && DegreeOf(a) >= db) {
    AlgebraCancel::CheckCancel();
    const SparsePolynomial top = a.back();
    const int k = DegreeOf(a) - db;
    for (SparsePolynomial& c : a) c = c * lead;
    for (int j = 0; j <= db; ++j) a[j + k] = a[j + k] - top * b[j];
    // The top coefficient cancels exactly: integers have no rounding.
    a.pop_back();
    Trim(a);
    --steps;
  }
  if (steps > 0 && !a.empty()) {
    const SparsePolynomial scale = lead.Power(static_cast<std::uint32_t>(steps));
    for (SparsePolynomial& c : a) c = c * scale;
  }
  return a;
}

bool DivideAllExactly(Dense& p, const SparsePolynomial& d) {
  if (d.IsUnit()) {
    if (d.LeadingTerm().coefficient.IsNegative())
      for (SparsePolynomial& c : p) c = -c;
    return true;
  }
  for (SparsePolynomial& c : p) {
    SparsePolynomial q;
    if (!c.DivideExactly(d, q)) return false;
    c = std::move(q);
  }
  return true;
}

SparsePolynomial ContentOf(const Dense& p) {
  SparsePolynomial g;
  // The smallest coefficients first: the gcd of those is usually the content already.
  std::vector<const SparsePolynomial*> order;
  for (const SparsePolynomial& c : p)
    if (!c.IsZero()) order.push_back(&c);
  std::sort(order.begin(), order.end(), [](const SparsePolynomial* a, const SparsePolynomial* b) {
    return a->Terms().size() < b->Terms().size();
  });
  for (const SparsePolynomial* c : order) {
    g = SparsePolynomial::Gcd(g, *c);
    if (g.IsUnit()) break;
  }
  return g;
}

// The gcd of two polynomials primitive in the atom, both of positive degree in it.
SparsePolynomial PrimitiveGcdIn(int atom, const SparsePolynomial& pa, const SparsePolynomial& pb) {
  Dense a = pa.CoefficientsIn(atom);
  Dense b = pb.CoefficientsIn(atom);
  if (DegreeOf(a) < DegreeOf(b)) std::swap(a, b);
  SparsePolynomial g(SparseCoefficient(1));
  SparsePolynomial h(SparseCoefficient(1));
  for (;;) {
    AlgebraCancel::CheckCancel();
    const int delta = DegreeOf(a) - DegreeOf(b);
    Dense r = PseudoRemainder(a, b);
    if (r.empty()) break;
    if (DegreeOf(r) == 0) return SparsePolynomial(SparseCoefficient(1));
    a = std::move(b);
    const SparsePolynomial divisor = g * h.Power(static_cast<std::uint32_t>(delta));
    if (!DivideAllExactly(r, divisor)) {
      // Cannot happen for exact integer arithmetic; a primitive remainder is as good.
      const SparsePolynomial content = ContentOf(r);
      DivideAllExactly(r, content);
    }
    b = std::move(r);
    g = a.back();
    if (delta == 1) {
      h = g;
    } else if (delta > 1) {
      SparsePolynomial q;
      const SparsePolynomial num = g.Power(static_cast<std::uint32_t>(delta));
      if (num.DivideExactly(h.Power(static_cast<std::uint32_t>(delta - 1)), q))
        h = std::move(q);
      else
        h = g;
    }
  }
  const SparsePolynomial content = ContentOf(b);
  DivideAllExactly(b, content);
  return SparsePolynomial::FromCoefficientsIn(atom, b).WithPositiveLead();
}

// The largest coefficient magnitude.
ZQBigInteger MaxNorm(const SparsePolynomial& p) {
  ZQBigInteger best;
  for (const Term& t : p.Terms()) {
    const ZQBigInteger c = t.coefficient.ToBig();
    if (c.CompareMagnitude(best) == CompareResult::After) best = c.IsNegative() ? -c : c;
  }
  return best;
}

int LastAtom(const SparsePolynomial& f, const SparsePolynomial& g) {
  for (int i = SparsePolynomial::kMaxAtoms - 1; i >= 0; --i)
    if (f.Contains(i) || g.Contains(i)) return i;
  return -1;
}

SparsePolynomial EvaluateAt(const SparsePolynomial& p, int atom, const SparseCoefficient& x) {
  std::vector<SparseCoefficient> powers(static_cast<std::size_t>(p.Degree(atom)) + 1);
  powers[0] = SparseCoefficient(1);
  for (std::size_t k = 1; k < powers.size(); ++k) powers[k] = powers[k - 1] * x;
  std::vector<Term> terms;
  terms.reserve(p.Terms().size());
  for (const Term& t : p.Terms()) {
    Term u = t;
    u.coefficient = t.coefficient * powers[t.exponents[atom]];
    u.exponents[atom] = 0;
    terms.push_back(std::move(u));
  }
  return SparsePolynomial::FromTerms(std::move(terms));
}

// The polynomial in the atom whose value at x is h, read digit by digit in base x with digits
// in the symmetric range (-x/2, x/2].
SparsePolynomial Interpolate(SparsePolynomial h, int atom, const ZQBigInteger& x) {
  std::vector<Term> out;
  const ZQBigInteger half = x / ZQBigInteger(2);
  for (int k = 0; !h.IsZero(); ++k) {
    AlgebraCancel::CheckCancel();
    if (k > 65535) throw AlgebraException(AlgebraException::kTooLarge);
    std::vector<Term> rest;
    for (const Term& t : h.Terms()) {
      const ZQBigInteger c = t.coefficient.ToBig();
      ZQBigInteger q, r;
      c.DivMod(x, q, r);
      if (r.Compare(half) == CompareResult::After) {
        r = r - x;
        q = q + ZQBigInteger(1);
      } else if ((-r).Compare(half) != CompareResult::Before) {
        r = r + x;
        q = q - ZQBigInteger(1);
      }
      if (!r.IsZero()) {
        Term digit = t;
        digit.exponents[atom] = static_cast<std::uint16_t>(k);
        digit.coefficient = SparseCoefficient(r);
        out.push_back(std::move(digit));
      }
      if (!q.IsZero()) rest.push_back({t.exponents, SparseCoefficient(q)});
    }
    h = SparsePolynomial::FromTerms(std::move(rest));
  }
  return SparsePolynomial::FromTerms(std::move(out));
}

// The heuristic gcd: gcds of integer images at a large point, lifted back digit by digit and
// kept only when they divide both inputs (which makes them the gcd, the point being larger
// than twice the smaller norm). False when a few points all fail.
bool HeuristicGcd(const SparsePolynomial& a, const SparsePolynomial& b, SparsePolynomial& out) {
  AlgebraCancel::CheckCancel();
  if (a.IsZero() || b.IsZero() || a.IsConstant() || b.IsConstant()) {
    out = SparsePolynomial::Gcd(a, b);
    return true;
  }
  const SparseCoefficient common = Gcd(a.Content(), b.Content());
  SparsePolynomial f = a;
  SparsePolynomial g = b;
  if (!common.IsOne()) {
    f = f.DividedByInteger(common.ToBig());
    g = g.DividedByInteger(common.ToBig());
  }
  const int atom = LastAtom(f, g);
  const ZQBigInteger nf = MaxNorm(f);
  const ZQBigInteger ng = MaxNorm(g);
  ZQBigInteger x =
      (nf.Compare(ng) == CompareResult::Before ? nf : ng) * ZQBigInteger(2) + ZQBigInteger(29);
  for (int attempt = 0; attempt < 6; ++attempt) {
    const SparseCoefficient point(x);
    const SparsePolynomial ff = EvaluateAt(f, atom, point);
    const SparsePolynomial gg = EvaluateAt(g, atom, point);
    if (!ff.IsZero() && !gg.IsZero()) {
      SparsePolynomial image;
      if (!HeuristicGcd(ff, gg, image)) return false;
      SparsePolynomial h = Interpolate(image, atom, x);
      if (!h.IsZero()) {
        const SparseCoefficient content = h.Content();
        if (!content.IsOne()) h = h.DividedByInteger(content.ToBig());
        SparsePolynomial q;
        if (f.DivideExactly(h, q) && g.DivideExactly(h, q)) {
          out = h.Scaled(common).WithPositiveLead();
          return true;
        }
      }
    }
    // The next point as the method's authors chose it: about x^(5/4) * 2.73.
    x = x * ZQBigInteger(73794) / ZQBigInteger(27011);
  }
  return false;
}

}  // namespace

SparsePolynomial::SparsePolynomial(const ZQBigInteger& constant)
    : SparsePolynomial(SparseCoefficient(constant)) {}

SparsePolynomial::SparsePolynomial(const SparseCoefficient& constant) {
  if (!constant.IsZero()) terms_.push_back({SparseMonomial{}, constant});
}

SparsePolynomial SparsePolynomial::Atom(int index) {
  SparsePolynomial p;
  SparseMonomial m{};
  m[index] = 1;
  p.terms_.push_back({m, SparseCoefficient(1)});
  return p;
}

SparsePolynomial SparsePolynomial::FromTerms(std::vector<Term> terms) {
  // The terms are sorted as packed monomials with their places: one word comparison each,
  // and no coefficient moved until the sorted terms are gathered.
  std::vector<std::pair<PackedMonomial, std::size_t>> order(terms.size());
  for (std::size_t i = 0; i < terms.size(); ++i) order[i] = {Pack(terms[i].exponents), i};
  // A power's ten thousand terms take long enough to sort that the cancel hook is polled.
  std::uint32_t polls = 0;
  std::sort(order.begin(), order.end(), [&polls](const auto& a, const auto& b) {
    if ((++polls & 1023u) == 0) AlgebraCancel::CheckCancel();
    return a.first > b.first;
  });
  SparsePolynomial p;
  PackedMonomial last = 0;
  for (const auto& [monomial, index] : order) {
    if ((++polls & 255u) == 0) AlgebraCancel::CheckCancel();
    Term& t = terms[index];
    if (!p.terms_.empty() && last == monomial) {
      p.terms_.back().coefficient = p.terms_.back().coefficient + t.coefficient;
      if (p.terms_.back().coefficient.IsZero()) {
        p.terms_.pop_back();
        if (!p.terms_.empty()) last = Pack(p.terms_.back().exponents);
      }
    } else if (!t.coefficient.IsZero()) {
      p.terms_.push_back(std::move(t));
      last = monomial;
    }
  }
  return p;
}

bool SparsePolynomial::IsConstant() const {
  return terms_.empty() || (terms_.size() == 1 && terms_[0].exponents == SparseMonomial{});
}

bool SparsePolynomial::IsUnit() const {
  return terms_.size() == 1 && terms_[0].exponents == SparseMonomial{} &&
         terms_[0].coefficient.IsUnit();
}

int SparsePolynomial::Degree(int atom) const {
  int d = 0;
  for (const Term& t : terms_) d = std::max(d, static_cast<int>(t.exponents[atom]));
  return d;
}

bool SparsePolynomial::Contains(int atom) const {
  for (const Term& t : terms_)
    if (t.exponents[atom] > 0) return true;
  return false;
}

SparseCoefficient SparsePolynomial::Content() const {
  SparseCoefficient g;
  for (const Term& t : terms_) {
    g = ::Gcd(g, t.coefficient);
    if (g.IsOne()) break;
  }
  return g;
}

ZQBigInteger SparsePolynomial::IntegerContent() const {
  return Content().ToBig();
}

bool operator==(const SparsePolynomial& a, const SparsePolynomial& b) {
  if (a.terms_.size() != b.terms_.size()) return false;
  for (std::size_t i = 0; i < a.terms_.size(); ++i) {
    if (a.terms_[i].exponents != b.terms_[i].exponents) return false;
    if (!(a.terms_[i].coefficient == b.terms_[i].coefficient)) return false;
  }
  return true;
}

SparsePolynomial operator+(const SparsePolynomial& a, const SparsePolynomial& b) {
  SparsePolynomial r;
  r.terms_ = SubtractScaled(a.terms_, SparseCoefficient(-1), SparseMonomial{}, b.terms_);
  return r;
}

SparsePolynomial operator-(const SparsePolynomial& a, const SparsePolynomial& b) {
  SparsePolynomial r;
  r.terms_ = SubtractScaled(a.terms_, SparseCoefficient(1), SparseMonomial{}, b.terms_);
  return r;
}

SparsePolynomial operator*(const SparsePolynomial& a, const SparsePolynomial& b) {
  if (a.IsZero() || b.IsZero()) return SparsePolynomial();
  if (a.terms_.size() == 1 && a.terms_[0].exponents == SparseMonomial{})
    return b.Scaled(a.terms_[0].coefficient);
  if (b.terms_.size() == 1 && b.terms_[0].exponents == SparseMonomial{})
    return a.Scaled(b.terms_[0].coefficient);
  for (int i = 0; i < SparsePolynomial::kMaxAtoms; ++i) {
    // The product of the two terms of top degree in the atom has the sum of the degrees.
    if (static_cast<std::uint32_t>(a.Degree(i)) + static_cast<std::uint32_t>(b.Degree(i)) >
        kMaxExponent)
      throw AlgebraException(AlgebraException::kTooLarge);
  }
  if (a.terms_.size() == 1 || b.terms_.size() == 1) {
    // A monomial times a polynomial: each term moved by the monomial, which keeps the term
    // order (it is a monomial order); no product of nonzero integers is zero.
    const Term& t = a.terms_.size() == 1 ? a.terms_[0] : b.terms_[0];
    const std::vector<Term>& g = a.terms_.size() == 1 ? b.terms_ : a.terms_;
    SparsePolynomial r;
    r.terms_.reserve(g.size());
    for (const Term& u : g)
      r.terms_.push_back(
          {MultiplyMonomials(t.exponents, u.exponents), t.coefficient * u.coefficient});
    return r;
  }
  // The shorter operand's terms each walk the longer one; the heap holds one entry per walk.
  const std::vector<Term>& f = a.terms_.size() <= b.terms_.size() ? a.terms_ : b.terms_;
  const std::vector<Term>& g = a.terms_.size() <= b.terms_.size() ? b.terms_ : a.terms_;
  std::vector<PackedMonomial> fm(f.size());
  std::vector<PackedMonomial> gm(g.size());
  for (std::size_t i = 0; i < f.size(); ++i) fm[i] = Pack(f[i].exponents);
  for (std::size_t j = 0; j < g.size(); ++j) gm[j] = Pack(g[j].exponents);

  struct Entry {
    PackedMonomial m;
    std::uint32_t i, j;
  };
  const auto lower = [](const Entry& x, const Entry& y) { return x.m < y.m; };
  std::vector<Entry> heap;
  heap.reserve(f.size());
  for (std::uint32_t i = 0; i < f.size(); ++i) heap.push_back({fm[i] + gm[0], i, 0});
  std::make_heap(heap.begin(), heap.end(), lower);

  SparsePolynomial r;
  r.terms_.reserve(std::max(f.size(), g.size()) * 2);
  AlgebraCancel::CheckCancel();
  std::uint32_t polls = 0;
  while (!heap.empty()) {
    const PackedMonomial m = heap.front().m;
    // One output term: every product with this monomial, summed in a word while it fits.
    std::int64_t small = 0;
    bool inWord = true;
    SparseCoefficient big;
    while (!heap.empty() && heap.front().m == m) {
      if ((++polls & 1023u) == 0) AlgebraCancel::CheckCancel();
      std::pop_heap(heap.begin(), heap.end(), lower);
      Entry& e = heap.back();
      const SparseCoefficient& x = f[e.i].coefficient;
      const SparseCoefficient& y = g[e.j].coefficient;
      std::int64_t p = 0;
      std::int64_t sum = 0;
      if (inWord && x.IsWord() && y.IsWord() && !__builtin_mul_overflow(x.Word(), y.Word(), &p) &&
          !__builtin_add_overflow(small, p, &sum)) {
        small = sum;
      } else {
        if (inWord) big = SparseCoefficient(small);
        inWord = false;
        big = big + x * y;
      }
      if (++e.j < g.size()) {
        e.m = fm[e.i] + gm[e.j];
        std::push_heap(heap.begin(), heap.end(), lower);
      } else {
        heap.pop_back();
      }
    }
    SparseCoefficient c = inWord ? SparseCoefficient(small) : std::move(big);
    if (!c.IsZero()) r.terms_.push_back({Unpack(m), std::move(c)});
  }
  return r;
}

SparsePolynomial SparsePolynomial::operator-() const {
  SparsePolynomial r = *this;
  for (Term& t : r.terms_) t.coefficient = -t.coefficient;
  return r;
}

SparsePolynomial SparsePolynomial::Scaled(const ZQBigInteger& factor) const {
  return Scaled(SparseCoefficient(factor));
}

SparsePolynomial SparsePolynomial::Scaled(const SparseCoefficient& factor) const {
  if (factor.IsZero()) return SparsePolynomial();
  SparsePolynomial r = *this;
  if (factor.IsOne()) return r;
  for (Term& t : r.terms_) t.coefficient = t.coefficient * factor;
  return r;
}

SparsePolynomial SparsePolynomial::DividedByInteger(const ZQBigInteger& d) const {
  SparsePolynomial r = *this;
  const SparseCoefficient divisor(d);
  if (divisor.IsOne()) return r;
  for (Term& t : r.terms_) SparseCoefficient::DivideExactly(t.coefficient, divisor, t.coefficient);
  return r;
}

SparsePolynomial SparsePolynomial::Power(std::uint32_t n) const {
  if (n == 0) return SparsePolynomial(SparseCoefficient(1));
  if (terms_.size() == 1) {
    // A monomial: each exponent times n, the coefficient to the n.
    SparsePolynomial r;
    SparseMonomial m{};
    for (int i = 0; i < kMaxAtoms; ++i) {
      const std::uint64_t e = static_cast<std::uint64_t>(terms_[0].exponents[i]) * n;
      if (e > kMaxExponent) throw AlgebraException(AlgebraException::kTooLarge);
      m[i] = static_cast<std::uint16_t>(e);
    }
    r.terms_.push_back({m, terms_[0].coefficient.Power(n)});
    return r;
  }
  if (terms_.size() <= kShortBase) {
    // A short base: multiplying by it n - 1 times forms fewer products than squaring the
    // long half powers.
    SparsePolynomial result = *this;
    for (std::uint32_t k = 1; k < n; ++k) {
      AlgebraCancel::CheckCancel();
      result = result * *this;
    }
    return result;
  }
  SparsePolynomial result(SparseCoefficient(1));
  SparsePolynomial base = *this;
  while (n > 0) {
    AlgebraCancel::CheckCancel();
    if (n & 1u) result = result * base;
    n >>= 1;
    if (n > 0) base = base * base;
  }
  return result;
}

SparsePolynomial SparsePolynomial::Shifted(int atom, int k) const {
  SparseMonomial m{};
  m[atom] = static_cast<std::uint16_t>(k);
  SparsePolynomial r = *this;
  for (Term& t : r.terms_) t.exponents = MultiplyMonomials(t.exponents, m);
  return r;
}

bool SparsePolynomial::DivideExactly(const SparsePolynomial& divisor,
                                     SparsePolynomial& quotient) const {
  quotient = SparsePolynomial();
  if (divisor.IsZero()) return false;
  if (IsZero()) return true;
  const Term& lead = divisor.LeadingTerm();
  if (divisor.terms_.size() == 1 && lead.exponents == SparseMonomial{}) {
    quotient = *this;
    for (Term& t : quotient.terms_) {
      if (!SparseCoefficient::DivideExactly(t.coefficient, lead.coefficient, t.coefficient))
        return false;
    }
    return true;
  }
  for (int i = 0; i < kMaxAtoms; ++i)
    if (divisor.Degree(i) > Degree(i)) return false;
  std::vector<Term> rest = terms_;
  std::vector<Term> q;
  while (!rest.empty()) {
    AlgebraCancel::CheckCancel();
    const Term& top = rest.front();
    // For an exact quotient the leading term of every remainder is a multiple of the
    // divisor's leading term, so the first one that is not ends the division.
    if (!Divides(lead.exponents, top.exponents)) return false;
    SparseCoefficient c;
    if (!SparseCoefficient::DivideExactly(top.coefficient, lead.coefficient, c)) return false;
    SparseMonomial m;
    for (int i = 0; i < kMaxAtoms; ++i)
      m[i] = static_cast<std::uint16_t>(top.exponents[i] - lead.exponents[i]);
    rest = SubtractScaled(rest, c, m, divisor.terms_);
    // The leading terms decrease strictly, so the quotient comes out in order.
    q.push_back({m, std::move(c)});
  }
  quotient.terms_ = std::move(q);
  return true;
}

std::vector<SparsePolynomial> SparsePolynomial::CoefficientsIn(int atom) const {
  std::vector<std::vector<Term>> parts(static_cast<std::size_t>(Degree(atom)) + 1);
  for (const Term& t : terms_) {
    Term u = t;
    u.exponents[atom] = 0;
    // Within one power of the atom the other exponents keep their order.
    parts[t.exponents[atom]].push_back(std::move(u));
  }
  std::vector<SparsePolynomial> out(parts.size());
  for (std::size_t k = 0; k < parts.size(); ++k) out[k].terms_ = std::move(parts[k]);
  Trim(out);
  return out;
}

SparsePolynomial SparsePolynomial::FromCoefficientsIn(
    int atom, const std::vector<SparsePolynomial>& coefficients) {
  std::vector<Term> all;
  for (std::size_t k = 0; k < coefficients.size(); ++k) {
    for (const Term& t : coefficients[k].terms_) {
      Term u = t;
      u.exponents[atom] = static_cast<std::uint16_t>(k);
      all.push_back(std::move(u));
    }
  }
  return FromTerms(std::move(all));
}

SparsePolynomial SparsePolynomial::ContentIn(int atom) const {
  return ContentOf(CoefficientsIn(atom));
}

SparsePolynomial SparsePolynomial::WithPositiveLead() const {
  if (!IsZero() && LeadingTerm().coefficient.IsNegative()) return -*this;
  return *this;
}

SparsePolynomial SparsePolynomial::Gcd(const SparsePolynomial& a, const SparsePolynomial& b) {
  AlgebraCancel::CheckCancel();
  if (a.IsZero()) return b.WithPositiveLead();
  if (b.IsZero()) return a.WithPositiveLead();
  if (a.IsConstant() || b.IsConstant()) {
    return SparsePolynomial(::Gcd(a.Content(), b.Content()));
  }
  // An atom in one of them only: the gcd divides the other's content in it.
  int main = -1;
  int best = 0;
  for (int i = 0; i < kMaxAtoms; ++i) {
    const int da = a.Degree(i);
    const int db = b.Degree(i);
    if (da > 0 && db == 0) return Gcd(a.ContentIn(i), b);
    if (db > 0 && da == 0) return Gcd(a, b.ContentIn(i));
    // The remainder sequence is shortest in the atom of least degree.
    if (da > 0 && (main < 0 || std::max(da, db) < best)) {
      main = i;
      best = std::max(da, db);
    }
  }
  // Cheap and common: one divides the other.
  SparsePolynomial q;
  if (a.Terms().size() >= b.Terms().size() && a.DivideExactly(b, q)) return b.WithPositiveLead();
  if (b.Terms().size() >= a.Terms().size() && b.DivideExactly(a, q)) return a.WithPositiveLead();
  SparsePolynomial heuristic;
  if (HeuristicGcd(a, b, heuristic)) return heuristic;
  const SparsePolynomial ca = a.ContentIn(main);
  const SparsePolynomial cb = b.ContentIn(main);
  SparsePolynomial pa = a;
  SparsePolynomial pb = b;
  if (!ca.IsUnit()) a.DivideExactly(ca, pa);
  if (!cb.IsUnit()) b.DivideExactly(cb, pb);
  const SparsePolynomial c = Gcd(ca, cb);
  return (c * PrimitiveGcdIn(main, pa, pb)).WithPositiveLead();
}
