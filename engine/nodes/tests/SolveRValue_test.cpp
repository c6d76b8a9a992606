// Tests of the solve and implicitize requests: values, derivatives, printing and stream bodies.
#include "engine/nodes/SolveRValue.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/EvaluationStamp.h"
#include "engine/nodes/ImplicitizeRValue.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/NodePrinting.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/tests/support/AlgebraTestSupport.h"
#include "engine/nodes/tests/support/VariableTestSupport.h"

namespace SolveRValue_test {

namespace {

using algebra_test::Int;
using algebra_test::Text;
using algebra_test::V;

class SolveTest : public ::testing::Test {
 protected:
  SymScalar x = V(L"x", 2.0);
  SymScalar y = V(L"y", 3.0);
  SymScalar t = V(L"t", 0.5);
};

TEST_F(SolveTest, TheLastSolutionIsKeptWhileNoRootIsFound) {
  // x^2 + 1 has no real root: the value is indeterminate and the last solution stays put.
  SymScalar node(new SolveRValue(x * x + Int(1), x, ZQReal(1.0)));
  const auto& solve = static_cast<const SolveRValue&>(*node.Node());
  EXPECT_EQ(solve.LastSolution(), ZQReal(1.0));
  EvaluationStamp::Advance();
  EXPECT_TRUE(node.Node()->CurrentValue().IsIndeterminate());
  EXPECT_EQ(solve.LastSolution(), ZQReal(1.0));
  node.Node()->SetNumericValue(ZQReal(-1.5));
  EXPECT_EQ(solve.LastSolution(), ZQReal(-1.5));
  EXPECT_EQ(Text(solve.Function()), Text(x * x + Int(1)));
  // A root found becomes the last solution.
  SymScalar found(new SolveRValue(x - Int(3), x, ZQReal(1.0)));
  EXPECT_NEAR(found.Node()->ComputeValue().value, 3.0, 1e-4);
  EXPECT_NEAR(static_cast<const SolveRValue&>(*found.Node()).LastSolution().value, 3.0, 1e-4);
  // A new request of the same kind starts from 1 (kept, as it has no root); the factory's from 0.
  const SymScalar same = solve.MakeSameKind(x * x + Int(1), x);
  EXPECT_EQ(static_cast<const SolveRValue&>(*same.Node()).LastSolution(), ZQReal(1.0));
  EXPECT_EQ(SolveRValue().LastSolution(), ZQReal(0.0));
}

TEST_F(SolveTest, DerivativesAreUnevaluated) {
  const SymScalar solve(new SolveRValue(x * x - Int(2), x, ZQReal(1.0)));
  const SymScalar curve(new ImplicitizeRValue(cos(t), sin(t), t));
  for (const SymScalar& node : {solve, curve}) {
    for (const SymScalar& v : {x, y}) {
      const SymScalar d = node.Node()->Derivative(v);
      ASSERT_EQ(d.Node()->TypeCode(), CodeOf(NodeKind::Derivative));
      EXPECT_EQ(d.Node()->Operand1().Node(), node.Node());
      EXPECT_EQ(d.Node()->Operand2().Node(), v.Node());
    }
  }
}

TEST_F(SolveTest, ImplicitizeIsValuedByItsFirstOperand) {
  const SymScalar curve(new ImplicitizeRValue(x * y, y, t));
  EvaluationStamp::Advance();
  EXPECT_EQ(curve.Node()->CurrentValue(), ZQReal(6.0));
  EXPECT_EQ(curve.Node()->Precedence(), 0);
}

TEST_F(SolveTest, PrintsInEveryTarget) {
  const SymScalar solve(new SolveRValue(x - y, x, ZQReal(1.0)));
  const SymScalar curve(new ImplicitizeRValue(x, y, t));
  const RValue& s = *solve.Node();
  const RValue& c = *curve.Node();
  const CEString eq = Text(x - y);
  EXPECT_EQ(s.PrintLinear(15), L"solve(" + eq + L",x)");
  EXPECT_EQ(c.PrintLinear(15), L"implicitize(x,y,t)");
  EXPECT_EQ(s.PrintMathematica(0), L"Solve[" + (x - y).Node()->PrintMathematica(0) + L",x]");
  EXPECT_EQ(c.PrintMathematica(0), L"Implicitize[x,y,t]");
  EXPECT_EQ(s.PrintMaple(0), L"solve(" + (x - y).Node()->PrintMaple(0) + L",x)");
  EXPECT_EQ(s.PrintMuPAD(0), L"solve(" + (x - y).Node()->PrintMuPAD(0) + L",x)");
  EXPECT_EQ(s.PrintMaxima(0), L"solve(" + (x - y).Node()->PrintMaxima(0) + L",x)");
  EXPECT_EQ(s.PrintDerive(0), L"\"solve(" + (x - y).Node()->PrintDerive(0) + L",x)\"");
  EXPECT_EQ(c.PrintDerive(0), L"\"implicitize(x,y,t)\"");
  EXPECT_EQ(s.PrintNSpire(0), L"solve(" + eq + L",x)");
  EXPECT_EQ(c.PrintNSpire(0), L"implicitize(x,y,t)");
  EXPECT_EQ(c.PrintMaple(0), L"implicitize(x,y,t)");
  EXPECT_EQ(s.PrintC(), L"solve(" + eq + L",x)");
  const MathMLContentOptions options{};
  const CEString mx = x.ToMathMLContent(options), my = y.ToMathMLContent(options);
  EXPECT_EQ(s.PrintMathMLContent(options),
            L"<apply><Solve/>" + (x - y).ToMathMLContent(options) + mx + L"</apply>");
  EXPECT_EQ(c.PrintMathMLContent(options),
            L"<apply><Implicitize/>" + mx + my + t.ToMathMLContent(options) + L"</apply>");
}

TEST_F(SolveTest, StreamBodiesReadBack) {
  for (const SymScalar& node : {SymScalar(new SolveRValue(x - y, x, ZQReal(2.5))),
                                SymScalar(new ImplicitizeRValue(x, y, t))}) {
    SymScalar back(0);
    ASSERT_TRUE(variable_test::ReadBack(variable_test::StreamBytes(node), back)) << Text(node);
    EXPECT_EQ(back.Node()->TypeCode(), node.Node()->TypeCode());
    EXPECT_EQ(Text(back), Text(node));
  }
  // The last solution is not streamed: a solve node read back starts from 0.
  SymScalar back(0);
  ASSERT_TRUE(variable_test::ReadBack(
      variable_test::StreamBytes(SymScalar(new SolveRValue(x - y, x, ZQReal(2.5)))), back));
  EXPECT_EQ(static_cast<const SolveRValue&>(*back.Node()).LastSolution(), ZQReal(0.0));
}

// The node's value is a root near its last solution, found by the engine's bisection search;
// a positive sign word keeps the root above 0 without bounding it by pi.
TEST_F(SolveTest, TheValueIsARootNearTheLastSolution) {
  SymScalar node(new SolveRValue(x * x - Int(2), x, ZQReal(1.0)));
  EXPECT_NEAR(node.Value().value, std::sqrt(2.0), 1e-4);
  node.Node()->SetNumericValue(ZQReal(-1.5));
  EXPECT_NEAR(node.Node()->ComputeValue().value, -std::sqrt(2.0), 1e-4);

  SymScalar far(new SolveRValue(x - Int(7), x, ZQReal(6.5)));
  far.Node()->SetSignAssumption(RValue::kSignPositive);
  EXPECT_NEAR(far.Node()->ComputeValue().value, 7.0, 1e-4);
  SymScalar none(new SolveRValue(x * x + Int(1), x, ZQReal(1.0)));
  EXPECT_EQ(none.Node()->ComputeValue().kind, ZQReal::Indeterminate);
}

}  // namespace

}  // namespace SolveRValue_test
