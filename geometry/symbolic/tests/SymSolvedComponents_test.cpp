// Relations with several numbers (coordinates, vector coefficients) whose variable the figure
// solves: their exact components carry the solved numbers, so the exact steps place each object
// where the numeric figure has it and the solve meets every relation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/symbolic/SymBasicGeomObj.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/tests/support/TestVariable.h"

namespace {

using symbolic_test::Var;

// The variable's first node gives the engine its value; every later node carries a stale 1, so
// only the solved value of its binding is right.
struct StaleFigure {
  explicit StaleFigure(bool deferred) {
    if (deferred) engine.defer_variable_updates();
    const gobject_ptr p = Point(0, 0), q = Point(3, 1);
    EXPECT_TRUE(engine.add_distance(p.Get(), q.Get(), Var(L"a", 2.5)));
  }
  static SymScalar Stale() { return Var(L"a", 1); }
  gobject_ptr Point(double x, double y) {
    gobject_ptr p = engine.add_point_xy(SymScalar(ZQReal(x)), SymScalar(ZQReal(y)), false);
    points.push_back(p);
    return p;
  }

  SymFigureEngine engine;
  std::vector<gobject_ptr> points;
};

using StaleBuild = void (*)(StaleFigure&);

void FreePointCoordinates(StaleFigure& f) {
  const gobject_ptr s = f.Point(5, 5);
  EXPECT_TRUE(
      f.engine.add_coordinate(s.Get(), StaleFigure::Stale(), StaleFigure::Stale() + SymScalar(3)));
}

// The segment's other end is placed on the exact line through the point.
void SegmentEndCoordinates(StaleFigure& f) {
  const gobject_ptr s = f.Point(5, 5), t = f.Point(-2, 3);
  const gobject_ptr st = f.engine.add_segment(s.Get(), t.Get(), false);
  EXPECT_TRUE(f.engine.add_direction(st.Get(), SymScalar(ZQReal(0.2)), false));
  EXPECT_TRUE(
      f.engine.add_coordinate(s.Get(), StaleFigure::Stale(), StaleFigure::Stale() + SymScalar(3)));
}

void CoefficientAlongX(StaleFigure& f) {
  const gobject_ptr tail = f.Point(6, 0), head = f.Point(7, 1);
  EXPECT_TRUE(
      f.engine.add_vector_coefficient(tail.Get(), head.Get(), StaleFigure::Stale(), SymScalar(0)));
}

void CoefficientAlongY(StaleFigure& f) {
  const gobject_ptr tail = f.Point(6, 0), head = f.Point(7, 1);
  EXPECT_TRUE(f.engine.add_vector_coefficient(tail.Get(), head.Get(), SymScalar(0),
                                              StaleFigure::Stale() * SymScalar(2)));
}

// A circle sized by the variable and a point put on it by the variable, after the coefficient.
void CoefficientThenCircle(StaleFigure& f) {
  const gobject_ptr tail = f.Point(6, 0), head = f.Point(7, 1);
  const gobject_ptr centre = f.Point(-2, 3), on = f.Point(-2, 4);
  const gobject_ptr circle = f.engine.add_circle(centre.Get(), f.Point(-1, 3).Get(), false);
  EXPECT_TRUE(
      f.engine.add_vector_coefficient(tail.Get(), head.Get(), SymScalar(0), StaleFigure::Stale()));
  EXPECT_TRUE(f.engine.add_radius(circle.Get(), StaleFigure::Stale() + SymScalar(1)));
  EXPECT_TRUE(f.engine.add_point_proportional(on.Get(), circle.Get(), StaleFigure::Stale()));
}

struct StaleCase {
  const char* what;
  StaleBuild build;
};

const StaleCase kStaleCases[] = {
    {"coordinates of a free point", FreePointCoordinates},
    {"coordinates of a segment's end", SegmentEndCoordinates},
    {"a vector coefficient along x", CoefficientAlongX},
    {"a vector coefficient along y", CoefficientAlongY},
    {"a vector coefficient, then a circle and a point on it", CoefficientThenCircle},
};

TEST(SymSolvedComponents, ExactPlacesAreTheNumericOnesAndTheSolveMeetsEveryRelation) {
  for (const StaleCase& c : kStaleCases) {
    for (const bool deferred : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.what << (deferred ? ", deferred" : ""));
      StaleFigure f(deferred);
      c.build(f);
      if (deferred) f.engine.end_deferred_variable_updates();
      EXPECT_EQ(f.engine.solve(false), constraint_engine::solved);
      double size = 1;
      for (const gobject_ptr& p : f.points)
        size = std::max({size, std::fabs(p->position().x.value), std::fabs(p->position().y.value)});
      for (std::size_t i = 0; i < f.points.size(); ++i) {
        const SymBasicGeomObj* record = SymBasicGeomObj::ForObject(f.points[i].Get());
        ASSERT_TRUE(record) << i;
        const s_point exact = record->SymbolicPoint().ToNumeric();
        const s_point shown = f.points[i]->position();
        EXPECT_NEAR(exact.x.value, shown.x.value, 1e-9 * size) << i;
        EXPECT_NEAR(exact.y.value, shown.y.value, 1e-9 * size) << i;
      }
    }
  }
}

}  // namespace
