// Tests of symbolic circles: the equation coefficients and the centre and radius derived from them.
#include "geometry/symbolic/SymCircle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/numeric/s_circle.h"
#include "geometry/symbolic/SymVector3D.h"

namespace {

// Reads only the current number behind a symbolic expression, so the checks using it compare
// values, not the form of the expressions.
double CircleValue(const SymScalar& s) {
  return s.Value().value;
}

// Expected D = -2·cx, E = -2·cy and F = cx² + cy² - r². For centre (1, 2) and radius 3 that is -2,
// -4 and 1 + 4 - 9 = -4.
struct CoefficientCase {
  double cx, cy, r;
  double d, e, f;
};

// x² + y² + D·x + E·y + F = 0 expanded from (x - cx)² + (y - cy)² = r².
const CoefficientCase kCoefficients[] = {
    {0, 0, 1, 0, 0, -1}, {1, 2, 3, -2, -4, -4}, {-1.5, 0.25, 0.5, 3, -0.5, 2.0625}};

TEST(SymCircle, ConstructorsDeriveCoefficients) {
  // Without arguments the circle is the unit circle about the origin, not an empty one, hence F =
  // 0 + 0 - 1.
  const SymCircle unit;
  EXPECT_EQ(CircleValue(unit.D()), 0);
  EXPECT_EQ(CircleValue(unit.E()), 0);
  EXPECT_EQ(CircleValue(unit.F()), -1);
  for (const auto& c : kCoefficients) {
    const SymCircle byParts(SymScalar(ZQReal(c.cx)), SymScalar(ZQReal(c.cy)),
                            SymScalar(ZQReal(c.r)));
    const SymCircle byTriple(
        SymVector3D(SymScalar(ZQReal(c.cx)), SymScalar(ZQReal(c.cy)), SymScalar(ZQReal(c.r))));
    // Both ways of construction have to end in the same coefficients, so each is held against the
    // same row.
    for (const SymCircle* circle : {&byParts, &byTriple}) {
      EXPECT_DOUBLE_EQ(CircleValue(circle->D()), c.d) << c.cx << "," << c.cy << "," << c.r;
      EXPECT_DOUBLE_EQ(CircleValue(circle->E()), c.e);
      EXPECT_DOUBLE_EQ(CircleValue(circle->F()), c.f);
    }
  }
}

TEST(SymCircle, CoefficientsGiveCentreAndRadius) {
  SymCircle c;
  // Completing the square gives centre (2/2, 4/2) = (1, 2) and r² = 1 + 4 - 1 = 4.
  c.SetEquation(SymScalar(-2), SymScalar(-4), SymScalar(1));
  EXPECT_DOUBLE_EQ(CircleValue(c.CenterPoint().GetX()), 1);
  EXPECT_DOUBLE_EQ(CircleValue(c.CenterPoint().GetY()), 2);
  EXPECT_DOUBLE_EQ(CircleValue(c.Radius()), 2);
  EXPECT_DOUBLE_EQ(CircleValue(c.F()), 1);
  // Assignment carries the coefficients as they are, not rederived ones.
  SymCircle copy;
  copy = c;
  EXPECT_DOUBLE_EQ(CircleValue(copy.D()), -2);
  EXPECT_DOUBLE_EQ(CircleValue(copy.Radius()), 2);
}

// A named symbol that carries a value, so that the circle is built from variables and not from
// plain constants.
SymScalar CircleVar(const wchar_t* name, double value) {
  return SymScalar(std::wstring(name), ZQReal(value), false);
}

TEST(SymCircle, EquationGivesBackCentreAndRadius) {
  SymCircle c;
  // Centre (4/2, 6/2) = (2, 3) and r² = 4 + 9 - 12 = 1. These small integers come out without
  // rounding, which is why the checks ask for equality.
  c.SetEquation(SymScalar(-4), SymScalar(-6), SymScalar(12));
  EXPECT_EQ(CircleValue(c.CenterX()), 2);
  EXPECT_EQ(CircleValue(c.CenterY()), 3);
  EXPECT_EQ(CircleValue(c.Radius()), 1);
  // Round trip through symbols at several sizes: centre and radius survive.
  std::mt19937 random(11);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  for (double size : {1e-3, 1.0, 1e3}) {
    const double x = size * unit(random), y = size * unit(random);
    // The radius stays between 0.2 and 1.2 times the size. A radius near 0 would be the root of a
    // difference of nearly equal numbers and lose its digits.
    const double r = size * (0.2 + std::fabs(unit(random)));
    const SymCircle given(CircleVar(L"x", x), CircleVar(L"y", y), CircleVar(L"r", r));
    SymCircle back;
    // Only the three coefficients pass from one circle to the other, so centre and radius must be
    // recovered from them alone.
    back.SetEquation(given.D(), given.E(), given.F());
    EXPECT_NEAR(CircleValue(back.CenterX()), x, 1e-12 * size);
    EXPECT_NEAR(CircleValue(back.CenterY()), y, 1e-12 * size);
    // The tolerance is wider than for the centre: the centre is a halved coefficient, while r² =
    // x² + y² - F cancels digits before the root is taken. All tolerances grow with the size, so
    // the three rounds are equally strict.
    EXPECT_NEAR(CircleValue(back.Radius()), r, 1e-9 * size);
  }
  // No real points: the centre is still set and nothing throws.
  SymCircle none;
  // Here r² = 0 + 0 - 1 = -1, so the radius has no real value; the checks below leave it alone and
  // read only the centre and F.
  EXPECT_NO_THROW(none.SetEquation(SymScalar(0), SymScalar(0), SymScalar(1)));
  EXPECT_EQ(CircleValue(none.CenterX()), 0);
  EXPECT_EQ(CircleValue(none.CenterY()), 0);
  EXPECT_EQ(CircleValue(none.F()), 1);
}

TEST(SymCircle, ImplicitFormIsTheEquation) {
  // The fresh variables are worth 1, so the form's value is the equation at (1, 1).
  struct Case {
    double x, y, r;
  };
  for (const Case& c : {Case{0, 0, 1}, Case{2, 3, 1}, Case{-0.5, 4, 2.5}}) {
    const SymCircle circle(CircleVar(L"a", c.x), CircleVar(L"b", c.y), CircleVar(L"r", c.r));
    // For centre (2, 3) and radius 1 this is 1 + 4 - 1 = 4. A value other than 0 is expected, as
    // (1, 1) need not lie on the circle.
    const double want = (1 - c.x) * (1 - c.x) + (1 - c.y) * (1 - c.y) - c.r * c.r;
    EXPECT_NEAR(CircleValue(circle.ImplicitForm()), want, 1e-12) << c.x << "," << c.y << "," << c.r;
  }
  // The default circle: the zero terms vanish, X·X + Y·Y - 1.
  const SymScalar form = SymCircle().ImplicitForm();
  EXPECT_EQ(CircleValue(form), 1);
}

TEST(SymCircle, PointsAtAnglesLieOnTheNumericCircle) {
  const SymCircle c(CircleVar(L"x", 1.5), CircleVar(L"y", -2), CircleVar(L"r", 0.75));
  SymScalar x, y;
  // Angle 0 points along +x: 1.5 + 0.75 = 2.25, with y left at the centre's -2.
  c.PointAtAngle(SymScalar(0), x, y);
  EXPECT_DOUBLE_EQ(CircleValue(x), 2.25);
  EXPECT_DOUBLE_EQ(CircleValue(y), -2);
  // A quarter turn leads to (1.5, -2 + 0.75). Here x gets a tolerance, because the cosine of a
  // rounded π/2 need not be exactly 0.
  c.PointAtAngle(Pi() / SymScalar(2), x, y);
  EXPECT_NEAR(CircleValue(x), 1.5, 1e-15);
  EXPECT_DOUBLE_EQ(CircleValue(y), -1.25);
  const s_circle numeric = c.ToNumeric();
  EXPECT_EQ(numeric.centre.x.value, 1.5);
  EXPECT_EQ(numeric.centre.y.value, -2);
  EXPECT_EQ(numeric.radius.value, 0.75);
  for (double t : {-2.0, 0.3, 4.0}) {
    c.PointAtAngle(CircleVar(L"t", t), x, y);
    const double dx = CircleValue(x) - numeric.centre.x.value,
                 dy = CircleValue(y) - numeric.centre.y.value;
    EXPECT_NEAR(std::hypot(dx, dy), numeric.radius.value, 1e-12) << t;
    // atan2 answers within [-π, π], so t = 4 comes back as about -2.283. The remainder removes the
    // whole turn between them, where a plain difference would fail.
    EXPECT_NEAR(std::remainder(std::atan2(dy, dx) - t, 2 * M_PI), 0, 1e-12) << t;
  }
}

}  // namespace
