// Tests of the unary family: shared operations, spellings, the degrees flag and atan2.
#include "engine/nodes/UnaryRValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/CanonicalComparison.h"
#include "engine/core/EvaluationStamp.h"
#include "engine/core/SymScalarArithmetic.h"
#include "engine/nodes/tests/support/KindTestSupport.h"
#include "engine/nodes/tests/support/TestNodes.h"

namespace {

constexpr double kTolerance = 1e-12;
constexpr double kPi = 3.141592653589793;

const UnaryRValue& Unary(const SymScalar& handle) {
  return *static_cast<const UnaryRValue*>(handle.Node());
}

struct SpellingCase {
  SymScalar (*build)(const SymScalar&);
  const wchar_t* name;
  const wchar_t* mathematica;
  const wchar_t* csharp;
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
    {ACosh, L"arccosh", L"Arccosh", L"Math.Arccosh", L"Math.Arccosh", L"Arccosh", L"Math.arccosh",
     L"math.arccosh", L"arccosh", L"arccosh", L"arccosh", L"arccosh", L"acosh", L"cosh\xF005",
     L"arccosh"},
    {Abs, L"abs", L"Abs", L"Math.Abs", L"Math.Abs", L"Abs", L"Math.abs", L"math.abs", L"fabs",
     L"abs", L"abs", L"abs", L"abs", L"abs", L"abs"},
    {Signum, L"signum", L"Sign", L"Math.Signum", L"Math.Signum", L"Signum", L"Math.signum",
     L"math.signum", L"signum", L"signum", L"sign", L"sign", L"signum", L"signum", L"signum"},
    {Floor, L"floor", L"Floor", L"Math.Floor", L"Math.floor", L"Floor", L"Math.floor",
     L"math.floor", L"floor", L"floor", L"floor", L"floor", L"floor", L"floor", L"floor"},
    {Ceil, L"ceil", L"Ceil", L"Math.Ceil", L"Math.ceil", L"Ceil", L"Math.ceil", L"math.ceil",
     L"ceil", L"ceil", L"ceil", L"ceil", L"ceil", L"ceil", L"ceiling"},
};

TEST(UnaryRValueSpelling, NamesInEveryTarget) {
  const SymScalar x = Var(L"x");
  for (const SpellingCase& k : kSpellings) {
    const SymScalar held = k.build(x);
    const UnaryRValue& f = Unary(held);
    EXPECT_EQ(f.Name(), k.name);
    EXPECT_EQ(f.MathematicaName(), k.mathematica) << k.name;
    EXPECT_EQ(f.CSharpName(), k.csharp) << k.name;
    EXPECT_EQ(f.VBName(0), k.vb0) << k.name;
    EXPECT_EQ(f.VBName(1), k.vb1) << k.name;
    EXPECT_EQ(f.JavaName(), k.java) << k.name;
    EXPECT_EQ(f.LuaName(), k.lua) << k.name;
    EXPECT_EQ(f.CName(), k.c) << k.name;
    EXPECT_EQ(f.MapleName(), k.maple) << k.name;
    EXPECT_EQ(f.MuPADName(), k.mupad) << k.name;
    EXPECT_EQ(f.DeriveName(), k.derive) << k.name;
    EXPECT_EQ(f.MaximaName(), k.maxima) << k.name;
    EXPECT_EQ(f.NSpireName(), k.nspire) << k.name;
    EXPECT_EQ(f.MathMLName(), k.mathml) << k.name;
    EXPECT_EQ(f.Precedence(), 0) << k.name;
  }
}

TEST(UnaryRValuePrinting, LinearTextIsTheNameAndTheEnclosedOperand) {
  const SymScalar x = Var(L"x");
  EXPECT_EQ(log(x).AsString(15), L"log(x)");
  EXPECT_EQ(asin(x).AsString(15), L"arcsin(x)");
  EXPECT_EQ(ceil(x).AsString(15), L"ceil(x)");
  EXPECT_EQ(sin(x, true).AsString(15), L"sin(x)") << "printing ignores the degrees flag";
  EXPECT_EQ(exp(x + Var(L"y")).AsString(15), L"exp((x+y))");
  EXPECT_EQ(abs(SymScalar(ZQReal(0.5))).AsString(3), L"abs(0.5)");
  EXPECT_EQ(atan2(Var(L"y"), x).AsString(15), L"arctan((y)/(x))");
  EXPECT_EQ(atan2(Var(L"y"), x).Node()->Precedence(), 10);
}

TEST(UnaryRValueValues, DegreesFlagChangesOnlyTheValueAndSurvivesTheStream) {
  const SymScalar ninety = SymScalar(90);
  const SymScalar degrees = sin(ninety, true);
  EXPECT_NEAR(degrees.Node()->ComputeValue().value, 1.0, kTolerance);
  EXPECT_NEAR(sin(ninety).Node()->ComputeValue().value, std::sin(90.0), kTolerance);
  // Rebuilds copy the flag.
  SymScalar copy = degrees;
  copy.CopyTree();
  EXPECT_NE(copy.Node(), degrees.Node());
  EXPECT_TRUE(static_cast<const SinRValue*>(copy.Node())->Degrees());
  EXPECT_TRUE(static_cast<const SinRValue*>(degrees.Node()->NormalizeOperands().Node())->Degrees());
  // The stream has no room for the flag: the node comes back in radian form, sin(90*pi/180),
  // with the value it had.
  const SymScalar read = StreamRoundTrip(degrees);
  ASSERT_NE(read.Node(), nullptr);
  EXPECT_EQ(read.Node()->TypeCode(), 29);
  EXPECT_FALSE(static_cast<const SinRValue*>(read.Node())->Degrees());
  EXPECT_NEAR(read.Node()->Operand1().Value().value, kPi / 2, kTolerance);
  EXPECT_NEAR(read.Node()->ComputeValue().value, 1.0, kTolerance);
  EXPECT_NEAR(read.Value().value, 1.0, kTolerance);
}

TEST(UnaryRValueValues, SignumOfTheSpecialValues) {
  struct Case {
    ZQReal x;
    double want;
  };
  const Case cases[] = {{ZQReal(0.0), 1.0},
                        {ZQReal(ZQReal::MinusInfinity), -1.0},
                        {ZQReal(ZQReal::PlusInfinity), 1.0},
                        {ZQReal(ZQReal::Indeterminate), 1.0},
                        {ZQReal(-1e-300), -1.0}};
  const SymScalar s = signum(Var(L"x"));
  for (const Case& k : cases)
    EXPECT_EQ(Unary(s).ApplyNumeric(k.x), ZQReal(k.want)) << k.x.kind << " " << k.x.value;
}

TEST(UnaryRValueValues, RefreshFollowsTheOperandNode) {
  SymScalar x = Var(L"x", 1.0);
  SymScalar f = exp(x);
  NodeAs<TestVariable>(x).value = ZQReal(0.0);
  EvaluationStamp::Advance();
  EXPECT_EQ(f.Node()->CurrentValue(), ZQReal(1.0));
  EXPECT_NEAR(f.Value().value, std::exp(1.0), kTolerance) << "the handle's cache is not refreshed";
  const SymScalar u = DVar(L"u", 0.0);
  EXPECT_NEAR(cos(u).Node()->Evaluate(u, ZQReal(2.0)).value, std::cos(2.0), kTolerance);
}

TEST(UnaryRValueOperations, OperandAccessWalkAndComparison) {
  const SymScalar x = Var(L"x");
  SymScalar f = log(x);
  EXPECT_EQ(f.Node()->Operand1().Node(), x.Node());
  EXPECT_EQ(f.Node()->Operand2().Node(), x.Node());
  EXPECT_EQ(f.Node()->LastOperand().Node(), x.Node());
  EXPECT_EQ(f.Node()->Operand1Handle()->Node(), x.Node());
  EXPECT_EQ(f.Node()->OperandCount(), 1);

  const CanonicalComparison canonical;
  EXPECT_EQ(log(Var(L"a")).Compare(log(Var(L"a")), canonical), 0);
  EXPECT_EQ(log(Var(L"a")).Compare(log(Var(L"b")), canonical), 2);
  EXPECT_EQ(log(Var(L"b")).Compare(log(Var(L"a")), canonical), 1);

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

TEST(UnaryRValueOperations, SubstitutionRebuildsWithoutConstantShortcut) {
  const SymScalar u = DVar(L"u", 1.0);
  const SymScalar f = tan(u, true);
  f.Node()->SetConstantFlag(RValue::kConstant);
  const SymScalar g = f.Node()->Substitute(u, Var(L"v"), true);
  EXPECT_NE(g.Node(), f.Node());
  EXPECT_EQ(g.AsString(15), L"tan(v)");
  EXPECT_TRUE(static_cast<const TanRValue*>(g.Node())->Degrees());

  const SymScalar h = log(u);
  h.Node()->UpdateConstantFlag(u);
  EXPECT_EQ(h.Node()->ConstantFlag(), RValue::kDependsOnVariable);
  const SymScalar k = log(Var(L"a"));
  k.Node()->UpdateConstantFlag(u);
  EXPECT_EQ(k.Node()->ConstantFlag(), RValue::kConstant);
  EXPECT_TRUE(log(SymScalar(2)).Node()->IsConstantExpression());
  EXPECT_FALSE(log(Var(L"a")).Node()->IsConstantExpression());
}

TEST(UnaryRValueStream, BodyIsTheOperand) {
  const SymScalar x = Var(L"x", 2.0);
  const SymScalar f = abs(x - SymScalar(3));
  const SymScalar read = StreamRoundTrip(f);
  ASSERT_NE(read.Node(), nullptr);
  EXPECT_EQ(read.Node()->TypeCode(), 41);
  EXPECT_EQ(read.AsString(15), L"abs((x+(-3)))");
  EXPECT_EQ(read.Value(), ZQReal(1.0));
  const SymScalar pair = StreamRoundTrip(atan2(x, SymScalar(1)));
  ASSERT_NE(pair.Node(), nullptr);
  EXPECT_EQ(pair.AsString(15), L"arctan((x)/(1))");
}

TEST(ATan2RValue, ValueFromBothOperandsInOrder) {
  const SymScalar y = Var(L"y", -1.0);
  const SymScalar x = Var(L"x", 0.0);
  const SymScalar r = atan2(y, x);
  EXPECT_NEAR(r.Node()->ComputeValue().value, -3.141592653589793 / 2, kTolerance);
  EXPECT_EQ(static_cast<const BinaryRValue*>(r.Node())->MathMLName(), L"");
  EXPECT_EQ(r.Node()->OperandCount(), 2);
}

}  // namespace
