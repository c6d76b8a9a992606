// Tests of unevaluated sums: closed forms against brute-force sums, sums written out, numeric
// values with their bounds, printing and derivatives.
#include "engine/nodes/UnevaluatedSumRValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/core/EvaluationStamp.h"
#include "engine/nodes/CodeGenerator.h"
#include "engine/nodes/IntegralRValue.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/NodePrinting.h"
#include "engine/nodes/RVInfiniteNumber.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/tests/support/AlgebraTestSupport.h"
#include "engine/nodes/tests/support/FunctionTestSupport.h"

namespace {

using algebra_test::Frac;
using algebra_test::Int;
using algebra_test::Text;
using algebra_test::V;

SymScalar Series(const SymScalar& f, const SymScalar& k, const SymScalar& a, const SymScalar& b) {
  return SymScalar(new UnevaluatedSumRValue(f, k, a, b));
}
SymScalar Evaluated(const SymScalar& node) {
  return static_cast<const UnevaluatedSumRValue*>(node.Node())->Evaluate();
}
bool Unevaluated(const SymScalar& s) {
  return s.ContainsType(CodeOf(NodeKind::UnevaluatedSum));
}

class SeriesGenerator : public CodeGenerator {
 public:
  CEString FunctionName(const UnaryRValue&) override { return L"unused"; }
  void WriteIntermediateDefinition(const RVIntermediateVariable&, CodeIndent&) override {}
  CEString WriteUnevaluatedSum(const RValue& sum) override {
    return L"series<" + sum.PrintLinear(15) + L">";
  }
};

class UnevaluatedSumTest : public ::testing::Test {
 protected:
  SymScalar k = V(L"k", 0.0);
  SymScalar n = V(L"n", 10.0);

  // The closed form of the sum from a to n, valued at each upper bound, against the terms
  // added one by one.
  void ExpectClosedForm(const char* what, const SymScalar& f, int a,
                        const std::function<double(double)>& term) {
    const SymScalar closed = Evaluated(Series(f, k, Int(a), n));
    ASSERT_FALSE(Unevaluated(closed)) << what << " gave " << Text(closed);
    for (int upper : {a + 16, a + 23, a + 40}) {
      double want = 0;
      for (int j = a; j <= upper; ++j) want += term(j);
      const ZQReal got = closed.ValueAt(n, ZQReal(upper));
      ASSERT_TRUE(got.IsFinite()) << what << " to " << upper;
      EXPECT_NEAR(got.value, want, 1e-9 * std::max(1.0, std::fabs(want)))
          << what << " to " << upper;
    }
  }
};

TEST_F(UnevaluatedSumTest, PowersOfTheIndexAgainstBruteForce) {
  for (int m = 1; m <= 7; ++m) {
    const std::string what = "k^" + std::to_string(m);
    ExpectClosedForm(what.c_str(), pow(k, Int(m)), 1, [m](double j) { return std::pow(j, m); });
    ExpectClosedForm(what.c_str(), pow(k, Int(m)), -3, [m](double j) { return std::pow(j, m); });
  }
  ExpectClosedForm("k", k, 1, [](double j) { return j; });
  ExpectClosedForm("5", SymScalar(5), 2, [](double) { return 5.0; });
  ExpectClosedForm("3 k^2", Int(3) * pow(k, Int(2)), 0, [](double j) { return 3 * j * j; });
  ExpectClosedForm("k + k^3", k + pow(k, Int(3)), 1, [](double j) { return j + j * j * j; });
}

TEST_F(UnevaluatedSumTest, GeometricAndTranscendentalSums) {
  ExpectClosedForm("2^k", pow(Int(2), k), 0, [](double j) { return std::pow(2.0, j); });
  ExpectClosedForm("(1/3)^k", pow(Frac(1, 3), k), 2, [](double j) { return std::pow(1 / 3.0, j); });
  ExpectClosedForm("2^(3k+1)", pow(Int(2), Int(3) * k + Int(1)), 0,
                   [](double j) { return std::pow(2.0, 3 * j + 1); });
  ExpectClosedForm("exp(k/2)", exp(Frac(1, 2) * k), 1, [](double j) { return std::exp(j / 2); });
  ExpectClosedForm("sinh(k/4)", sinh(Frac(1, 4) * k), 1, [](double j) { return std::sinh(j / 4); });
  ExpectClosedForm("cosh(k/4+1)", cosh(Frac(1, 4) * k + Int(1)), 1,
                   [](double j) { return std::cosh(j / 4 + 1); });
  ExpectClosedForm("sin(k)", sin(k), 1, [](double j) { return std::sin(j); });
  ExpectClosedForm("sin(2k+1)", sin(Int(2) * k + Int(1)), 0,
                   [](double j) { return std::sin(2 * j + 1); });
  ExpectClosedForm("cos(k/3-2)", cos(Frac(1, 3) * k - Int(2)), 1,
                   [](double j) { return std::cos(j / 3 - 2); });
}

TEST_F(UnevaluatedSumTest, SlopesAtMultiplesOfPiStayDefined) {
  // sin(a1) or cos(a1) - 1 vanishes there; the sums are then constant or alternating.
  const double pi = std::acos(-1.0);
  ExpectClosedForm("sin(pi k + 1/2)", sin(Pi() * k + Frac(1, 2)), 1,
                   [pi](double j) { return std::sin(pi * j + 0.5); });
  ExpectClosedForm("cos(2 pi k + 1)", cos(Int(2) * Pi() * k + Int(1)), 1,
                   [pi](double j) { return std::cos(2 * pi * j + 1); });
  ExpectClosedForm("cos(3 pi k)", cos(Int(3) * Pi() * k), 0,
                   [pi](double j) { return std::cos(3 * pi * j); });
  ExpectClosedForm("sin(2 pi k + 1)", sin(Int(2) * Pi() * k + Int(1)), 0,
                   [pi](double j) { return std::sin(2 * pi * j + 1); });
  ExpectClosedForm("1^k", pow(Int(1), Int(2) * k), 0, [](double) { return 1.0; });
}

TEST_F(UnevaluatedSumTest, ShortRangesAreWrittenOutAndOthersWithoutARuleStay) {
  const SymScalar written = Evaluated(Series(k, k, Int(1), Int(10)));
  EXPECT_EQ(Text(written), L"55");
  EXPECT_EQ(Text(Evaluated(Series(pow(k, Int(2)), k, Int(3), Int(2)))), L"0");
  EXPECT_EQ(Text(Evaluated(Series(pow(k, Int(2)), k, Int(1), Int(3)))), L"14");
  const SymScalar y = V(L"y", 0.5);
  for (const SymScalar& f : {pow(k, Int(256)), pow(y, Int(2)) * pow(k, Int(300)), pow(k, k),
                             Int(1) / k, sin(pow(k, Int(2)))}) {
    const SymScalar node = Series(f, k, Int(1), n);
    EXPECT_TRUE(Unevaluated(Evaluated(node))) << Text(f);
  }
}

TEST_F(UnevaluatedSumTest, NumericValues) {
  struct Case {
    double a, b, want;
  };
  const Case cases[] = {{1, 4, 10}, {1, 4 - 1e-13, 10}, {1, 3.9, 6}, {3, 2, 0}, {0.5, 2.5, 4.5}};
  for (const Case& c : cases) {
    const SymScalar node = Series(k, k, SymScalar(ZQReal(c.a)), SymScalar(ZQReal(c.b)));
    EvaluationStamp::Advance();
    EXPECT_NEAR(node.Node()->CurrentValue().value, c.want, 1e-12) << c.a << ".." << c.b;
  }
}

// The summand sees every value of the evaluation the sum is part of, not only its index: a
// value given for an outer variable, the variable of an integral around it, the index of an
// outer sum; as a value given at a point and as a point evaluation alike. Each variable's own
// value (a is 1) differs from the one given (a is 3), so a summand that read it is caught.
TEST_F(UnevaluatedSumTest, TheSummandSeesTheWholePointOfTheEvaluation) {
  const SymScalar a = V(L"a", 1.0), i = V(L"i", 0.0), j = V(L"j", 0.0), s = V(L"s", 0.0);
  const struct {
    const char* name;
    SymScalar expression;
    double want;
  } cases[] = {
      {"sum of a i", Series(a * i, i, Int(1), Int(10)), 165.0},
      {"integral of a sum",
       SymScalar(new IntegralRValue(Series(s * i, i, Int(1), Int(3)), s, Int(0), a)), 27.0},
      {"sum in a sum", Series(i * Series(j * a + i, j, Int(1), Int(3)), i, Int(1), Int(4)), 270.0},
      {"outer index only", Series(Series(i * j, j, Int(1), Int(3)), i, Int(1), Int(4)), 60.0},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(c.expression.ValueAt(a, ZQReal(3.0)).value, c.want, 1e-9) << c.name;
    EXPECT_NEAR(c.expression.Node()->Evaluate(a, ZQReal(3.0)).value, c.want, 1e-9) << c.name;
    // Afterwards a has its own value again.
    EvaluationStamp::Advance();
    const ZQReal own = c.expression.Node()->CurrentValue();
    EXPECT_NEAR(own.value, c.expression.ValueAt(a, ZQReal(1.0)).value, 1e-9) << c.name;
  }
}

// A function's body is evaluated at its argument: a sum in it sees the argument, and the point
// of a sum around an application does not reach into the body, which values the same inside a
// sum as outside.
TEST_F(UnevaluatedSumTest, AFunctionBodyIsEvaluatedAtItsArgument) {
  const SymScalar a = V(L"a", 1.0), i = V(L"i", 0.0), x = V(L"x", 0.0);
  const SymFunction series = function_test::Body(Series(x * i, i, Int(1), Int(3)), x);
  EXPECT_NEAR(series->Evaluate(ZQReal(2.0)).value, 12.0, 1e-12);
  const SymFunction shifted = function_test::Body(x + a, x);
  const SymScalar inside = Series(function_test::Applied(shifted, i), i, Int(1), Int(2));
  const SymScalar outside =
      function_test::Applied(shifted, Int(1)) + function_test::Applied(shifted, Int(2));
  EXPECT_NEAR(inside.ValueAt(a, ZQReal(3.0)).value, outside.ValueAt(a, ZQReal(3.0)).value, 1e-12);
  EXPECT_NEAR(inside.Node()->Evaluate(a, ZQReal(3.0)).value,
              outside.Node()->Evaluate(a, ZQReal(3.0)).value, 1e-12);
}

TEST_F(UnevaluatedSumTest, UnboundedOrHugeRangesAreNotEvaluated) {
  const SymScalar infinity(new RVInfiniteNumber(1));
  const SymScalar unbounded = Series(pow(Frac(1, 2), k), k, Int(0), infinity);
  EvaluationStamp::Advance();
  EXPECT_TRUE(unbounded.Node()->CurrentValue().IsIndeterminate());
  EXPECT_EQ(Evaluated(unbounded).Node(), unbounded.Node());
  const SymScalar huge = Series(k, k, Int(0), SymScalar(ZQReal(1e9)));
  EvaluationStamp::Advance();
  EXPECT_TRUE(huge.Node()->CurrentValue().IsIndeterminate());
}

TEST_F(UnevaluatedSumTest, DerivativeIsTheSumOfTheSummandsDerivatives) {
  const SymScalar y = V(L"y", 2.0);
  const SymScalar d = Series(y * k, k, Int(1), Int(4)).Node()->Derivative(y);
  ASSERT_EQ(d.Node()->TypeCode(), CodeOf(NodeKind::UnevaluatedSum));
  EvaluationStamp::Advance();
  EXPECT_NEAR(d.Node()->CurrentValue().value, 10.0, 1e-12);
}

TEST_F(UnevaluatedSumTest, PrintsInEveryTarget) {
  const SymScalar node = Series(k, k, Int(1), n);
  const RValue& s = *node.Node();
  EXPECT_EQ(s.PrintLinear(15), L"sum(k,k=1,n)");
  EXPECT_EQ(s.PrintMathematica(0), L"Sum[k,{k,1,n}]");
  EXPECT_EQ(s.PrintMaple(0), L"sum(k,k=1..n)");
  for (const CEString& text :
       {s.PrintMuPAD(0), s.PrintDerive(0), s.PrintMaxima(0), s.PrintNSpire(0)})
    EXPECT_EQ(text, L"sum(k,k,1,n)");
  EXPECT_EQ(s.PrintC(), L"sum(k,k=1,n)");
  SeriesGenerator generator;
  EXPECT_EQ(s.PrintWith(generator), L"series<sum(k,k=1,n)>");
  const MathMLContentOptions options{};
  EXPECT_EQ(s.PrintMathMLContent(options),
            L"<apply><sum/><bvar>" + k.ToMathMLContent(options) + L"</bvar><lowlimit>" +
                Int(1).ToMathMLContent(options) + L"</lowlimit><uplimit>" +
                n.ToMathMLContent(options) + L"</uplimit>" + k.ToMathMLContent(options) +
                L"</apply>");
}

}  // namespace
