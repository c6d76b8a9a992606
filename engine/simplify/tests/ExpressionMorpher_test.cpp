// Tests of the simplification steps: the keep-if-simpler rules, the either-or rule, runaway
// expansions, the walk of the subexpression rule, and the general steps checked by value.
#include "engine/simplify/ExpressionMorpher.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

#include "engine/core/AlgebraException.h"
#include "engine/nodes/CanonicalComparison.h"
#include "engine/nodes/EitherOrRValue.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/PowerRValue.h"
#include "engine/nodes/ProductRValue.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SumRValue.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/SymScalarList.h"
#include "engine/nodes/tests/support/AlgebraTestSupport.h"
#include "engine/nodes/tests/support/VariableTestSupport.h"

namespace ExpressionMorpher_test {

namespace {

using algebra_test::AgreeAtRandomPoints;
using algebra_test::Text;
using variable_test::UserVariable;

SymScalar MorphedPower(const SymScalar& base, int n) {
  return pow(base, SymScalar(n));
}

// Equal canonical forms (both deep-normalised).
bool Same(const SymScalar& a, const SymScalar& b) {
  return algebra_test::Deep(a).Compare(algebra_test::Deep(b), CanonicalComparison()) ==
         CompareResult::Equal;
}

// Returns a fixed result and records what it was shown.
class ScriptedMorpher : public ExpressionMorpher {
 public:
  explicit ScriptedMorpher(SymScalar result, bool applies = true, bool throws = false)
      : result_(result), applies_(applies), throws_(throws) {}
  SymScalar Morph(const SymScalar& in) override {
    seen.push_back(in);
    if (throws_) throw AlgebraException(0);
    return result_;
  }
  bool Applies(const SymScalar&) override { return applies_; }
  std::int32_t Complexity(const SymScalar& e) override {
    ++measured;
    return ExpressionMorpher::Complexity(e);
  }
  std::vector<SymScalar> seen;
  int measured = 0;

 private:
  SymScalar result_;
  bool applies_;
  bool throws_;
};

TEST(ExpressionMorpher, KeepsOnlyStrictlySimplerResults) {
  const SymScalar x = UserVariable(L"x");
  const SymScalar y = UserVariable(L"y");
  struct Case {
    SymScalar before, offered;
    bool kept;
  };
  const Case cases[] = {
      {x + y, x, true},       // smaller
      {x + y, y + x, false},  // a tie keeps the old form
      {x, x + y, false},      // larger
  };
  for (const Case& c : cases) {
    SymScalar e = c.before;
    ScriptedMorpher step(c.offered);
    const bool kept = ExpressionComplexity(c.offered) < ExpressionComplexity(c.before);
    ASSERT_EQ(kept, c.kept) << Text(c.before) << " / " << Text(c.offered);
    EXPECT_EQ(step.ApplyIfSimpler(e), c.kept) << Text(c.before);
    EXPECT_EQ(e.Node(), c.kept ? c.offered.Node() : c.before.Node()) << Text(c.before);
  }
}

TEST(ExpressionMorpher, AnEitherOrTriesItsSecondFormOnlyWhenTheFirstStays) {
  const SymScalar x = UserVariable(L"x");
  const SymScalar y = UserVariable(L"y");
  const SymScalar first = x + y + SymScalar(1);
  const SymScalar second = x * y * SymScalar(3);
  const SymScalar old(new EitherOrRValue(first, second));
  {
    SymScalar e = old;
    ScriptedMorpher step(x);
    EXPECT_TRUE(step.ApplyIfSimpler(e));
    ASSERT_NE(e.Node(), old.Node());
    EXPECT_EQ(e.Node()->TypeCode(), CodeOf(NodeKind::EitherOr));
    EXPECT_EQ(e.Node()->Operand1().Node(), x.Node());
    EXPECT_EQ(e.Node()->Operand2().Node(), second.Node());
    EXPECT_EQ(step.seen.size(), 1u);
    // The old node is left as it was.
    EXPECT_EQ(old.Node()->Operand1().Node(), first.Node());
  }
  {
    // Nothing simpler for the first form (a larger offer): the second is tried.
    SymScalar e = old;
    ScriptedMorpher step(x + y + y + y + y);
    EXPECT_FALSE(step.ApplyIfSimpler(e));
    EXPECT_EQ(step.seen.size(), 2u);
    EXPECT_EQ(e.Node()->Operand1().Node(), first.Node());
  }
}

TEST(ExpressionMorpher, ARunawayExpansionCountsAsNoImprovement) {
  const SymScalar x = UserVariable(L"x");
  SymScalar e = x + SymScalar(1);
  const RValue* before = e.Node();
  ScriptedMorpher step(x, true, true);
  EXPECT_FALSE(step.ApplyIfSimpler(e));
  EXPECT_EQ(e.Node(), before);
}

TEST(ExpressionMorpher, AStepThatDoesNotApplyIsNeitherRunNorMeasured) {
  const SymScalar x = UserVariable(L"x");
  SymScalar e = x + SymScalar(1);
  ScriptedMorpher step(x, false);
  EXPECT_FALSE(step.ApplyIfSimpler(e));
  EXPECT_TRUE(step.seen.empty());
  EXPECT_EQ(step.measured, 0);

  // The real steps' own tests: no exponential, no sine or cosine.
  ExpCombineMorpher exp;
  TrigSimplifyMorpher trig;
  EXPECT_FALSE(exp.Applies(e));
  EXPECT_FALSE(trig.Applies(e));
  EXPECT_TRUE(exp.Applies(e + ::exp(x)));
  EXPECT_TRUE(trig.Applies(e * cos(x)));
}

TEST(ExpressionMorpher, TriesTheSubexpressionsOfNonPolynomialNodesOnly) {
  const SymScalar x = UserVariable(L"x");
  const SymScalar y = UserVariable(L"y");
  // Offers y for everything: simpler than every sum and product here, so whatever the walk
  // shows it, it takes.
  ScriptedMorpher step(y);
  SymScalar e = x * SymScalar(2) + sin(x + SymScalar(1));
  e.CopyTree();
  step.TryKeepIfSimpler(e);
  std::vector<CEString> shown;
  for (const SymScalar& s : step.seen) shown.push_back(Text(s));
  // The terms of the sum and the factors of the product are never shown on their own; the sine's
  // argument is, then the whole.
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0], Text(x + SymScalar(1)));
  EXPECT_TRUE(Same(e, y));
}

// Random nests of one-operand functions over variables and small numbers, some with a sum,
// product or power inside, a negated or zero argument or an arc function under its partner,
// which normalisation rewrites: the expansion step that passes settled subtrees over leaves
// every tree as the step offered every subtree does.
TEST(ExpressionMorpher, ExpansionPassingSettledSubtreesOverEndsAsThePlainWalk) {
  const SymScalar x = UserVariable(L"x");
  const SymScalar y = UserVariable(L"y");
  std::mt19937 random(4711);
  const auto below = [&random](int n) {
    return std::uniform_int_distribution<int>(0, n - 1)(random);
  };
  std::function<SymScalar(int)> draw = [&](int depth) -> SymScalar {
    if (depth == 0) {
      switch (below(5)) {
        case 0: return SymScalar(below(3));
        case 1: return -x;
        case 2: return y;
        default: return x;
      }
    }
    const SymScalar u = draw(depth - 1);
    switch (below(14)) {
      case 0: return cos(u);
      case 1: return exp(u);
      case 2: return log(u);
      case 3: return abs(u);
      case 4: return atan(u);
      case 5: return sin(asin(u));
      case 6: return sin(-u);
      case 7: return MorphedPower(sin(u), 2 + below(2));
      case 8: return u + y;
      case 9: return (u + SymScalar(1)) * (y - x);
      case 10: return cosh(u);
      default: return sin(u);
    }
  };
  const std::int32_t kinds[][2] = {{CodeOf(NodeKind::Sin), CodeOf(NodeKind::Cosh)},
                                   {CodeOf(NodeKind::Cos), CodeOf(NodeKind::Sinh)}};
  int settledSeen = 0;
  for (int trial = 0; trial < 90; ++trial) {
    // Deep nests as well as short ones, and a product of nests as the derivative of one gives.
    const int depth = 1 + below(trial % 6 == 0 ? 20 : 7);
    SymScalar e = draw(depth);
    if (trial % 5 == 0) e = e * cos(draw(depth)) * cos(draw(1 + below(6)));
    for (const auto& kind : kinds) {
      SymScalar fast = PrivateCopy(e);
      SymScalar plain = PrivateCopy(e);
      ExpandAndSinSquaredRemovalMorpher skipping(kind[0], kind[1]);
      ExpandAndSinSquaredRemovalMorpher offered(kind[0], kind[1], false);
      if (!skipping.Applies(e)) ++settledSeen;
      skipping.TryKeepIfSimpler(fast);
      offered.TryKeepIfSimpler(plain);
      EXPECT_EQ(Text(fast), Text(plain)) << "trial " << trial << ": " << Text(e);
    }
  }
  // Some whole trees are settled, so the shortcut is taken at the top as well as inside.
  EXPECT_GT(settledSeen, 0);
}

// Random multiplied-out polynomials with integer coefficients, and sums that only look like
// them: the steps that pass a polynomial in normal form over leave every one as the steps
// that take it, and what passes for one is its own deep normal form.
TEST(ExpressionMorpher, StepsPassingNormalPolynomialsOverEndAsThePlainSteps) {
  const SymScalar v[] = {UserVariable(L"a"), UserVariable(L"b"), UserVariable(L"c"),
                         UserVariable(L"d")};
  std::mt19937 random(1229);
  const auto below = [&random](int n) {
    return std::uniform_int_distribution<int>(0, n - 1)(random);
  };
  const auto sum = [&]() {
    SymScalar s = SymScalar(below(5) - 2);
    for (int k = 1 + below(3); k > 0; --k) s = s + SymScalar(1 + below(3)) * v[below(4)];
    return s;
  };
  struct Drawn {
    SymScalar e;
    // False for a sum that must not pass for a normal polynomial.
    bool normal;
  };
  std::vector<Drawn> drawn;
  for (int trial = 0; trial < 60; ++trial) {
    SymScalar e = pow(sum(), SymScalar(1 + below(5)));
    if (below(2) == 0) e = e * sum();
    if (below(3) == 0) e = e + MorphedPower(v[below(4)], 2) * SymScalar(-3);
    e.CopyTree();
    const SymScalar expanded = algebra_test::Deep(e.Expand());
    drawn.push_back({expanded, true});
    // Beside it, forms the steps do change: halved, and plus a quotient.
    if (trial % 4 == 0) drawn.push_back({algebra_test::Deep(expanded / SymScalar(2)), true});
    if (trial % 4 == 1)
      drawn.push_back({algebra_test::Deep(expanded + v[0] / (v[0] + v[1] * v[0])), true});
  }
  // Sums left as built: unsorted, like terms apart, a factor twice, a coefficient of 1 or first.
  const SymScalar& a = v[0];
  const SymScalar& b = v[1];
  const auto raw = [](std::initializer_list<SymScalar> terms) {
    SymScalarList list;
    for (const SymScalar& t : terms) list.Append(t);
    return SymScalar(new SumRValue(list));
  };
  const auto rawProduct = [](std::initializer_list<SymScalar> factors) {
    SymScalarList list;
    for (const SymScalar& f : factors) list.Append(f);
    return SymScalar(new ProductRValue(list));
  };
  for (const SymScalar& e : {raw({b, a}), raw({a, a}), raw({a, rawProduct({a, SymScalar(2)})}),
                             raw({rawProduct({a, a}), b}), raw({rawProduct({a, SymScalar(1)}), b}),
                             raw({rawProduct({SymScalar(2), a}), b}), raw({a, SymScalar(0)}),
                             raw({rawProduct({b, a}), SymScalar(1)}),
                             raw({SymScalar(new PowerRValue(a, SymScalar(1))), b})})
    drawn.push_back({e, false});
  int passedOver = 0;
  for (const Drawn& d : drawn) {
    const bool normal = IsNormalIntegerPolynomial(d.e);
    if (!d.normal) {
      EXPECT_FALSE(normal) << Text(d.e);
    }
    if (normal) {
      ++passedOver;
      EXPECT_EQ(Text(algebra_test::Deep(d.e)), Text(d.e));
    }
    SymScalar fast = PrivateCopy(d.e);
    SymScalar plain = PrivateCopy(d.e);
    RationalSimplifyMorpher(true).ApplyIfSimpler(fast);
    RationalSimplifyMorpher(false).ApplyIfSimpler(plain);
    RecursiveRationalSimplifyMorpher(true).ApplyIfSimpler(fast);
    RecursiveRationalSimplifyMorpher(false).ApplyIfSimpler(plain);
    ExpandAndSinSquaredRemovalMorpher(CodeOf(NodeKind::Cos), CodeOf(NodeKind::Sinh), true)
        .TryKeepIfSimpler(fast);
    ExpandAndSinSquaredRemovalMorpher(CodeOf(NodeKind::Cos), CodeOf(NodeKind::Sinh), false)
        .TryKeepIfSimpler(plain);
    EXPECT_EQ(Text(fast), Text(plain)) << Text(d.e);
  }
  EXPECT_GT(passedOver, 40);
  EXPECT_LT(passedOver, static_cast<int>(drawn.size()) - 30);
}

TEST(ExpressionMorpher, FullSimplificationUsesThePythagoreanIdentity) {
  const SymScalar x = UserVariable(L"x");
  FullSimplifyMorpher full;
  const SymScalar e = SymScalar(1) - MorphedPower(sin(x), 2);
  const SymScalar r = full.Morph(e);
  EXPECT_TRUE(Same(r, MorphedPower(cos(x), 2))) << Text(r);
  EXPECT_TRUE(AgreeAtRandomPoints(e, r, {x}));
  // The input is never changed by a step.
  EXPECT_EQ(Text(e), Text(SymScalar(1) - MorphedPower(sin(x), 2)));
}

TEST(ExpressionMorpher, GeneralStepsKeepTheValue) {
  const SymScalar x = UserVariable(L"x");
  const SymScalar y = UserVariable(L"y");
  struct Case {
    const char* name;
    SymScalar e;
  };
  const Case cases[] = {
      {"common factor", (MorphedPower(x, 2) - SymScalar(1)) / (x - SymScalar(1))},
      {"common factor in two variables", (MorphedPower(x, 2) - MorphedPower(y, 2)) / (x + y)},
      {"even power of sine", MorphedPower(sin(x), 4) + MorphedPower(cos(x), 2) * SymScalar(2)},
      {"even power of hyperbolic cosine", MorphedPower(cosh(x), 2) - MorphedPower(sinh(x), 2)},
      {"nested", sin(SymScalar(1) - MorphedPower(cos(y), 2)) + x / (x * y)},
  };
  for (const Case& c : cases) {
    FullSimplifyMorpher full;
    QuickSimplifyMorpher quick;
    const SymScalar f = full.Morph(c.e);
    const SymScalar q = quick.Morph(c.e);
    EXPECT_TRUE(AgreeAtRandomPoints(c.e, f, {x, y})) << c.name << ": " << Text(f);
    EXPECT_TRUE(AgreeAtRandomPoints(c.e, q, {x, y})) << c.name << ": " << Text(q);
    EXPECT_LE(ExpressionComplexity(f), ExpressionComplexity(c.e)) << c.name;
    EXPECT_LE(ExpressionComplexity(q), ExpressionComplexity(c.e)) << c.name;
  }
}

TEST(ExpressionMorpher, CommonFactorsCancel) {
  const SymScalar x = UserVariable(L"x");
  FullSimplifyMorpher full;
  const SymScalar r = full.Morph((MorphedPower(x, 2) - SymScalar(1)) / (x - SymScalar(1)));
  EXPECT_TRUE(Same(r, x + SymScalar(1))) << Text(r);
  EXPECT_TRUE(Same(full.Morph(MorphedPower(cosh(x), 2) - MorphedPower(sinh(x), 2)), SymScalar(1)));
}

}  // namespace

}  // namespace ExpressionMorpher_test
