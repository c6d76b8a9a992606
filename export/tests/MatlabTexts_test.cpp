// Tests of the Matlab generator's texts: whole heads with their output lists, blocks of helpers,
// and selections that leave an infinite unused branch out, judged by octave where they run.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/nodes/CodeGenerator.h"
#include "engine/nodes/CodeGeneratorFactory.h"
#include "engine/nodes/FunctionApplication.h"
#include "engine/nodes/InequalityRValue.h"
#include "engine/nodes/ListRValue.h"
#include "engine/nodes/PiecewiseRValue.h"
#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/SymDerivativeFunction.h"
#include "engine/nodes/SymFunction.h"
#include "engine/nodes/SymGenericFunction.h"
#include "engine/nodes/SymScalar.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/UnevaluatedSumRValue.h"
#include "engine/nodes/ZQName.h"
#include "export/tests/consumers/ConsumerRow.h"

namespace matlab_texts_test {

// Prints expressions, sums and an ODE system as Matlab and checks them in two ways: by exact text
// for heads, output lists and helper blocks, and by running them in octave where the value
// matters. For a run, a ConsumerCase carries the function text, its name and its arguments, and
// RunConsumer gives back a value for each case together with a log. The last test shows that the
// consumer itself turns down text that is not Matlab.
SymScalar Var(const wchar_t* name, double value = 1.0) {
  return SymScalar(std::wstring(name), ZQReal(value), false);
}

// In Matlab such a node needs no declaration: it appears as an assignment ahead of the outputs.
SymScalar IV(const wchar_t* name, const SymScalar& definition) {
  return SymScalar(new RVIntermediateVariable(name, definition));
}

TEST(MatlabTexts, AFunctionDefinesItsOutputLast) {
  // The output f_out takes the function's name plus a suffix and is assigned after t1, on which it
  // depends.
  const SymScalar a = Var(L"a");
  EXPECT_EQ(sin(IV(L"t1", sin(a))).AsMatlab(L"f"),
            L"function [f_out] = f(a )\n    t1=sin(a);\n    f_out=sin(t1);\n");
}

// Every head is whole, with or without inputs, and lists the outputs it defines.
TEST(MatlabTexts, HeadsParametersAndOutputsOfEachLayout) {
  const SymScalar a = Var(L"a"), b = Var(L"b");
  // A value without variables tests the empty parentheses of a head, where inputs would otherwise
  // be listed.
  const SymScalar constant = IV(L"t1", SymScalar(ZQReal(2.5)));
  const struct {
    const char* layout;
    std::function<void(CodeGenerator&, CodeIndent&)> write;
    const wchar_t* text;
  } cases[] = {
      {"function without inputs",
       [&](CodeGenerator& g, CodeIndent& w) { g.WriteScalar(L"g", constant, w); },
       L"function [g_out] = g()\n    t1=2.5;\n    g_out=t1;\n"},
      {"function of two inputs",
       [&](CodeGenerator& g, CodeIndent& w) { g.WriteScalar(L"g", IV(L"t1", a * b), w); },
       L"function [g_out] = g(a ,b )\n    t1=(a*b);\n    g_out=t1;\n"},
      {"program of one input",
       [&](CodeGenerator& g, CodeIndent& w) { g.WriteProgram(L"p", a, sin(constant), w); },
       L"function [p_x ,p_y] = p(a )\n    t1=2.5;\n    p_x=a;\n    p_y=sin(t1);\n"},
      {"program without inputs",
       [&](CodeGenerator& g, CodeIndent& w) {
         g.WriteProgram(L"p", SymScalar(ZQReal(1.5)), constant, w);
       },
       L"function [p_x ,p_y] = p()\n    t1=2.5;\n    p_x=1.5;\n    p_y=t1;\n"},
  };
  for (const auto& c : cases) {
    // A generator of its own for each case keeps the expected texts independent of the order of
    // the table.
    const std::unique_ptr<CodeGenerator> generator = CodeGenerators().Make(CodeTarget::Matlab);
    CodeIndent writer;
    c.write(*generator, writer);
    EXPECT_EQ(writer.text, c.text) << c.layout;
  }
}

// A sum's helpers are whole functions with for/end blocks, the loop one level in as in the C
// family's helpers.
TEST(MatlabTexts, HelpersAreWholeFunctionsWithBlocks) {
  // The index i is bound by the sum: it is a parameter of the term's helper F__f0 but not of
  // F__f0Sum, which runs it over 1.0:1.0:3.0 (start, step, end). With a = 2 the loop would add 2,
  // 4 and 6. The text ends with the call that stands for the expression.
  const SymScalar a = Var(L"a"), i = Var(L"i", 0.0);
  const CEString text =
      SymScalar(new UnevaluatedSumRValue(a * i, i, SymScalar(1), SymScalar(3))).AsMatlab(L"f");
  EXPECT_EQ(text,
            L"function [F__f0_out] = F__f0(a ,i )\n    F__f0_out=(a*i);\n\n"
            L"function [F__f0Sum_out] = F__f0Sum(a )\n        F__f0Ret = 0;\n"
            L"        for i = 1.0:1.0:3.0\n            F__f0Ret = F__f0Ret+F__f0(a,i);\n"
            L"        end\n"
            L"    F__f0Sum_out=F__f0Ret;\n\nF__f0Sum(a)");
}

// Octave judges: an infinite branch that is not taken leaves the value finite, in a plain
// expression and inside a function.
TEST(MatlabTexts, AnInfiniteUnusedBranchLeavesTheValueInOctave) {
  // With x = 1 and y = 2 the first condition does not hold, so the value is x + y = 3.
  const SymScalar x = Var(L"x", 1.0), y = Var(L"y", 2.0);
  const std::vector<CaseVariable> at{{"x", &x, 1.0}, {"y", &y, 2.0}};
  SymScalarList branches;
  // Were the selection written as a sum of branches times their conditions, the unused one would
  // add infinity times 0, which is NaN, and spoil the result.
  branches.Append(SymScalar(new PieceRValue(SymScalar(ZQReal(ZQReal::PlusInfinity)),
                                            SymScalar(new InequalityRValue(y, x, 0)))));
  branches.Append(SymScalar(new OtherwiseRValue(x + y)));
  const SymScalar piecewise(new PiecewiseRValue(branches));
  // The same piecewise is used twice: alone, as a plain expression, and behind an intermediate
  // variable, which calls for a whole function.
  const std::vector<ConsumerCase> cases = {
      MakeCase(MatlabConsumer(), piecewise, "plain", at),
      MakeCase(MatlabConsumer(), sin(IV(L"t1", piecewise)), "inside", at)};
  // Without this check the second case could quietly become another plain expression, and the
  // function layout would go untested.
  ASSERT_TRUE(cases[1].wholeFunction);
  const ConsumerResult result = RunConsumer(MatlabConsumer(), cases);
  ASSERT_TRUE(result.ok) << result.log << "\n" << result.source;
  // 1 + 2 is exact in binary, so the values must be equal. The sine below may differ in its last
  // bits and gets a tolerance of a few units there.
  EXPECT_EQ(result.values[0], 3.0) << result.source;
  EXPECT_DOUBLE_EQ(result.values[1], std::sin(3.0)) << result.source;
}

// y0' = y1 and y1' = -y0 in t.
SymScalar Oscillator() {
  const SymScalar t = Var(L"t"), x = Var(L"x");
  const SymFunction y0(new SymGenericFunction(ZQName(std::wstring(L"y0")),
                                              SymFunction(new SymFunctionBody(x, x)), true));
  const SymFunction y1(new SymGenericFunction(ZQName(std::wstring(L"y1")),
                                              SymFunction(new SymFunctionBody(x, x)), true));
  SymScalarList items;
  // Equations are appended in the order of the calls below, and this order gives y0 the index 1
  // and y1 the index 2 of Matlab's arrays.
  const auto equation = [&](const SymFunction& y, const SymScalar& right) {
    items.Append(SymScalar(new EqualRValue(
        SymScalar(new FunctionApplication(SymFunction(new SymDerivativeFunction(y)), t)), right,
        false, false)));
  };
  equation(y0, SymScalar(new FunctionApplication(y1, t)));
  equation(y1, -SymScalar(new FunctionApplication(y0, t)));
  return SymScalar(new ODEListRValue(items));
}

// The system function reads the states and gives the derivatives as a column, as the solvers
// take them.
TEST(MatlabTexts, TheSystemFunctionGivesAColumnOfDerivatives) {
  const std::unique_ptr<CodeGenerator> generator = CodeGenerators().Make(CodeTarget::Matlab);
  const std::string text = Narrow(Oscillator().Node()->PrintWith(*generator));
  // Position 0 means that the head opens the text, with nothing in front of it.
  EXPECT_EQ(text.find("function ODEY = ODEFunction(t,ODEX)\n"), 0u) << text;
  ConsumerCase c;
  c.function = "row";
  c.wholeFunction = true;
  // The states 2 and 3 give the derivatives 3 and -2. The factor size(v,1) checks the shape as
  // well: it is 2 for a column, so the results are 6 and -4, while a row would give 3 and -2.
  c.text = text +
           "function [row_out] = row(k )\n    v=ODEFunction(0.5,[2;3]);\n"
           "    row_out=v(k)*size(v,1);\n";
  c.parameters = {"k"};
  c.arguments = {1.0};
  // The first case already defines both functions, so the copy has its text cleared and differs
  // only in the argument k = 2.
  ConsumerCase second = c;
  second.text.clear();
  second.arguments = {2.0};
  const ConsumerResult result = RunConsumer(MatlabConsumer(), {c, second});
  ASSERT_TRUE(result.ok) << result.log << "\n" << result.source;
  EXPECT_EQ(result.log.find("warning"), std::string::npos) << result.log;
  EXPECT_EQ(result.values[0], 3.0 * 2) << result.source;
  EXPECT_EQ(result.values[1], -2.0 * 2) << result.source;
}

// What Octave reads but Matlab does not is refused before octave runs.
TEST(MatlabTexts, TheLintRefusesOctavesOwnSyntax) {
  // Matlab negates with ~ and begins a comment with %, and it has no conditional operator.
  for (const char* text : {"function [f_out] = f(x )\n    f_out=!x;\n",
                           "function [f_out] = f(x )\n    f_out=x; # note\n",
                           "function [f_out] = f(x )\n    f_out=x>0?1:2;\n"}) {
    // The other fields are filled in as for a valid case, so the text is the only ground for
    // refusal.
    ConsumerCase c;
    c.function = "f";
    c.text = text;
    c.wholeFunction = true;
    c.parameters = {"x"};
    c.arguments = {1.0};
    const ConsumerResult result = RunConsumer(MatlabConsumer(), {c});
    EXPECT_FALSE(result.ok) << text;
    // The wording of the log is checked too, because a failure reported by octave itself would
    // also leave ok false.
    EXPECT_NE(result.log.find("Matlab does not read"), std::string::npos) << result.log;
  }
}

}  // namespace matlab_texts_test
