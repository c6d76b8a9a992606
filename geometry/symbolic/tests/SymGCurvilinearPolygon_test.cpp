// Tests of the exact area and perimeter of polygons: the sides' trapezoid terms and lengths,
// runs of a regular polygon's missing boundary and runs along an approximated circle.
#include "geometry/symbolic/SymGCurvilinearPolygon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/SymGCurveApproximation.h"
#include "geometry/symbolic/SymGNgon.h"
#include "geometry/symbolic/SymGPolygonSegment.h"
#include "support/ExactChecks.h"

namespace {

SymScalar PolyTInt(int v) {
  return SymScalar(v);
}

SymScalar PolyTVar(const wchar_t* name, double value) {
  return SymScalar(std::wstring(name), ZQReal(value), true);
}

double PolyTValue(const SymScalar& e) {
  return exact_checks::ValueWith(e, {});
}

class SymGCurvilinearPolygonTest : public ::testing::Test {
 protected:
  std::vector<gobject*> Points(const std::vector<std::pair<int, int>>& corners) {
    std::vector<gobject*> out;
    for (const auto& [x, y] : corners) {
      held.push_back(engine.add_point_xy(PolyTInt(x), PolyTInt(y), false));
      out.push_back(held.back().Get());
    }
    return out;
  }
  static SymGCurvilinearPolygon& Polygon(const gobject_ptr& o) {
    return static_cast<SymGCurvilinearPolygon&>(*o);
  }

  SymFigureEngine engine;
  std::vector<gobject_ptr> held;
};

TEST_F(SymGCurvilinearPolygonTest, TheUnitSquaresTermsSumToMinusOneAndItsAreaIsOne) {
  const gobject_ptr square = engine.add_polygon(Points({{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
  ASSERT_TRUE(square);
  EXPECT_TRUE(exact_checks::SameExactly(Polygon(square).AreaSum(), PolyTInt(-1)));
  EXPECT_TRUE(exact_checks::SameExactly(Polygon(square).SymbolicArea(), PolyTInt(1)));
  EXPECT_TRUE(exact_checks::SameExactly(Polygon(square).SymbolicPerimeter(), PolyTInt(4)));
  // Clockwise, the terms sum to the area itself; the area stays non-negative.
  const gobject_ptr clockwise = engine.add_polygon(Points({{0, 0}, {0, 2}, {3, 2}, {3, 0}}));
  ASSERT_TRUE(clockwise);
  EXPECT_TRUE(exact_checks::SameExactly(Polygon(clockwise).AreaSum(), PolyTInt(6)));
  EXPECT_TRUE(exact_checks::SameExactly(Polygon(clockwise).SymbolicArea(), PolyTInt(6)));
}

TEST_F(SymGCurvilinearPolygonTest, APolygonOfTwoPointsIsLeftOut) {
  EXPECT_FALSE(engine.add_polygon(Points({{0, 0}, {1, 0}})));
  // Objects that are not points are skipped.
  std::vector<gobject*> list = Points({{0, 0}, {4, 0}, {0, 3}});
  const gobject_ptr line = engine.add_line(PolyTInt(0), PolyTInt(1), PolyTInt(0), false);
  list.insert(list.begin() + 1, line.Get());
  const gobject_ptr triangle = engine.add_polygon(list);
  ASSERT_TRUE(triangle);
  EXPECT_EQ(Polygon(triangle).sides.count(), 3);
  EXPECT_TRUE(exact_checks::SameExactly(Polygon(triangle).SymbolicPerimeter(), PolyTInt(12)));
}

// Generated polygons by integer corners: the exact area is the shoelace area recomputed here,
// the perimeter the sum of the side lengths.
TEST_F(SymGCurvilinearPolygonTest, GeneratedPolygonsHaveTheShoelaceAreaAndTheirPerimeter) {
  std::mt19937 random(3);
  std::uniform_int_distribution<int> coordinate(-20, 20), corners(3, 7);
  for (int figure = 0; figure < 12; ++figure) {
    // A star-shaped polygon: corners by increasing angle about the origin.
    const int n = corners(random);
    std::vector<std::pair<int, int>> c;
    for (int i = 0; i < n; ++i) {
      const double a = 2 * std::numbers::pi * (i + 0.5 * (random() % 100) / 100.0) / n;
      const double r = 3 + random() % 15;
      c.emplace_back(static_cast<int>(std::lround(r * std::cos(a))),
                     static_cast<int>(std::lround(r * std::sin(a))));
    }
    if (figure % 2) std::reverse(c.begin(), c.end());
    double twice = 0, perimeter = 0;
    for (int i = 0; i < n; ++i) {
      const auto [x1, y1] = c[i];
      const auto [x2, y2] = c[(i + 1) % n];
      twice += static_cast<double>(x1) * y2 - static_cast<double>(x2) * y1;
      perimeter += std::hypot(x2 - x1, y2 - y1);
    }
    const gobject_ptr polygon = engine.add_polygon(Points(c));
    if (!polygon) continue;  // repeated corners
    EXPECT_NEAR(PolyTValue(Polygon(polygon).AreaSum()), -twice / 2, 1e-9) << figure;
    EXPECT_NEAR(PolyTValue(Polygon(polygon).SymbolicArea()), std::abs(twice) / 2, 1e-9) << figure;
    EXPECT_NEAR(PolyTValue(Polygon(polygon).SymbolicPerimeter()), perimeter, 1e-9) << figure;
  }
}

TEST_F(SymGCurvilinearPolygonTest, TheSideBetweenTheEndsOfAnOpenChainIsTheMissingBoundary) {
  const gobject_ptr c = engine.add_point_xy(PolyTInt(0), PolyTInt(0), false);
  const gobject_ptr v = engine.add_point_xy(PolyTInt(2), PolyTInt(0), false);
  const SymScalar n = PolyTVar(L"n", 6);
  const gobject_ptr g = engine.add_regular_polygon_with_count(c.Get(), v.Get(), n, 0, 0, false);
  ASSERT_TRUE(g);
  auto* ngon = static_cast<SymGNgon*>(g.Get());
  engine.add_ngon_vertex_edge(v.Get(), g.Get(), 0);
  engine.add_ngon_vertices(ngon, 1, 2);
  ASSERT_EQ(ngon->HighestIndex(), 2);
  gobject* v0 = ngon->VertexPoint(0);
  gobject* v2 = ngon->VertexPoint(2);
  SymGNgonPolygonSegment rest(engine.Formula(), v2, v0, *ngon);
  const SymScalar s = (PolyTInt(2) * ngon->Circumradius()) * sin(Pi() / n);
  EXPECT_TRUE(exact_checks::SameExactly(rest.PerimeterContribution(), n * s - PolyTInt(2) * s));
  // With the chain's two sides, the whole hexagon: 6 · (√3/4) · 2² = 6√3.
  SymGNgonPolygonSegment first(engine.Formula(), v0, ngon->VertexPoint(1), *ngon);
  SymGNgonPolygonSegment second(engine.Formula(), ngon->VertexPoint(1), v2, *ngon);
  const SymScalar sum =
      first.AreaContribution() + second.AreaContribution() + rest.AreaContribution();
  EXPECT_NEAR(std::abs(PolyTValue(sum)), 6 * std::sqrt(3.0), 1e-9);
  EXPECT_NEAR(PolyTValue(first.PerimeterContribution() + second.PerimeterContribution() +
                         rest.PerimeterContribution()),
              12, 1e-9);
}

TEST_F(SymGCurvilinearPolygonTest, RunsAlongTheUnitCircleAreTheSectorAndTheArc) {
  const gobject_ptr o = engine.add_point_xy(PolyTInt(0), PolyTInt(0), false);
  const gobject_ptr p = engine.add_point_xy(PolyTInt(1), PolyTInt(0), false);
  const gobject_ptr q = engine.add_point_xy(PolyTInt(0), PolyTInt(1), false);
  const gobject_ptr circle = engine.add_circle(o.Get(), p.Get(), false);
  const gobject_ptr arc = engine.add_arc(circle.Get());
  ASSERT_TRUE(arc);
  auto* a = static_cast<SymGCurveApproximation*>(arc.Get());
  engine.add_curve_point(a, p.Get(), 0);
  engine.add_curve_point(a, q.Get(), -1);
  // From angle 0 to a quarter turn.
  a->SetSymbolicRange(PolyTInt(0), Pi() / PolyTInt(4));
  EXPECT_TRUE(exact_checks::SameExactly(a->AreaRun(0, -1), -(Pi() / PolyTInt(4))));
  EXPECT_TRUE(exact_checks::SameExactly(a->PerimeterRun(0, -1), Pi() / PolyTInt(2)));
  // From 3π/2 round past 2π to π/2: half the circle.
  a->SetSymbolicRange((PolyTInt(3) * Pi()) / PolyTInt(2), -(Pi() / PolyTInt(2)));
  EXPECT_TRUE(exact_checks::SameExactly(a->PerimeterRun(0, -1), Pi()));
}

}  // namespace
