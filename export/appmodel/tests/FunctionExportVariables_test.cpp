// The app writers' expression helpers: a point function exported as a function of its parameter,
// and the read-outs' renaming of intermediate variables by a suffix.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/simplify/AppendToJavaIVNameFunctional.h"
#include "export/JavaCodeGenerator.h"
#include "export/tests/support/AppTestTexts.h"
#include "export/tests/support/ProgramRunner.h"

namespace function_export_variables_test {

using app_test::Var;

CEString Java(const SymScalar& value) {
  return value.Node()->PrintJava(0);
}

// The JavaScript app's definition of a sampled point's coordinate is a function of T, which node
// evaluates to the figure's value.
TEST(FunctionExportVariables, APointFunctionIsAJavaScriptFunctionOfItsParameter) {
  QUIRELLE_REQUIRE_CONSUMERS("node");
  const SymScalar t = Var(L"T", 0.25), r = Var(L"R", 3);
  const SymScalar x(
      new RVIntermediateVariableForFunctionExport(Var(L"JGOB4X", 0), r * cos(t) + SymScalar(1), t));
  JavaScriptAppletCodeGenerator generator;
  const CEString text =
      static_cast<const RVIntermediateVariable*>(x.Node())->PrintDefinitionWith(generator);
  // A function under the point's name, not a value.
  EXPECT_EQ(text.rfind(L"JGOB4X=function (", 0), 0u) << ToUtf8(text);
  const std::string folder = MakeWorkFolder();
  WriteTextFile(folder + "/point.js",
                "var R = 3;\n" + ToUtf8(text) + "\nconsole.log(JGOB4X(0.5).toPrecision(15));\n");
  const ProgramRun run = RunProgram({"node", folder + "/point.js"});
  RemoveFolder(folder);
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NEAR(std::stod(run.output), 3 * std::cos(0.5) + 1, 1e-12) << run.output;
}

TEST(FunctionExportVariables, ReadOutsSuffixTheirIntermediateVariablesOnly) {
  const SymScalar a = Var(L"a", 2);
  const SymScalar t5(new RVIntermediateVariable(L"t5", a * a + SymScalar(1)));
  SymScalar value = t5 * a;
  AppendToJavaIVNameFunctional rename(L"_OUT2");
  rename.Visit(value);
  EXPECT_EQ(Java(t5), L"t5_OUT2");
  EXPECT_EQ(Java(value), L"(t5_OUT2*a)");
  EXPECT_NEAR(value.Node()->ComputeValue().value, 10, 1e-12);

  SymScalar plain = a * a;
  const CEString before = Java(plain);
  AppendToJavaIVNameFunctional none(L"_OUT3");
  none.Visit(plain);
  EXPECT_EQ(Java(plain), before);
  EXPECT_EQ(Java(a), L"a");

  const SymScalar t6(new RVIntermediateVariable(L"t6", a + SymScalar(3)));
  SymScalar shown = t6 + a;
  AppendToMathematicaIVNameFunctional mathematica(L"OUT1");
  mathematica.Visit(shown);
  EXPECT_EQ(t6.Node()->PrintMathematica(0), L"t6OUT1");
}

}  // namespace function_export_variables_test
