// Tests of a solved point's position at other values of a variable its coordinates are given in:
// each judged by solving the figure again with the variable replaced by the number.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/nodes/RVVariable.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/SymGPoint.h"

namespace SymGPointSolvedValues_test {

SymScalar SolvedValuesNumber(double v) {
  return SymScalar(ZQReal(v));
}

// A figure of points, built once with the variable and once with a number in its place; the
// points to compare are listed in order.
using Build = std::function<std::vector<gobject_ptr>(SymFigureEngine&, const SymScalar&)>;

gobject_ptr CoordinatePoint(SymFigureEngine& e, const SymScalar& x, const SymScalar& y) {
  const gobject_ptr p = e.add_point_xy(SolvedValuesNumber(0.3), SolvedValuesNumber(-0.2), true);
  EXPECT_TRUE(e.add_coordinate(p.Get(), x, y));
  return p;
}

struct FigureCase {
  const char* what;
  Build build;
};

const FigureCase kFigures[] = {
    {"a point on a parabola",
     [](SymFigureEngine& e, const SymScalar& t) {
       return std::vector<gobject_ptr>{CoordinatePoint(e, t, t * t)};
     }},
    {"a point on a hyperbola",
     [](SymFigureEngine& e, const SymScalar& t) {
       return std::vector<gobject_ptr>{
           CoordinatePoint(e, t + SolvedValuesNumber(1), SolvedValuesNumber(2) / t)};
     }},
    {"a circle's centre and rim point",
     [](SymFigureEngine& e, const SymScalar& t) {
       const gobject_ptr c = CoordinatePoint(e, t, SolvedValuesNumber(1) - t);
       const gobject_ptr r = CoordinatePoint(e, SolvedValuesNumber(2) * t, t * t);
       EXPECT_TRUE(e.add_circle(c.Get(), r.Get(), false));
       return std::vector<gobject_ptr>{c, r};
     }},
    {"the midpoint of two moving points",
     [](SymFigureEngine& e, const SymScalar& t) {
       const gobject_ptr a = CoordinatePoint(e, t, SolvedValuesNumber(3));
       const gobject_ptr b = CoordinatePoint(e, SolvedValuesNumber(-1), t * t * t);
       const gobject_ptr m = e.add_point_xy(SolvedValuesNumber(5), SolvedValuesNumber(5), false);
       EXPECT_TRUE(e.add_midpoint(a.Get(), b.Get(), m.Get()));
       return std::vector<gobject_ptr>{a, b, m};
     }},
};

// Where each point of the figure lies when it is built with v and solved.
std::vector<s_point> SolvedWithNumber(const FigureCase& c, double v) {
  SymFigureEngine e;
  const std::vector<gobject_ptr> points = c.build(e, SolvedValuesNumber(v));
  EXPECT_EQ(e.solve(false), constraint_engine::solved) << c.what << " at " << v;
  std::vector<s_point> out;
  for (const gobject_ptr& p : points) out.push_back(p->position());
  return out;
}

void ExpectValuesFollow(const FigureCase& c, const std::vector<gobject_ptr>& points,
                        const SymScalar& t, const char* when) {
  for (const double v : {-1.5, 0.5, 1.0, 2.25, 4.0}) {
    const std::vector<s_point> want = SolvedWithNumber(c, v);
    for (std::size_t i = 0; i < points.size(); ++i) {
      const auto* point = dynamic_cast<const SymGPoint*>(points[i].Get());
      ASSERT_NE(point, nullptr) << c.what;
      s_point at;
      ASSERT_TRUE(point->ValueAt(t, ZQReal(v), at)) << c.what << " " << i << " at " << v;
      EXPECT_NEAR(at.x.value, want[i].x.value, 1e-9) << c.what << " " << i << " at " << v << when;
      EXPECT_NEAR(at.y.value, want[i].y.value, 1e-9) << c.what << " " << i << " at " << v << when;
    }
  }
}

TEST(SymGPointSolvedValuesTest, ASolvedPointAtAnotherValueIsWhereTheFigureWouldPutIt) {
  for (const FigureCase& c : kFigures) {
    SymFigureEngine e;
    SymScalar t(std::wstring(L"t"), ZQReal(0.7), true);
    e.variables().variables().Add(t);
    const std::vector<gobject_ptr> points = c.build(e, t);
    ASSERT_EQ(e.solve(false), constraint_engine::solved) << c.what;
    ExpectValuesFollow(c, points, t, " after the solve");
    // Dragging the first point changes the variable; the figure solves again.
    auto* first = dynamic_cast<SymGPoint*>(points[0].Get());
    first->drag_to(s_vector(0.4, 0.1));
    ASSERT_EQ(e.solve(false), constraint_engine::solved) << c.what;
    EXPECT_NE(dynamic_cast<const RVVariable*>(t.Node())->OwnValue().value, 0.7) << c.what;
    ExpectValuesFollow(c, points, t, " after a drag");
    ASSERT_EQ(e.solve(false), constraint_engine::solved) << c.what;
    ExpectValuesFollow(c, points, t, " after a second solve");
  }
}

}  // namespace SymGPointSolvedValues_test
