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
#include "engine/nodes/SymDerivativeFunction.h"
#include "engine/nodes/SymFunction.h"
#include "engine/nodes/SymGenericFunction.h"
#include "engine/nodes/SymScalar.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/ZQName.h"

namespace c_family_texts_test {

SymScalar Var(const wchar_t* name, double value = 1.0) {
  return SymScalar(std::wstring(name), ZQReal(value), false);
}

SymScalar IV(const wchar_t* name, const SymScalar& definition) {
  return SymScalar(new RVIntermediateVariable(name, definition));
}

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
  const SymFunction derivative(new SymDerivativeFunction(y));
  SymScalarList items;
  items.Append(SymScalar(new EqualRValue(SymScalar(new FunctionApplication(derivative, t)),
                                         SymScalar(new FunctionApplication(y, t)), false, false)));
  return SymScalar(new ODEListRValue(items));
}

TEST(CFamilyTexts, EachMemberPassesItsOutputsItsOwnWay) {
  const SymScalar a = Var(L"a"), b = Var(L"b");
  const SymScalar t1 = IV(L"t1", sin(a));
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
    EXPECT_EQ(text.find(inputs + c.outputs + L"{\n    double v_x = 0;\n    double v_y = 0;\n"), 0u)
        << text;
    ASSERT_GE(text.size(), c.copies.size()) << text;
    EXPECT_EQ(text.substr(text.size() - c.copies.size()), c.copies) << text;
  }
}

TEST(CFamilyTexts, CSharpSpellsItsMathematicsAndWritesNoPrototypes) {
  const SymScalar x = Var(L"x"), y = Var(L"y"), s = Var(L"s");
  const struct {
    const char* label;
    CodeTarget target;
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
    const CEString text = Make(c.target)->WriteExpressionText(L"f", c.expression);
    EXPECT_EQ(text, c.text) << c.label;
  }
  // An integral's helpers stand alone: no prototypes, every local set.
  const std::unique_ptr<CodeGenerator> cSharp = Make(CodeTarget::CSharp);
  const CEString integral = cSharp->WriteExpressionText(
      L"f", SymScalar(new IntegralRValue(s * s, s, SymScalar(1), SymScalar(1))));
  EXPECT_TRUE(cSharp->Prototypes().text.empty());
  EXPECT_NE(integral.find(L"    double sIter = 0;\n    double F__f0Delta2 = 0;\n"), CEString::npos)
      << integral;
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
    EXPECT_EQ(system.Node()->PrintWith(*generator).find(c.head), 0u);
  }
}

}  // namespace c_family_texts_test
