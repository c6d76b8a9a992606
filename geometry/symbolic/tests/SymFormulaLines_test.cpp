// Tests of the line formulas: parallels, lines at an angle or along a direction, free offsets
// and free angles, judged by distances and angles computed independently.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/nodes/RVVariable.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/numeric/s_vector.h"
#include "geometry/symbolic/SymBaseVector.h"
#include "geometry/symbolic/SymFormula.h"
#include "geometry/symbolic/SymVariableContext.h"

namespace {

double FormulaLinesValue(const SymScalar& s) {
  return s.Value().value;
}

// A fresh symbol, not an expression.
bool FormulaLinesIsSymbol(const SymScalar& s) {
  return dynamic_cast<const RVVariable*>(s.Node()) != nullptr;
}

SymScalar R(double v) {
  return SymScalar(ZQReal(v));
}

SymLine Cartesian(double a, double b, double c) {
  return SymLine(R(a), R(b), R(c), false);
}

double SignedDistance(const SymLine& l, double x, double y) {
  const double a = FormulaLinesValue(l.A()), b = FormulaLinesValue(l.B());
  return (a * x + b * y + FormulaLinesValue(l.C())) / std::hypot(a, b);
}

class SymFormulaLines : public ::testing::Test {
 protected:
  SymVariableContext context{nullptr};
  SymFormula formulas{&context};
};

TEST_F(SymFormulaLines, ParallelLineLiesOnTheNormalsSide) {
  // 3x + 4y = 0 moved 2 along its normal of length 5: 3x + 4y - 10 = 0.
  const SymLine l = formulas.ParallelLine(Cartesian(3, 4, 0), SymScalar(2));
  EXPECT_DOUBLE_EQ(FormulaLinesValue(l.A()), 3);
  EXPECT_DOUBLE_EQ(FormulaLinesValue(l.B()), 4);
  EXPECT_DOUBLE_EQ(FormulaLinesValue(l.C()), -10);
  // The origin lies 2 on the side opposite the normal.
  EXPECT_NEAR(SignedDistance(l, 0, 0), -2, 1e-12);
}

struct AngleCase {
  double a, b, c;  // the given line
  double angle;
  double px, py;
  double d;
};
const AngleCase kAngles[] = {
    {0, 1, -1, 0, 3, 1, 0.5},         {0, 1, -1, M_PI / 2, 3, 1, -2},
    {3, 4, 5, M_PI / 6, -1, 2, 1.25}, {1, -1, 0, -2.5, 1e3, -2e3, 40},
    {2, 0, 7, M_PI, 0.1, 0.2, 0},
};

TEST_F(SymFormulaLines, LineAtAngleTurnsTheNormalAndKeepsThePointAtTheDistance) {
  for (const AngleCase& k : kAngles) {
    const SymLine given = Cartesian(k.a, k.b, k.c);
    const SymPoint p(R(k.px), R(k.py));
    const SymLine through = formulas.LineAtAngleThroughPoint(given, R(k.angle), p);
    const SymLine at = formulas.LineAtAngleAtDistance(given, R(k.angle), p, R(k.d));
    // The normal (a, b) turned anticlockwise by the angle.
    const double nx = k.a * std::cos(k.angle) - k.b * std::sin(k.angle);
    const double ny = k.a * std::sin(k.angle) + k.b * std::cos(k.angle);
    for (const SymLine* l : {&through, &at}) {
      EXPECT_NEAR(FormulaLinesValue(l->A()), nx, 1e-9) << k.angle;
      EXPECT_NEAR(FormulaLinesValue(l->B()), ny, 1e-9) << k.angle;
    }
    const double scale = std::max(1.0, std::hypot(k.px, k.py));
    EXPECT_NEAR(SignedDistance(through, k.px, k.py) / scale, 0, 1e-12);
    EXPECT_NEAR(SignedDistance(at, k.px, k.py) / scale, k.d / scale, 1e-12);
  }
}

TEST_F(SymFormulaLines, QuarterTurnGivesThePerpendicularNormal) {
  const SymLine l =
      formulas.LineAtAngleThroughPoint(Cartesian(3, 4, 0), Pi() / SymScalar(2), SymPoint());
  EXPECT_NEAR(FormulaLinesValue(l.A()), -4, 1e-12);
  EXPECT_NEAR(FormulaLinesValue(l.B()), 3, 1e-12);
}

TEST_F(SymFormulaLines, FreeOffsetIsAFreshDistanceSymbolCarryingTheScaledConstant) {
  // A normal of length 5 turned stays of length 5: the symbol carries 5 c0.
  const SymLine l = formulas.LineAtAngleWithFreeOffset(Cartesian(3, 4, 0), R(0.3), ZQReal(-2));
  EXPECT_TRUE(FormulaLinesIsSymbol(l.C()));
  EXPECT_NEAR(FormulaLinesValue(l.C()), -10, 1e-12);
  const SymLine along = formulas.LineAlongWithFreeOffset(SymVector(R(0), R(2), false), ZQReal(1.5));
  // Along (0, 2): the normal (-2, 0), not normalised.
  EXPECT_NEAR(FormulaLinesValue(along.A()), -2, 1e-12);
  EXPECT_NEAR(FormulaLinesValue(along.B()), 0, 1e-12);
  EXPECT_TRUE(FormulaLinesIsSymbol(along.C()));
  EXPECT_NEAR(FormulaLinesValue(along.C()), 3, 1e-12);
  EXPECT_NE(l.C().AsString(15), along.C().AsString(15));
}

TEST_F(SymFormulaLines, LineAlongADirectionKeepsThePointAtTheDistance) {
  const SymVector v(std::make_unique<SymPolarVector>(R(3), R(2.0)));
  const SymLine l = formulas.LineAlongAtDistance(v, SymPoint(R(1), R(-4)), R(2.5));
  EXPECT_NEAR(std::hypot(FormulaLinesValue(l.A()), FormulaLinesValue(l.B())), 1, 1e-12);
  // The normal is the direction turned a quarter turn anticlockwise.
  EXPECT_NEAR(FormulaLinesValue(l.A()), std::cos(2.0 + M_PI / 2), 1e-12);
  EXPECT_NEAR(FormulaLinesValue(l.B()), std::sin(2.0 + M_PI / 2), 1e-12);
  EXPECT_NEAR(SignedDistance(l, 1, -4), 2.5, 1e-12);
}

TEST_F(SymFormulaLines, FreeAngleIsAFreshThetaCarryingTheNormalsDirection) {
  struct Case {
    double nx, ny, want;
  };
  const Case cases[] = {{1, 0, 0}, {0, -1, 3 * M_PI / 2}, {-1, -1, 5 * M_PI / 4}, {0, 2, M_PI / 2}};
  for (const Case& k : cases) {
    const SymLine through =
        formulas.LineThroughPointWithFreeAngle(SymPoint(R(2), R(3)), s_vector(k.nx, k.ny));
    const SymScalar theta = through.Normal().Angle();
    EXPECT_TRUE(FormulaLinesIsSymbol(theta));
    EXPECT_NEAR(FormulaLinesValue(theta), k.want, 1e-12);
    EXPECT_NEAR(SignedDistance(through, 2, 3), 0, 1e-12);
    const SymLine at =
        formulas.LineAtDistanceWithFreeAngle(SymPoint(R(2), R(3)), R(-1.5), s_vector(k.nx, k.ny));
    EXPECT_NEAR(SignedDistance(at, 2, 3), -1.5, 1e-12);
  }
}

// A common tangent: unit normal, the two signed distances, and the branch fixing on which side of
// p2 - p1 the normal turns (a positive branch: anticlockwise).
TEST_F(SymFormulaLines, LineAtDistancesFromTwoPointsMeetsBothDistances) {
  struct Case {
    double x1, y1, d1, x2, y2, d2;
  };
  const Case cases[] = {{0, 0, 1, 5, 0, 1},          {1, 2, 2, -3, 4, -1},
                        {-2, -1, 0.5, 3, 3, 0},      {0, 0, 0, 0, 7, 0},
                        {4, 1, -3, 10, 2, 1},        {1e3, 2e3, 1e2, -4e3, 0, 5e2},
                        {1e-3, 0, 0, 0, 2e-3, -1e-3}};
  for (const Case& k : cases) {
    for (const int branch : {1, -1}) {
      int status = 7;
      const SymLine l = formulas.LineAtDistancesFromTwoPoints(
          SymPoint(R(k.x1), R(k.y1)), R(k.d1), SymPoint(R(k.x2), R(k.y2)), R(k.d2), branch, status);
      EXPECT_EQ(status, 0);
      const double a = FormulaLinesValue(l.A()), b = FormulaLinesValue(l.B()),
                   c = FormulaLinesValue(l.C());
      const double size = std::hypot(k.x2 - k.x1, k.y2 - k.y1);
      EXPECT_NEAR(std::hypot(a, b), 1, 1e-12);
      EXPECT_NEAR(a * k.x1 + b * k.y1 + c, k.d1, 1e-12 * size);
      EXPECT_NEAR(a * k.x2 + b * k.y2 + c, k.d2, 1e-12 * size);
      const double turn = -(k.y2 - k.y1) * a + (k.x2 - k.x1) * b;
      EXPECT_GT(turn * branch, 0) << k.x1 << " " << k.y1 << " branch " << branch;
    }
  }
}

// Through two points: the quarter turn of p2 - p1 (of p1 - p2 for a negative branch), of
// length 1 when the points' distance is known; along a known direction angle, polar.
TEST_F(SymFormulaLines, LineThroughTwoPointsTurnsTheirDifference) {
  const SymPoint p1(R(1), R(-2)), p2(R(4), R(2));
  for (const int branch : {1, -1}) {
    const SymLine plain = formulas.LineThroughTwoPoints(p1, p2, branch, R(0), false, R(0), false);
    EXPECT_DOUBLE_EQ(FormulaLinesValue(plain.A()), -4.0 * branch);
    EXPECT_DOUBLE_EQ(FormulaLinesValue(plain.B()), 3.0 * branch);
    EXPECT_NEAR(SignedDistance(plain, 1, -2), 0, 1e-12);
    EXPECT_NEAR(SignedDistance(plain, 4, 2), 0, 1e-12);
    const SymLine unit = formulas.LineThroughTwoPoints(p1, p2, branch, R(5), true, R(0), false);
    EXPECT_EQ(unit.Normal().Representation().Kind(), SymBaseVector::kUnit);
    EXPECT_NEAR(FormulaLinesValue(unit.A()), -0.8 * branch, 1e-15);
    EXPECT_NEAR(FormulaLinesValue(unit.B()), 0.6 * branch, 1e-15);
    const double t = std::atan2(4, 3);
    const SymLine along = formulas.LineThroughTwoPoints(p1, p2, branch, R(0), false, R(t), true);
    EXPECT_EQ(along.Normal().Representation().Kind(), SymBaseVector::kPolar);
    EXPECT_NEAR(FormulaLinesValue(along.A()), -0.8 * branch, 1e-15);
    EXPECT_NEAR(FormulaLinesValue(along.B()), 0.6 * branch, 1e-15);
    EXPECT_NEAR(SignedDistance(along, 4, 2), 0, 1e-12);
  }
}

}  // namespace
