// Tests of the printer objects: each target's fallback, and what a fallback prints.
#include "engine/nodes/NodePrinter.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/nodes/CodeGenerator.h"
#include "engine/nodes/ListRValue.h"
#include "engine/nodes/MathLayoutOptions.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/tests/support/AlgebraTestSupport.h"
#include "engine/nodes/tests/support/NumberNodes.h"
#include "engine/nodes/tests/support/TestNodes.h"

namespace {

class PlainGenerator : public CodeGenerator {
 public:
  CEString FunctionName(const UnaryRValue&) override { return L"f"; }
  void WriteIntermediateDefinition(const RVIntermediateVariable&, CodeIndent&) override {}
  CEString PiConstant() override { return L"PI"; }
};

// A kind spelled only in the linear syntax and in C.
class LinearAndCNode : public TestNode {
 public:
  CEString LinearText(int digits) const override { return L"lin" + std::to_wstring(digits); }
  CEString CText() const override { return L"c"; }
};

enum class FallsTo { Nothing, Linear, C };

struct ChainCase {
  const char* target;
  std::function<std::unique_ptr<NodePrinter>()> make;
  FallsTo fallsTo;
  // The digits word with which the chain reaches the linear syntax.
  int digits;
};

TEST(NodePrinterChain, EachTargetFallsBackToItsRelative) {
  PlainGenerator generator;
  const ChainCase cases[] = {
      {"linear", [] { return std::make_unique<LinearPrinter>(7); }, FallsTo::Nothing, 7},
      {"Mathematica", [] { return std::make_unique<MathematicaPrinter>(1); }, FallsTo::Linear, 15},
      {"Maple", [] { return std::make_unique<MaplePrinter>(0); }, FallsTo::Linear, 15},
      {"MuPAD", [] { return std::make_unique<MuPADPrinter>(0); }, FallsTo::Linear, 15},
      {"Derive", [] { return std::make_unique<DerivePrinter>(0); }, FallsTo::Linear, 15},
      {"Maxima", [] { return std::make_unique<MaximaPrinter>(0); }, FallsTo::Linear, 15},
      {"NSpire", [] { return std::make_unique<NSpirePrinter>(0); }, FallsTo::Linear, 15},
      {"Java", [] { return std::make_unique<JavaPrinter>(1); }, FallsTo::Linear, 18},
      {"C", [] { return std::make_unique<CPrinter>(); }, FallsTo::Linear, 15},
      {"C#", [] { return std::make_unique<CSharpPrinter>(); }, FallsTo::C, 15},
      {"VB", [] { return std::make_unique<VBPrinter>(1); }, FallsTo::C, 15},
      {"generator", [&generator] { return std::make_unique<GeneratorPrinter>(generator); },
       FallsTo::C, 15},
  };
  for (const auto& c : cases) {
    const std::unique_ptr<NodePrinter> printer = c.make();
    const NodePrinter* fallback = printer->Fallback();
    switch (c.fallsTo) {
      case FallsTo::Nothing: EXPECT_EQ(fallback, nullptr) << c.target; break;
      case FallsTo::Linear:
        EXPECT_NE(dynamic_cast<const LinearPrinter*>(fallback), nullptr) << c.target;
        break;
      case FallsTo::C: EXPECT_NE(dynamic_cast<const CPrinter*>(fallback), nullptr) << c.target;
    }
    const NodePrinter* end = printer.get();
    while (end->Fallback()) end = end->Fallback();
    const auto* linear = dynamic_cast<const LinearPrinter*>(end);
    ASSERT_NE(linear, nullptr) << c.target;
    EXPECT_EQ(linear->Digits(), c.digits) << c.target;
  }
}

TEST(NodePrinterChain, AKindUnspelledInATargetPrintsItsFallbacksText) {
  const SymScalar node(new LinearAndCNode);
  const RValue& n = *node.Node();
  PlainGenerator generator;
  EXPECT_EQ(n.PrintCSharp(), L"c");
  EXPECT_EQ(n.PrintVB(0), L"c");
  EXPECT_EQ(n.PrintWith(generator), L"c");
  EXPECT_EQ(n.PrintMaple(1), L"lin15");
  EXPECT_EQ(n.PrintNSpire(0), L"lin15");
  EXPECT_EQ(n.PrintJava(0), L"lin18");
}

TEST(NodePrinterChain, OperandsPrintInTheTargetThatSpellsTheNode) {
  // A list is spelled in every target, so its operands print in that target; pi in VBA falls
  // back to its C text.
  const SymScalar list(new ListRValue(PiNode(), PiNode()));
  PlainGenerator generator;
  EXPECT_EQ(list.Node()->PrintVB(0), L"{Math.PI,Math.PI}");
  EXPECT_EQ(list.Node()->PrintVB(1), L"{3.1415926535897932,3.1415926535897932}");
  EXPECT_EQ(list.Node()->PrintWith(generator), L"(PI,PI)");
  EXPECT_EQ(list.Node()->PrintMaxima(0), L"[%pi,%pi]");
}

// A constant of generated code must read back as the very double the engine holds, and a
// value that is no finite number must be the language's own: 1e99 passes a finiteness check.
TEST(CFamilyPrinters, ConstantsAreExactAndNonFiniteValuesTheLanguagesOwn) {
  const struct {
    const char* label;
    SymScalar node;
    const wchar_t* c;
    const wchar_t* cSharp;
    // Java keeps its own 18 digits for finite values.
    const wchar_t* java;
  } cases[] = {
      {"two thirds", RatNode(2, 3), L"0.66666666666666663", L"0.66666666666666663", nullptr},
      {"minus a third", RatNode(-1, 3), L"(-0.33333333333333331)", L"(-0.33333333333333331)",
       nullptr},
      {"a tenth", RealNode(0.1), L"0.10000000000000001", L"0.10000000000000001", nullptr},
      {"indeterminate", IndeterminateNode(), L"NAN", L"double.NaN", L"Double.NaN"},
      {"infinite real", SymScalar(ZQReal(ZQReal::PlusInfinity)), L"INFINITY",
       L"double.PositiveInfinity", L"Double.POSITIVE_INFINITY"},
      {"minus infinite real", SymScalar(ZQReal(ZQReal::MinusInfinity)), L"(-INFINITY)",
       L"(double.NegativeInfinity)", L"(Double.NEGATIVE_INFINITY)"},
  };
  for (const auto& c : cases) {
    const RValue& node = *c.node.Node();
    EXPECT_EQ(node.PrintC(), c.c) << c.label;
    EXPECT_EQ(node.PrintCSharp(), c.cSharp) << c.label;
    if (c.java) {
      EXPECT_EQ(node.PrintJava(0), c.java) << c.label;
    }
  }
}

TEST(ContentMathMLPrinter, PiecewiseDefinitionsAreConstructorsAndRelationsApplications) {
  const SymScalar x = algebra_test::V(L"x");
  const SymScalar a = algebra_test::V(L"a");
  const SymScalar b = algebra_test::V(L"b");
  const CEString zero = L"<cn type = 'integer'>0</cn>";
  const wchar_t* const relations[] = {L"lt", L"leq", L"geq", L"gt"};
  for (int relation = 0; relation < 4; ++relation) {
    const SymScalar p = Piecewise(x, SymScalar(0), a, b, relation);
    EXPECT_EQ(p.ToMathMLContent(MathMLContentOptions{}),
              L"<piecewise><piece><ci>a</ci><apply><" + CEString(relations[relation]) +
                  L"/><ci>x</ci>" + zero +
                  L"</apply></piece><otherwise><ci>b</ci></otherwise></piecewise>")
        << relation;
  }
}

}  // namespace
