// Tests of the error marker node: its text, value, code and stream body.
#include "engine/nodes/RVError.h"

#include <gtest/gtest.h>

#include "engine/nodes/NodeMakers.h"
#include "engine/nodes/RVNumeric.h"
#include "engine/nodes/tests/support/NumberNodes.h"

namespace {

TEST(RVError, PrintsErrorAndIsWorthZero) {
  const SymScalar error = ErrorNode(1004);
  const RValue& node = *error.Node();
  EXPECT_EQ(node.PrintLinear(15), L"error");
  EXPECT_EQ(node.PrintC(), L"error");
  EXPECT_EQ(node.PrintMathematica(0), L"error");
  EXPECT_EQ(node.PrintMathMLContent(MathMLContentOptions()), L"");
  EXPECT_EQ(error.Value(), ZQReal(0.0));
  EXPECT_EQ(node.Precedence(), 10);
  EXPECT_FALSE(node.IsNumber());
  EXPECT_EQ(dynamic_cast<const RVError&>(node).Code(), 1004);
}

TEST(RVError, StreamBodyIsTheCode) {
  std::vector<std::uint8_t> expected;
  AppendInt(expected, 0);
  AppendDouble(expected, 0.0);
  AppendInt(expected, 1);
  AppendInt(expected, 46);
  AppendInt(expected, 0);
  AppendInt(expected, 1004);
  EXPECT_EQ(StreamPayload(ErrorNode(1004)), expected);
  const SymScalar back = ReadPayload(expected, 1);
  ASSERT_NE(back.Node(), nullptr);
  EXPECT_EQ(dynamic_cast<const RVError&>(*back.Node()).Code(), 1004);
}

TEST(RVError, MakerCarriesTheCode) {
  const SymScalar error(MakeErrorNode(7));
  EXPECT_EQ(dynamic_cast<const RVError&>(*error.Node()).Code(), 7);
  EXPECT_EQ(dynamic_cast<RVError&>(*SymScalar(MakeEmptyNumberNode(46)).Node()).Code(), 0);
}

}  // namespace
