// Tests of the ellipse placed from a vertex and a second condition: the worked cases, generated
// vertices, lines and points at several scales judged by the numeric conic, and the conditions
// no ellipse meets.
#include "geometry/symbolic/SymConstructEllipseAxT.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/numeric/s_ellipse.h"
#include "geometry/solver/gellipse.h"
#include "geometry/solver/gon_curve.h"
#include "geometry/solver/gtangency.h"
#include "geometry/symbolic/SymEllipse.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/SymGBasicEllipse.h"
#include "support/ExactChecks.h"

namespace {

// The projection mode of a point dragged along a curve.
constexpr std::int32_t kAxTNearest = 127;

// A conic object with its centre at (cx, cy), a vertex point, and the second condition: a line
// a·x + b·y + c = 0 it touches, or a point (qx, qy) on it.
struct AxTFigure {
  SymFigureEngine e;
  gobject_ptr conic, vertex, other;
  edge_ptr vertexRelation, conditionRelation;

  AxTFigure(double cx, double cy, double px, double py) {
    auto at = [&](double x, double y) {
      return e.add_point_xy(SymScalar(ZQReal(x)), SymScalar(ZQReal(y)), false);
    };
    conic = e.add_central_conic(at(cx - 1, cy).Get(), at(cx + 1, cy).Get(), at(cx, cy + 1).Get(),
                                conic_type::ellipse, false);
    vertex = at(px, py);
    vertexRelation = edge_ptr(new gon_curve(vertex.Get(), conic.Get(), kAxTNearest));
  }
  void Touching(double a, double b, double c) {
    other = e.add_line(SymScalar(ZQReal(a)), SymScalar(ZQReal(b)), SymScalar(ZQReal(c)), false);
    conditionRelation = edge_ptr(new gellipse_tangency(conic.Get(), other.Get()));
  }
  void Through(double qx, double qy) {
    other = e.add_point_xy(SymScalar(ZQReal(qx)), SymScalar(ZQReal(qy)), false);
    conditionRelation = edge_ptr(new gon_curve(other.Get(), conic.Get(), kAxTNearest));
  }
  // One run as the plan runs it; whether it placed the conic.
  bool Run() {
    SymConstructEllipseAxT step(e.Formula(), conic.Get(), vertexRelation.Get(),
                                conditionRelation.Get());
    step.prepare();
    if (!step.inputs_ready()) return false;
    step.compute();
    return step.valid();
  }
  SymEllipse Exact() const { return SymGBasicEllipse::ForObject(conic.Get())->GetEllipse(); }
};

// Centre (0, 0), vertex (3, 0): touching y = 2 gives size 4; through (3, 3.2) with vertex (5, 0)
// size 16. The second point is the vertex, the centre two fresh symbols at the old centre.
TEST(SymConstructEllipseAxT, WorkedCases) {
  AxTFigure touching(0, 0, 3, 0);
  touching.Touching(0, 1, -2);
  ASSERT_TRUE(touching.Run());
  EXPECT_NEAR(touching.Exact().Size().Value().value, 4, 1e-12);
  EXPECT_EQ(touching.Exact().Kind(), SymCanonicalConic::Ellipse);
  EXPECT_TRUE(exact_checks::SameExactly(touching.Exact().SecondPoint().GetX(), SymScalar(3)));
  EXPECT_EQ(exact_checks::SymbolNames(touching.Exact().CenterPoint().GetX()).size(), 1u);
  EXPECT_TRUE(touching.conic->is_known());
  AxTFigure through(0, 0, 5, 0);
  through.Through(3, 3.2);
  ASSERT_TRUE(through.Run());
  EXPECT_NEAR(through.Exact().Size().Value().value, 16, 1e-12);
  const s_ellipse drawn = static_cast<gellipse&>(*through.conic).ellipse;
  EXPECT_NEAR(drawn.p1.x.value, 5, 1e-12);
}

// A line whose normal lies along the first axis, a point on the perpendicular through the
// vertex, and a point no ellipse of that axis reaches: the conic resets.
TEST(SymConstructEllipseAxT, ConditionsNoEllipseMeetsReset) {
  AxTFigure across(0, 0, 3, 0);
  across.Touching(1, 0, -4);
  EXPECT_FALSE(across.Run());
  EXPECT_FALSE(across.conic->is_known());
  AxTFigure onPerpendicular(0, 0, 3, 0);
  onPerpendicular.Through(3, 1);
  EXPECT_FALSE(onPerpendicular.Run());
  AxTFigure beyond(0, 0, 3, 0);
  beyond.Through(4, 1);
  EXPECT_FALSE(beyond.Run());
  EXPECT_FALSE(SymConstruction::IsDetermined(beyond.conic.Get()));
}

double AxTConicAt(const s_ellipse& c, double x, double y) {
  return c.A.value * x * x + c.B.value * y * y + 2 * c.C.value * x * y + 2 * c.D.value * x +
         2 * c.E.value * y + c.F.value;
}

// Generated centres, vertices and conditions at three scales: the exact conic has the vertex as
// an end of its first axis and meets its condition — the point on it, the line touching it (its
// discriminant along the line 0) — judged on the exact conic's own numeric conic.
TEST(SymConstructEllipseAxT, GeneratedConditionsAreMet) {
  std::mt19937 random(8143);
  std::uniform_real_distribution<double> u(-1, 1), turn(0, 2 * M_PI), inside(0.2, 0.8);
  int placed = 0;
  for (const double scale : {0.01, 1.0, 37.5}) {
    for (int round = 0; round < 20; ++round) {
      const double cx = u(random) * scale, cy = u(random) * scale;
      const double a = (1 + inside(random)) * scale, axis = turn(random);
      const double px = cx + a * std::cos(axis), py = cy + a * std::sin(axis);
      const double b = (0.3 + inside(random)) * scale;
      AxTFigure f(cx, cy, px, py);
      // A point of the ellipse with semi-axes a and b, or the tangent there.
      const double t = turn(random);
      const double ex = a * std::cos(t), ey = b * std::sin(t);
      const double qx = cx + ex * std::cos(axis) - ey * std::sin(axis);
      const double qy = cy + ex * std::sin(axis) + ey * std::cos(axis);
      const bool line = round % 2 == 0;
      if (line) {
        const double gx = ex / (a * a), gy = ey / (b * b);
        const double nx = gx * std::cos(axis) - gy * std::sin(axis);
        const double ny = gx * std::sin(axis) + gy * std::cos(axis);
        f.Touching(nx, ny, -(nx * qx + ny * qy));
      } else {
        f.Through(qx, qy);
      }
      if (!f.Run()) {
        // Only a condition near the vanishing divisors may fail.
        EXPECT_LT(std::fabs(std::sin(t)), 1e-3) << scale;
        continue;
      }
      ++placed;
      const s_ellipse drawn = static_cast<gellipse&>(*f.conic).ellipse;
      EXPECT_NEAR(std::sqrt(f.Exact().Size().Value().value) / b, 1, 1e-9) << scale << line;
      EXPECT_NEAR(drawn.p1.x.value / scale, px / scale, 1e-12);
      const double top =
          std::max({std::fabs(drawn.A.value), std::fabs(drawn.B.value), std::fabs(drawn.C.value)});
      EXPECT_NEAR(AxTConicAt(drawn, qx, qy) / (top * scale * scale), 0, 1e-9) << scale << line;
    }
  }
  EXPECT_GT(placed, 50);
}

}  // namespace
