// Tests of the C generator's texts: the layouts of functions and vector procedures, the choice
// between an expression and a function, the constants and the helper functions' names.
#include "export/CCodeGenerator.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/nodes/FunctionApplication.h"
#include "engine/nodes/IntegralRValue.h"
#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/RVRational.h"
#include "engine/nodes/SymDerivativeFunction.h"
#include "engine/nodes/SymFunction.h"
#include "engine/nodes/SymGenericFunction.h"
#include "engine/nodes/SymScalar.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/UnevaluatedSumRValue.h"
#include "engine/nodes/ZQName.h"

namespace c_generator_test {

SymScalar Var(const wchar_t* name, double value = 1.0) {
  return SymScalar(std::wstring(name), ZQReal(value), false);
}

// The definition is what the generator writes as the variable's assignment: IV(L"t1", sin(a))
// leads to "t1=sin(a);" in the function's body.
SymScalar IV(const wchar_t* name, const SymScalar& definition) {
  return SymScalar(new RVIntermediateVariable(name, definition));
}

// g(x) = x^2 + 1, named g.
SymFunction UserFunction(const wchar_t* name) {
  const SymScalar x = Var(L"x");
  const SymFunction body(new SymFunctionBody(x * x + SymScalar(1), x));
  return SymFunction(new SymGenericFunction(ZQName(std::wstring(name)), body, true));
}

// Keeps the call as a node instead of putting the argument into the body, so the generator writes
// "g(x)" and has to supply g itself.
SymScalar Apply(const SymFunction& f, const SymScalar& argument) {
  return SymScalar(new FunctionApplication(f, argument));
}

std::size_t Count(const CEString& text, const CEString& part) {
  std::size_t n = 0;
  // The search goes on one character after the last match, so overlapping matches count as well:
  // "aa" is found twice in "aaa".
  for (std::size_t at = text.find(part); at != CEString::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(CCodeGenerator, AResultWithAnIntermediateVariableIsAFunction) {
  const SymScalar a = Var(L"a");
  const SymScalar t1 = IV(L"t1", sin(a));
  // A generator remembers the functions it has met, so each text in these tests gets a fresh one.
  CCodeGenerator function;
  EXPECT_EQ(function.WriteExpressionText(L"f", sin(t1)),
            L"double f(\n     double a )\n{\n    double t1 = 0;\n    t1=sin(a);\n"
            L"    return sin(t1);\n}\n");
  // The same size without one is the expression alone.
  CCodeGenerator plain;
  EXPECT_EQ(plain.WriteExpressionText(L"f", sin(sin(a))), L"sin(sin(a))");
}

TEST(CCodeGenerator, LocalsAreDefinedInDependencyOrderEachOnce) {
  const SymScalar a = Var(L"a"), b = Var(L"b");
  const SymScalar u = IV(L"u", a * b);
  // u is reached twice, directly in w * u and through the definition of w, yet may be assigned
  // only once, and before w, which reads it.
  const SymScalar w = IV(L"w", u + a);
  CCodeGenerator generator;
  // b before a in the tree; the parameters come in canonical order.
  const CEString text = generator.WriteExpressionText(L"f", w * u + b);
  EXPECT_NE(text.find(L"     double a ,\n     double b )"), CEString::npos) << text;
  // Four spaces and no space before "=" match the assignment only; the declaration reads "
  // double u = 0;".
  EXPECT_EQ(Count(text, L"    u="), 1u) << text;
  EXPECT_LT(text.find(L"    u="), text.find(L"    w=")) << text;
}

TEST(CCodeGenerator, AValueThatIsItselfAnIntermediateVariableIsDefined) {
  const SymScalar a = Var(L"a");
  const SymScalar t = IV(L"t", a * a);
  CCodeGenerator generator;
  const CEString text = generator.WriteExpressionText(L"f", t);
  // The generator prints the square itself, so the test fixes the lines around it but not whether
  // a product or a power is written.
  const CEString square = (a * a).Node()->PrintWith(generator);
  EXPECT_NE(text.find(L"    double t = 0;\n    t=" + square + L";\n    return t;\n"),
            CEString::npos)
      << text;
}

TEST(CCodeGenerator, AVectorProcedureHandsItsComponentsBack) {
  const SymScalar a = Var(L"a"), b = Var(L"b");
  CCodeGenerator generator;
  const CEString text = generator.WriteVectorExpression(L"v", IV(L"t1", sin(a)), b);
  // The inputs come first, then a pointer for each component. The pointers end in "_" to keep them
  // apart from the locals v_x and v_y, which are copied out at the end.
  EXPECT_EQ(
      text.substr(0, text.find(L"{")),
      L"void v(\n     double a ,\n     double b ,\n     double *v_x_ ,\n     double *v_y_ )\n");
  const CEString tail = L"    *v_x_ = v_x;\n    *v_y_ = v_y;\n}\n";
  // Must stop the test here: with a shorter text the unsigned difference below would wrap and
  // substr would throw.
  ASSERT_GE(text.size(), tail.size());
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

TEST(CCodeGenerator, ConstantsAreExactAndTheTargetsOwn) {
  const SymScalar x = Var(L"x");
  // 0.66666666666666663 is 2/3 to 17 significant digits, enough to give the same double back;
  // written as 2/3, C would divide integers and get 0. The parentheses keep the minus sign with
  // its constant inside a larger expression.
  const struct {
    SymScalar expression;
    const wchar_t* text;
  } cases[] = {
      {pow(x, SymScalar(new RVRational(2, 3))), L"pow(x,0.66666666666666663)"},
      {SymScalar(ZQReal(ZQReal::PlusInfinity)), L"INFINITY"},
      {SymScalar(ZQReal(ZQReal::MinusInfinity)), L"(-INFINITY)"},
  };
  for (const auto& c : cases) {
    CCodeGenerator generator;
    EXPECT_EQ(generator.WriteExpressionText(L"f", c.expression), c.text);
  }
}

TEST(CCodeGenerator, HelpersAreNumberedInTheOrderTheyAreMet) {
  const SymScalar a = Var(L"a"), i = Var(L"i"), k = Var(L"k");
  // Each sum yields two functions, one for the summand and one for the loop: a*i gives F__f0 and
  // F__f0Sum, a*k then gives F__f1 and F__f1Sum.
  const SymScalar first(new UnevaluatedSumRValue(a * i, i, SymScalar(1), SymScalar(10)));
  const SymScalar second(new UnevaluatedSumRValue(a * k, k, SymScalar(1), SymScalar(5)));
  CCodeGenerator generator;
  const CEString text = generator.WriteExpressionText(L"f", first + second);
  const std::size_t f0 = text.find(L"double F__f0(");
  const std::size_t f0Sum = text.find(L"double F__f0Sum(");
  const std::size_t f1 = text.find(L"double F__f1(");
  const std::size_t f1Sum = text.find(L"double F__f1Sum(");
  // Checking the last position is enough. npos is the largest value, so the rising chain below can
  // hold only if the other three were found too.
  ASSERT_NE(f1Sum, CEString::npos) << text;
  EXPECT_LT(f0, f0Sum);
  EXPECT_LT(f0Sum, f1);
  EXPECT_LT(f1, f1Sum);
  // The index is a local of the sum function, never its parameter.
  EXPECT_NE(text.find(L"double F__f0Sum(\n     double a )"), CEString::npos) << text;
}

TEST(CCodeGenerator, TheIndexOfAnInnerSumIsNoParameter) {
  const SymScalar a = Var(L"a"), i = Var(L"i"), j = Var(L"j");
  const SymScalar inner(new UnevaluatedSumRValue(i * j + a, j, SymScalar(1), SymScalar(3)));
  CCodeGenerator generator;
  const CEString text = generator.WriteExpressionText(
      L"f", SymScalar(new UnevaluatedSumRValue(inner, i, SymScalar(1), SymScalar(4))));
  // The outer summand is the whole inner sum. It depends on a and i and takes both as parameters,
  // while j is bound inside it; i is bound in turn by the outer sum, so the final call passes a
  // alone.
  EXPECT_NE(text.find(L"double F__f0(\n     double a ,\n     double i )"), CEString::npos) << text;
  // The text after the last line break is the expression itself, behind the helpers.
  EXPECT_EQ(text.substr(text.rfind(L"\n") + 1), L"F__f0Sum(a)");
}

TEST(CCodeGenerator, AFunctionIsWrittenOnceAfterItsDerivative) {
  const SymScalar x = Var(L"x", 2.0);
  const SymFunction g = UserFunction(L"g");
  const SymFunction dg(new SymDerivativeFunction(g));
  CCodeGenerator generator;
  // g is met three times, once through its derivative and twice directly, but gets one prototype
  // and one body.
  const CEString text =
      generator.WriteExpressionText(L"f", Apply(dg, x) + Apply(g, x) * Apply(g, x));
  EXPECT_EQ(Count(text, L"double g(double);"), 1u) << text;
  // A definition breaks the line after its opening parenthesis and a prototype does not, so this
  // pattern counts bodies only.
  EXPECT_EQ(Count(text, L"double g(\n"), 1u) << text;
  // Prototypes first: g, then its derivative; the derivative's body stands before g's.
  EXPECT_LT(text.find(L"double g(double);\n\n"), text.find(L"double D_g(double);\n\n"));
  // Prototypes standing in front let the bodies come in either order, since C needs only a
  // declaration before a call.
  EXPECT_LT(text.find(L"double D_g(\n"), text.find(L"double g(\n"));
  EXPECT_NE(text.find(L"    double h = 1.0000000000000001e-05;\n"), CEString::npos) << text;
}

TEST(CCodeGenerator, ARegisteredFunctionIsCalledButNotWritten) {
  const SymScalar x = Var(L"x");
  const SymFunction g = UserFunction(L"g");
  CCodeGenerator generator;
  // Registering any application of g marks the function as known by its name, so the result is the
  // bare call, with no prototype or body before it.
  generator.RegisterFunction(Apply(g, x));
  EXPECT_EQ(generator.WriteExpressionText(L"f", Apply(g, x)), L"g(x)");
  EXPECT_TRUE(generator.IsFunctionDefined(L"g"));
}

TEST(CCodeGenerator, AProcedureHasTheHelperDefinitionsInFrontButNoPrototypes) {
  const SymScalar a = Var(L"a");
  const SymFunction g = UserFunction(L"g");
  SymScalarList outputs;
  outputs.Append(IV(L"r", Apply(g, a)));
  CCodeGenerator generator;
  CodeIndent writer;
  EXPECT_EQ(generator.WriteProcedure(L"p", outputs, writer), 0);
  // Position 0 means that the text opens with the body of g. Its prototype is left out of the
  // writer and has to be fetched from Prototypes() by the caller.
  EXPECT_EQ(writer.text.find(L"double g(\n"), 0u) << writer.text;
  EXPECT_EQ(writer.text.find(L"double g(double);"), CEString::npos) << writer.text;
  // The output r comes back through the pointer r_. Parameters are indented by one space here, not
  // by five as in the functions above.
  EXPECT_NE(writer.text.find(L"void p(\n double a ,\n double *r_ )\n"), CEString::npos)
      << writer.text;
  EXPECT_EQ(generator.Prototypes().text, L"double g(double);\n\n");
}

TEST(CCodeGenerator, BlocksNeverLeaveLevelZero) {
  CCodeGenerator generator;
  CodeIndent writer;
  // With no block open, the closing brace must not take the level to -1: it stays at 0, and the
  // new block raises it to 1.
  generator.WriteElse(writer);
  EXPECT_EQ(writer.text, L"}\nelse\n{\n");
  EXPECT_EQ(writer.level, 1);
  generator.EndIf(writer);
  // The first EndIf has already returned to level 0, so this one has no block to close and the
  // level must hold.
  generator.EndIf(writer);
  EXPECT_EQ(writer.level, 0);
  // An empty argument list still gets its parentheses; without them C would name the function and
  // not call it.
  EXPECT_EQ(generator.WriteCallText(L"h", SymScalarList()), L"h()");
}

}  // namespace c_generator_test
