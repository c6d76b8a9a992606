// Tests of the simplification passes: which kinds work, representative results through all five
// passes checked by value at random points, the assumption step and its bounded loop, and the
// partial substitution's choice of intermediate variables.
#include "engine/simplify/SimplificationPasses.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <utility>
#include <vector>

#include "engine/core/SimplifyOptions.h"
#include "engine/nodes/CanonicalComparison.h"
#include "engine/nodes/InequalityRValue.h"
#include "engine/nodes/IntegralRValue.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/PiecewiseRValue.h"
#include "engine/nodes/RVAssumption.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/RequestRValue.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/SymScalarFunctional.h"
#include "engine/nodes/SymScalarList.h"
#include "engine/nodes/tests/support/AlgebraTestSupport.h"
#include "engine/nodes/tests/support/NumberNodes.h"
#include "engine/nodes/tests/support/VariableTestSupport.h"
#include "engine/simplify/SymExpression.h"
#include "engine/simplify/SymExpressionScalar.h"

namespace {

using algebra_test::AgreeAtRandomPoints;
using algebra_test::Deep;
using algebra_test::Text;
using variable_test::IntermediateOf;
using variable_test::UserVariable;

SymScalar PassPower(const SymScalar& base, int n) {
  return pow(base, SymScalar(n));
}

int IVCount(const SymScalar& e) {
  SymScalarList list;
  e.CollectIntermediateVariables(list);
  return list.Count();
}

// The five passes in order, each on the result of the one before, through the holder as the
// background evaluation calls them.
SymScalar AllPasses(const SymScalar& e, SimplifyOptions options) {
  SymExpression held(e);
  for (std::int32_t pass = 0; pass <= 4; ++pass) {
    options.pass = pass;
    held = held.FullSubstituteAndSimplify(options);
  }
  return held.Object()->AsScalar();
}

SimplifyOptions Full() {
  SimplifyOptions options;
  options.full = 1;
  return options;
}

SimplifyOptions Partial(std::int32_t sizeLimit, std::int32_t productLimit) {
  SimplifyOptions options;
  options.sizeLimit = sizeLimit;
  options.productLimit = productLimit;
  return options;
}

TEST(SimplificationPasses, KindsWithoutAPassReturnTheirInput) {
  const SymScalar x = UserVariable(L"x", 0.5);
  const SymScalar e = SymScalar(1) - PassPower(sin(x), 2);
  for (const std::int32_t kind : {2, 5, -2}) {
    EXPECT_EQ(SimplifyByKind(e, false, kind).Node(), e.Node()) << kind;
  }
  for (const std::int32_t kind : {0, 2, 4, 5, -2})
    EXPECT_EQ(PartialSimplifyByKind(e, 10, 10, true, kind).Node(), e.Node()) << kind;
}

struct Representative {
  const char* name;
  SymScalar e;
};

class SimplificationPassesOnResults : public ::testing::Test {
 protected:
  const SymScalar x = UserVariable(L"x", 0.7);
  const SymScalar y = UserVariable(L"y", 1.3);
  const SymScalar u = IntermediateOf(L"u", x + y);
  const SymScalar t = IntermediateOf(L"t", PassPower(sin(x), 2));
  std::vector<Representative> Cases() const {
    return {
        {"Pythagorean identity", PassPower(sin(x), 2) + PassPower(cos(x), 2)},
        {"one minus sine squared", SymScalar(1) - PassPower(sin(x), 2)},
        {"hyperbolic identity", PassPower(cosh(y), 2) - PassPower(sinh(y), 2) + x},
        {"common factor", (PassPower(x, 3) - PassPower(y, 3)) / (x - y)},
        {"common factor through a named step", (PassPower(u, 2) - PassPower(x, 2)) / y},
        {"nested radical",
         sqrt(SymScalar(1) + sqrt(PassPower(x, 2) + SymScalar(1))) * sqrt(PassPower(y, 2))},
        {"named trigonometric power", SymScalar(1) - t + x / (x * y)},
        {"exponentials", ::exp(x) * ::exp(y) + sin(u)},
    };
  }
};

TEST_F(SimplificationPassesOnResults, EveryPassKeepsTheValue) {
  for (const Representative& c : Cases()) {
    for (const SimplifyOptions& options : {Full(), Partial(4, 20), Partial(0, 0)}) {
      const SymScalar r = AllPasses(c.e, options);
      EXPECT_TRUE(AgreeAtRandomPoints(c.e, r, {x, y}))
          << c.name << " full " << int(options.full) << ": " << Text(r);
    }
    const SymScalar r = AllPasses(c.e, Full());
    EXPECT_EQ(IVCount(r), 0) << c.name << ": " << Text(r);
  }
}

TEST_F(SimplificationPassesOnResults, KnownClosedForms) {
  struct Case {
    SymScalar e, want;
  };
  const Case cases[] = {
      {PassPower(sin(x), 2) + PassPower(cos(x), 2), SymScalar(1)},
      {SymScalar(1) - PassPower(sin(x), 2), PassPower(cos(x), 2)},
      {(PassPower(x, 2) - PassPower(y, 2)) / (x - y), x + y},
      {(PassPower(u, 2) - PassPower(x, 2)) / y, SymScalar(2) * x + y},
  };
  for (const Case& c : cases) {
    const SymScalar r = AllPasses(c.e, Full());
    EXPECT_EQ(Deep(r).Compare(Deep(c.want), CanonicalComparison()), CompareResult::Equal)
        << Text(r);
    EXPECT_EQ(Deep(SimplifyDefault(c.e, false)).Compare(Deep(c.want), CanonicalComparison()),
              CompareResult::Equal);
  }
}

// Random rational functions in x, or in x and y, whose numerator and denominator share one or
// two factors, given multiplied out, some inside sums and quotients of fractions (fixed seed):
// the five passes keep the value and cancel to lowest terms.
TEST_F(SimplificationPassesOnResults, RandomRationalFunctionsEndInLowestTerms) {
  std::mt19937 random(3410);
  std::uniform_int_distribution<int> coefficient(-3, 3), degree(1, 3);
  const auto polynomial = [&](int d, bool twoVariables) {
    SymScalar p(0);
    for (int i = 0; i <= d; ++i)
      for (int j = 0; i + j <= d && (twoVariables || j == 0); ++j) {
        const int k = coefficient(random);
        if (k != 0 && (i + j == d || coefficient(random) > 0))
          p = p + SymScalar(k) * PassPower(x, i) * PassPower(y, j);
      }
    return Deep(p).IsZero() ? x + SymScalar(1) : Deep(p);
  };
  for (int round = 0; round < 16; ++round) {
    const bool two = round % 2 == 1;
    const auto poly = [&](int d) { return polynomial(two ? std::min(d, 2) : d, two); };
    // One draw a statement: the order in which operands are evaluated is the compiler's.
    const SymScalar g = poly(degree(random));
    const SymScalar n1 = poly(degree(random));
    const SymScalar n2 = poly(degree(random));
    const SymScalar d1 = poly(degree(random));
    const SymScalar d2 = poly(degree(random));
    SymScalar n = g * n1 * n2;
    SymScalar d = g * d1 * d2;
    n.Expand();
    d.Expand();
    SymScalar e = Deep(n) / Deep(d);
    if (round % 4 == 3) {
      const SymScalar a = poly(1);
      e = e + a / poly(2);
    }
    if (round % 5 == 1) {
      const SymScalar a = poly(1), b = poly(1);
      e = (a / b + g / a) / (g * b);
    }
    const SymScalar r = AllPasses(e, Full());
    EXPECT_TRUE(AgreeAtRandomPoints(e, r, {x, y})) << Text(e) << " gave " << Text(r);
    SymScalar numerator, denominator;
    Deep(r).SplitNumDen(numerator, denominator);
    const SymScalar common = Deep(PolyGCD(Deep(numerator), Deep(denominator)));
    EXPECT_FALSE(common.Contains(x, true) || common.Contains(y, true))
        << Text(e) << " gave " << Text(r) << ", common factor " << Text(common);
  }
}

// The exact value at x = a/7, y = b/11 (never a root of the small integer polynomials used
// here), or no node when there is none.
SymScalar ExactValueAt(const SymScalar& e, const SymScalar& x, const SymScalar& y, int a, int b) {
  const SymScalar at =
      Deep(e.Substitute(x, RatNode(a, 7), false).Substitute(y, RatNode(b, 11), false));
  return at.Node()->IsNumber() ? at : SymScalar();
}

::testing::AssertionResult SameRationalFunction(const SymScalar& e, const SymScalar& r,
                                                const SymScalar& x, const SymScalar& y) {
  for (const auto& [a, b] : {std::pair{3, -5}, {-9, 4}, {13, 2}, {-2, -17}}) {
    const SymScalar want = ExactValueAt(e, x, y, a, b);
    if (!want.Node()) return ::testing::AssertionFailure() << "no exact value of the input";
    const SymScalar got = ExactValueAt(r, x, y, a, b);
    if (!got.Node() || got.Compare(want, CanonicalComparison()) != CompareResult::Equal)
      return ::testing::AssertionFailure() << "differs at x = " << a << "/7, y = " << b << "/11";
  }
  return ::testing::AssertionSuccess();
}

// Every quotient in the expression, and the whole over its common denominator.
class QuotientWalk : public RecurseFirstSymScalarFunctional {
 public:
  std::vector<std::pair<SymScalar, SymScalar>> quotients;
  void Apply(SymScalar& handle) override {
    if (handle.Node()->TypeCode() != CodeOf(NodeKind::Product)) return;
    SymScalar numerator, denominator;
    handle.Node()->SplitNumDen(numerator, denominator, 0);
    if (!denominator.IsOne()) quotients.emplace_back(numerator, denominator);
  }
};

::testing::AssertionResult InLowestTerms(const SymScalar& r) {
  SymScalar root = Deep(r);
  QuotientWalk walk;
  walk.Visit(root);
  SymScalar numerator, denominator;
  root.Node()->SplitNumDen(numerator, denominator, 1);
  walk.quotients.emplace_back(numerator, denominator);
  for (const auto& [n, d] : walk.quotients) {
    const SymScalar common = Deep(PolyGCD(Deep(n), Deep(d)));
    if (!common.Node()->IsNumber())
      return ::testing::AssertionFailure()
             << Text(n) << " over " << Text(d) << " share " << Text(common);
  }
  return ::testing::AssertionSuccess();
}

// A polynomial term beside a quotient whose numerator and denominator share a factor, some
// sharing it with the term too (fixed seed): the quotient alone always cancelled, but in such a
// sum the combined form was larger than the input and the factor stayed. The passes must end
// in lowest terms, as the rational simplification does.
TEST_F(SimplificationPassesOnResults, SumsWithAnUncancelledQuotientEndInLowestTerms) {
  const SymScalar x2 = PassPower(x, 2);
  std::vector<SymScalar> cases = {
      x * y + x / (x + x2),
      x + x2 + x / (x + x2),
      (x + x2) / y + x / (x + x2),
  };
  std::mt19937 random(3413);
  std::uniform_int_distribution<int> coefficient(-3, 3), degree(0, 2);
  const auto polynomial = [&](int d) {
    SymScalar p(0);
    for (int i = 0; i <= d; ++i)
      for (int j = 0; i + j <= d; ++j) {
        const int k = coefficient(random);
        if (k != 0) p = p + SymScalar(k) * PassPower(x, i) * PassPower(y, j);
      }
    return Deep(p).IsZero() ? x : Deep(p);
  };
  for (int round = 0; round < 24; ++round) {
    // One draw a statement: the order in which operands are evaluated is the compiler's.
    const SymScalar g = round % 3 == 0 ? x : polynomial(1) * x;
    const SymScalar n = polynomial(degree(random));
    const SymScalar d = polynomial(1 + degree(random) % 2);
    SymScalar numerator = g * n, denominator = g * d;
    numerator.Expand();
    denominator.Expand();
    SymScalar term = polynomial(1 + degree(random) % 2);
    if (round % 2 == 0) term = term * g;
    term.Expand();
    if (round % 4 == 1) term = term / y;
    cases.push_back(Deep(term) + Deep(numerator) / Deep(denominator));
  }
  for (const SymScalar& c : cases) {
    const SymScalar e = Deep(c);
    const SymScalar r = AllPasses(e, Full());
    const SymScalar cancelled = e.RationalSimplify();
    ASSERT_TRUE(InLowestTerms(cancelled)) << Text(e) << " cancelled is " << Text(cancelled);
    EXPECT_TRUE(InLowestTerms(r)) << Text(e) << " gave " << Text(r);
    EXPECT_TRUE(SameRationalFunction(e, r, x, y)) << Text(e) << " gave " << Text(r);
  }
  // The three of the examples end exactly as the rational simplification leaves them.
  for (int i = 0; i < 3; ++i) {
    const SymScalar r = AllPasses(Deep(cases[i]), Full());
    EXPECT_EQ(Deep(r).Compare(Deep(cases[i]).RationalSimplify(), CanonicalComparison()),
              CompareResult::Equal)
        << Text(r);
  }
}

// Quotients of sines and cosines whose factors cancel: the combined multiple angles are kept only
// when simpler than the cancelled form, which the later rational steps then find.
TEST_F(SimplificationPassesOnResults, TrigonometricFormsDoNotHideCommonFactors) {
  const SymScalar s = sin(x), c = cos(x);
  struct Case {
    const char* what;
    SymScalar e, want;
  };
  const Case cases[] = {
      {"(sin^2 - cos^2)/(sin + cos)", (PassPower(s, 2) - PassPower(c, 2)) / (s + c), s - c},
      {"(cos^2 - sin^2)/(cos - sin)", (PassPower(c, 2) - PassPower(s, 2)) / (c - s), c + s},
      {"(sin^2 + 2 sin cos + cos^2)/(sin + cos)",
       (PassPower(s, 2) + SymScalar(2) * s * c + PassPower(c, 2)) / (s + c), s + c},
  };
  for (const Case& k : cases) {
    const SymScalar r = AllPasses(k.e, Full());
    EXPECT_EQ(Deep(r).Compare(Deep(k.want), CanonicalComparison()), CompareResult::Equal)
        << k.what << ": " << Text(r);
    // The full simplification step alone ends no less simple than the cancelled form.
    FullSimplifyMorpher full;
    const SymScalar f = full.Morph(k.e);
    EXPECT_TRUE(AgreeAtRandomPoints(k.e, f, {x})) << k.what;
    EXPECT_LE(ExpressionComplexity(f), ExpressionComplexity(Deep(k.e).RationalSimplify()))
        << k.what << ": " << Text(f);
  }
}

// Random products (a sin x + b cos x + c)(d sin x + e cos x + f), multiplied out, over one of
// their factors (fixed seed): the five passes end no less simple than the cancelled form.
TEST_F(SimplificationPassesOnResults, RandomTrigonometricQuotientsCancel) {
  std::mt19937 random(3411);
  std::uniform_int_distribution<int> coefficient(-3, 3);
  const auto linear = [&] {
    // One draw a statement: the order in which operands are evaluated is the compiler's.
    const int a = coefficient(random);
    const int b = coefficient(random);
    SymScalar f = SymScalar(a) * sin(x) + SymScalar(b) * cos(x);
    f = f + SymScalar(coefficient(random) % 2);
    return Deep(f).IsZero() ? sin(x) + cos(x) : Deep(f);
  };
  for (int round = 0; round < 12; ++round) {
    const SymScalar a = linear(), b = linear();
    SymScalar product = a * b;
    product.Expand();
    const SymScalar e = Deep(product) / a;
    const SymScalar r = AllPasses(e, Full());
    EXPECT_TRUE(AgreeAtRandomPoints(e, r, {x})) << Text(e) << " gave " << Text(r);
    EXPECT_LE(ExpressionComplexity(r), ExpressionComplexity(Deep(b)))
        << Text(e) << " gave " << Text(r);
  }
}

// Sums of squared coordinate differences as the geometry builds them, ((a + b)/2 - a)^2 and the
// like: the passes collect them over their common denominator without multiplying the squares
// out.
TEST(SimplificationPasses, GeometrySumsOfFractionsAreCollectedOverOneDenominator) {
  const SymScalar a = UserVariable(L"a", 0.3), b = UserVariable(L"b", 1.7);
  const SymScalar c = UserVariable(L"c", -0.4), d = UserVariable(L"d", 2.2);
  const SymScalar two(2), four(4);
  struct Case {
    const char* what;
    SymScalar e, want;
  };
  const Case cases[] = {
      {"midpoint distance", PassPower((a + b) / two - a, 2) + PassPower((c + d) / two - c, 2),
       (PassPower(b - a, 2) + PassPower(d - c, 2)) / four},
      {"one coordinate", PassPower((a + b) / two - a, 2) + PassPower(c, 2) / four,
       (PassPower(b - a, 2) + PassPower(c, 2)) / four},
      {"thirds",
       PassPower((a + SymScalar(2) * b) / SymScalar(3) - a, 2) + PassPower(d / SymScalar(3), 2),
       (SymScalar(4) * PassPower(b - a, 2) + PassPower(d, 2)) / SymScalar(9)},
      {"midpoint distance under a root",
       sqrt(PassPower((a + b) / two - a, 2) + PassPower((c + d) / two - c, 2)),
       sqrt(PassPower(b - a, 2) + PassPower(d - c, 2)) / two},
      {"midpoint distance in a product",
       a * (PassPower((a + b) / two - a, 2) + PassPower((c + d) / two - c, 2)),
       a * (PassPower(b - a, 2) + PassPower(d - c, 2)) / four},
  };
  for (const Case& k : cases) {
    const SymScalar r = AllPasses(k.e, Full());
    EXPECT_EQ(Deep(r).Compare(Deep(k.want), CanonicalComparison()), CompareResult::Equal)
        << k.what << ": " << Text(r);
    EXPECT_TRUE(AgreeAtRandomPoints(k.e, r, {a, b, c, d})) << k.what;
  }
}

// Random sums of two or three squared differences (p a + q b)/m - a with integer p, q, m (fixed
// seed): the passes keep the value and end no less simple than the input, the multiplied-out
// quotient or the squares ((p - m) a + q b)^2 collected over the least common multiple of the
// m^2; when every m is the same, as for midpoints, with one denominator (no fraction left in
// the numerator).
TEST(SimplificationPasses, RandomSumsOfSquaredFractionsAreCollected) {
  const SymScalar vars[] = {UserVariable(L"a", 0.3),  UserVariable(L"b", 1.7),
                            UserVariable(L"c", -0.4), UserVariable(L"d", 2.2),
                            UserVariable(L"e", 0.9),  UserVariable(L"f", -1.1)};
  std::mt19937 random(3412);
  std::uniform_int_distribution<int> weight(1, 4), denominator(2, 5), terms(2, 3);
  for (int round = 0; round < 20; ++round) {
    const bool sameDenominator = round % 2 == 0;
    const int shared = denominator(random);
    SymScalar e(0);
    const int n = terms(random);
    std::vector<int> squares;
    std::vector<SymScalar> differences;
    int lcm = 1;
    for (int i = 0; i < n; ++i) {
      const SymScalar& u = vars[2 * i];
      const SymScalar& v = vars[2 * i + 1];
      const int m = sameDenominator ? shared : denominator(random);
      int p = weight(random);
      const int q = weight(random);
      if (p % m == 0) ++p;  // keeps a fraction in every term
      e = e + PassPower((SymScalar(p) * u + SymScalar(q) * v) / SymScalar(m) - u, 2);
      squares.push_back(m * m);
      differences.push_back(SymScalar(p - m) * u + SymScalar(q) * v);
      lcm = std::lcm(lcm, m * m);
    }
    SymScalar collected(0);
    for (int i = 0; i < n; ++i)
      collected = collected + SymScalar(lcm / squares[i]) * PassPower(differences[i], 2);
    collected = Deep(collected / SymScalar(lcm));
    const SymScalar r = AllPasses(e, Full());
    const std::vector<SymScalar> used(vars, vars + 2 * n);
    EXPECT_TRUE(AgreeAtRandomPoints(e, r, used)) << Text(e) << " gave " << Text(r);
    EXPECT_LE(ExpressionComplexity(r), ExpressionComplexity(Deep(e))) << Text(r);
    EXPECT_LE(ExpressionComplexity(r), ExpressionComplexity(Deep(e).RationalSimplify())) << Text(r);
    EXPECT_LE(ExpressionComplexity(r), ExpressionComplexity(collected))
        << Text(e) << " gave " << Text(r) << ", collected " << Text(collected);
    if (sameDenominator) {
      SymScalar numerator, denominatorPart;
      Deep(r).Node()->SplitNumDen(numerator, denominatorPart, 0);
      EXPECT_FALSE(numerator.ContainsType(CodeOf(NodeKind::Rational)))
          << Text(e) << " gave " << Text(r);
    }
  }
}

// A distance from a point to a line as the geometry builds it: no minus sign is left inside the
// absolute value.
TEST(SimplificationPasses, SignsComeOutOfAbsoluteValues) {
  const SymScalar a = UserVariable(L"a", 0.8), b = UserVariable(L"b", -1.9);
  const SymScalar e = abs((-a) * b) / sqrt(PassPower(a, 2) + PassPower(b, 2));
  const SymScalar r = AllPasses(e, Full());
  const SymScalar want = abs(a * b) / sqrt(PassPower(a, 2) + PassPower(b, 2));
  EXPECT_EQ(Deep(r).Compare(Deep(want), CanonicalComparison()), CompareResult::Equal) << Text(r);
  EXPECT_TRUE(AgreeAtRandomPoints(e, r, {a, b}));
}

// A tangent times a cosine of its angle, as the geometry builds slopes and projections: the
// passes write the tangent as sine over cosine where that ends simpler.
TEST(SimplificationPasses, TangentTimesCosineIsSine) {
  const SymScalar t = UserVariable(L"t", 0.4), x = UserVariable(L"x", 1.3);
  const SymScalar two(2);
  struct Case {
    const char* what;
    SymScalar e, want;
  };
  const Case cases[] = {
      {"tan t cos t", tan(t) * cos(t), sin(t)},
      {"in a sum", x + tan(two * t) * cos(two * t), x + sin(two * t)},
      {"over a sine", tan(t) / sin(t), SymScalar(1) / cos(t)},
      {"degrees", tan(t, true) * cos(t, true), sin(t, true)},
      {"opposite angles", tan(-two * t) * cos(-two * t), -sin(two * t)},
  };
  for (const Case& k : cases) {
    const SymScalar r = AllPasses(k.e, Full());
    EXPECT_EQ(Deep(r).Compare(Deep(k.want), CanonicalComparison()), CompareResult::Equal)
        << k.what << ": " << Text(r);
  }
}

// Random products c tan(u)^j cos(u)^k sin(u)^m with u = a t, a of either sign (the sine and
// cosine take the sign out of their argument, the tangent keeps it), fixed seed: the passes
// keep the value and end no less simple than the input; for a positive a, when the cosine's
// power covers the tangent's, simpler and without a tangent. (For a negative a the minus sign
// the quotient brings out can make it a tie by the passes' measure, which keeps the input.)
TEST(SimplificationPasses, RandomTangentCosineProductsLoseTheirTangent) {
  const SymScalar t = UserVariable(L"t", 0.4);
  std::mt19937 random(3413);
  std::uniform_int_distribution<int> small(1, 3), bit(0, 1);
  for (int round = 0; round < 16; ++round) {
    const int a = bit(random) ? small(random) : -small(random);
    const SymScalar u = Deep(SymScalar(a) * t);
    const int j = bit(random) + 1, k = small(random), m = bit(random);
    const SymScalar c(small(random));
    SymScalar e = c * PassPower(tan(u), j) * PassPower(cos(u), k);
    if (m) e = e * sin(u);
    const SymScalar r = AllPasses(e, Full());
    EXPECT_TRUE(AgreeAtRandomPoints(e, r, {t})) << Text(e) << " gave " << Text(r);
    EXPECT_LE(ExpressionComplexity(r), ExpressionComplexity(Deep(e)))
        << Text(e) << " gave " << Text(r);
    if (k >= j && a > 0) {
      EXPECT_LT(ExpressionComplexity(r), ExpressionComplexity(Deep(e)))
          << Text(e) << " gave " << Text(r);
      EXPECT_FALSE(r.ContainsType(CodeOf(NodeKind::Tan))) << Text(e) << " gave " << Text(r);
    }
  }
}

TEST_F(SimplificationPassesOnResults, ASimplifyRequestRunsTheFullSimplification) {
  const SymScalar request(
      new SimplifyRValue((PassPower(x, 2) - PassPower(y, 2)) / (x - y) - PassPower(sin(x), 2)));
  const SymScalar want = x + y - SymScalar(1) + PassPower(cos(x), 2);
  const SymScalar r = Deep(request);
  EXPECT_TRUE(AgreeAtRandomPoints(r, want, {x, y})) << Text(r);
  EXPECT_FALSE(r.ContainsType(CodeOf(NodeKind::Simplify)));
  EXPECT_LT(
      ExpressionComplexity(r),
      ExpressionComplexity((PassPower(x, 2) - PassPower(y, 2)) / (x - y) - PassPower(sin(x), 2)));
}

TEST(SimplificationPasses, AbsoluteValuesResolveUnderAssumptions) {
  const SymScalar x = UserVariable(L"x", 3.0);
  const SymScalar y = UserVariable(L"y", -2.0);
  const SymScalar e = abs(x - SymScalar(1)) + abs(x - SymScalar(1)) * abs(y);
  bool kept = false;
  const SymScalar r = ApplyAssumptions(e, kept);
  ASSERT_TRUE(kept);
  ASSERT_EQ(r.Node()->TypeCode(), CodeOf(NodeKind::ExpressionWithAssumptions));
  SymScalarList assumptions;
  const SymScalar body = r.TakeAssumptions(assumptions);
  // The same assumption twice is retained once; the one on y points the other way.
  ASSERT_EQ(assumptions.Count(), 2) << Text(r);
  int negative = 0;
  for (SymScalar* a = assumptions.Rewind(); a; a = assumptions.Next())
    negative +=
        static_cast<const RVAssumption*>(a->Node())->AssumptionKind() == RVAssumption::kNegative;
  EXPECT_EQ(negative, 1);
  // Where the assumptions hold, the body is the expression.
  const SymScalar want = (x - SymScalar(1)) * (SymScalar(1) - y);
  EXPECT_NEAR(body.Node()->ComputeValue().value, want.Node()->ComputeValue().value, 1e-12);
  EXPECT_FALSE(body.ContainsType(CodeOf(NodeKind::Fabs)));

  // Without the flag the last pass leaves the absolute values alone.
  const SymScalar unflagged = SimplifyByKind(e, false, 4);
  EXPECT_TRUE(unflagged.ContainsType(CodeOf(NodeKind::Fabs)));
}

TEST(SimplificationPasses, PiecewiseAndArctangentResultsUnderAssumptionsKeepTheirValue) {
  const SymScalar x = UserVariable(L"x", 0.6);
  const SymScalar y = UserVariable(L"y", -1.1);
  constexpr std::int32_t kGreater = 3;
  const SymScalar positive(new InequalityRValue(x, SymScalar(0), kGreater));
  SymScalarList branches;
  branches.Append(
      SymScalar(new PieceRValue(PassPower(sin(x), 2) + PassPower(cos(x), 2), positive)));
  branches.Append(SymScalar(new OtherwiseRValue(-x)));
  const SymScalar piecewise(new PiecewiseRValue(branches));
  SimplifyOptions options = Full();
  options.assumptions = 1;
  // The active piece under the condition it rests on: y where x > 0.
  const SymScalar r = AllPasses(piecewise * y, options);
  ASSERT_EQ(r.Node()->TypeCode(), CodeOf(NodeKind::ExpressionWithAssumptions)) << Text(r);
  SymScalarList assumptions;
  const SymScalar body = r.TakeAssumptions(assumptions);
  EXPECT_EQ(assumptions.Count(), 1) << Text(r);
  EXPECT_TRUE(AgreeAtRandomPoints(body, y, {x, y})) << Text(r);
  // Nothing to assume: the value stays everywhere.
  const SymScalar e = atan(y / x) + x;
  EXPECT_TRUE(AgreeAtRandomPoints(e, AllPasses(e, options), {x, y}));
}

TEST(SimplificationPasses, AnAssumptionWithoutVariablesIsDropped) {
  const SymScalar x = UserVariable(L"x", 3.0);
  bool kept = true;
  const SymScalar r = ApplyAssumptions(abs(Pi() - SymScalar(3)) * x, kept);
  EXPECT_FALSE(kept);
  EXPECT_NE(r.Node()->TypeCode(), CodeOf(NodeKind::ExpressionWithAssumptions));
  EXPECT_NEAR(r.Node()->ComputeValue().value, (3.141592653589793 - 3) * 3, 1e-12);
}

TEST(SimplificationPasses, TheAssumptionLoopGivesUpRatherThanHang) {
  // The assumptions are never sought inside an integral, and no rule integrates |x|: every
  // round leaves the absolute value behind.
  const SymScalar x = UserVariable(L"x", 0.5);
  const SymScalar y = UserVariable(L"y", 1.5);
  const SymScalar e = SymScalar(new IntegralRValue(abs(x), x, SymScalar(0), y)) + y;
  const SymScalar r = SimplifyByKind(e, true, 4);
  EXPECT_EQ(r.Node(), e.Node()) << Text(r);
  SimplifyOptions options = Full();
  options.assumptions = 1;
  const SymScalar all = AllPasses(e, options);
  EXPECT_NEAR(all.Node()->ComputeValue().value, 1.5 * 1.5 / 2 + 1.5, 1e-6) << Text(all);
}

TEST(SimplificationPasses, TheQuickPassInlinesSingleNodesAndMergesEqualDefinitions) {
  const SymScalar x = UserVariable(L"x", 0.4);
  const SymScalar y = UserVariable(L"y", 0.9);
  const SymScalar number = IntermediateOf(L"n", SymScalar(5));
  EXPECT_EQ(IVCount(SimplifyByKind(number * sin(x), false, 0)), 0);

  const SymScalar first = IntermediateOf(L"f", sin(x) + y);
  const SymScalar second = IntermediateOf(L"s", sin(x) + y);
  const SymScalar e = first * x + second * y;
  const SymScalar r = SimplifyByKind(e, false, 0);
  EXPECT_EQ(IVCount(r), 1) << Text(r);
  EXPECT_TRUE(AgreeAtRandomPoints(e, r, {x, y}));
}

TEST(SimplificationPasses, SmallOrCheapVariablesAreInlined) {
  struct Case {
    std::int32_t sizeLimit, productLimit;
    int left;
  };
  // A variable used once with a definition of 3 nodes (a*b).
  const Case cases[] = {{4, 0, 0}, {0, 4, 0}, {3, 3, 1}};
  for (const Case& c : cases) {
    const SymScalar a = UserVariable(L"a", 0.3);
    const SymScalar b = UserVariable(L"b", 0.8);
    const SymScalar v = IntermediateOf(L"v", a * b);
    PartialSubstituteAndSimplifyMorpher partial(c.sizeLimit, c.productLimit, false);
    QuickSimplifyMorpher quick;
    const SymScalar e = sin(v) + a;
    const SymScalar r = partial.SubstituteSmallIVs(e, quick);
    EXPECT_EQ(IVCount(r), c.left) << c.sizeLimit << "/" << c.productLimit;
    EXPECT_TRUE(AgreeAtRandomPoints(e, r, {a, b}));
  }
}

}  // namespace
