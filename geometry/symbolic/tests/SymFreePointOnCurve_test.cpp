// A point left free on a curve stays on it when a user variable changes the curve: circles grown
// by a coordinate, a vector, a distance or a radius, a line moved by its offset, an ellipse and
// an arc, each judged against the curve the new value gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/variable_array.h"
#include "geometry/solver/gcircle.h"
#include "geometry/solver/gcurve_approximation.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/symbolic/SymBasicGeomObj.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/tests/support/TestVariable.h"

namespace {

SymScalar FreeInt(int v) {
  return SymScalar(v);
}

struct FreeFigure {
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

  SymFigureEngine engine;
  SymScalar a = symbolic_test::Var(L"a", 2);
  gobject_ptr free;
  gobject_ptr curve;
  gobject_ptr incidence;
  // How far a point is off the curve the value of a gives, measured without the engine.
  std::function<double(const s_point&, double)> off;
};

using FreeBuilder = void (*)(FreeFigure&);

double Hypot(const s_point& p, double x, double y) {
  return std::hypot(p.x.value - x, p.y.value - y);
}

// The circle about the origin through (a, 0); its radius point as the builder places it.
void CircleThroughCoordinate(FreeFigure& f) {
  const gobject_ptr centre = f.Point(0, 0), through = f.Point(2, 0.1);
  EXPECT_TRUE(f.engine.add_coordinate(centre.Get(), FreeInt(0), FreeInt(0)));
  EXPECT_TRUE(f.engine.add_coordinate(through.Get(), f.a, FreeInt(0)));
  f.curve = f.engine.add_circle(centre.Get(), through.Get(), true);
  f.off = [](const s_point& p, double a) { return std::fabs(Hypot(p, 0, 0) - std::fabs(a)); };
}

void CircleThroughVector(FreeFigure& f) {
  const gobject_ptr centre = f.Point(0, 0), through = f.Point(2, 0.1);
  EXPECT_TRUE(f.engine.add_coordinate(centre.Get(), FreeInt(0), FreeInt(0)));
  EXPECT_TRUE(f.engine.add_vector_coefficient(centre.Get(), through.Get(), FreeInt(0), f.a));
  f.curve = f.engine.add_circle(centre.Get(), through.Get(), true);
  f.off = [](const s_point& p, double a) { return std::fabs(Hypot(p, 0, 0) - std::fabs(a)); };
}

void CircleThroughDistance(FreeFigure& f) {
  const gobject_ptr centre = f.Point(0, 0), through = f.Point(2, 0.1);
  EXPECT_TRUE(f.engine.add_coordinate(centre.Get(), FreeInt(0), FreeInt(0)));
  EXPECT_TRUE(f.engine.add_distance(centre.Get(), through.Get(), f.a));
  f.curve = f.engine.add_circle(centre.Get(), through.Get(), true);
  f.off = [](const s_point& p, double a) { return std::fabs(Hypot(p, 0, 0) - std::fabs(a)); };
}

void CircleOfRadius(FreeFigure& f) {
  const gobject_ptr centre = f.Point(1, -1), through = f.Point(3, -1);
  EXPECT_TRUE(f.engine.add_coordinate(centre.Get(), FreeInt(1), FreeInt(-1)));
  f.curve = f.engine.add_circle(centre.Get(), through.Get(), true);
  EXPECT_TRUE(f.engine.add_radius(f.curve.Get(), f.a));
  f.off = [](const s_point& p, double a) { return std::fabs(Hypot(p, 1, -1) - std::fabs(a)); };
}

// The line y = a, through a point with that coordinate at a fixed direction.
void LineAtOffset(FreeFigure& f) {
  const gobject_ptr on = f.Point(0, 2);
  EXPECT_TRUE(f.engine.add_coordinate(on.Get(), FreeInt(0), f.a));
  f.curve = f.engine.add_line(FreeInt(0), FreeInt(1), FreeInt(-2), true);
  EXPECT_TRUE(f.engine.add_incidence(on.Get(), f.curve.Get()));
  EXPECT_TRUE(f.engine.add_direction(f.curve.Get(), FreeInt(0), true));
  f.off = [](const s_point& p, double a) { return std::fabs(p.y.value - a); };
}

void SegmentToCoordinate(FreeFigure& f) {
  const gobject_ptr from = f.Point(0, 0), to = f.Point(2, 2);
  EXPECT_TRUE(f.engine.add_coordinate(from.Get(), FreeInt(0), FreeInt(0)));
  EXPECT_TRUE(f.engine.add_coordinate(to.Get(), FreeInt(2), f.a));
  f.curve = f.engine.add_segment(from.Get(), to.Get(), true);
  f.off = [](const s_point& p, double a) {
    return std::fabs(a * p.x.value - 2 * p.y.value) / std::hypot(a, 2);
  };
}

// Foci (-a, 0) and (a, 0) through (0, 3): the sum of the focal distances is 2 sqrt(a² + 9).
void EllipseOfFoci(FreeFigure& f) {
  const gobject_ptr f1 = f.Point(-2, 0), f2 = f.Point(2, 0), on = f.Point(0, 3);
  EXPECT_TRUE(f.engine.add_coordinate(f1.Get(), -f.a, FreeInt(0)));
  EXPECT_TRUE(f.engine.add_coordinate(f2.Get(), f.a, FreeInt(0)));
  EXPECT_TRUE(f.engine.add_coordinate(on.Get(), FreeInt(0), FreeInt(3)));
  f.curve = f.engine.add_central_conic(f1.Get(), f2.Get(), on.Get(), conic_type::ellipse, true);
  f.off = [](const s_point& p, double a) {
    return std::fabs(Hypot(p, -a, 0) + Hypot(p, a, 0) - 2 * std::sqrt(a * a + 9));
  };
}

// The free end of an arc of the circle through (a, 0), from the radius point; the arc's control
// points stay on the circle with it.
void ArcOfCircle(FreeFigure& f) {
  CircleThroughCoordinate(f);
  const gobject_ptr circle = f.curve;
  f.free = f.Point(1.5, 1.4);
  f.incidence = f.engine.add_incidence(f.free.Get(), circle.Get());
  f.curve = f.engine.add_arc(circle.Get());
  ASSERT_TRUE(f.curve);
  f.engine.add_curve_point(f.curve.Get(), As<gcircle>(circle.Get())->radius_point.Get(), 0);
  f.engine.add_curve_point(f.curve.Get(), f.free.Get(), -1);
  const gobject_ptr arc = f.curve;
  f.off = [arc](const s_point& p, double a) {
    double worst = std::fabs(Hypot(p, 0, 0) - std::fabs(a));
    const auto* samples = As<gcurve_approximation>(arc.Get());
    for (std::int32_t i = 0; i < samples->point_count; ++i)
      worst = std::max(worst, std::fabs(Hypot(samples->control_point(i), 0, 0) - std::fabs(a)));
    return worst;
  };
}

struct FreeCase {
  const char* name;
  FreeBuilder build;
  double x, y;  // where the free point is put
  double to;    // the new value of a
};

const FreeCase kFreeCases[] = {
    {"circle through a point at (a, 0)", CircleThroughCoordinate, 1.1, 1.7, 3},
    {"circle through a point at (a, 0), shrunk", CircleThroughCoordinate, 1.1, 1.7, 0.5},
    {"circle through a point at vector (0, a)", CircleThroughVector, -1.3, 1.5, 3},
    {"circle through a point at distance a", CircleThroughDistance, 1.1, -1.7, 3},
    {"circle of radius a", CircleOfRadius, 2.2, 0.6, 3.5},
    {"line y = a", LineAtOffset, 1.5, 2.1, -1},
    {"segment to (2, a)", SegmentToCoordinate, 1.2, 1.1, 4},
    {"ellipse with foci (-a, 0) and (a, 0)", EllipseOfFoci, 2.5, 2.2, 3},
    {"arc of the circle through (a, 0)", ArcOfCircle, 1.5, 1.4, 3},
};

TEST(FreePointOnCurve, FollowsTheCurveAVariableChanges) {
  for (const FreeCase& c : kFreeCases) {
    SCOPED_TRACE(c.name);
    FreeFigure f;
    f.engine.variables().variables().Add(f.a);
    c.build(f);
    ASSERT_TRUE(f.curve);
    if (!f.free) {
      f.free = f.Point(c.x, c.y);
      f.incidence = f.engine.add_incidence(f.free.Get(), f.curve.Get());
    }
    ASSERT_TRUE(f.incidence);
    // The engine solves a from the figure as the relations go in (0.1 for the vector (0, a)
    // from the centre to (2, 0.1)), while its node carries 2, which the exact curve follows: the
    // numbers are given the value the figure is judged against, as the variables panel does.
    f.Set(2);
    ASSERT_EQ(f.engine.solve(false), constraint_engine::solved);
    const double scale = 1e-9 * std::max(1.0, std::fabs(c.to));
    ASSERT_LT(f.off(f.free->position(), 2), scale);
    const s_point before = f.free->position();
    for (const double value : {c.to, 2.0}) {
      SCOPED_TRACE(value);
      f.Set(value);
      ASSERT_EQ(f.engine.solve(true), constraint_engine::solved);
      const s_point p = f.free->position();
      EXPECT_LT(f.off(p, value), scale) << p.x.value << ", " << p.y.value;
      // The exact point is the one drawn.
      const SymBasicGeomObj* exact = SymBasicGeomObj::ForObject(f.free.Get());
      ASSERT_TRUE(exact);
      const s_point q = exact->SymbolicPoint().ToNumeric();
      EXPECT_LT(Hypot(p, q.x.value, q.y.value), scale) << q.x.value << ", " << q.y.value;
    }
    // Back at the first value, the point is back where it was.
    EXPECT_LT(Hypot(f.free->position(), before.x.value, before.y.value), 1e-6);
  }
}

}  // namespace
