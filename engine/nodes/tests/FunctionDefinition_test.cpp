// Tests of function definitions: the statement's texts, value, derivative and layout.
#include "engine/nodes/FunctionDefinition.h"

#include <gtest/gtest.h>

#include "engine/layout/MUIObject.h"
#include "engine/nodes/MathLayoutOptions.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/tests/support/AlgebraTestSupport.h"
#include "engine/nodes/tests/support/FunctionTestSupport.h"
#include "engine/nodes/tests/support/VariableTestSupport.h"

namespace FunctionDefinition_test {

namespace {

class FunctionDefinitionTest : public ::testing::Test {
 protected:
  SymScalar x = algebra_test::V(L"x", 3.0);
  // f is currently x + 1, the statement defines it as x^2.
  SymFunction f = function_test::Named(L"f", x + SymScalar(1), x);
  SymScalar head = function_test::Applied(f, x);
  SymScalar body = pow(x, SymScalar(2));
  SymScalar definition = SymScalar(new FunctionDefinition(head, body));
};

TEST_F(FunctionDefinitionTest, TextsOfTheStatement) {
  const RValue& n = *definition.Node();
  EXPECT_EQ(n.TypeCode(), 58);
  EXPECT_EQ(n.PrintLinear(15), L"f(x) = (x)^(2)");
  // Every other text target prints the body alone.
  EXPECT_EQ(n.PrintC(), body.Node()->PrintC());
  EXPECT_EQ(n.PrintJava(0), body.Node()->PrintJava(0));
  EXPECT_EQ(n.PrintMathematica(0), body.Node()->PrintMathematica(0));
  EXPECT_EQ(n.PrintMaple(1), body.Node()->PrintMaple(1));
  EXPECT_EQ(n.PrintMaxima(0), body.Node()->PrintMaxima(0));
  EXPECT_EQ(n.PrintVB(1), body.Node()->PrintVB(1));
  const MathMLContentOptions options;
  EXPECT_EQ(n.PrintMathMLContent(options), L"<apply><eq/>" + head.ToMathMLContent(options) +
                                               body.ToMathMLContent(options) + L"</apply>");
  EXPECT_EQ(n.ToMathLayout(MathLayoutOptions{})->LinearText(),
            head.Node()->ToMathLayout(MathLayoutOptions{})->LinearText() + L"=" +
                body.Node()->ToMathLayout(MathLayoutOptions{})->LinearText());
}

TEST_F(FunctionDefinitionTest, StandsForItsHead) {
  // The value and derivative are the head's (f as it is now), not the body's.
  EXPECT_NEAR(definition.Value().value, 4.0, 1e-12);
  EXPECT_NEAR(definition.ValueAt(x, ZQReal(5.0)).value, 6.0, 1e-12);
  EXPECT_NEAR(definition.Node()->Derivative(x).ValueAt(x, ZQReal(5.0)).value, 1.0, 1e-12);
  EXPECT_EQ(definition.Node()->NormalizeArgumentSign().Node(), head.Node());
  SymScalar read;
  ASSERT_TRUE(variable_test::ReadBack(variable_test::StreamBytes(definition), read));
  EXPECT_EQ(read.AsString(15), L"f(x) = (x)^(2)");
}

}  // namespace

}  // namespace FunctionDefinition_test
