// Tests of the unary family: shared operations, spellings, the degrees flag and atan2.
#include "engine/nodes/UnaryRValue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "engine/core/AlgebraException.h"
#include "engine/core/EvaluationStamp.h"
#include "engine/core/tests/support/StreamTestObjects.h"
#include "engine/nodes/CanonicalComparison.h"
#include "engine/nodes/DegreeTrigsToRadianTrigsFunctional.h"
#include "engine/nodes/InertRValue.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RVScalarPlusCount.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/tests/support/KindTestSupport.h"
#include "engine/nodes/tests/support/TestNodes.h"

namespace UnaryRValue_test {

namespace {

// Absolute bound for EXPECT_NEAR. The largest values compared under it are near 90, where
// neighbouring doubles lie about 1.4e-14 apart, so it allows rounding over several operations but
// not a wrong formula.
constexpr double kTolerance = 1e-12;
constexpr double kPi = 3.141592653589793;

// The cast is unchecked, so the handle must hold a node that really derives from UnaryRValue;
// atan2 nodes are read through BinaryRValue instead. The reference doesn't keep the node alive, so
// the caller's handle must outlive it.
const UnaryRValue& Unary(const SymScalar& handle) {
  return *static_cast<const UnaryRValue*>(handle.Node());
}

// Rows are filled by position and the spelling columns share one type, so a swapped pair still
// compiles. New fields must go in the same place here and in the rows of the table.
struct SpellingCase {
  SymScalar (*build)(const SymScalar&);
  const wchar_t* name;
  const wchar_t* mathematica;
  const wchar_t* csharp;
  // vb0 and vb1 hold the results of VBName(0) and VBName(1), which can differ in more than the
  // prefix: the arc tangent is Math.atan for 0 and Atn for 1.
  const wchar_t* vb0;
  const wchar_t* vb1;
  const wchar_t* java;
  const wchar_t* lua;
  const wchar_t* c;
  const wchar_t* maple;
  const wchar_t* mupad;
  const wchar_t* derive;
  const wchar_t* maxima;
  const wchar_t* nspire;
  const wchar_t* mathml;
};

SymScalar Log(const SymScalar& u) {
  return log(u);
}
// sin, asin and atan also take a degrees flag, so a wrapper pins the one-argument, radian call to
// the exact pointer type that SpellingCase::build needs.
SymScalar Sin(const SymScalar& u) {
  return sin(u);
}
SymScalar Sinh(const SymScalar& u) {
  return sinh(u);
}
SymScalar ASin(const SymScalar& u) {
  return asin(u);
}
SymScalar ATan(const SymScalar& u) {
  return atan(u);
}
SymScalar ACosh(const SymScalar& u) {
  return acosh(u);
}
SymScalar Abs(const SymScalar& u) {
  return abs(u);
}
SymScalar Signum(const SymScalar& u) {
  return signum(u);
}
SymScalar Floor(const SymScalar& u) {
  return floor(u);
}
SymScalar Ceil(const SymScalar& u) {
  return ceil(u);
}

// Rows of the spelling table, one per rule of derivation or override.
const SpellingCase kSpellings[] = {
    {Log, L"log", L"Log", L"Math.Log", L"Math.Log", L"Log", L"Math.log", L"math.log", L"log",
     L"log", L"log", L"log", L"log", L"log", L"log"},
    {Sin, L"sin", L"Sin", L"Math.Sin", L"Math.Sin", L"Sin", L"Math.sin", L"math.sin", L"sin",
     L"sin", L"sin", L"sin", L"sin", L"sin", L"sin"},
    {Sinh, L"sinh", L"Sinh", L"Math.Sinh", L"Math.Sinh", L"Sinh", L"Math.sinh", L"math.sinh",
     L"sinh", L"sinh", L"sinh", L"sinh", L"sinh", L"sinh", L"sinh"},
    {ASin, L"arcsin", L"ArcSin", L"Math.Asin", L"Math.Asin", L"Asin", L"Math.asin", L"math.asin",
     L"asin", L"arcsin", L"arcsin", L"arcsin", L"asin", L"sin\xF005", L"arcsin"},
    {ATan, L"arctan", L"ArcTan", L"Math.Atan", L"Math.atan", L"Atn", L"Math.atan", L"math.atan",
     L"atan", L"arctan", L"arctan", L"arctan", L"atan", L"tan\xF005", L"arctan"},
    {ACosh, L"arccosh", L"ArcCosh", L"Math.Arccosh", L"Math.Arccosh", L"Arccosh", L"Math.arccosh",
     L"math.arccosh", L"arccosh", L"arccosh", L"arccosh", L"arccosh", L"acosh", L"cosh\xF005",
     L"arccosh"},
    {Abs, L"abs", L"Abs", L"Math.Abs", L"Math.Abs", L"Abs", L"Math.abs", L"math.abs", L"fabs",
     L"abs", L"abs", L"abs", L"abs", L"abs", L"abs"},
    {Signum, L"signum", L"Sign", L"Math.Signum", L"Math.Signum", L"Signum", L"Math.signum",
     L"math.signum", L"signum", L"signum", L"sign", L"sign", L"signum", L"signum", L"signum"},
    {Floor, L"floor", L"Floor", L"Math.Floor", L"Math.floor", L"Floor", L"Math.floor",
     L"math.floor", L"floor", L"floor", L"floor", L"floor", L"floor", L"floor", L"floor"},
    {Ceil, L"ceil", L"Ceiling", L"Math.Ceil", L"Math.ceil", L"Ceil", L"Math.ceil", L"math.ceil",
     L"ceil", L"ceil", L"ceil", L"ceil", L"ceiling", L"ceil", L"ceiling"},
};

TEST(UnaryRValueSpelling, NamesInEveryTarget) {
  const SymScalar x = Var(L"x");
  for (const SpellingCase& k : kSpellings) {
    // The handle is kept in a named local because Unary returns a bare reference into its node.
    // Calling Unary on the temporary result of build would leave f without a handle to hold the
    // node.
    const SymScalar held = k.build(x);
    const UnaryRValue& f = Unary(held);
    // No row label is streamed here, since a mismatch prints the expected name itself; the checks
    // below add k.name to tell the rows apart.
    EXPECT_EQ(f.Name(), k.name);
    EXPECT_EQ(f.MathematicaName(), k.mathematica) << k.name;
    EXPECT_EQ(f.CSharpName(), k.csharp) << k.name;
    // Letter case is part of the expectation: in the ATan row C# wants Math.Atan while this call
    // wants Math.atan.
    EXPECT_EQ(f.VBName(0), k.vb0) << k.name;
    EXPECT_EQ(f.VBName(1), k.vb1) << k.name;
    EXPECT_EQ(f.JavaName(), k.java) << k.name;
    EXPECT_EQ(f.LuaName(), k.lua) << k.name;
    EXPECT_EQ(f.CName(), k.c) << k.name;
    EXPECT_EQ(f.MapleName(), k.maple) << k.name;
    EXPECT_EQ(f.MuPADName(), k.mupad) << k.name;
    EXPECT_EQ(f.DeriveName(), k.derive) << k.name;
    EXPECT_EQ(f.MaximaName(), k.maxima) << k.name;
    // For the three inverse functions in the table the expected text is the direct function's name
    // followed by the single character U+F005, so the arc sine's spelling is four characters long.
    EXPECT_EQ(f.NSpireName(), k.nspire) << k.name;
    EXPECT_EQ(f.MathMLName(), k.mathml) << k.name;
    // Plain function calls share precedence 0, unlike the atan2 and square-root nodes, which the
    // tests below expect to answer 10.
    EXPECT_EQ(f.Precedence(), 0) << k.name;
  }
}

TEST(UnaryRValuePrinting, LinearTextIsTheNameAndTheEnclosedOperand) {
  const SymScalar x = Var(L"x");
  EXPECT_EQ(log(x).AsString(15), L"log(x)");
  EXPECT_EQ(asin(x).AsString(15), L"arcsin(x)");
  EXPECT_EQ(ceil(x).AsString(15), L"ceil(x)");
  EXPECT_EQ(sin(x, true).AsString(15), L"sin(x)") << "printing ignores the degrees flag";
  // The doubled parentheses are intended: a sum prints with its own pair, and the function call
  // adds another around whatever its operand printed.
  EXPECT_EQ(exp(x + Var(L"y")).AsString(15), L"exp((x+y))");
  EXPECT_EQ(abs(SymScalar(ZQReal(0.5))).AsString(3), L"abs(0.5)");
  // The two-operand form shares the name arctan with the unary one; the operands come out in call
  // order, y before x, with no space after the comma.
  EXPECT_EQ(atan2(Var(L"y"), x).AsString(15), L"arctan(y,x)");
  EXPECT_EQ(atan2(Var(L"y"), x).Node()->Precedence(), 10);
}

TEST(UnaryRValueValues, DegreesFlagChangesOnlyTheValueAndSurvivesTheStream) {
  const SymScalar ninety = SymScalar(90);
  const SymScalar degrees = sin(ninety, true);
  // Read as degrees, 90 gives exactly a quarter turn and the value 1; read as radians it gives
  // about 0.894, so a lost flag can't pass unnoticed.
  EXPECT_NEAR(degrees.Node()->ComputeValue().value, 1.0, kTolerance);
  EXPECT_NEAR(sin(ninety).Node()->ComputeValue().value, std::sin(90.0), kTolerance);
  // Rebuilds copy the flag.
  SymScalar copy = degrees;
  // CopyTree on a handle works in place, putting a new tree into copy. The check that the nodes
  // differ makes sure the flag is read from the rebuilt node and not from the original.
  copy.CopyTree();
  EXPECT_NE(copy.Node(), degrees.Node());
  EXPECT_TRUE(static_cast<const SinRValue*>(copy.Node())->Degrees());
  // The handle returned by NormalizeOperands is a temporary. It lives to the end of this full
  // expression, long enough for the flag to be read through the raw node pointer.
  EXPECT_TRUE(static_cast<const SinRValue*>(degrees.Node()->NormalizeOperands().Node())->Degrees());
  // The stream keeps the flag and the argument.
  const SymScalar read = StreamRoundTrip(degrees);
  // A failed read gives a null node, so the test must stop here before the lines below dereference
  // it.
  ASSERT_NE(read.Node(), nullptr);
  // The type code in memory is 29 in both modes; the separate degree code is used in the stream
  // alone, as the stream tests below show.
  EXPECT_EQ(read.Node()->TypeCode(), 29);
  EXPECT_TRUE(static_cast<const SinRValue*>(read.Node())->Degrees());
  // The operand must still be 90, not pi/2: the conversion to radians belongs to the evaluation
  // and is not stored in the tree.
  EXPECT_NEAR(read.Node()->Operand1().Value().value, 90.0, kTolerance);
  EXPECT_NEAR(read.Node()->ComputeValue().value, 1.0, kTolerance);
  // ComputeValue above works the value out from the node, while this reads the value cached in the
  // handle, so the two checks cover separate paths.
  EXPECT_NEAR(read.Value().value, 1.0, kTolerance);
}

// Every kind's value is its function of the operand's value.
TEST(UnaryRValueValues, EveryKindEvaluatesItsFunction) {
  struct Case {
    const char* name;
    SymScalar (*build)(const SymScalar& u);
    double (*function)(double);
    // Sample points must lie inside the function's real domain, for instance at least 1 for acosh
    // and strictly between -1 and 1 for atanh. Signs differ where the domain allows it.
    double at[2];
  };
  // Some points are picked for direction: floor(-2.5) is -3 while ceil(-2.5) is -2, so truncation
  // toward zero would fail one of them. The atan2 row has a fixed second operand of -2, so 0.5 and
  // -0.5 give about 2.90 and -2.90, on the two sides of the jump at the negative axis.
  const Case cases[] = {
      {"log",
       [](const SymScalar& u) { return log(u); },
       [](double v) { return std::log(v); },
       {0.3, 7.0}},
      {"exp",
       [](const SymScalar& u) { return exp(u); },
       [](double v) { return std::exp(v); },
       {-2.0, 1.5}},
      {"sin",
       [](const SymScalar& u) { return sin(u); },
       [](double v) { return std::sin(v); },
       {0.4, -3.0}},
      {"cos",
       [](const SymScalar& u) { return cos(u); },
       [](double v) { return std::cos(v); },
       {0.4, -3.0}},
      {"tan",
       [](const SymScalar& u) { return tan(u); },
       [](double v) { return std::tan(v); },
       {0.4, -3.0}},
      {"sin degrees",
       [](const SymScalar& u) { return sin(u, true); },
       [](double v) { return std::sin(v * kPi / 180); },
       {30.0, -135.0}},
      {"cos degrees",
       [](const SymScalar& u) { return cos(u, true); },
       [](double v) { return std::cos(v * kPi / 180); },
       {60.0, 400.0}},
      {"tan degrees",
       [](const SymScalar& u) { return tan(u, true); },
       [](double v) { return std::tan(v * kPi / 180); },
       {45.0, -10.0}},
      {"sinh",
       [](const SymScalar& u) { return sinh(u); },
       [](double v) { return std::sinh(v); },
       {0.4, -3.0}},
      {"cosh",
       [](const SymScalar& u) { return cosh(u); },
       [](double v) { return std::cosh(v); },
       {0.4, -3.0}},
      {"tanh",
       [](const SymScalar& u) { return tanh(u); },
       [](double v) { return std::tanh(v); },
       {0.4, -3.0}},
      {"asin",
       [](const SymScalar& u) { return asin(u); },
       [](double v) { return std::asin(v); },
       {0.4, -0.9}},
      {"acos",
       [](const SymScalar& u) { return acos(u); },
       [](double v) { return std::acos(v); },
       {0.4, -0.9}},
      {"atan",
       [](const SymScalar& u) { return atan(u); },
       [](double v) { return std::atan(v); },
       {0.4, -30.0}},
      {"asinh",
       [](const SymScalar& u) { return asinh(u); },
       [](double v) { return std::asinh(v); },
       {0.4, -30.0}},
      {"acosh",
       [](const SymScalar& u) { return acosh(u); },
       [](double v) { return std::acosh(v); },
       {1.4, 30.0}},
      {"atanh",
       [](const SymScalar& u) { return atanh(u); },
       [](double v) { return std::atanh(v); },
       {0.4, -0.9}},
      {"abs",
       [](const SymScalar& u) { return abs(u); },
       [](double v) { return std::fabs(v); },
       {0.4, -3.0}},
      {"floor",
       [](const SymScalar& u) { return floor(u); },
       [](double v) { return std::floor(v); },
       {2.5, -2.5}},
      {"ceil",
       [](const SymScalar& u) { return ceil(u); },
       [](double v) { return std::ceil(v); },
       {2.5, -2.5}},
      {"sqrt",
       [](const SymScalar& u) { return SymScalar(new SqrtRValue(u)); },
       [](double v) { return std::sqrt(v); },
       {0.25, 9.0}},
      {"inert",
       [](const SymScalar& u) { return SymScalar(new InertRValue(u, 3)); },
       [](double v) { return v; },
       {0.25, -9.0}},
      {"atan2",
       [](const SymScalar& u) { return atan2(u, SymScalar(-2)); },
       [](double v) { return std::atan2(v, -2.0); },
       {0.5, -0.5}},
  };
  for (const Case& c : cases) {
    for (double v : c.at) {
      // The variable and the function are built anew for each point because a handle caches its
      // value when it is built; changing the variable afterwards would leave f.Value() at the old
      // point.
      const SymScalar u = Var(L"u", v);
      const SymScalar f = c.build(u);
      const double want = c.function(v);
      // The bound is relative for results above 1 and absolute below. For cosh(-3), about 10.07,
      // it is about 1e-13; for a result of 0.3 it stays 1e-14.
      EXPECT_NEAR(f.Value().value, want, 1e-14 * std::max(1.0, std::fabs(want))) << c.name << v;
      EXPECT_NEAR(f.Node()->ComputeValue().value, want, 1e-14 * std::max(1.0, std::fabs(want)))
          << c.name << " " << v;
    }
  }
}

// Zero counts as positive here, so signum never yields 0 in this table. The -1e-300 row makes sure
// that no tolerance around zero swallows tiny negative numbers.
TEST(UnaryRValueValues, SignumOfTheSpecialValues) {
  struct Case {
    ZQReal x;
    ZQReal want;
  };
  // The sign of no number is no number.
  const Case cases[] = {{ZQReal(0.0), ZQReal(1.0)},
                        {ZQReal(ZQReal::MinusInfinity), ZQReal(-1.0)},
                        {ZQReal(ZQReal::PlusInfinity), ZQReal(1.0)},
                        {ZQReal(ZQReal::Indeterminate), ZQReal(ZQReal::Indeterminate)},
                        {ZQReal(std::nan("")), ZQReal(ZQReal::Indeterminate)},
                        {ZQReal(-1e-300), ZQReal(-1.0)}};
  // One node serves all the rows: ApplyNumeric gets its argument directly, so the value of x plays
  // no part. The rows that want Indeterminate rely on two such ZQReal values comparing equal,
  // which two NaN doubles would not.
  const SymScalar s = signum(Var(L"x"));
  for (const Case& k : cases)
    EXPECT_EQ(Unary(s).ApplyNumeric(k.x), k.want) << k.x.kind << " " << k.x.value;
}

TEST(UnaryRValueValues, RefreshFollowsTheOperandNode) {
  SymScalar x = Var(L"x", 1.0);
  SymScalar f = exp(x);
  // The value is written straight into the variable's node, behind the back of f. The stamp must
  // advance after this write and before CurrentValue, which then finds exp(0) = 1, while the
  // handle f still holds exp(1), about 2.718.
  NodeAs<TestVariable>(x).value = ZQReal(0.0);
  EvaluationStamp::Advance();
  EXPECT_EQ(f.Node()->CurrentValue(), ZQReal(1.0));
  EXPECT_NEAR(f.Value().value, std::exp(1.0), kTolerance) << "the handle's cache is not refreshed";
  const SymScalar u = DVar(L"u", 0.0);
  // Evaluate puts 2 in place of u for this one calculation; using the variable's own value 0 would
  // give cos(0) = 1.
  EXPECT_NEAR(cos(u).Node()->Evaluate(u, ZQReal(2.0)).value, std::cos(2.0), kTolerance);
}

TEST(UnaryRValueOperations, OperandAccessWalkAndComparison) {
  const SymScalar x = Var(L"x");
  SymScalar f = log(x);
  EXPECT_EQ(f.Node()->Operand1().Node(), x.Node());
  // A unary node answers Operand2 and LastOperand with its sole operand, not with an empty handle.
  // Code that walks operands must therefore go by OperandCount, or it would handle the same
  // operand twice.
  EXPECT_EQ(f.Node()->Operand2().Node(), x.Node());
  EXPECT_EQ(f.Node()->LastOperand().Node(), x.Node());
  EXPECT_EQ(f.Node()->Operand1Handle()->Node(), x.Node());
  EXPECT_EQ(f.Node()->OperandCount(), 1);

  const CanonicalComparison canonical;
  // The two sides are built from separate variables with equal names, so Equal has to come from
  // comparing the trees and not from shared nodes. With the function the same, the operand decides
  // the order.
  EXPECT_EQ(log(Var(L"a")).Compare(log(Var(L"a")), canonical), CompareResult::Equal);
  EXPECT_EQ(log(Var(L"a")).Compare(log(Var(L"b")), canonical), CompareResult::Before);
  EXPECT_EQ(log(Var(L"b")).Compare(log(Var(L"a")), canonical), CompareResult::After);

  // A countdown of 0 cancels at the first check. ForEachOperand must make that check before it
  // calls the functional, which is why the count of applied operands has to stay 0 after the
  // throw.
  CountdownCanceller* canceller = new CountdownCanceller(0);
  CancellerGuard guard(canceller);
  class Nothing : public SymScalarFunctional {
   public:
    void Apply(SymScalar&) override { ++applied; }
    int applied = 0;
  } nothing;
  EXPECT_THROW(f.Node()->ForEachOperand(nothing), AlgebraCancel::Exception);
  EXPECT_EQ(nothing.applied, 0);
}

// A chain of functions deeper than the stack allows: each walk through it stops with the
// runaway-computation exception instead of overflowing.
TEST(UnaryRValueOperations, WalksRefuseChainsTooDeepForTheStack) {
  const SymScalar x = DVar(L"x", 0.5);
  SymScalar f = x;
  // The chain is built from the inside out in a loop, so making it needs no recursion; just the
  // walks that go down through the operands do.
  for (int i = 0; i < 20000; ++i) f = sin(f);
  EXPECT_THROW(f.Node()->UpdateConstantFlag(x), AlgebraException);
  EXPECT_THROW(f.Node()->IsConstantExpression(), AlgebraException);
  // A node marked constant derives to 0 without looking at its operand. The flag is set by hand,
  // since the update above threw, so that Derivative really goes down the chain.
  f.Node()->SetConstantFlag(RValue::kDependsOnVariable);
  EXPECT_THROW(f.Node()->Derivative(x), AlgebraException);
  EXPECT_THROW(f.Node()->Evaluate(x, ZQReal(1.0)), AlgebraException);
  EXPECT_THROW(f.Node()->NormalizeDeep(), AlgebraException);
  EXPECT_THROW(f.Node()->Substitute(x, SymScalar(1), true), AlgebraException);
  // Moving the stamp on makes values from earlier computations out of date, so CurrentValue has to
  // go down the chain again instead of answering from the top node.
  EvaluationStamp::Advance();
  EXPECT_THROW(f.Node()->CurrentValue(), AlgebraException);
  // The deep chain is the first operand of an atan2, so this walk enters through a two-operand
  // node and must be stopped in the same way.
  const SymScalar pair = atan2(f, SymScalar(1));
  EXPECT_THROW(pair.Node()->NormalizeArgumentSign(), AlgebraException);
}

TEST(UnaryRValueOperations, SubstitutionRebuildsWithoutConstantShortcut) {
  const SymScalar u = DVar(L"u", 1.0);
  const SymScalar f = tan(u, true);
  // The mark is wrong on purpose. A Substitute that trusted it would return the old node and leave
  // u in the tree; the test wants tan(v), still in degree mode.
  f.Node()->SetConstantFlag(RValue::kConstant);
  const SymScalar g = f.Node()->Substitute(u, Var(L"v"), true);
  EXPECT_NE(g.Node(), f.Node());
  EXPECT_EQ(g.AsString(15), L"tan(v)");
  EXPECT_TRUE(static_cast<const TanRValue*>(g.Node())->Degrees());

  const SymScalar h = log(u);
  // The flag is relative to the variable passed in: log(u) depends on u, while log(a) counts as
  // constant with respect to u although it contains a variable.
  h.Node()->UpdateConstantFlag(u);
  EXPECT_EQ(h.Node()->ConstantFlag(), RValue::kDependsOnVariable);
  const SymScalar k = log(Var(L"a"));
  k.Node()->UpdateConstantFlag(u);
  EXPECT_EQ(k.Node()->ConstantFlag(), RValue::kConstant);
  // IsConstantExpression asks a stricter question than the flag: log(2) passes, but log(a) fails
  // even though it was marked constant with respect to u just above.
  EXPECT_TRUE(log(SymScalar(2)).Node()->IsConstantExpression());
  EXPECT_FALSE(log(Var(L"a")).Node()->IsConstantExpression());
}

TEST(UnaryRValueStream, BodyIsTheOperand) {
  const SymScalar x = Var(L"x", 2.0);
  const SymScalar f = abs(x - SymScalar(3));
  const SymScalar read = StreamRoundTrip(f);
  ASSERT_NE(read.Node(), nullptr);
  EXPECT_EQ(read.Node()->TypeCode(), 41);
  // The difference x - 3 is held as a sum with a negative number, hence the text x+(-3). With x at
  // 2 the value is |2 - 3| = 1, which must also survive in the handle that was read.
  EXPECT_EQ(read.AsString(15), L"abs((x+(-3)))");
  EXPECT_EQ(read.Value(), ZQReal(1.0));
  const SymScalar pair = StreamRoundTrip(atan2(x, SymScalar(1)));
  ASSERT_NE(pair.Node(), nullptr);
  // The text shows that both operands were written and came back in the same order.
  EXPECT_EQ(pair.AsString(15), L"arctan(x,1)");
}

TEST(ATan2RValue, ValueFromBothOperandsInOrder) {
  const SymScalar y = Var(L"y", -1.0);
  const SymScalar x = Var(L"x", 0.0);
  const SymScalar r = atan2(y, x);
  // With y = -1 and x = 0 the angle is -pi/2. Swapped operands would mean atan2(0, -1) = pi, so
  // the check fixes the order as well as the value.
  EXPECT_NEAR(r.Node()->ComputeValue().value, -3.141592653589793 / 2, kTolerance);
  EXPECT_EQ(static_cast<const BinaryRValue*>(r.Node())->MathMLName(), L"");
  EXPECT_EQ(r.Node()->OperandCount(), 2);
}

TEST(ATan2RValue, OnTheYAxisTheAngleFollowsTheSignOfY) {
  // Normalised while y is 2, the angle must still be -pi/2 once y is -3.
  const SymScalar y = Var(L"y", 2.0);
  // Normalising must not settle the angle from the value y has at this moment; the sign of y has
  // to stay open in the normalised tree.
  const SymScalar r = atan2(y, SymScalar(0)).Node()->NormalizeDeep();
  for (double value : {2.0, -3.0})
    EXPECT_NEAR(r.ValueAt(y, ZQReal(value)).value, std::atan2(value, 0.0), kTolerance) << value;
  // Here both operands are numbers, so the sign is settled and the answer must be -pi/2 whether or
  // not normalising folds the node.
  EXPECT_NEAR(
      atan2(SymScalar(-3), SymScalar(0)).Node()->NormalizeDeep().Node()->ComputeValue().value,
      -3.141592653589793 / 2, kTolerance);
}

// Derivatives, judged by central differences of the function's own values.

SymScalar Sq(const SymScalar& x) {
  // As the inner function it makes the chain rule visible, since its derivative is 2x. At x = 0.5
  // that factor is exactly 1 and a missing one would go unseen, so the rows that use 0.5 depend on
  // their second point.
  return x * x;
}

struct DerivativeCase {
  const char* name;
  SymScalar (*build)(const SymScalar& x);
  // Points must keep the inner expression inside the domain and away from kinks: 1.3 squared is
  // 1.69, valid for acosh, and the abs row takes 0.5 and 1.5, where x*x - 1 is -0.75 and 1.25, one
  // on each side of the corner.
  double at[2];
};

// In the two atan2 rows both operands depend on x, so both partial derivatives count. At 2.5 the
// term 1 - x is -1.5, which also brings in a negative operand.
const DerivativeCase kDerivatives[] = {
    {"log", [](const SymScalar& x) { return log(Sq(x)); }, {0.7, -1.9}},
    {"exp", [](const SymScalar& x) { return exp(Sq(x)); }, {0.3, -0.8}},
    {"sin", [](const SymScalar& x) { return sin(Sq(x)); }, {0.5, 2.1}},
    {"cos", [](const SymScalar& x) { return cos(Sq(x)); }, {0.5, -2.1}},
    {"tan", [](const SymScalar& x) { return tan(Sq(x)); }, {0.4, 1.1}},
    {"sin degrees", [](const SymScalar& x) { return sin(Sq(x), true); }, {5.0, 12.0}},
    {"cos degrees", [](const SymScalar& x) { return cos(Sq(x), true); }, {5.0, 12.0}},
    {"tan degrees", [](const SymScalar& x) { return tan(Sq(x), true); }, {5.0, 8.5}},
    {"sinh", [](const SymScalar& x) { return sinh(Sq(x)); }, {0.3, 1.2}},
    {"cosh", [](const SymScalar& x) { return cosh(Sq(x)); }, {0.3, -1.2}},
    {"tanh", [](const SymScalar& x) { return tanh(Sq(x)); }, {0.3, 1.2}},
    {"asin", [](const SymScalar& x) { return asin(Sq(x)); }, {0.5, -0.8}},
    {"acos", [](const SymScalar& x) { return acos(Sq(x)); }, {0.5, -0.8}},
    {"atan", [](const SymScalar& x) { return atan(Sq(x)); }, {0.5, 2.0}},
    {"asinh", [](const SymScalar& x) { return asinh(Sq(x)); }, {0.5, 1.5}},
    {"acosh", [](const SymScalar& x) { return acosh(Sq(x)); }, {1.3, -2.0}},
    {"atanh", [](const SymScalar& x) { return atanh(Sq(x)); }, {0.5, 0.8}},
    {"abs", [](const SymScalar& x) { return abs(Sq(x) - SymScalar(1)); }, {0.5, 1.5}},
    {"sqrt",
     [](const SymScalar& x) { return SymScalar(new SqrtRValue(Sq(x) + SymScalar(1))); },
     {0.5, -2.0}},
    {"atan2", [](const SymScalar& x) { return atan2(Sq(x), SymScalar(1) - x); }, {0.3, 2.5}},
    {"atan2 x", [](const SymScalar& x) { return atan2(SymScalar(1) - x, Sq(x)); }, {-0.3, 2.5}},
};

double At(const SymScalar& f, const SymScalar& x, double v) {
  // Going through Evaluate lets one tree be sampled at many points, whereas the value cached in
  // the handle belongs to a single point.
  return f.Node()->Evaluate(x, ZQReal(v)).value;
}

TEST(UnaryRValueDerivative, EveryKindAgreesWithCentralDifferences) {
  // The step balances two errors: the difference formula is off by about h squared, 1e-10, and
  // rounding adds about 1e-16 / 1e-5 = 1e-11 for values near 1. Both are far below the 1e-6
  // allowed in the comparison.
  constexpr double h = 1e-5;
  for (const DerivativeCase& c : kDerivatives) {
    const SymScalar x = DVar(L"x");
    const SymScalar f = c.build(x);
    // The flags must be brought up to date for x before Derivative is called, because a node
    // marked constant returns 0 at once.
    f.Node()->UpdateConstantFlag(x);
    const SymScalar d = f.Node()->Derivative(x);
    for (double v : c.at) {
      const double numeric = (At(f, x, v + h) - At(f, x, v - h)) / (2 * h);
      EXPECT_NEAR(At(d, x, v), numeric, 1e-6 * std::max(1.0, std::fabs(numeric)))
          << c.name << " at " << v;
    }
  }
}

// The circular function a derivative builds, in the mode it was built.
const CircularRValue* FirstCircular(const SymScalar& e) {
  class Find : public RecurseFirstSymScalarFunctional {
   public:
    void Apply(SymScalar& handle) override {
      // Once a node is found, later visits leave it alone, so the result is the first circular
      // function in visiting order. The dynamic cast gives null for other kinds, and null is also
      // the answer when the tree has none.
      if (!found) found = dynamic_cast<const CircularRValue*>(handle.Node());
    }
    const CircularRValue* found = nullptr;
  } walk;
  // Visit needs a handle it may change, so it gets a copy and the caller's const handle is left
  // alone. The returned pointer is borrowed: it is good while the caller keeps the tree.
  SymScalar root(e);
  walk.Visit(root);
  return walk.found;
}

// d/dx sin(u) in degree mode is u' * (pi/180) * cos(u) in degree mode: the chain rule through
// the conversion of the argument. Radian nodes derive to radian nodes without the factor.
TEST(UnaryRValueDerivative, DegreeModeCarriesPiOver180AndKeepsItsMode) {
  for (bool degrees : {false, true}) {
    const SymScalar x = DVar(L"x");
    const SymScalar fs[] = {sin(x, degrees), cos(x, degrees), tan(x, degrees)};
    for (const SymScalar& f : fs) {
      f.Node()->UpdateConstantFlag(x);
      const SymScalar d = f.Node()->Derivative(x);
      const CircularRValue* inner = FirstCircular(d);
      ASSERT_NE(inner, nullptr) << degrees;
      EXPECT_EQ(inner->Degrees(), degrees);
      // A Pi node must be present in degree mode and absent in radian mode, so this catches a
      // missing factor as well as one added where it doesn't belong.
      EXPECT_EQ(d.ContainsType(CodeOf(NodeKind::Pi)), degrees);
    }
  }
  const SymScalar x = DVar(L"x");
  const SymScalar f = sin(x, true);
  f.Node()->UpdateConstantFlag(x);
  // The expected slope at 60 degrees is pi/180 * cos(60°), about 0.00873. As the number is so
  // small, the bound is tightened to 1e-15.
  EXPECT_NEAR(At(f.Node()->Derivative(x), x, 60.0), kPi / 180 * 0.5, 1e-15);
}

TEST(UnaryRValueDerivative, ConstantsAndStepFunctionsDeriveToZero) {
  const SymScalar x = DVar(L"x", 0.5);
  // A node marked constant answers 0 before looking at its operand.
  for (const DerivativeCase& c : kDerivatives) {
    const SymScalar f = c.build(x);
    // The update comes first and the constant mark second; the other way round, the update would
    // replace the mark with dependence on x and the shortcut would not be reached.
    f.Node()->UpdateConstantFlag(x);
    f.Node()->SetConstantFlag(RValue::kConstant);
    EXPECT_TRUE(f.Node()->Derivative(x).IsZero()) << c.name;
  }
  // Step functions derive to zero without regard to their jumps. InertRValue belongs in this list
  // although its value is simply that of its operand.
  const SymScalar steps[] = {signum(x), floor(x), ceil(x), SymScalar(new InertRValue(x, 1))};
  for (const SymScalar& f : steps) {
    f.Node()->UpdateConstantFlag(x);
    EXPECT_TRUE(f.Node()->Derivative(x).IsZero()) << f.Node()->TypeCode();
  }
}

// Sign rules.

TEST(UnaryRValueSign, AssumptionsOfTheKinds) {
  // The values of p and n agree with the signs assumed for them below, while u gets no mark and
  // stands for the unknown case.
  SymScalar p = Var(L"p", 4.0);
  SymScalar n = Var(L"n", -1.0);
  const SymScalar u = Var(L"u", 1.0);
  p.Node()->SetSignAssumption(RValue::kSignPositive);
  n.Node()->SetSignAssumption(RValue::kSignNegative);
  // The list holds copies of the handles, and the marks are still seen through them because they
  // were set on the nodes.
  for (const SymScalar& a : {p, n, u}) {
    EXPECT_EQ(exp(a).Node()->SignAssumption(), RValue::kSignNonNegative);
    EXPECT_EQ(cosh(a).Node()->SignAssumption(), RValue::kSignNonNegative);
    EXPECT_EQ(abs(a).Node()->SignAssumption(), RValue::kSignNonNegative);
    EXPECT_TRUE(abs(a).Node()->IsNonNegative());
    // sinh has the sign of its argument, so it passes the operand's assumption on unchanged,
    // unlike exp, cosh and abs, which answer the same for any operand.
    EXPECT_EQ(sinh(a).Node()->SignAssumption(), a.Node()->SignAssumption());
    // Even a positive argument settles nothing for a logarithm: log(0.5) is below zero.
    EXPECT_EQ(log(a).Node()->SignAssumption(), RValue::kSignUnknown);
  }
  // A positive argument says nothing of a sine's sign: sin(4) < 0.
  EXPECT_FALSE(sin(p).Node()->IsNonNegative());
  EXPECT_FALSE(sin(n).Node()->IsNonNegative());
  EXPECT_FALSE(sin(u).Node()->IsNonNegative());
  EXPECT_FALSE(cos(p).Node()->IsNonNegative());
  // Since the sine's sign is unknown, normalising must keep the abs node. Dropping it would turn
  // the value from about 0.757 into sin(4), about -0.757.
  const SymScalar absSine = abs(sin(p)).Node()->Normalize();
  EXPECT_EQ(absSine.Node()->TypeCode(), CodeOf(NodeKind::Fabs));
  EXPECT_NEAR(absSine.Node()->ComputeValue().value, -std::sin(4.0), kTolerance);
  // Other kinds keep the word written into them.
  SymScalar l = log(u);
  l.Node()->SetSignAssumption(RValue::kSignPositive);
  EXPECT_EQ(l.Node()->SignAssumption(), RValue::kSignPositive);
  EXPECT_TRUE(l.Node()->IsNonNegative());
}

// Degree and radian mode.

TEST(UnaryRValueDegrees, CircularNodesConvertTheirArgumentWhateverTheirMode) {
  using Maker = SymScalar (*)(const SymScalar&, bool);
  const Maker makers[] = {[](const SymScalar& u, bool d) { return sin(u, d); },
                          [](const SymScalar& u, bool d) { return cos(u, d); },
                          [](const SymScalar& u, bool d) { return tan(u, d); }};
  const SymScalar x = Var(L"x", 0.7);
  for (Maker make : makers) {
    const SymScalar radian = make(x, false);
    for (bool degrees : {false, true}) {
      const SymScalar f = make(x, degrees);
      // Both conversions read the operand in the unit named first, whatever mode f has. A radian
      // node is therefore reinterpreted: sin(0.7) becomes the radian sine of 0.7 degrees, not an
      // equal expression.
      const SymScalar toRadian = f.Node()->DegreeTrigToRadianTrig();
      const SymScalar toDegree = f.Node()->RadianTrigToDegreeTrig();
      EXPECT_EQ(toRadian.Node()->TypeCode(), f.Node()->TypeCode());
      EXPECT_FALSE(static_cast<const CircularRValue*>(toRadian.Node())->Degrees());
      EXPECT_TRUE(static_cast<const CircularRValue*>(toDegree.Node())->Degrees());
      // The factor goes into the operand itself: 0.7 * pi/180 is about 0.0122, and the new node
      // then works in plain radians.
      EXPECT_NEAR(toRadian.Node()->Operand1().Value().value, 0.7 * kPi / 180, kTolerance);
      EXPECT_NEAR(toRadian.Node()->ComputeValue().value, make(x, true).Value().value, kTolerance);
      // Over x*180/pi in degrees: the radian function of x again.
      EXPECT_NEAR(toDegree.Node()->ComputeValue().value, radian.Value().value, kTolerance);
    }
  }
}

// A degree-mode inverse function is valued in degrees; converting it keeps its value, and a
// radian node read as a degree text's function gives its angle in degrees.
TEST(UnaryRValueDegrees, InverseFunctionsGiveTheirAngleInTheirMode) {
  using Maker = SymScalar (*)(const SymScalar&, bool);
  // In the atan2 row the second operand is -1, so its angle lies in the second quadrant, about 158
  // degrees for w = 0.4, beyond the reach of a one-operand arc tangent.
  const Maker makers[] = {[](const SymScalar& u, bool d) { return asin(u, d); },
                          [](const SymScalar& u, bool d) { return acos(u, d); },
                          [](const SymScalar& u, bool d) { return atan(u, d); },
                          [](const SymScalar& u, bool d) { return atan2(u, SymScalar(-1), d); }};
  const SymScalar w = Var(L"w", 0.4);
  for (Maker make : makers) {
    const double angle = make(w, false).Value().value;
    for (bool degrees : {false, true}) {
      const SymScalar f = make(w, degrees);
      SCOPED_TRACE(testing::Message() << f.Node()->TypeCode() << (degrees ? " degrees" : ""));
      EXPECT_EQ(IsDegreeModeInverse(*f.Node()), degrees);
      EXPECT_NEAR(f.Value().value, degrees ? angle * 180 / kPi : angle, 1e-12);
      EXPECT_NEAR(f.Node()->ComputeValue().value, f.Value().value, 1e-12);
      // Both modes must end at the same number. For asin(0.4), about 0.4115 radians, this gives
      // about 23.58: the degree node keeps its value and the radian node is scaled by 180/pi.
      EXPECT_NEAR(f.Node()->DegreeTrigToRadianTrig().Value().value, angle * 180 / kPi, 1e-12);
      // In the opposite direction both modes end at the radian angle, about 0.4115 for asin(0.4),
      // so here it is the degree node whose value changes.
      EXPECT_NEAR(f.Node()->RadianTrigToDegreeTrig().Value().value, angle, 1e-12);
      // The mode goes with the node through a copy and a change of operand.
      EXPECT_EQ(IsDegreeModeInverse(*f.Node()->CopyTree().Node()), degrees);
      EXPECT_EQ(IsDegreeModeInverse(*f.Node()->Substitute(w, w * w, false).Node()), degrees);
    }
  }
  const SymScalar others[] = {log(w), sinh(w), abs(w), floor(w), atanh(w)};
  for (const SymScalar& f : others) {
    // Kinds without an angle mode must hand back the very same node and not an equal copy, so the
    // check compares pointers. atanh belongs here too, although its name resembles atan.
    EXPECT_EQ(f.Node()->DegreeTrigToRadianTrig().Node(), f.Node());
    EXPECT_EQ(f.Node()->RadianTrigToDegreeTrig().Node(), f.Node());
  }
}

std::int32_t IntAt(const Bytes& b, std::size_t at) {
  std::int32_t v = 0;
  // Bytes are read with the lowest first, starting from at + 3 and working down, so the result
  // doesn't depend on the byte order of the machine: 73, 0, 0, 0 gives 73. Nothing checks the
  // length, so the caller must make sure that four bytes follow.
  for (int i = 3; i >= 0; --i) v = v * 256 + b[at + static_cast<std::size_t>(i)];
  return v;
}

double DoubleAt(const Bytes& b, std::size_t at) {
  std::uint64_t bits = 0;
  for (int i = 7; i >= 0; --i) bits = (bits << 8) | b[at + static_cast<std::size_t>(i)];
  double v = 0;
  // Copying the bits is the well-defined way to view them as a double; a pointer cast would break
  // the aliasing rules. It needs eight bytes from the given offset.
  std::memcpy(&v, &bits, sizeof v);
  return v;
}

// The stream's header: total size and object count.
constexpr std::size_t kHead = 8;

// A degree-mode node is written under its degree form's code, with the radian node's body,
// and reads back in degree mode; radian nodes keep their kind's code. The radian form
// sin((pi*u)/180), which degree-mode circular nodes were written as before, reads back as the
// radian node it always was.
TEST(UnaryRValueStream, DegreeModeIsWrittenUnderItsDegreeFormsCode) {
  using Maker = SymScalar (*)(const SymScalar&, bool);
  // operand is the value given to u and value is what the degree-mode node must yield, such as
  // asin(0.5) = 30. degreeCode appears in the written bytes alone; after reading, TypeCode answers
  // code again.
  struct Case {
    Maker make;
    std::int32_t code;
    std::int32_t degreeCode;
    double operand;
    double value;
  };
  const Case cases[] = {
      {[](const SymScalar& u, bool d) { return sin(u, d); }, 29, 73, 90.0, 1.0},
      {[](const SymScalar& u, bool d) { return cos(u, d); }, 30, 74, 60.0, 0.5},
      {[](const SymScalar& u, bool d) { return tan(u, d); }, 31, 75, 45.0, 1.0},
      {[](const SymScalar& u, bool d) { return asin(u, d); }, 35, 76, 0.5, 30.0},
      {[](const SymScalar& u, bool d) { return acos(u, d); }, 36, 77, 0.5, 60.0},
      {[](const SymScalar& u, bool d) { return atan(u, d); }, 37, 78, 1.0, 45.0},
      {[](const SymScalar& u, bool d) { return atan2(u, SymScalar(0), d); }, 44, 79, 1.0, 90.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const SymScalar u = Var(L"u", c.operand);
    const SymScalar degreeNode = c.make(u, true);
    const Bytes written = WriteHandles({degreeNode});
    // After the stream header: the handle: kind, value, index 1; the node: the degree form's
    // code, sign word; the operand handle: kind, the argument as it stands, index 2.
    ASSERT_GE(written.size(), kHead + 40);
    // The offsets follow from field sizes of 4 bytes for an integer and 8 for a double. The last
    // integer starts at 36 and ends at 40, the length asserted just above.
    EXPECT_EQ(IntAt(written, kHead + 0), 0);
    EXPECT_NEAR(DoubleAt(written, kHead + 4), c.value, kTolerance);
    EXPECT_EQ(IntAt(written, kHead + 12), 1);
    EXPECT_EQ(IntAt(written, kHead + 16), c.degreeCode);
    EXPECT_EQ(IntAt(written, kHead + 20), 0);
    EXPECT_EQ(IntAt(written, kHead + 24), 0);
    // The operand goes out unconverted, so the sine row must show 90 here and not pi/2.
    EXPECT_NEAR(DoubleAt(written, kHead + 28), c.operand, kTolerance);
    EXPECT_EQ(IntAt(written, kHead + 36), 2);
    // The rest is the radian node's body.
    SymScalar sameValue = c.make(u, false);
    // The handle's cached value is part of the bytes. A radian sine of 90 would write about 0.894
    // where the degree node writes 1, so the value is made equal first, leaving the code as the
    // one difference.
    sameValue.SetCachedValue(degreeNode.Value());
    Bytes radian = WriteHandles({sameValue});
    ASSERT_EQ(radian.size(), written.size());
    EXPECT_EQ(IntAt(radian, kHead + 16), c.code);
    // One byte is enough to patch the code because the lowest byte comes first and both codes fit
    // in it: 29 becomes 73 while the three bytes above stay zero.
    radian[kHead + 16] = static_cast<std::uint8_t>(c.degreeCode);
    EXPECT_EQ(written, radian);

    const SymScalar read = StreamRoundTrip(degreeNode);
    ASSERT_NE(read.Node(), nullptr);
    EXPECT_EQ(read.Node()->TypeCode(), c.code);
    EXPECT_TRUE(IsDegreeMode(*read.Node()));
    EXPECT_NEAR(read.Node()->ComputeValue().value, c.value, kTolerance);
    EXPECT_EQ(WriteHandles({read}), written) << "reads back as written";

    // The mirror case: the same kind without the flag must not pick up degree mode on its way
    // through the stream.
    const SymScalar plain = StreamRoundTrip(c.make(u, false));
    EXPECT_EQ(plain.Node()->TypeCode(), c.code);
    EXPECT_FALSE(IsDegreeMode(*plain.Node()));
  }
  // The earlier form of a degree-mode sine, cosine and tangent.
  for (const Case& c : {cases[0], cases[1], cases[2]}) {
    const SymScalar u = Var(L"u", c.operand);
    SymScalar earlier = c.make((Pi() * u) / SymScalar(180), false);
    // The cached value is taken from the degree-mode node, so these bytes carry its value together
    // with a radian node over (pi*u)/180. For u = 90 that operand is pi/2.
    earlier.SetCachedValue(c.make(u, true).Value());
    const Bytes bytes = WriteHandles({earlier});
    EXPECT_EQ(IntAt(bytes, kHead + 16), c.code);
    const SymScalar read = StreamRoundTrip(earlier);
    // Reading must not recognise the pi/180 pattern and turn it into a degree-mode node; otherwise
    // the text and the rewritten bytes checked below would change.
    EXPECT_FALSE(IsDegreeMode(*read.Node()));
    EXPECT_EQ(read.AsString(15), earlier.AsString(15));
    EXPECT_NEAR(read.Node()->ComputeValue().value, c.value, kTolerance) << c.code;
    EXPECT_EQ(WriteHandles({read}), bytes);
  }
}

// The square-root node and the counting wrapper.

TEST(SqrtRValue, ValueDerivativeAndStream) {
  const SymScalar x = Var(L"x", 6.25);
  const SymScalar r(new SqrtRValue(x));
  EXPECT_EQ(r.Node()->TypeCode(), 43);
  EXPECT_EQ(r.Node()->Precedence(), 10);
  // Both 6.25 and its root 2.5 are exact in binary, so plain equality is enough here and after the
  // round trip.
  EXPECT_EQ(r.Value(), ZQReal(2.5));
  EXPECT_EQ(r.Node()->Normalize().Node(), r.Node()) << "no rule of its own";
  // A negative argument must give the Indeterminate kind, so the test looks at kind and not at the
  // number stored beside it.
  EXPECT_EQ(static_cast<const UnaryRValue*>(r.Node())->ApplyNumeric(ZQReal(-1.0)).kind,
            ZQReal::Indeterminate);
  const SymScalar read = StreamRoundTrip(r);
  ASSERT_NE(read.Node(), nullptr);
  EXPECT_EQ(read.Node()->TypeCode(), 43);
  EXPECT_EQ(read.Node()->ComputeValue(), ZQReal(2.5));
}

TEST(RVScalarPlusCount, PassesItsOperandThrough) {
  const SymScalar x = DVar(L"x", 3.0);
  SymScalar wrapped(new RVScalarPlusCount(sin(x), 1));
  auto& counted = NodeAs<RVScalarPlusCount>(wrapped);
  EXPECT_EQ(wrapped.Node()->TypeCode(), 53);
  // The wrapper adds nothing to the value, so exact equality with the bare sine is expected.
  EXPECT_EQ(wrapped.Value(), sin(x).Value());
  counted.AddOccurrence();
  EXPECT_EQ(counted.Count(), 2);
  // The count goes with the wrapper to a new operand: it was built with 1, raised to 2 above, and
  // the new node must start from 2 and not from 1.
  const SymScalar copy = counted.MakeSameKind(x);
  EXPECT_EQ(static_cast<const RVScalarPlusCount*>(copy.Node())->Count(), 2);
  // No constant shortcut: the derivative is the operand's, whatever the flag says.
  wrapped.Node()->UpdateConstantFlag(x);
  wrapped.Node()->SetConstantFlag(RValue::kConstant);
  EXPECT_NEAR(At(wrapped.Node()->Derivative(x), x, 3.0), std::cos(3.0), kTolerance);
  // Negation drops the wrapper.
  const SymScalar negated = wrapped.Node()->Negate();
  EXPECT_NE(negated.Node()->TypeCode(), 53);
  // The result is the negated sine itself, about -0.141 at x = 3, so a negated node no longer
  // carries the occurrence count.
  EXPECT_NEAR(negated.Node()->ComputeValue().value, -std::sin(3.0), kTolerance);
}

}  // namespace

}  // namespace UnaryRValue_test
