// Tests of the piecewise kinds: the branch that gives the value, evaluation, normalisation, the
// active piece, derivatives and texts in every target.
#include "engine/nodes/PiecewiseRValue.h"

#include <gtest/gtest.h>

#include "engine/core/EvaluationStamp.h"
#include "engine/nodes/InequalityRValue.h"
#include "engine/nodes/LogicalRValue.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/tests/support/AlgebraTestSupport.h"
#include "engine/nodes/tests/support/KindTestSupport.h"
#include "engine/nodes/tests/support/TargetTexts.h"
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

SymScalar Less(const SymScalar& left, const SymScalar& right) {
  return SymScalar(new InequalityRValue(left, right, 0));
}

TEST(PiecewiseNormalize, FirstPieceDecidedTrueOrTheOtherwiseWhenAllAreFalse) {
  using algebra_test::V;
  const SymScalar a = V(L"a");
  const SymScalar b = V(L"b");
  const SymScalar c = V(L"c");
  const SymScalar x = V(L"x", 0.5);
  const SymScalar yes = Less(SymScalar(1), SymScalar(2));
  const SymScalar no = Less(SymScalar(2), SymScalar(1));
  const SymScalar open = Less(x, SymScalar(1));
  struct Case {
    const char* what;
    SymScalar definition;
    const RValue* want;  // null: the definition itself
  };
  const Case cases[] = {
      {"true piece", Definition({Piece(a, yes), Otherwise(b)}), a.Node()},
      {"false piece", Definition({Piece(a, no), Otherwise(b)}), b.Node()},
      {"undecided piece", Definition({Piece(a, open), Otherwise(b)}), nullptr},
      {"true after undecided", Definition({Piece(a, open), Piece(c, yes)}), c.Node()},
      {"all false, no otherwise", Definition({Piece(a, no), Piece(b, no)}), nullptr},
      {"the last otherwise wins", Definition({Otherwise(a), Piece(b, no), Otherwise(c)}), c.Node()},
      {"otherwise before an undecided piece", Definition({Otherwise(a), Piece(b, open)}), nullptr},
      {"a number decides nothing", Definition({Piece(a, SymScalar(1)), Otherwise(b)}), nullptr},
      {"empty", Definition({}), nullptr},
  };
  for (const Case& k : cases) {
    const SymScalar n = algebra_test::Norm(k.definition);
    EXPECT_EQ(n.Node(), k.want ? k.want : k.definition.Node()) << k.what;
  }
  // Branches decided false stay in a definition that stays.
  const SymScalar kept = Definition({Piece(a, no), Piece(b, open)});
  EXPECT_EQ(algebra_test::Norm(kept).Node()->OperandCount(), 2);
  // Deep normalisation resolves a definition inside an expression.
  const SymScalar inside = x + Definition({Piece(a, no), Otherwise(SymScalar(3))});
  EXPECT_TRUE(algebra_test::AgreeAtRandomPoints(algebra_test::Deep(inside), x + SymScalar(3), {x}));
  EXPECT_FALSE(algebra_test::Deep(inside).ContainsType(67));
}

TEST(PiecewiseActivePiece, TheBranchHoldingAtTheCurrentValues) {
  using algebra_test::V;
  const SymScalar x = V(L"x", -1.0);
  const SymScalar a = V(L"a");
  const SymScalar b = V(L"b");
  const SymScalar d = V(L"d");
  const SymScalar c1 = Greater(x, SymScalar(0));
  const SymScalar c2 = Greater(x, SymScalar(5));
  const SymScalar p = Definition({Piece(a, c1), Piece(b, c2), Otherwise(d)});
  SymScalar value, condition;
  ASSERT_TRUE(NodeAs<PiecewiseRValue>(p).ActivePiece(value, condition));
  EXPECT_EQ(value.Node(), d.Node());
  // not(c1 or c2)
  ASSERT_EQ(condition.Node()->TypeCode(), 65);
  const SymScalar either = condition.Node()->Operand1();
  ASSERT_EQ(either.Node()->TypeCode(), 64);
  EXPECT_EQ(either.Node()->Operand1().Node(), c1.Node());
  EXPECT_EQ(either.Node()->Operand2().Node(), c2.Node());

  const SymScalar x2 = V(L"x", 2.0);
  const SymScalar holds = Greater(x2, SymScalar(0));
  const SymScalar q = Definition({Piece(a, holds), Otherwise(d)});
  ASSERT_TRUE(NodeAs<PiecewiseRValue>(q).ActivePiece(value, condition));
  EXPECT_EQ(value.Node(), a.Node());
  EXPECT_EQ(condition.Node(), holds.Node());

  // An otherwise branch first: not of the constant 0.
  const SymScalar r = Definition({Otherwise(b), Piece(a, holds)});
  ASSERT_TRUE(NodeAs<PiecewiseRValue>(r).ActivePiece(value, condition));
  EXPECT_EQ(value.Node(), b.Node());
  ASSERT_EQ(condition.Node()->TypeCode(), 65);
  EXPECT_TRUE(condition.Node()->Operand1().IsZero());
  EXPECT_EQ(condition.Value(), ZQReal(1.0));

  // Nothing holds: false, the outputs left alone.
  const SymScalar none = Definition({Piece(a, c1), Piece(b, c2)});
  value = SymScalar(7);
  condition = SymScalar(8);
  EXPECT_FALSE(NodeAs<PiecewiseRValue>(none).ActivePiece(value, condition));
  EXPECT_EQ(value.AsString(15), L"7");
  EXPECT_EQ(condition.AsString(15), L"8");
}

TEST(PiecewiseDerivative, BranchByBranchUnderTheSameConditions) {
  const SymScalar x = algebra_test::V(L"x", 1.5);
  const SymScalar positive = Greater(x, SymScalar(0));
  const SymScalar p = Definition({Piece(pow(x, SymScalar(2)), positive), Otherwise(-x)});
  const SymScalar d = p.Node()->Derivative(x);
  ASSERT_EQ(d.Node()->TypeCode(), 67);
  const SymScalar piece = d.Node()->Operand1();
  ASSERT_EQ(piece.Node()->TypeCode(), 68);
  EXPECT_EQ(piece.Node()->Operand2().Node(), positive.Node());
  EXPECT_TRUE(algebra_test::AgreeAtRandomPoints(piece.Node()->Operand1(), SymScalar(2) * x, {x}));
  const SymScalar otherwise = d.Node()->Operand2();
  ASSERT_EQ(otherwise.Node()->TypeCode(), 66);
  EXPECT_TRUE(algebra_test::AgreeAtRandomPoints(otherwise.Node()->Operand1(), SymScalar(-1), {x}));
  // The derivative follows the branches numerically.
  EXPECT_EQ(d.ValueAt(x, ZQReal(3.0)), ZQReal(6.0));
  EXPECT_EQ(d.ValueAt(x, ZQReal(-3.0)), ZQReal(-1.0));
}

TEST(PiecewiseText, EveryTarget) {
  using algebra_test::V;
  const SymScalar a = V(L"a");
  const SymScalar b = V(L"b");
  const SymScalar c = V(L"c");
  const SymScalar p = Greater(V(L"x"), V(L"s"));
  const SymScalar q = Greater(V(L"y"), V(L"t"));
  const CEString linear = L"piecewise({a , x>s},{b , otherwise })";
  ExpectTexts(Definition({Piece(a, p), Otherwise(b)}),
              {linear, L"Piecewise[{{a , x>s},{b , True }}]", L"piecewise(x>s , a,b)", linear,
               L"IF(x>s, a, b)", L"(if x>s then a else b)", L"when(x>s, a, b)", L"(x>s ? a : b)",
               L"(x>s ? a : b)", L"(x>s ? a : b)", L"(IIf(x>s , a , b))", L"(IIf(x>s , a , b))",
               L"(x>s?a:b)"});
  // Without an otherwise branch the conditional closes with 0.
  const CEString noOtherwise = L"piecewise({a , x>s},{b , y>t})";
  ExpectTexts(Definition({Piece(a, p), Piece(b, q)}),
              {noOtherwise, L"Piecewise[{{a , x>s},{b , y>t}},Indeterminate]",
               L"piecewise(x>s , a,y>t , b)", noOtherwise, L"IF(x>s, a, IF(y>t, b, ?))",
               L"(if x>s then a else if y>t then b else und)", L"when(x>s, a, when(y>t, b, undef))",
               L"(x>s ? a : y>t ? b : 0)", L"(x>s ? a : y>t ? b : 0)", L"(x>s ? a : y>t ? b : 0)",
               L"(IIf(x>s , a , IIf(y>t , b , 0)))", L"(IIf(x>s , a , IIf(y>t , b , 0)))",
               L"(x>s?a:y>t?b:0)"});
  ExpectTexts(Definition({Piece(a, p), Piece(b, q), Otherwise(c)}),
              {L"piecewise({a , x>s},{b , y>t},{c , otherwise })",
               L"Piecewise[{{a , x>s},{b , y>t},{c , True }}]", L"piecewise(x>s , a,y>t , b,c)",
               L"piecewise({a , x>s},{b , y>t},{c , otherwise })", L"IF(x>s, a, IF(y>t, b, c))",
               L"(if x>s then a else if y>t then b else c)", L"when(x>s, a, when(y>t, b, c))",
               L"(x>s ? a : y>t ? b : c)", L"(x>s ? a : y>t ? b : c)", L"(x>s ? a : y>t ? b : c)",
               L"(IIf(x>s , a , IIf(y>t , b , c)))", L"(IIf(x>s , a , IIf(y>t , b , c)))",
               L"(x>s?a:y>t?b:c)"});
  // An otherwise branch that is not last runs into the next condition: nothing reorders them.
  EXPECT_EQ(Definition({Otherwise(b), Piece(c, q)}).Node()->PrintC(), L"(by>t ? c : 0)");
  // Derive and the calculator select by calls, where the first otherwise branch is the last
  // value: what follows it could never be chosen.
  const SymScalar unreachable = Definition({Piece(a, p), Otherwise(b), Piece(c, q)});
  EXPECT_EQ(unreachable.Node()->PrintDerive(0), L"IF(x>s, a, b)");
  EXPECT_EQ(unreachable.Node()->PrintNSpire(0), L"when(x>s, a, b)");
  EXPECT_EQ(Definition({}).Node()->PrintDerive(0), L"?");
  EXPECT_EQ(Definition({}).Node()->PrintC(), L"()");
  // The branches alone.
  ExpectTexts(Piece(a, p), {L"{a , x>s}", L"{a , x>s}", L"x>s , a", L"[a , x>s]", L"[a , x>s]",
                            L"if x>s then a else ", L"{a , x>s}", L"x>s ? a : ", L"x>s ? a : ",
                            L"x>s ? a : ", L"IIf(x>s , a , ", L"IIf(x>s , a , ", L"x>s?a:"});
  ExpectTexts(Otherwise(b),
              {L"{b , otherwise }", L"{b , True }", L"b", L"[b , otherwise ]", L"[b , otherwise ]",
               L"b", L"{b , otherwise }", L"b", L"b", L"b", L"b", L"b", L"b"});
  // Each part prints in the target: C writes reals, Mathematica its own pi.
  const SymScalar x = V(L"x");
  EXPECT_EQ(Definition({Piece(SymScalar(1), Greater(x, SymScalar(0))), Otherwise(Pi())})
                .Node()
                ->PrintMathematica(0),
            L"Piecewise[{{1 , x>0},{Pi , True }}]");
  EXPECT_EQ(Definition({Piece(SymScalar(1), Greater(x, SymScalar(0))), Otherwise(SymScalar(0))})
                .Node()
                ->PrintC(),
            L"(x>0.0 ? 1.0 : 0.0)");
}

}  // namespace
