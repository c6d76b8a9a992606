// Tests of the relation kinds: operator texts, decisions, numeric values, rational
// simplification, derivatives, printing in every target and stream bodies.
#include "engine/nodes/InequalityRValue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "engine/nodes/NodeMakers.h"
#include "engine/nodes/NodePrinting.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/tests/support/AlgebraTestSupport.h"
#include "engine/nodes/tests/support/KindTestSupport.h"
#include "engine/nodes/tests/support/TargetTexts.h"
#include "engine/nodes/tests/support/TestNodes.h"
#include "engine/nodes/tests/support/VariableTestSupport.h"

namespace {

// The relation code is passed on unchecked, which lets the tests build nodes with codes outside 0
// to 3.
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
  // The texts of a code outside 0 to 3 are empty, so its linear form is the two sides run
  // together, "xy". Nothing is thrown and no default operator is put in.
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
    // The cast is unchecked and holds because the helper builds no other node type.
    const InequalityRValue& node = *static_cast<const InequalityRValue*>(r.Node());
    EXPECT_EQ(node.OperatorText(), k.operatorText) << k.relation;
    EXPECT_EQ(node.SymbolText(), k.symbol) << k.relation;
    EXPECT_EQ(node.MathMLName(), k.mathml) << k.relation;
    EXPECT_EQ(r.AsString(15), k.linear) << k.relation;
    EXPECT_EQ(node.Precedence(), 5);
    EXPECT_EQ(node.TypeCode(), 22);
  }
  // A negative number on the right is put in parentheses, which keeps its minus sign apart from
  // the operator.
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
  // The infinity rows would fail on a plain comparison of doubles. Plus infinity carries 1.0, so 5
  // < inf would be read as 5 < 1 and give 0 where 1 is wanted. Rows with an indeterminate give 0
  // under each relation tried, even <= between two of them, and so does the unknown code 7,
  // although 3 > 2.
  const Case cases[] = {
      {1.0, 2.0, 0, 1.0},  {2.0, 2.0, 0, 0.0},  {2.0, 2.0, 1, 1.0},  {3.0, 2.0, 1, 0.0},
      {2.0, 2.0, 2, 1.0},  {1.0, 2.0, 2, 0.0},  {3.0, 2.0, 3, 1.0},  {2.0, 2.0, 3, 0.0},
      {5.0, inf, 0, 1.0},  {inf, 5.0, 2, 1.0},  {inf, 5.0, 3, 1.0},  {inf, inf, 2, 1.0},
      {inf, inf, 3, 0.0},  {5.0, inf, 3, 0.0},  {minf, 5.0, 2, 0.0}, {5.0, minf, 3, 1.0},
      {nan, -1.0, 2, 0.0}, {nan, -1.0, 3, 0.0}, {-1.0, nan, 0, 0.0}, {nan, nan, 1, 0.0},
      {3.0, 2.0, 7, 0.0},
  };
  for (const Case& k : cases) {
    // Variables carry the values because they can hold an infinity or an indeterminate directly.
    const SymScalar r = Inequality(SymScalar(new TestVariable(L"l", k.left)),
                                   SymScalar(new TestVariable(L"r", k.right)), k.relation);
    EXPECT_EQ(r.Value(), ZQReal(k.want))
        << k.left.value << " " << k.relation << " " << k.right.value;
  }
}

TEST(InequalityRValue, RebuildsAndTheStreamKeepTheRelation) {
  const SymScalar u = DVar(L"u", 1.0);
  const SymScalar r = Inequality(u, SymScalar(3), 2);
  // Substitution builds a new node around v, and the relation code has to be copied into it;
  // losing it would turn >= into another relation.
  const SymScalar s = r.Node()->Substitute(u, Var(L"v"), true);
  EXPECT_EQ(static_cast<const InequalityRValue*>(s.Node())->Relation(), 2);
  // Code 7 names no relation, yet it survives writing and reading: the stream keeps the number as
  // it is and neither rejects nor clamps it.
  const SymScalar read = StreamRoundTrip(Inequality(Var(L"x", 4.0), SymScalar(3), 7));
  ASSERT_NE(read.Node(), nullptr);
  EXPECT_EQ(static_cast<const InequalityRValue*>(read.Node())->Relation(), 7);
  EXPECT_EQ(read.AsString(15), L"x3");
}

// Relation code -1 stands for the equation in the tables below.
constexpr int kEquation = -1;

// The equation is caught before the inequality helper is reached, so in tables using this helper
// -1 never becomes an InequalityRValue with an unknown code. The two flags passed are the
// implicit-curve flag, off, and the clearing of denominators, on.
SymScalar Relation(const SymScalar& left, const SymScalar& right, int relation) {
  if (relation == kEquation) return SymScalar(new EqualRValue(left, right, false, true));
  return Inequality(left, right, relation);
}

// The assumption is written on the node and not on the handle, so it shows through every handle of
// that node. Callers pass a freshly made variable, which keeps the change from reaching
// expressions built earlier.
SymScalar WithSign(SymScalar variable, std::int32_t word) {
  variable.Node()->SetSignAssumption(word);
  return variable;
}

TEST(RelationDecision, ExactAndNumericOperands) {
  using algebra_test::Frac;
  using algebra_test::V;
  // x has a value but no sign assumption. The row "x<1" stays undecided although 0.5 is less than
  // 1, because a decision must not rest on the value a variable happens to have.
  const SymScalar x = V(L"x", 0.5);
  const SymScalar n = WithSign(V(L"n", -1.0), RValue::kSignNegative);
  const SymScalar p = WithSign(V(L"p", 2.0), RValue::kSignNonNegative);
  const SymScalar q = WithSign(V(L"q", 2.0), RValue::kSignPositive);
  const SymScalar zero(0);
  struct Case {
    const char* what;
    SymScalar left, right;
    int relation;
    int want;  // 0 undecided, 1 false, 2 true
  };
  // Beyond equal sides and constants, a row is settled by the sign of left minus right. For 0 <
  // exp(x) the difference is -exp(x), strictly negative, so the answer is true. For the constants
  // the gap matters: 355/113 differs from pi by about 2.7e-7, more than 1e-8, so the equation is
  // false, while 1/3 and its neighbour 1e-12 away stay undecided. Equal sides leave < and >
  // undecided, not false.
  const Case cases[] = {
      // Canonically equal sides: only the equation and the non-strict relations decide.
      {"x=x", x, x, kEquation, 2},
      {"x<=x", x, x, 1, 2},
      {"x>=x", x, x, 2, 2},
      {"x<x", x, x, 0, 0},
      {"x>x", x, x, 3, 0},
      {"2<=2", SymScalar(2), SymScalar(2), 1, 2},
      {"2<2", SymScalar(2), SymScalar(2), 0, 0},
      {"0=0", zero, zero, kEquation, 2},
      // Constants far apart decide by their values.
      {"1<2", SymScalar(1), SymScalar(2), 0, 2},
      {"1>=2", SymScalar(1), SymScalar(2), 2, 1},
      {"3=2", SymScalar(3), SymScalar(2), kEquation, 1},
      {"pi>3", Pi(), SymScalar(3), 3, 2},
      {"pi<=3", Pi(), SymScalar(3), 1, 1},
      {"pi=355/113", Pi(), Frac(355, 113), kEquation, 1},
      // Constants closer than 1e-8 that are not canonically equal never decide.
      {"1/3=0.333...", Frac(1, 3), SymScalar(ZQReal(1.0 / 3.0 + 1e-12)), kEquation, 0},
      {"1/3<0.333...", Frac(1, 3), SymScalar(ZQReal(1.0 / 3.0 + 1e-12)), 0, 0},
      {"1/3<=0.333...", Frac(1, 3), SymScalar(ZQReal(1.0 / 3.0 + 1e-12)), 1, 0},
      {"1/3>=0.333...", Frac(1, 3), SymScalar(ZQReal(1.0 / 3.0 + 1e-12)), 2, 0},
      {"1/3>0.333...", Frac(1, 3), SymScalar(ZQReal(1.0 / 3.0 + 1e-12)), 3, 0},
      // A negative difference settles every relation.
      {"n=0", n, zero, kEquation, 1},
      {"n<0", n, zero, 0, 2},
      {"n<=0", n, zero, 1, 2},
      {"n>=0", n, zero, 2, 1},
      {"n>0", n, zero, 3, 1},
      // A non-negative difference may be zero: only < (false) and >= (true) follow.
      {"p=0", p, zero, kEquation, 0},
      {"p<0", p, zero, 0, 1},
      {"p<=0", p, zero, 1, 0},
      {"p>=0", p, zero, 2, 2},
      {"p>0", p, zero, 3, 0},
      {"x^2>=0", pow(x, SymScalar(2)), zero, 2, 2},
      {"x^2<0", pow(x, SymScalar(2)), zero, 0, 1},
      {"x^2=0", pow(x, SymScalar(2)), zero, kEquation, 0},
      // A negative factor times one that may be zero is only non-positive: 0 < x^2 fails at 0.
      {"0<x^2", zero, pow(x, SymScalar(2)), 0, 0},
      {"-x^2<0", -pow(x, SymScalar(2)), zero, 0, 0},
      {"-x^2<=0", -pow(x, SymScalar(2)), zero, 1, 0},
      {"-2p<0", SymScalar(-2) * p, zero, 0, 0},
      {"-2p=0", SymScalar(-2) * p, zero, kEquation, 0},
      {"-p^3<0", -pow(p, SymScalar(3)), zero, 0, 0},
      // Every factor strict: the sign is strict.
      {"-2q<0", SymScalar(-2) * q, zero, 0, 2},
      {"-2q=0", SymScalar(-2) * q, zero, kEquation, 1},
      {"0<exp(x)", zero, exp(x), 0, 2},
      {"0<q^2", zero, pow(q, SymScalar(2)), 0, 2},
      {"n*p^2<0", n * pow(p, SymScalar(2)), zero, 0, 0},
      {"n*q^2<0", n * pow(q, SymScalar(2)), zero, 0, 2},
      // A positive difference decides nothing by its sign; x is no constant.
      {"q>0", q, zero, 3, 0},
      {"q=0", q, zero, kEquation, 0},
      {"x<1", x, SymScalar(1), 0, 0},
      // A code outside 0 to 3 never decides.
      {"1 ?7 2", SymScalar(1), SymScalar(2), 7, 0},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(Relation(k.left, k.right, k.relation).Node()->Decide(), k.want) << k.what;
    // Being logical belongs to the node type and not to the outcome: undecided rows and the
    // unknown code 7 must report it too.
    EXPECT_TRUE(Relation(k.left, k.right, k.relation).Node()->IsLogical()) << k.what;
  }
}

// Random expressions over variables of each sign class, numbers (zero among them), pi, sums,
// products, powers, exponentials and absolute values (fixed seed): each sign class an
// expression reports, and each relation between two of them that decides, holds at every
// sampled point that agrees with the variables' classes, zero included where a class allows it.
class SignProperty {
 public:
  // The seed makes runs of one build repeat. How uniform_int_distribution turns the generator's
  // numbers into draws is left to the standard library, so another library may produce other
  // expressions.
  SignProperty() : random_(3402) {
    using algebra_test::V;
    // The order n, p, q, x is shared with the rows of kSamples in Values. Each row holds only
    // values its variable's class allows, so reordering one without the other would produce false
    // failures.
    vars_[0] = WithSign(V(L"n", -1.0), RValue::kSignNegative);
    vars_[1] = WithSign(V(L"p", 0.0), RValue::kSignNonNegative);
    vars_[2] = WithSign(V(L"q", 1.0), RValue::kSignPositive);
    vars_[3] = V(L"x", 0.5);
  }

  // Draws a random tree at most depth levels of operators deep, plus the few operators that single
  // steps add. Operands are made with depth - 1 or 0, so the recursion ends.
  SymScalar Expression(int depth) {
    using algebra_test::Frac;
    using algebra_test::RawProduct;
    using algebra_test::RawSum;
    // At depth 0 only picks 0 to 2 are possible, a variable or a number, and these do not recurse.
    // Above that there are ten picks; those with two case labels are twice as likely.
    const int pick = Draw(depth <= 0 ? 3 : 10);
    switch (pick) {
      case 0:
      case 1: return vars_[Draw(4)];
      case 2: {
        const SymScalar numbers[] = {SymScalar(-3), SymScalar(-1), SymScalar(0),
                                     SymScalar(2),  Frac(1, 2),    Frac(-1, 3)};
        // One draw in eight gives pi; otherwise a second draw chooses among the six numbers, zero
        // included.
        return Draw(8) == 0 ? Pi() : numbers[Draw(6)];
      }
      case 3:
      // Elements of a braced list are evaluated left to right, so the two operands take their
      // random draws in a fixed order.
      case 4: return RawProduct({Expression(depth - 1), Expression(depth - 1)});
      // The third factor is always a leaf, which gives products of three without a third full
      // subtree.
      case 5: return RawProduct({Expression(depth - 1), Expression(depth - 1), Expression(0)});
      case 6: {
        const SymScalar exponents[] = {SymScalar(2), SymScalar(3), SymScalar(-1), Frac(1, 2)};
        // The base first: the order in which arguments are evaluated is the compiler's.
        const SymScalar base = Expression(depth - 1);
        return pow(base, exponents[Draw(4)]);
      }
      case 7: return RawSum({Expression(depth - 1), Expression(depth - 1)});
      case 8: return exp(Expression(depth - 1));
      default: return Draw(2) ? abs(Expression(depth - 1)) : -Expression(depth - 1);
    }
  }

  // The value at every combination of sample values; points where e or one of the sides has
  // no finite value are left out.
  std::vector<double> Values(const SymScalar& e, const std::vector<SymScalar>& sides = {}) const {
    // Three samples for each of four variables give 3^4 = 81 combinations. The row for p includes
    // 0 and the row for q does not, which is what tells non-negative from positive.
    static const double kSamples[4][3] = {
        {-3.0, -1.0, -0.01}, {0.0, 0.5, 2.0}, {0.01, 1.0, 3.0}, {-2.0, 0.0, 1.5}};
    std::vector<double> out;
    for (int i = 0; i < 81; ++i) {
      ZQReal values[4];
      // The index i is read as four base-3 digits, lowest first, one for each variable. For i = 5
      // the digits are 2, 1, 0, 0, which gives n = -0.01, p = 0.5, q = 0.01 and x = -2.
      for (int v = 0, k = i; v < 4; ++v, k /= 3) values[v] = ZQReal(kSamples[v][k % 3]);
      bool finite = true;
      // A relation has the value 0 or 1 even when one of its sides is infinite or indeterminate,
      // so its own value cannot reveal such a point. The sides are therefore evaluated separately,
      // and the point is dropped when either fails.
      for (const SymScalar& side : sides)
        finite = finite && Finite(side.ValueAtMany(vars_, values, 4));
      const ZQReal value = e.ValueAtMany(vars_, values, 4);
      if (finite && Finite(value)) out.push_back(value.value);
    }
    return out;
  }

 private:
  // Both checks are needed. Plus infinity carries the double 1.0, which std::isfinite alone would
  // accept; the second check refuses a value whose double is itself infinite or not a number.
  static bool Finite(const ZQReal& value) { return value.IsFinite() && std::isfinite(value.value); }
  // Both bounds are inclusive, so the result runs from 0 to n - 1 and can index an array of n
  // elements. n must be at least 1.
  int Draw(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  std::mt19937 random_;
  SymScalar vars_[4];
};

// Strict classes are checked without tolerance. The non-negative class allows for rounding
// relative to the size of the value: -5e-13 passes and -1e-11 fails. An unknown sign promises
// nothing, so any value agrees with it.
bool SignHolds(int sign, double value) {
  if (sign == RValue::kSignNegative) return value < 0.0;
  if (sign == RValue::kSignPositive) return value > 0.0;
  if (sign == RValue::kSignNonNegative) return value >= -1e-12 * std::max(1.0, std::fabs(value));
  return true;
}

TEST(RelationDecision, SignClassesAndDecisionsHoldAtSampledValues) {
  SignProperty property;
  int signed_ = 0, decided = 0;
  for (int round = 0; round < 400; ++round) {
    const SymScalar raw = property.Expression(3);
    // The raw tree and the result of Deep are different trees and may report different classes, so
    // each is checked against its own sampled values.
    for (const SymScalar& e : {raw, algebra_test::Deep(raw)}) {
      const int sign = e.Node()->SignAssumption();
      // The comparison adds 1 for every expression that claims a class, at most 800 over the 400
      // rounds.
      signed_ += sign != RValue::kSignUnknown;
      for (double value : property.Values(e))
        EXPECT_TRUE(SignHolds(sign, value))
            << algebra_test::Text(e) << " reports " << sign << " and is " << value;
    }
    // Every third round compares with 0, where the sign of the left side alone can settle the
    // relation.
    const SymScalar right = round % 3 == 0 ? SymScalar(0) : property.Expression(2);
    // Rounds 4, 9, 14 and so on test the equation, 80 of the 400; the others take the code round %
    // 4, so round 5 tests <= and round 6 tests >=.
    const int relation = round % 5 == 4 ? kEquation : round % 4;
    const SymScalar node = Relation(raw, right, relation);
    const int want = node.Node()->Decide();
    // An undecided relation claims nothing that a sample could contradict.
    if (want == 0) continue;
    ++decided;
    // A decision must hold at every kept point: 2 demands the value 1 throughout, and 1 demands 0.
    // The sides are passed along so that points where one of them has no finite value do not
    // count.
    for (double value : property.Values(node, {raw, right}))
      EXPECT_EQ(value, want == 2 ? 1.0 : 0.0) << algebra_test::Text(node) << " decides " << want;
  }
  // The loops above would also pass if no sign were ever reported and nothing decided. These lower
  // limits make sure that enough cases were really checked.
  EXPECT_GT(signed_, 200);
  EXPECT_GT(decided, 40);
}

TEST(EqualRValue, NumericValueNeedsTheSameKindAndValue) {
  const ZQReal inf(ZQReal::PlusInfinity);
  struct Case {
    ZQReal left, right;
    double want;
  };
  // Equality has no tolerance here, unlike the 1e-8 used when deciding constants: 1.0 and the next
  // double above it already count as different.
  const Case cases[] = {
      {2.0, 2.0, 1.0},
      {1.0, std::nextafter(1.0, 2.0), 0.0},
      {inf, inf, 1.0},
      // The plus infinity carries the double 1.0 but is not the finite 1.
      {inf, 1.0, 0.0},
  };
  for (const Case& k : cases) {
    const SymScalar e(new EqualRValue(SymScalar(new TestVariable(L"l", k.left)),
                                      SymScalar(new TestVariable(L"r", k.right)), false, true));
    EXPECT_EQ(e.Value(), ZQReal(k.want)) << k.left.value << " = " << k.right.value;
  }
}

TEST(RelationRationalSimplify, ClearsDenominatorsAndKeepsTheRelation) {
  using algebra_test::V;
  const SymScalar x = V(L"x", 2.0);
  const SymScalar y = V(L"y", -3.0);
  // Multiplying both sides by x y turns 1/x = 1/y into y = x. The result must still be an equation
  // and carry both flags.
  const SymScalar cleared = SymScalar(new EqualRValue(Reciprocal(x), Reciprocal(y), true, true))
                                .Node()
                                ->RationalSimplify();
  ASSERT_EQ(cleared.Node()->TypeCode(), 21);
  EXPECT_EQ(cleared.AsString(15), L"y=x");
  EXPECT_TRUE(NodeAs<EqualRValue>(cleared).ImplicitCurveFlag());
  EXPECT_TRUE(NodeAs<EqualRValue>(cleared).ClearDenominators());

  const SymScalar kept(new EqualRValue(Reciprocal(x), Reciprocal(y), false, false));
  // With the clearing of denominators off, the same node comes back, not a copy.
  EXPECT_EQ(kept.Node()->RationalSimplify().Node(), kept.Node());

  // The relation stays although y is negative here: the node never looks at signs.
  const SymScalar less = Inequality(Reciprocal(x), Reciprocal(y), 0).Node()->RationalSimplify();
  ASSERT_EQ(less.Node()->TypeCode(), 22);
  EXPECT_EQ(less.AsString(15), L"y<x");
  EXPECT_EQ(NodeAs<InequalityRValue>(less).Relation(), 0);
}

TEST(RelationDerivative, SideBySideWithFlagsAndRelationKept) {
  using algebra_test::V;
  const SymScalar x = V(L"x", 1.5);
  const SymScalar y = V(L"y", 0.25);
  // d/dx (x^3 = 3 x) is 3 x^2 = 3; d/dx (x^2 >= y) is 2 x >= 0.
  const SymScalar e(new EqualRValue(pow(x, SymScalar(3)), SymScalar(3) * x, true, false));
  const SymScalar de = e.Node()->Derivative(x);
  ASSERT_EQ(de.Node()->TypeCode(), 21);
  EXPECT_TRUE(NodeAs<EqualRValue>(de).ImplicitCurveFlag());
  EXPECT_FALSE(NodeAs<EqualRValue>(de).ClearDenominators());
  EXPECT_TRUE(algebra_test::AgreeAtRandomPoints(de.Node()->Operand1(),
                                                SymScalar(3) * pow(x, SymScalar(2)), {x}));
  EXPECT_TRUE(algebra_test::AgreeAtRandomPoints(de.Node()->Operand2(), SymScalar(3), {x}));

  const SymScalar di = Inequality(pow(x, SymScalar(2)), y, 2).Node()->Derivative(x);
  ASSERT_EQ(di.Node()->TypeCode(), 22);
  EXPECT_EQ(NodeAs<InequalityRValue>(di).Relation(), 2);
  EXPECT_TRUE(algebra_test::AgreeAtRandomPoints(di.Node()->Operand1(), SymScalar(2) * x, {x, y}));
  // y is another variable and counts as constant, so the right side becomes 0; only the sides
  // change, and >= stays >=.
  EXPECT_TRUE(algebra_test::AgreeAtRandomPoints(di.Node()->Operand2(), SymScalar(0), {x, y}));
}

TEST(RelationText, RelationFromText) {
  struct Case {
    const wchar_t* text;
    int want;
  };
  // The text must match exactly: a space before or after, or swapped characters, make it unknown.
  // Unknown text gives 0, the same code as "<", so a caller cannot tell the two apart from the
  // result.
  const Case cases[] = {{L"<", 0},      {L"<=", 1}, {L"\x2264", 1}, {L">=", 2},
                        {L"\x2265", 2}, {L">", 3},  {L" <=", 0},    {L"=<", 0},
                        {L"", 0},       {L"=", 0},  {L"<= ", 0}};
  for (const Case& k : cases) EXPECT_EQ(InequalityRValue::RelationFromText(k.text), k.want);
}

TEST(RelationText, EveryTarget) {
  using algebra_test::V;
  const SymScalar x = V(L"x");
  const SymScalar y = V(L"y");
  // The equation is the relation whose operator depends on the target language: Java, C and C#
  // need ==, while both Visual Basic forms compare with a single =.
  ExpectTexts(Relation(x, y, kEquation), {L"x=y", L"x==y", L"x=y", L"x=y", L"x=y", L"x=y", L"x=y",
                                          L"x==y", L"x==y", L"x==y", L"x=y", L"x=y", L"x==y"});
  // Only the first text, the one for people, uses the single character for the relation; the
  // others spell it in two ASCII characters.
  ExpectTexts(Relation(x, y, 1), {L"x\x2264y", L"x<=y", L"x<=y", L"x<=y", L"x<=y", L"x<=y", L"x<=y",
                                  L"x<=y", L"x<=y", L"x<=y", L"x<=y", L"x<=y", L"x<=y"});
  ExpectTexts(Relation(x, y, 2), {L"x\x2265y", L"x>=y", L"x>=y", L"x>=y", L"x>=y", L"x>=y", L"x>=y",
                                  L"x>=y", L"x>=y", L"x>=y", L"x>=y", L"x>=y", L"x>=y"});
  // Each side in the target's own syntax: the C family writes reals.
  const SymScalar sides = Relation(x, SymScalar(2), 3);
  EXPECT_EQ(sides.Node()->PrintC(), L"x>2.0");
  // Mathematica shows both effects at once: the operator is == and pi is written as Pi.
  EXPECT_EQ(Relation(Pi(), x, kEquation).Node()->PrintMathematica(0), L"Pi==x");

  const MathMLContentOptions options{};
  // The expected content is one apply element around the two sides in order, so swapped operands
  // would fail as well as a wrong operator name.
  const CEString both = x.ToMathMLContent(options) + y.ToMathMLContent(options);
  EXPECT_EQ(Relation(x, y, kEquation).ToMathMLContent(options), ContentMathMLApply(L"eq", both));
  EXPECT_EQ(Relation(x, y, 3).ToMathMLContent(options), ContentMathMLApply(L"gt", both));
}

TEST(RelationStream, BodiesEndInTheirFieldsAndReadBack) {
  using algebra_test::V;
  const SymScalar e(new EqualRValue(V(L"x", 1.0), V(L"y", 2.0), true, false));
  std::vector<std::uint8_t> bytes = variable_test::StreamBytes(e);
  ASSERT_GE(bytes.size(), 8u);
  const std::vector<std::uint8_t> flags(bytes.end() - 8, bytes.end());
  // The last eight bytes are two int32 words, lowest byte first: the implicit-curve flag, then the
  // clearing of denominators. Giving them different values shows up a swapped order.
  EXPECT_EQ(flags, (std::vector<std::uint8_t>{1, 0, 0, 0, 0, 0, 0, 0}));
  SymScalar back;
  ASSERT_TRUE(variable_test::ReadBack(bytes, back));
  ASSERT_EQ(back.Node()->TypeCode(), 21);
  EXPECT_TRUE(NodeAs<EqualRValue>(back).ImplicitCurveFlag());
  EXPECT_FALSE(NodeAs<EqualRValue>(back).ClearDenominators());
  EXPECT_EQ(back.AsString(15), L"x=y");
  // A flag is set exactly when its int32 is 1.
  bytes[bytes.size() - 8] = 2;
  bytes[bytes.size() - 4] = 1;
  // The bytes now hold 2 and 1. The read succeeds, the first flag comes back unset because 2 is
  // not 1, and the second is set, so both have changed from the first read.
  ASSERT_TRUE(variable_test::ReadBack(bytes, back));
  EXPECT_FALSE(NodeAs<EqualRValue>(back).ImplicitCurveFlag());
  EXPECT_TRUE(NodeAs<EqualRValue>(back).ClearDenominators());

  const std::vector<std::uint8_t> inequality =
      variable_test::StreamBytes(Inequality(V(L"x", 1.0), V(L"y", 2.0), 3));
  ASSERT_GE(inequality.size(), 4u);
  // The relation code is the last word of the body, so > ends the stream as 3, 0, 0, 0.
  EXPECT_EQ(std::vector<std::uint8_t>(inequality.end() - 4, inequality.end()),
            (std::vector<std::uint8_t>{3, 0, 0, 0}));
}

TEST(RelationStream, FactoryDefaults) {
  const std::unique_ptr<RValue> equal = MakeEmptyNode(21);
  // The factory's result is dereferenced below, so a null pointer has to end the test here.
  ASSERT_NE(equal, nullptr);
  EXPECT_FALSE(static_cast<EqualRValue&>(*equal).ImplicitCurveFlag());
  // An empty equation clears denominators and has no implicit-curve flag, the same pair the
  // Relation helper passes explicitly.
  EXPECT_TRUE(static_cast<EqualRValue&>(*equal).ClearDenominators());
  const std::unique_ptr<RValue> inequality = MakeEmptyNode(22);
  ASSERT_NE(inequality, nullptr);
  // An empty inequality starts as <, code 0.
  EXPECT_EQ(static_cast<InequalityRValue&>(*inequality).Relation(), 0);
}

}  // namespace
