// Tests of function applications: values, the chain rule, substitution by name, order, stream
// body and printing in every target.
#include "engine/nodes/FunctionApplication.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/layout/MUIObject.h"
#include "engine/nodes/CanonicalComparison.h"
#include "engine/nodes/CodeGenerator.h"
#include "engine/nodes/MathLayoutOptions.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/tests/support/AlgebraTestSupport.h"
#include "engine/nodes/tests/support/FunctionTestSupport.h"
#include "engine/nodes/tests/support/VariableTestSupport.h"

namespace {

using algebra_test::V;
using function_test::Applied;
using function_test::Named;

// Records that the node asked for its function-call text.
class CallGenerator : public CodeGenerator {
 public:
  CEString FunctionName(const UnaryRValue&) override { return L"unused"; }
  void WriteIntermediateDefinition(const RVIntermediateVariable&, CodeIndent&) override {}
  CEString WriteFunctionApplication(const RValue& application) override {
    return L"call<" + application.PrintLinear(15) + L">";
  }
};

class FunctionApplicationTest : public ::testing::Test {
 protected:
  SymScalar x = V(L"x", 2.0);
  SymScalar y = V(L"y", 5.0);
  // f(t) = t^3 + 1, g(t) = 2 t.
  SymFunction f = Named(L"f", pow(x, SymScalar(3)) + SymScalar(1), x);
  SymFunction g = Named(L"g", SymScalar(2) * x, x);

  ZQReal At(const SymScalar& e, double xv, double yv) const {
    const SymScalar variables[] = {x, y};
    const ZQReal values[] = {ZQReal(xv), ZQReal(yv)};
    return e.ValueAtMany(variables, values, 2);
  }
};

TEST_F(FunctionApplicationTest, ValuesAreTheFunctionAtTheArgument) {
  struct Case {
    SymScalar expression;
    std::function<double(double, double)> want;
  };
  const Case cases[] = {
      {Applied(f, x), [](double a, double) { return a * a * a + 1; }},
      {Applied(f, x * y), [](double a, double b) { return a * a * a * b * b * b + 1; }},
      {Applied(g, Applied(f, y)), [](double, double b) { return 2 * (b * b * b + 1); }},
      {Applied(f->Derivative(), y), [](double, double b) { return 3 * b * b; }},
      {Applied(f, x) + Applied(g, y), [](double a, double b) { return a * a * a + 1 + 2 * b; }},
  };
  for (const Case& c : cases) {
    for (auto [a, b] : {std::pair{2.0, 5.0}, std::pair{-1.5, 0.25}}) {
      EXPECT_NEAR(At(c.expression, a, b).value, c.want(a, b), 1e-9) << c.expression.AsString(15);
    }
  }
  // The cached value of a new application is the function at the argument's cached value.
  EXPECT_NEAR(Applied(f, y).Value().value, 126.0, 1e-9);
  EXPECT_EQ(Applied(f, y).Node()->TypeCode(), 57);
}

// Derivatives by the chain rule, checked against central differences of the values.
TEST_F(FunctionApplicationTest, ChainRuleAgreesWithFiniteDifferences) {
  const SymScalar cases[] = {
      Applied(f, pow(x, SymScalar(2))), Applied(f, x * y), Applied(g, Applied(f, x)),
      Applied(f->Derivative(), x * x),  Applied(f, y),
  };
  for (const SymScalar& e : cases) {
    const SymScalar d = e.Node()->Derivative(x);
    for (double a : {-1.3, 0.4, 1.7}) {
      const double h = 1e-5;
      const double numeric = (At(e, a + h, 0.5).value - At(e, a - h, 0.5).value) / (2 * h);
      EXPECT_NEAR(At(d, a, 0.5).value, numeric, 1e-5 * std::max(1.0, std::fabs(numeric)))
          << e.AsString(15) << " at " << a;
    }
  }
  // f(x^2) by x is f' applied to x^2, times 2 x.
  const SymScalar d = Applied(f, pow(x, SymScalar(2))).Node()->Derivative(x);
  EXPECT_NEAR(At(d, 1.5, 0).value, 3 * std::pow(1.5, 4) * 2 * 1.5, 1e-9);
  EXPECT_TRUE(Applied(f, y).Node()->Derivative(x).IsZero());
}

TEST_F(FunctionApplicationTest, SubstitutionReplacesApplicationsByNameAndArgument) {
  const SymScalar e = Applied(f, x) + Applied(f, y) + Applied(g, x);
  SymScalar replaced;
  e.Substitute(replaced, Applied(f, x), SymScalar(3), false);
  EXPECT_NEAR(At(replaced, 2, 5).value, 3 + 126 + 4, 1e-9);
  // A body of the same name counts as the same function.
  const SymFunction other = Named(L"f", x, x);
  e.Substitute(replaced, Applied(other, x), y, false);
  EXPECT_NEAR(At(replaced, 2, 5).value, 5 + 126 + 4, 1e-9);
  // Without a match the substitution goes into the arguments.
  e.Substitute(replaced, x, y * y, false);
  EXPECT_NEAR(At(replaced, 0, 2).value, 65 + 9 + 8, 1e-9);
  e.Substitute(replaced, Applied(g, y), SymScalar(0), false);
  EXPECT_NEAR(At(replaced, 2, 5).value, At(e, 2, 5).value, 1e-9);
}

TEST_F(FunctionApplicationTest, OrderedByFunctionThenArgument) {
  const CanonicalComparison order;
  EXPECT_EQ(order.compare(*Applied(f, x).Node(), *Applied(g, x).Node()), CompareResult::Before);
  EXPECT_EQ(order.compare(*Applied(g, x).Node(), *Applied(f, x).Node()), CompareResult::After);
  EXPECT_EQ(order.compare(*Applied(f, x).Node(), *Applied(Named(L"f", y, y), x).Node()),
            CompareResult::Equal);
  const CompareResult byArgument = order.compare(*Applied(f, x).Node(), *Applied(f, y).Node());
  EXPECT_EQ(byArgument, order.compare(*x.Node(), *y.Node()));
  EXPECT_NE(byArgument, CompareResult::Equal);
}

TEST_F(FunctionApplicationTest, PrintsInEveryTarget) {
  const SymScalar fx = Applied(f, x);
  const RValue& n = *fx.Node();
  EXPECT_EQ(n.PrintLinear(15), L"f(x)");
  EXPECT_EQ(Applied(f, Applied(g, y)).AsString(15), L"f(g(y))");
  EXPECT_EQ(n.PrintMathematica(0), L"f[x]");
  EXPECT_EQ(n.PrintC(), L"f(x)");
  EXPECT_EQ(n.PrintJava(0), L"Math.f(x)");
  EXPECT_EQ(n.PrintCSharp(), L"Math.F(x)");
  EXPECT_EQ(n.PrintVB(0), L"Math.F(x)");
  EXPECT_EQ(n.PrintVB(1), L"F(x)");
  EXPECT_EQ(n.PrintMaple(0), L"f(x)");
  EXPECT_EQ(n.PrintMuPAD(0), L"f(x)");
  EXPECT_EQ(n.PrintDerive(0), L"f(x)");
  EXPECT_EQ(n.PrintMaxima(0), L"f(x)");
  EXPECT_EQ(n.PrintNSpire(0), L"f(x)");
  const SymScalar dx = Applied(f->Derivative(), x);
  EXPECT_EQ(dx.Node()->PrintMaple(0), L"D(f)(x)");
  EXPECT_EQ(dx.Node()->PrintMaxima(0), L"'diff(f(x),x)");
  EXPECT_EQ(dx.Node()->PrintLinear(15), L"f'(x)");
  const MathMLContentOptions options;
  EXPECT_EQ(n.PrintMathMLContent(options),
            L"<apply><fn><ci>f</ci></fn>" + x.ToMathMLContent(options) + L"</apply>");
  EXPECT_EQ(dx.Node()->PrintMathMLContent(options),
            L"<apply><apply><diff/><fn><ci>f</ci></fn></apply>" + x.ToMathMLContent(options) +
                L"</apply>");
  CallGenerator generator;
  EXPECT_EQ(n.PrintWith(generator), L"call<f(x)>");
  EXPECT_EQ(n.ToMathLayout(MathLayoutOptions{})->LinearText(), L"f(x)");
}

TEST_F(FunctionApplicationTest, StreamsCarryTheFunction) {
  // The definition and the arguments share the variable x; both applications hold f.
  const SymScalar e = Applied(f, x) + Applied(f->Derivative(), y) + Applied(g, x * y);
  const std::vector<std::uint8_t> bytes = variable_test::StreamBytes(e);
  ASSERT_FALSE(bytes.empty());
  // Written again after the first writing: the function bodies' nodes are written afresh.
  EXPECT_EQ(variable_test::StreamBytes(e), bytes);
  SymScalar read;
  ASSERT_TRUE(variable_test::ReadBack(bytes, read));
  EXPECT_EQ(read.AsString(15), e.AsString(15));
  EXPECT_NEAR(read.Value().value, e.Value().value, 1e-9);
  EXPECT_EQ(CanonicalComparison().compare(*read.Node(), *e.Node()), CompareResult::Equal);
  // The factory's empty node holds no function until read; it answers without failing.
  const SymScalar empty(new FunctionApplication());
  EXPECT_TRUE(empty.Value().IsIndeterminate());
  EXPECT_EQ(empty.AsString(15), L"(0)");
  EXPECT_TRUE(empty.Node()->Derivative(x).IsZero());
}

}  // namespace
