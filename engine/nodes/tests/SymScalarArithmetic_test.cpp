// Tests of the expression builders and tree drivers: shortcuts, flattening, kinds and values.
#include "engine/nodes/SymScalarArithmetic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/nodes/NaryRValue.h"
#include "engine/nodes/RVInfiniteNumber.h"
#include "engine/nodes/RVInteger.h"
#include "engine/nodes/SymScalarList.h"
#include "engine/nodes/UnaryRValue.h"
#include "engine/nodes/tests/support/KindTestSupport.h"
#include "engine/nodes/tests/support/TestNodes.h"

namespace {

constexpr double kArithmeticPi = 3.141592653589793;
// An absolute bound, so a check on a large value needs a wider one of its own.
constexpr double kTolerance = 1e-12;

// The operand nodes of a sum or product, in list order.
std::vector<const RValue*> OperandNodes(const SymScalar& handle) {
  // The result is empty for a node that is neither a sum nor a product, so callers check its size
  // before indexing. The pointers are borrowed and stay valid only while the nodes are held by
  // some handle.
  std::vector<const RValue*> nodes;
  const NaryRValue* nary = dynamic_cast<const NaryRValue*>(handle.Node());
  if (!nary) return nodes;
  SymScalarListIterator walk(nary->Operands());
  for (SymScalar* operand = walk.First(); operand; operand = walk.Next())
    nodes.push_back(operand->Node());
  return nodes;
}

SymScalar PlusInfinity() {
  return SymScalar(new RVInfiniteNumber(1));
}

// The variables have different values, so a mixed-up operand changes the result. The members zero
// and one are exact integers, which the builders recognise; a variable whose value is zero does
// not trigger the same shortcuts.
class Builders : public ::testing::Test {
 protected:
  SymScalar a = Var(L"a", 1.0);
  SymScalar b = Var(L"b", 2.0);
  SymScalar c = Var(L"c", 3.0);
  SymScalar d = Var(L"d", 4.0);
  SymScalar x = Var(L"x", 5.0);
  SymScalar zero = SymScalar(0);
  SymScalar one = SymScalar(1);
};

TEST_F(Builders, ShortcutsShareTheOtherOperand) {
  struct Case {
    const char* what;
    SymScalar result;
  };
  const Case cases[] = {
      {"0 + x", zero + x}, {"x + 0", x + zero}, {"x - 0", x - zero},        {"1 * x", one * x},
      {"x * 1", x * one},  {"x / 1", x / one},  {"pow(x, 1)", pow(x, one)},
  };
  for (const Case& k : cases) {
    // The result must be x's own node, not an equal copy or a wrapper around it.
    EXPECT_EQ(k.result.Node(), x.Node()) << k.what;
    EXPECT_EQ(k.result.Value(), x.Value()) << k.what;
  }
}

TEST_F(Builders, ShortcutsToExactIntegers) {
  struct Case {
    const char* what;
    SymScalar result;
    int want;
  };
  // The shortcuts look for the exact integer zero before any value is considered. That is why zero
  // times infinity is 0 here, while infinity times a variable that happens to be 0 is
  // indeterminate in a later test. For 0 to the power 0 the zero exponent decides, giving 1.
  const Case cases[] = {
      {"x * 0", x * zero, 0},
      {"0 * x", zero * x, 0},
      {"pow(x, 0)", pow(x, zero), 1},
      {"pow(0, 0)", pow(zero, zero), 1},
      {"0 * infinity", zero * PlusInfinity(), 0},
  };
  for (const Case& k : cases) {
    // An assertion, because the cast on the next line is valid only for an integer node.
    ASSERT_EQ(k.result.Node()->TypeCode(), 1) << k.what;
    EXPECT_EQ(static_cast<const RVInteger*>(k.result.Node())->Value().Compare(k.want),
              CompareResult::Equal)
        << k.what;
    EXPECT_EQ(k.result.Value(), ZQReal(k.want)) << k.what;
  }
}

TEST_F(Builders, NodesBuiltWithoutShortcut) {
  struct Case {
    const char* what;
    SymScalar result;
    std::int32_t code;
    const wchar_t* text;
  };
  // Codes 12, 13 and 17 are sum, product and power. There is no node for a difference or a
  // quotient: a - b becomes a + (-1)*b, and a / b becomes a * b^(-1). The zero in 0 / x is
  // therefore kept as a factor and not folded away. Negating a sum distributes over its terms, and
  // subtracting a sum leaves the negated sum nested.
  const Case cases[] = {
      {"0 - x", zero - x, 13, L"((-1)*x)"},
      {"-x", -x, 13, L"((-1)*x)"},
      {"0 / x", zero / x, 13, L"(0*(x)^((-1)))"},
      {"1 / x", one / x, 13, L"(1*(x)^((-1)))"},
      {"Reciprocal(x)", Reciprocal(x), 13, L"(1*(x)^((-1)))"},
      {"a / b", a / b, 13, L"(a*(b)^((-1)))"},
      {"pow(a, b)", pow(a, b), 17, L"(a)^(b)"},
      {"pow(0, x)", pow(zero, x), 17, L"(0)^(x)"},
      {"sqrt(x)", sqrt(x), 17, L"(x)^(1/2)"},
      {"-(a + b)", -(a + b), 12, L"(((-1)*a)+((-1)*b))"},
      {"a - (b + c)", a - (b + c), 12, L"(a+(((-1)*b)+((-1)*c)))"},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(k.result.Node()->TypeCode(), k.code) << k.what;
    EXPECT_EQ(k.result.AsString(15), k.text) << k.what;
  }
}

TEST_F(Builders, SquareRootExponentIsTheRationalOneHalf) {
  const SymScalar root = sqrt(x);
  const SymScalar exponent = root.Node()->Operand2();
  // Code 2 is a rational node, so the exponent is an exact 1/2 and not a floating-point 0.5.
  EXPECT_EQ(exponent.Node()->TypeCode(), 2);
  EXPECT_TRUE(exponent.Node()->IsOneHalf());
  EXPECT_EQ(exponent.Value(), ZQReal(0.5));
}

TEST_F(Builders, SumsAndProductsFlattenOneLevel) {
  struct Case {
    const char* what;
    SymScalar result;
    std::int32_t code;
    std::vector<const RValue*> operands;
  };
  // Kept under a name so that this very node can be expected as an operand further down.
  const SymScalar ab = a + b;
  const SymScalar abTimes = a * b;
  // When only one side is a sum, the other operand comes first, so (a + b) + c lists c, a, b. Two
  // sums are joined left before right. Subtraction does not flatten, and neither does a product
  // inside a sum or a sum inside a product. A null entry marks an operand that the builder creates
  // itself, whose node cannot be known beforehand.
  const Case cases[] = {
      {"(a + b) + c", ab + c, 12, {c.Node(), a.Node(), b.Node()}},
      {"a + (b + c)", a + (b + c), 12, {a.Node(), b.Node(), c.Node()}},
      {"(a + b) + (c + d)", ab + (c + d), 12, {a.Node(), b.Node(), c.Node(), d.Node()}},
      {"(a + b) - c", ab - c, 12, {ab.Node(), nullptr}},
      {"(a * b) * c", abTimes * c, 13, {c.Node(), a.Node(), b.Node()}},
      {"a * (b * c)", a * (b * c), 13, {a.Node(), b.Node(), c.Node()}},
      {"(a * b) * (c * d)", abTimes * (c * d), 13, {a.Node(), b.Node(), c.Node(), d.Node()}},
      {"(a * b) + c", abTimes + c, 12, {abTimes.Node(), c.Node()}},
      {"(a + b) * c", ab * c, 13, {ab.Node(), c.Node()}},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(k.result.Node()->TypeCode(), k.code) << k.what;
    const std::vector<const RValue*> got = OperandNodes(k.result);
    ASSERT_EQ(got.size(), k.operands.size()) << k.what;
    for (std::size_t i = 0; i < got.size(); ++i) {
      // A null expectation still counts towards the size compared above; only its identity is left
      // unchecked.
      if (k.operands[i]) {
        EXPECT_EQ(got[i], k.operands[i]) << k.what << " operand " << i;
      }
    }
  }
}

TEST_F(Builders, DifferencesSplicedFromANestedSumStayNested) {
  const SymScalar aMinusB = a - b;
  // The inner subtraction gives a sum of two operands, (a - b) and (-1)*c. Adding d then splices
  // in those two behind d, one level deep, so a - b stays whole and there are three operands
  // instead of four.
  const SymScalar result = (aMinusB - c) + d;
  const std::vector<const RValue*> got = OperandNodes(result);
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0], d.Node());
  EXPECT_EQ(got[1], aMinusB.Node()) << "a - b is spliced in from the nested sum and stays a sum";
  EXPECT_EQ(result.AsString(15), L"(d+(a+((-1)*b))+((-1)*c))");
}

TEST_F(Builders, SharedNodesAreNotChangedByFlattening) {
  const SymScalar ab = a + b;
  const SymScalar abc = ab + c;
  // Adding c must copy the operands into a new sum. If it appended to the existing node, every
  // other holder of a + b would change with it.
  EXPECT_EQ(ab.AsString(15), L"(a+b)");
  EXPECT_EQ(abc.AsString(15), L"(c+a+b)");
}

TEST_F(Builders, CompoundAssignments) {
  SymScalar r = a;
  // Each compound assignment gives r a new node, as the plain operator would, so a can be used
  // again unchanged below.
  r += b;
  EXPECT_EQ(r.AsString(15), L"(a+b)");
  r -= c;
  // The subtraction keeps a + b as one nested operand, just as the binary operator does.
  EXPECT_EQ(r.AsString(15), L"((a+b)+((-1)*c))");
  r = a;
  r *= b;
  EXPECT_EQ(r.AsString(15), L"(a*b)");
  EXPECT_EQ(r.Value(), ZQReal(2.0));
}

// Values that need the infinity and indeterminate rules of the extended reals.
TEST_F(Builders, CachedValuesFollowTheExtendedRealRules) {
  const SymScalar infinite(new TestVariable(L"i", ZQReal(ZQReal::PlusInfinity)));
  // A variable with value zero, not the integer 0, so the shortcuts do not apply and the value
  // rules are the ones tested.
  const SymScalar zeroVar = Var(L"z", 0.0);
  const SymScalar minusFour = Var(L"m", -4.0);
  struct Case {
    const char* what;
    SymScalar result;
    ZQReal want;
  };
  // Zero has no sign here: 1 / 0 is plus infinity and -4 / 0 minus infinity, by the sign of the
  // numerator. The signum of zero is 1, not 0. Roots and logarithms of negative numbers are
  // indeterminate, and an indeterminate operand makes signum indeterminate too.
  const Case cases[] = {
      {"inf + 1", infinite + one, ZQReal(ZQReal::PlusInfinity)},
      {"inf - inf", infinite - infinite, ZQReal(ZQReal::Indeterminate)},
      {"inf * z (z = 0)", infinite * zeroVar, ZQReal(ZQReal::Indeterminate)},
      {"1 / z (z = 0)", one / zeroVar, ZQReal(ZQReal::PlusInfinity)},
      {"m / z (m < 0)", minusFour / zeroVar, ZQReal(ZQReal::MinusInfinity)},
      {"0 / x", zero / x, ZQReal(0.0)},
      {"sqrt(-4)", sqrt(minusFour), ZQReal(ZQReal::Indeterminate)},
      {"log(-4)", log(minusFour), ZQReal(ZQReal::Indeterminate)},
      {"signum(0)", signum(zeroVar), ZQReal(1)},
      {"signum(-4)", signum(minusFour), ZQReal(-1)},
      {"signum(-inf)", signum(-infinite), ZQReal(-1)},
      {"signum(inf - inf)", signum(infinite - infinite), ZQReal(ZQReal::Indeterminate)},
      {"pow(b, 10)", pow(b, SymScalar(10)), ZQReal(1024.0)},
  };
  for (const Case& k : cases) {
    // Compared first because the number alone does not tell a finite result from an infinite or
    // indeterminate one.
    EXPECT_EQ(k.result.Value().kind, k.want.kind) << k.what;
    EXPECT_NEAR(k.result.Value().value, k.want.value, kTolerance) << k.what;
  }
}

TEST_F(Builders, ValuesComeFromTheOperandHandlesNotTheirNodes) {
  // A handle whose cache differs from its node's value: the builders use the cache.
  SymScalar stale = a;
  // Only this handle changes; the node it shares with a still has the value 1. The sum with b must
  // therefore be 10 + 2 = 12, where the node's value would give 3.
  stale.SetCachedValue(ZQReal(10.0));
  EXPECT_EQ((stale + b).Value(), ZQReal(12.0));
  EXPECT_EQ((stale - b).Value(), ZQReal(8.0));
  EXPECT_EQ((stale * b).Value(), ZQReal(20.0));
  EXPECT_EQ((stale / b).Value(), ZQReal(5.0));
  EXPECT_EQ((-stale).Value(), ZQReal(-10.0));
  // The result is about 22026, so the bound is wider than the usual tolerance.
  EXPECT_NEAR(exp(stale).Value().value, std::exp(10.0), 1e-6);
  // atan2 alone evaluates both operand nodes afresh.
  SymScalar y = Var(L"y", 1.0);
  // This cached value must be ignored. From the nodes, y = 1 and w = -1 give 3/4 of pi, while -7
  // would give a negative angle.
  y.SetCachedValue(ZQReal(-7.0));
  EXPECT_NEAR(atan2(y, Var(L"w", -1.0)).Value().value, 3 * kArithmeticPi / 4, kTolerance);
}

struct ElementaryCase {
  const char* what;
  // A callable wrapping each builder, so that functions with and without a degrees flag fit the
  // same table.
  std::function<SymScalar(const SymScalar&)> build;
  std::int32_t code;
  double argument;
  double want;
};

TEST(ElementaryBuilders, KindAndValueOfEveryFunction) {
  // The arguments are chosen to separate similar functions. At 90 the sine is 1 in degrees but
  // about 0.894 in radians, and at -2.5 floor gives -3 while ceil gives -2.
  const ElementaryCase cases[] = {
      {"log", [](const SymScalar& u) { return log(u); }, 27, 2.0, std::log(2.0)},
      {"exp", [](const SymScalar& u) { return exp(u); }, 28, 0.5, std::exp(0.5)},
      {"sin", [](const SymScalar& u) { return sin(u); }, 29, 90.0, std::sin(90.0)},
      {"sin deg", [](const SymScalar& u) { return sin(u, true); }, 29, 90.0, 1.0},
      {"cos", [](const SymScalar& u) { return cos(u); }, 30, 1.0, std::cos(1.0)},
      {"cos deg", [](const SymScalar& u) { return cos(u, true); }, 30, 180.0, -1.0},
      {"tan", [](const SymScalar& u) { return tan(u); }, 31, 0.5, std::tan(0.5)},
      {"tan deg", [](const SymScalar& u) { return tan(u, true); }, 31, 45.0, 1.0},
      {"sinh", [](const SymScalar& u) { return sinh(u); }, 32, 0.7, std::sinh(0.7)},
      {"cosh", [](const SymScalar& u) { return cosh(u); }, 33, 0.7, std::cosh(0.7)},
      {"tanh", [](const SymScalar& u) { return tanh(u); }, 34, 0.7, std::tanh(0.7)},
      {"asin", [](const SymScalar& u) { return asin(u); }, 35, 0.3, std::asin(0.3)},
      {"acos", [](const SymScalar& u) { return acos(u); }, 36, 0.3, std::acos(0.3)},
      {"atan", [](const SymScalar& u) { return atan(u); }, 37, 2.0, std::atan(2.0)},
      {"asinh", [](const SymScalar& u) { return asinh(u); }, 38, 2.0, std::asinh(2.0)},
      {"acosh", [](const SymScalar& u) { return acosh(u); }, 39, 2.0, std::acosh(2.0)},
      {"atanh", [](const SymScalar& u) { return atanh(u); }, 40, 0.5, std::atanh(0.5)},
      {"abs", [](const SymScalar& u) { return abs(u); }, 41, -2.5, 2.5},
      {"signum", [](const SymScalar& u) { return signum(u); }, 42, -2.5, -1.0},
      {"floor", [](const SymScalar& u) { return floor(u); }, 69, -2.5, -3.0},
      {"ceil", [](const SymScalar& u) { return ceil(u); }, 70, -2.5, -2.0},
  };
  for (const ElementaryCase& k : cases) {
    const SymScalar u = Var(L"u", k.argument);
    const SymScalar f = k.build(u);
    EXPECT_EQ(f.Node()->TypeCode(), k.code) << k.what;
    // The argument has to be the operand itself, not a copy or a version converted to radians.
    EXPECT_EQ(f.Node()->Operand1().Node(), u.Node()) << k.what;
    EXPECT_EQ(f.Value().kind, ZQReal::Finite) << k.what;
    EXPECT_NEAR(f.Value().value, k.want, kTolerance) << k.what;
    // The node computes the value the builder gave its handle.
    EXPECT_NEAR(f.Node()->ComputeValue().value, f.Value().value, kTolerance) << k.what;
  }
}

TEST(ElementaryBuilders, DegreesFlagReachesTheNode) {
  const SymScalar u = Var(L"u", 90.0);
  // The cast is unchecked and relies on sin building a sine node; the flag is off unless it is
  // asked for, as the next check shows.
  EXPECT_TRUE(static_cast<const SinRValue*>(sin(u, true).Node())->Degrees());
  EXPECT_FALSE(static_cast<const SinRValue*>(sin(u).Node())->Degrees());
  EXPECT_TRUE(static_cast<const CosRValue*>(cos(u, true).Node())->Degrees());
  EXPECT_TRUE(static_cast<const TanRValue*>(tan(u, true).Node())->Degrees());
}

TEST(ElementaryBuilders, NoExactValueIsApplied) {
  // The exact zero argument is not simplified: the tree stays sin(0) and only the cached value is
  // 0.
  const SymScalar f = sin(SymScalar(0));
  EXPECT_EQ(f.Node()->TypeCode(), 29);
  EXPECT_EQ(f.AsString(15), L"sin(0)");
  EXPECT_EQ(f.Value(), ZQReal(0.0));
}

TEST(OtherBuilders, Atan2KeepsItsOperandOrder) {
  const SymScalar y = Var(L"y", 1.0);
  // With y = 1 and x = 0 the angle is half of pi, while swapped operands would give 0, so the
  // value also reveals the order.
  const SymScalar x = Var(L"x", 0.0);
  const SymScalar r = atan2(y, x);
  EXPECT_EQ(r.Node()->TypeCode(), 44);
  EXPECT_EQ(r.Node()->Operand1().Node(), y.Node());
  EXPECT_EQ(r.Node()->Operand2().Node(), x.Node());
  EXPECT_NEAR(r.Value().value, kArithmeticPi / 2, kTolerance);
  EXPECT_EQ(r.AsString(15), L"arctan(y,x)");
}

TEST(OtherBuilders, PiecewiseChoosesByTheGuardingInequality) {
  struct Case {
    double x;
    int relation;
    double want;
  };
  // The relation codes are 0 for less, 1 for less or equal, 2 for greater or equal and 3 for
  // greater, each comparing x with 0. The rows at x = 0 separate the strict forms from the others:
  // code 3 gives 20 and code 2 gives 10. An unknown code such as 7 falls through to the second
  // value.
  const Case cases[] = {
      {2.0, 3, 10.0}, {-2.0, 3, 20.0}, {0.0, 3, 20.0}, {0.0, 2, 10.0}, {-1.0, 0, 10.0},
      {0.0, 0, 20.0}, {0.0, 1, 10.0},  {1.0, 1, 20.0}, {5.0, 7, 20.0},
  };
  for (const Case& k : cases) {
    const SymScalar x = Var(L"x", k.x);
    const SymScalar r = Piecewise(x, SymScalar(0), Var(L"a", 10.0), Var(L"b", 20.0), k.relation);
    EXPECT_EQ(r.Node()->TypeCode(), 67);
    EXPECT_EQ(r.Value(), ZQReal(k.want)) << k.x << " relation " << k.relation;
  }
  // An infinite left side is above every finite right side for ">=" and ">".
  const SymScalar infinite(new TestVariable(L"x", ZQReal(ZQReal::PlusInfinity)));
  for (int relation : {2, 3})
    EXPECT_EQ(Piecewise(infinite, SymScalar(5), Var(L"a", 10.0), Var(L"b", 20.0), relation).Value(),
              ZQReal(10.0))
        << relation;
  // Only the shape of the tree matters from here on, so the two branches are given no value.
  const SymScalar r = Piecewise(Var(L"x", 1.0), SymScalar(0), Var(L"a"), Var(L"b"), 3);
  EXPECT_EQ(r.AsString(15), L"piecewise({a , x>0},{b , otherwise })");
  // The first operand is the guarded piece (68), which holds its value and then the inequality
  // (22). The second operand of the whole is the otherwise piece (66), which needs no condition.
  const SymScalar piece = r.Node()->Operand1();
  EXPECT_EQ(piece.Node()->TypeCode(), 68);
  EXPECT_EQ(piece.Node()->Operand2().Node()->TypeCode(), 22);
  EXPECT_EQ(r.Node()->Operand2().Node()->TypeCode(), 66);
}

TEST(OtherBuilders, PiIsANewNodeWithItsValue) {
  const SymScalar p = Pi();
  const SymScalar q = Pi();
  EXPECT_EQ(p.Node()->TypeCode(), 4);
  // Each call creates its own node, so two handles to pi cannot be recognised as equal by
  // comparing nodes.
  EXPECT_NE(p.Node(), q.Node());
  EXPECT_EQ(p.Value(), ZQReal(kArithmeticPi));
}

class TreeDrivers : public ::testing::Test {
 protected:
  SymScalar x = DVar(L"x", 2.0);
  SymScalar y = DVar(L"y", 3.0);
  SymScalar z = DVar(L"z", 4.0);
};

TEST_F(TreeDrivers, ContainmentQueries) {
  const SymScalar definition = x * y;
  // The variable k hides x behind its definition x*y, which separates the recursive query from the
  // plain one.
  const SymScalar iv = Intermediate(L"k", definition);
  struct Case {
    const char* what;
    SymScalar expression;
    bool contains, recursive, poly;
  };
  // For k + z only the recursive query finds x, because only that one looks into definitions. For
  // sin(x) + y the polynomial query says no, since x appears there only as the argument of a
  // function.
  const Case cases[] = {
      {"x*y + 1", x * y + SymScalar(1), true, true, true},
      {"sin(x) + y", sin(x) + y, true, true, false},
      {"y + z", y + z, false, false, false},
      {"k + z (k = x*y)", iv + z, false, true, false},
      {"x", x, true, true, true},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(k.expression.Contains(x, false), k.contains) << k.what;
    EXPECT_EQ(k.expression.Contains(x, true), k.recursive) << k.what;
    EXPECT_EQ(k.expression.PolyContains(x), k.poly) << k.what;
  }
  const SymScalar e = sin(x) + SymScalar(1);
  // The codes are 29 for sine, 1 for an integer and 30 for cosine, which does not occur in the
  // expression.
  EXPECT_TRUE(e.ContainsType(29));
  EXPECT_TRUE(e.ContainsType(1));
  EXPECT_FALSE(e.ContainsType(30));
}

TEST_F(TreeDrivers, CollectingVariables) {
  OrderedSymScalarSet atoms;
  (sin(x) * y + pow(x, SymScalar(2)) + z).CollectPolyVariablesContaining(atoms, x);
  // The atoms are the polynomial building blocks that contain x: sin(x) from the first term and x
  // as the base of the square. The factor y and the term z do not contain x and are left out.
  ASSERT_EQ(atoms.Count(), 2);
  EXPECT_EQ(atoms.AsString(15), L"{x,sin(x)}");

  OrderedSymScalarSet others;
  (x + y * z + x).CollectVariablesExcept(others, x);
  // The excluded x occurs twice and is dropped both times.
  EXPECT_EQ(others.AsString(15), L"{y,z}");

  // The outer variable is defined through the inner one, so i is reached twice: through the
  // definition of o and directly in i * z. It must be listed once and before o, although o comes
  // first in the expression.
  const SymScalar inner = NamedIV(L"i", x + SymScalar(1));
  const SymScalar outer = NamedIV(L"o", inner * y);
  SymScalarList ivs;
  (outer + inner * z).CollectIntermediateVariables(ivs);
  EXPECT_EQ(ivs.AsString(15), L"{i,o}") << "each once, inner ones first";
}

TEST_F(TreeDrivers, LinearityAndDegree) {
  struct Case {
    const char* what;
    SymScalar expression;
    bool linear;
    // The one degree that the loop below should accept, or -1 when none from 0 to 3 fits.
    int degree;
  };
  // Other variables count as coefficients, so x*y is linear in x and its cube has degree 3. An
  // expression without x, such as y + 1, is neither linear nor of degree 0 here. A fractional
  // power or a sine of x is not a polynomial at all.
  const Case cases[] = {
      {"2*x + 1", SymScalar(2) * x + SymScalar(1), true, 1},
      {"x*y", x * y, true, 1},
      {"x^2 + x", pow(x, SymScalar(2)) + x, false, 2},
      {"(x*y)^3", pow(x * y, SymScalar(3)), false, 3},
      {"sin(x) + x", sin(x) + x, false, -1},
      {"y + 1", y + SymScalar(1), false, -1},
      {"x^(1/2)", sqrt(x), false, -1},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(k.expression.IsLinearIn(x), k.linear) << k.what;
    // Trying every degree shows that only the exact one is accepted: x^2 + x passes for 2 but not
    // for 1 or 3.
    for (int n = 0; n <= 3; ++n)
      EXPECT_EQ(k.expression.IsPolynomialOfDegree(x, n), n == k.degree) << k.what << " " << n;
  }
}

TEST_F(TreeDrivers, SubstituteClassifiesTheTreeAfresh) {
  const SymScalar sum = x + y;
  // A flag left over from another question must not stop the substitution.
  sum.Node()->SetConstantFlag(RValue::kConstant);
  SymScalar result;
  // The flag set above claims that the tree is constant. If Substitute believed it, x would be
  // left in place and the result would be the old sum.
  sum.Substitute(result, x, SymScalar(5), true);
  EXPECT_EQ(result.AsString(15), L"(5+y)");
  EXPECT_EQ(sum.AsString(15), L"(x+y)") << "the expression itself is not changed";
  // The new sum must start unclassified, because a flag copied from the old tree would describe a
  // variable that has just been replaced.
  EXPECT_EQ(result.Node()->ConstantFlag(), RValue::kConstantUnknown);
  EXPECT_EQ(sum.Node()->ConstantFlag(), RValue::kDependsOnVariable)
      << "the tree keeps its classification for the substituted variable";

  SymScalar same;
  // Contains no x, so there is nothing to rebuild and the same node can be shared by the result.
  const SymScalar free = y * z;
  free.Substitute(same, x, SymScalar(5), true);
  EXPECT_EQ(same.Node(), free.Node()) << "a tree without the variable comes back itself";
}

}  // namespace
