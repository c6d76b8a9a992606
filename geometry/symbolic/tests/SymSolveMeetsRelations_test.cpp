// A solve answers success only for a figure whose numbers meet its relations: figures no plan
// can place (over-determined, distances too short for a triangle, a point on two circles apart,
// a point on an ellipse and a line that misses it) fail at every scale, and figures that can be
// placed solve with each relation met, judged by measures of their own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "engine/nodes/SymScalar.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/parser/AlgebraParser.h"
#include "geometry/symbolic/SymFigureEngine.h"

namespace {

double Gap(const gobject_ptr& p, double x, double y) {
  return std::hypot(p->position().x.value - x, p->position().y.value - y);
}

double Gap(const gobject_ptr& p, const gobject_ptr& q) {
  return Gap(p, q->position().x.value, q->position().y.value);
}

// A figure at a scale, and how far its numbers miss what it asks, relative to the scale.
struct SolveFigure {
  explicit SolveFigure(double s) : scale(s) {}
  SymScalar Number(double v) const { return SymScalar(ZQReal(v * scale)); }
  gobject_ptr Point(double x, double y) { return engine.add_point_xy(Number(x), Number(y), false); }
  // A point held where it is by its coordinates.
  gobject_ptr Fixed(double x, double y) {
    const gobject_ptr p = Point(x, y);
    EXPECT_TRUE(engine.add_coordinate(p.Get(), Number(x), Number(y)));
    return p;
  }
  void Distance(const gobject_ptr& p, const gobject_ptr& q, double d) {
    EXPECT_TRUE(engine.add_distance(p.Get(), q.Get(), Number(d)));
  }
  void On(const gobject_ptr& p, const gobject_ptr& curve) {
    EXPECT_TRUE(engine.add_incidence(p.Get(), curve.Get()));
  }
  gobject_ptr Circle(double cx, double cy, double r) {
    return engine.add_circle(Fixed(cx, cy).Get(), Fixed(cx + r, cy).Get(), false);
  }
  // The line a x + b y = c at the figure's scale, kept there by its equation.
  gobject_ptr Line(double a, double b, double c) {
    const gobject_ptr l = engine.add_line(SymScalar(ZQReal(a)), SymScalar(ZQReal(b)),
                                          SymScalar(ZQReal(-c * scale)), false);
    EXPECT_TRUE(engine.add_line_equation(l.Get(), Equation(a, b, c)));
    return l;
  }
  SymScalar Equation(double a, double b, double c) const {
    AlgebraParser parser(1);
    const std::wstring text =
        std::to_wstring(a) + L"*x+" + std::to_wstring(b) + L"*y=" + std::to_wstring(c * scale);
    return parser.Parse(text, true).Object()->AsScalar();
  }

  double scale;
  SymFigureEngine engine;
  // Residual of the solved figure, already divided by the scale.
  std::function<double()> miss = [] { return 0.0; };
};

using Build = void (*)(SolveFigure&);

void RightTriangle(SolveFigure& f) {
  const gobject_ptr p = f.Point(0, 0), q = f.Point(3.5, 0.5), r = f.Point(0.5, 3);
  f.Distance(p, q, 3);
  f.Distance(q, r, 5);
  f.Distance(r, p, 4);
  f.miss = [&f, p, q, r] {
    const double s = f.scale;
    return std::fabs(Gap(p, q) - 3 * s) / s + std::fabs(Gap(q, r) - 5 * s) / s +
           std::fabs(Gap(r, p) - 4 * s) / s;
  };
}

void SidesTooShort(SolveFigure& f) {
  const gobject_ptr p = f.Point(0, 0), q = f.Point(5, 0), r = f.Point(2, 1);
  f.Distance(p, q, 5);
  f.Distance(q, r, 1);
  f.Distance(r, p, 1.5);
}

// Six distances on four points: one more than any plan places, and this one does not hold.
void OverDetermined(SolveFigure& f) {
  const gobject_ptr p = f.Point(0, 0), q = f.Point(4, 0), r = f.Point(4, 3), s = f.Point(1, 2);
  f.Distance(p, q, 4);
  f.Distance(q, r, 3);
  f.Distance(r, p, 5);
  f.Distance(s, p, std::sqrt(5.0));
  f.Distance(s, q, std::sqrt(13.0));
  f.Distance(s, r, 2);
}

void OnCirclesThatMeet(SolveFigure& f) {
  const gobject_ptr a = f.Circle(0, 0, 2), b = f.Circle(3, 0, 2);
  const gobject_ptr p = f.Point(1.4, 1.1);
  f.On(p, a);
  f.On(p, b);
  f.miss = [&f, p] {
    return (std::fabs(Gap(p, 0, 0) - 2 * f.scale) +
            std::fabs(Gap(p, 3 * f.scale, 0) - 2 * f.scale)) /
           f.scale;
  };
}

void OnCirclesApart(SolveFigure& f) {
  const gobject_ptr a = f.Circle(0, 0, 1), b = f.Circle(5, 0, 1);
  const gobject_ptr p = f.Point(2.5, 0.2);
  f.On(p, a);
  f.On(p, b);
}

// Foci (-3, 0) and (3, 0) through (0, 4): the focal distances sum to 10.
gobject_ptr Ellipse(SolveFigure& f) {
  return f.engine.add_central_conic(f.Fixed(-3, 0).Get(), f.Fixed(3, 0).Get(), f.Fixed(0, 4).Get(),
                                    conic_type::ellipse, false);
}

void OnEllipseAndLine(SolveFigure& f) {
  const gobject_ptr e = Ellipse(f), l = f.Line(0, 1, 2);
  const gobject_ptr p = f.Point(4, 1.5);
  f.On(p, e);
  f.On(p, l);
  f.miss = [&f, p] {
    const double s = f.scale;
    return (std::fabs(Gap(p, -3 * s, 0) + Gap(p, 3 * s, 0) - 10 * s) +
            std::fabs(p->position().y.value - 2 * s)) /
           s;
  };
}

void OnEllipseAndLineAbove(SolveFigure& f) {
  const gobject_ptr e = Ellipse(f), l = f.Line(0, 1, 6);
  const gobject_ptr p = f.Point(1, 5);
  f.On(p, e);
  f.On(p, l);
}

// A point put on a graph stands on an on-curve relation.
void OnGraph(SolveFigure& f) {
  const SymScalar x(std::wstring(L"X"), ZQReal(0), false);
  const gobject_ptr graph = f.engine.add_function(x * x / SymScalar(ZQReal(4 * f.scale)), x);
  ASSERT_TRUE(graph);
  const gobject_ptr p = f.Point(2, 1.5);
  f.On(p, graph);
  f.miss = [&f, p] {
    const double px = p->position().x.value, py = p->position().y.value;
    return std::fabs(py - px * px / (4 * f.scale)) / f.scale;
  };
}

// The ends of an arc of the parabola (t, t²/2) and a point put on the parabola itself: a point
// on such a curve is placed by a bounded search, which a check against the nearest point must
// not take for a miss.
void OnParametricArc(SolveFigure& f) {
  const SymScalar t(std::wstring(L"T"), ZQReal(0), false);
  const SymScalar s(ZQReal(f.scale));
  const gobject_ptr parabola = f.engine.add_parametric_curve(
      s * t, s * t * t / SymScalar(ZQReal(2)), t, ZQReal(-3), ZQReal(3));
  ASSERT_TRUE(parabola);
  const gobject_ptr p = f.Point(-1, 0.5), q = f.Point(2, 2), r = f.Point(1, 0.2);
  const gobject_ptr arc = f.engine.add_arc(parabola.Get());
  ASSERT_TRUE(arc);
  f.engine.add_curve_point(arc.Get(), p.Get(), 0);
  f.engine.add_curve_point(arc.Get(), q.Get(), -1);
  f.On(r, parabola);
  f.miss = [&f, p, q, r] {
    double worst = 0;
    for (const gobject_ptr& o : {p, q, r}) {
      const double x = o->position().x.value / f.scale, y = o->position().y.value / f.scale;
      worst = std::max(worst, std::fabs(y - x * x / 2));
    }
    return worst;
  };
}

struct SolveCase {
  const char* what;
  Build build;
  bool solves;
};

const SolveCase kSolveCases[] = {
    {"a right triangle by its sides", RightTriangle, true},
    {"a point on two circles that meet", OnCirclesThatMeet, true},
    {"a point on an ellipse and a line across it", OnEllipseAndLine, true},
    {"a point on a graph", OnGraph, true},
    {"points on a parametric curve and its arc", OnParametricArc, true},
    {"sides too short for a triangle", SidesTooShort, false},
    {"four points and six distances", OverDetermined, false},
    {"a point on two circles apart", OnCirclesApart, false},
    {"a point on an ellipse and a line above it", OnEllipseAndLineAbove, false},
};

TEST(SolveMeetsRelations, AFigureSolvesOnlyWhenItsNumbersMeetItsRelations) {
  for (const SolveCase& c : kSolveCases) {
    for (const double scale : {1e-3, 1.0, 1e4}) {
      SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(scale));
      SolveFigure f(scale);
      c.build(f);
      const std::int32_t status = f.engine.solve(false);
      EXPECT_EQ(status, c.solves ? constraint_engine::solved : constraint_engine::failed);
      if (c.solves) {
        EXPECT_LT(f.miss(), 1e-9);
      }
    }
  }
}

}  // namespace
