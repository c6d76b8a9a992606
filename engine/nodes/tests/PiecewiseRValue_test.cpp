// Tests of the piecewise kinds: the branch that gives the value, evaluation and linear text.
#include "engine/nodes/PiecewiseRValue.h"

#include <gtest/gtest.h>

#include "engine/core/EvaluationStamp.h"
#include "engine/nodes/InequalityRValue.h"
#include "engine/nodes/tests/support/KindTestSupport.h"
#include "engine/nodes/tests/support/TestNodes.h"

namespace {

SymScalar Piece(const SymScalar& value, const SymScalar& condition) {
  return SymScalar(new PieceRValue(value, condition));
}
SymScalar Otherwise(const SymScalar& value) {
  return SymScalar(new OtherwiseRValue(value));
}
SymScalar Greater(const SymScalar& left, const SymScalar& right) {
  return SymScalar(new InequalityRValue(left, right, 3));
}
SymScalar Definition(std::initializer_list<SymScalar> branches) {
  SymScalarList list;
  for (const SymScalar& branch : branches) list.Append(branch);
  return SymScalar(new PiecewiseRValue(list));
}

TEST(PiecewiseRValue, ValueOfTheFirstBranchThatHolds) {
  struct Case {
    double x;
    double want;
  };
  const Case cases[] = {{2.0, 1.0}, {-2.0, 0.0}, {0.0, 0.0}};
  for (const Case& k : cases) {
    const SymScalar x = Var(L"x", k.x);
    const SymScalar p =
        Definition({Piece(SymScalar(1), Greater(x, SymScalar(0))), Otherwise(SymScalar(0))});
    EXPECT_EQ(p.Value(), ZQReal(k.want)) << k.x;
    EXPECT_EQ(p.Node()->ComputeValue(), ZQReal(k.want)) << k.x;
    EvaluationStamp::Advance();
    EXPECT_EQ(p.Node()->CurrentValue(), ZQReal(k.want)) << k.x;
  }
}

TEST(PiecewiseRValue, NoBranchHoldingIsIndeterminateButEvaluatesToZero) {
  const SymScalar u = DVar(L"u", -1.0);
  const SymScalar p = Definition({Piece(Var(L"a", 5.0), Greater(u, SymScalar(0)))});
  EXPECT_TRUE(p.Value().IsIndeterminate());
  EvaluationStamp::Advance();
  EXPECT_TRUE(p.Node()->CurrentValue().IsIndeterminate());
  EXPECT_EQ(p.Node()->Evaluate(u, ZQReal(-3.0)), ZQReal(0.0));
  EXPECT_EQ(p.Node()->Evaluate(u, ZQReal(3.0)), ZQReal(5.0));
}

TEST(PiecewiseRValue, OtherwiseAppliesWhereverItStandsAndOtherOperandsAreSkipped) {
  const SymScalar x = Var(L"x", 2.0);
  const SymScalar p = Definition(
      {Var(L"z", 9.0), Otherwise(Var(L"b", 7.0)), Piece(Var(L"a", 5.0), Greater(x, SymScalar(0)))});
  EXPECT_EQ(p.Value(), ZQReal(7.0));
  const SymScalar u = DVar(L"u", 0.0);
  EXPECT_EQ(p.Node()->Evaluate(u, ZQReal(0.0)), ZQReal(7.0));
}

TEST(PiecewiseRValue, RefreshComputesOnlyUpToTheChosenBranch) {
  SymScalar x = Var(L"x", 2.0);
  const SymScalar later = Greater(Var(L"y", 1.0), SymScalar(0));
  const SymScalar p = Definition({Piece(Var(L"a", 5.0), Greater(x, SymScalar(0))),
                                  Piece(Var(L"b", 6.0), later), Otherwise(SymScalar(0))});
  EvaluationStamp::Advance();
  EXPECT_EQ(p.Node()->CurrentValue(), ZQReal(5.0));
  EXPECT_NE(later.Node()->Stamp(), EvaluationStamp::Current())
      << "conditions after the chosen branch are not recomputed";
  NodeAs<TestVariable>(x).value = ZQReal(-1.0);
  EvaluationStamp::Advance();
  EXPECT_EQ(p.Node()->CurrentValue(), ZQReal(6.0));
  EXPECT_EQ(p.Value(), ZQReal(5.0)) << "the handle's cache is not refreshed by itself";
}

TEST(PiecewiseRValue, LinearTexts) {
  const SymScalar p =
      Definition({Piece(Var(L"a"), Greater(Var(L"x"), SymScalar(0))), Otherwise(Var(L"b"))});
  EXPECT_EQ(p.AsString(15), L"piecewise({a , x>0},{b , otherwise })");
  EXPECT_EQ(Definition({}).AsString(15), L"piecewise()");
  EXPECT_EQ(p.Node()->Precedence(), 0);
  EXPECT_EQ(p.Node()->Operand1().Node()->Precedence(), 10);
  EXPECT_EQ(p.Node()->Operand2().Node()->Precedence(), 10);
}

TEST(PiecewiseRValue, NotASumOfItsBranches) {
  const SymScalar p =
      Definition({Piece(Var(L"a"), Greater(Var(L"x"), SymScalar(0))), Otherwise(Var(L"b"))});
  auto& nary = *static_cast<const NaryRValue*>(p.Node());
  EXPECT_EQ(p.Node()->AllButLastOperand().Node()->ComputeValue(), ZQReal(1.0));
  EXPECT_EQ(p.Node()->DerivativeWithRespectTo(Var(L"x")).Node()->ComputeValue(), ZQReal(0.0));
  EXPECT_EQ(nary.MathMLName(), L"piecewise");
  EXPECT_EQ(nary.Combine(SymScalar(2), SymScalar(3)).Node(), p.Node());
  EXPECT_FALSE(nary.IsIdentity(SymScalar(0)));
}

TEST(PiecewiseRValue, BranchesStreamAndRebuild) {
  const SymScalar x = Var(L"x", 2.0);
  const SymScalar p =
      Definition({Piece(Var(L"a", 5.0), Greater(x, SymScalar(0))), Otherwise(Var(L"b", 6.0))});
  const SymScalar read = StreamRoundTrip(p);
  ASSERT_NE(read.Node(), nullptr);
  EXPECT_EQ(read.AsString(15), L"piecewise({a , x>0},{b , otherwise })");
  EXPECT_EQ(read.Node()->Operand1().Node()->TypeCode(), 68);
  EXPECT_EQ(read.Node()->Operand2().Node()->TypeCode(), 66);
  EvaluationStamp::Advance();
  EXPECT_EQ(read.Node()->CurrentValue(), ZQReal(5.0));
  const SymScalar u = DVar(L"u");
  EXPECT_EQ(p.Node()->Substitute(u, Var(L"v"), true).Node()->TypeCode(), 67);
}

}  // namespace
