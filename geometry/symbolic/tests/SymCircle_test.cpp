// Tests of symbolic circles: the equation coefficients and the centre and radius derived from them.
#include "geometry/symbolic/SymCircle.h"

#include <gtest/gtest.h>

#include <cmath>

#include "geometry/symbolic/SymVector3D.h"

namespace {

double V(const SymScalar& s) {
  return s.Value().value;
}

struct CoefficientCase {
  double cx, cy, r;
  double d, e, f;
};

// x² + y² + D·x + E·y + F = 0 expanded from (x - cx)² + (y - cy)² = r².
const CoefficientCase kCoefficients[] = {
    {0, 0, 1, 0, 0, -1}, {1, 2, 3, -2, -4, -4}, {-1.5, 0.25, 0.5, 3, -0.5, 2.0625}};

TEST(SymCircle, ConstructorsDeriveCoefficients) {
  const SymCircle unit;
  EXPECT_EQ(V(unit.D()), 0);
  EXPECT_EQ(V(unit.E()), 0);
  EXPECT_EQ(V(unit.F()), -1);
  for (const auto& c : kCoefficients) {
    const SymCircle byParts(SymScalar(ZQReal(c.cx)), SymScalar(ZQReal(c.cy)),
                            SymScalar(ZQReal(c.r)));
    const SymCircle byTriple(
        SymVector3D(SymScalar(ZQReal(c.cx)), SymScalar(ZQReal(c.cy)), SymScalar(ZQReal(c.r))));
    for (const SymCircle* circle : {&byParts, &byTriple}) {
      EXPECT_DOUBLE_EQ(V(circle->D()), c.d) << c.cx << "," << c.cy << "," << c.r;
      EXPECT_DOUBLE_EQ(V(circle->E()), c.e);
      EXPECT_DOUBLE_EQ(V(circle->F()), c.f);
    }
  }
}

TEST(SymCircle, CoefficientsGiveCentreAndRadius) {
  SymCircle c;
  c.SetCoefficients(SymScalar(-2), SymScalar(-4), SymScalar(1));
  EXPECT_DOUBLE_EQ(V(c.CenterPoint().GetX()), 1);
  EXPECT_DOUBLE_EQ(V(c.CenterPoint().GetY()), 2);
  EXPECT_DOUBLE_EQ(V(c.Radius()), 2);
  EXPECT_DOUBLE_EQ(V(c.F()), 1);
  // Assignment carries the coefficients as they are, not rederived ones.
  SymCircle copy;
  copy = c;
  EXPECT_DOUBLE_EQ(V(copy.D()), -2);
  EXPECT_DOUBLE_EQ(V(copy.Radius()), 2);
}

}  // namespace
