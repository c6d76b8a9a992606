// Tests of the texts of the C family's other members: how each passes outputs, spells its
// mathematics and heads its programs.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/nodes/CodeGenerator.h"
#include "engine/nodes/CodeGeneratorFactory.h"
#include "engine/nodes/FunctionApplication.h"
#include "engine/nodes/IfZeroRValue.h"
#include "engine/nodes/InequalityRValue.h"
#include "engine/nodes/IntegralRValue.h"
#include "engine/nodes/ListRValue.h"
#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/RVPi.h"
#include "engine/nodes/SymDerivativeFunction.h"
#include "engine/nodes/SymFunction.h"
#include "engine/nodes/SymGenericFunction.h"
#include "engine/nodes/SymScalar.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/UnevaluatedSumRValue.h"
#include "engine/nodes/ZQName.h"
#include "export/JavaCodeGenerator.h"
#include "export/tests/consumers/ConsumerRow.h"

namespace c_family_texts_test {

// The tests leave the value at 1.0 and match on the name alone, so the number does not matter to
// the expected texts.
SymScalar Var(const wchar_t* name, double value = 1.0) {
  return SymScalar(std::wstring(name), ZQReal(value), false);
}

// Generators print such a node as a local that is assigned before it is used. With t1 standing for
// sin(a), sin(t1) becomes "t1=Math.sin(a);" followed by "return Math.sin(t1);" in JavaScript.
SymScalar IV(const wchar_t* name, const SymScalar& definition) {
  return SymScalar(new RVIntermediateVariable(name, definition));
}

// Each call hands the caller a generator of its own. A test that reads the generator's state after
// writing has to keep the pointer instead of calling this again.
std::unique_ptr<CodeGenerator> Make(CodeTarget target) {
  return CodeGenerators().Make(target);
}

CEString Vector(CodeTarget target, const SymScalar& x, const SymScalar& y) {
  return Make(target)->WriteVectorExpression(L"v", x, y);
}

// y0' = y0 in t.
SymScalar GrowthSystem() {
  const SymScalar t = Var(L"t"), x = Var(L"x");
  const SymFunction y(new SymGenericFunction(ZQName(std::wstring(L"y0")),
                                             SymFunction(new SymFunctionBody(x, x)), true));
  // The derivative is built from y itself, so both sides of the equation below refer to one and
  // the same function.
  const SymFunction derivative(new SymDerivativeFunction(y));
  SymScalarList items;
  items.Append(SymScalar(new EqualRValue(SymScalar(new FunctionApplication(derivative, t)),
                                         SymScalar(new FunctionApplication(y, t)), false, false)));
  return SymScalar(new ODEListRValue(items));
}

// The three targets share the input parameters and the zeroed locals v_x and v_y. They differ in
// how an output parameter is declared (pointer, reference, out) and so in the final copies, where
// only C needs a dereference.
TEST(CFamilyTexts, EachMemberPassesItsOutputsItsOwnWay) {
  const SymScalar a = Var(L"a"), b = Var(L"b");
  const SymScalar t1 = IV(L"t1", sin(a));
  // The input part ends in a comma because the output parameters follow in the same list.
  const CEString inputs = L"void v(\n     double a ,\n     double b ,\n";
  const struct {
    CodeTarget target;
    CEString outputs;
    CEString copies;
  } cases[] = {
      {CodeTarget::C, L"     double *v_x_ ,\n     double *v_y_ )\n",
       L"    *v_x_ = v_x;\n    *v_y_ = v_y;\n}\n"},
      {CodeTarget::Cpp, L"     double &v_x_ ,\n     double &v_y_ )\n",
       L"    v_x_ = v_x;\n    v_y_ = v_y;\n}\n"},
      {CodeTarget::CSharp, L"     out double v_x_ ,\n     out double v_y_ )\n",
       L"    v_x_ = v_x;\n    v_y_ = v_y;\n}\n"},
  };
  for (const auto& c : cases) {
    const CEString text = Vector(c.target, t1, b);
    // Position 0 anchors the head: the same text further down, for instance after a prototype,
    // would not pass.
    EXPECT_EQ(text.find(inputs + c.outputs + L"{\n    double v_x = 0;\n    double v_y = 0;\n"), 0u)
        << text;
    // The subtraction below needs a text at least as long as the expected ending, so this check is
    // fatal and stops the test before a start position is computed from a shorter text.
    ASSERT_GE(text.size(), c.copies.size()) << text;
    // Comparing the tail shows that the copies are the last statements before the closing brace,
    // after the locals have received their results.
    EXPECT_EQ(text.substr(text.size() - c.copies.size()), c.copies) << text;
  }
}

TEST(CFamilyTexts, CSharpSpellsItsMathematicsAndWritesNoPrototypes) {
  const SymScalar x = Var(L"x"), y = Var(L"y"), s = Var(L"s");
  const struct {
    const char* label;
    CodeTarget target;
    // In the near-zero rows the second argument is the value taken close to zero and the third the
    // one taken otherwise: for x = 0 the printed condition picks y, for x = 1 it picks x. Both
    // rows use the same expression, so only the spelling of the absolute value may differ.
    SymScalar expression;
    CEString text;
  } cases[] = {
      {"near zero", CodeTarget::CSharp, SymScalar(new IfZeroRValue(x, y, x, false)),
       L"(Math.Abs(x)<1e-08 ? y : x)"},
      {"near zero in C++", CodeTarget::Cpp, SymScalar(new IfZeroRValue(x, y, x, false)),
       L"(fabs(x)<1e-08 ? y : x)"},
      {"absolute value", CodeTarget::CSharp, abs(sin(x)), L"Math.Abs(Math.Sin(x))"},
      {"atan2", CodeTarget::CSharp, atan2(y, x), L"Math.Atan2(y,x)"},
      {"power", CodeTarget::CSharp, pow(x, y), L"Math.Pow(x,y)"},
      {"infinity", CodeTarget::CSharp, SymScalar(ZQReal(ZQReal::MinusInfinity)),
       L"(double.NegativeInfinity)"},
  };
  for (const auto& c : cases) {
    // None of these expressions holds an intermediate variable, so the result is the bare
    // expression and the name f does not appear in it.
    const CEString text = Make(c.target)->WriteExpressionText(L"f", c.expression);
    EXPECT_EQ(text, c.text) << c.label;
  }
  // An integral's helpers stand alone: no prototypes, every local set.
  const std::unique_ptr<CodeGenerator> cSharp = Make(CodeTarget::CSharp);
  const CEString integral = cSharp->WriteExpressionText(
      L"f", SymScalar(new IntegralRValue(s * s, s, SymScalar(1), SymScalar(1))));
  // This must come after the integral has been written by the same generator; on an unused one an
  // empty text would prove nothing.
  EXPECT_TRUE(cSharp->Prototypes().text.empty());
  EXPECT_NE(integral.find(L"    double sIter = 0;\n    double F__f0Delta2 = 0;\n"), CEString::npos)
      << integral;
  // The check above covers the prototypes the generator keeps apart, this one the code itself, so
  // a declaration of the helper in either place fails the test.
  EXPECT_EQ(integral.find(L"double F__f0(double);"), CEString::npos) << integral;
}

TEST(CFamilyTexts, TheODEHeadsHaveTheFixedSignature) {
  const SymScalar system = GrowthSystem();
  const struct {
    CodeTarget target;
    CEString head;
  } cases[] = {
      {CodeTarget::C, L"void ODEFunction (double t,double* ODEX,double* ODEY)\n{\n"},
      {CodeTarget::Cpp, L"void ODEFunction (double t,double* ODEX,double* ODEY)\n{\n"},
      {CodeTarget::CSharp, L"void ODEFunction (double t,double[] ODEX,double[] ODEY)\n{\n"},
  };
  for (const auto& c : cases) {
    const std::unique_ptr<CodeGenerator> generator = Make(c.target);
    // The system is printed through its node and no function name is passed in, so ODEFunction and
    // its parameter names come from the printing code.
    EXPECT_EQ(system.Node()->PrintWith(*generator).find(c.head), 0u);
  }
}

TEST(JavaFamilyTexts, HeadsCloseOnceAndEachLanguageSpellsItsOwn) {
  const SymScalar a = Var(L"a"), b = Var(L"b"), x = Var(L"x");
  const SymScalar t1 = IV(L"t1", sin(a));
  JavaScriptCodeGenerator script;
  EXPECT_EQ(script.WriteExpressionText(L"f", sin(t1)),
            L"function f(\n     a )\n{\n    var t1 = 0;\n    t1=Math.sin(a);\n"
            L"    return Math.sin(t1);\n}\n");
  // Without inputs the head closes itself.
  JavaScriptCodeGenerator noInputs;
  // Declarations and assignments run in opposite orders here. The outer t2 is declared before t3,
  // but t3 is assigned first because t2 reads it.
  EXPECT_EQ(
      noInputs.WriteExpressionText(
          L"f", IV(L"t2", SymScalar(new RVIntermediateVariable(L"t3", SymScalar(ZQReal(2.5)))))),
      L"function f()\n{\n    var t2 = 0;\n    var t3 = 0;\n    t3=2.5;\n    t2=t3;\n"
      L"    return t2;\n}\n");
  // A helper without parameters: the sum of a summand that uses only its index.
  const SymScalar i = Var(L"i");
  JavaScriptCodeGenerator helper;
  const CEString sum = helper.WriteExpressionText(
      L"f", SymScalar(new UnevaluatedSumRValue(i * i, i, SymScalar(1), SymScalar(3))));
  EXPECT_NE(sum.find(L"function F__f0Sum()\n{\n"), CEString::npos) << Narrow(sum);
  JavaCodeGenerator java;
  const CEString program =
      java.WriteVectorExpression(L"n", IV(L"t4", SymScalar(ZQReal(1.5))), SymScalar(ZQReal(2.5)));
  // With no inputs, the array is the only parameter and no comma comes before it. Both outputs
  // share that one array.
  EXPECT_EQ(program.find(L"void n(\n     double[] n_v )\n{\n"), 0u) << program;
  // App mode: the runtime's power, in the generator as in the Java printer.
  JavaAppletCodeGenerator app;
  EXPECT_EQ(app.WriteExpressionText(L"f", pow(x, b)), L"safePow(x,b)");
  EXPECT_EQ(pow(x, b).Node()->PrintJava(1), L"safePow(x,b)");
  JavaScriptNoMathCodeGenerator plain;
  EXPECT_EQ(plain
                .WriteExpressionText(
                    L"f", sin(x) + atan2(x, b) + pow(x, b) + abs(b) + SymScalar(new RVPi()))
                .find(L"Math.sin"),
            CEString::npos);
  // The text "sin(x)" would also be found inside "Math.sin(x)", so this loop relies on the check
  // above to rule out the prefix. The constant keeps its "Math." even in this generator.
  for (const wchar_t* part : {L"sin(x)", L"atan2(x,b)", L"pow(x,b)", L"abs(b)", L"Math.PI"}) {
    JavaScriptNoMathCodeGenerator each;
    EXPECT_NE(each.WriteExpressionText(
                      L"f", sin(x) + atan2(x, b) + pow(x, b) + abs(b) + SymScalar(new RVPi()))
                  .find(part),
              CEString::npos)
        << Narrow(part);
  }
  // Hyperbolic functions through other functions, except where the flags say otherwise.
  JavaScriptCodeGenerator hyperbolicScript;
  // Only the absence of the name is checked, so the formula that replaces it can change without
  // failing here.
  EXPECT_EQ(hyperbolicScript.WriteExpressionText(L"f", sinh(x)).find(L"sinh"), CEString::npos);
  JavaScriptNoMathCodeGenerator hyperbolicPlain;
  EXPECT_EQ(hyperbolicPlain.WriteExpressionText(L"f", sinh(x)), L"sinh(x)");
  ActionScriptCodeGenerator action;
  // ActionScript puts types after names, and the return type stands on its own line between the
  // parameter list and the opening brace.
  EXPECT_EQ(action.WriteExpressionText(L"f", sin(t1)),
            L"public function f(\n     a:Number )\n    :Number\n{\n    var t1:Number = 0;\n"
            L"    t1=Math.sin(a);\n    return Math.sin(t1);\n}\n");
  ActionScriptCodeGenerator actionVector;
  EXPECT_NE(actionVector.WriteVectorExpression(L"v", t1, b).find(L"     v_v:Array)\n:void\n{\n"),
            CEString::npos);
}

// Both app generators end the parameter list with "){" on a new line, unlike the plain JavaScript
// head, which puts the brace on its own line.
TEST(JavaFamilyTexts, AnAppProcedureIsClosedByItsParameterList) {
  const SymScalar a = Var(L"a");
  for (const bool script : {true, false}) {
    std::unique_ptr<JavaCodeGenerator> generator;
    if (script)
      generator = std::make_unique<JavaScriptAppletCodeGenerator>();
    else
      generator = std::make_unique<JavaAppletCodeGenerator>();
    SymScalarList outputs;
    // The procedure reads a, yet the expected head lists no parameter for it.
    outputs.Append(IV(L"out", a * a));
    CodeIndent writer;
    generator->WriteProcedure(L"recalcGeometry", outputs, writer);
    // Each output is defined once, after the locals; the outputs are the app's own variables.
    const CEString head =
        script ? L"function recalcGeometry(\n){\n" : L"void recalcGeometry(\n){\n";
    // The right-hand side is printed by the same generator instead of being written out, so this
    // pins the shape of the procedure and not the spelling of a product.
    EXPECT_EQ(writer.text, head + L"    out=" + (a * a).Node()->PrintWith(*generator) + L";\n}\n");
    // Without inputs or outputs the head is still closed once.
    CodeIndent empty;
    // The generator is reused for all three texts, but each gets its own writer, since the checks
    // compare a whole text or look at position 0.
    SymScalarList none;
    generator->WriteProcedure(L"draw", none, empty);
    EXPECT_EQ(empty.text, (script ? L"function draw(\n){\n}\n" : L"void draw(\n){\n}\n"));
    // A function of app code without inputs, likewise.
    CodeIndent function;
    generator->WriteScalar(L"g", IV(L"t1", SymScalar(ZQReal(2.5))), function);
    EXPECT_EQ(function.text.find(script ? L"function g(\n){\n" : L"double g(\n){\n"), 0u)
        << Narrow(function.text);
  }
}

// The scalar handle's code texts are those of the installed generator of each language.
TEST(CFamilyTexts, TheScalarsCodeTextsComeFromTheInstalledGenerators) {
  const SymScalar a = Var(L"a");
  // The value mixes an intermediate variable with a plain input, so the comparison covers locals
  // and parameters as well as the final expression.
  const SymScalar value = sin(IV(L"t1", a * a)) + a;
  const struct {
    CodeTarget target;
    // Filled through the scalar's own methods while the table is built. The second argument of
    // AsVB selects the dialect: 0 is matched with VB and 1 with VBA.
    CEString text;
  } cases[] = {
      {CodeTarget::C, value.AsC(L"f")},
      {CodeTarget::Cpp, value.AsCpp(L"f")},
      {CodeTarget::CSharp, value.AsCSharp(L"f")},
      {CodeTarget::Java, value.AsJava(L"f")},
      {CodeTarget::JavaScript, value.AsJavaScript(L"f")},
      {CodeTarget::ActionScript, value.AsActionScript(L"f")},
      {CodeTarget::Lua, value.AsLua(L"f")},
      {CodeTarget::VB, value.AsVB(L"f", 0)},
      {CodeTarget::VBA, value.AsVB(L"f", 1)},
      {CodeTarget::Matlab, value.AsMatlab(L"f")},
  };
  // The function name has to be f on both sides, because it becomes part of the text.
  for (const auto& c : cases)
    EXPECT_EQ(c.text, Make(c.target)->WriteExpressionText(L"f", value))
        << static_cast<int>(c.target);
  // The comparisons above would also hold for two equally empty texts; this one shows that a real
  // function was written.
  EXPECT_NE(value.AsJavaScript(L"f").find(L"function f("), CEString::npos);
}

}  // namespace c_family_texts_test
