// Tests of the derivative and evaluate-at kinds: performing or keeping the derivative, numeric
// values, substitution, printing and stream bodies.
#include "engine/nodes/DerivativeRValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>

#include "engine/core/EvaluationStamp.h"
#include "engine/nodes/EvaluateAtRValue.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/NodeMakers.h"
#include "engine/nodes/NodePrinter.h"
#include "engine/nodes/NodePrinting.h"
#include "engine/nodes/PowerRValue.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/tests/support/AlgebraTestSupport.h"
#include "engine/nodes/tests/support/StreamBodyChecks.h"
#include "engine/nodes/tests/support/VariableTestSupport.h"

namespace {

using algebra_test::AgreeAtRandomPoints;
using algebra_test::Deep;
using algebra_test::Int;
using algebra_test::Text;
using algebra_test::V;

SymScalar Diff(const SymScalar& f, const SymScalar& x) {
  return SymScalar(new DerivativeRValue(f, x));
}
SymScalar Delayed(const SymScalar& f, const SymScalar& x) {
  return SymScalar(new DelayedEvaluationDerivativeRValue(f, x));
}

// An equation as far as evaluation points look at one: type code 21 over the two sides, printed
// left "=" right; for the tests that do not need the equation kind itself.
class StandInEquation : public BinaryRValue {
 public:
  using BinaryRValue::BinaryRValue;
  std::int32_t TypeCode() const override { return CodeOf(NodeKind::Equal); }
  CEString PrintThrough(const NodePrinter& printer) const override {
    const auto* linear = dynamic_cast<const LinearPrinter*>(&printer);
    if (!linear) return BinaryRValue::PrintThrough(printer);
    return first_.Node()->PrintLinear(linear->Digits()) + L"=" +
           second_.Node()->PrintLinear(linear->Digits());
  }
  SymScalar MakeSameKind(const SymScalar& a, const SymScalar& b) const override {
    return SymScalar(new StandInEquation(a, b));
  }
  ZQReal ApplyNumeric(const ZQReal&, const ZQReal&) const override { return ZQReal(0.0); }
};

SymScalar At(const SymScalar& f, const SymScalar& x, const SymScalar& value) {
  return SymScalar(new EvaluateAtRValue(f, SymScalar(new StandInEquation(x, value))));
}

class DerivativeTest : public ::testing::Test {
 protected:
  SymScalar x = V(L"x", 2.0);
  SymScalar y = V(L"y", 0.5);
};

TEST_F(DerivativeTest, NormalisingPerformsTheDerivativeAndTheDelayedKindStays) {
  const SymScalar square = pow(x, Int(2));
  const SymScalar performed = Deep(Diff(square, x));
  EXPECT_FALSE(performed.ContainsType(CodeOf(NodeKind::Derivative)));
  EXPECT_TRUE(AgreeAtRandomPoints(performed, SymScalar(2) * x, {x}));
  const SymScalar delayed = Delayed(square, x);
  EXPECT_EQ(delayed.Node()->Normalize().Node(), delayed.Node());
  EXPECT_EQ(Deep(delayed).Node()->TypeCode(), CodeOf(NodeKind::DelayedEvaluationDerivative));
  EXPECT_TRUE(AgreeAtRandomPoints(static_cast<const DerivativeRValue*>(delayed.Node())->Perform(),
                                  SymScalar(2) * x, {x}));
}

// Parts free of the variable give 0, whatever their own rules would do with their operand:
// arccosh'(1) and the derivative of sqrt(0) are not finite.
TEST_F(DerivativeTest, ConstantPartsDifferentiateToZero) {
  const SymScalar zero(0), one(1);
  const SymScalar constants[] = {
      acosh(one),         acos(one),     asin(one),          sqrt(abs(x) * sqrt(zero)),
      acosh(y - y + one), log(zero) * y, pow(zero, Int(-1)),
  };
  for (const SymScalar& f : constants) {
    const SymScalar performed = Diff(f, x).Node()->Normalize();
    EXPECT_EQ(Text(performed), L"0") << Text(f);
  }
  // The same through the parts of a larger expression: 3 x^2 + acosh(1) x.
  const SymScalar mixed = Int(3) * pow(x, Int(2)) + acosh(one) * x;
  EXPECT_TRUE(AgreeAtRandomPoints(Diff(mixed, x).Node()->Normalize(), Int(6) * x, {x}));
}

// Random expressions in x and y, some of their parts constant in x (fixed seed): the performed
// derivative node agrees with SymScalar::Differentiate at random points, and is 0 exactly when
// the expression is free of x.
TEST_F(DerivativeTest, PerformedDerivativesAgreeWithDifferentiate) {
  std::mt19937 random(3403);
  const auto draw = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  const SymScalar one(1), zero(0);
  std::function<SymScalar(int)> build = [&](int depth) -> SymScalar {
    switch (depth <= 0 ? draw(4) : draw(11)) {
      case 0: return x;
      case 1: return y;
      case 2: return Int(draw(5) - 2);
      case 3: return acosh(one);
      case 4: return build(depth - 1) + build(depth - 1);
      case 5: return build(depth - 1) * build(depth - 1);
      case 6: return pow(build(depth - 1), Int(draw(3) + 2));
      case 7: return sin(build(depth - 1));
      case 8: return exp(build(depth - 1) / Int(4));
      case 9: return sqrt(abs(build(depth - 1)) * sqrt(zero)) + build(depth - 1);
      default: return acos(build(depth - 1) - build(depth - 1) + one);
    }
  };
  for (int round = 0; round < 60; ++round) {
    const SymScalar f = build(3);
    const SymScalar performed = Diff(f, x).Node()->Normalize();
    const SymScalar want = Deep(f.Differentiate(x));
    EXPECT_TRUE(AgreeAtRandomPoints(performed, want, {x, y})) << Text(f);
    if (!Deep(f).Contains(x, true)) {
      EXPECT_EQ(Text(performed), L"0") << Text(f);
    }
  }
}

TEST_F(DerivativeTest, DerivativesOfTheKindsKeepTheirVariable) {
  // d/dy diff(x y, x) = diff(d(x y)/dy, x); the same shape for the delayed kind.
  const SymScalar product = x * y;
  for (const SymScalar& node : {Diff(product, x), Delayed(product, x)}) {
    const SymScalar d = node.Node()->Derivative(y);
    EXPECT_EQ(d.Node()->TypeCode(), node.Node()->TypeCode());
    EXPECT_TRUE(
        AgreeAtRandomPoints(d.Node()->Operand1(), Deep(product.Node()->Derivative(y)), {x, y}));
    EXPECT_EQ(Text(d.Node()->Operand2()), L"x");
  }
}

TEST_F(DerivativeTest, NumericValueIsANumericDerivativeAtTheVariablesValue) {
  struct Case {
    const char* what;
    SymScalar f;
    double at, want;
  };
  const Case cases[] = {
      {"x^3", pow(x, Int(3)), 2.0, 12.0},
      {"x^2 y", pow(x, Int(2)) * y, -1.5, -1.5},
      {"1/x", pow(x, Int(-1)), 4.0, -1.0 / 16},
  };
  for (const Case& c : cases) {
    x.SetValue(ZQReal(c.at));
    EvaluationStamp::Advance();
    EXPECT_NEAR(Diff(c.f, x).Node()->CurrentValue().value, c.want, 1e-5) << c.what;
    EXPECT_NEAR(Delayed(c.f, x).Node()->CurrentValue().value, c.want, 1e-5) << c.what;
  }
}

TEST_F(DerivativeTest, EvaluateAtCarriesTheExpressionsValueAndDifferentiatesInside) {
  const SymScalar at = At(pow(x, Int(2)), x, Int(3));
  // The value of x^2 at the current x = 2, not at 3.
  EXPECT_EQ(at.Node()->ComputeValue(), ZQReal(4.0));
  const SymScalar d = at.Node()->Derivative(x);
  EXPECT_EQ(d.Node()->TypeCode(), CodeOf(NodeKind::EvaluateAt));
  EXPECT_TRUE(AgreeAtRandomPoints(d.Node()->Operand1(), SymScalar(2) * x, {x}));
  EXPECT_EQ(Text(at), Text(pow(x, Int(2))) + L"|x=3");
}

TEST_F(DerivativeTest, SubstitutingIntoTheDelayedKindWrapsItInAnEvaluationPoint) {
  const SymScalar delayed = Delayed(pow(x, Int(2)), x);
  for (const SymScalar& what : {x, y}) {
    const SymScalar s = delayed.Node()->Substitute(what, Int(3), true);
    ASSERT_EQ(s.Node()->TypeCode(), CodeOf(NodeKind::EvaluateAt));
    EXPECT_EQ(s.Node()->Operand1().Node(), delayed.Node());
    EXPECT_EQ(Text(s), L"diff(" + Text(pow(x, Int(2))) + L",x)|" + Text(what) + L"=3");
  }
}

TEST_F(DerivativeTest, PrintsInEveryTarget) {
  const SymScalar f = pow(x, Int(2));
  const SymScalar node = Diff(f, x);
  const CEString linear = L"diff(" + Text(f) + L",x)";
  EXPECT_EQ(node.Node()->PrintLinear(15), linear);
  EXPECT_EQ(Delayed(pow(x, Int(2)), x).Node()->PrintLinear(15), linear);
  EXPECT_EQ(node.Node()->PrintNSpire(0), L"d(" + f.Node()->PrintNSpire(0) + L",x)");
  EXPECT_EQ(node.Node()->PrintMathematica(0), linear);
  EXPECT_EQ(node.Node()->PrintMaple(0), linear);
  EXPECT_EQ(node.Node()->PrintC(), linear);
  EXPECT_EQ(node.Node()->PrintJava(0), linear);
  const MathMLContentOptions options{};
  EXPECT_EQ(node.Node()->PrintMathMLContent(options), L"<apply><diff/>" +
                                                          pow(x, Int(2)).ToMathMLContent(options) +
                                                          x.ToMathMLContent(options) + L"</apply>");
}

TEST_F(DerivativeTest, EvaluateAtContentMathMLIsALambdaAppliedToTheValue) {
  const MathMLContentOptions options{};
  const SymScalar f = pow(x, Int(2));
  const SymScalar at = At(f, x, Int(3));
  EXPECT_EQ(at.Node()->PrintMathMLContent(options),
            L"<apply><lambda><bvar>" + x.ToMathMLContent(options) + L"</bvar>" +
                f.ToMathMLContent(options) + L"</lambda>" + Int(3).ToMathMLContent(options) +
                L"</apply>");
  // Without an equation there is no point to apply to: the expression alone.
  const SymScalar bare(new EvaluateAtRValue(f, Int(3)));
  EXPECT_EQ(bare.Node()->PrintMathMLContent(options), f.ToMathMLContent(options));
}

TEST_F(DerivativeTest, StreamBodiesAreTheBinaryBody) {
  // The same bytes as a power over the same operands (and the same cached value) but for the
  // type code.
  const SymScalar f = x * y;
  const ZQReal value(1.0);
  const std::vector<std::uint8_t> power =
      variable_test::StreamBytes(SymScalar(new PowerRValue(f, x), value));
  for (const SymScalar& node : {SymScalar(new DerivativeRValue(f, x), value),
                                SymScalar(new DelayedEvaluationDerivativeRValue(f, x), value)}) {
    stream_body_checks::ExpectOnlyTypeCodeDiffers(variable_test::StreamBytes(node), power,
                                                  node.Node()->TypeCode(), CodeOf(NodeKind::Power));
    stream_body_checks::ExpectReadsBack(node);
  }
}

}  // namespace
