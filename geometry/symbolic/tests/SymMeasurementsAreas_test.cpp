// Tests of the exact perimeters, areas and arc lengths of solved figures, each closed form
// checked at the solved state against the numeric figure and at other numbers for its symbols.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <tuple>
#include <vector>

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/SymMeasurements.h"
#include "geometry/symbolic/tests/support/ExactChecks.h"

namespace {

using exact_checks::ValueWith;

// Recomputes the number from the expression tree before reading it, so a value cached earlier
// cannot satisfy a check.
double AreasTFresh(SymScalar s) {
  s.Reevaluate();
  return s.Value().value;
}

// Heron's formula with s as half the perimeter: sides 6, 5, 4 give s = 7.5 and sqrt(7.5 * 1.5 *
// 2.5 * 3.5), about 9.92. The sides must satisfy the triangle inequality, or the root is taken of
// a negative number and the result is NaN.
double AreasTHeron(double a, double b, double c) {
  const double s = (a + b + c) / 2;
  return std::sqrt(s * (s - a) * (s - b) * (s - c));
}

struct AreasTFigure {
  AreasTFigure() : measure(engine.Measurements()) {}
  // Registers the symbol with the engine's variables and returns it, so a constraint can use it
  // and ValueWith can later replace it by name.
  SymScalar UserVariable(const wchar_t* name, double value) {
    SymScalar v(std::wstring(name), ZQReal(value), true);
    engine.variables().variables().Add(v);
    return v;
  }
  gobject_ptr Point(double x, double y) {
    return engine.add_point_xy(SymScalar(ZQReal(x)), SymScalar(ZQReal(y)), true);
  }
  bool Solve() { return engine.solve(false) == constraint_engine::solved; }
  // Must stay declared before measure: members are built in declaration order, and the constructor
  // calls engine.Measurements() to build measure.
  SymFigureEngine engine;
  SymMeasurements measure;
};

// The triangle with sides BC = a, AC = b, AB = c in user variables: AreasTHeron's area and the
// perimeter a + b + c, at the solved state and at other numbers for a, b and c.
TEST(AreaMeasurements, ATriangleGivenByItsSidesHasHeronsAreaAndItsPerimeter) {
  AreasTFigure f;
  const SymScalar a = f.UserVariable(L"a", 6), b = f.UserVariable(L"b", 5),
                  c = f.UserVariable(L"c", 4);
  // Only roughly the wanted triangle: BC starts near 6.2 and AB near 3.86, so the solve has to
  // move points to reach 6 and 4.
  const gobject_ptr B = f.Point(0, 0), C = f.Point(6.2, 0.1), A = f.Point(0.7, 3.8);
  ASSERT_TRUE(f.engine.add_distance(B.Get(), C.Get(), a));
  ASSERT_TRUE(f.engine.add_distance(A.Get(), C.Get(), b));
  ASSERT_TRUE(f.engine.add_distance(A.Get(), B.Get(), c));
  const gobject_ptr triangle = f.engine.add_polygon({A.Get(), B.Get(), C.Get()});
  ASSERT_TRUE(triangle);
  ASSERT_TRUE(f.Solve());
  const SymScalar area = f.measure.symbolic_area(triangle.Get());
  const SymScalar perimeter = f.measure.symbolic_perimeter(triangle.Get());
  EXPECT_NEAR(AreasTFresh(area), AreasTHeron(6, 5, 4), 1e-9);
  EXPECT_NEAR(f.measure.numeric_area(triangle.Get()).value, AreasTHeron(6, 5, 4), 1e-9);
  EXPECT_NEAR(AreasTFresh(perimeter), 15, 1e-9);
  // The figure is not solved again for these numbers, so an expression that merely froze the
  // solved coordinates would fail here. Each triple is a proper triangle; 3, 4, 5 gives area 6 and
  // perimeter 12.
  for (auto [x, y, z] : {std::tuple(5.0, 6.0, 7.0), std::tuple(2.0, 3.0, 4.0),
                         std::tuple(10.0, 7.0, 5.0), std::tuple(3.0, 4.0, 5.0)}) {
    const std::map<std::wstring, double> at = {{L"a", x}, {L"b", y}, {L"c", z}};
    EXPECT_NEAR(ValueWith(area, at), AreasTHeron(x, y, z), 1e-9) << x << " " << y << " " << z;
    EXPECT_NEAR(ValueWith(perimeter, at), x + y + z, 1e-9);
  }
}

TEST(AreaMeasurements, ACirclesPerimeterAndAreaInItsRadius) {
  AreasTFigure f;
  const SymScalar r = f.UserVariable(L"r", 3);
  // Read off the records as added: the circle through (r, 0) about the origin.
  const gobject_ptr o = f.engine.add_point_xy(SymScalar(0), SymScalar(0), false);
  // The symbol r is itself the x coordinate, which lets the radius stay symbolic without a solve.
  const gobject_ptr p = f.engine.add_point_xy(r, SymScalar(0), false);
  const gobject_ptr circle = f.engine.add_circle(o.Get(), p.Get(), false);
  const SymScalar perimeter = f.measure.symbolic_perimeter(circle.Get());
  const SymScalar area = f.measure.symbolic_area(circle.Get());
  for (double x : {3.0, 0.5, 7.0}) {
    EXPECT_NEAR(ValueWith(perimeter, {{L"r", x}}), 2 * std::numbers::pi * x, 1e-9);
    EXPECT_NEAR(ValueWith(area, {{L"r", x}}), std::numbers::pi * x * x, 1e-9);
  }
  // The numeric figure stays at r = 3 whatever the loop substituted, hence 9 pi and 6 pi.
  EXPECT_NEAR(f.measure.numeric_area(circle.Get()).value, std::numbers::pi * 9, 1e-9);
  EXPECT_NEAR(f.measure.numeric_perimeter(circle.Get()).value, std::numbers::pi * 6, 1e-9);
  // Kinds without an area or an arc length measure 0.
  EXPECT_TRUE(f.measure.symbolic_area(o.Get()).IsZero());
  EXPECT_TRUE(f.measure.symbolic_arc_length(circle.Get()).IsZero());
}

TEST(AreaMeasurements, AnEllipsesAreaIsPiAB) {
  AreasTFigure f;
  const gobject_ptr f1 = f.Point(-3, 0), f2 = f.Point(3, 0), p = f.Point(0, 4);
  const gobject_ptr conic =
      f.engine.add_central_conic(f1.Get(), f2.Get(), p.Get(), conic_type::ellipse, false);
  ASSERT_TRUE(conic);
  ASSERT_TRUE(f.Solve());
  // Half the sum of the distances from p to the foci: (5 + 5) / 2 = 5.
  const double a = (std::hypot(3, 4) + std::hypot(3, 4)) / 2;
  // The 9 is the squared distance from centre to focus, so b = sqrt(25 - 9) = 4 and the area is 20
  // pi.
  const double b = std::sqrt(a * a - 9);
  EXPECT_NEAR(AreasTFresh(f.measure.symbolic_area(conic.Get())), std::numbers::pi * a * b, 1e-9);
}

TEST(AreaMeasurements, ARegularPolygonsAreaAndPerimeter) {
  for (int n : {3, 4, 6, 9}) {
    AreasTFigure f;
    const gobject_ptr c = f.Point(1, 1), v = f.Point(4, 5);
    const gobject_ptr g = f.engine.add_regular_polygon(c.Get(), v.Get(), SymScalar(n));
    ASSERT_TRUE(g);
    ASSERT_TRUE(f.Solve());
    // The distance from the centre (1, 1) to the vertex (4, 5), a 3-4-5 triangle.
    const double r = 5;
    // Sums n isosceles triangles with apex angle 2 pi / n at the centre; n = 4 gives 50.
    EXPECT_NEAR(AreasTFresh(f.measure.symbolic_area(g.Get())),
                n * r * r * std::sin(2 * std::numbers::pi / n) / 2, 1e-9);
    // Each side is a chord of length 2 r sin(pi / n); n = 6 gives six sides of 5, so 30.
    EXPECT_NEAR(AreasTFresh(f.measure.symbolic_perimeter(g.Get())),
                2 * n * r * std::sin(std::numbers::pi / n), 1e-9);
  }
}

}  // namespace
