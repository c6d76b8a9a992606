// A point made incident with an arc lies on the curve the arc follows, also when a user variable
// changes that curve; an arc's own end points are not tied to it a second time.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/variable_array.h"
#include "geometry/solver/gcircle.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/symbolic/SymBasicGeomObj.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/tests/support/TestVariable.h"

namespace {

double Hypot(const s_point& p, double x, double y) {
  return std::hypot(p.x.value - x, p.y.value - y);
}

struct ArcFigure {
  gobject_ptr Point(double x, double y) {
    return engine.add_point_xy(SymScalar(ZQReal(x)), SymScalar(ZQReal(y)), true);
  }
  void Set(double value) {
    variable_array values;
    values.resize(1);
    values.set_variable(0, a);
    values.set_value(0, ZQReal(value));
    values.set_flag(0, 0);
    engine.set_variable_values(values);
  }
  // The arc of the curve from its first point to a second point put on the curve.
  void Arc(const gobject_ptr& from, double x, double y) {
    end = Point(x, y);
    ASSERT_TRUE(engine.add_incidence(end.Get(), curve.Get()));
    arc = engine.add_arc(curve.Get());
    ASSERT_TRUE(arc);
    engine.add_curve_point(arc.Get(), from.Get(), 0);
    engine.add_curve_point(arc.Get(), end.Get(), -1);
  }

  SymFigureEngine engine;
  SymScalar a = symbolic_test::Var(L"a", 2);
  gobject_ptr curve, arc, end;
  // How far a point is off the curve the value of a gives, measured without the engine.
  std::function<double(const s_point&, double)> off;
};

// The circle about the origin through (a, 0), the arc from there to a point above.
void ArcOfCircle(ArcFigure& f) {
  const gobject_ptr centre = f.Point(0, 0), through = f.Point(2, 0.1);
  ASSERT_TRUE(f.engine.add_coordinate(centre.Get(), SymScalar(0), SymScalar(0)));
  ASSERT_TRUE(f.engine.add_coordinate(through.Get(), f.a, SymScalar(0)));
  f.curve = f.engine.add_circle(centre.Get(), through.Get(), true);
  f.Arc(through, -0.5, 1.9);
  f.off = [](const s_point& p, double a) { return std::fabs(Hypot(p, 0, 0) - std::fabs(a)); };
}

// Foci (-a, 0) and (a, 0) through (0, 3): the sum of the focal distances is 2 sqrt(a² + 9).
void ArcOfEllipse(ArcFigure& f) {
  const gobject_ptr f1 = f.Point(-2, 0), f2 = f.Point(2, 0), on = f.Point(0, 3);
  ASSERT_TRUE(f.engine.add_coordinate(f1.Get(), -f.a, SymScalar(0)));
  ASSERT_TRUE(f.engine.add_coordinate(f2.Get(), f.a, SymScalar(0)));
  ASSERT_TRUE(f.engine.add_coordinate(on.Get(), SymScalar(0), SymScalar(3)));
  f.curve = f.engine.add_central_conic(f1.Get(), f2.Get(), on.Get(), conic_type::ellipse, true);
  f.Arc(on, 3.3, 1.2);
  f.off = [](const s_point& p, double a) {
    return std::fabs(Hypot(p, -a, 0) + Hypot(p, a, 0) - 2 * std::sqrt(a * a + 9));
  };
}

struct ArcCase {
  const char* name;
  void (*build)(ArcFigure&);
  double x, y;  // where the point put on the arc starts
};

const ArcCase kArcCases[] = {
    {"arc of a circle", ArcOfCircle, 1.5, 1.4},
    {"arc of a circle, point off the arc's extent", ArcOfCircle, -1.0, -1.2},
    {"arc of an ellipse", ArcOfEllipse, 2.5, 2.2},
};

TEST(PointOnArc, LiesOnTheCurveTheArcFollows) {
  for (const ArcCase& c : kArcCases) {
    SCOPED_TRACE(c.name);
    ArcFigure f;
    f.engine.variables().variables().Add(f.a);
    c.build(f);
    ASSERT_TRUE(f.arc);
    const gobject_ptr p = f.Point(c.x, c.y);
    ASSERT_TRUE(f.engine.add_incidence(p.Get(), f.arc.Get()));
    ASSERT_EQ(f.engine.solve(false), constraint_engine::solved);
    const s_point before = p->position();
    EXPECT_LT(f.off(before, 2), 1e-9) << before.x.value << ", " << before.y.value;
    // Put on the curve near where it was, not thrown across the figure.
    EXPECT_LT(Hypot(before, c.x, c.y), 1.0);
    for (const double value : {3.0, 2.0}) {
      SCOPED_TRACE(value);
      f.Set(value);
      ASSERT_EQ(f.engine.solve(true), constraint_engine::solved);
      const s_point q = p->position();
      EXPECT_LT(f.off(q, value), 1e-9 * value) << q.x.value << ", " << q.y.value;
      // The exact point is the one drawn.
      const SymBasicGeomObj* exact = SymBasicGeomObj::ForObject(p.Get());
      ASSERT_TRUE(exact);
      const s_point e = exact->SymbolicPoint().ToNumeric();
      EXPECT_LT(Hypot(q, e.x.value, e.y.value), 1e-9 * value) << e.x.value << ", " << e.y.value;
    }
    EXPECT_LT(Hypot(p->position(), before.x.value, before.y.value), 1e-6);
  }
}

// The arc's end points are its own control points: a second tie to it is refused, as is a
// second incidence of a point already on it.
TEST(PointOnArc, RefusesWhatAlreadyLiesOnIt) {
  ArcFigure f;
  ArcOfCircle(f);
  ASSERT_TRUE(f.arc);
  EXPECT_FALSE(f.engine.add_incidence(f.end.Get(), f.arc.Get()));
  const gobject_ptr p = f.Point(1.5, 1.4);
  ASSERT_TRUE(f.engine.add_incidence(p.Get(), f.arc.Get()));
  EXPECT_FALSE(f.engine.add_incidence(p.Get(), f.arc.Get()));
  EXPECT_FALSE(f.engine.add_incidence(f.arc.Get(), p.Get()));
  ASSERT_EQ(f.engine.solve(false), constraint_engine::solved);
  EXPECT_LT(f.off(f.end->position(), 2), 1e-9);
}

}  // namespace
