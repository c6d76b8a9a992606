// Tests of the algebra systems' generators: the holder's texts of a value with an intermediate
// variable, the heads, parameters, locals and ends of each layout in each system, the names the
// systems would misread, and the Mathematica app's DynamicModule form.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/AlgebraException.h"
#include "engine/nodes/CodeGenerator.h"
#include "engine/nodes/CodeGeneratorFactory.h"
#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/SymScalar.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/simplify/SymExpression.h"
#include "engine/simplify/SymExpressionObject.h"

namespace algebra_system_texts_test {

using T = CodeTarget;

SymScalar Var(const wchar_t* name, double value = 1.0) {
  return SymScalar(std::wstring(name), ZQReal(value), false);
}

SymScalar IV(const wchar_t* name, const SymScalar& definition) {
  return SymScalar(new RVIntermediateVariable(name, definition));
}

const T kSystems[] = {T::Maple, T::MuPAD, T::Derive, T::Maxima, T::NSpire, T::Mathematica};

// t1 := sin(a) with the value sin(t1), as the clipboard takes it: an anonymous function whose
// locals are the system's own, so that none is left set in the user's session.
TEST(AlgebraSystemTexts, TheHolderWritesAFunctionWhenTheValueHoldsAnIntermediateVariable) {
  const SymScalar a = Var(L"a");
  const SymExpression held(sin(IV(L"t1", sin(a))));
  const SymExpressionObject& value = *held.Object();
  EXPECT_EQ(value.ToMaple(), L"proc(\na )    local t1;\n    t1 := sin(a);\n    sin(t1);\nend;\n");
  EXPECT_EQ(value.ToMuPAD(),
            L"proc(\na )    local t1;\nbegin \n    t1 := sin(a);\n    sin(t1);\nend_proc;\n");
  EXPECT_EQ(value.ToDerive(),
            L"Func(\na    , t1 := 0\n) := Prog(        t1 := sin(a), \n    RETURN sin(t1))\n");
  EXPECT_EQ(value.ToMaxima(), L"proc(\na ) := block([t1],     t1 : sin(a),\n    sin(t1)\n)\n");
  EXPECT_EQ(value.ToNSpire(),
            L"define function(a) = Func\n:Local t1\n:t1 := 0\n:t1 := sin(a) \n:RETURN sin(t1)\n"
            L":EndFunc");
  EXPECT_EQ(value.ToMathematica(), L"    Module[ {\nt1},    t1 = Sin[a];\n    Sin[t1]\n    ]\n");
  // Without an intermediate variable, the printer's text alone.
  const SymExpression plain(sin(a));
  EXPECT_EQ(plain.Object()->ToMaxima(), L"sin(a)");
  EXPECT_EQ(plain.Object()->ToMathematica(), L"Sin[a]");
}

// Every head is closed: without inputs, with inputs, and for a program whose outputs are no
// parameters. A value that is itself an intermediate variable is assigned, so the systems with
// local scopes keep it local.
TEST(AlgebraSystemTexts, HeadsParametersAndEndsOfEachLayout) {
  const SymScalar a = Var(L"a"), b = Var(L"b");
  const SymScalar constant = IV(L"t1", SymScalar(ZQReal(2.5)));
  const std::function<void(CodeGenerator&, CodeIndent&)> layouts[] = {
      [&](CodeGenerator& g, CodeIndent& w) { g.WriteScalar(L"g", constant, w); },
      [&](CodeGenerator& g, CodeIndent& w) { g.WriteScalar(L"g", IV(L"t1", a * b), w); },
      [&](CodeGenerator& g, CodeIndent& w) {
        g.WriteProgram(L"p", SymScalar(ZQReal(1.5)), constant, w);
      },
  };
  const struct {
    T target;
    const wchar_t* texts[3];
  } cases[] = {
      {T::Maple,
       {L"g := proc()\n    t1 := 2.5;\n    t1;\nend;\n",
        L"g := proc(\na, b )    t1 := (a*b);\n    t1;\nend;\n",
        L"p := proc(\n)    local t1;\n    t1 := 2.5;\n    p_x := 1.5;\n    p_y := t1;\n"
        L"    [p_x, p_y];\nend;\n"}},
      {T::MuPAD,
       {L"g := proc()\nbegin \n    t1 := 2.5;\n    t1;\nend_proc;\n",
        L"g := proc(\na, b )begin \n    t1 := (a*b);\n    t1;\nend_proc;\n",
        L"p := proc(\n)    local t1;\nbegin \n    t1 := 2.5;\n    p_x := 1.5;\n    p_y := t1;\n"
        L"    [p_x, p_y];\nend_proc;\n"}},
      // Without inputs the first local opens the list, and the returned list closes "Prog(".
      {T::Derive,
       {L"g(\n) := Prog(        t1 := 2.5, \n    RETURN t1)\n",
        L"g(\na, b) := Prog(        t1 := (a*b), \n    RETURN t1)\n",
        L"p(\n    t1 := 0\n) := Prog(        t1 := 2.5, \n    p_x := 1.5, \n    p_y := t1, \n"
        L"    RETURN [p_x, p_y])\n"}},
      {T::Maxima,
       {L"g() := \nblock([t1],     t1 : 2.5,\n    t1\n)\n",
        L"g(\na, b ) := block([t1],     t1 : (a*b),\n    t1\n)\n",
        L"p(\n) := block([t1, p_x, p_y],     t1 : 2.5,\n    p_x : 1.5,\n    p_y : t1,\n"
        L"    [p_x, p_y]\n)\n"}},
      {T::NSpire,
       {L"define g() = Func\n:t1 := 2.5 \n:RETURN t1\n:EndFunc",
        L"define g(a, b) = Func\n:t1 := (a*b) \n:RETURN t1\n:EndFunc",
        L"define p() = Prgm\n:Local t1\n:t1 := 0\n:t1 := 2.5 \n:p_x := 1.5 \n:p_y := t1 \n"
        L":[p_x, p_y];\n:EndPrgm"}},
      // A pattern for each input; "_" would make the components patterns too.
      {T::Mathematica,
       {L"g[]:=\n    Module[ {\nt1},    t1 = 2.5;\n    t1\n    ]\n",
        L"g[\na_, b_]:=    Module[ {\nt1},    t1 = (a*b);\n    t1\n    ]\n",
        L"p[\n]:=    Module[ {\nt1, pX, pY},    t1 = 2.5;\n    pX = 1.5;\n    pY = t1;\n"
        L"    {pX, pY}\n    ]\n"}},
  };
  for (const auto& c : cases) {
    for (std::size_t k = 0; k < 3; ++k) {
      const std::unique_ptr<CodeGenerator> generator = CodeGenerators().Make(c.target);
      CodeIndent writer;
      layouts[k](*generator, writer);
      EXPECT_EQ(writer.text, c.texts[k]) << static_cast<int>(c.target) << ", layout " << k;
    }
  }
}

// A name must start with a letter and hold letters, digits and "_" only; in Mathematica "_"
// makes a pattern, so a name holding it is refused there.
TEST(AlgebraSystemTexts, NamesTheSystemsWouldMisreadAreRefused) {
  const SymScalar a = Var(L"a");
  for (const T target : kSystems) {
    for (const wchar_t* name : {L"2g", L"_g", L"g h", L"g`h"}) {
      EXPECT_THROW(CodeGenerators().Make(target)->WriteExpressionText(name, IV(L"t1", a * a)),
                   AlgebraException)
          << static_cast<int>(target) << ": " << name;
    }
    const bool pattern = target == T::Mathematica;
    const SymScalar underscored = sin(IV(L"t_1", a * a));
    if (pattern) {
      EXPECT_THROW(CodeGenerators().Make(target)->WriteExpressionText(L"g", underscored),
                   AlgebraException);
    } else {
      EXPECT_NO_THROW(CodeGenerators().Make(target)->WriteExpressionText(L"g", underscored))
          << static_cast<int>(target);
    }
  }
  try {
    CodeGenerators().Make(T::Maxima)->WriteExpressionText(L"_g", IV(L"t1", a * a));
    ADD_FAILURE() << "no exception";
  } catch (const AlgebraException& error) {
    EXPECT_EQ(error.Code(), AlgebraException::kInvalidName);
  }
}

// The Mathematica app's procedure: inputs with their current values, then the locals and
// outputs in the module's list, each definition Dynamic.
TEST(AlgebraSystemTexts, TheDynamicModuleListsItsInputsWithTheirValuesAndDefinesDynamically) {
  const SymScalar a = Var(L"a", 0.5);
  const SymScalar t = IV(L"t", a + SymScalar(1));
  const SymScalar u = IV(L"u", t * SymScalar(2));
  SymScalarList outputs;
  outputs.Append(u);
  const std::unique_ptr<CodeGenerator> generator =
      CodeGenerators().Make(T::MathematicaDynamicModule);
  CodeIndent writer;
  EXPECT_EQ(generator->WriteProcedure(L"", outputs, writer), 0);
  EXPECT_EQ(writer.text,
            L"a=0.5, t, u},    t =Dynamic@ " + (a + SymScalar(1)).Node()->PrintMathematica(0) +
                L";\n    u =Dynamic@ " + (t * SymScalar(2)).Node()->PrintMathematica(0) + L";\n");
}

}  // namespace algebra_system_texts_test
