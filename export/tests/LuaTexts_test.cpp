// Tests of the Lua generator's texts: heads, parameters, locals and endings of its functions and
// procedures, and the math library's names.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/nodes/CodeGenerator.h"
#include "engine/nodes/CodeGeneratorFactory.h"
#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/SymScalar.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "export/LuaCodeGenerator.h"

namespace lua_texts_test {

// Prints small expressions as Lua and compares the whole text, down to spaces and line ends. The
// input variables become parameters, the intermediate variables become locals, and the layout
// follows from whether one value or an x and y pair is written. Most layouts go through a
// generator made by the factory; the last test sets an option on LuaCodeGenerator directly.
SymScalar Var(const wchar_t* name, double value = 1.0) {
  return SymScalar(std::wstring(name), ZQReal(value), false);
}

SymScalar IV(const wchar_t* name, const SymScalar& definition) {
  return SymScalar(new RVIntermediateVariable(name, definition));
}

TEST(LuaTexts, AFunctionDeclaresItsLocalsAndReturnsItsValue) {
  const SymScalar a = Var(L"a");
  // The intermediate t1 is what makes the result a whole function. Without one, as in the power
  // below, the name f does not appear in the text.
  const SymScalar value = sin(IV(L"t1", sin(a)));
  EXPECT_EQ(
      value.AsLua(L"f"),
      L"function f(a )\n    local t1 = 0\n    t1=math.sin(a)\n    return math.sin(t1)\nend\n");
  // A plain expression is the expression alone.
  EXPECT_EQ(pow(a, Var(L"b")).AsLua(L"f"), L"math.pow(a,b)");
}

// Every head is closed, with or without inputs; outputs come back as several values.
TEST(LuaTexts, HeadsParametersAndEndsOfEachLayout) {
  const SymScalar a = Var(L"a"), b = Var(L"b");
  // No variable occurs in this value, so it gives the layouts an empty parameter list while still
  // needing a local.
  const SymScalar constant = IV(L"t1", SymScalar(ZQReal(2.5)));
  const struct {
    const char* layout;
    std::function<void(CodeGenerator&, CodeIndent&)> write;
    const wchar_t* text;
  } cases[] = {
      {"function without inputs",
       [&](CodeGenerator& g, CodeIndent& w) { g.WriteScalar(L"g", constant, w); },
       L"function g()\n    local t1 = 0\n    t1=2.5\n    return t1\nend\n"},
      {"function of two inputs",
       [&](CodeGenerator& g, CodeIndent& w) { g.WriteScalar(L"g", IV(L"t1", a * b), w); },
       L"function g(a, b )\n    local t1 = 0\n    t1=(a*b)\n    return t1\nend\n"},
      {"program of one input",
       [&](CodeGenerator& g, CodeIndent& w) { g.WriteProgram(L"p", a, sin(a), w); },
       L"function p(a )\n    local p_x = 0\n    local p_y = 0\n    p_x=a\n    p_y=math.sin(a)\n"
       L"    return p_x , p_y\nend\n"},
      {"program without inputs",
       [&](CodeGenerator& g, CodeIndent& w) {
         // The outputs are declared ahead of t1 but assigned after it, because p_y reads t1.
         g.WriteProgram(L"p", SymScalar(ZQReal(1.5)), constant, w);
       },
       L"function p()\n    local p_x = 0\n    local p_y = 0\n    local t1 = 0\n    t1=2.5\n"
       L"    p_x=1.5\n    p_y=t1\n    return p_x , p_y\nend\n"},
  };
  for (const auto& c : cases) {
    // Each case gets a new generator, so its text cannot depend on the cases before it.
    const std::unique_ptr<CodeGenerator> generator = CodeGenerators().Make(CodeTarget::Lua);
    CodeIndent writer;
    c.write(*generator, writer);
    EXPECT_EQ(writer.text, c.text) << c.layout;
  }
}

TEST(LuaTexts, WithoutTheMathPrefixTheNamesAreCs) {
  const SymScalar a = Var(L"a"), b = Var(L"b");
  // The terms are added as atan2, pow, abs but print with abs first: the expected text follows the
  // engine's order of terms, not the order written here.
  const SymScalar value = atan2(a, b) + pow(a, b) + abs(sin(b));
  LuaCodeGenerator prefixed;
  EXPECT_EQ(prefixed.WriteExpressionText(L"f", value),
            L"(math.abs(math.sin(b))+math.atan2(a,b)+math.pow(a,b))");
  LuaCodeGenerator plain;
  // The option must be set before the text is written.
  plain.mathLibraryPrefix = false;
  // The absolute value is a function node: its C name.
  EXPECT_EQ(plain.WriteExpressionText(L"f", value), L"(fabs(sin(b))+atan2(a,b)+pow(a,b))");
}

}  // namespace lua_texts_test
