// Tests of the pi node: its value, its spelling in every target and its stream body.
#include "engine/nodes/RVPi.h"

#include <gtest/gtest.h>

#include "engine/nodes/CodeGenerator.h"
#include "engine/nodes/RVNumeric.h"
#include "engine/nodes/tests/support/NumberNodes.h"

namespace {

// Generator stub for PrintWith. Its PiConstant text, "math.pi", matches none of the node's own
// spellings below, so the last check in the spelling test passes just when the node asks the
// generator for the constant.
class LuaLikeGenerator : public CodeGenerator {
 public:
  CEString FunctionName(const UnaryRValue&) override { return L"f"; }
  void WriteIntermediateDefinition(const RVIntermediateVariable&, CodeIndent&) override {}
  CEString PiConstant() override { return L"math.pi"; }
};

TEST(RVPi, SpellingsInEveryTarget) {
  const SymScalar pi = PiNode();
  const RValue& node = *pi.Node();
  // The digits argument does not shorten the symbol: 15 and 3 give the same single character.
  EXPECT_EQ(node.PrintLinear(15), L"\u03C0");
  EXPECT_EQ(node.PrintLinear(3), L"\u03C0");
  EXPECT_EQ(node.PrintMathematica(0), L"Pi");
  EXPECT_EQ(node.PrintJava(1), L"Math.PI");
  EXPECT_EQ(node.PrintC(), L"3.1415926535897932");
  EXPECT_EQ(node.PrintCSharp(), L"Math.PI");
  // The argument of PrintVB picks the form: 0 names the library constant, 1 writes the same
  // 17-digit literal as C.
  EXPECT_EQ(node.PrintVB(0), L"Math.PI");
  EXPECT_EQ(node.PrintVB(1), L"3.1415926535897932");
  EXPECT_EQ(node.PrintMaple(0), L"Pi");
  EXPECT_EQ(node.PrintMuPAD(0), L"PI");
  EXPECT_EQ(node.PrintDerive(0), L"PI");
  EXPECT_EQ(node.PrintMaxima(0), L"%pi");
  EXPECT_EQ(node.PrintNSpire(0), L"pi");
  EXPECT_EQ(node.PrintMathMLContent(MathMLContentOptions()), L"<cn type = 'constant'>&pi;</cn>");
  LuaLikeGenerator generator;
  EXPECT_EQ(node.PrintWith(generator), L"math.pi");
}

TEST(RVPi, ValueAndQueries) {
  SymScalar pi = PiNode();
  RValue& node = *pi.Node();
  EXPECT_EQ(pi.Value(), ZQReal(3.141592653589793));
  EXPECT_FALSE(node.IsNumber());
  // A known value does not make pi a number kind, so a caller of AsNumeric has to handle null
  // here.
  EXPECT_EQ(AsNumeric(pi), nullptr) << "no number kind";
  EXPECT_TRUE(node.IsConstantExpression());
  EXPECT_EQ(node.SignAssumption(), 1);
  EXPECT_EQ(node.Precedence(), 0);
  // The pair is the factor p/q in front of pi, so pi itself is 1/1.
  std::int16_t p = 0;
  std::int16_t q = 0;
  EXPECT_TRUE(node.AsRationalMultipleOfPi(p, q));
  EXPECT_EQ(p, 1);
  EXPECT_EQ(q, 1);
}

TEST(RVPi, StreamHasNoBody) {
  // In order: cached value kind and value, node index 1, type code 4 and sign word. Nothing
  // follows, so a field added to the node's stream would break this comparison.
  std::vector<std::uint8_t> expected;
  AppendInt(expected, 0);
  AppendDouble(expected, 3.141592653589793);
  AppendInt(expected, 1);
  AppendInt(expected, 4);
  AppendInt(expected, 0);
  EXPECT_EQ(StreamPayload(PiNode()), expected);
  EXPECT_EQ(Shape(ReadPayload(expected, 1)), L"pi");
}

}  // namespace
