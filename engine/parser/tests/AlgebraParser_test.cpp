// Tests of the parser object: the values texts give, error numbers, calls by name, definitions.
#include "engine/parser/AlgebraParser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>

#include "engine/core/ZQReal.h"
#include "engine/nodes/FunctionApplication.h"
#include "engine/nodes/InequalityRValue.h"
#include "engine/nodes/ListRValue.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/ProductRValue.h"
#include "engine/nodes/RVError.h"
#include "engine/nodes/RVVariable.h"
#include "engine/nodes/SolveRValue.h"
#include "engine/nodes/SumRValue.h"
#include "engine/nodes/SymDerivativeFunction.h"
#include "engine/nodes/SymFunction.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/SymScalarFunctional.h"
#include "engine/nodes/SymScalarList.h"
#include "engine/nodes/ZQName.h"
#include "engine/parser/LinearSyntaxNodes.h"
#include "engine/parser/tests/support/ParserTestSupport.h"
#include "engine/simplify/SymExpressionKinds.h"

namespace {

SymScalar List(std::initializer_list<SymScalar> items) {
  SymScalarList list;
  for (const SymScalar& item : items) list.Append(item);
  return SymScalar(new ListRValue(list));
}

SymScalar I(int value) {
  return SymScalar(value);
}

// A run of one precedence is one node over its operands in the order written.
SymScalar Sum(std::initializer_list<SymScalar> terms) {
  SymScalarList list;
  for (const SymScalar& term : terms) list.Append(term);
  return SymScalar(new SumRValue(list));
}

SymScalar Product(std::initializer_list<SymScalar> factors) {
  SymScalarList list;
  for (const SymScalar& factor : factors) list.Append(factor);
  return SymScalar(new ProductRValue(list));
}

struct ValueCase {
  const wchar_t* text;
  std::function<SymScalar()> build;
};

// Texts and the expression each stands for, built here from the operators and builders.
const ValueCase kValues[] = {
    {L"a-b-c",
     [] {
       return Sum({Var(L"a"), -Var(L"b"), -Var(L"c")});
     }},
    {L"a/b*c",
     [] {
       return Product({Var(L"a"), pow(Var(L"b"), I(-1)), Var(L"c")});
     }},
    {L"a+(b+c)-(d-e)",
     [] {
       return Sum({Var(L"a"), Var(L"b"), Var(L"c"), -Var(L"d"), -(-Var(L"e"))});
     }},
    {L"0-a+0", [] { return -Var(L"a"); }},
    {L"1*a*1/b",
     [] {
       return Product({Var(L"a"), pow(Var(L"b"), I(-1))});
     }},
    {L"a*0/b",
     [] {
       return Product({I(0), pow(Var(L"b"), I(-1))});
     }},
    {L"a-b*c^d", [] { return Var(L"a") - Var(L"b") * pow(Var(L"c"), Var(L"d")); }},
    {L"2^3^2", [] { return pow(I(2), pow(I(3), I(2))); }},
    {L"-x^2", [] { return -pow(Var(L"x"), I(2)); }},
    {L"+x", [] { return Var(L"x"); }},
    {L"--x", [] { return -(-Var(L"x")); }},
    {L"2*-3", [] { return I(2) * (-I(3)); }},
    {L"x^(-2)", [] { return pow(Var(L"x"), -I(2)); }},
    {L"x \u2212 y\u00b7z", [] { return Var(L"x") - Var(L"y") * Var(L"z"); }},
    {L" \t(x)\n", [] { return Var(L"x"); }},
    {L"(1)", [] { return I(1); }},
    {L"x1", [] { return Var(L"x1"); }},
    {L"x\u03b1", [] { return Var(L"x\u03b1"); }},
    {L"alpha", [] { return Var(L"\u03b1"); }},
    {L"\u03b1", [] { return Var(L"\u03b1"); }},
    {L"Omega+omega", [] { return Var(L"\u03a9") + Var(L"\u03c9"); }},
    {L"pi", [] { return Pi(); }},
    {L"Pi", [] { return Pi(); }},
    {L"\u03c0", [] { return Pi(); }},
    {L"PI", [] { return Var(L"PI"); }},
    {L"And", [] { return Var(L"And"); }},
    {L"ANDY", [] { return Var(L"ANDY"); }},
    {L"{}", [] { return List({}); }},
    {L"{x, y}",
     [] {
       return List({Var(L"x"), Var(L"y")});
     }},
    {L"{1,{2,3}}",
     [] {
       return List({I(1), List({I(2), I(3)})});
     }},
    {L"x[1]", [] { return SymScalar(new RVVariable(ZQName(L"x", L"1"), ZQReal(0))); }},
    {L"x[(a+b)]",
     [] {
       const CEString sub = (Var(L"a") + Var(L"b")).AsString(15);
       return SymScalar(new RVVariable(ZQName(L"x", sub), ZQReal(0)));
     }},
    {L"sin(x, y)", [] { return sin(Var(L"x")); }},
    {L"cos(x)+tan(x)", [] { return cos(Var(L"x")) + tan(Var(L"x")); }},
    {L"arccos(x)*arcsin(x)", [] { return acos(Var(L"x")) * asin(Var(L"x")); }},
    {L"arctan(y, x)", [] { return atan2(Var(L"y"), Var(L"x")); }},
    {L"arctan(y)", [] { return atan(Var(L"y")); }},
    {L"cosh(x)-sinh(x)/tanh(x)",
     [] { return cosh(Var(L"x")) - sinh(Var(L"x")) / tanh(Var(L"x")); }},
    {L"arccosh(x)+arcsinh(x)+arctanh(x)",
     [] {
       return Sum({acosh(Var(L"x")), asinh(Var(L"x")), atanh(Var(L"x"))});
     }},
    {L"abs(x)*signum(x)", [] { return abs(Var(L"x")) * signum(Var(L"x")); }},
    {L"floor(x)/ceil(x)", [] { return floor(Var(L"x")) / ceil(Var(L"x")); }},
    {L"exp(x)+sqrt(x)", [] { return exp(Var(L"x")) + sqrt(Var(L"x")); }},
    {L"log(x)", [] { return log(Var(L"x")); }},
    {L"ln(x)", [] { return log(Var(L"x")); }},
    {L"sin\uf005(x)", [] { return asin(Var(L"x")); }},
    {L"sinh\uf005(x)", [] { return asinh(Var(L"x")); }},
    {L"\u221a(x+1)", [] { return sqrt(Var(L"x") + I(1)); }},
    {L"\uf03f^x", [] { return pow(exp(I(1)), Var(L"x")); }},
    {L"x<1", [] { return SymScalar(new InequalityRValue(Var(L"x"), I(1), 0)); }},
    {L"x<=1", [] { return SymScalar(new InequalityRValue(Var(L"x"), I(1), 1)); }},
    {L"x\u22641", [] { return SymScalar(new InequalityRValue(Var(L"x"), I(1), 1)); }},
    {L"x>=1", [] { return SymScalar(new InequalityRValue(Var(L"x"), I(1), 2)); }},
    {L"x\u22651", [] { return SymScalar(new InequalityRValue(Var(L"x"), I(1), 2)); }},
    {L"x>1", [] { return SymScalar(new InequalityRValue(Var(L"x"), I(1), 3)); }},
    {L"{1,2}<x",
     [] {
       return SymScalar(new InequalityRValue(List({I(1), I(2)}), Var(L"x"), 0));
     }},
};

TEST(AlgebraParserValues, TextsGiveTheirExpressions) {
  AlgebraParser parser(1);
  for (const ValueCase& c : kValues) {
    const SymExpression value = parser.Parse(c.text, false);
    EXPECT_EQ(parser.ErrorNumber(), 0) << c.text;
    EXPECT_EQ(Text(value), Text(c.build())) << c.text;
  }
}

struct NumberCase {
  const wchar_t* text;
  NodeKind kind;
  double value;
};

const NumberCase kNumbers[] = {
    {L"0", NodeKind::Integer, 0},     {L"00", NodeKind::Real, 0},
    {L"007", NodeKind::Real, 7},      {L"12", NodeKind::Integer, 12},
    {L"1.5e3", NodeKind::Real, 1500}, {L"12E2", NodeKind::Real, 1200},
    {L"25e-2", NodeKind::Real, 0.25}, {L"2.5E+1", NodeKind::Real, 25},
    {L".5", NodeKind::Real, 0.5},     {L"5.", NodeKind::Real, 5},
    {L"0.5", NodeKind::Real, 0.5},    {L"0e3", NodeKind::Real, 0},
};

TEST(AlgebraParserValues, NumbersAreExactIntegersOrReals) {
  AlgebraParser parser(1);
  for (const NumberCase& c : kNumbers) {
    const SymScalar value = ScalarOf(parser.Parse(c.text, false));
    ASSERT_TRUE(value.Node()) << c.text;
    EXPECT_EQ(value.Node()->TypeCode(), ::CodeOf(c.kind)) << c.text;
    EXPECT_DOUBLE_EQ(value.Value().value, c.value) << c.text;
  }
  const CEString digits = L"123456789012345678901234567890";
  const SymExpression big = parser.Parse(digits, false);
  EXPECT_EQ(CodeOf(big), ::CodeOf(NodeKind::Integer));
  EXPECT_EQ(Text(big), digits);
}

struct ErrorCase {
  const wchar_t* text;
  std::int32_t error;
};

// Texts whose error does not depend on which node kinds are linked.
const ErrorCase kErrors[] = {
    {L"1+", 16},
    {L"f()", 13},
    {L"x#1", 5},
    {L"x^-2", 16},
    {L"x^{1}", 16},
    {L"a<b and b<c<d", 16},
    {L"a=b=c", 16},
    {L"a<b=c", 16},
    {L"not x", 16},
    {L"not not x=1", 16},
    {L"2x", 16},
    {L"2(x+1)", 16},
    {L"sin x", 16},
    {L"x;y", 16},
    {L";", 16},
    {L"", 16},
    {L"   ", 16},
    {L"x\r", 5},
    {L"x\f", 5},
    {L".", 5},
    {L"x $", 5},
    {L"12e", 16},
    {L"\u03b1\u03b2", 16},
    {L"{1,2}+1", 16},
    {L"-{1}", 16},
    {L"((1,2))", 16},
    {L"(1,2)+1", 16},
    {L"{(1,2)}", 16},
    {L"x)", 16},
    {L"(x", 16},
    {L"x[1", 16},
    {L"x[y+1]", 16},
    {L"NOT", 16},
    {L"f'", 16},
    {L"f'()", 13},
    {L"sin'(x)", 13},
    {L"exp'(x)", 13},
    {L"(1, 2, 3)", 13},
    {L"taylor(f, x, 0, 3)", 13},
    {L"interpolate({0,0,1}, t)", 13},
    {L"interpolate({0,0}, t)", 13},
    {L"interpolate({0,0,1,1})", 13},
    {L"interpolate(x, t)", 13},
    {L"integrate(f)", 13},
    {L"integrate(a, b, c, d, e)", 13},
    {L"sum(k^2, k=1)", 13},
    {L"piecewise({1, x>0})", 13},
    {L"piecewise({x>0, 1}, {0, otherwise})", 13},
    {L"piecewise({1, x}, {0, otherwise})", 13},
    {L"piecewise({1, 2, x>0}, {0, otherwise})", 13},
};

TEST(AlgebraParserErrors, TextsGiveTheirErrorNumbers) {
  AlgebraParser parser(1);
  for (const ErrorCase& c : kErrors) {
    const SymExpression value = parser.Parse(c.text, true);
    EXPECT_EQ(parser.ErrorNumber(), c.error) << Text(value) << " from " << std::wstring(c.text);
    ASSERT_EQ(CodeOf(value), ::CodeOf(NodeKind::Error)) << std::wstring(c.text);
    EXPECT_EQ(static_cast<const RVError*>(ScalarOf(value).Node())->Code(), c.error);
  }
}

TEST(AlgebraParserErrors, MessagesNameTheFailure) {
  AlgebraParser parser(1);
  parser.Parse(L"1+", true);
  EXPECT_EQ(parser.ErrorText(), L"SSYacc0105e: Error token failed, no valid token");
  parser.Parse(L"f()", true);
  EXPECT_EQ(parser.ErrorText(), L"SSYacc0102e: Parse failed, invalid table");
  parser.Parse(L"x+\n  #", true);
  const CEString text = parser.ErrorText();
  EXPECT_EQ(text.rfind(L"SSLex0105e: Invalid token, Line 2, Offset ", 0), 0u) << text;
  EXPECT_EQ(text.substr(text.size() - 3), L", #") << text;
}

TEST(AlgebraParserErrors, ASuccessfulParseResetsTheNumberButKeepsTheText) {
  AlgebraParser parser(1);
  parser.Parse(L"1+", true);
  EXPECT_EQ(parser.ErrorNumber(), 16);
  const SymExpression value = parser.Parse(L"x+1", true);
  EXPECT_EQ(parser.ErrorNumber(), 0);
  EXPECT_NE(CodeOf(value), ::CodeOf(NodeKind::Error));
  EXPECT_EQ(parser.ErrorText(), L"SSYacc0105e: Error token failed, no valid token");
}

TEST(AlgebraParserErrors, AnEmptyResultIsAFailure) {
  // Without a vector kind registered a pair has no value: that is a failure, never a success.
  AlgebraParser parser(1);
  const SymExpression value = parser.Parse(L"(1, 2)", true);
  if (SymExpressionKinds::MakerOf(SymExpressionKind::Vector)) {
    EXPECT_EQ(parser.ErrorNumber(), 0);
    EXPECT_EQ(value.Kind(), SymExpressionKind::Vector);
  } else {
    EXPECT_EQ(parser.ErrorNumber(), 13);
    EXPECT_EQ(CodeOf(value), ::CodeOf(NodeKind::Error));
  }
}

// Texts nested beyond what the engine's walks follow; each must fail cleanly.
CEString Repeat(const CEString& piece, int count) {
  CEString text;
  for (int i = 0; i < count; ++i) text += piece;
  return text;
}

TEST(AlgebraParserErrors, DeepNestingIsAClearError) {
  const CEString deep[] = {
      Repeat(L"(", 100000) + L"x" + Repeat(L")", 100000),
      Repeat(L"{", 5000) + Repeat(L"}", 5000),
      Repeat(L"sin(", 3000) + L"x" + Repeat(L")", 3000),
      Repeat(L"x^", 20000) + L"x",
      Repeat(L"-", 20000) + L"x",
      Repeat(L"x[(", 3000) + L"1" + Repeat(L")]", 3000),
      L"f" + Repeat(L"'", 5000) + L"(x)",
      L"g" + Repeat(L"'", 17) + L"(x)",
  };
  AlgebraParser parser(1);
  for (const CEString& text : deep) {
    const SymExpression value = parser.Parse(text, true);
    EXPECT_EQ(parser.ErrorNumber(), AlgebraParser::kErrorTooDeep) << text.substr(0, 12);
    EXPECT_EQ(CodeOf(value), ::CodeOf(NodeKind::Error));
  }
  // Moderate nesting reads.
  const SymExpression value = parser.Parse(Repeat(L"(", 100) + L"x" + Repeat(L")", 100), true);
  EXPECT_EQ(parser.ErrorNumber(), 0);
  EXPECT_EQ(Text(value), L"x");
}

TEST(AlgebraParserErrors, ADerivativeThatNeverResolvesIsRefused) {
  // diff without a variable differentiates by the integer 0, which an integral has no
  // derivative by: refused, not performed again and again.
  AlgebraParser parser(1);
  const SymExpression value = parser.Parse(L"diff(integrate(t, x))", true);
  EXPECT_NE(parser.ErrorNumber(), 0);
  EXPECT_EQ(CodeOf(value), ::CodeOf(NodeKind::Error));
}

TEST(AlgebraParserNormalize, TheFlagChoosesBuiltOrNormalisedForm) {
  AlgebraParser parser(1);
  EXPECT_EQ(Text(parser.Parse(L"x+x", false)), Text(Var(L"x") + Var(L"x")));
  const CEString normalised = Text(parser.Parse(L"x+x", true));
  EXPECT_EQ(normalised, Text(parser.Parse(L"2*x", true)));
  EXPECT_NE(normalised, Text(parser.Parse(L"x+x", false)));
}

TEST(AlgebraParserCalls, TheNameTableHasItsNamesAndIds) {
  const AlgebraParser parser(1);
  const auto& names = parser.FunctionNames();
  EXPECT_EQ(names.size(), 31u);
  const std::pair<const wchar_t*, int> some[] = {
      {L"cos", 1},    {L"arctan", 6},     {L"sqrt", 7},  {L"cosh", 11},   {L"arctanh", 16},
      {L"exp", 19},   {L"log", 20},       {L"ln", 20},   {L"expand", 21}, {L"implicitize", 25},
      {L"solve", 26}, {L"integrate", 28}, {L"ceil", 31}, {L"taylor", 32}, {L"interpolate", 33}};
  for (const auto& [name, id] : some) EXPECT_EQ(names.at(name), id) << name;
  for (const auto& entry : names) {
    EXPECT_TRUE(entry.second < 8 || entry.second > 10) << entry.first;
  }
}

TEST(AlgebraParserCalls, UnlistedNamesFollowTheOption) {
  AlgebraParser generic(1);
  const SymExpression g = generic.Parse(L"Sin(x)", true);
  ASSERT_EQ(CodeOf(g), ::CodeOf(NodeKind::FunctionApplication));
  const auto* application = static_cast<const FunctionApplication*>(ScalarOf(g).Node());
  EXPECT_EQ(application->Function()->Kind(), 3);
  EXPECT_EQ(application->Function()->Name().AsString(), L"Sin");
  EXPECT_EQ(Text(application->Operand1()), L"x");
  // Arguments after the first are dropped.
  const SymExpression two = generic.Parse(L"g(y, z)", false);
  ASSERT_EQ(CodeOf(two), ::CodeOf(NodeKind::FunctionApplication));
  EXPECT_EQ(Text(ScalarOf(two).Node()->Operand1()), L"y");

  AlgebraParser strict(0);
  for (const wchar_t* text : {L"g(x)", L"Sin(x)", L"f'(x)", L"cos\uf005\uf005(x)"}) {
    strict.Parse(text, true);
    EXPECT_NE(strict.ErrorNumber(), 0) << text;
  }
  strict.Parse(L"g(x)", true);
  EXPECT_EQ(strict.ErrorNumber(), 13);
  strict.Parse(L"sin(x)", true);
  EXPECT_EQ(strict.ErrorNumber(), 0);
}

TEST(AlgebraParserCalls, PrimesDifferentiateUserFunctions) {
  AlgebraParser parser(1);
  struct {
    const wchar_t* text;
    int derivatives;
  } cases[] = {{L"f'(x)", 1}, {L"f''(x)", 2}, {L"f'''(t, u)", 3}};
  for (const auto& c : cases) {
    const SymExpression value = parser.Parse(c.text, false);
    ASSERT_EQ(CodeOf(value), ::CodeOf(NodeKind::FunctionApplication)) << c.text;
    const auto* application = static_cast<const FunctionApplication*>(ScalarOf(value).Node());
    EXPECT_EQ(Text(application->Operand1()), c.text[c.derivatives + 2] == L'x' ? L"x" : L"t");
    SymFunction function = application->Function();
    for (int i = 0; i < c.derivatives; ++i) {
      ASSERT_EQ(function->Kind(), 4) << c.text;
      function = static_cast<const SymDerivativeFunction*>(function.Body())->Function();
    }
    EXPECT_EQ(function->Kind(), 3) << c.text;
    EXPECT_EQ(function->Name().AsString(), L"f");
  }
}

TEST(AlgebraParserCalls, InterpolateBuildsATableFunction) {
  AlgebraParser parser(1);
  const SymExpression value = parser.Parse(L"interpolate({0,0,2,4,3,1}, t)", false);
  ASSERT_EQ(CodeOf(value), ::CodeOf(NodeKind::InterpolationFunction));
  const auto* application = static_cast<const FunctionApplication*>(ScalarOf(value).Node());
  // Piecewise linear through (0,0), (2,4), (3,1).
  EXPECT_NEAR(application->Function()->Evaluate(ZQReal(1.0)).value, 2.0, 1e-12);
  EXPECT_NEAR(application->Function()->Evaluate(ZQReal(2.5)).value, 2.5, 1e-12);
}

TEST(AlgebraParserLogic, RelationsAndLogicNest) {
  AlgebraParser parser(1);
  const SymScalar x = Var(L"x"), y = Var(L"y"), a = Var(L"a"), b = Var(L"b"), c = Var(L"c");
  using namespace linear_syntax;
  const ValueCase cases[] = {
      {L"x=1", [&] { return MakeEqual(x, I(1)); }},
      {L"(x=1)", [&] { return MakeEqual(x, I(1)); }},
      {L"{x=1, y=2}",
       [&] {
         return List({MakeEqual(x, I(1)), MakeEqual(y, I(2))});
       }},
      {L"a<b<=c", [&] { return MakeAnd(MakeInequality(a, b, 0), MakeInequality(b, c, 1)); }},
      {L"not x=1 or y=2", [&] { return MakeOr(MakeNot(MakeEqual(x, I(1))), MakeEqual(y, I(2))); }},
      {L"a=1 or b=1 and c=1",
       [&] { return MakeOr(MakeEqual(a, I(1)), MakeAnd(MakeEqual(b, I(1)), MakeEqual(c, I(1)))); }},
      {L"x<1 or a<b>c",
       [&] {
         return MakeOr(MakeInequality(x, I(1), 0),
                       MakeAnd(MakeInequality(a, b, 0), MakeInequality(b, c, 3)));
       }},
      {L"NOT (x=1 AND y=2)",
       [&] { return MakeNot(MakeAnd(MakeEqual(x, I(1)), MakeEqual(y, I(2)))); }},
      {L"{1,2}={x,y}",
       [&] {
         return MakeEqual(List({I(1), I(2)}), List({x, y}));
       }},
  };
  for (const ValueCase& k : cases) {
    const SymExpression value = parser.Parse(k.text, false);
    EXPECT_EQ(parser.ErrorNumber(), 0) << k.text;
    EXPECT_EQ(Text(value), Text(k.build())) << k.text;
  }
  // A chained comparison shares its middle operand.
  const SymScalar chain = ScalarOf(parser.Parse(L"a<b+1<c", false));
  ASSERT_EQ(chain.Node()->TypeCode(), ::CodeOf(NodeKind::LogicalAnd));
  EXPECT_EQ(chain.Node()->Operand1().Node()->Operand2().Node(),
            chain.Node()->Operand2().Node()->Operand1().Node());
}

TEST(AlgebraParserLogic, AUserFunctionEquationDefinesTheFunction) {
  AlgebraParser parser(1);
  const SymExpression definition = parser.Parse(L"f(x)=x^2", true);
  ASSERT_EQ(CodeOf(definition), ::CodeOf(NodeKind::FunctionDefinition));
  const SymScalar body = ScalarOf(definition).Node()->Operand2();
  ASSERT_EQ(body.Node()->TypeCode(), ::CodeOf(NodeKind::FunctionApplication));
  const auto* application = static_cast<const FunctionApplication*>(body.Node());
  EXPECT_NEAR(application->Function()->Evaluate(ZQReal(3.0)).value, 9.0, 1e-12);
  const auto* head =
      static_cast<const FunctionApplication*>(ScalarOf(definition).Node()->Operand1().Node());
  EXPECT_EQ(head->Function()->Kind(), 3);
  EXPECT_NEAR(head->Function()->Evaluate(ZQReal(-2.0)).value, 4.0, 1e-12);
  for (const wchar_t* text : {L"f(2)=4", L"sin(x)=0", L"f(x+1)=x"}) {
    EXPECT_EQ(CodeOf(parser.Parse(text, false)), ::CodeOf(NodeKind::Equal)) << text;
  }
}

TEST(AlgebraParserLogic, PiecewiseCollectsItsPieces) {
  AlgebraParser parser(1);
  const SymExpression value = parser.Parse(L"piecewise({1, x>0}, {0, otherwise}, {5})", false);
  ASSERT_EQ(CodeOf(value), ::CodeOf(NodeKind::Piecewise)) << Text(value);
  const SymScalar pieces = ScalarOf(value);
  ASSERT_EQ(pieces.Node()->OperandCount(), 2);
  EXPECT_EQ(pieces.Node()->Operand1().Node()->TypeCode(), ::CodeOf(NodeKind::Piece));
  EXPECT_EQ(pieces.Node()->Operand2().Node()->TypeCode(), ::CodeOf(NodeKind::Otherwise));
}

TEST(AlgebraParserCommands, CommandsRunWhenNormalised) {
  AlgebraParser parser(1);
  const SymScalar expanded = ScalarOf(parser.Parse(L"expand((x+1)^2)", true));
  EXPECT_EQ(Text(expanded), Text(parser.Parse(L"x^2+2*x+1", true)));
  EXPECT_EQ(Text(parser.Parse(L"expand(x)", true)), L"x");
  const SymScalar gcd = ScalarOf(parser.Parse(L"gcd(6, 4)", false));
  EXPECT_EQ(gcd.Node()->TypeCode(), ::CodeOf(NodeKind::GCD));
  EXPECT_EQ(gcd.Value().value, 1.0);
  EXPECT_EQ(Text(ScalarOf(parser.Parse(L"gcd(a)", false)).Node()->Operand2()), L"0");
  // Unnormalised, expand and simplify are valued as their operand.
  for (const wchar_t* text : {L"expand(x)", L"simplify(x)"}) {
    const SymScalar request = ScalarOf(parser.Parse(text, false));
    EXPECT_EQ(request.ValueAt(request.Node()->Operand1(), ZQReal(3.5)).value, 3.5) << text;
  }
  EXPECT_EQ(CodeOf(parser.Parse(L"simplify(x)", false)), ::CodeOf(NodeKind::Simplify));
}

TEST(AlgebraParserCommands, CalculusCallsTakeTheirArguments) {
  AlgebraParser parser(1);
  const struct {
    const wchar_t* text;
    NodeKind kind;
  } cases[] = {
      {L"diff(x^2)", NodeKind::Derivative},
      {L"\uf008(x^2, x)", NodeKind::Derivative},
      {L"implicitize(t, t^2)", NodeKind::Implicitize},
      {L"integrate(f, x)", NodeKind::IndefiniteIntegral},
      {L"integrate(f, x, a)", NodeKind::IndefiniteIntegral},
      {L"integrate(x, x, 0, 1)", NodeKind::Integral},
      {L"sum(k^2, k=1, n)", NodeKind::UnevaluatedSum},
      {L"solve(x^2=2, x)", NodeKind::Solve},
  };
  for (const auto& c : cases) {
    const SymExpression value = parser.Parse(c.text, false);
    EXPECT_EQ(CodeOf(value), ::CodeOf(c.kind)) << c.text;
  }
  EXPECT_EQ(Text(ScalarOf(parser.Parse(L"diff(x^2)", false)).Node()->Operand2()), L"0");
  EXPECT_EQ(Text(ScalarOf(parser.Parse(L"implicitize(t, t^2)", false)).Node()->Operand3()), L"0");
  // The search from the starting value 1 finds no root and keeps it.
  const SymScalar solve = ScalarOf(parser.Parse(L"solve(x^2=-1, x)", false));
  EXPECT_EQ(static_cast<const SolveRValue*>(solve.Node())->LastSolution().value, 1.0);
  const SymScalar sum = ScalarOf(parser.Parse(L"sum(k^2, k=1, n)", false));
  EXPECT_EQ(Text(sum.Node()->Operand2()), L"k");
  EXPECT_EQ(Text(sum.Node()->Operand3()), L"1");
  EXPECT_EQ(Text(sum.Node()->Operand4()), L"n");
}

// The variable nodes of an expression, by name: each name should have exactly one node.
class VariableNodes : public RecurseFirstSymScalarFunctional {
 public:
  bool EntersIntermediateVariables() override { return true; }
  void Apply(SymScalar& handle) override {
    if (handle.Node()->TypeCode() == ::CodeOf(NodeKind::Variable))
      nodes[handle.AsString(15)].insert(handle.Node());
  }
  std::map<CEString, std::set<const RValue*>> nodes;
};

void ExpectOneNodePerName(const SymScalar& e, const std::wstring& text) {
  VariableNodes walk;
  SymScalar copy = e;
  walk.Visit(copy);
  for (const auto& [name, nodes] : walk.nodes)
    EXPECT_EQ(nodes.size(), 1u) << name << " in " << text;
}

// The numeric values of calls whose variables occur more than once: Simpson's rule and the
// root search set the variable node of the call, which must be the node the integrand uses.
TEST(AlgebraParserVariables, ANameIsOneVariableInOneText) {
  const struct {
    const wchar_t* text;
    double want;
  } cases[] = {
      {L"integrate(t^2,t,0,3)", 9.0},          {L"integrate(t,t,1,2)+integrate(u^3,u,0,2)", 5.5},
      {L"solve(t^2=2,t)", std::sqrt(2.0)},     {L"solve(t^3-t-6,t)", 2.0},
      {L"integrate(x[1]*x[1],x[1],0,3)", 9.0}, {L"integrate(alpha*\u03b1,\u03b1,0,3)", 9.0},
  };
  for (const auto& c : cases) {
    for (bool normalize : {false, true}) {
      AlgebraParser parser(1);
      const SymScalar value = ScalarOf(parser.Parse(c.text, normalize));
      ASSERT_EQ(parser.ErrorNumber(), 0) << c.text;
      ExpectOneNodePerName(value, c.text);
      EXPECT_NEAR(value.Node()->ComputeValue().value, c.want, 1e-3) << c.text;
    }
  }
}

// Random cubics in t (fixed seed): their definite integral is Simpson's exact value, and a
// solve request finds the root put between 0 and 2, near its start 1.
TEST(AlgebraParserVariables, RandomCallsSeeEveryOccurrenceOfTheirVariable) {
  std::mt19937 random(3404);
  std::uniform_int_distribution<int> coefficient(-4, 4);
  std::uniform_real_distribution<double> inner(0.3, 1.7), outer(4.0, 6.0);
  for (int round = 0; round < 20; ++round) {
    const int a = coefficient(random), b = coefficient(random), c = coefficient(random),
              d = coefficient(random);
    const std::wstring cubic = std::to_wstring(a) + L"*t^3+(" + std::to_wstring(b) + L")*t^2+(" +
                               std::to_wstring(c) + L")*t+(" + std::to_wstring(d) + L")";
    const double lo = coefficient(random), hi = lo + 1 + round % 3;
    const auto primitive = [&](double t) {
      return a * t * t * t * t / 4 + b * t * t * t / 3 + c * t * t / 2 + d * t;
    };
    AlgebraParser parser(1);
    const std::wstring integral =
        L"integrate(" + cubic + L",t," + std::to_wstring(lo) + L"," + std::to_wstring(hi) + L")";
    const SymScalar value = ScalarOf(parser.Parse(integral, false));
    ExpectOneNodePerName(value, integral);
    const double want = primitive(hi) - primitive(lo);
    EXPECT_NEAR(value.Node()->ComputeValue().value, want, 1e-9 * std::max(1.0, std::fabs(want)))
        << integral;
    const double r = inner(random), s = -outer(random);
    const std::wstring request =
        L"solve((t-(" + std::to_wstring(r) + L"))*(t-(" + std::to_wstring(s) + L"))=0,t)";
    const SymScalar solve = ScalarOf(parser.Parse(request, false));
    EXPECT_NEAR(solve.Node()->ComputeValue().value, r, 1e-3) << request;
  }
}

}  // namespace
