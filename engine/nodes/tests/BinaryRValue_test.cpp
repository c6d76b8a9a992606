// Tests of the binary family base through the power kind, and of the power's own text and value.
#include "engine/nodes/BinaryRValue.h"

#include <gtest/gtest.h>

#include "engine/core/EvaluationStamp.h"
#include "engine/nodes/CanonicalComparison.h"
#include "engine/nodes/PowerRValue.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/tests/support/KindTestSupport.h"
#include "engine/nodes/tests/support/TestNodes.h"

namespace BinaryRValue_test {

namespace {

SymScalar NewPower(const SymScalar& base, const SymScalar& exponent) {
  return SymScalar(new PowerRValue(base, exponent));
}

TEST(PowerRValue, LinearTextEnclosesBothOperands) {
  const SymScalar x = Var(L"x");
  EXPECT_EQ(NewPower(x, SymScalar(2)).AsString(15), L"(x)^(2)");
  EXPECT_EQ(NewPower(x + Var(L"y"), Var(L"z")).AsString(15), L"((x+y))^(z)");
  EXPECT_EQ(NewPower(x, SymScalar(-1)).AsString(15), L"(x)^((-1))");
  EXPECT_EQ(NewPower(x, SymScalar(2)).Node()->Precedence(), 2);
  EXPECT_EQ(NewPower(x, SymScalar(2)).Node()->TypeCode(), 17);
}

TEST(PowerRValue, ValueByTheExtendedPower) {
  struct Case {
    ZQReal base, exponent, want;
  };
  const Case cases[] = {
      {ZQReal(2.0), ZQReal(10.0), ZQReal(1024.0)},
      {ZQReal(4.0), ZQReal(0.5), ZQReal(2.0)},
      {ZQReal(-4.0), ZQReal(0.5), ZQReal(ZQReal::Indeterminate)},
      {ZQReal(ZQReal::PlusInfinity), ZQReal(2.0), ZQReal(ZQReal::PlusInfinity)},
  };
  for (const Case& k : cases) {
    SymScalar p = NewPower(SymScalar(new TestVariable(L"b", k.base)),
                           SymScalar(new TestVariable(L"e", k.exponent)));
    EXPECT_EQ(p.Value().kind, k.want.kind) << k.base.value << "^" << k.exponent.value;
    EXPECT_NEAR(p.Value().value, k.want.value, 1e-12) << k.base.value << "^" << k.exponent.value;
  }
}

TEST(BinaryRValueBase, OperandsAndTheirWalk) {
  const SymScalar b = Var(L"b", 2.0);
  const SymScalar e = Var(L"e", 3.0);
  SymScalar p = NewPower(b, e);
  EXPECT_EQ(p.Node()->Operand1().Node(), b.Node());
  EXPECT_EQ(p.Node()->Operand2().Node(), e.Node());
  EXPECT_EQ(p.Node()->LastOperand().Node(), e.Node());
  EXPECT_EQ(p.Node()->Operand2Handle(), p.Node()->LastOperandHandle());
  EXPECT_EQ(p.Node()->OperandCount(), 2);

  CountdownCanceller* canceller = new CountdownCanceller(1);
  CancellerGuard guard(canceller);
  class Counter : public SymScalarFunctional {
   public:
    void Apply(SymScalar&) override { ++applied; }
    int applied = 0;
  } counter;
  EXPECT_THROW(p.Node()->ForEachOperand(counter), AlgebraCancel::Exception);
  EXPECT_EQ(counter.applied, 1) << "the hook is polled again before the second operand";
}

TEST(BinaryRValueBase, RefreshAndEvaluate) {
  SymScalar b = Var(L"b", 2.0);
  const SymScalar p = NewPower(b, SymScalar(3));
  NodeAs<TestVariable>(b).value = ZQReal(3.0);
  EvaluationStamp::Advance();
  EXPECT_EQ(p.Node()->CurrentValue(), ZQReal(27.0));
  EXPECT_EQ(p.Value(), ZQReal(8.0)) << "the handle keeps the value it was made with";
  const SymScalar u = DVar(L"u", 1.0);
  EXPECT_EQ(NewPower(u, SymScalar(2)).Node()->Evaluate(u, ZQReal(5.0)), ZQReal(25.0));
}

TEST(BinaryRValueBase, RebuildsComparisonAndConstantFlag) {
  const SymScalar u = DVar(L"u", 1.0);
  const SymScalar p = NewPower(u, Var(L"a"));
  p.Node()->SetConstantFlag(RValue::kConstant);
  EXPECT_EQ(p.Node()->Substitute(u, Var(L"v"), true).Node(), p.Node());
  const SymScalar q = NewPower(u, Var(L"a"));
  const SymScalar r = q.Node()->Substitute(u, Var(L"v"), true);
  EXPECT_NE(r.Node(), q.Node());
  EXPECT_EQ(r.Node()->TypeCode(), 17);
  EXPECT_EQ(q.Node()->NormalizeOperands().Node()->TypeCode(), 17);

  q.Node()->UpdateConstantFlag(u);
  EXPECT_EQ(q.Node()->ConstantFlag(), RValue::kDependsOnVariable);
  const SymScalar k = NewPower(Var(L"a"), SymScalar(2));
  k.Node()->UpdateConstantFlag(u);
  EXPECT_EQ(k.Node()->ConstantFlag(), RValue::kConstant);
  EXPECT_TRUE(NewPower(SymScalar(2), SymScalar(3)).Node()->IsConstantExpression());
  EXPECT_FALSE(k.Node()->IsConstantExpression());

  const CanonicalComparison canonical;
  EXPECT_EQ(NewPower(Var(L"a"), Var(L"b")).Compare(NewPower(Var(L"a"), Var(L"b")), canonical),
            CompareResult::Equal);
  EXPECT_EQ(NewPower(Var(L"a"), Var(L"b")).Compare(NewPower(Var(L"a"), Var(L"c")), canonical),
            CompareResult::Before);
  EXPECT_EQ(NewPower(Var(L"b"), Var(L"a")).Compare(NewPower(Var(L"a"), Var(L"c")), canonical),
            CompareResult::After);

  SymScalar copy = NewPower(Var(L"a") + Var(L"b"), SymScalar(2));
  const RValue* sum = copy.Node()->Operand1().Node();
  copy.CopyTree();
  EXPECT_NE(copy.Node()->Operand1().Node(), sum) << "composite operands are copied";
  EXPECT_EQ(copy.AsString(15), L"((a+b))^(2)");
}

TEST(BinaryRValueBase, StreamBodyAndContentMathML) {
  const SymScalar x = Var(L"x", 2.0);
  const SymScalar p = NewPower(x, SymScalar(2));
  const SymScalar read = StreamRoundTrip(p);
  ASSERT_NE(read.Node(), nullptr);
  EXPECT_EQ(read.AsString(15), L"(x)^(2)");
  EXPECT_EQ(read.Value(), ZQReal(4.0));
  EXPECT_EQ(p.ToMathMLContent(MathMLContentOptions()),
            L"<apply><power/><ci>x</ci><cn type = 'integer'>2</cn></apply>");
}

}  // namespace

}  // namespace BinaryRValue_test
