// The expression text helpers: each accepts its own form and refuses every other, leaving the
// output as it was.
#include <gtest/gtest.h>

#include "document/model/znExpressionText.h"
#include "geometry/symbolic/SymbolicGeometryKinds.h"

namespace {

// One text is put through the three helpers in turn. Their outputs are preset to 12345 or -7,
// numbers that no row spells, so a write made during a refusal would show.
TEST(ExpressionText, EachHelperTakesItsFormAndLeavesTheOutputAloneOtherwise) {
  const struct {
    const char* text;
    bool expression, number, variable;
  } rows[] = {
      {"2.5", true, true, false},  {"7", true, true, false},       {"t", true, false, true},
      {"a+b", true, false, false}, {"sin(x)", true, false, false}, {"", false, false, false},
      {"2+", false, false, false}, {"(1,2)", false, false, false}, {"x=1", true, false, false},
  };
  for (const auto& row : rows) {
    SymScalar out(SymScalar(12345));
    EXPECT_EQ(ParseExpressionText(row.text, out, 1), row.expression) << row.text;
    if (!row.expression) {
      // The output is compared on refusal alone, because an accepted text such as a+b has no fixed
      // value to expect.
      EXPECT_EQ(out.Value().value, 12345) << row.text;
    }
    ZQReal number(-7.0);
    EXPECT_EQ(ParseNumberText(row.text, number), row.number) << row.text;
    if (!row.number) {
      EXPECT_EQ(number.value, -7.0) << row.text;
    }
    SymScalar variable(SymScalar(12345));
    EXPECT_EQ(ParseVariableText(row.text, variable), row.variable) << row.text;
    if (!row.variable) {
      EXPECT_EQ(variable.Value().value, 12345) << row.text;
    }
  }
  // The table checks only that numbers are accepted, so the value read is checked once here.
  ZQReal number;
  ASSERT_TRUE(ParseNumberText("2.5", number));
  EXPECT_EQ(number.value, 2.5);
}

TEST(ExpressionText, VectorsAreJoinedFromScalarsAndSplitBackOnly) {
  RegisterSymbolicGeometryKinds();
  const SymExpression x(SymScalar(3)), y(SymScalar(4));
  const SymExpression v = MakeVectorExpression(x, y);
  ASSERT_EQ(v.Kind(), SymExpressionKind::Vector);
  // A vector cannot be a component of another vector, and neither part may be missing. Both cases
  // give an empty expression.
  EXPECT_TRUE(MakeVectorExpression(v, y).IsEmpty());
  EXPECT_TRUE(MakeVectorExpression(x, SymExpression()).IsEmpty());
  // The preset 9 differs from both 3 and 4, so the checks below pass only if the split wrote both
  // outputs.
  SymScalar a(SymScalar(9)), b(SymScalar(9));
  ASSERT_TRUE(SplitVectorExpression(v, a, b));
  EXPECT_EQ(a.Value().value, 3);
  EXPECT_EQ(b.Value().value, 4);
  SymScalar c(SymScalar(9)), d(SymScalar(9));
  EXPECT_FALSE(SplitVectorExpression(x, c, d));
  EXPECT_FALSE(SplitVectorExpression(SymExpression(), c, d));
  EXPECT_EQ(c.Value().value, 9);
  EXPECT_EQ(d.Value().value, 9);
}

}  // namespace
