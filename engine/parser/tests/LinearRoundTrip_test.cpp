// Round trip of the linear syntax: expressions built in code, printed, read back and compared.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <random>
#include <vector>

#include "engine/core/ZQReal.h"
#include "engine/nodes/ListRValue.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/SymScalarList.h"
#include "engine/nodes/UnaryRValue.h"
#include "engine/parser/AlgebraParser.h"
#include "engine/parser/ParseMathMLContent.h"
#include "engine/parser/tests/support/ParserTestSupport.h"

namespace {

// The expression's value with each variable replaced by a number, by name: the expressions
// built here and the ones read back have variable nodes of their own.
double ValueByName(const SymScalar& expression, const std::map<CEString, double>& values) {
  SymScalar bound = expression;
  for (const auto& [name, value] : values)
    bound = bound.Substitute(Var(name), SymScalar(ZQReal(value)), false);
  return bound.ValueAtMany(nullptr, nullptr, 0).value;
}

struct RoundTripCase {
  const char* what;
  std::function<SymScalar()> build;
  // Whether the normalised form's text reads back, normalised, as the same text.
  bool canonical;
};

SymScalar X() {
  return Var(L"x");
}
SymScalar Y() {
  return Var(L"y");
}

const RoundTripCase kRoundTripCases[] = {
    {"polynomial", [] { return pow(X(), SymScalar(3)) - SymScalar(2) * X() * Y() + SymScalar(7); },
     true},
    {"quotient", [] { return (X() + SymScalar(1)) / (Y() * Y() + SymScalar(2)); }, true},
    {"nested powers", [] { return pow(X(), pow(Y(), SymScalar(2))); }, true},
    {"negations", [] { return -(X() - (-Y())); }, true},
    {"rational", [] { return X() * (SymScalar(3) / SymScalar(4)); }, true},
    {"real", [] { return X() * SymScalar(ZQReal(0.125)) + SymScalar(ZQReal(2.5)); }, true},
    {"big integer",
     [] { return X() * SymScalar(1000000) * SymScalar(1000000) * SymScalar(1000000); }, true},
    {"elementary",
     [] {
       return sin(X()) * cos(Y()) + tan(X() / SymScalar(3)) + exp(-X()) +
              log(Y() * Y() + SymScalar(1));
     },
     true},
    {"hyperbolic", [] { return cosh(X()) - sinh(Y()) * tanh(X() + Y()); }, true},
    {"inverse",
     [] { return asin(X() / SymScalar(2)) + acos(Y() / SymScalar(3)) + atan(X() * Y()); }, true},
    {"inverse hyperbolic",
     [] { return asinh(X()) + atanh(Y() / SymScalar(4)) + acosh(X() * X() + SymScalar(2)); }, true},
    {"roots and rounding",
     [] {
       return sqrt(X() * X() + SymScalar(1)) + abs(Y()) * signum(X()) + floor(Y()) - ceil(X());
     },
     true},
    {"constants", [] { return Pi() * X() + exp(SymScalar(1)); }, true},
    {"two-argument arc tangent", [] { return atan2(Y(), X()); }, false},
};

TEST(LinearRoundTrip, PrintedTextsReadBackToTheSameExpression) {
  AlgebraParser parser(1);
  std::mt19937 random(17);
  std::uniform_real_distribution<double> coordinate(0.2, 0.9);
  for (const RoundTripCase& c : kRoundTripCases) {
    const SymScalar built = c.build();
    const CEString text = Text(built);
    const SymExpression read = parser.Parse(text, false);
    ASSERT_EQ(parser.ErrorNumber(), 0) << c.what << ": " << text;
    const SymScalar back = ScalarOf(read);
    if (c.canonical) {
      const CEString normal = Text(built.Node()->NormalizeDeep());
      EXPECT_EQ(Text(parser.Parse(normal, true)), normal) << c.what;
    }
    for (int i = 0; i < 5; ++i) {
      const std::map<CEString, double> at = {{L"x", coordinate(random)},
                                             {L"y", coordinate(random)}};
      const double want = ValueByName(built, at);
      const double got = ValueByName(back, at);
      ASSERT_TRUE(std::isfinite(want)) << c.what;
      EXPECT_NEAR(got, want, 1e-12 * (1 + std::fabs(want))) << c.what << ": " << text;
    }
  }
}

// atan2(y, x) printed in the linear syntax, and its explicit form (what the targets without a
// two-argument arc tangent print) in the linear syntax and in content MathML, read back by the
// parser and the MathML reader: the same angle at points of all four quadrants and the axes.
TEST(LinearRoundTrip, TheTwoArgumentArcTangentKeepsItsQuadrant) {
  struct Point {
    double x, y;
  };
  // The explicit form holds on the negative x axis and next to it.
  std::vector<Point> points = {{1, 2}, {-1, 2},    {-1, -2},    {1, -2},    {0, 3},     {0, -3},
                               {3, 0}, {-1e-3, 1}, {-1e-3, -1}, {-5, 1e-2}, {-5, -1e-2}};
  std::mt19937 random(3406);
  std::uniform_real_distribution<double> coordinate(-4.0, 4.0);
  for (int i = 0; i < 40; ++i) points.push_back({coordinate(random), coordinate(random)});
  const SymScalar angle = atan2(Y(), X());
  const auto& node = static_cast<const ATan2RValue&>(*angle.Node());
  AlgebraParser parser(1);
  const CEString linear = Text(angle);
  EXPECT_EQ(linear, L"arctan(y,x)");
  const SymScalar read = ScalarOf(parser.Parse(linear, false));
  ASSERT_EQ(parser.ErrorNumber(), 0) << linear;
  const CEString explicitText = Text(node.ExplicitForm());
  const SymScalar readExplicit = ScalarOf(parser.Parse(explicitText, false));
  ASSERT_EQ(parser.ErrorNumber(), 0) << explicitText;
  const CEString mathml = L"<math>" + angle.ToMathMLContent(MathMLContentOptions{}) + L"</math>";
  SymExpression fromMathML;
  ASSERT_TRUE(ParseMathMLContent(fromMathML, mathml, false));
  for (const Point& p : points) {
    const std::map<CEString, double> at = {{L"x", p.x}, {L"y", p.y}};
    const double want = std::atan2(p.y, p.x);
    EXPECT_NEAR(ValueByName(read, at), want, 1e-12) << p.x << ", " << p.y;
    EXPECT_NEAR(ValueByName(readExplicit, at), want, 1e-9)
        << explicitText << " at " << p.x << ", " << p.y;
    EXPECT_NEAR(ValueByName(ScalarOf(fromMathML), at), want, 1e-9) << p.x << ", " << p.y;
  }
}

TEST(LinearRoundTrip, ListsAndSubscriptsReadBack) {
  AlgebraParser parser(1);
  SymScalarList inner;
  inner.Append(X());
  inner.Append(SymScalar(2));
  SymScalarList outer;
  outer.Append(SymScalar(new ListRValue(inner)));
  outer.Append(Var(L"a[1]") + Var(L"b[k]"));
  outer.Append(SymScalar(new ListRValue(SymScalarList())));
  const SymScalar list(new ListRValue(outer));
  const CEString text = Text(list);
  const SymExpression read = parser.Parse(text, false);
  ASSERT_EQ(parser.ErrorNumber(), 0) << text;
  EXPECT_EQ(CodeOf(read), ::CodeOf(NodeKind::List));
  EXPECT_EQ(Text(read), text);
}

}  // namespace
