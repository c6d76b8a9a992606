// Tests of the commands that compute named values without an engine: the values they store,
// exact in the symbols of "SymScalar", and the operands that end them without effect.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "services/tests/support/CommandDocument.h"

namespace {

// Every document starts with the symbols x = 2.5 and y = 0.5.
struct StoredValue {
  const wchar_t* commands;
  const wchar_t* text;  // the stored value as the program writes it
  double value;         // its numeric value
};

const StoredValue kStoredValues[] = {
    {LR"(<Add src1="x" src2="y" dest="r"/>)", L"(x+y)", 3},
    {LR"(<Add src1="2.5" src2="1.5" dest="r"/>)", L"3", 3},
    {LR"(<Sub src1="x" src2="3" dest="r"/>)", L"((-3)+x)", -0.5},
    {LR"(<Sub src1="2" src2="9.9" dest="r"/>)", L"(-7)", -7},
    {LR"(<Mult src1="x" src2="y" dest="r"/>)", L"(y*x)", 1.25},
    {LR"(<Div src1="x" src2="y" dest="r"/>)", L"((y)^((-1))*x)", 5},
    {LR"(<Div src1="7" src2="2" dest="r"/>)", L"7/2", 3.5},
    {LR"(<Sin src="y" dest="r"/>)", L"sin(y)", std::sin(0.5)},
    {LR"(<Cos src="x" dest="r"/>)", L"cos(x)", std::cos(2.5)},
    {LR"(<Sqrt src="x" dest="r"/>)", L"(x)^(1/2)", std::sqrt(2.5)},
    {LR"(<Sqrt src="16" dest="r"/>)", L"4", 4},
    {LR"(<SymScalar name="r" value="-0.25"/>)", L"r", -0.25},
    {LR"(<Add src1="x" src2="x" dest="s"/>
         <FullSubstituteAndSimplifyMorpher src="s" dest="r"/>)",
     L"(x*2)", 5},
    {LR"(<SimplifyExpressionComparison src1="x" src2="x" dest="r"/>)", L"1", 1},
    {LR"(<Mult src1="x" src2="2" dest="s"/><Add src1="x" src2="x" dest="t"/>
         <SimplifyExpressionComparison src1="s" src2="t" dest="r"/>)",
     L"1", 1},
    {LR"(<Add src1="x" src2="1" dest="s"/>
         <SimplifyExpressionComparison src1="s" src2="x" dest="r"/>)",
     L"0", 0},
};

const wchar_t kSymbols[] = LR"(<SymScalar name="x" value="2.5"/><SymScalar name="y" value="0.5"/>)";

TEST(AlgebraCommands, StoreExactValuesUnderDest) {
  for (const StoredValue& c : kStoredValues) {
    CommandDocument run;
    ASSERT_TRUE(run.Run(L"<r>" + std::wstring(kSymbols) + c.commands + L"</r>"));
    EXPECT_EQ(run.Value(L"r"), c.text) << std::wstring(c.commands);
    SymScalar r;
    ASSERT_TRUE(run.parser.LookupVariable(L"r", r));
    EXPECT_NEAR(r.Value().value, c.value, 1e-12) << std::wstring(c.commands);
  }
}

// Commands whose operands do not resolve, or that have nowhere to store, leave the table alone.
const wchar_t* const kNoEffect[] = {
    LR"(<Add src1="z" src2="1" dest="r"/>)",
    LR"(<Add src1="1" src2="" dest="r"/>)",
    LR"(<Sub src1="1 " src2="1" dest="r"/>)",
    LR"(<Mult src1="1" src2="y" dest=""/>)",
    LR"(<Div src1="1" dest="r"/>)",
    LR"(<Sin src="q" dest="r"/>)",
    LR"(<Cos dest="r"/>)",
    LR"(<Sqrt src="x"/>)",
    LR"(<SymScalar name="r" value="two"/>)",
    LR"(<SymScalar name="r" value=""/>)",
    LR"(<SymScalar name="" value="1"/>)",
    // A literal is no variable operand.
    LR"(<FullSubstituteAndSimplifyMorpher src="5" dest="r"/>)",
    LR"(<SimplifyExpressionComparison src1="x" src2="w" dest="r"/>)",
};

TEST(AlgebraCommands, UnresolvedOperandsEndTheCommandWithoutEffect) {
  for (const wchar_t* commands : kNoEffect) {
    CommandDocument run;
    ASSERT_TRUE(run.Run(L"<r>" + std::wstring(kSymbols) + commands + L"</r>"));
    EXPECT_EQ(run.Value(L"r"), L"unset") << std::wstring(commands);
    EXPECT_EQ(run.Value(L""), L"unset") << std::wstring(commands);
    EXPECT_EQ(run.Value(L"x"), L"x");
  }
  // A variable named 5 is a variable operand.
  CommandDocument run;
  ASSERT_TRUE(
      run.Run(LR"(<r><SymScalar name="5" value="1"/><Add src1="5" src2="5" dest="2 5"/>
      <FullSubstituteAndSimplifyMorpher src="2 5" dest="r"/></r>)"));
  EXPECT_EQ(run.Value(L"r"), L"(5*2)");
}

TEST(AlgebraCommands, SymScalarReplacesAnEarlierValueOfItsName) {
  CommandDocument run;
  ASSERT_TRUE(
      run.Run(LR"(<r><Add src1="1" src2="1" dest="x"/><SymScalar name="x" value="1e-3"/>
      <Print format="%s=%g" arg="x" type="double"/><Print format="%s" arg="x"/></r>)"));
  EXPECT_EQ(run.printed, "%s=%g\nx\n");
  SymScalar x;
  ASSERT_TRUE(run.parser.LookupVariable(L"x", x));
  EXPECT_EQ(x.Value().value, 0.001);
}

}  // namespace
