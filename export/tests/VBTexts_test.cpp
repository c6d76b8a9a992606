// Tests of the Visual Basic .NET and VBA generators' texts: Sub and Function layouts, the
// selections, comparisons and constants of each dialect, and the helpers VBA is written with.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/ZQReal.h"
#include "engine/nodes/CodeGenerator.h"
#include "engine/nodes/CodeGeneratorFactory.h"
#include "engine/nodes/FunctionApplication.h"
#include "engine/nodes/IfZeroRValue.h"
#include "engine/nodes/InequalityRValue.h"
#include "engine/nodes/IntegralRValue.h"
#include "engine/nodes/ListRValue.h"
#include "engine/nodes/LogicalRValue.h"
#include "engine/nodes/PiecewiseRValue.h"
#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/RVPi.h"
#include "engine/nodes/SymDerivativeFunction.h"
#include "engine/nodes/SymFunction.h"
#include "engine/nodes/SymGenericFunction.h"
#include "engine/nodes/SymScalar.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/ZQName.h"
#include "export/tests/consumers/ConsumerRow.h"

namespace vb_texts_test {

// Prints the same expressions for Visual Basic .NET and for VBA and compares the texts, showing
// where the dialects agree and where they part. Values go either through a layout writer, which
// gives a Function or a Sub, or through Text, which gives an expression with any helpers it needs
// in front. The tables pair a .NET text with a VBA text, and what a missing VBA text means differs
// from table to table. The later tests look at ODE systems, at the loop of an integral and at the
// functions VBA has to be given.
SymScalar Var(const wchar_t* name, double value = 1.0) {
  return SymScalar(std::wstring(name), ZQReal(value), false);
}

// Both dialects write this node as a Dim line and an assignment of its definition, placed before
// the value that uses it.
SymScalar IV(const wchar_t* name, const SymScalar& definition) {
  return SymScalar(new RVIntermediateVariable(name, definition));
}

// The code 3 is the comparison printed as ">", as the texts below show.
SymScalar Greater(const SymScalar& a, const SymScalar& b) {
  return SymScalar(new InequalityRValue(a, b, 3));
}

// The pieces (value, condition) in order, with an otherwise value when one is given.
SymScalar Piecewise(std::initializer_list<std::pair<SymScalar, SymScalar>> pieces,
                    const SymScalar* otherwise = nullptr) {
  // The order is kept because the pieces become nested selections, in which the first condition
  // that holds wins. The otherwise value has no condition and must come last. The pointer is read
  // only during this call, so the address of a caller's local is enough.
  SymScalarList branches;
  for (const auto& [value, condition] : pieces)
    branches.Append(SymScalar(new PieceRValue(value, condition)));
  if (otherwise) branches.Append(SymScalar(new OtherwiseRValue(*otherwise)));
  return SymScalar(new PiecewiseRValue(branches));
}

// Each call makes its own generator, so a helper written for one text is written again for the
// next that needs it. The name f is the root of helper names such as F__f0Integral.
CEString Text(CodeTarget target, const SymScalar& value) {
  return CodeGenerators().Make(target)->WriteExpressionText(L"f", value);
}

TEST(VBTexts, AFunctionDeclaresItsLocalsAndAssignsItsValue) {
  const SymScalar a = Var(L"a");
  // The second argument of AsVB picks the dialect: 0 gives Visual Basic .NET with its Math prefix,
  // 1 gives VBA with bare function names. The rest of the layout is the same.
  const SymScalar value = sin(IV(L"t1", sin(a)));
  EXPECT_EQ(value.AsVB(L"f", 0),
            L"Function f(ByVal a As Double  ) As Double\n    Dim t1 As Double\n"
            L"    t1=Math.Sin(a)\n    f = Math.Sin(t1)\nEnd Function\n");
  EXPECT_EQ(value.AsVB(L"f", 1),
            L"Function f(ByVal a As Double  ) As Double\n    Dim t1 As Double\n"
            L"    t1=Sin(a)\n    f = Sin(t1)\nEnd Function\n");
}

// Every head is closed, with or without inputs; outputs come back through ByRef parameters.
TEST(VBTexts, HeadsParametersAndEndsOfEachLayout) {
  const SymScalar a = Var(L"a"), b = Var(L"b");
  const SymScalar constant = IV(L"t1", SymScalar(ZQReal(2.5)));
  // A null vba means that VBA must write exactly the .NET text. Only the program of one input has
  // its own, because Math.Sin becomes Sin there.
  const struct {
    const char* layout;
    std::function<void(CodeGenerator&, CodeIndent&)> write;
    const wchar_t* vb;
    const wchar_t* vba;
  } cases[] = {
      {"function without inputs",
       [&](CodeGenerator& g, CodeIndent& w) { g.WriteScalar(L"g", constant, w); },
       L"Function g() As Double\n    Dim t1 As Double\n    t1=2.5\n    g = t1\nEnd Function\n",
       nullptr},
      {"function of two inputs",
       [&](CodeGenerator& g, CodeIndent& w) { g.WriteScalar(L"g", IV(L"t1", a * b), w); },
       L"Function g(ByVal a As Double , ByVal b As Double  ) As Double\n    Dim t1 As Double\n"
       L"    t1=(a*b)\n    g = t1\nEnd Function\n",
       nullptr},
      {"program of one input",
       [&](CodeGenerator& g, CodeIndent& w) { g.WriteProgram(L"p", a, sin(a), w); },
       L"Sub p(ByVal a As Double , ByRef p_x_ As Double  ,ByRef p_y_ As Double  )\n"
       L"    Dim p_x As Double\n    Dim p_y As Double\n    p_x=a\n    p_y=Math.Sin(a)\n"
       L"    p_x_ = p_x\n    p_y_ = p_y\nEnd Sub\n",
       L"Sub p(ByVal a As Double , ByRef p_x_ As Double  ,ByRef p_y_ As Double  )\n"
       L"    Dim p_x As Double\n    Dim p_y As Double\n    p_x=a\n    p_y=Sin(a)\n"
       L"    p_x_ = p_x\n    p_y_ = p_y\nEnd Sub\n"},
      {"program without inputs",
       [&](CodeGenerator& g, CodeIndent& w) {
         // The results are computed in the locals p_x and p_y and copied to the ByRef parameters
         // p_x_ and p_y_ in the last lines. t1 is assigned before the outputs since p_y reads it.
         g.WriteProgram(L"p", SymScalar(ZQReal(1.5)), constant, w);
       },
       L"Sub p(ByRef p_x_ As Double  ,ByRef p_y_ As Double  )\n    Dim p_x As Double\n"
       L"    Dim p_y As Double\n    Dim t1 As Double\n    t1=2.5\n    p_x=1.5\n    p_y=t1\n"
       L"    p_x_ = p_x\n    p_y_ = p_y\nEnd Sub\n",
       nullptr},
      {"procedure without inputs or outputs",
       [&](CodeGenerator& g, CodeIndent& w) {
         // With no outputs and no inputs nothing is declared, and the Sub consists of its head and
         // its end.
         SymScalarList none;
         g.WriteProcedure(L"q", none, w);
       },
       L"Sub q()\nEnd Sub\n", nullptr},
  };
  for (const auto& c : cases) {
    for (const CodeTarget target : {CodeTarget::VB, CodeTarget::VBA}) {
      const std::unique_ptr<CodeGenerator> generator = CodeGenerators().Make(target);
      CodeIndent writer;
      c.write(*generator, writer);
      // The && binds before the ?:, so the VBA text is taken only for that target and only when
      // the case has one.
      const wchar_t* want = target == CodeTarget::VBA && c.vba ? c.vba : c.vb;
      EXPECT_EQ(writer.text, want) << c.layout << (target == CodeTarget::VBA ? " in VBA" : "");
    }
  }
}

// Conditions compare with "=", selections are balanced calls, a piecewise without a branch that
// holds is NaN, and the sign of 0 is 1.
TEST(VBTexts, SelectionsComparisonsAndConstantsOfEachDialect) {
  const SymScalar x = Var(L"x"), y = Var(L"y"), s = Var(L"s"), t = Var(L"t");
  const SymScalar a = Var(L"a"), b = Var(L"b");
  const SymScalar equal(new EqualRValue(x, y, false, false));
  // Each side of the conjunction is expected in its own parentheses around And.
  const SymScalar both(new LogicalAndRValue(Greater(x, s), Greater(y, t)));
  const SymScalar plus{ZQReal(ZQReal::PlusInfinity)}, minus{ZQReal(ZQReal::MinusInfinity)};
  // Here a null vba means that VBA is not compared, unlike in the table of layouts. Those cases
  // need NaN, an infinity or a ceiling, which VBA gets from helper functions in front of the
  // expression. To read a nested text: in If(x>s,a,If(y>t,b,x)) with x = 1, s = 2, y = 3, t = 2
  // the first test fails, the second holds and the value is b.
  const struct {
    const char* label;
    SymScalar value;
    const wchar_t* vb;
    const wchar_t* vba;
  } cases[] = {
      {"two pieces, none otherwise", Piecewise({{a, Greater(x, s)}, {b, Greater(y, t)}}),
       L"(If(x>s,a,If(y>t,b,Double.NaN)))", nullptr},
      {"two pieces and an otherwise value", Piecewise({{a, Greater(x, s)}, {b, Greater(y, t)}}, &x),
       L"(If(x>s,a,If(y>t,b,x)))", L"(IIf(x>s,a,IIf(y>t,b,x)))"},
      {"an equality and an otherwise value", Piecewise({{a, equal}}, &b), L"(If(x=y,a,b))",
       L"(IIf(x=y,a,b))"},
      // Printed as the value itself, where no condition of a selection passes it on.
      {"an equality standing as a value", equal, L"x=y", L"x=y"},
      {"a conjunction", Piecewise({{a, both}}, &b), L"(If((x>s)And(y>t),a,b))",
       L"(IIf((x>s)And(y>t),a,b))"},
      {"near zero", SymScalar(new IfZeroRValue(x, y, x, false)), L"If(Math.Abs(x)<1e-08 , y , x)",
       L"IIf(Abs(x)<1e-08 , y , x)"},
      {"sign", signum(x), L"If(x<0,-1,1)", L"IIf(x<0,-1,1)"},
      {"power", pow(x, y), L"Math.Pow(x,y)", L"(x)^(y)"},
      {"pi", SymScalar(new RVPi()) * x, L"(Math.PI*x)", L"(3.1415926535897932*x)"},
      {"absolute value and arc tangent", abs(atan(x)), L"Math.Abs(Math.atan(x))", L"Abs(Atn(x))"},
      {"rounding", floor(x) + ceil(y), L"(Math.floor(x)+Math.Ceiling(y))", nullptr},
      {"infinities", Piecewise({{plus, Greater(x, s)}}, &minus),
       L"(If(x>s,Double.PositiveInfinity,Double.NegativeInfinity))", nullptr},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Text(CodeTarget::VB, c.value), c.vb) << c.label;
    if (c.vba) {
      EXPECT_EQ(Text(CodeTarget::VBA, c.value), c.vba) << c.label << " in VBA";
    }
  }
  // VBA has neither the hyperbolic functions nor arcsine; Visual Basic .NET has both.
  EXPECT_EQ(Text(CodeTarget::VB, sinh(x) + asin(y)), L"(Math.Sinh(x)+Math.Asin(y))");
  // Only the names that must not occur are checked, so the way the two functions are rewritten for
  // VBA stays open.
  const CEString vba = Text(CodeTarget::VBA, sinh(x) + asin(y));
  for (const wchar_t* missing : {L"Sinh", L"Asin", L"Math."})
    EXPECT_EQ(vba.find(missing), CEString::npos) << Narrow(vba);
}

// y0' = y0 in t.
SymScalar GrowthSystem() {
  // A single equation is enough to show the array indexing, as state and derivative both have the
  // index 0.
  const SymScalar t = Var(L"t"), x = Var(L"x");
  const SymFunction y(new SymGenericFunction(ZQName(std::wstring(L"y0")),
                                             SymFunction(new SymFunctionBody(x, x)), true));
  SymScalarList items;
  items.Append(SymScalar(new EqualRValue(
      SymScalar(new FunctionApplication(SymFunction(new SymDerivativeFunction(y)), t)),
      SymScalar(new FunctionApplication(y, t)), false, false)));
  return SymScalar(new ODEListRValue(items));
}

// The system's function is a Sub over the two arrays, indexed with parentheses.
TEST(VBTexts, TheODEFunctionIsASubOverArrays) {
  const SymScalar system = GrowthSystem();
  // One expected text serves both dialects, since the system calls no function of a math library,
  // where their names would differ.
  for (const CodeTarget target : {CodeTarget::VB, CodeTarget::VBA})
    EXPECT_EQ(
        system.Node()->PrintWith(*CodeGenerators().Make(target)),
        L"Sub ODEFunction (ByVal t As Double, ByRef ODEX() As Double, ByRef ODEY() As "
        L"Double)\n    Dim ODEY0 As Double\n    ODEY0=ODEX(0)\n    ODEY(0) = ODEY0\nEnd Sub\n")
        << static_cast<int>(target);
}

// An integral's helper runs its loop and its tests in Visual Basic's blocks.
TEST(VBTexts, HelpersWriteVisualBasicBlocks) {
  const SymScalar s = Var(L"s");
  // The integral of s*s from 1 to 2 binds s, so the helper takes no s but its two limits, s_start
  // and s_end.
  const CEString text =
      Text(CodeTarget::VB, SymScalar(new IntegralRValue(s * s, s, SymScalar(1), SymScalar(2))));
  // The lines are looked up one by one, so the test leaves open what stands between them, such as
  // the formula of the steps.
  for (const wchar_t* line :
       {L"Function F__f0Integral(ByVal s_start As Double , ByVal s_end As Double  ) As Double\n",
        L"    If F__f0Delta=0.0 Then\n", L"    Else\n", L"    End If\n",
        L"    For sIter = s_start+F__f0Delta To s_end Step F__f0Delta2\n", L"    Next sIter\n",
        L"    F__f0Integral = F__f0Ret\nEnd Function\n"})
    EXPECT_NE(text.find(line), CEString::npos) << Narrow(line) << "\n" << Narrow(text);
  // These marks belong to C. The search is case-sensitive, so "double " with a small d does not
  // hit the "As Double" of a correct text.
  for (const wchar_t* foreign : {L"==", L";", L"{", L"}", L"double "})
    EXPECT_EQ(text.find(foreign), CEString::npos) << Narrow(foreign) << "\n" << Narrow(text);
}

// What VBA lacks is a helper written once in front of the text; the bit types of the special
// doubles stand ahead of every procedure.
TEST(VBTexts, VBAWritesItsHelpersOnceAheadOfTheText) {
  const SymScalar x = Var(L"x"), y = Var(L"y");
  // The two calls have swapped arguments, yet one copy of the helper must serve both. Atn covers
  // only the angles between -pi/2 and pi/2, hence the shift for negative x: y = -1, x = -1 gives
  // Atn(1) - pi, about -2.356. The cases with x = 0 are split off so that y / x is never a
  // division by zero.
  const CEString angles = Text(CodeTarget::VBA, atan2(y, x) + atan2(x, y));
  EXPECT_EQ(angles,
            L"Function Atan2(ByVal y As Double, ByVal x As Double) As Double\n"
            L"    If x > 0 Then\n"
            L"        Atan2 = Atn(y / x)\n"
            L"    ElseIf x < 0 Then\n"
            L"        If y < 0 Then\n"
            L"            Atan2 = Atn(y / x) - 3.1415926535897932\n"
            L"        Else\n"
            L"            Atan2 = Atn(y / x) + 3.1415926535897932\n"
            L"        End If\n"
            L"    ElseIf y > 0 Then\n"
            L"        Atan2 = 3.1415926535897932 / 2\n"
            L"    ElseIf y < 0 Then\n"
            L"        Atan2 = -3.1415926535897932 / 2\n"
            L"    Else\n"
            L"        Atan2 = 0\n"
            L"    End If\n"
            L"End Function\n\n"
            L"(Atan2(y,x)+Atan2(x,y))");
  const SymScalar infinite = SymScalar(ZQReal(ZQReal::PlusInfinity));
  // Without an otherwise value the selection falls back to NaN, so this one expression calls for
  // two helpers, PositiveInfinity and NotANumber, which share the two types.
  const CEString special = Text(CodeTarget::VBA, Piecewise({{infinite, Greater(x, y)}}));
  // The helpers set the high word of an IEEE double and leave the low word at VBA's initial 0.
  // LSet then copies the bytes of one user type over the other. &H7FF00000 has all exponent bits
  // set and no fraction, which is infinity; the further bit in &H7FF80000 makes it NaN.
  EXPECT_EQ(special,
            L"Private Type DoubleWords\n    Low As Long\n    High As Long\nEnd Type\n\n"
            L"Private Type DoubleValue\n    Value As Double\nEnd Type\n\n"
            L"Function PositiveInfinity() As Double\n    Dim words As DoubleWords\n"
            L"    Dim number As DoubleValue\n    words.High = &H7FF00000\n"
            L"    LSet number = words\n    PositiveInfinity = number.Value\nEnd Function\n\n"
            L"Function NotANumber() As Double\n    Dim words As DoubleWords\n"
            L"    Dim number As DoubleValue\n    words.High = &H7FF80000\n"
            L"    LSet number = words\n    NotANumber = number.Value\nEnd Function\n\n"
            L"(IIf(x>y,PositiveInfinity(),NotANumber()))");
  const SymScalar minus{ZQReal(ZQReal::MinusInfinity)};
  // ceil is used twice, to see that its helper is still written once, and the negative infinity as
  // otherwise value brings in the high word with the sign bit set.
  const CEString negative =
      Text(CodeTarget::VBA, Piecewise({{ceil(x) + ceil(y), Greater(x, y)}}, &minus));
  EXPECT_NE(negative.find(L"    words.High = &HFFF00000\n"), CEString::npos) << Narrow(negative);
  // Int rounds down, so negating before and after it rounds up: for x = 2.3, Int(-2.3) is -3 and
  // the result is 3.
  EXPECT_NE(negative.find(L"Function Ceiling(ByVal x As Double) As Double\n"
                          L"    Ceiling = -Int(-x)\nEnd Function\n\n"),
            CEString::npos)
      << Narrow(negative);
  // The first and the last occurrence coincide only if there is no second one. The check above has
  // to stand with it, as both searches would also agree on a text without the helper.
  EXPECT_EQ(negative.find(L"Function Ceiling"), negative.rfind(L"Function Ceiling"));
  // Int already rounds towards negative infinity, -2.5 to -3, so floor needs no helper and the
  // text is the call alone.
  EXPECT_EQ(Text(CodeTarget::VBA, floor(x)), L"Int(x)");
}

}  // namespace vb_texts_test
