// Tests of the scalar handle's simplification entry points: factorings checked by multiplying
// back and by their multiplicities, derivatives against finite differences, substitution,
// re-evaluation and approximations by value.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/SimplifyOptions.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RVExpressionWithAssumptions.h"
#include "engine/nodes/RVVariable.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalar.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/SymScalarFunctional.h"
#include "engine/nodes/SymScalarList.h"
#include "engine/nodes/tests/support/AlgebraTestSupport.h"
#include "engine/nodes/tests/support/VariableTestSupport.h"
#include "engine/nodes/variable_array.h"

namespace SymScalarSimplification_test {

namespace {

using algebra_test::AgreeAtRandomPoints;
using algebra_test::Deep;
using algebra_test::Text;
using variable_test::IntermediateOf;
using variable_test::UserVariable;

constexpr double kSimplificationPi = 3.141592653589793;

SymScalar P(const SymScalar& base, int n) {
  return pow(base, SymScalar(n));
}

// The value of the expression with the variables set to the values, freshly evaluated.
double SimplifiedAt(const SymScalar& e, const std::vector<SymScalar>& variables,
                    const std::vector<double>& values) {
  std::vector<ZQReal> v;
  for (double d : values) v.push_back(ZQReal(d));
  return e.ValueAtMany(variables.data(), v.data(), static_cast<int>(variables.size())).value;
}

// Multiplicity -> total degree in x of the factors raised to it, read off a product of powers
// of polynomials in x (a number factor contributes nothing).
std::map<int, int> Multiplicities(const SymScalar& factored, const SymScalar& x) {
  std::map<int, int> degrees;
  std::function<void(const SymScalar&)> add = [&](const SymScalar& f) {
    const RValue* node = f.Node();
    if (node->TypeCode() == CodeOf(NodeKind::Product)) {
      // Peeled off the product one factor at a time.
      SymScalar rest = f;
      while (rest.Node()->TypeCode() == CodeOf(NodeKind::Product)) {
        add(rest.Node()->LastOperand());
        rest = rest.Node()->AllButLastOperand();
      }
      add(rest);
      return;
    }
    int multiplicity = 1;
    SymScalar base = f;
    if (node->TypeCode() == CodeOf(NodeKind::Power)) {
      multiplicity = static_cast<int>(node->Operand2().Value().value);
      base = node->Operand1();
    }
    const int degree = base.Node()->Degree(x);
    if (degree > 0) degrees[multiplicity] += degree;
  };
  add(factored);
  return degrees;
}

class SymScalarSimplification : public ::testing::Test {
 protected:
  SymScalar x = UserVariable(L"x", 0.3);
  SymScalar y = UserVariable(L"y", 1.2);
};

TEST_F(SymScalarSimplification, DerivativesAgreeWithFiniteDifferences) {
  const SymScalar v = IntermediateOf(L"v", P(x, 2) + y);
  struct Case {
    const char* name;
    SymScalar f;
  };
  const Case cases[] = {
      {"x^3 y + x y^2", P(x, 3) * y + x * P(y, 2)},
      {"x / (1 + x^2)", x / (SymScalar(1) + P(x, 2))},
      {"sqrt(x^2 + y^2) y", sqrt(P(x, 2) + P(y, 2)) * y},
      {"(x + y)^-2 x", P(x + y, -2) * x},
      {"v^3 / (1 + v^2), v = x^2 + y", P(v, 3) / (SymScalar(1) + P(v, 2))},
  };
  const std::vector<SymScalar> variables = {x, y};
  const double points[][2] = {{0.3, 1.2}, {-0.7, 0.4}, {1.9, 2.5}};
  constexpr double h = 1e-5;
  for (const Case& c : cases) {
    const SymScalar dx = c.f.Differentiate(x);
    const SymScalar dy = c.f.Differentiate(y);
    for (const auto& p : points) {
      const double wantX = (SimplifiedAt(c.f, variables, {p[0] + h, p[1]}) -
                            SimplifiedAt(c.f, variables, {p[0] - h, p[1]})) /
                           (2 * h);
      const double wantY = (SimplifiedAt(c.f, variables, {p[0], p[1] + h}) -
                            SimplifiedAt(c.f, variables, {p[0], p[1] - h})) /
                           (2 * h);
      const double scale = 1e-6 * std::max({1.0, std::fabs(wantX), std::fabs(wantY)});
      EXPECT_NEAR(SimplifiedAt(dx, variables, {p[0], p[1]}), wantX, scale) << c.name << " d/dx";
      EXPECT_NEAR(SimplifiedAt(dy, variables, {p[0], p[1]}), wantY, scale) << c.name << " d/dy";
    }
  }
  // A constant in x differentiates to zero.
  EXPECT_TRUE(Deep(SymScalar(P(y, 3) + SymScalar(5)).Differentiate(x)).IsZero());
}

TEST_F(SymScalarSimplification, SubstitutionReplacesAndNormalisesAndLeavesTheInputAlone) {
  const SymScalar f = P(x, 2) * y + sin(x);
  const CEString before = Text(f);
  const SymScalar s = f.Substitute(x, P(y, 2) + SymScalar(1), false);
  EXPECT_EQ(Text(f), before);
  EXPECT_FALSE(s.Contains(x, true));
  for (double yv : {-1.5, 0.2, 2.0}) {
    const double xv = yv * yv + 1;
    EXPECT_NEAR(SimplifiedAt(s, {y}, {yv}), xv * xv * yv + std::sin(xv), 1e-12) << yv;
  }
  // Already normal: normalising again changes nothing.
  EXPECT_EQ(Text(Deep(s)), Text(s));
}

TEST_F(SymScalarSimplification, ReevaluateAndNamedValuesRefreshTheWholeTree) {
  SymScalar w = UserVariable(L"w", 10.0);
  const SymScalar v = IntermediateOf(L"v", x + SymScalar(1));
  SymScalar f = x * y + w * v;

  SymScalar(x).SetValue(ZQReal(2.0));
  f.Reevaluate();
  EXPECT_DOUBLE_EQ(f.Value().value, 2.0 * 1.2 + 10.0 * 3.0);

  variable_array named;
  named.resize(4);
  named.set_variable(0, UserVariable(L"x", 4.0));
  named.set_variable(1, UserVariable(L"y", 3.0));
  named.set_variable(2, UserVariable(L"x", 5.0));  // a later entry of the same name wins
  named.set_variable(3, UserVariable(L"z", 7.0));  // names nothing in the expression
  const SymScalar result = f.AssignNamedValues(named);
  EXPECT_DOUBLE_EQ(f.Value().value, 5.0 * 3.0 + 10.0 * 6.0);
  EXPECT_DOUBLE_EQ(result.Value().value, f.Value().value);
  EXPECT_DOUBLE_EQ(static_cast<const RVVariable*>(x.Node())->OwnValue().value, 5.0);
  EXPECT_DOUBLE_EQ(static_cast<const RVVariable*>(w.Node())->OwnValue().value, 10.0);
}

TEST_F(SymScalarSimplification, CommonFactorIsTakenOutOfSums) {
  const SymScalar f = Deep(SymScalar(6) * P(x, 2) * y + SymScalar(4) * x * P(y, 2));
  const SymScalar factored = f.FactorOutCommonFactor();
  EXPECT_TRUE(AgreeAtRandomPoints(factored, f, {x, y}));
  ASSERT_EQ(factored.Node()->TypeCode(), CodeOf(NodeKind::Product)) << Text(factored);
  // 2 x y (3 x + 2 y): the factor left in the sum is of degree 1 in each variable.
  EXPECT_EQ(Multiplicities(factored, x), (std::map<int, int>{{1, 2}})) << Text(factored);

  // Nothing shared, or not a sum: the very expression.
  const SymScalar plain = Deep(x + y);
  EXPECT_EQ(plain.FactorOutCommonFactor().Node(), plain.Node());
  const SymScalar product = Deep(x * y);
  EXPECT_EQ(product.FactorOutCommonFactor().Node(), product.Node());
}

TEST_F(SymScalarSimplification, SquareFreeFactorisationFindsTheMultiplicities) {
  struct Case {
    const char* name;
    SymScalar product;  // the factored form, expanded below
    std::map<int, int> want;
  };
  const Case cases[] = {
      {"(x-1)^2 (x+2)", P(x - SymScalar(1), 2) * (x + SymScalar(2)), {{1, 1}, {2, 1}}},
      {"(x+1)^3 (x-2)^2 x",
       P(x + SymScalar(1), 3) * P(x - SymScalar(2), 2) * x,
       {{1, 1}, {2, 1}, {3, 1}}},
      {"2 (x^2+1)^2", SymScalar(2) * P(P(x, 2) + SymScalar(1), 2), {{2, 2}}},
      {"(x-y)^2 (x+y)", P(x - y, 2) * (x + y), {{1, 1}, {2, 1}}},
  };
  for (const Case& c : cases) {
    SymScalar f = Deep(c.product);
    f.Expand();
    ASSERT_EQ(f.Node()->TypeCode(), CodeOf(NodeKind::Sum)) << c.name;
    const SymScalar factored = f.SquareFreeFactor(x);
    EXPECT_TRUE(AgreeAtRandomPoints(factored, f, {x, y})) << c.name << ": " << Text(factored);
    EXPECT_EQ(Multiplicities(factored, x), c.want) << c.name << ": " << Text(factored);
  }
  // Square-free already, or not a sum: unchanged.
  const SymScalar squareFree = Deep(P(x, 2) + SymScalar(1));
  EXPECT_EQ(squareFree.SquareFreeFactor(x).Node(), squareFree.Node());
  const SymScalar power = P(x, 3);
  EXPECT_EQ(power.SquareFreeFactor(x).Node(), power.Node());
}

TEST_F(SymScalarSimplification, FactorSquareFreeOfRationalExpressions) {
  struct Case {
    const char* name;
    SymScalar f;
  };
  SymScalar square = Deep(P(x - SymScalar(1), 2));
  square.Expand();
  SymScalar content = Deep(SymScalar(2) * y * P(x + SymScalar(3), 2));
  content.Expand();
  const Case cases[] = {
      {"x^2 - 2x + 1", square},
      {"2 y x^2 + 12 y x + 18 y", content},
      {"x^2 - 2x + 1 + 1/x", Deep(square + Reciprocal(x))},
  };
  for (const Case& c : cases) {
    const SymScalar factored = c.f.FactorSquareFree(false, false);
    EXPECT_TRUE(AgreeAtRandomPoints(factored, c.f, {x, y})) << c.name << ": " << Text(factored);
  }
  EXPECT_EQ(Multiplicities(square.FactorSquareFree(false, false), x), (std::map<int, int>{{2, 1}}));
  const SymScalar notASum = Deep(x * y);
  EXPECT_EQ(notASum.FactorSquareFree(false, false).Node(), notASum.Node());
}

TEST_F(SymScalarSimplification, ApproximationsAreTheTaylorPolynomials) {
  // f = x^2 y + 1 / (1 + x) around (x0, y0) = (0.3, 1.2).
  const SymScalar f = P(x, 2) * y + Reciprocal(SymScalar(1) + x);
  const double x0 = 0.3, y0 = 1.2;
  const double f0 = x0 * x0 * y0 + 1 / (1 + x0);
  const double fx = 2 * x0 * y0 - 1 / ((1 + x0) * (1 + x0)), fy = x0 * x0;
  const double fxx = 2 * y0 + 2 / ((1 + x0) * (1 + x0) * (1 + x0)), fxy = 2 * x0, fyy = 0;
  const std::vector<SymScalar> variables = {x, y};

  EXPECT_EQ(f.Approximate(0).Node()->TypeCode(), CodeOf(NodeKind::Real));
  EXPECT_NEAR(f.Approximate(0).Value().value, f0, 1e-12);
  EXPECT_EQ(f.Approximate(5).Node(), f.Node());
  const SymScalar linear = f.Approximate(1);
  const SymScalar quadratic = f.Approximate(2);
  for (const auto& d : {std::pair{0.1, -0.2}, std::pair{-0.4, 0.3}}) {
    const double dx = d.first, dy = d.second;
    const double wantLinear = f0 + fx * dx + fy * dy;
    const double wantQuadratic =
        wantLinear + 0.5 * fxx * dx * dx + fxy * dx * dy + 0.5 * fyy * dy * dy;
    EXPECT_NEAR(SimplifiedAt(linear, variables, {x0 + dx, y0 + dy}), wantLinear, 1e-12);
    EXPECT_NEAR(SimplifiedAt(quadratic, variables, {x0 + dx, y0 + dy}), wantQuadratic, 1e-12);
  }

  // An excluded variable is held at its value.
  static_cast<RVVariable*>(y.Node())->SetExcluded(true);
  const SymScalar partial = f.LinearApproximation();
  EXPECT_NEAR(SimplifiedAt(partial, variables, {x0 + 0.1, y0 + 0.5}), f0 + fx * 0.1, 1e-12);
}

TEST_F(SymScalarSimplification, ApproximationsUseTheCurrentValuesNotStaleCaches) {
  const SymScalar f = P(x, 3);
  SymScalar(x).SetValue(ZQReal(2.0));  // every cache of f still says x = 0.3
  const SymScalar linear = f.LinearApproximation();
  // 8 + 12 (x - 2), checked at x = 2.5.
  EXPECT_NEAR(SimplifiedAt(linear, {x}, {2.5}), 8.0 + 12.0 * 0.5, 1e-12);
}

TEST(QuadrantAngle, NearestQuarterTurn) {
  const double q = 0.7853981633974483;
  struct Case {
    double angle;
    double want;
  };
  const Case cases[] = {
      {-kSimplificationPi / 2, 3 * kSimplificationPi / 2},
      {7.0, 0.0},
      {kSimplificationPi / 2, kSimplificationPi / 2},
      {7 * q, 0.0},
      {5 * q, kSimplificationPi},
      {3 * q, kSimplificationPi / 2},
      {q, 0.0},
      {2 * kSimplificationPi, 0.0},
      {-2.0, 3 * kSimplificationPi / 2},
      {-100.0, 0.0},
      {4 * kSimplificationPi + 3.0, kSimplificationPi},
      {0.0, 0.0},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(QuadrantAngle(ZQReal(c.angle)).Value().value, c.want, 1e-12) << c.angle;
  // No finite angle, or one so large that turning it back step by step would never end.
  EXPECT_TRUE(QuadrantAngle(ZQReal(ZQReal::PlusInfinity)).IsZero());
  EXPECT_TRUE(QuadrantAngle(ZQReal(ZQReal::Indeterminate)).IsZero());
  const double big = QuadrantAngle(ZQReal(1e300)).Value().value;
  EXPECT_TRUE(big == 0.0 || std::fabs(big - kSimplificationPi / 2) < 1e-12 ||
              std::fabs(big - kSimplificationPi) < 1e-12 ||
              std::fabs(big - 3 * kSimplificationPi / 2) < 1e-12);

  SymScalar angle = UserVariable(L"t", 1.4);
  angle.BindToQuadrantAngle();
  EXPECT_NEAR(angle.Node()->ComputeValue().value, kSimplificationPi / 2, 1e-12);
}

TEST(AngleConversions, DegreesRadiansAndAngleValues) {
  EXPECT_NEAR(DegreesToRadians(SymScalar(90)).Value().value, kSimplificationPi / 2, 1e-12);
  EXPECT_NEAR(RadiansToDegrees(Pi()).Value().value, 180.0, 1e-12);
  const SymScalar t = UserVariable(L"t", 0.25);
  EXPECT_NEAR(RadiansToDegrees(DegreesToRadians(t)).Value().value, 0.25, 1e-12);
  struct Case {
    std::uint8_t flags;
    double want;
  };
  const Case cases[] = {{0, 90.0},
                        {AngleValue::kDegrees, kSimplificationPi / 2},
                        {AngleValue::kSupplementary, kSimplificationPi - 90.0},
                        {AngleValue::kDegrees | AngleValue::kSupplementary, kSimplificationPi / 2}};
  for (const Case& c : cases) {
    const AngleValue a(SymScalar(90), c.flags);
    EXPECT_NEAR(a.RadiansExpression().Value().value, c.want, 1e-12) << int(c.flags);
    EXPECT_NEAR(a.RadiansExpression().Value().value, a.Radians().value, 1e-12) << int(c.flags);
  }
}

TEST(QuotientToTan, SineOverCosineAndBack) {
  const SymScalar a = UserVariable(L"a", 0.4);
  const SymScalar b = UserVariable(L"b", 1.1);
  struct Case {
    const char* name;
    SymScalar f;
    double want;  // NaN: unchanged
  };
  const Case cases[] = {
      {"-sin(a)/cos(a)", Deep(SymScalar(-1) * sin(a) / cos(a)), std::tan(-0.4)},
      {"sin(a)/cos(a)", Deep(sin(a) / cos(a)), std::tan(0.4)},
      {"cos(a)/sin(a)", Deep(cos(a) / sin(a)), std::tan(kSimplificationPi / 2 - 0.4)},
      {"sin(a)/cos(b)", Deep(sin(a) / cos(b)), NAN},
  };
  for (const Case& c : cases) {
    const SymScalar t = c.f.QuotientToTan();
    if (std::isnan(c.want)) {
      EXPECT_EQ(t.Node(), c.f.Node()) << c.name;
      continue;
    }
    EXPECT_EQ(t.Node()->TypeCode(), CodeOf(NodeKind::Tan)) << c.name << ": " << Text(t);
    EXPECT_NEAR(t.Value().value, c.want, 1e-12) << c.name;
  }
}

// An expression with the assumptions given, in that order.
SymScalar Assuming(const SymScalar& expression, std::initializer_list<SymScalar> assumptions) {
  SymScalarList list;
  for (const SymScalar& assumption : assumptions) list.Append(assumption);
  return SymScalar(new RVExpressionWithAssumptions(expression, list));
}

TEST(TakeAssumptions, TheExpressionComesBackAndTheAssumptionsGoToTheList) {
  const SymScalar e = UserVariable(L"x") + SymScalar(1);
  const SymScalar first = UserVariable(L"p");
  const SymScalar second = UserVariable(L"q");
  SymScalarList list;
  list.Append(SymScalar(9));
  EXPECT_EQ(e.TakeAssumptions(list).Node(), e.Node());
  EXPECT_EQ(list.Count(), 1);

  const SymScalar assuming = Assuming(e, {first, second});
  EXPECT_EQ(assuming.TakeAssumptions(list).Node(), e.Node());
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list.ItemAt(1).Node(), first.Node());
  EXPECT_EQ(list.ItemAt(2).Node(), second.Node());

  // Converted to degrees, the expression changes and the assumptions stay.
  const SymScalar degrees = RadiansToDegrees(Assuming(Pi(), {first}));
  ASSERT_EQ(degrees.Node()->TypeCode(), CodeOf(NodeKind::ExpressionWithAssumptions));
  EXPECT_NEAR(degrees.Node()->Operand1().Value().value, 180.0, 1e-12);
  SymScalarList kept;
  degrees.TakeAssumptions(kept);
  ASSERT_EQ(kept.Count(), 1);
  EXPECT_EQ(kept.First()->Node(), first.Node());
}

TEST_F(SymScalarSimplification, FullSubstituteAndSimplifyFollowsItsOptions) {
  const SymScalar f = P(x, 2) * y + sin(x);
  SimplifyOptions approximate;
  approximate.approximate = 1;
  approximate.approximationOrder = 0;
  for (std::int32_t pass : {0, 2, 3, 4}) {
    approximate.pass = pass;
    EXPECT_EQ(f.FullSubstituteAndSimplify(approximate).Node(), f.Node()) << pass;
  }
  approximate.pass = 1;
  const SymScalar numeric = f.FullSubstituteAndSimplify(approximate);
  EXPECT_EQ(numeric.Node()->TypeCode(), CodeOf(NodeKind::Real));
  EXPECT_NEAR(numeric.Value().value, f.Value().value, 1e-12);
  approximate.approximationOrder = 1;
  const SymScalar linear = f.FullSubstituteAndSimplify(approximate);
  EXPECT_FALSE(linear.Contains(sin(x), false)) << Text(linear);
  EXPECT_NEAR(SimplifiedAt(linear, {x, y}, {0.3, 1.2}), f.Value().value, 1e-12);

  // The full and the partial passes keep the value and never change the input.
  for (std::uint8_t full : {0, 1}) {
    SimplifyOptions options;
    options.full = full;
    options.sizeLimit = 4;
    options.productLimit = 4;
    for (std::int32_t pass = 0; pass <= 4; ++pass) {
      options.pass = pass;
      const CEString before = Text(f);
      const SymScalar s = f.FullSubstituteAndSimplify(options);
      EXPECT_TRUE(AgreeAtRandomPoints(s, f, {x, y})) << int(full) << " " << pass;
      EXPECT_EQ(Text(f), before);
    }
  }
}

TEST_F(SymScalarSimplification, ARefusedComputationKeepsTheExpression) {
  // Far deeper than any walk accepts: the approximation cannot copy it.
  SymScalar deep = x;
  for (int i = 0; i < 10000; ++i) deep = deep * y + SymScalar(1);
  SimplifyOptions options;
  options.approximate = 1;
  options.approximationOrder = 1;
  options.pass = 1;
  const SymScalar kept = deep.FullSubstituteAndSimplify(options);
  EXPECT_EQ(kept.Node(), deep.Node());
}

}  // namespace

}  // namespace SymScalarSimplification_test
