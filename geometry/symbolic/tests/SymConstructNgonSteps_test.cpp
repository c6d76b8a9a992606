// Tests of the exact regular-polygon steps and of the polygon's corner points, judged against
// the numeric steps and an independent recomputation of the polygon.
#include "geometry/symbolic/SymConstructNgonSteps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <random>
#include <string>

#include "geometry/solver/gdependency.h"
#include "geometry/solver/gincidence.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/symbolic/SymConstruction.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/SymGNgon.h"
#include "geometry/symbolic/tests/support/TestVariable.h"
#include "support/ExactChecks.h"

namespace {

using symbolic_test::Var;

// A polygon with its own centre and first vertex, and two given corner points i and j.
struct NgonTFigure {
  NgonTFigure(int n, double ax, double ay, double bx, double by)
      : a(engine.add_point_xy(SymScalar(ZQReal(ax)), SymScalar(ZQReal(ay)), false)),
        b(engine.add_point_xy(SymScalar(ZQReal(bx)), SymScalar(ZQReal(by)), false)),
        centre(engine.add_point_xy(SymScalar(0), SymScalar(0), false)),
        first(engine.add_point_xy(SymScalar(1), SymScalar(0), false)),
        ngon(new SymGNgon(engine.Formula(), centre.Get(), first.Get(), SymScalar(n), ZQReal(n))),
        held(ngon) {}
  SymFigureEngine engine;
  gobject_ptr a, b, centre, first;
  SymGNgon* ngon;
  gobject_ptr held;
};

s_point NgonTValue(const SymPoint& p) {
  return s_point(p.GetX().Value(), p.GetY().Value());
}

s_point NgonTExact(const gobject_ptr& o) {
  return NgonTValue(SymBasicGeomObj::ForObject(o.Get())->SymbolicPoint());
}

// The square on (0, 0) and (2, 0) as corners 0 and 1 has its centre below the side, and the
// central angle is always taken in the positive sense: corners 1 and 0 put it above.
TEST(SymConstructNgonSteps, TheSquareOnTwoAdjacentCorners) {
  const struct {
    int i, j;
    double cx, cy;
  } cases[] = {{0, 1, 1, -1}, {1, 0, 1, 1}, {-1, 0, 1, -1}, {2, 3, 1, -1}};
  for (const auto& c : cases) {
    NgonTFigure f(4, 0, 0, 2, 0);
    const edge_ptr ei(new gngon_point(f.a.Get(), f.ngon, c.i));
    const edge_ptr ej(new gngon_point(f.b.Get(), f.ngon, c.j));
    SymConstructNgonPP step(f.engine.Formula(), f.ngon, ei.Get(), ej.Get());
    step.compute();
    const SymPoint exact = SymBasicGeomObj::ForObject(f.centre.Get())->SymbolicPoint();
    EXPECT_TRUE(exact_checks::SameExactly(exact.GetX(), SymScalar(static_cast<int>(c.cx))))
        << c.i << " " << c.j;
    EXPECT_TRUE(exact_checks::SameExactly(exact.GetY(), SymScalar(static_cast<int>(c.cy))))
        << c.i << " " << c.j;
    EXPECT_NEAR(f.centre->position().x.value, c.cx, 1e-12);
    EXPECT_NEAR(f.centre->position().y.value, c.cy, 1e-12);
    EXPECT_TRUE(SymConstruction::IsDetermined(f.centre.Get()));
    EXPECT_TRUE(SymConstruction::IsDetermined(f.first.Get()));
  }
}

// Generated corner pairs (negative and wrapped indices among them) at several scales: the exact
// centre and first vertex are the numeric step's, and corner j of the exact polygon is B.
TEST(SymConstructNgonSteps, TwoCornersPlaceThePolygonAsTheNumericStepDoes) {
  std::mt19937 random(11);
  std::uniform_real_distribution<double> coordinate(-4, 4);
  std::uniform_int_distribution<int> sides(3, 9), index(-9, 9);
  for (const double scale : {0.01, 1.0, 150.0}) {
    for (int round = 0; round < 12; ++round) {
      const int n = sides(random);
      int i = index(random), j = index(random);
      if (((j - i) % n + n) % n == 0) j = i + 1;
      NgonTFigure f(n, coordinate(random) * scale, coordinate(random) * scale,
                    coordinate(random) * scale, coordinate(random) * scale);
      const edge_ptr ei(new gngon_point(f.a.Get(), f.ngon, i));
      const edge_ptr ej(new gngon_point(f.b.Get(), f.ngon, j));
      SymConstructNgonPP step(f.engine.Formula(), f.ngon, ei.Get(), ej.Get());
      step.compute();
      ASSERT_TRUE(step.valid());
      const double tolerance = 1e-9 * scale;
      for (const gobject_ptr& o : {f.centre, f.first}) {
        EXPECT_NEAR(NgonTExact(o).x.value, o->position().x.value, tolerance) << n << " " << i;
        EXPECT_NEAR(NgonTExact(o).y.value, o->position().y.value, tolerance) << n << " " << j;
      }
      for (const auto& [k, given] : {std::pair{i, f.a}, {j, f.b}}) {
        const s_point corner = NgonTValue(f.ngon->SymbolicVertex(SymScalar(k)));
        EXPECT_NEAR(corner.x.value, given->position().x.value, tolerance) << n << " " << k;
        EXPECT_NEAR(corner.y.value, given->position().y.value, tolerance) << n << " " << k;
      }
    }
  }
}

// Through the facade: a polygon on a centre and a vertex held by coordinates in user variables
// has corners whose exact points are the turned vertex for other values of the variables, and
// every corner measures the circumradius to the centre.
TEST(SymConstructNgonSteps, APolygonOnExactPointsHasExactCorners) {
  std::mt19937 random(3);
  std::uniform_real_distribution<double> coordinate(-6, 6);
  for (const int n : {3, 5, 6}) {
    SymFigureEngine e;
    std::map<std::wstring, double> s;
    for (const wchar_t* name : {L"p", L"q", L"r", L"t"}) s[name] = std::round(coordinate(random));
    if (s[L"p"] == s[L"r"] && s[L"q"] == s[L"t"]) s[L"r"] += 1;
    const gobject_ptr c =
        e.add_point_xy(SymScalar(ZQReal(s[L"p"])), SymScalar(ZQReal(s[L"q"])), false);
    const gobject_ptr v =
        e.add_point_xy(SymScalar(ZQReal(s[L"r"])), SymScalar(ZQReal(s[L"t"])), false);
    e.add_coordinate(c.Get(), Var(L"p", s[L"p"]), Var(L"q", s[L"q"]));
    e.add_coordinate(v.Get(), Var(L"r", s[L"r"]), Var(L"t", s[L"t"]));
    const gobject_ptr g = e.add_regular_polygon(c.Get(), v.Get(), SymScalar(n));
    ASSERT_TRUE(g);
    auto* ngon = static_cast<SymGNgon*>(g.Get());
    ASSERT_EQ(e.solve(false), constraint_engine::solved);
    for (int k = 1; k < n; ++k) {
      gobject* w = ngon->VertexPoint(k);
      ASSERT_NE(w, nullptr);
      EXPECT_TRUE(SymConstruction::IsDetermined(w)) << n << " " << k;
      const SymPoint exact = SymBasicGeomObj::ForObject(w)->SymbolicPoint();
      for (int other = 0; other < 3; ++other) {
        std::map<std::wstring, double> m;
        for (const auto& [name, value] : s) m[name] = value + coordinate(random);
        const double a = -2 * std::numbers::pi * k / n;
        const double dx = m[L"r"] - m[L"p"], dy = m[L"t"] - m[L"q"];
        EXPECT_NEAR(exact_checks::ValueWith(exact.GetX(), m),
                    m[L"p"] + dx * std::cos(a) - dy * std::sin(a), 1e-9)
            << n << " " << k;
        EXPECT_NEAR(exact_checks::ValueWith(exact.GetY(), m),
                    m[L"q"] + dx * std::sin(a) + dy * std::cos(a), 1e-9)
            << n << " " << k;
      }
    }
  }
}

// A corner index the polygon does not hold resets the point; index 0 is the first vertex.
TEST(SymConstructNgonSteps, ACornerThePolygonDoesNotHoldResets) {
  NgonTFigure f(5, 0, 0, 2, 0);
  f.ngon->SetIndexRange(0, 2);
  const gobject_ptr p = f.engine.add_point_xy(SymScalar(3), SymScalar(3), false);
  const edge_ptr outside(new gngon_point(p.Get(), f.ngon, 4));
  SymConstructCNgonSpecialPoint step(f.engine.Formula(), p.Get(), outside.Get(), false);
  step.compute();
  EXPECT_FALSE(step.valid());
  EXPECT_FALSE(p->is_defined());
  EXPECT_FALSE(SymConstruction::IsDetermined(p.Get()));
}

// A hexagon and other polygons from a centre and the line of one side (corner indices i and j,
// negative ones among them) at several scales: the exact centre and first vertex are the
// numeric step's, both ends of the side lie on the line, and the circumradius is recorded as
// the apothem over cos(π/n): |d / cos(π/6)| for the hexagon.
TEST(SymConstructNgonSteps, ACentreAndASideLine) {
  std::mt19937 random(104);
  std::uniform_real_distribution<double> coordinate(-3, 3), turn(0, 2 * std::numbers::pi);
  const struct { int n, i, j; } cases[] = {{6, 0, 1}, {6, 2, 3}, {6, -1, 0}, {5, 3, 2}, {4, 1, 2}};
  for (const double scale : {0.01, 1.0, 37.5}) {
    for (const auto& c : cases) {
      NgonTFigure f(c.n, 0, 0, 1, 0);
      const double cx = coordinate(random) * scale, cy = coordinate(random) * scale;
      const double d = (1 + std::fabs(coordinate(random))) * scale, a = turn(random);
      const SymScalar nx(ZQReal(std::cos(a))), ny(ZQReal(std::sin(a)));
      const gobject_ptr side = f.engine.add_line(
          nx, ny, SymScalar(ZQReal(-(std::cos(a) * cx + std::sin(a) * cy) - d)), false);
      const gobject_ptr centre =
          f.engine.add_point_xy(SymScalar(ZQReal(cx)), SymScalar(ZQReal(cy)), false);
      const edge_ptr toCentre(new gngon_center(centre.Get(), f.ngon));
      const edge_ptr toSide(new gincidence(side.Get(), f.ngon));
      toSide->set_word(c.i);
      toSide->set_number(ZQReal(c.j));
      SymConstructNgonCenterSide step(f.engine.Formula(), f.ngon, toCentre.Get(), toSide.Get());
      step.prepare();
      ASSERT_TRUE(step.inputs_ready());
      step.compute();
      ASSERT_TRUE(step.valid());
      const double tolerance = 1e-9 * scale;
      for (const gobject_ptr& o : {f.centre, f.first}) {
        EXPECT_NEAR(NgonTExact(o).x.value, o->position().x.value, tolerance) << c.n << c.i;
        EXPECT_NEAR(NgonTExact(o).y.value, o->position().y.value, tolerance) << c.n << c.i;
      }
      EXPECT_NEAR(NgonTExact(f.centre).x.value, cx, tolerance);
      const s_line l = side->as_line();
      for (const int k : {c.i, c.j}) {
        const s_point corner = NgonTValue(f.ngon->SymbolicVertex(SymScalar(k)));
        EXPECT_NEAR(signed_distance(corner, l).value / l.normal.length().value, 0, tolerance)
            << c.n << " " << k;
      }
      EXPECT_NEAR(f.ngon->Circumradius().Value().value, d / std::cos(std::numbers::pi / c.n),
                  tolerance);
    }
  }
}

// A polygon whose only open relation is its centre keeps corner 0 where it is, on fresh
// symbols: the centre's exact step, not the numeric one.
TEST(SymConstructNgonSteps, TheCentreAloneIsChosenExactly) {
  NgonTFigure f(6, 0, 0, 1, 0);
  f.engine.add_object(f.ngon);
  const gobject_ptr centre = f.engine.add_point_xy(SymScalar(2), SymScalar(3), false);
  const edge_ptr toCentre(new gngon_center(centre.Get(), f.ngon));
  f.engine.add_object(toCentre.Get());
  f.ngon->recount();
  std::unique_ptr<construction> step;
  ASSERT_TRUE(f.ngon->choose_construction(step, true));
  ASSERT_NE(dynamic_cast<SymConstructNgonCenter*>(step.get()), nullptr);
  step->prepare();
  step->compute();
  EXPECT_NEAR(NgonTExact(f.centre).x.value, 2, 1e-12);
  EXPECT_NEAR(NgonTExact(f.first).x.value, f.first->position().x.value, 1e-12);
  EXPECT_EQ(
      exact_checks::SymbolNames(SymBasicGeomObj::ForObject(f.first.Get())->SymbolicPoint().GetX())
          .size(),
      1u);
}

}  // namespace
