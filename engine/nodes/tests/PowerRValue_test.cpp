// Tests of power nodes: the power rules in their order, derivative, expansion, numerator and
// denominator, sign, cancellation and printing.
#include "engine/nodes/PowerRValue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "engine/nodes/ArithmeticRValue.h"
#include "engine/nodes/CodeGenerator.h"
#include "engine/nodes/MathLayoutOptions.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RVReal.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/tests/support/AlgebraTestSupport.h"

using namespace algebra_test;

namespace {

class PowerTest : public ::testing::Test {
 protected:
  SymScalar a = V(L"a", 0.4);
  SymScalar b = V(L"b", 1.3);
  SymScalar x = V(L"x", 1.7);
  SymScalar y = V(L"y", -0.9);
};

// A power node over the operands as given (the builder's shortcuts would hide the rules).
SymScalar P(const SymScalar& base, const SymScalar& exponent) {
  return SymScalar(new PowerRValue(base, exponent));
}

TEST_F(PowerTest, RulesApplyInTheirOrder) {
  struct Case {
    std::function<SymScalar()> build;
    const wchar_t* want;  // null: the node itself is kept
  };
  const Case cases[] = {
      // The zero base comes before the zero exponent.
      {[&] { return P(Int(0), Int(0)); }, L"0"},
      {[&] { return P(Int(0), Frac(1, 2)); }, L"0"},
      {[&] { return P(Int(0), x); }, nullptr},
      {[&] { return P(Int(1), x); }, L"1"},
      {[&] { return P(x, Int(0)); }, L"1"},
      {[&] { return P(x, Int(1)); }, L"x"},
      {[&] { return P(Int(2), Int(3)); }, L"8"},
      {[&] { return P(Frac(2, 3), Int(-2)); }, L"9/4"},
      {[&] { return P(P(x, Int(2)), Int(3)); }, L"(x)^(6)"},
      {[&] { return P(P(x, Frac(1, 2)), Int(2)); }, L"x"},
      {[&] { return P(P(x, Int(2)), Frac(1, 2)); }, L"abs(x)"},
      {[&] { return P(P(x, Int(3)), Frac(1, 3)); }, nullptr},
      {[&] { return P(P(x, Int(-1)), Frac(1, 2)); }, L"(x)^((-1/2))"},
      {[&] { return P(abs(x), Int(4)); }, L"(x)^(4)"},
      {[&] { return P(abs(x), Int(3)); }, nullptr},
      {[&] {
         return P(RawProduct({Int(2), x}), Int(3));
       },
       L"((x)^(3)*8)"},
      {[&] {
         return P(RawProduct({y, x}), Int(-1));
       },
       L"((y)^((-1))*(x)^((-1)))"},
      // No factor known non-negative: kept.
      {[&] { return P(Deep(Int(-2) * y), Frac(1, 2)); }, nullptr},
  };
  for (const Case& c0 : cases) {
    const SymScalar power = c0.build();
    const SymScalar normal = power.Node()->Normalize();
    if (c0.want)
      EXPECT_EQ(Text(normal), CEString(c0.want)) << Text(power);
    else
      EXPECT_EQ(normal.Node(), power.Node()) << Text(power) << " -> " << Text(normal);
  }
  EXPECT_EQ(P(Int(0), Int(-1)).Node()->Normalize().Node()->TypeCode(), CodeOf(NodeKind::Infinite))
      << "plus infinity";
}

TEST_F(PowerTest, ProductBasesSplitByKnownSign) {
  x.Node()->SetSignAssumption(3);
  const SymScalar split = P(Deep(x * y), Frac(1, 2)).Node()->Normalize();
  EXPECT_EQ(split.Node()->TypeCode(), CodeOf(NodeKind::Product)) << Text(split);
  EXPECT_TRUE(AgreeAtRandomPoints(split, P(x, Frac(1, 2)) * P(y, Frac(1, 2)), {x, y}));
  // The rest -2 is a constant: kept.
  const SymScalar kept = P(Deep(Int(-2) * x), Frac(1, 2));
  EXPECT_EQ(kept.Node()->Normalize().Node(), kept.Node());
}

TEST_F(PowerTest, LinearTextEnclosesBothOperands) {
  EXPECT_EQ(Text(P(x, Int(2))), L"(x)^(2)");
  EXPECT_EQ(Text(P(a + b, x)), L"((a+b))^(x)");
}

TEST_F(PowerTest, ContentMathMLOfNegativeAndHalfExponents) {
  const MathMLContentOptions options;
  const DivideRValue reciprocal(SymScalar(1), P(x, Int(2)));
  EXPECT_EQ(P(x, Int(-2)).Node()->PrintMathMLContent(options),
            reciprocal.PrintMathMLContent(options));
  const DivideRValue plain(SymScalar(1), x);
  EXPECT_EQ(P(x, Int(-1)).Node()->PrintMathMLContent(options), plain.PrintMathMLContent(options));
  const CEString root = P(x, Frac(1, 2)).Node()->PrintMathMLContent(options);
  EXPECT_NE(root.find(L"<root/>"), CEString::npos) << root;
}

TEST_F(PowerTest, SignAssumptions) {
  y.Node()->SetSignAssumption(2);
  EXPECT_EQ(P(y, Int(2)).Node()->SignAssumption(), 1);
  EXPECT_EQ(P(y, Int(3)).Node()->SignAssumption(), 2);
  EXPECT_EQ(P(y, Frac(1, 2)).Node()->SignAssumption(), 0);
  y.Node()->SetSignAssumption(1);
  EXPECT_EQ(P(y, Frac(1, 2)).Node()->SignAssumption(), 1);
}

TEST_F(PowerTest, ExpandsIntegerPowersOfSumsAndProducts) {
  const SymScalar square = P(Deep(a + b), Int(2));
  EXPECT_TRUE(square.Node()->NeedsExpansion());
  const SymScalar expanded = square.Node()->Expand();
  EXPECT_EQ(Text(expanded), L"((a)^(2)+(b*a*2)+(b)^(2))");
  const SymScalar cube = P(Deep(a + b + Int(1)), Int(5));
  EXPECT_TRUE(AgreeAtRandomPoints(cube.Node()->Expand(), cube, {a, b}));
  for (const SymScalar& kept : {P(a + b, Int(-2)), P(a + b, x)}) {
    EXPECT_FALSE(kept.Node()->NeedsExpansion());
    EXPECT_EQ(kept.Node()->Expand().Node(), kept.Node());
  }
  const SymScalar product = P(Deep(Int(2) * a * b), Int(3));
  EXPECT_TRUE(AgreeAtRandomPoints(product.Node()->Expand(), product, {a, b}));
}

TEST_F(PowerTest, NumeratorAndDenominatorOfAPower) {
  SymScalar n(0), d(0);
  P(Deep(x / y), Int(2)).Node()->SplitNumDen(n, d, 0);
  EXPECT_EQ(Text(n), L"(x)^(2)");
  EXPECT_EQ(Text(d), L"(y)^(2)");
  P(Deep(x / y), Int(-3)).Node()->SplitNumDen(n, d, 0);
  EXPECT_EQ(Text(n), L"(y)^(3)");
  EXPECT_EQ(Text(d), L"(x)^(3)");
}

TEST_F(PowerTest, CancelsPowersOfACommonBase) {
  struct Case {
    std::function<SymScalar()> a, b;
  };
  x.Node()->SetSignAssumption(3);
  const Case cases[] = {
      {[&] { return P(x, Int(3)); }, [&] { return P(x, Int(2)); }},
      {[&] { return P(x, Int(2)); }, [&] { return Deep(x * y); }},
      {[&] { return P(x, Frac(1, 2)); }, [&] { return P(x, Frac(5, 2)); }},
      {[&] { return P(Deep(Int(6) * x), Frac(1, 3)); }, [&] { return P(Int(4), Frac(1, 3)); }},
  };
  for (const Case& c0 : cases) {
    const SymScalar original = c0.a();
    const SymScalar otherOriginal = c0.b();
    SymScalar other = otherOriginal;
    SymScalar common(0);
    const SymScalar reduced = original.Node()->CancelCommonFactor(other, common, false);
    EXPECT_FALSE(common.IsOne()) << Text(original) << " / " << Text(otherOriginal);
    EXPECT_TRUE(AgreeAtRandomPoints(Deep(reduced * common), original, {x, y})) << Text(original);
    EXPECT_TRUE(AgreeAtRandomPoints(Deep(other * common), otherOriginal, {x, y}))
        << Text(otherOriginal);
  }
}

TEST_F(PowerTest, DerivativeOfTheBaseAndOfTheExponent) {
  // d/dx x^y and d/dy x^y at x = 1.7, y = -0.9, against the closed forms.
  const SymScalar power = P(x, y);
  const SymScalar byX = Deep(power.Node()->Derivative(x));
  const SymScalar byY = Deep(power.Node()->Derivative(y));
  const SymScalar vars[] = {x, y};
  const ZQReal at[] = {ZQReal(1.7), ZQReal(-0.9)};
  EXPECT_NEAR(byX.ValueAtMany(vars, at, 2).value, -0.9 * std::pow(1.7, -1.9), 1e-12);
  EXPECT_NEAR(byY.ValueAtMany(vars, at, 2).value, std::pow(1.7, -0.9) * std::log(1.7), 1e-12);
}

// The base generator's spellings; the function names are not needed here.
class PowerGenerator : public CodeGenerator {
 public:
  CEString FunctionName(const UnaryRValue&) override { return L"f"; }
  void WriteIntermediateDefinition(const RVIntermediateVariable&, CodeIndent&) override {}
};

TEST_F(PowerTest, PowersAndUnaryMinusInEveryTarget) {
  struct Case {
    SymScalar node;
    const wchar_t* linear;
    const wchar_t* algebra;  // Mathematica, Maple, MuPAD, Derive, Maxima, TI-Nspire
    const wchar_t* java;     // the safe-power switch off, or set outside its low byte
    const wchar_t* safeJava;
    const wchar_t* c;
    const wchar_t* cSharp;
    const wchar_t* vb;  // both dialects
    const wchar_t* generator;
  };
  const SymScalar minusX(new UMinusRValue(x));
  const Case cases[] = {
      {P(x, Int(2)), L"(x)^(2)", L"(x)^(2)", L"Math.pow(x,2)", L"safePow(x,2)", L"pow(x,2.0)",
       L"Math.Pow(x,2.0)", L"(x)^(2.0)", L"pow(x,2.0)"},
      {P(x, Frac(1, 2)), L"(x)^(1/2)", L"(x)^(1/2)", L"Math.pow(x,0.5)", L"safePow(x,0.5)",
       L"pow(x,0.5)", L"Math.Pow(x,0.5)", L"(x)^(0.5)", L"pow(x,0.5)"},
      {P(x, Int(-1)), L"(x)^((-1))", L"(x)^((-1))", L"Math.pow(x,-1)", L"safePow(x,-1)",
       L"pow(x,(-1.0))", L"Math.Pow(x,(-1.0))", L"(x)^((-1.0))", L"pow(x,(-1.0))"},
      {P(RawSum({a, b}), y), L"((a+b))^(y)", L"((a+b))^(y)", L"Math.pow((a+b),y)",
       L"safePow((a+b),y)", L"pow((a+b),y)", L"Math.Pow((a+b),y)", L"((a+b))^(y)", L"pow((a+b),y)"},
      {P(Int(-2), x), L"((-2))^(x)", L"((-2))^(x)", L"Math.pow(-2,x)", L"safePow(-2,x)",
       L"pow((-2.0),x)", L"Math.Pow((-2.0),x)", L"((-2.0))^(x)", L"pow((-2.0),x)"},
      {minusX, L"-(x)", L"-(x)", L"-(x)", L"-(x)", L"-(x)", L"-(x)", L"-(x)", L"-(x)"},
      // Each operand prints in the target of the node around it.
      {SymScalar(new UMinusRValue(P(x, Int(2)))), L"-((x)^(2))", L"-((x)^(2))", L"-(Math.pow(x,2))",
       L"-(safePow(x,2))", L"-(pow(x,2.0))", L"-(Math.Pow(x,2.0))", L"-((x)^(2.0))",
       L"-(pow(x,2.0))"},
      {P(minusX, Frac(1, 2)), L"(-(x))^(1/2)", L"(-(x))^(1/2)", L"Math.pow(-(x),0.5)",
       L"safePow(-(x),0.5)", L"pow(-(x),0.5)", L"Math.Pow(-(x),0.5)", L"(-(x))^(0.5)",
       L"pow(-(x),0.5)"},
      {P(P(x, y), Int(3)), L"((x)^(y))^(3)", L"((x)^(y))^(3)", L"Math.pow(Math.pow(x,y),3)",
       L"safePow(safePow(x,y),3)", L"pow(pow(x,y),3.0)", L"Math.Pow(Math.Pow(x,y),3.0)",
       L"((x)^(y))^(3.0)", L"pow(pow(x,y),3.0)"},
  };
  for (const Case& c : cases) {
    const RValue& n = *c.node.Node();
    const CEString linear = n.PrintLinear(15);
    SCOPED_TRACE(std::string(linear.begin(), linear.end()));
    PowerGenerator generator;
    EXPECT_EQ(linear, c.linear);
    for (const int indexed : {0, 1}) {
      EXPECT_EQ(n.PrintMathematica(indexed), c.algebra);
      EXPECT_EQ(n.PrintMaple(indexed), c.algebra);
      EXPECT_EQ(n.PrintMuPAD(indexed), c.algebra);
      EXPECT_EQ(n.PrintDerive(indexed), c.algebra);
      EXPECT_EQ(n.PrintMaxima(indexed), c.algebra);
      EXPECT_EQ(n.PrintNSpire(indexed), c.algebra);
    }
    EXPECT_EQ(n.PrintJava(0), c.java);
    EXPECT_EQ(n.PrintJava(0x100), c.java);
    EXPECT_EQ(n.PrintJava(1), c.safeJava);
    EXPECT_EQ(n.PrintC(), c.c);
    EXPECT_EQ(n.PrintCSharp(), c.cSharp);
    EXPECT_EQ(n.PrintVB(0), c.vb);
    EXPECT_EQ(n.PrintVB(1), c.vb);
    EXPECT_EQ(n.PrintWith(generator), c.generator);
  }
}

}  // namespace
