// Tests of the resolution of absolute values, signs, arctangents of tangents, powers of zero
// and piecewise expressions by the current values, with the assumptions they record.
#include "engine/simplify/SimplifyWithAssumptionsFunctional.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/nodes/CanonicalComparison.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RVAssumption.h"
#include "engine/nodes/RVExpressionWithAssumptions.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/tests/support/AlgebraTestSupport.h"
#include "engine/nodes/tests/support/TestNodes.h"

namespace SimplifyWithAssumptionsFunctional_test {

using namespace algebra_test;

namespace {

// The engine's integers, not the stand-ins of the test kinds.
using algebra_test::Int;

constexpr double kPi = 3.141592653589793;

struct Condition {
  SymScalar e;
  std::int32_t relation;  // 0: e > 0, 1: e < 0
};

bool Same(const SymScalar& a, const SymScalar& b) {
  return Deep(a).Compare(Deep(b), CanonicalComparison()) == CompareResult::Equal;
}

class SimplifyWithAssumptionsTest : public ::testing::Test {
 protected:
  // The walk over a private copy, then normalised, as the pass runs it.
  SymScalar Run(const SymScalar& input) {
    SymScalar e = input;
    e.CopyTree();
    SimplifyWithAssumptionsFunctional walk;
    walk.Visit(e);
    recorded.clear();
    SymScalarListIterator items(walk.assumptions);
    for (SymScalar* item = items.First(); item; item = items.Next()) recorded.push_back(*item);
    return Deep(e);
  }
  // The recorded sign conditions are those given, in order.
  void ExpectConditions(const std::vector<Condition>& want, const CEString& label) {
    ASSERT_EQ(recorded.size(), want.size()) << label;
    for (size_t i = 0; i < want.size(); ++i) {
      ASSERT_EQ(recorded[i].Node()->TypeCode(), CodeOf(NodeKind::Assumption)) << label;
      const auto& assumption = static_cast<const RVAssumption&>(*recorded[i].Node());
      EXPECT_EQ(assumption.AssumptionKind(), want[i].relation) << label << " #" << i;
      EXPECT_TRUE(Same(assumption.Operand1(), want[i].e))
          << label << " #" << i << ": " << Text(assumption.Operand1());
    }
  }

  std::vector<SymScalar> recorded;
};

TEST_F(SimplifyWithAssumptionsTest, AbsoluteValuesAndSignsTakeTheCurrentBranch) {
  struct Case {
    double x;
    int want;  // the result is want·(x − 2) for |x − 2|
    std::int32_t relation;
  };
  const Case cases[] = {{1.0, -1, 1}, {2.0, 1, 0}, {3.5, 1, 0}};
  for (const Case& c : cases) {
    const SymScalar x = V(L"x", c.x);
    const SymScalar u = Deep(x - Int(2));
    const SymScalar e = Run(abs(u));
    EXPECT_TRUE(Same(e, c.want < 0 ? -u : u)) << c.x << ": " << Text(e);
    ExpectConditions({{u, c.relation}}, L"abs");
  }
  const SymScalar negative = V(L"y", -0.5);
  EXPECT_TRUE(Same(Run(signum(negative)), Int(-1)));
  ExpectConditions({{negative, 1}}, L"sign");
  const SymScalar zero = V(L"y", 0.0);
  EXPECT_TRUE(Same(Run(signum(zero)), Int(1)));
  ExpectConditions({{zero, 0}}, L"sign at 0");
}

TEST_F(SimplifyWithAssumptionsTest, ArctangentsOfTangentsUndoTheTurn) {
  const SymScalar halfPi = Pi() / Int(2);
  const SymScalar threeHalfPi = Int(3) * Pi() / Int(2);
  {
    const SymScalar t = V(L"t", 2.0);
    EXPECT_TRUE(Same(Run(atan(tan(t))), t - Pi()));
    ExpectConditions({{t - halfPi, 0}, {threeHalfPi - t, 0}}, L"t = 2");
  }
  {
    const SymScalar t = V(L"t", 1.0);
    EXPECT_TRUE(Same(Run(atan(tan(t))), t));
    ExpectConditions({{t + halfPi, 0}, {halfPi - t, 0}}, L"t = 1");
  }
  {
    const SymScalar t = V(L"t", 5.0);
    const SymScalar input = Deep(atan(tan(t)));
    EXPECT_TRUE(Same(Run(input), input));
    ExpectConditions({}, L"t = 5");
  }
  {
    const SymScalar t = V(L"t", -2.0);
    const SymScalar input = atan(sin(t) / cos(t));
    const SymScalar e = Run(input);
    EXPECT_TRUE(Same(e, t + Pi())) << Text(e);
    ExpectConditions({{t + threeHalfPi, 0}, {-halfPi - t, 0}}, L"t = -2");
    // The branch is right: at t = −2, arctan(tan(t)) = t + π.
    EXPECT_NEAR(e.Node()->ComputeValue().value, -2.0 + kPi, 1e-12);
  }
}

TEST_F(SimplifyWithAssumptionsTest, PowersOfZeroAndPiecewise) {
  const SymScalar a = V(L"a", 3.0);
  EXPECT_TRUE(Same(Run(pow(Int(0), a)), Int(0)));
  ExpectConditions({{a, 0}}, L"0^a");
  const SymScalar b = V(L"b", -1.0);
  const SymScalar zeroPower = pow(Int(0), b);
  EXPECT_EQ(Run(zeroPower).Node()->TypeCode(), CodeOf(NodeKind::Power));
  ExpectConditions({}, L"0^b");

  // piecewise(x < 0: −x, otherwise: x).
  {
    const SymScalar x = V(L"x", -3.0);
    EXPECT_TRUE(Same(Run(Piecewise(x, Int(0), -x, x, 0)), -x));
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_EQ(recorded[0].Node()->TypeCode(), CodeOf(NodeKind::Inequality));
  }
  {
    const SymScalar x = V(L"x", 4.0);
    EXPECT_TRUE(Same(Run(Piecewise(x, Int(0), -x, x, 0)), x));
    ASSERT_EQ(recorded.size(), 1u);
    // not(x < 0): true at x = 4, false at x = −4.
    const SymScalar condition = recorded[0];
    EXPECT_EQ(condition.Node()->TypeCode(), CodeOf(NodeKind::LogicalNot));
    EXPECT_GT(condition.ValueAt(x, ZQReal(4.0)).value, 0.0);
    EXPECT_LE(condition.ValueAt(x, ZQReal(-4.0)).value, 0.0);
  }
}

TEST_F(SimplifyWithAssumptionsTest, HeldAssumptionsJoinTheList) {
  const SymScalar x = V(L"x", -1.0);
  const SymScalar y = V(L"y", 4.0);
  SymScalarList held;
  held.Append(SymScalar(new RVAssumption(y, 0)));
  const SymScalar wrapped(new RVExpressionWithAssumptions(abs(x) + y, held));
  const SymScalar e = Run(wrapped + Int(1));
  EXPECT_TRUE(Same(e, -x + y + Int(1))) << Text(e);
  // Innermost first: the wrapped absolute value before the wrapper's own assumptions.
  ExpectConditions({{x, 1}, {y, 0}}, L"held");
}

TEST_F(SimplifyWithAssumptionsTest, IntegralsAreLeftAlone) {
  const SymScalar x = V(L"x", -1.0);
  for (const NodeKind kind : {NodeKind::Integral, NodeKind::IndefiniteIntegral}) {
    const SymScalar integral(new TestOperator(CodeOf(kind), {abs(x), x}));
    const SymScalar e = Run(integral * Int(2));
    EXPECT_TRUE(e.ContainsType(CodeOf(NodeKind::Fabs))) << Text(e);
    ExpectConditions({}, L"integral");
  }
}

}  // namespace

}  // namespace SimplifyWithAssumptionsFunctional_test
