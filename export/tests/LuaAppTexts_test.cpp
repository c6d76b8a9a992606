// Tests of the Lua app generator's texts: recalculation procedures that set the app's own
// variables, functions of app code, and helpers that keep their parameters, run by lua5.1.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/nodes/CodeGenerator.h"
#include "engine/nodes/InequalityRValue.h"
#include "engine/nodes/PiecewiseRValue.h"
#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/SymScalar.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/UnevaluatedSumRValue.h"
#include "export/LuaAppletCodeGenerator.h"
#include "export/tests/consumers/ConsumerRow.h"

namespace lua_app_texts_test {

SymScalar Var(const wchar_t* name, double value = 1.0) {
  return SymScalar(std::wstring(name), ZQReal(value), false);
}

SymScalar IV(const wchar_t* name, const SymScalar& definition) {
  return SymScalar(new RVIntermediateVariable(name, definition));
}

CEString Procedure(const CEString& name, std::vector<SymScalar> values) {
  LuaAppletCodeGenerator generator;
  SymScalarList outputs;
  for (const SymScalar& value : values) outputs.Append(value);
  CodeIndent writer;
  generator.WriteProcedure(name, outputs, writer);
  return writer.text;
}

// An app procedure's head is closed once, whatever it computes; its outputs are the app's
// variables, set and not declared.
TEST(LuaAppTexts, HeadsLocalsAndEndsOfEachLayout) {
  const SymScalar a = Var(L"a"), b = Var(L"b");
  const SymScalar t1 = IV(L"t1", a * a);
  const struct {
    const char* layout;
    std::function<CEString()> write;
    const wchar_t* text;
  } cases[] = {
      {"procedure of one output",
       [&] { return Procedure(L"recalcGeometry", {IV(L"out", sin(t1))}); },
       L"function recalcGeometry()\n    local t1 = 0\n    t1=(a*a)\n    out=math.sin(t1)\nend\n"},
      {"procedure of several outputs",
       [&] {
         return Procedure(L"recalcGeometry", {IV(L"u", t1 + b), IV(L"v", t1 * b)});
       },
       L"function recalcGeometry()\n    local t1 = 0\n    t1=(a*a)\n    u=(t1+b)\n    "
       L"v=(t1*b)\nend\n"},
      {"procedure without outputs", [&] { return Procedure(L"draw", {}); },
       L"function draw()\nend\n"},
      {"function without inputs",
       [&] {
         LuaAppletCodeGenerator generator;
         CodeIndent writer;
         generator.WriteScalar(L"g", IV(L"t2", SymScalar(ZQReal(2.5))), writer);
         return writer.text;
       },
       L"function g()\n    local t2 = 0\n    t2=2.5\n    return t2\nend\n"},
      {"function of app variables",
       [&] {
         LuaAppletCodeGenerator generator;
         CodeIndent writer;
         generator.WriteScalar(L"g", sin(t1), writer);
         return writer.text;
       },
       L"function g()\n    local t1 = 0\n    t1=(a*a)\n    return math.sin(t1)\nend\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.write(), c.text) << c.layout;
}

// The helpers of a sum inside an app procedure keep their parameters and stand in front of it.
TEST(LuaAppTexts, HelpersKeepTheirParameters) {
  const SymScalar a = Var(L"a"), i = Var(L"i", 0.0);
  const CEString text = Procedure(
      L"recalcGeometry",
      {IV(L"out", SymScalar(new UnevaluatedSumRValue(a * i, i, SymScalar(1), SymScalar(3))))});
  EXPECT_EQ(text.find(L"function F__f0(a, i )\n"), 0u) << Narrow(text);
  EXPECT_NE(text.find(L"function F__f0Sum(a )\n"), CEString::npos) << Narrow(text);
  EXPECT_NE(text.find(L"function recalcGeometry()\n    out=F__f0Sum(a)\nend\n"), CEString::npos)
      << Narrow(text);
}

// lua5.1 runs the procedure over the app's variables and reads back the variable it sets.
TEST(LuaAppTexts, TheProcedureSetsTheAppsVariablesInLua) {
  const SymScalar a = Var(L"a", 2.0), b = Var(L"b", -3.0), i = Var(L"i", 0.0);
  const SymScalar t1 = IV(L"t1", a * b);
  SymScalarList branches;
  branches.Append(SymScalar(new PieceRValue(sqrt(a), SymScalar(new InequalityRValue(b, a, 0)))));
  branches.Append(SymScalar(new OtherwiseRValue(a)));
  const SymScalar values[] = {
      sin(t1) + atan2(b, a),
      SymScalar(new UnevaluatedSumRValue(t1 * i, i, SymScalar(1), SymScalar(4))),
      SymScalar(new PiecewiseRValue(branches)) * t1,
  };
  const std::vector<CaseVariable> at{{"a", &a, 2.0}, {"b", &b, -3.0}};
  std::vector<ConsumerCase> cases;
  for (std::size_t k = 0; k < std::size(values); ++k) {
    const std::string index = std::to_string(k);
    const std::wstring output = L"out" + std::to_wstring(k);
    ConsumerCase c;
    c.function = "read" + index;
    c.wholeFunction = true;
    // The app's variables, the procedure, and a reader that runs it as the app's runtime does.
    c.text =
        "a = 2.0\nb = -3.0\n" +
        Narrow(Procedure(L"recalcGeometry" + std::to_wstring(k), {IV(output.c_str(), values[k])})) +
        "function " + c.function + "()\n    recalcGeometry" + index + "()\n    return " +
        Narrow(output) + "\nend\n";
    cases.push_back(c);
  }
  const ConsumerResult result = RunConsumer(LuaConsumer(), cases);
  ASSERT_TRUE(result.ok) << result.log << "\n" << result.source;
  for (std::size_t k = 0; k < std::size(values); ++k)
    EXPECT_NEAR(result.values[k], EngineValue(values[k], at), 1e-12) << k << "\n" << result.source;
}

}  // namespace lua_app_texts_test
