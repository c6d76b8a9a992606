// Tests of the code generator base: its C-family spellings, the special constructs and the line
// writer.
#include "engine/nodes/CodeGenerator.h"

#include <gtest/gtest.h>

#include "engine/nodes/SymScalarList.h"
#include "engine/nodes/tests/support/TestNodes.h"

namespace CodeGenerator_test {

namespace {

class PlainGenerator : public CodeGenerator {
 public:
  CEString FunctionName(const UnaryRValue&) override { return L"f"; }
  void WriteIntermediateDefinition(const RVIntermediateVariable&, CodeIndent&) override {}
};

// Spells two names otherwise; the constructs built from them follow.
class OtherNamesGenerator : public PlainGenerator {
 public:
  CEString AbsName() override { return L"Math.abs"; }
  CEString PowName() override { return L"Math.pow"; }
  CEString Atan2Name() override { return L"Math.atan2"; }
};

TEST(CodeGeneratorBase, SpellingsOfTheBase) {
  PlainGenerator g;
  EXPECT_EQ(g.SignificantDigits(), 15);
  EXPECT_EQ(g.EqualsOperator(), L"=");
  EXPECT_EQ(g.PiConstant(), L"3.1415926535897932");
  EXPECT_EQ(g.AndOperator(), L"&&");
  EXPECT_EQ(g.OrOperator(), L"||");
  EXPECT_EQ(g.NotOperator(), L"!");
  EXPECT_FALSE(g.HasInverseHyperbolicFunctions());
  EXPECT_TRUE(g.HasHyperbolicFunctions());
  EXPECT_TRUE(g.HasInverseTrigFunctions());
}

TEST(CodeGeneratorBase, ConstructsUseTheTargetsNames) {
  PlainGenerator plain;
  OtherNamesGenerator other;
  EXPECT_EQ(plain.WritePowCall(L"x", L"2"), L"pow(x,2)");
  EXPECT_EQ(other.WritePowCall(L"x", L"2"), L"Math.pow(x,2)");
  EXPECT_EQ(plain.WriteAtan2Call(L"y", L"x"), L"atan2(y,x)");
  EXPECT_EQ(other.WriteAtan2Call(L"y", L"x"), L"Math.atan2(y,x)");
  // The engine's threshold, and enclosed: x+abs(t)<... would compare the whole sum.
  EXPECT_EQ(plain.WriteNearZeroSelect(L"t", L"a", L"b"), L"(abs(t)<1e-08 ? a : b)");
  EXPECT_EQ(other.WriteNearZeroSelect(L"t", L"a", L"b"), L"(Math.abs(t)<1e-08 ? a : b)");
  EXPECT_EQ(plain.WritePiece(L"c", L"v"), L"c?v:");
  // Enclosed, so that 2*sign(x) stays 2*(x<0?-1:1) in C.
  EXPECT_EQ(plain.WriteSign(L"x"), L"(x<0?-1:1)");
}

TEST(CodeGeneratorBase, PiecewiseThroughTheGenerator) {
  PlainGenerator g;
  SymScalar p = Var(L"p"), q = Var(L"q"), r = Var(L"r"), c1 = Var(L"c1"), c2 = Var(L"c2");
  const SymScalar twoPieces = Op(67, {Op(68, {p, c1}), Op(68, {q, c2})});
  const SymScalar withOtherwise = Op(67, {Op(68, {p, c1}), Op(66, {r})});
  const SymScalar none = Op(67, {});
  EXPECT_EQ(twoPieces.Node()->PrintWith(g), L"(c1?p:c2?q:0)");
  EXPECT_EQ(withOtherwise.Node()->PrintWith(g), L"(c1?p:r)");
  EXPECT_EQ(none.Node()->PrintWith(g), L"()");
}

TEST(CodeGeneratorBase, ExpressionTextAndHelperTexts) {
  PlainGenerator g;
  SymScalar power = Power(Var(L"x"), Var(L"y"));
  // Without intermediate variables the base writes the linear syntax.
  EXPECT_EQ(g.WriteExpressionText(L"result", power), power.Node()->PrintLinear(15));
  EXPECT_EQ(power.Node()->PrintWith(g), L"pow(x,y)");
  // Sums of series, integrals and function applications fall back to 4 significant digits.
  SymScalar third = Real(1.0 / 3.0);
  EXPECT_EQ(g.WriteUnevaluatedSum(*third.Node()), L"0.3333");
  EXPECT_EQ(g.WriteIntegral(*third.Node()), L"0.3333");
  EXPECT_EQ(g.WriteFunctionApplication(*third.Node()), L"0.3333");
  EXPECT_EQ(g.WriteODEFunction(*third.Node(), L"ODEFunction", L"ODEY", L"ODEX"), L"");
}

TEST(CodeGeneratorBase, ListsAndIndexedNames) {
  PlainGenerator g;
  SymScalarList items;
  EXPECT_EQ(g.ListLiteral(items), L"[]");
  items.Append(Var(L"a"));
  items.Append(Var(L"b"));
  EXPECT_EQ(g.ListLiteral(items), L"[a, b]");
  EXPECT_EQ(g.IndexedName(L"v", 2), L"v[2]");
  EXPECT_EQ(g.FirstIndex(), 0);
}

TEST(CodeGeneratorBase, LinesAreIndentedByLevel) {
  CodeIndent writer;
  writer.WriteLine(L"a=1;");
  writer.level = 2;
  writer.WriteLine(L"b=2;");
  writer.NewLine();
  EXPECT_EQ(writer.text, L"a=1;\n        b=2;\n\n");
  CodeIndent front;
  front.text = L"int f();\n";
  writer.PrependOutputOf(front);
  EXPECT_EQ(writer.text, L"int f();\na=1;\n        b=2;\n\n");
  EXPECT_EQ(front.text, L"int f();\n");
}

}  // namespace

}  // namespace CodeGenerator_test
