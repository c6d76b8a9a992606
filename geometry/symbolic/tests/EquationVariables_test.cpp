// Tests of equation analysis: typed equations in X and Y read as lines, circles and conics.
#include "geometry/symbolic/EquationVariables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "engine/nodes/InequalityRValue.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/parser/AlgebraParser.h"
#include "engine/simplify/SymExpressionScalar.h"
#include "geometry/symbolic/SymCircle.h"
#include "geometry/symbolic/SymEllipse.h"
#include "geometry/symbolic/SymLine.h"

namespace {

// As the user types it: the parser's own X and Y, not the record's instances.
SymScalar Typed(const std::wstring& text) {
  AlgebraParser parser(1);
  const SymExpression e = parser.Parse(CEString(text.c_str()), false);
  EXPECT_EQ(parser.ErrorNumber(), 0) << std::string(text.begin(), text.end());
  return static_cast<const SymExpressionScalar*>(e.Object())->Scalar();
}

double N(const SymScalar& s) {
  return s.Value().value;
}

constexpr double kNoValue = 1e300;

// Expected results from the equation by hand: circle (D, E, F) of x² + y² + Dx + Ey + F = 0,
// line (a, b, c) of ax + by + c = 0 up to a common factor, conic (A, C, B/2, D/2, E/2, F).
struct EquationCase {
  const wchar_t* text;
  double circle[3];
  double line[3];
  double conic[6];
};

const EquationCase kEquations[] = {
    {L"X^2+Y^2=4", {0, 0, -4}, {kNoValue}, {1, 1, 0, 0, 0, -4}},
    {L"2*X^2+2*Y^2-4*X=0", {-2, 0, 0}, {kNoValue}, {2, 2, 0, -2, 0, 0}},
    {L"(X-1)^2+(Y+2)^2=9", {-2, 4, -4}, {kNoValue}, {1, 1, 0, -1, 2, -4}},
    {L"X^2+Y^2-1", {0, 0, -1}, {kNoValue}, {1, 1, 0, 0, 0, -1}},
    {L"X^2/2+Y^2/2=1", {0, 0, -2}, {kNoValue}, {0.5, 0.5, 0, 0, 0, -1}},
    {L"0.5*X^2+0.5*Y^2=2", {0, 0, -4}, {kNoValue}, {0.5, 0.5, 0, 0, 0, -2}},
    {L"X^2+2*Y^2=1", {kNoValue}, {kNoValue}, {1, 2, 0, 0, 0, -1}},
    {L"X*Y=1", {kNoValue}, {kNoValue}, {0, 0, 0.5, 0, 0, -1}},
    {L"X^2-Y^2=1", {kNoValue}, {kNoValue}, {1, -1, 0, 0, 0, -1}},
    {L"Y=X^2", {kNoValue}, {kNoValue}, {-1, 0, 0, 0, 0.5, 0}},
    {L"X=Y^2", {kNoValue}, {kNoValue}, {0, -1, 0, 0.5, 0, 0}},
    {L"(X+Y)*(X-Y+1)=3", {kNoValue}, {kNoValue}, {1, -1, 0, 0.5, 0.5, -3}},
    // Degree 0 in X: a line, not a conic.
    {L"Y=3", {kNoValue}, {0, 1, -3}, {kNoValue}},
    // Linear: a line; no X² term, so neither a circle nor a conic.
    {L"X+Y=1", {kNoValue}, {1, 1, -1}, {kNoValue}},
    {L"2*(X-3)=Y", {kNoValue}, {2, -1, -6}, {kNoValue}},
    {L"0=0", {kNoValue}, {kNoValue}, {kNoValue}},
    {L"X^3+Y^2=1", {kNoValue}, {kNoValue}, {kNoValue}},
    {L"X^2*Y+Y=0", {kNoValue}, {kNoValue}, {kNoValue}},
    {L"X*Y^2=1", {kNoValue}, {kNoValue}, {kNoValue}},
    {L"Y^3+X=0", {kNoValue}, {kNoValue}, {kNoValue}},
    // X or Y inside a function is no coefficient.
    {L"sin(X)+Y=0", {kNoValue}, {kNoValue}, {kNoValue}},
    {L"1/X+Y=0", {kNoValue}, {kNoValue}, {kNoValue}},
    {L"sqrt(X)+Y^2=1", {kNoValue}, {kNoValue}, {kNoValue}},
    {L"X^2+Y^2+sin(Y)=1", {kNoValue}, {kNoValue}, {kNoValue}},
    // Not an equation at all.
    {L"X^2+Y^2<1", {kNoValue}, {kNoValue}, {kNoValue}},
};

TEST(EquationVariables, TypedEquationsGiveCirclesLinesAndConics) {
  const EquationVariables ev(nullptr);
  for (const EquationCase& c : kEquations) {
    const std::string name(c.text, c.text + std::wcslen(c.text));
    const SymScalar eq = Typed(c.text);

    SymCircle circle(SymScalar(7), SymScalar(8), SymScalar(9));
    const bool isCircle = ev.CircleFromEquation(eq, circle);
    ASSERT_EQ(isCircle, c.circle[0] != kNoValue) << name;
    if (isCircle) {
      EXPECT_DOUBLE_EQ(N(circle.D()), c.circle[0]) << name;
      EXPECT_DOUBLE_EQ(N(circle.E()), c.circle[1]) << name;
      EXPECT_DOUBLE_EQ(N(circle.F()), c.circle[2]) << name;
    } else {
      EXPECT_EQ(N(circle.Radius()), 9) << name << ": a refused circle is left alone";
    }

    SymLine line(SymScalar(5), SymScalar(6), SymScalar(7), false);
    const bool isLine = ev.LineFromEquation(eq, line);
    ASSERT_EQ(isLine, c.line[0] != kNoValue) << name;
    if (isLine) {
      // ax + by + c = 0 is the same line for every nonzero multiple.
      const double k = N(line.A()) != 0 ? N(line.A()) / c.line[0] : N(line.B()) / c.line[1];
      EXPECT_NEAR(N(line.A()), k * c.line[0], 1e-12) << name;
      EXPECT_NEAR(N(line.B()), k * c.line[1], 1e-12) << name;
      EXPECT_NEAR(N(line.C()), k * c.line[2], 1e-12) << name;
    } else {
      EXPECT_EQ(N(line.C()), 7) << name;
    }

    SymEllipse conic(nullptr);
    const bool isConic = ev.ConicFromEquation(eq, conic);
    ASSERT_EQ(isConic, c.conic[0] != kNoValue) << name;
    if (isConic) {
      const SymScalar got[] = {conic.A11(), conic.A22(), conic.A12(),
                               conic.A13(), conic.A23(), conic.A33()};
      for (int k = 0; k < 6; ++k) EXPECT_DOUBLE_EQ(N(got[k]), c.conic[k]) << name << " #" << k;
    } else {
      EXPECT_EQ(N(conic.A33()), -1) << name << ": the unit circle stays";
    }
  }
}

// The same ax + by + c = 0 recognised whether the two sides are an equation node or already
// their difference; the record's own X and Y serve as well as typed ones.
TEST(EquationVariables, ZeroFormIsLeftMinusRight) {
  const EquationVariables ev(nullptr);
  const SymScalar left = SymScalar(3) * ev.X;
  const SymScalar right = ev.Y + SymScalar(2);
  const SymScalar eq(new EqualRValue(left, right, false, false));
  const SymScalar xy[] = {ev.X, ev.Y};
  const ZQReal at[] = {ZQReal(1), ZQReal(5)};
  EXPECT_DOUBLE_EQ(EquationVariables::ZeroForm(eq).ValueAtMany(xy, at, 2).value, 3 - (5 + 2));
  for (const SymScalar& form : {eq, left - right}) {
    SymScalar a, b, c;
    ASSERT_TRUE(ev.LineCoefficients(EquationVariables::ZeroForm(form), a, b, c));
    EXPECT_DOUBLE_EQ(N(a), 3);
    EXPECT_DOUBLE_EQ(N(b), -1);
    EXPECT_DOUBLE_EQ(N(c), -2);
  }
  // Not an equation: the expression itself.
  EXPECT_EQ(EquationVariables::ZeroForm(left).Node(), left.Node());
}

// Coefficients that are expressions in other symbols: the circle divides by the common X² and
// Y² coefficient, whatever its form, once its difference from the Y² coefficient expands to 0.
TEST(EquationVariables, SymbolicCoefficients) {
  const EquationVariables ev(nullptr);
  const SymScalar a(std::wstring(L"a"), ZQReal(4), true);
  const SymScalar X = ev.X, Y = ev.Y;
  // a x² + (a + 1 - 1) y² - 2x + 3a = 0: D = -2/a, E = 0, F = 3.
  const SymScalar eq =
      a * X * X + (a + SymScalar(1) - SymScalar(1)) * Y * Y - SymScalar(2) * X + SymScalar(3) * a;
  SymCircle circle;
  ASSERT_TRUE(ev.CircleFromEquation(eq, circle));
  for (double av : {4.0, -0.5, 1e6}) {
    EXPECT_DOUBLE_EQ(circle.D().ValueAt(a, ZQReal(av)).value, -2 / av) << av;
    EXPECT_DOUBLE_EQ(circle.E().ValueAt(a, ZQReal(av)).value, 0) << av;
    EXPECT_DOUBLE_EQ(circle.F().ValueAt(a, ZQReal(av)).value, 3) << av;
  }
  // An X² coefficient that depends on Y is no conic; one in a alone is.
  SymEllipse conic(nullptr);
  EXPECT_FALSE(ev.ConicFromEquation(a * Y * X * X + Y, conic));
  ASSERT_TRUE(ev.ConicFromEquation(a * X * X + a * X * Y + Y, conic));
  EXPECT_DOUBLE_EQ(conic.A12().ValueAt(a, ZQReal(3)).value, 1.5);
  EXPECT_DOUBLE_EQ(conic.A23().ValueAt(a, ZQReal(3)).value, 0.5);
  // A line whose X coefficient is a parameter.
  SymLine line;
  ASSERT_TRUE(ev.LineFromEquation(a * X - Y + a * a, line));
  EXPECT_DOUBLE_EQ(line.A().ValueAt(a, ZQReal(-2)).value, -2);
  EXPECT_DOUBLE_EQ(line.C().ValueAt(a, ZQReal(-2)).value, 4);
}

// Generated circles k((x - cx)² + (y - cy)²) = k r² at several scales keep their centre and
// radius; generated products of two lines give the conic whose form agrees with the product
// at every point.
TEST(EquationVariables, GeneratedCirclesAndConics) {
  const EquationVariables ev(nullptr);
  const SymScalar X = ev.X, Y = ev.Y;
  std::mt19937 rng(29);
  std::uniform_int_distribution<int> small(-9, 9);
  for (int i = 0; i < 40; ++i) {
    const double scale = std::pow(10.0, i % 5 - 2);
    const double cx = small(rng) * scale, cy = small(rng) * scale;
    const double r = (std::abs(small(rng)) + 1) * scale;
    int k = small(rng);
    if (k == 0) k = 3;
    const SymScalar K(k);
    const SymScalar dx = X - SymScalar(ZQReal(cx)), dy = Y - SymScalar(ZQReal(cy));
    const SymScalar R{ZQReal(r)};
    const SymScalar eq(new EqualRValue(K * (dx * dx + dy * dy), K * R * R, false, false));
    SymCircle circle;
    ASSERT_TRUE(ev.CircleFromEquation(eq, circle)) << i;
    const double tol = 1e-9 * std::max(1.0, std::abs(cx) + std::abs(cy) + r);
    EXPECT_NEAR(N(circle.CenterPoint().GetX()), cx, tol) << i;
    EXPECT_NEAR(N(circle.CenterPoint().GetY()), cy, tol) << i;
    EXPECT_NEAR(N(circle.Radius()), r, tol) << i;
  }
  std::uniform_real_distribution<double> point(-3, 3);
  for (int i = 0; i < 40; ++i) {
    int c[6];
    for (int& v : c) v = small(rng);
    if (c[0] == 0) c[0] = 2;
    if (c[4] == 0) c[4] = -1;
    const SymScalar l1 = SymScalar(c[0]) * X + SymScalar(c[1]) * Y + SymScalar(c[2]);
    const SymScalar l2 = SymScalar(c[3]) * X + SymScalar(c[4]) * Y + SymScalar(c[5]);
    const int t = small(rng);
    const SymScalar eq(new EqualRValue(l1 * l2, SymScalar(t), false, false));
    SymEllipse q(nullptr);
    ASSERT_TRUE(ev.ConicFromEquation(eq, q)) << i;
    const SymScalar xy[] = {X, Y};
    for (int j = 0; j < 5; ++j) {
      const double x = point(rng), y = point(rng);
      const ZQReal at[] = {ZQReal(x), ZQReal(y)};
      const double want = (c[0] * x + c[1] * y + c[2]) * (c[3] * x + c[4] * y + c[5]) - t;
      const double form = N(q.A11()) * x * x + 2 * N(q.A12()) * x * y + N(q.A22()) * y * y +
                          2 * N(q.A13()) * x + 2 * N(q.A23()) * y + N(q.A33());
      EXPECT_NEAR(form, want, 1e-9 * (1 + std::abs(want))) << i;
      EXPECT_NEAR(EquationVariables::ZeroForm(eq).ValueAtMany(xy, at, 2).value, want,
                  1e-9 * (1 + std::abs(want)));
    }
  }
}

// A tree deeper than the engine's walks follow makes the expansion give up: the analyses answer
// false instead of throwing.
TEST(EquationVariables, RunawayExpansionIsRefused) {
  const EquationVariables ev(nullptr);
  SymScalar deep = ev.Y;
  for (int i = 0; i < 6000; ++i) deep = sin(deep);
  const SymScalar p = ev.X * ev.X + deep;
  SymScalar a, b, c, d, e, f;
  EXPECT_FALSE(ev.ConicCoefficients(p, a, c, b, d, e, f));
  EXPECT_FALSE(ev.LineCoefficients(ev.X + deep, a, b, c));
  SymCircle circle;
  EXPECT_FALSE(ev.CircleFromEquation(p + ev.Y * ev.Y, circle));
  SymEllipse conic(nullptr);
  EXPECT_FALSE(ev.ConicFromEquation(p, conic));
}

}  // namespace

namespace {

// A typed conic is a conic of its own kind, placed where the equation puts it.
TEST(EquationVariables, TypedConicsAreConicsOfTheirKind) {
  const EquationVariables ev(nullptr);
  const SymScalar X = ev.X, Y = ev.Y;
  struct KindCase {
    SymScalar equation;
    SymCanonicalConic kind;
    double cx, cy;  // centre, or a parabola's vertex
  };
  const SymScalar one(1), two(2), four(4);
  // (x - 1)²/4 + (y + 2)² = 1; x·y = 1; y = x² + 1.
  const KindCase kCases[] = {
      {(X - one) * (X - one) / four + (Y + two) * (Y + two) - one, SymCanonicalConic::Ellipse, 1,
       -2},
      {X * Y - one, SymCanonicalConic::Hyperbola, 0, 0},
      {Y - X * X - one, SymCanonicalConic::Parabola, 0, 1},
  };
  for (const KindCase& c : kCases) {
    SymEllipse conic(nullptr);
    ASSERT_TRUE(ev.ConicFromEquation(c.equation, conic));
    EXPECT_TRUE(conic.IsDefined());
    EXPECT_FALSE(conic.IsGeometric());
    EXPECT_EQ(conic.Kind(), c.kind);
    EXPECT_NEAR(N(conic.CenterPoint().GetX()), c.cx, 1e-12);
    EXPECT_NEAR(N(conic.CenterPoint().GetY()), c.cy, 1e-12);
  }
}

}  // namespace

namespace {

// Equations read today, with integer, rational, variable and ordinary real coefficients.
const wchar_t* const kTodaysEquations[] = {
    L"2*X-3*Y=6",
    L"X/3+Y/2=1",
    L"0.5*X-1.25*Y=2.5",
    L"a*X+Y=a^2",
    L"Y=0.75",
    L"X^2+Y^2=4",
    L"(X-1/2)^2+(Y+2/3)^2=9/4",
    L"2.5*X^2+2.5*Y^2-5*X=1.5",
    L"a*X^2+a*Y^2=1",
    L"X^2/2.0+0.5*Y^2=1",
    L"X^2+4*Y^2-2*X=3",
    L"X^2/9+Y^2/4=1",
    L"0.25*X^2+Y^2=1",
    L"X^2-Y^2=1",
    L"X*Y=1.5",
    L"X^2/4-Y^2/2.5=1",
    L"Y=X^2",
    L"Y=0.5*X^2-1.5*X",
    L"X=Y^2/3+1",
    L"a*X^2+X*Y+Y=0",
    L"(X+Y)*(X-Y+1)=3",
    L"1.5*(X-0.5)^2+(Y-2.25)^2=1",
};

// Every coefficient of the three readings, valued at a few values of the variable a.
std::vector<double> Readings(const EquationVariables& ev, const SymScalar& eq, const SymScalar& a) {
  std::vector<SymScalar> parts;
  SymCircle circle;
  parts.push_back(SymScalar(ev.CircleFromEquation(eq, circle) ? 1 : 0));
  for (const SymScalar& s : {circle.D(), circle.E(), circle.F()}) parts.push_back(s);
  SymLine line;
  parts.push_back(SymScalar(ev.LineFromEquation(eq, line) ? 1 : 0));
  for (const SymScalar& s : {line.A(), line.B(), line.C()}) parts.push_back(s);
  SymEllipse conic(nullptr);
  parts.push_back(SymScalar(ev.ConicFromEquation(eq, conic) ? 1 : 0));
  for (const SymScalar& s :
       {conic.A11(), conic.A22(), conic.A12(), conic.A13(), conic.A23(), conic.A33()})
    parts.push_back(s);
  std::vector<double> out;
  for (const SymScalar& s : parts)
    for (const double av : {3.0, -0.5}) out.push_back(s.ValueAt(a, ZQReal(av)).value);
  return out;
}

// Reading an equation through stand-ins for its reals gives today's equations the coefficients
// the plain reading gives, to the last bit.
TEST(EquationVariables, StandInsReadTodaysEquationsAsThePlainReadingDoes) {
  const SymScalar a(std::wstring(L"a"), ZQReal(3), true);
  EquationVariables standIns(nullptr), plain(nullptr);
  plain.standInReals = false;
  for (const wchar_t* text : kTodaysEquations) {
    SymScalar eq;
    Typed(text).Substitute(eq, SymScalar(std::wstring(L"a"), ZQReal(0), false), a, false);
    const std::vector<double> want = Readings(plain, eq, a);
    EXPECT_EQ(Readings(standIns, eq, a), want) << std::string(text, text + std::wcslen(text));
    EXPECT_TRUE(want[0] == 1 || want[8] == 1 || want[16] == 1)
        << std::string(text, text + std::wcslen(text)) << " is read today";
  }
}

}  // namespace
