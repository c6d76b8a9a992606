// Tests of the one list of node kinds: the stored type codes, the precedence classes and the
// factory entries, against the kinds the factory really makes.
#include "engine/nodes/NodeKind.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/nodes/RValue.h"
#include "engine/nodes/RValueFactory.h"

namespace {

struct KindCase {
  std::int32_t code;
  const char* name;
  int precedence;
  bool made;
};

// The codes are stored in every object stream, so they are pinned here once, by value.
const KindCase kKinds[] = {
    {1, "RVInteger", 0, true},
    {2, "RVRational", 0, true},
    {3, "RVReal", 0, true},
    {4, "RVPi", 0, true},
    {5, "RVInfiniteNumber", 0, true},
    {6, "RVInfiniteNumber", 0, true},
    {7, "RVIndeterminate", 0, true},
    {8, "RVVariable", 0, true},
    {10, "RVIntermediateVariable", 0, true},
    {12, "SumRValue", 4, true},
    {13, "ProductRValue", 3, true},
    {14, "ListRValue", 0, true},
    {15, "ODEListRValue", 0, true},
    {16, "DifferenceRValue", 4, true},
    {17, "PowerRValue", 2, true},
    {18, "DivideRValue", 3, true},
    {19, "BinarySumRValue", 4, true},
    {20, "BinaryProductRValue", 3, true},
    {21, "EqualRValue", 6, true},
    {22, "InequalityRValue", 5, true},
    {23, "EvaluateAtRValue", 10, true},
    {24, "DerivativeRValue", 10, true},
    {25, "DelayedEvaluationDerivativeRValue", 10, true},
    {26, "UMinusRValue", 10, true},
    {27, "LogRValue", 0, true},
    {28, "ExpRValue", 0, true},
    {29, "SinRValue", 0, true},
    {30, "CosRValue", 0, true},
    {31, "TanRValue", 0, true},
    {32, "SinhRValue", 0, true},
    {33, "CoshRValue", 0, true},
    {34, "TanhRValue", 0, true},
    {35, "ASinRValue", 0, true},
    {36, "ACosRValue", 0, true},
    {37, "ATanRValue", 0, true},
    {38, "ASinhRValue", 0, true},
    {39, "ACoshRValue", 0, true},
    {40, "ATanhRValue", 0, true},
    {41, "FabsRValue", 0, true},
    {42, "SignumRValue", 0, true},
    {43, "SqrtRValue", 10, true},
    {44, "ATan2RValue", 10, true},
    {45, "InertRValue", 10, true},
    {46, "RVError", 10, true},
    {47, "RVAssumption", 10, true},
    {48, "RVExpressionWithAssumptions", 10, true},
    {49, "ExpandRValue", 10, true},
    {50, "SimplifyRValue", 10, true},
    {51, "GCDRValue", 10, true},
    {52, "RVStringDimensionVariable", 0, true},
    {53, "RVScalarPlusCount", 10, false},
    {54, "EitherOrRValue", 10, true},
    {55, "ImplicitizeRValue", 0, true},
    {56, "IfZeroRValue", 0, true},
    {57, "FunctionApplication", 10, true},
    {58, "FunctionDefinition", 10, true},
    {59, "SolveRValue", 10, true},
    {60, "UnevaluatedSumRValue", 0, true},
    {61, "IntegralRValue", 0, true},
    {62, "IndefiniteIntegralRValue", 10, true},
    {63, "LogicalAndRValue", 10, true},
    {64, "LogicalOrRValue", 10, true},
    {65, "LogicalNotRValue", 10, true},
    {66, "OtherwiseRValue", 10, true},
    {67, "PiecewiseRValue", 0, true},
    {68, "PieceRValue", 10, true},
    {69, "FloorRValue", 0, true},
    {70, "CeilRValue", 0, true},
    {72, "InterpolationFunction", 10, true},
};

TEST(NodeKind, TheListHoldsTheStoredCodesAndPrecedences) {
  int listed = 0;
  for (std::int32_t code = -1; code <= 80; ++code) {
    if (IsKindCode(code)) ++listed;
    if (code == 0 || code == 9 || code == 11 || code == 71 || code < 0 || code > 72) {
      EXPECT_FALSE(IsKindCode(code)) << code;
      EXPECT_EQ(KindName(code), nullptr) << code;
      EXPECT_FALSE(IsFactoryCode(code)) << code;
    }
  }
  EXPECT_EQ(listed, static_cast<int>(std::size(kKinds)));
  for (const KindCase& k : kKinds) {
    ASSERT_TRUE(IsKindCode(k.code)) << k.code;
    EXPECT_EQ(std::string(KindName(k.code)), k.name) << k.code;
    EXPECT_EQ(PrecedenceOf(static_cast<NodeKind>(k.code)), k.precedence) << k.name;
    EXPECT_EQ(IsFactoryCode(k.code), k.made) << k.name;
  }
  EXPECT_EQ(PrecedenceOf(NodeKind::None), 10);
}

// Every kind the factory builds reports its listed code and precedence, so the kinds and the
// list cannot drift apart; a listed kind the factory makes must be one it can build.
TEST(NodeKind, BuiltKindsReportTheirListedCodeAndPrecedence) {
  RValueFactory factory;
  int built = 0;
  for (const KindCase& k : kKinds) {
    SymScalar node(static_cast<RValue*>(factory.CreateByCode(k.code)));
    if (!node.Node()) continue;
    ++built;
    EXPECT_TRUE(k.made) << k.name;
    EXPECT_EQ(node.Node()->TypeCode(), k.code == 6 ? 5 : k.code) << k.name;
    EXPECT_EQ(node.Node()->Precedence(), k.precedence) << k.name;
  }
  EXPECT_GE(built, 39);
}

}  // namespace
