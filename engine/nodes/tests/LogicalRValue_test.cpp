// Tests of the logical kinds: three-valued decisions, numeric values, derivatives, texts in every
// target and stream round trips.
#include "engine/nodes/LogicalRValue.h"

#include <gtest/gtest.h>

#include "engine/layout/MUIObject.h"
#include "engine/nodes/InequalityRValue.h"
#include "engine/nodes/NodePrinting.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/tests/support/AlgebraTestSupport.h"
#include "engine/nodes/tests/support/KindTestSupport.h"
#include "engine/nodes/tests/support/TargetTexts.h"
#include "engine/nodes/tests/support/TestNodes.h"
#include "engine/nodes/tests/support/VariableTestSupport.h"

namespace {

SymScalar And(const SymScalar& a, const SymScalar& b) {
  return SymScalar(new LogicalAndRValue(a, b));
}
SymScalar Or(const SymScalar& a, const SymScalar& b) {
  return SymScalar(new LogicalOrRValue(a, b));
}
SymScalar Not(const SymScalar& a) {
  return SymScalar(new LogicalNotRValue(a));
}
SymScalar Less(const SymScalar& a, const SymScalar& b) {
  return SymScalar(new InequalityRValue(a, b, 0));
}
SymScalar Greater(const SymScalar& a, const SymScalar& b) {
  return SymScalar(new InequalityRValue(a, b, 3));
}

// Conditions with known decisions: 0 undecided, 1 false, 2 true.
struct Conditions {
  SymScalar x = algebra_test::V(L"x", 0.5);
  SymScalar byDecision[3] = {Less(x, SymScalar(1)), Less(SymScalar(2), SymScalar(1)),
                             Less(SymScalar(1), SymScalar(2))};
};

TEST(LogicalDecision, ThreeValuedTables) {
  const Conditions c;
  // want[left][right] from three-valued logic: false dominates and, true dominates or.
  const int wantAnd[3][3] = {{0, 1, 0}, {1, 1, 1}, {0, 1, 2}};
  const int wantOr[3][3] = {{0, 0, 2}, {0, 1, 2}, {2, 2, 2}};
  for (int l = 0; l < 3; ++l) {
    ASSERT_EQ(c.byDecision[l].Node()->Decide(), l);
    for (int r = 0; r < 3; ++r) {
      EXPECT_EQ(And(c.byDecision[l], c.byDecision[r]).Node()->Decide(), wantAnd[l][r]) << l << r;
      EXPECT_EQ(Or(c.byDecision[l], c.byDecision[r]).Node()->Decide(), wantOr[l][r]) << l << r;
    }
  }
  const int wantNot[3] = {0, 2, 1};
  for (int d = 0; d < 3; ++d) EXPECT_EQ(Not(c.byDecision[d]).Node()->Decide(), wantNot[d]);
  // Nested conditions decide through their operands; a number as a condition never decides.
  EXPECT_EQ(Not(And(c.byDecision[2], Not(c.byDecision[1]))).Node()->Decide(), 1);
  EXPECT_EQ(Or(SymScalar(1), c.byDecision[1]).Node()->Decide(), 0);
  EXPECT_EQ(Not(SymScalar(0)).Node()->Decide(), 0);
  EXPECT_TRUE(And(SymScalar(1), SymScalar(1)).Node()->IsLogical());
  EXPECT_TRUE(Not(SymScalar(1)).Node()->IsLogical());
}

TEST(LogicalValue, OnlyExactOneIsTrueAndOnlyExactZeroFalse) {
  struct Case {
    char op;
    double a, b, want;
  };
  const Case cases[] = {
      {'&', 1.0, 1.0, 1.0}, {'&', 1.0, 2.0, 0.0}, {'&', 1.0, 0.0, 0.0}, {'&', 0.5, 1.0, 0.0},
      {'|', 0.5, 0.0, 0.0}, {'|', 0.0, 1.0, 1.0}, {'|', 2.0, 0.0, 0.0}, {'|', 1.0, 1.0, 1.0},
      {'!', 0.0, 0.0, 1.0}, {'!', 0.5, 0.0, 0.0}, {'!', 1.0, 0.0, 0.0}, {'!', -0.0, 0.0, 1.0},
  };
  for (const Case& k : cases) {
    const SymScalar a(new TestVariable(L"a", ZQReal(k.a)));
    const SymScalar b(new TestVariable(L"b", ZQReal(k.b)));
    const SymScalar node = k.op == '&' ? And(a, b) : k.op == '|' ? Or(a, b) : Not(a);
    EXPECT_EQ(node.Value(), ZQReal(k.want)) << k.op << " " << k.a << " " << k.b;
  }
  // An indeterminate operand is neither true nor false.
  const SymScalar nan(new TestVariable(L"n", ZQReal(ZQReal::Indeterminate)));
  EXPECT_EQ(Not(nan).Value(), ZQReal(0.0));
  EXPECT_EQ(Or(nan, nan).Value(), ZQReal(0.0));
}

TEST(LogicalValue, FollowsTheRelationsAtTheCurrentValues) {
  const SymScalar x = algebra_test::V(L"x");
  const SymScalar y = algebra_test::V(L"y");
  const SymScalar both = And(Greater(x, SymScalar(0)), Less(y, SymScalar(1)));
  struct Case {
    double x, y, want;
  };
  const Case cases[] = {{1.0, 0.0, 1.0}, {-1.0, 0.0, 0.0}, {1.0, 1.0, 0.0}, {0.0, 0.5, 0.0}};
  for (const Case& k : cases) {
    const SymScalar at[] = {x, y};
    const ZQReal values[] = {ZQReal(k.x), ZQReal(k.y)};
    EXPECT_EQ(both.ValueAtMany(at, values, 2), ZQReal(k.want)) << k.x << " " << k.y;
  }
}

TEST(LogicalDerivative, SameKindOverTheOperandsDerivatives) {
  const SymScalar x = algebra_test::V(L"x", 1.25);
  const SymScalar a = pow(x, SymScalar(2));
  const SymScalar b = SymScalar(5) * x;
  struct Case {
    SymScalar node;
    int code;
  };
  const Case cases[] = {{And(a, b), 63}, {Or(a, b), 64}, {Not(a), 65}};
  for (const Case& k : cases) {
    const SymScalar d = k.node.Node()->Derivative(x);
    ASSERT_EQ(d.Node()->TypeCode(), k.code);
    EXPECT_TRUE(algebra_test::AgreeAtRandomPoints(d.Node()->Operand1(), SymScalar(2) * x, {x}));
    if (k.code != 65) {
      EXPECT_TRUE(algebra_test::AgreeAtRandomPoints(d.Node()->Operand2(), SymScalar(5), {x}));
    }
  }
}

TEST(LogicalText, EveryTarget) {
  using algebra_test::V;
  const SymScalar p = Greater(V(L"x"), V(L"a"));
  const SymScalar q = Less(V(L"y"), V(L"b"));
  ExpectTexts(And(p, q),
              {L"(x>a) and (y<b)", L"(x>a) && (y<b)", L"(x>a) and (y<b)", L"(x>a) and (y<b)",
               L"(x>a) and (y<b)", L"(x>a) and (y<b)", L"(x>a) and (y<b)", L"(x>a) && (y<b)",
               L"(x>a) && (y<b)", L"(x>a) && (y<b)", L"(x>a) And (y<b)", L"(x>a) And (y<b)",
               L"(x>a)&&(y<b)"});
  ExpectTexts(Or(p, q), {L"(x>a) or (y<b)", L"(x>a) || (y<b)", L"(x>a) or (y<b)", L"(x>a) or (y<b)",
                         L"(x>a) or (y<b)", L"(x>a) or (y<b)", L"(x>a) or (y<b)", L"(x>a) || (y<b)",
                         L"(x>a) || (y<b)", L"(x>a) || (y<b)", L"(x>a) Or (y<b)", L"(x>a) Or (y<b)",
                         L"(x>a)||(y<b)"});
  ExpectTexts(Not(p), {L" not (x>a)", L"! (x>a)", L"not (x>a)", L"not (x>a)", L"not (x>a)",
                       L"not (x>a)", L"not (x>a)", L"!(x>a)", L"!(x>a)", L"!(x>a)", L"Not (x>a)",
                       L"Not (x>a)", L"!(x>a)"});
  // The issue's own example, with numbers.
  const SymScalar x = V(L"x");
  const SymScalar y = V(L"y");
  EXPECT_EQ(And(Greater(x, SymScalar(0)), Less(y, SymScalar(1))).AsString(15), L"(x>0) and (y<1)");

  const MathMLContentOptions options{};
  EXPECT_EQ(And(p, q).ToMathMLContent(options),
            ContentMathMLApply(L"and", p.ToMathMLContent(options) + q.ToMathMLContent(options)));
  EXPECT_EQ(Not(p).ToMathMLContent(options),
            ContentMathMLApply(L"not", p.ToMathMLContent(options)));
}

TEST(LogicalStream, RoundTripsKeepKindAndOperands) {
  using algebra_test::V;
  const SymScalar p = Greater(V(L"x", 1.0), V(L"a", 0.0));
  const SymScalar q = Less(V(L"y", 3.0), V(L"b", 1.0));
  for (const SymScalar& node : {And(p, q), Or(p, q), Not(And(p, Not(q)))}) {
    SymScalar back;
    ASSERT_TRUE(variable_test::ReadBack(variable_test::StreamBytes(node), back));
    EXPECT_EQ(back.Node()->TypeCode(), node.Node()->TypeCode());
    EXPECT_EQ(back.AsString(15), node.AsString(15));
    EXPECT_EQ(back.Value(), node.Value());
  }
}

TEST(LogicalLayout, RowsOfTheOperandsAndTheOperatorWords) {
  using algebra_test::V;
  const MathLayoutOptions options{};
  const SymScalar p = Greater(V(L"x"), V(L"a"));
  const SymScalar e(new EqualRValue(V(L"y"), V(L"b"), false, true));
  const SymScalar le(new InequalityRValue(V(L"y"), V(L"b"), 1));
  struct Case {
    SymScalar node;
    const wchar_t* want;
  };
  const Case cases[] = {
      {e, L"y=b"},
      {le,
       L"y\x2264"
       L"b"},
      {And(p, e), L"x>a and y=b"},
      {Or(p, le),
       L"x>a or y\x2264"
       L"b"},
      {Not(p), L" not x>a"},
  };
  for (const Case& k : cases)
    EXPECT_EQ(k.node.Node()->ToMathLayout(options)->LinearText(), k.want) << k.node.AsString(15);
}

}  // namespace
