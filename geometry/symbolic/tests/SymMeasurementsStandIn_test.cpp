// Measurements of objects that a numeric step placed where the exact step is not built yet: the
// exact value read at the solved state equals the numeric one, whether or not the frame binds.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/symbolic/SymBasicGeomObj.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/SymGNgon.h"
#include "geometry/symbolic/SymMeasurements.h"

namespace {

double StandInFresh(SymScalar s) {
  s.Reevaluate();
  return s.Value().value;
}

struct StandInFigure {
  StandInFigure() : measure(engine.Measurements()) {}
  gobject_ptr Point(double x, double y) {
    return engine.add_point_xy(SymScalar(ZQReal(x)), SymScalar(ZQReal(y)), true);
  }
  SymFigureEngine engine;
  SymMeasurements measure;
};

// Regular polygons about a free centre: their vertices beyond vertex 0 are placed numerically.
// The distance from each of them to a free point and to vertex 0 reads as the numeric one.
TEST(MeasurementsBesideStandIns, RegularPolygonVerticesMeasureAsTheyAreDrawn) {
  const struct {
    double ox, oy, vx, vy, px, py;
    int n;
  } cases[] = {
      {0, 0, 2, 0, 3, 4, 5},
      {1.5, -2, 3, 1, -2, 2.5, 6},
      {-3, 1, -1, 4, 4, -1, 3},
      {2, 2, 2, 5, 0.5, -3, 8},
  };
  for (const auto& c : cases) {
    StandInFigure f;
    const gobject_ptr o = f.Point(c.ox, c.oy);
    const gobject_ptr v = f.Point(c.vx, c.vy);
    const gobject_ptr p = f.Point(c.px, c.py);
    const gobject_ptr made = f.engine.add_regular_polygon(o.Get(), v.Get(), SymScalar(c.n));
    ASSERT_TRUE(made);
    ASSERT_EQ(f.engine.solve(false), constraint_engine::solved);
    auto* ngon = static_cast<SymGNgon*>(made.Get());
    for (int i = 1; i < c.n; ++i) {
      gobject* w = ngon->VertexPoint(i);
      ASSERT_NE(w, nullptr) << i;
      for (gobject* other : {p.Get(), v.Get()}) {
        const double exact = StandInFresh(f.measure.symbolic_distance(w, other));
        EXPECT_NEAR(exact, f.measure.numeric_distance(w, other).value, 1e-7)
            << c.n << "-gon, vertex " << i << (other == p.Get() ? " to P" : " to V");
      }
    }
  }
}

// A midpoint beside free points: its distances read the same exactly and numerically.
TEST(MeasurementsBesideStandIns, AMidpointMeasuresAsItIsDrawn) {
  const struct {
    double ax, ay, bx, by, px, py;
  } cases[] = {{0, 0, 4, 2, 5, -1}, {-2, 3, 1, -1, 0, 0}, {1, 1, 1, 5, -3, 2}};
  for (const auto& c : cases) {
    StandInFigure f;
    const gobject_ptr a = f.Point(c.ax, c.ay);
    const gobject_ptr b = f.Point(c.bx, c.by);
    const gobject_ptr p = f.Point(c.px, c.py);
    const gobject_ptr m = f.Point(c.px + 1, c.py + 1);
    ASSERT_TRUE(f.engine.add_midpoint(a.Get(), b.Get(), m.Get()));
    ASSERT_EQ(f.engine.solve(false), constraint_engine::solved);
    for (gobject* other : {a.Get(), b.Get(), p.Get()}) {
      const double exact = StandInFresh(f.measure.symbolic_distance(m.Get(), other));
      EXPECT_NEAR(exact, f.measure.numeric_distance(m.Get(), other).value, 1e-7);
    }
    // Whichever two the solve placed the third from, M halves AB.
    const double ab = f.measure.numeric_distance(a.Get(), b.Get()).value;
    EXPECT_NEAR(f.measure.numeric_distance(m.Get(), a.Get()).value, ab / 2, 1e-7);
    EXPECT_NEAR(f.measure.numeric_distance(m.Get(), b.Get()).value, ab / 2, 1e-7);
  }
}

}  // namespace
