// Tests of the node printing protocol: fallback chain, digits word, parenthesis rules, content
// MathML.
#include "engine/nodes/NodePrinting.h"

#include <gtest/gtest.h>

#include "engine/layout/MUIObject.h"
#include "engine/nodes/CodeGenerator.h"
#include "engine/nodes/tests/support/TestNodes.h"

namespace NodePrinting_test {

namespace {

class PlainGenerator : public CodeGenerator {
 public:
  CEString FunctionName(const UnaryRValue&) override { return L"f"; }
  void WriteIntermediateDefinition(const RVIntermediateVariable&, CodeIndent&) override {}
};

// A kind that overrides nothing but its value.
class ValueOnlyNode : public TestNode {
 public:
  explicit ValueOnlyNode(ZQReal::Kind kind) : kind_(kind) {}
  ZQReal ComputeValue() const override { return ZQReal(kind_); }

 private:
  ZQReal::Kind kind_;
};

TEST(NodePrintingParentheses, EachKindEnclosesWhatItsRuleSays) {
  SymScalar x = Var(L"x"), y = Var(L"y"), a = Var(L"a"), b = Var(L"b"), c = Var(L"c");
  struct Case {
    SymScalar expression;
    const wchar_t* want;
  };
  const Case cases[] = {
      {Power(x, y), L"(x)^(y)"},
      {Sum({a, b, c}), L"(a+b+c)"},
      // The sum brings its own parentheses and the power encloses its base as well.
      {Power(Sum({a, b}), y), L"((a+b))^(y)"},
      {Product({TestInt(-3), x}), L"((-3)*x)"},
  };
  for (const Case& one : cases) EXPECT_EQ(one.expression.AsString(15), one.want);
  EXPECT_EQ(Parenthesize(L""), L"()");
}

TEST(NodePrintingFallback, AKindWithOnlyALinearPrinterPrintsItEverywhere) {
  SymScalar third = Real(1.0 / 3.0);
  const RValue& node = *third.Node();
  const CEString fifteen = L"0.333333333333333";
  const CEString eighteen = L"0.333333333333333315";
  PlainGenerator generator;
  EXPECT_EQ(node.PrintMaple(1), fifteen);
  EXPECT_EQ(node.PrintMathematica(1), fifteen);
  EXPECT_EQ(node.PrintNSpire(1), fifteen);
  EXPECT_EQ(node.PrintMuPAD(1), fifteen);
  EXPECT_EQ(node.PrintDerive(1), fifteen);
  EXPECT_EQ(node.PrintMaxima(1), fifteen);
  EXPECT_EQ(node.PrintC(), fifteen);
  EXPECT_EQ(node.PrintCSharp(), fifteen);
  EXPECT_EQ(node.PrintVB(1), fifteen);
  EXPECT_EQ(node.PrintWith(generator), fifteen);
  EXPECT_EQ(node.PrintJava(0), eighteen);
  EXPECT_EQ(node.PrintLinearDefault(), fifteen);
  EXPECT_EQ(node.PrintAsComment(), L"/*" + fifteen + L"*/");
  EXPECT_EQ(node.PrintAsComment2(), L"/*" + fifteen + L"*/");
}

TEST(NodePrintingFallback, InfiniteValuesHaveTheirSpellingInMuPADDeriveAndMaxima) {
  struct Case {
    ZQReal::Kind kind;
    const wchar_t* mupad;
    const wchar_t* derive;
    const wchar_t* maxima;
  };
  const Case cases[] = {
      {ZQReal::PlusInfinity, L"infinity", L"inf", L"inf"},
      {ZQReal::MinusInfinity, L"-infinity", L"-inf", L"minf"},
      {ZQReal::Indeterminate, L"", L"", L""},
      {ZQReal::Finite, L"", L"", L""},
  };
  for (const Case& c : cases) {
    SymScalar node(new ValueOnlyNode(c.kind));
    EXPECT_EQ(node.Node()->PrintMuPAD(0), c.mupad) << c.kind;
    EXPECT_EQ(node.Node()->PrintDerive(0), c.derive) << c.kind;
    EXPECT_EQ(node.Node()->PrintMaxima(0), c.maxima) << c.kind;
    EXPECT_EQ(node.Node()->PrintMathematica(0), L"") << "no infinity spelling elsewhere";
  }
}

TEST(NodePrintingFallback, TheBaseHasNoLinearTextAndNoContentMathML) {
  SymScalar node(new TestNode);
  EXPECT_EQ(node.Node()->PrintLinear(15), L"");
  EXPECT_EQ(node.Node()->PrintMathMLContent(MathMLContentOptions{}), L"");
  EXPECT_EQ(node.Node()->PrintC(), L"");
}

TEST(NodePrintingDigits, TheDigitsWordReachesTheNumbersUnchanged) {
  SymScalar sum = Sum({Real(2.5), Real(1.0)});
  struct Case {
    int word;
    const wchar_t* want;
  };
  const Case cases[] = {
      {0x20 | 3, L"(2.500+1.000)"},  // fixed notation, 3 digits
      {3, L"(2.5+1)"},               // general notation
      {15, L"(2.5+1)"},
  };
  for (const Case& c : cases) EXPECT_EQ(sum.AsString(c.word), c.want) << c.word;
}

TEST(NodePrintingLayout, TheDefaultLayoutIsTheLinearTextWithTheLayoutDigits) {
  MathLayoutOptions options;
  options.digits = 4;
  MUIObjectPtr layout = Real(1.0 / 3.0).Node()->ToMathLayout(options);
  EXPECT_EQ(layout->KindCode(), 1);
  EXPECT_EQ(layout->LinearText(), L"0.3333");
}

TEST(NodePrintingContentMathML, ApplicationsNumbersAndVariables) {
  MathMLContentOptions plain;
  MathMLContentOptions withValues;
  withValues.variableValues = true;
  EXPECT_EQ(ContentMathMLApply(L"sinh", L"<ci>x</ci>"), L"<apply><sinh/><ci>x</ci></apply>");
  EXPECT_EQ(ContentMathMLNumber(L"integer", L"7"), L"<cn type = 'integer'>7</cn>");
  EXPECT_EQ(ContentMathMLNumber(L"rational", L"3<sep/>4"), L"<cn type = 'rational'>3<sep/>4</cn>");
  EXPECT_EQ(ContentMathMLVariable(L"x", ZQReal(2.5), plain), L"<ci>x</ci>");
  EXPECT_EQ(ContentMathMLVariable(L"x", ZQReal(2.5), withValues),
            L"<ci variable-value = \"2.5\">x</ci>");
  // Composite kinds write their operands' MathML in order.
  SymScalar expression = Op(29, {Sum({Var(L"x", 2.0), TestInt(1)})});
  EXPECT_EQ(expression.ToMathMLContent(plain),
            L"<apply><sin/><apply><plus/><ci>x</ci><cn type = 'integer'>1</cn></apply></apply>");
}

}  // namespace

}  // namespace NodePrinting_test
