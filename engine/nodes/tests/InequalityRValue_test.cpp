// Tests of the inequality kind: operator texts, numeric value, linear text and stream body.
#include "engine/nodes/InequalityRValue.h"

#include <gtest/gtest.h>

#include "engine/nodes/tests/support/KindTestSupport.h"
#include "engine/nodes/tests/support/TestNodes.h"

namespace {

SymScalar Inequality(const SymScalar& left, const SymScalar& right, int relation) {
  return SymScalar(new InequalityRValue(left, right, relation));
}

TEST(InequalityRValue, TextsOfEachRelation) {
  struct Case {
    int relation;
    const wchar_t* operatorText;
    const wchar_t* symbol;
    const wchar_t* mathml;
    const wchar_t* linear;
  };
  const Case cases[] = {
      {0, L"<", L"<", L"lt", L"x<y"},
      {1, L"<=", L"\x2264", L"leq", L"x\x2264y"},
      {2, L">=", L"\x2265", L"geq", L"x\x2265y"},
      {3, L">", L">", L"gt", L"x>y"},
      {7, L"", L"", L"", L"xy"},
      {-1, L"", L"", L"", L"xy"},
  };
  for (const Case& k : cases) {
    const SymScalar r = Inequality(Var(L"x"), Var(L"y"), k.relation);
    const InequalityRValue& node = *static_cast<const InequalityRValue*>(r.Node());
    EXPECT_EQ(node.OperatorText(), k.operatorText) << k.relation;
    EXPECT_EQ(node.SymbolText(), k.symbol) << k.relation;
    EXPECT_EQ(node.MathMLName(), k.mathml) << k.relation;
    EXPECT_EQ(r.AsString(15), k.linear) << k.relation;
    EXPECT_EQ(node.Precedence(), 5);
    EXPECT_EQ(node.TypeCode(), 22);
  }
  EXPECT_EQ(Inequality(Var(L"x"), SymScalar(-2), 3).AsString(15), L"x>(-2)");
}

TEST(InequalityRValue, NumericValueIsOneWhenTheRelationHolds) {
  // The greater relations use the extended order as the lesser ones do: an infinity is above
  // every finite value whatever the double it carries, and nothing holds for an indeterminate.
  const ZQReal inf(ZQReal::PlusInfinity);
  const ZQReal minf(ZQReal::MinusInfinity);
  const ZQReal nan(ZQReal::Indeterminate);
  struct Case {
    ZQReal left, right;
    int relation;
    double want;
  };
  const Case cases[] = {
      {1.0, 2.0, 0, 1.0},  {2.0, 2.0, 0, 0.0},  {2.0, 2.0, 1, 1.0},  {3.0, 2.0, 1, 0.0},
      {2.0, 2.0, 2, 1.0},  {1.0, 2.0, 2, 0.0},  {3.0, 2.0, 3, 1.0},  {2.0, 2.0, 3, 0.0},
      {5.0, inf, 0, 1.0},  {inf, 5.0, 2, 1.0},  {inf, 5.0, 3, 1.0},  {inf, inf, 2, 1.0},
      {inf, inf, 3, 0.0},  {5.0, inf, 3, 0.0},  {minf, 5.0, 2, 0.0}, {5.0, minf, 3, 1.0},
      {nan, -1.0, 2, 0.0}, {nan, -1.0, 3, 0.0}, {-1.0, nan, 0, 0.0}, {nan, nan, 1, 0.0},
      {3.0, 2.0, 7, 0.0},
  };
  for (const Case& k : cases) {
    const SymScalar r = Inequality(SymScalar(new TestVariable(L"l", k.left)),
                                   SymScalar(new TestVariable(L"r", k.right)), k.relation);
    EXPECT_EQ(r.Value(), ZQReal(k.want))
        << k.left.value << " " << k.relation << " " << k.right.value;
  }
}

TEST(InequalityRValue, RebuildsAndTheStreamKeepTheRelation) {
  const SymScalar u = DVar(L"u", 1.0);
  const SymScalar r = Inequality(u, SymScalar(3), 2);
  const SymScalar s = r.Node()->Substitute(u, Var(L"v"), true);
  EXPECT_EQ(static_cast<const InequalityRValue*>(s.Node())->Relation(), 2);
  const SymScalar read = StreamRoundTrip(Inequality(Var(L"x", 4.0), SymScalar(3), 7));
  ASSERT_NE(read.Node(), nullptr);
  EXPECT_EQ(static_cast<const InequalityRValue*>(read.Node())->Relation(), 7);
  EXPECT_EQ(read.AsString(15), L"x3");
}

}  // namespace
