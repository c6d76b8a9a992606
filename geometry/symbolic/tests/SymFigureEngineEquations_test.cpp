// Tests of the facade's equations and parametric forms: the forms of lines, segments, circles
// and conics, exact and with numbers, and points of every form on its own equation.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/numeric/s_ellipse.h"
#include "geometry/solver/gellipse.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/tests/support/ExactChecks.h"

namespace {

using exact_checks::SymbolNames;
using exact_checks::ValueWith;

// The equation's two sides apart, at the point.
double Residual(const SymScalar& equation, double x, double y) {
  const RValue* node = equation.Node();
  EXPECT_TRUE(node);
  // Left side minus right side, so a point on the curve gives 0. The equation may carry a common
  // factor that scales the result, so this is a test for zero and not a distance.
  const SymScalar gap = node->Operand1() - node->Operand2();
  return ValueWith(gap, {{L"X", x}, {L"Y", y}});
}

struct EquationsFigure {
  // Takes doubles, so points such as (0.5, 1) can be given; every point goes in with the same last
  // argument, true.
  gobject_ptr Point(double x, double y) {
    return engine.add_point_xy(SymScalar(ZQReal(x)), SymScalar(ZQReal(y)), true);
  }
  SymFigureEngine engine;
};

TEST(FigureEquations, TheLineThroughTwoPointsExactAndWithNumbers) {
  EquationsFigure f;
  // Both points lie on y = x + 1, the line that the checks below sample.
  const gobject_ptr p = f.Point(0, 1), q = f.Point(1, 2);
  const gobject_ptr s = f.engine.add_segment(p.Get(), q.Get(), false);
  ASSERT_TRUE(f.engine.solve(false) == constraint_engine::solved);
  SymScalar numeric, exact;
  // The last argument picks the form: false puts numbers in for the coefficients, true keeps their
  // symbols.
  ASSERT_TRUE(f.engine.object_equation(s.Get(), numeric, 0, false));
  ASSERT_TRUE(f.engine.object_equation(s.Get(), exact, 0, true));
  // With numbers in place of the coefficients only the two running coordinates remain as names;
  // the exact form must hold further names beside them.
  EXPECT_EQ(SymbolNames(numeric), (std::set<std::wstring>{L"X", L"Y"}));
  EXPECT_GT(SymbolNames(exact).size(), 2u) << exact.AsString(6);
  // The segment covers x from 0 to 1, so -2 and 3 lie beyond its ends: the equation is that of the
  // whole carrying line.
  for (double t : {-2.0, 0.0, 0.5, 3.0}) {
    EXPECT_NEAR(Residual(numeric, t, 1 + t), 0, 1e-9);
    EXPECT_NEAR(Residual(exact, t, 1 + t), 0, 1e-9);
  }
  // An equation that is zero everywhere would pass the loop above. The origin is off y = x + 1, so
  // its residual must be clearly different from 0.
  EXPECT_GT(std::fabs(Residual(numeric, 0, 0)), 1e-3);
}

TEST(FigureEquations, TheSegmentRunsAlongBMinusA) {
  EquationsFigure f;
  const gobject_ptr p = f.Point(1, 2), q = f.Point(3, 4);
  const gobject_ptr s = f.engine.add_segment(p.Get(), q.Get(), false);
  ASSERT_TRUE(f.engine.solve(false) == constraint_engine::solved);
  // The normal is read from the solved line, so the expected direction (normal.y, -normal.x) has
  // the scale and sign the object itself uses, and no unit length is assumed.
  const s_line l = s->as_line();
  for (bool exact : {false, true}) {
    SymScalar x, y;
    ASSERT_TRUE(f.engine.parametric_form(s.Get(), x, y, exact, false));
    for (double t : {0.0, 1.0, 2.5}) {
      // t = 0 must give the first point, (1, 2), and other values move along the line by t times
      // the turned normal.
      EXPECT_NEAR(ValueWith(x, {{L"t", t}}), 1 + l.normal.y.value * t, 1e-9) << exact;
      EXPECT_NEAR(ValueWith(y, {{L"t", t}}), 2 - l.normal.x.value * t, 1e-9) << exact;
    }
  }
}

TEST(FigureEquations, ACircleAboutTwoThreeOfRadiusOne) {
  EquationsFigure f;
  // The second point is one unit to the right of the centre, which makes the radius 1 and puts
  // that point at t = 0: (2 + cos 0, 3 + sin 0) = (3, 3).
  const gobject_ptr c = f.Point(2, 3), on = f.Point(3, 3);
  const gobject_ptr circle = f.engine.add_circle(c.Get(), on.Get(), false);
  ASSERT_TRUE(circle && f.engine.solve(false) == constraint_engine::solved);
  for (bool exact : {false, true}) {
    SymScalar x, y;
    ASSERT_TRUE(f.engine.parametric_form(circle.Get(), x, y, exact, false));
    for (double t : {0.0, 0.7, 2.0}) {
      EXPECT_NEAR(ValueWith(x, {{L"t", t}}), 2 + std::cos(t), 1e-9);
      EXPECT_NEAR(ValueWith(y, {{L"t", t}}), 3 + std::sin(t), 1e-9);
    }
  }
}

TEST(FigureEquations, AnEllipseObjectHasNoParametricFormACentralConicHasOne) {
  EquationsFigure f;
  // Built straight from numbers and not added to the engine; the request is to be refused for this
  // kind of object.
  gellipse plain(s_ellipse(ZQReal(1), ZQReal(2), ZQReal(0), ZQReal(0), ZQReal(0), ZQReal(-4)));
  // Both outputs start at 7, so that a refused call which wrote to x would show up in the check
  // below.
  SymScalar x(7), y(7);
  EXPECT_FALSE(f.engine.parametric_form(&plain, x, y, true, false));
  EXPECT_EQ(x.Value().value, 7);
  const gobject_ptr f1 = f.Point(-2, 0), f2 = f.Point(2, 0), on = f.Point(0, 3);
  const gobject_ptr conic =
      f.engine.add_central_conic(f1.Get(), f2.Get(), on.Get(), conic_type::ellipse, false);
  ASSERT_TRUE(conic && f.engine.solve(false) == constraint_engine::solved);
  EXPECT_TRUE(f.engine.parametric_form(conic.Get(), x, y, false, false));
}

// Every kind with both forms: its parametric points lie on its implicit equation.
TEST(FigureEquations, PointsOfEveryParametricFormSatisfyItsEquation) {
  EquationsFigure f;
  const gobject_ptr a = f.Point(0.5, 1), b = f.Point(3, -1.5), c = f.Point(-1, 2);
  const gobject_ptr f1 = f.Point(-2, 0.5), f2 = f.Point(2.5, 1), on = f.Point(0, 3.5);
  // The array mixes objects with straight carriers, a circle and two conics, so that one loop can
  // hold all of them to the same rule. They share points, hence the single solve before the loop.
  const gobject_ptr objects[] = {
      f.engine.add_segment(a.Get(), b.Get(), false),
      f.engine.add_vector(b.Get(), c.Get(), false),
      f.engine.add_line(SymScalar(ZQReal(1)), SymScalar(ZQReal(-2)), SymScalar(ZQReal(0.5)), false),
      f.engine.add_circle(c.Get(), a.Get(), false),
      f.engine.add_central_conic(f1.Get(), f2.Get(), on.Get(), conic_type::ellipse, false),
      f.engine.add_central_conic(f1.Get(), f2.Get(), a.Get(), conic_type::hyperbola, false),
  };
  ASSERT_TRUE(f.engine.solve(false) == constraint_engine::solved);
  for (const gobject_ptr& o : objects) {
    ASSERT_TRUE(o);
    for (bool exact : {false, true}) {
      SymScalar equation, x, y;
      // Conics get their equation from a different call, which has no exact flag: the same
      // equation is then checked against both the numeric and the exact parametric points.
      const bool conic = o->kind() == gk_central_conic;
      if (conic)
        equation = f.engine.conic_equation(o.Get());
      else
        ASSERT_TRUE(f.engine.object_equation(o.Get(), equation, 0, exact));
      ASSERT_TRUE(f.engine.parametric_form(o.Get(), x, y, exact, false));
      // One set of parameters serves every kind, so it mixes a negative value with values past 1
      // and does not stay within a segment's ends.
      for (double t : {-1.3, 0.2, 0.9, 2.4}) {
        const double px = ValueWith(x, {{L"t", t}}), py = ValueWith(y, {{L"t", t}});
        // A parametric form can run off to infinity at some t; such a point cannot be put into the
        // equation and is passed over.
        if (!std::isfinite(px) || !std::isfinite(py)) continue;
        // A conic's terms grow with the square of the coordinates and so does their rounding
        // error. Dividing by scale² keeps one tolerance usable: at (30, 40) the scale is 71, and a
        // residual up to about 5e-6 passes.
        const double scale = 1 + std::fabs(px) + std::fabs(py);
        EXPECT_NEAR(Residual(equation, px, py) / (scale * scale), 0, 1e-9)
            << "kind " << o->kind() << " exact " << exact << " t " << t;
      }
    }
  }
}

}  // namespace
