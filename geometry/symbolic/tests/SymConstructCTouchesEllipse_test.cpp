// Tests of the points placed on a conic: the chord formulas' worked cases, the point at a free
// parameter on the half where it stands, and crossings of a conic with a line solved through the
// facade, exact against the numeric conic and line of moved points at several scales.
#include "geometry/symbolic/SymConstructCTouchesEllipse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <string>

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/numeric/conic_kernels.h"
#include "geometry/solver/gellipse.h"
#include "geometry/solver/gtangency.h"
#include "geometry/symbolic/SymEllipse.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/SymFormula.h"
#include "geometry/symbolic/SymGBasicEllipse.h"
#include "geometry/symbolic/tests/support/TestVariable.h"
#include "support/ExactChecks.h"

namespace {

using symbolic_test::Var;
using TouchValues = std::map<std::wstring, double>;

void TouchUnitCircle(SymScalar (&k)[6]) {
  for (int i = 0; i < 6; ++i) k[i] = SymScalar(0);
  k[0] = SymScalar(1);
  k[1] = SymScalar(1);
  k[5] = SymScalar(-1);
}

SymLine TouchHorizontal(const SymScalar& height) {
  return SymLine(SymScalar(0), SymScalar(1), -height, false);
}

// The unit circle and y = 1/2: midpoint (0, 1/2), crossings (∓√3/2, 1/2); y = 2 misses it.
TEST(SymConstructCTouchesEllipse, ChordFormulasWorkedCases) {
  SymFormula f(nullptr);
  SymScalar k[6];
  TouchUnitCircle(k);
  const SymLine half = TouchHorizontal(SymScalar(1) / SymScalar(2));
  const SymScalar q = f.QuadraticPartAtPerpendicular(k, half.A(), half.B());
  EXPECT_TRUE(exact_checks::SameExactly(q, SymScalar(1)));
  const SymPoint m = f.ChordMidpoint(k, half, q);
  EXPECT_TRUE(exact_checks::SameExactly(m.GetX(), SymScalar(0)));
  EXPECT_TRUE(exact_checks::SameExactly(m.GetY(), SymScalar(1) / SymScalar(2)));
  SymPoint ra, rb;
  int failure = 0;
  f.IntersectConicAndLine(k, half, ra, rb, failure);
  ASSERT_EQ(failure, 0);
  const SymScalar root = sqrt(SymScalar(3)) / SymScalar(2);
  EXPECT_TRUE(exact_checks::SameExactly(ra.GetX(), -root));
  EXPECT_TRUE(exact_checks::SameExactly(rb.GetX(), root));
  EXPECT_TRUE(exact_checks::SameExactly(ra.GetY(), SymScalar(1) / SymScalar(2)));
  const SymPoint before(SymScalar(7), SymScalar(7));
  SymPoint untouched = before;
  f.IntersectConicAndLine(k, TouchHorizontal(SymScalar(2)), untouched, untouched, failure);
  EXPECT_EQ(failure, 1);
  EXPECT_TRUE(exact_checks::SameExactly(untouched.GetX(), SymScalar(7)));
}

double TouchConicAt(const s_ellipse& c, double x, double y) {
  const double top = std::max({std::fabs(c.A.value), std::fabs(c.B.value), std::fabs(c.C.value)});
  return (c.A.value * x * x + c.B.value * y * y + 2 * c.C.value * x * y + 2 * c.D.value * x +
          2 * c.E.value * y + c.F.value) /
         top;
}

// Random conics and lines: both crossings lie on the conic and the line; a line that misses
// fails. The conic is held by numbers, so the formulas are judged by the numeric conic alone.
TEST(SymConstructCTouchesEllipse, CrossingsLieOnConicAndLine) {
  std::mt19937 random(154);
  std::uniform_real_distribution<double> u(-3, 3);
  SymFormula f(nullptr);
  int crossed = 0, missed = 0;
  for (const double scale : {0.01, 1.0, 37.5}) {
    for (int round = 0; round < 40; ++round) {
      const s_point f1(u(random) * scale, u(random) * scale);
      const s_point f2(u(random) * scale, u(random) * scale);
      const s_point p(u(random) * scale, u(random) * scale);
      const s_ellipse c = conic_from_foci_and_point(
          f1, f2, p, round % 2 ? conic_type::hyperbola : conic_type::ellipse);
      // Held in variables: a tiny constant coefficient would be folded to 0.
      SymScalar k[6] = {Var(L"k0", c.A.value), Var(L"k1", c.B.value), Var(L"k2", c.C.value),
                        Var(L"k3", c.D.value), Var(L"k4", c.E.value), Var(L"k5", c.F.value)};
      const double a = u(random), b = u(random), r = u(random) * scale;
      const SymLine line(SymScalar(ZQReal(a)), SymScalar(ZQReal(b)), SymScalar(ZQReal(r)), false);
      SymPoint ra, rb;
      int failure = 0;
      f.IntersectConicAndLine(k, line, ra, rb, failure);
      // The numeric kernel decides independently whether the line meets the conic.
      s_point n1, n2;
      solve_status status{};
      const int count = intersect_conic_line(c.to_quadratic_form(), a, b, r, n1, n2, status);
      if (count < 2) {
        EXPECT_EQ(failure, 1) << scale;
        ++missed;
        continue;
      }
      ASSERT_EQ(failure, 0) << scale << " " << round;
      ++crossed;
      for (const SymPoint& x : {ra, rb}) {
        const double px = x.GetX().Value().value, py = x.GetY().Value().value;
        EXPECT_NEAR(TouchConicAt(c, px, py) / (scale * scale), 0, 1e-8) << scale;
        EXPECT_NEAR((a * px + b * py + r) / (std::hypot(a, b) * scale), 0, 1e-9) << scale;
      }
    }
  }
  EXPECT_GT(crossed, 20);
  EXPECT_GT(missed, 5);
}

// Centre (2, 1), second point (5, 1), size 4: from (3.5, 3) the point goes to (3.5, 1 + √3),
// from (3.5, -1) to (3.5, 1 - √3) on the lower half; beyond the axis's end it takes the vertex.
TEST(SymConstructCTouchesEllipse, FreePointKeepsToItsHalf) {
  struct Case {
    double x, y;
    double wantX;
    int side;
  };
  for (const Case& c : {Case{3.5, 3, 3.5, 1}, Case{3.5, -1, 3.5, -1}, Case{9, 1.5, 5, 1}}) {
    SymFigureEngine e;
    auto at = [&](int x, int y) { return e.add_point_xy(SymScalar(x), SymScalar(y), false); };
    const gobject_ptr conic = e.add_central_conic(at(-1, 0).Get(), at(1, 0).Get(), at(0, 1).Get(),
                                                  conic_type::ellipse, false);
    ASSERT_TRUE(conic);
    const SymEllipse exact(e.Formula(), SymPoint(SymScalar(2), SymScalar(1)),
                           SymPoint(SymScalar(5), SymScalar(1)), SymScalar(4),
                           SymCanonicalConic::Ellipse);
    SymGBasicEllipse::ForObject(conic.Get())->SetEllipse(exact);
    static_cast<gellipse&>(*conic).ellipse = exact.ToNumeric();
    const gobject_ptr p = e.add_point_xy(SymScalar(ZQReal(c.x)), SymScalar(ZQReal(c.y)), false);
    const edge_ptr touch(new gellipse_tangency(p.Get(), conic.Get()));
    SymConstructCTouchesEllipse step(e.Formula(), p.Get(), touch.Get());
    step.prepare();
    ASSERT_TRUE(step.inputs_ready());
    step.compute();
    ASSERT_TRUE(step.valid());
    const SymPoint got = SymBasicGeomObj::ForObject(p.Get())->SymbolicPoint();
    const double half = c.wantX == 5 ? 0 : std::sqrt(3.0);
    EXPECT_NEAR(got.GetX().Value().value, c.wantX, 1e-12);
    EXPECT_NEAR(got.GetY().Value().value, 1 + c.side * half, 1e-12);
    EXPECT_NEAR(p->position().y.value, 1 + c.side * half, 1e-12);
    EXPECT_TRUE(p->is_known());
    EXPECT_FALSE(SymConstruction::IsDetermined(p.Get()));
  }
}

// The unit circle as a conic object, a point and a line y = height, the point joined to both.
struct TouchCrossing {
  SymFigureEngine e;
  gobject_ptr conic, line, point;
  gobject_ptr onConic, onLine;

  TouchCrossing(const SymScalar& height, double x, double y, bool tangent) {
    auto at = [&](int px, int py) { return e.add_point_xy(SymScalar(px), SymScalar(py), false); };
    conic = e.add_central_conic(at(-1, 0).Get(), at(1, 0).Get(), at(0, 1).Get(),
                                conic_type::ellipse, false);
    const SymEllipse unit(e.Formula(), SymPoint(SymScalar(0), SymScalar(0)),
                          SymPoint(SymScalar(1), SymScalar(0)), SymScalar(1),
                          SymCanonicalConic::Ellipse);
    SymGBasicEllipse::ForObject(conic.Get())->SetEllipse(unit);
    static_cast<gellipse&>(*conic).ellipse = unit.ToNumeric();
    line = e.add_line(SymScalar(0), SymScalar(1), -height, false);
    if (tangent) e.add_tangency(line.Get(), conic.Get());
    point = e.add_point_xy(SymScalar(ZQReal(x)), SymScalar(ZQReal(y)), false);
    onConic = e.add_incidence(point.Get(), conic.Get());
    onLine = e.add_incidence(point.Get(), line.Get());
  }
  // One run of the step as the plan runs it; whether it placed the point.
  bool Run() {
    SymConstructCTouchesEllipseOnLine step(e.Formula(), point.Get(),
                                           static_cast<edge*>(onConic.Get()),
                                           static_cast<edge*>(onLine.Get()));
    step.prepare();
    if (!step.inputs_ready()) return false;
    step.compute();
    return step.valid();
  }
  SymPoint Exact() const { return SymBasicGeomObj::ForObject(point.Get())->SymbolicPoint(); }
};

// y = 1/2: a point at (0.8, 1/2) keeps the crossing (√3/2, 1/2), one at (-0.8, 1/2) the other;
// y = 2 has no crossing and resets; y = 1 touching the circle gives (0, 1).
TEST(SymConstructCTouchesEllipse, CrossingKeepsItsSideAndTouchingLineItsPoint) {
  const SymScalar half = SymScalar(1) / SymScalar(2);
  for (const double x : {0.8, -0.8}) {
    TouchCrossing t(half, x, 0.5, false);
    ASSERT_TRUE(t.Run());
    const int sign = x > 0 ? 1 : -1;
    EXPECT_TRUE(exact_checks::SameExactly(t.Exact().GetX(),
                                          SymScalar(sign) * sqrt(SymScalar(3)) / SymScalar(2)));
    EXPECT_TRUE(exact_checks::SameExactly(t.Exact().GetY(), half));
    EXPECT_NEAR(t.point->position().x.value, sign * std::sqrt(3.0) / 2, 1e-12);
  }
  TouchCrossing missing(SymScalar(2), 0.5, 2, false);
  EXPECT_FALSE(missing.Run());
  EXPECT_FALSE(missing.point->is_known());
  TouchCrossing touching(SymScalar(1), 0.3, 1, true);
  ASSERT_TRUE(touching.Run());
  EXPECT_TRUE(exact_checks::SameExactly(touching.Exact().GetX(), SymScalar(0)));
  EXPECT_TRUE(exact_checks::SameExactly(touching.Exact().GetY(), SymScalar(1)));
}

struct TouchFigure {
  SymFigureEngine e;
  TouchValues s;
  gobject_ptr conic;
  gobject_ptr point[5];

  gobject_ptr Held(const wchar_t* x, const wchar_t* y) {
    const gobject_ptr p = e.add_point_xy(SymScalar(ZQReal(s[x])), SymScalar(ZQReal(s[y])), false);
    e.add_coordinate(p.Get(), Var(x, s[x]), Var(y, s[y]));
    return p;
  }
  // The conic of the moved foci and point, as the numeric kernel builds it.
  s_ellipse NumericConic(const TouchValues& m, conic_type type) const {
    return conic_from_foci_and_point(s_point(m.at(L"a"), m.at(L"b")),
                                     s_point(m.at(L"c"), m.at(L"d")),
                                     s_point(m.at(L"p"), m.at(L"q")), type);
  }
};

// A point held on the conic alone (by tangency) and one on the conic and a line through two held
// points, all in user variables: at the solved state the exact points are the numeric ones; at
// moved values of every variable they lie on the moved conic and line, and the crossing stays
// on its side of the conic's gradient.
TEST(SymConstructCTouchesEllipse, SolvedPointsFollowTheConicExactly) {
  std::mt19937 random(8154);
  std::uniform_real_distribution<double> shift(-0.05, 0.05);
  for (const double scale : {0.01, 1.0, 37.5}) {
    for (const conic_type type : {conic_type::ellipse, conic_type::hyperbola}) {
      for (const int start : {0, 1}) {
        TouchFigure t;
        const bool ellipse = type == conic_type::ellipse;
        t.s = {{L"a", -2},
               {L"b", 0.25},
               {L"c", 2},
               {L"d", -0.25},
               {L"p", ellipse ? 0.5 : 1.5},
               {L"q", ellipse ? 2.5 : 0.75},
               {L"g", -4},
               {L"h", ellipse ? 0.5 : -1},
               {L"m", 4},
               {L"n", ellipse ? 1 : 2}};
        for (auto& [name, value] : t.s) value *= scale;
        const gobject_ptr f1 = t.Held(L"a", L"b"), f2 = t.Held(L"c", L"d");
        const gobject_ptr on = t.Held(L"p", L"q");
        t.conic = t.e.add_central_conic(f1.Get(), f2.Get(), on.Get(), type, false);
        ASSERT_TRUE(t.conic);
        const gobject_ptr l1 = t.Held(L"g", L"h"), l2 = t.Held(L"m", L"n");
        const gobject_ptr line = t.e.add_line(SymScalar(0), SymScalar(1), SymScalar(0), false);
        t.e.add_incidence(l1.Get(), line.Get());
        t.e.add_incidence(l2.Get(), line.Get());
        ASSERT_EQ(t.e.solve(false), constraint_engine::solved);
        // Start the crossing near one of the two crossings, the free point above or below.
        const s_ellipse drawn = t.NumericConic(t.s, type);
        const s_line through = line->as_line();
        s_point c1, c2;
        solve_status status{};
        ASSERT_EQ(intersect_conic_line(drawn.to_quadratic_form(), through.normal.x,
                                       through.normal.y, through.c, c1, c2, status),
                  2);
        const s_point near = start ? c2 : c1;
        const gobject_ptr cross = t.e.add_point_xy(SymScalar(near.x), SymScalar(near.y), false);
        t.e.add_incidence(cross.Get(), line.Get());
        t.e.add_incidence(cross.Get(), t.conic.Get());
        const double upX = (t.s[L"a"] + t.s[L"c"]) / 2 + 0.3 * scale;
        const double upY = (start ? 3 : -3) * scale;
        const gobject_ptr free =
            t.e.add_point_xy(SymScalar(ZQReal(upX)), SymScalar(ZQReal(upY)), false);
        t.e.add_tangency(free.Get(), t.conic.Get());
        ASSERT_EQ(t.e.solve(false), constraint_engine::solved) << scale;
        const SymPoint px = SymBasicGeomObj::ForObject(cross.Get())->SymbolicPoint();
        const SymPoint pf = SymBasicGeomObj::ForObject(free.Get())->SymbolicPoint();
        EXPECT_NEAR(cross->position().x.value / scale, near.x.value / scale, 1e-9);
        EXPECT_NEAR(cross->position().y.value / scale, near.y.value / scale, 1e-9);
        EXPECT_GT(free->position().y.value * (start ? 1 : -1), 0) << "the free point's half";
        const int side = SymConstructCTouchesEllipseOnLine::SideOf(near, through, drawn);
        for (int round = 0; round < 4; ++round) {
          TouchValues m = t.s;
          for (auto& [name, value] : m) value += shift(random) * scale;
          const s_ellipse moved = t.NumericConic(m, type);
          const double gx = m[L"g"], gy = m[L"h"], hx = m[L"m"], hy = m[L"n"];
          const s_line l(s_vector(-(hy - gy), hx - gx), s_point(gx, gy));
          for (const SymPoint& x : {px, pf}) {
            const double vx = exact_checks::ValueWith(x.GetX(), m);
            const double vy = exact_checks::ValueWith(x.GetY(), m);
            EXPECT_NEAR(TouchConicAt(moved, vx, vy) / (scale * scale), 0, 1e-8)
                << scale << " " << static_cast<int>(type);
          }
          const double vx = exact_checks::ValueWith(px.GetX(), m);
          const double vy = exact_checks::ValueWith(px.GetY(), m);
          EXPECT_NEAR(signed_distance(s_point(vx, vy), l).value / (l.normal.length().value * scale),
                      0, 1e-9);
          EXPECT_EQ(SymConstructCTouchesEllipseOnLine::SideOf(s_point(vx, vy), l, moved), side);
        }
      }
    }
  }
}

}  // namespace
