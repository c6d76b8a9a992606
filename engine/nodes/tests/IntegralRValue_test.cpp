// Tests of the integral kinds: Simpson values and their cache, derivatives, definite
// evaluation, expansion, printing in every target and stream bodies.
#include "engine/nodes/IntegralRValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>

#include "engine/core/AlgebraException.h"
#include "engine/core/EvaluationStamp.h"
#include "engine/nodes/CodeGenerator.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/NodePrinting.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/UnevaluatedSumRValue.h"
#include "engine/nodes/tests/support/AlgebraTestSupport.h"
#include "engine/nodes/tests/support/StreamBodyChecks.h"
#include "engine/nodes/tests/support/VariableTestSupport.h"

namespace {

using algebra_test::AgreeAtRandomPoints;
using algebra_test::Deep;
using algebra_test::Frac;
using algebra_test::Int;
using algebra_test::Text;
using algebra_test::V;

SymScalar Indefinite(const SymScalar& f, const SymScalar& x) {
  return SymScalar(new IndefiniteIntegralRValue(f, x));
}
SymScalar Definite(const SymScalar& f, const SymScalar& x, const SymScalar& a, const SymScalar& b) {
  return SymScalar(new IntegralRValue(f, x, a, b));
}
const IntegralRValue& AsDefinite(const SymScalar& s) {
  return static_cast<const IntegralRValue&>(*s.Node());
}

// Writes the integrals and sums as the generator's own calls.
class IntegralGenerator : public CodeGenerator {
 public:
  CEString FunctionName(const UnaryRValue&) override { return L"unused"; }
  void WriteIntermediateDefinition(const RVIntermediateVariable&, CodeIndent&) override {}
  CEString WriteIntegral(const RValue& integral) override {
    return L"quad<" + integral.PrintLinear(15) + L">";
  }
  CEString WriteUnevaluatedSum(const RValue& sum) override {
    return L"series<" + sum.PrintLinear(15) + L">";
  }
};

class IntegralTest : public ::testing::Test {
 protected:
  SymScalar x = V(L"x", 3.0);
  SymScalar t = V(L"t", 2.0);
};

TEST_F(IntegralTest, SimpsonValuesAgainstKnownIntegrals) {
  struct Case {
    const char* what;
    SymScalar f;
    double a, b, want, tolerance;
  };
  const double pi = std::acos(-1.0);
  const Case cases[] = {
      // Simpson's rule is exact for cubics.
      {"x^2 on [0,3]", pow(x, Int(2)), 0, 3, 9, 1e-12},
      {"x^3 on [-1,2]", pow(x, Int(3)), -1, 2, 3.75, 1e-12},
      {"x^2 on [1,1]", pow(x, Int(2)), 1, 1, 0, 1e-15},
      {"sin on [0,pi]", sin(x), 0, pi, 2, 1e-6},
      {"exp on [0,1]", exp(x), 0, 1, std::exp(1.0) - 1, 1e-8},
      {"1/x on [1,e]", pow(x, Int(-1)), 1, std::exp(1.0), 1, 1e-6},
      {"x^2 on [2,0]", pow(x, Int(2)), 2, 0, -8.0 / 3, 1e-12},
  };
  for (const Case& c : cases) {
    const SymScalar node = Definite(c.f, x, SymScalar(ZQReal(c.a)), SymScalar(ZQReal(c.b)));
    EvaluationStamp::Advance();
    EXPECT_NEAR(node.Node()->CurrentValue().value, c.want, c.tolerance) << c.what;
  }
  // The indefinite integral runs from 0 to the variable's current value.
  EvaluationStamp::Advance();
  EXPECT_NEAR(Indefinite(pow(x, Int(2)), x).Node()->CurrentValue().value, 9.0, 1e-12);
  x.SetValue(ZQReal(0.0));
  EvaluationStamp::Advance();
  EXPECT_EQ(Indefinite(pow(x, Int(2)), x).Node()->CurrentValue(), ZQReal(0.0));
}

TEST_F(IntegralTest, TheDefiniteValueIsComputedOncePerGeneration) {
  // The handle's value at construction is the first run; asking again in the same generation
  // samples nothing.
  const SymScalar node = Definite(pow(x, Int(2)), x, Int(0), t);
  EXPECT_EQ(AsDefinite(node).SimpsonRuns(), 1);
  EXPECT_NEAR(node.Node()->ComputeValue().value, 8.0 / 3, 1e-12);
  EXPECT_NEAR(node.Node()->ComputeValue().value, 8.0 / 3, 1e-12);
  EXPECT_EQ(AsDefinite(node).SimpsonRuns(), 1);
  t.SetValue(ZQReal(3.0));
  EvaluationStamp::Advance();
  EXPECT_NEAR(node.Node()->CurrentValue().value, 9.0, 1e-12);
  EXPECT_EQ(AsDefinite(node).SimpsonRuns(), 2);
}

TEST_F(IntegralTest, NestedIntegralsSampleWithinTheirAllowance) {
  // Two deep: each outer sample runs the inner rule, exact for these polynomials:
  // the integral of s^2/2 from 0 to 3.
  EvaluationStamp::Advance();
  const SymScalar twice = Indefinite(Indefinite(x, x), x);
  EXPECT_NEAR(twice.Node()->CurrentValue().value, 4.5, 1e-12);
  // A copy in the same generation keeps the value, as a new evaluation gives it.
  const SymScalar copy = twice.Node()->CopyTree();
  EXPECT_EQ(copy.Value(), twice.Node()->CurrentValue());
  EvaluationStamp::Advance();
  EXPECT_NEAR(copy.Node()->CurrentValue().value, 4.5, 1e-12);
  // Three deep would sample a million times: refused at the allowance instead, and the
  // allowance is whole again for the next integral.
  EXPECT_THROW(Indefinite(Indefinite(Indefinite(x, x), x), x), AlgebraException);
  EXPECT_THROW(Definite(Definite(Definite(Definite(x, x, Int(0), t), x, Int(0), t), x, Int(0), t),
                        x, Int(0), t),
               AlgebraException);
  EvaluationStamp::Advance();
  EXPECT_NEAR(Indefinite(Indefinite(x, x), x).Node()->CurrentValue().value, 4.5, 1e-12);
}

TEST_F(IntegralTest, Derivatives) {
  const SymScalar y = V(L"y", 0.5);
  const SymScalar f = x * y;
  // By its own variable, the integrand; by another, the integral of the integrand's
  // derivative (Leibniz's rule), and 0 when the integrand is free of it.
  EXPECT_EQ(Text(Indefinite(f, x).Node()->Derivative(x)), Text(f));
  const SymScalar byY = Indefinite(f, x).Node()->Derivative(y);
  ASSERT_EQ(byY.Node()->TypeCode(), CodeOf(NodeKind::IndefiniteIntegral));
  EXPECT_TRUE(AgreeAtRandomPoints(Deep(byY.Node()->Operand1()), x, {x, y}));
  EXPECT_TRUE(Indefinite(x, x).Node()->Derivative(y).IsZero());
  // With the limits and the integrand depending on t: the limits' terms plus the integral of
  // the integrand's derivative, t^3 + t^3/3 for t x^2 over [0, t].
  const SymScalar both = Definite(t * pow(x, Int(2)), x, Int(0), t);
  EXPECT_TRUE(
      AgreeAtRandomPoints(Deep(both.Node()->Derivative(t)), Int(4) * pow(t, Int(3)) / Int(3), {t}));
  // d/dt of the integral of f over [t^2, 3t] is 3 f(3t) - 2t f(t^2).
  const SymScalar node = Definite(pow(x, Int(2)), x, pow(t, Int(2)), Int(3) * t);
  const SymScalar want =
      Int(3) * pow(Int(3) * t, Int(2)) - Int(2) * t * pow(pow(t, Int(2)), Int(2));
  EXPECT_TRUE(AgreeAtRandomPoints(Deep(node.Node()->Derivative(t)), want, {t}));
}

TEST_F(IntegralTest, DefiniteEvaluation) {
  // x^2 over [1, t] is (t^3 - 1)/3; exp(x^2) has no rule and stays.
  const SymScalar node = Definite(pow(x, Int(2)), x, Int(1), t);
  const SymScalar closed = AsDefinite(node).Evaluate();
  EXPECT_FALSE(closed.ContainsType(CodeOf(NodeKind::Integral)));
  EXPECT_TRUE(AgreeAtRandomPoints(closed, (pow(t, Int(3)) - Int(1)) / Int(3), {t}));
  const SymScalar open = Definite(exp(pow(x, Int(2))), x, Int(0), Int(1));
  EXPECT_EQ(AsDefinite(open).Evaluate().Node(), open.Node());
}

SymScalar R(double value) {
  return SymScalar(ZQReal(value));
}

// Simpson's rule with so many intervals that, away from poles, it is exact to about 1e-9.
double FineSimpson(const SymScalar& f, const SymScalar& x, double a, double b) {
  return SimpsonIntegral(f, x, ZQReal(a), ZQReal(b), 2000).value;
}

struct LimitCase {
  const char* what;
  std::function<SymScalar(const SymScalar& x)> integrand;
  double a, b;
};

// The logarithm forms of 1/u where u < 0 between the limits: finite, and the integral's value.
const LimitCase kNegativeArguments[] = {
    {"1/(-2x^2-8x-6)", [](auto& x) { return pow(Int(-2) * x * x - Int(8) * x - Int(6), Int(-1)); },
     -0.54, 1.22},
    {"-1/x", [](auto& x) { return -pow(x, Int(-1)); }, -2.07, -0.42},
    {"1/(2x+1)", [](auto& x) { return pow(Int(2) * x + Int(1), Int(-1)); }, -3, -1},
    {"1/(x^2-1)", [](auto& x) { return pow(x * x - Int(1), Int(-1)); }, -3, -2},
    {"1/(x^2-1) between the roots", [](auto& x) { return pow(x * x - Int(1), Int(-1)); }, -0.5,
     0.7},
    {"x/(x^2-1)", [](auto& x) { return x * pow(x * x - Int(1), Int(-1)); }, -3, -2},
    {"1/sqrt(x^2-1)", [](auto& x) { return pow(x * x - Int(1), Frac(-1, 2)); }, -3, -2},
    {"tan(x)", [](auto& x) { return tan(x); }, 2, 3},
    {"tan(2x+1)", [](auto& x) { return tan(Int(2) * x + Int(1)); }, 0.5, 1.2},
};

// Limits with a pole of the integrand between them (or at one): no closed form is taken.
const LimitCase kAcrossPoles[] = {
    {"1/x", [](auto& x) { return pow(x, Int(-1)); }, -1, 1},
    {"1/x to the pole", [](auto& x) { return pow(x, Int(-1)); }, 0, 1},
    {"1/(x^2-1)", [](auto& x) { return pow(x * x - Int(1), Int(-1)); }, 0, 2},
    {"1/(x+1)^2", [](auto& x) { return pow(x * x + Int(2) * x + Int(1), Int(-1)); }, -2, 0},
    {"tan(x)", [](auto& x) { return tan(x); }, 1, 2},
    // Two poles, pi/2 and 3 pi/2: the cosine has the same sign at both ends.
    {"tan(x) over two poles", [](auto& x) { return tan(x); }, 1, 5},
};

TEST_F(IntegralTest, LogarithmFormsHoldWhereTheArgumentIsNegative) {
  for (const LimitCase& c : kNegativeArguments) {
    const SymScalar f = Deep(c.integrand(x));
    const SymScalar closed = AsDefinite(Definite(f, x, R(c.a), R(c.b))).Evaluate();
    ASSERT_FALSE(closed.ContainsType(CodeOf(NodeKind::Integral))) << c.what;
    const ZQReal got = closed.Node()->ComputeValue();
    ASSERT_TRUE(got.IsFinite()) << c.what << ": " << Text(closed);
    EXPECT_NEAR(got.value, FineSimpson(f, x, c.a, c.b), 1e-9) << c.what << ": " << Text(closed);
  }
  for (const LimitCase& c : kAcrossPoles) {
    const SymScalar node = Definite(Deep(c.integrand(x)), x, R(c.a), R(c.b));
    EXPECT_EQ(AsDefinite(node).Evaluate().Node(), node.Node()) << c.what;
  }
  // The antiderivative itself keeps its printed form, log(2x+1)/2.
  const SymScalar antiderivative =
      static_cast<const IndefiniteIntegralRValue&>(
          *Indefinite(Deep(pow(Int(2) * x + Int(1), Int(-1))), x).Node())
          .Integrate(0);
  EXPECT_EQ(Text(Deep(antiderivative)), Text(Deep(log(Int(2) * x + Int(1)) / Int(2))));
}

// Random 1/u, x/Q, 1/Q, 1/sqrt(Q) and tangent integrands over random limits (fixed seed): where
// no pole lies between the limits the closed form's value is the fine Simpson value; where one
// does the node is kept.
TEST_F(IntegralTest, RandomDefiniteIntegralsAgainstSimpson) {
  std::mt19937 random(3401);
  std::uniform_int_distribution<int> coefficient(-5, 5);
  std::uniform_real_distribution<double> limit(-4.0, 4.0);
  int closedForms = 0, kept = 0;
  for (int round = 0; round < 100; ++round) {
    const int kind = round % 5;
    int p = coefficient(random), q = coefficient(random), r = coefficient(random);
    if (p == 0) p = 1;
    const double a = limit(random), b = limit(random);
    const SymScalar quadratic = Int(p) * x * x + Int(q) * x + Int(r);
    SymScalar f;
    // The function whose zeros are the poles (for the root form: where it must stay positive).
    std::function<double(double)> denominator;
    switch (kind) {
      case 0:
        f = Int(q == 0 ? 3 : q) * pow(Int(p) * x + Int(r), Int(-1));
        denominator = [=](double u) { return p * u + r; };
        break;
      case 1:
      case 2:
        f = (kind == 1 ? x : Int(1)) * pow(quadratic, Int(-1));
        denominator = [=](double u) { return (p * u + q) * u + r; };
        break;
      case 3:
        f = pow(quadratic, Frac(-1, 2));
        denominator = [=](double u) { return (p * u + q) * u + r; };
        break;
      default:
        f = tan(Int(p) * x + Int(r));
        denominator = [=](double u) { return std::cos(p * u + r); };
        break;
    }
    f = Deep(f);
    const double lo = std::min(a, b), hi = std::max(a, b);
    // Sampled finely enough that no two sign changes fall between neighbours; limits near a
    // pole, where the reference itself is poor, are skipped.
    bool pole = false, near = false;
    double before = denominator(lo);
    for (int i = 1; i <= 2000; ++i) {
      const double now = denominator(lo + (hi - lo) * i / 2000.0);
      pole = pole || before * now <= 0.0;
      near = near || std::fabs(now) < 0.05;
      before = now;
    }
    // 1/sqrt(Q) is not real where Q < 0; a double root is a pole without a change of sign.
    if (kind == 3 && (pole || denominator(lo) < 0.0)) continue;
    if (kind != 0 && kind != 4 && q * q == 4 * p * r && -q / (2.0 * p) >= lo &&
        -q / (2.0 * p) <= hi)
      pole = true;
    if (near && !pole) continue;
    const SymScalar node = Definite(f, x, R(a), R(b));
    const SymScalar closed = AsDefinite(node).Evaluate();
    if (pole) {
      EXPECT_EQ(closed.Node(), node.Node()) << Text(f) << " on " << a << ", " << b;
      ++kept;
      continue;
    }
    ASSERT_FALSE(closed.ContainsType(CodeOf(NodeKind::Integral))) << Text(f);
    const double want = FineSimpson(f, x, a, b);
    EXPECT_NEAR(closed.Node()->ComputeValue().value, want, 1e-7 * std::max(1.0, std::fabs(want)))
        << Text(f) << " on " << a << ", " << b << ": " << Text(closed);
    ++closedForms;
  }
  EXPECT_GT(closedForms, 30);
  EXPECT_GT(kept, 20);
}

TEST_F(IntegralTest, ExpansionOverASumIntegrand) {
  const SymScalar sum = Deep(pow(x, Int(2)) + sin(x));
  ASSERT_EQ(sum.Node()->TypeCode(), CodeOf(NodeKind::Sum));
  const SymScalar definite = Definite(sum, x, Int(0), t);
  EXPECT_TRUE(definite.Node()->NeedsExpansion());
  EXPECT_FALSE(definite.Node()->IsExpanded());
  const SymScalar split = definite.Node()->Expand();
  EXPECT_TRUE(split.ContainsType(CodeOf(NodeKind::Integral)));
  EvaluationStamp::Advance();
  EXPECT_NEAR(split.Node()->CurrentValue().value, 8.0 / 3 + 1 - std::cos(2.0), 1e-6);
  const SymScalar integrated = Indefinite(sum, x).Node()->Expand();
  EXPECT_FALSE(integrated.ContainsType(CodeOf(NodeKind::IndefiniteIntegral)));
  EXPECT_TRUE(AgreeAtRandomPoints(integrated, pow(x, Int(3)) / Int(3) - cos(x), {x}));
  EXPECT_TRUE(Indefinite(sin(x), x).Node()->IsExpanded());
}

TEST_F(IntegralTest, PrintsInEveryTarget) {
  const SymScalar indefinite = Indefinite(x, x);
  const SymScalar definite = Definite(x, x, Int(0), Int(1));
  const RValue& i = *indefinite.Node();
  const RValue& d = *definite.Node();
  EXPECT_EQ(i.PrintLinear(15), L"integrate(x,x)");
  EXPECT_EQ(d.PrintLinear(15), L"integrate(x,x,0,1)");
  EXPECT_EQ(i.PrintMathematica(0), L"Integrate[x,x]");
  EXPECT_EQ(d.PrintMathematica(0), L"Integrate[x,{x,0,1}]");
  EXPECT_EQ(i.PrintMaple(0), L"int(x,x)");
  EXPECT_EQ(d.PrintMaple(0), L"int(x,x=0..1)");
  for (const CEString& text : {d.PrintMuPAD(0), d.PrintDerive(0), d.PrintNSpire(0)})
    EXPECT_EQ(text, L"int(x,x,0,1)");
  for (const CEString& text : {i.PrintMuPAD(0), i.PrintDerive(0), i.PrintNSpire(0)})
    EXPECT_EQ(text, L"int(x,x)");
  // Maxima's int is no integral.
  EXPECT_EQ(d.PrintMaxima(0), L"integrate(x,x,0,1)");
  EXPECT_EQ(i.PrintMaxima(0), L"integrate(x,x)");
  EXPECT_EQ(d.PrintC(), L"integrate(x,x,0,1)");
  EXPECT_EQ(i.PrintJava(0), L"integrate(x,x)");
  IntegralGenerator generator;
  EXPECT_EQ(d.PrintWith(generator), L"quad<integrate(x,x,0,1)>");
  EXPECT_EQ(i.PrintWith(generator), L"quad<integrate(x,x,0,x)>");
  const MathMLContentOptions options{};
  const CEString mx = x.ToMathMLContent(options);
  EXPECT_EQ(i.PrintMathMLContent(options),
            L"<apply><int/><bvar>" + mx + L"</bvar>" + mx + L"</apply>");
  EXPECT_EQ(d.PrintMathMLContent(options),
            L"<apply><int/><bvar>" + mx + L"</bvar><lowlimit>" + Int(0).ToMathMLContent(options) +
                L"</lowlimit><uplimit>" + Int(1).ToMathMLContent(options) + L"</uplimit>" + mx +
                L"</apply>");
}

TEST_F(IntegralTest, StreamBodiesReadBack) {
  const SymScalar y = V(L"y", 0.5);
  const ZQReal value(1.0);
  const SymScalar definite(new IntegralRValue(x * y, x, Int(0), t), value);
  const SymScalar series(new UnevaluatedSumRValue(x * y, x, Int(0), t), value);
  // Both are the four-operand body: the bytes differ in the type code only.
  stream_body_checks::ExpectOnlyTypeCodeDiffers(
      variable_test::StreamBytes(definite), variable_test::StreamBytes(series),
      CodeOf(NodeKind::Integral), CodeOf(NodeKind::UnevaluatedSum));
  for (const SymScalar& node :
       {definite, series, SymScalar(new IndefiniteIntegralRValue(x * y, x))})
    stream_body_checks::ExpectReadsBack(node);
}

}  // namespace
