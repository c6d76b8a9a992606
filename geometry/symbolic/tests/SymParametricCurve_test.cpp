// Tests of the symbolic parametric curve's points, tangent lines and images under transforms.
#include "engine/simplify/SymParametricCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/symbolic/SymLine.h"
#include "geometry/symbolic/SymPoint.h"
#include "geometry/symbolic/SymTransform.h"

namespace {

// Makes a named variable with a starting value. The tests start t at 0 and evaluate mostly
// elsewhere, so a parameter that was not substituted shows up as a wrong number.
SymScalar ParametricCurveVar(const wchar_t* name, double value) {
  return SymScalar(std::wstring(name), ZQReal(value), false);
}

double ParametricCurveValue(const SymScalar& s) {
  return s.Value().value;
}

TEST(SymParametricCurveGeometry, PointsAtAParameterLeaveTheCurve) {
  const SymScalar t = ParametricCurveVar(L"t", 0.0);
  const SymParametricCurve circle(cos(t), sin(t), t);
  // With t still at its own value 0 the point would be (1, 0), so matching cos 0.8 and sin 0.8
  // proves the substitution took place.
  const SymPoint p = circle.PointAt(SymScalar(ZQReal(0.8)));
  EXPECT_NEAR(ParametricCurveValue(p.GetX()), std::cos(0.8), 1e-15);
  EXPECT_NEAR(ParametricCurveValue(p.GetY()), std::sin(0.8), 1e-15);
  // The point must be free of t, while the curve, checked next, must still contain it: the
  // substitution may not alter the curve's own expressions, which later evaluations reuse.
  EXPECT_FALSE(p.GetX().Contains(t, true));
  EXPECT_TRUE(circle.x.Contains(t, true));
  // A curve given nothing but its parameter has zero for both coordinates, so it yields the origin
  // at 5 as well.
  const SymPoint origin = SymParametricCurve(t).PointAt(SymScalar(5));
  EXPECT_TRUE(origin.GetX().IsZero());
  EXPECT_TRUE(origin.GetY().IsZero());
}

TEST(SymParametricCurveGeometry, TangentLinesTouchAlongTheDerivative) {
  const SymScalar t = ParametricCurveVar(L"t", 0.0);
  struct Case {
    SymParametricCurve curve;
    double x, y, dx, dy;  // at t0 = 0.5
  };
  const Case cases[] = {
      {SymParametricCurve(t, t * t, t), 0.5, 0.25, 1.0, 1.0},
      {SymParametricCurve(SymScalar(3) * cos(t), SymScalar(2) * sin(t), t), 3 * std::cos(0.5),
       2 * std::sin(0.5), -3 * std::sin(0.5), 2 * std::cos(0.5)},
      {SymParametricCurve(t * t * t - t, exp(t), t), 0.125 - 0.5, std::exp(0.5), 0.75 - 1,
       std::exp(0.5)}};
  for (const Case& c : cases) {
    // For the parabola at 0.5 the derivative is (1, 1), so the line is -x + y + 0.25 = 0, and the
    // point (0.5, 0.25) satisfies it.
    const SymLine tangent = c.curve.TangentLineAt(SymScalar(ZQReal(0.5)));
    // The point lies on the line, and the tangent direction is perpendicular to the normal.
    EXPECT_NEAR(ParametricCurveValue(tangent.A()) * c.x + ParametricCurveValue(tangent.B()) * c.y +
                    ParametricCurveValue(tangent.C()),
                0.0, 1e-12);
    EXPECT_NEAR(ParametricCurveValue(tangent.A()) * c.dx + ParametricCurveValue(tangent.B()) * c.dy,
                0.0, 1e-12);
    // The normal is the tangent turned a quarter turn anticlockwise: (-dy, dx).
    EXPECT_NEAR(ParametricCurveValue(tangent.A()), -c.dy, 1e-12);
    // A and B together fix the line's direction and scale. The two sums above leave these open,
    // since they vanish for every multiple of the line.
    EXPECT_NEAR(ParametricCurveValue(tangent.B()), c.dx, 1e-12);
  }
  // At t0 = 0 the parabola's tangent is the line y = 0.
  const SymLine flat = SymParametricCurve(t, t * t, t).TangentLineAt(SymScalar(0));
  // A tolerance of zero demands exact equality, which the derivative (1, 0) at t = 0 allows.
  EXPECT_NEAR(ParametricCurveValue(flat.A()), 0.0, 0.0);
  EXPECT_NEAR(ParametricCurveValue(flat.B()), 1.0, 0.0);
  EXPECT_NEAR(ParametricCurveValue(flat.C()), 0.0, 0.0);
}

TEST(SymParametricCurveGeometry, ImagesKeepTheParameterAndCopiesStartAfresh) {
  const SymScalar t = ParametricCurveVar(L"t", 0.0);
  const SymParametricCurve line(t, SymScalar(0), t);
  // The first three vectors are the identity and a shift by (1, 2); the next three are the
  // identity and the opposite shift (-1, -2). A change to one half needs the matching change in
  // the other.
  const SymTransform shift(
      SymVector(SymScalar(1), SymScalar(0), false), SymVector(SymScalar(0), SymScalar(1), false),
      SymVector(SymScalar(1), SymScalar(2), false), SymVector(SymScalar(1), SymScalar(0), false),
      SymVector(SymScalar(0), SymScalar(1), false), SymVector(SymScalar(-1), SymScalar(-2), false),
      SymScalar(1), SymScalar(1));
  const SymParametricCurve image = SymParametricCurve::Transformed(line, shift);
  EXPECT_EQ(image.parameter.Node(), t.Node());
  // The source gives (3, 0) at parameter 3, and the shift takes it to (4, 2).
  const SymPoint p = image.PointAt(SymScalar(3));
  EXPECT_NEAR(ParametricCurveValue(p.GetX()), 4.0, 1e-15);
  EXPECT_NEAR(ParametricCurveValue(p.GetY()), 2.0, 1e-15);

  SymParametricCurve source(t, t, t);
  // Uses up one name in the source, so that a copy which carried the name counter along would not
  // hand out ___0 below.
  source.names.NewName();
  const SymParametricCurve copy(source);
  EXPECT_EQ(copy.Owner(), nullptr);
  // The copy shares the source's expression nodes and does not clone them.
  EXPECT_EQ(copy.x.Node(), source.x.Node());
  SymParametricCurve fresh(copy);
  EXPECT_EQ(fresh.names.NewName().ToString(), L"___0");
}

}  // namespace
