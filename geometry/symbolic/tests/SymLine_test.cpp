// Tests of symbolic lines: lines through points, their measurements, numeric forms and equations.
#include "geometry/symbolic/SymLine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/SymScalarList.h"
#include "geometry/numeric/s_line.h"

namespace {

SymScalar LineVar(const wchar_t* name, double value) {
  return SymScalar(std::wstring(name), ZQReal(value), false);
}

double LineValue(const SymScalar& s) {
  return s.Value().value;
}

// a·x + b·y + c at a numeric point.
double Residual(const SymLine& l, double x, double y) {
  return LineValue(l.A()) * x + LineValue(l.B()) * y + LineValue(l.C());
}

// The side of an equation evaluated at X = x, Y = y.
// The equation's own fresh variables are found by name: each equation makes its own.
double SideAt(const SymScalar& side, double x, double y) {
  OrderedSymScalarList found;
  side.CollectVariables(found);
  SymScalar vars[2];
  ZQReal values[2];
  int count = 0;
  for (SymScalar* v = found.Rewind(); v; v = found.Next()) {
    const CEString name = v->AsString(15);
    if (name != L"X" && name != L"Y") continue;
    vars[count] = *v;
    values[count++] = ZQReal(name == L"X" ? x : y);
  }
  return side.ValueAtMany(vars, values, count).value;
}

TEST(SymLine, TheDefaultLineIsTheYAxis) {
  const SymLine l;
  EXPECT_TRUE(l.A().IsOne());
  EXPECT_TRUE(l.B().IsZero());
  EXPECT_TRUE(l.C().IsZero());
  EXPECT_EQ(l.Normal().Representation().Kind(), SymBaseVector::kCartesian);
}

TEST(SymLine, ALineThroughAPointHoldsItForEveryKindOfNormal) {
  const SymPoint p(LineVar(L"px", 2.5), LineVar(L"py", -1.25));
  const SymVector normals[] = {
      SymVector(LineVar(L"a", 3.0), LineVar(L"b", -4.0), false),
      SymVector(LineVar(L"a", 0.6), LineVar(L"b", 0.8), true),
      SymVector(std::make_unique<SymPolarVector>(LineVar(L"r", 2.0), LineVar(L"t", 2.1)))};
  for (const SymVector& n : normals) {
    const SymLine l(n, p);
    EXPECT_NEAR(Residual(l, 2.5, -1.25), 0.0, 1e-12) << n.Representation().Kind();
    // Signed distance: a point moved by d along the unit normal is d away, on the positive side.
    const double len = LineValue(n.Length());
    const SymPoint q(SymScalar(ZQReal(2.5 + 0.75 * LineValue(n.GetX()) / len)),
                     SymScalar(ZQReal(-1.25 + 0.75 * LineValue(n.GetY()) / len)));
    EXPECT_NEAR(LineValue(SignedDistance(q, l)), 0.75, 1e-12);
    EXPECT_NEAR(LineValue(SignedDistance(p, l)), 0.0, 1e-12);
    // The foot from the origin lies on the line and along the normal.
    const SymPoint foot = l.ClosestPointToOrigin();
    EXPECT_NEAR(Residual(l, LineValue(foot.GetX()), LineValue(foot.GetY())), 0.0, 1e-12);
    EXPECT_NEAR(LineValue(CrossProduct(foot, n)), 0.0, 1e-12);
  }
}

TEST(SymLine, AUnitNormalIsNeverDividedBy) {
  SymLine l(LineVar(L"a", 0.6), LineVar(L"b", 0.8), LineVar(L"c", -2.0), true);
  EXPECT_TRUE(l.Normal().Length().IsOne());
  const SymPoint p(SymScalar(1), SymScalar(1));
  EXPECT_EQ(SignedDistance(p, l).Node()->TypeCode(), CodeOf(NodeKind::Sum));
  const SymScalar c = l.C();
  l.Normalize();
  EXPECT_EQ(l.C().Node(), c.Node());

  SymLine m(SymScalar(3), SymScalar(4), SymScalar(10), false);
  m.Normalize();
  EXPECT_NEAR(LineValue(m.A()), 0.6, 1e-15);
  EXPECT_NEAR(LineValue(m.B()), 0.8, 1e-15);
  EXPECT_NEAR(LineValue(m.C()), 2.0, 1e-15);
}

TEST(SymLine, NegatedLinesAreCartesianAndTheSameSet) {
  const SymLine l(SymVector(std::make_unique<SymPolarVector>(SymScalar(2), LineVar(L"t", 0.4))),
                  SymScalar(3));
  const SymLine n = l.Negated();
  EXPECT_EQ(n.Normal().Representation().Kind(), SymBaseVector::kCartesian);
  EXPECT_NEAR(LineValue(n.A()), -LineValue(l.A()), 1e-15);
  EXPECT_NEAR(LineValue(n.B()), -LineValue(l.B()), 1e-15);
  EXPECT_NEAR(LineValue(n.C()), -3.0, 1e-15);
}

TEST(SymLine, PointsAlongTheLine) {
  const SymLine l(SymScalar(1), SymScalar(0), SymScalar(-2), false);
  struct Case {
    int t;
    double x, y;
  };
  for (const Case& c : {Case{0, 2, 0}, Case{1, 2, -1}, Case{-3, 2, 3}}) {
    SymScalar x, y;
    l.PointAt(SymScalar(c.t), x, y);
    EXPECT_NEAR(LineValue(x), c.x, 1e-15) << c.t;
    EXPECT_NEAR(LineValue(y), c.y, 1e-15) << c.t;
  }
  const SymLine skew(LineVar(L"a", 2.0), LineVar(L"b", -1.0), LineVar(L"c", 5.0), false);
  for (double t : {-2.0, 0.5, 7.0}) {
    SymScalar x, y;
    skew.PointAt(SymScalar(ZQReal(t)), x, y);
    EXPECT_NEAR(Residual(skew, LineValue(x), LineValue(y)), 0.0, 1e-12) << t;
  }
}

TEST(SymLine, NumericFormsAndAngles) {
  SymLine l(SymVector(std::make_unique<SymPolarVector>(LineVar(L"r", 1.0), LineVar(L"t", 0.0))),
            LineVar(L"c", 0.0));
  l.SetNumericValues(s_line(ZQReal(0.0), ZQReal(-3.0), ZQReal(6.0)));
  EXPECT_NEAR(LineValue(l.A()), 0.0, 1e-15);
  EXPECT_NEAR(LineValue(l.B()), -3.0, 1e-15);
  EXPECT_NEAR(LineValue(l.Angle()), 1.5 * M_PI, 1e-15);
  const s_line n = l.ToNumericNormalized();
  EXPECT_NEAR(n.normal.y.value, -1.0, 1e-15);
  EXPECT_NEAR(n.c.value, 2.0, 1e-15);
  // A zero normal gives infinite coefficients, not a division fault.
  const s_line zero =
      SymLine(SymScalar(0), SymScalar(0), SymScalar(1), false).ToNumericNormalized();
  EXPECT_TRUE(zero.c.IsInfinite());

  const SymLine a(SymScalar(1), SymScalar(0), SymScalar(0), false),
      b(SymScalar(0), SymScalar(-1), SymScalar(0), false);
  EXPECT_NEAR(LineValue(AngleBetween(a, b)), -M_PI / 2, 1e-15);
  EXPECT_NEAR(LineValue(b.Angle()), 1.5 * M_PI, 1e-15);
}

TEST(SymLine, EquationsHoldOnTheLine) {
  struct Case {
    SymScalar a, b, c;
  };
  const Case cases[] = {{SymScalar(2), SymScalar(0), SymScalar(-4)},
                        {SymScalar(1), SymScalar(1), SymScalar(-1)},
                        {LineVar(L"a", 3.0), LineVar(L"b", -2.0), LineVar(L"c", 0.5)}};
  for (const Case& c : cases) {
    const SymLine l(c.a, c.b, c.c, false);
    const SymScalar implicit = l.Equation(false);
    ASSERT_EQ(implicit.Node()->TypeCode(), CodeOf(NodeKind::Equal));
    EXPECT_TRUE(implicit.Node()->Operand2().IsZero());
    const SymScalar solved = l.Equation(true);
    ASSERT_EQ(solved.Node()->TypeCode(), CodeOf(NodeKind::Equal));
    EXPECT_NEAR(LineValue(solved), 0.0, 0.0);
    // Points of the line satisfy both forms.
    for (double t : {-1.0, 0.0, 2.0}) {
      SymScalar x, y;
      l.PointAt(SymScalar(ZQReal(t)), x, y);
      EXPECT_NEAR(SideAt(implicit.Node()->Operand1(), LineValue(x), LineValue(y)), 0.0, 1e-12);
      EXPECT_NEAR(SideAt(solved.Node()->Operand1(), LineValue(x), LineValue(y)) -
                      SideAt(solved.Node()->Operand2(), LineValue(x), LineValue(y)),
                  0.0, 1e-12);
    }
  }
  // b exactly zero solves for X; b the constant one for Y.
  EXPECT_EQ(SymLine(SymScalar(2), SymScalar(0), SymScalar(-4), false)
                .SolvedEquation()
                .Node()
                ->Operand1()
                .AsString(15),
            L"X");
  EXPECT_EQ(SymLine(SymScalar(1), SymScalar(1), SymScalar(-1), false)
                .SolvedEquation()
                .Node()
                ->Operand1()
                .AsString(15),
            L"Y");
  // A b that is numerically but not symbolically zero keeps both forms under a zero test.
  const SymLine nearly(SymScalar(1), LineVar(L"b", 1e-9), SymScalar(-2), false);
  EXPECT_EQ(nearly.SolvedEquation().Node()->TypeCode(), CodeOf(NodeKind::IfZero));
}

TEST(SymPointDistance, DistanceBetweenPoints) {
  const SymPoint a(LineVar(L"x", 1.0), LineVar(L"y", 2.0)), b(SymScalar(4), SymScalar(6));
  EXPECT_NEAR(LineValue(Distance(a, b)), 5.0, 1e-15);
  EXPECT_NEAR(LineValue(Distance(a, a)), 0.0, 0.0);
}

}  // namespace
