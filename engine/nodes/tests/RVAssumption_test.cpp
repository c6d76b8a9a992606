// Tests of assumption nodes: texts, order, layout, value and the rewriting of the condition.
#include "engine/nodes/RVAssumption.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "engine/layout/MUIObject.h"
#include "engine/nodes/CanonicalComparison.h"
#include "engine/nodes/MathLayoutOptions.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/tests/support/AlgebraTestSupport.h"
#include "engine/nodes/tests/support/VariableTestSupport.h"

namespace RVAssumption_test {

namespace {

using algebra_test::Deep;
using algebra_test::V;

SymScalar Assume(const SymScalar& e, std::int32_t kind) {
  return SymScalar(new RVAssumption(e, kind));
}

const RVAssumption& AsAssumption(const SymScalar& handle) {
  return static_cast<const RVAssumption&>(*handle.Node());
}

CEString Layout(const SymScalar& handle) {
  return handle.Node()->ToMathLayout(MathLayoutOptions{})->LinearText();
}

TEST(RVAssumption, PrintsAsARelationToZero) {
  const SymScalar x = V(L"x");
  const SymScalar positive = Assume(x, RVAssumption::kPositive);
  const SymScalar negative = Assume(x, RVAssumption::kNegative);
  EXPECT_EQ(positive.Node()->TypeCode(), 47);
  EXPECT_EQ(positive.Node()->PrintMathematica(0), L"x>0");
  EXPECT_EQ(negative.Node()->PrintMaple(0), L"x<0");
  EXPECT_EQ(negative.Node()->PrintMuPAD(0), L"x<0");
  EXPECT_EQ(negative.Node()->PrintDerive(0), L"x<0");
  EXPECT_EQ(positive.Node()->PrintMaxima(0), L"x>0");
  EXPECT_EQ(positive.Node()->PrintNSpire(0), L"x>0");
  // The linear syntax has the unary printer with the empty name.
  EXPECT_EQ(positive.AsString(15), L"(x)");
  const MathMLContentOptions options;
  EXPECT_EQ(negative.ToMathMLContent(options), L"<apply><lt/>" + x.ToMathMLContent(options) +
                                                   SymScalar(0).ToMathMLContent(options) +
                                                   L"</apply>");
  // A kind no simplification makes (only a stream can hold one) has no relation.
  EXPECT_EQ(Assume(x, 5).Node()->PrintMathematica(0), L"x0");
  EXPECT_TRUE(Assume(x, 5).Node()->ToMathLayout(MathLayoutOptions{})->IsEmpty());
}

TEST(RVAssumption, LaysOutNegatedTermsOnTheRight) {
  const SymScalar x = V(L"x");
  EXPECT_EQ(Layout(Assume(Deep(x - SymScalar(1)), RVAssumption::kPositive)), L" | x>1");
  EXPECT_EQ(Layout(Assume(x, RVAssumption::kPositive)), L" | x>0");
  EXPECT_EQ(Layout(Assume(x, RVAssumption::kNegative)), L" | x<0");
}

TEST(RVAssumption, OrderedByKindFirst) {
  const SymScalar x = V(L"x");
  const SymScalar y = V(L"y");
  EXPECT_EQ(Assume(y, 0).Node()->CompareKinds(*Assume(x, 1).Node()), CompareResult::Before);
  EXPECT_EQ(Assume(x, 1).Node()->CompareKinds(*Assume(y, 0).Node()), CompareResult::After);
  EXPECT_EQ(Assume(x, 0).Node()->CompareKinds(*Assume(y, 0).Node()), CompareResult::Equal);
  EXPECT_EQ(CanonicalComparison().compare(*Assume(x, 0).Node(), *Assume(x, 0).Node()),
            CompareResult::Equal);
}

TEST(RVAssumption, ValueStreamAndCopies) {
  const SymScalar x = V(L"x", 4.0);
  const SymScalar a = Assume(x, RVAssumption::kNegative);
  EXPECT_EQ(a.Value(), ZQReal(0.0));
  EXPECT_EQ(a.ValueAt(x, ZQReal(-3.0)), ZQReal(0.0));
  SymScalar read;
  ASSERT_TRUE(variable_test::ReadBack(variable_test::StreamBytes(a), read));
  EXPECT_EQ(AsAssumption(read).AssumptionKind(), RVAssumption::kNegative);
  EXPECT_EQ(read.Node()->PrintMathematica(0), L"x<0");
  const SymScalar copy = a.Node()->CopyTree();
  EXPECT_EQ(AsAssumption(copy).AssumptionKind(), RVAssumption::kNegative);
}

// Simplifying keeps the condition: at every point the new condition holds exactly when the old
// one does.
TEST(RVAssumption, SimplifiedConditionsAreEquivalent) {
  const SymScalar x = V(L"x", 1.0);
  const SymScalar y = V(L"y", 2.0);
  struct Case {
    SymScalar e;
    std::int32_t kind;
  };
  const Case cases[] = {
      {Deep(SymScalar(-2) * x), 0},
      {Deep(SymScalar(-3) * x), 1},
      {Deep(SymScalar(4) * x * y), 0},
      {pow(x, SymScalar(-1)), 0},
      {pow(x, SymScalar(-1)), 1},
      {Deep(SymScalar(2) * x + SymScalar(2) * y), 0},
      {Deep(SymScalar(2) * x - SymScalar(2) * y), 0},
      {Deep(SymScalar(-6) * x - SymScalar(3) * y), 1},
  };
  std::mt19937 random(11);
  std::uniform_real_distribution<double> draw(-3.0, 3.0);
  for (const Case& c : cases) {
    SymScalar simplified = Assume(c.e, c.kind);
    static_cast<RVAssumption*>(simplified.Node())->Simplify();
    const RVAssumption& s = AsAssumption(simplified);
    const SymScalar variables[] = {x, y};
    for (int k = 0; k < 40; ++k) {
      const ZQReal values[] = {ZQReal(draw(random)), ZQReal(draw(random))};
      const double before = c.e.ValueAtMany(variables, values, 2).value;
      const double after = s.Operand1().ValueAtMany(variables, values, 2).value;
      if (std::fabs(before) < 1e-6 || std::fabs(after) < 1e-6) continue;
      const bool holdsBefore = c.kind == 0 ? before > 0 : before < 0;
      const bool holdsAfter = s.AssumptionKind() == 0 ? after > 0 : after < 0;
      EXPECT_EQ(holdsBefore, holdsAfter) << c.e.AsString(15) << " -> " << s.Operand1().AsString(15);
    }
  }
}

TEST(RVAssumption, SimplifyDropsKnownSignsAndSimplerForms) {
  const SymScalar x = V(L"x", 1.0);
  const SymScalar y = V(L"y", 2.0);
  SymScalar a = Assume(Deep(SymScalar(-2) * x), RVAssumption::kPositive);
  static_cast<RVAssumption*>(a.Node())->Simplify();
  EXPECT_EQ(AsAssumption(a).AssumptionKind(), RVAssumption::kNegative);
  EXPECT_EQ(a.Node()->Operand1().Node(), x.Node());
  // Factors of unknown sign stay.
  SymScalar b = Assume(Deep(x * y), RVAssumption::kPositive);
  EXPECT_FALSE(static_cast<RVAssumption*>(b.Node())->SimplifyOnce());
  EXPECT_EQ(AsAssumption(b).AssumptionKind(), RVAssumption::kPositive);
  SymScalar c = Assume(pow(x, SymScalar(-1)), RVAssumption::kPositive);
  static_cast<RVAssumption*>(c.Node())->Simplify();
  EXPECT_EQ(c.Node()->Operand1().Node(), x.Node());
  EXPECT_EQ(AsAssumption(c).AssumptionKind(), RVAssumption::kPositive);
  // 2x + 2y > 0 becomes x + y > 0.
  SymScalar d = Assume(Deep(SymScalar(2) * x + SymScalar(2) * y), RVAssumption::kPositive);
  static_cast<RVAssumption*>(d.Node())->Simplify();
  EXPECT_EQ(CanonicalComparison().compare(*d.Node()->Operand1().Node(), *Deep(x + y).Node()),
            CompareResult::Equal)
      << d.Node()->Operand1().AsString(15);
  EXPECT_EQ(AsAssumption(d).AssumptionKind(), RVAssumption::kPositive);
  SymScalar e = Assume(x, RVAssumption::kPositive);
  EXPECT_FALSE(static_cast<RVAssumption*>(e.Node())->SimplifyOnce());
  static_cast<RVAssumption*>(e.Node())->FlipKind();
  EXPECT_EQ(AsAssumption(e).AssumptionKind(), RVAssumption::kNegative);
  SymScalar other = Assume(x, 7);
  static_cast<RVAssumption*>(other.Node())->FlipKind();
  EXPECT_EQ(AsAssumption(other).AssumptionKind(), 7);
}

}  // namespace

}  // namespace RVAssumption_test
