// Tests of the exact distances between symbolic points, lines and circles against the numeric ones.
#include "geometry/symbolic/SymGeometryFormulas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/numeric/line_kernels.h"
#include "geometry/numeric/numeric_scale.h"
#include "geometry/numeric/s_circle.h"
#include "geometry/numeric/s_line.h"
#include "geometry/symbolic/SymCircle.h"
#include "geometry/symbolic/SymLine.h"
#include "geometry/symbolic/SymPoint.h"

namespace {

SymScalar GeometryFormulasVar(const wchar_t* name, double value) {
  return SymScalar(std::wstring(name), ZQReal(value), false);
}

double GeometryFormulasValue(const SymScalar& s) {
  return s.Value().value;
}

SymCircle Circle(double x, double y, double r) {
  return SymCircle(GeometryFormulasVar(L"x", x), GeometryFormulasVar(L"y", y),
                   GeometryFormulasVar(L"r", r));
}

s_circle NumericCircle(double x, double y, double r) {
  return s_circle(s_point(x, y), r);
}

void ExpectClose(double got, double want, const std::string& what) {
  EXPECT_NEAR(got, want, 1e-9 * (1 + std::fabs(want))) << what;
}

// Generated figures at several sizes, each distance against its numeric twin.
TEST(SymGeometryFormulas, DistancesAgreeWithTheNumericOnes) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  for (double size : {1e-3, 1.0, 1e4}) {
    for (int round = 0; round < 12; ++round) {
      const std::string tag = "size " + std::to_string(size) + " round " + std::to_string(round);
      const double cx = size * unit(random), cy = size * unit(random);
      const double r = size * (0.1 + std::fabs(unit(random)));
      const double px = size * 2 * unit(random), py = size * 2 * unit(random);
      const SymCircle c = Circle(cx, cy, r);
      // Point and circle line: the gap is never negative, inside or outside.
      const double pm = std::hypot(px - cx, py - cy);
      ExpectClose(GeometryFormulasValue(Distance(
                      SymPoint(GeometryFormulasVar(L"p", px), GeometryFormulasVar(L"q", py)), c)),
                  std::fabs(pm - r), "point, " + tag);
      // Line and circle, the line's normal of any length and either side of the centre.
      const double a = unit(random) + 1.5, b = unit(random), k = size * 2 * unit(random);
      const SymLine l(GeometryFormulasVar(L"a", a), GeometryFormulasVar(L"b", b),
                      GeometryFormulasVar(L"c", k), false);
      ExpectClose(
          GeometryFormulasValue(Distance(l, c)),
          distance(numeric_scale::unit_line(s_line(a, b, k)), NumericCircle(cx, cy, r)).value,
          "line, " + tag);
      // Parallel lines, normals of different lengths in the same and opposite senses.
      const double f = round % 2 ? 2.5 : -0.4, k2 = size * 2 * unit(random);
      const SymLine l2(GeometryFormulasVar(L"a", f * a), GeometryFormulasVar(L"b", f * b),
                       GeometryFormulasVar(L"c", k2), false);
      ExpectClose(GeometryFormulasValue(Distance(l, l2)),
                  distance(s_line(a, b, k), s_line(f * a, f * b, k2)).value,
                  "parallel lines, " + tag);
      // Two circles: apart, crossing, or one inside the other by turns.
      const double r2 = size * (0.1 + std::fabs(unit(random)));
      const double spread = (round % 3 == 0 ? 0.2 : (round % 3 == 1 ? 1.0 : 3.0)) * (r + r2);
      const double angle = 3 * unit(random);
      const double dx = cx + spread * std::cos(angle), dy = cy + spread * std::sin(angle);
      ExpectClose(GeometryFormulasValue(Distance(c, Circle(dx, dy, r2))),
                  distance(NumericCircle(cx, cy, r), NumericCircle(dx, dy, r2)).value,
                  "circles, " + tag);
    }
  }
}

TEST(SymGeometryFormulas, BranchesOfTheCircleDistances) {
  struct Case {
    double x1, y1, r1, x2, y2, r2, want;
  };
  const Case cases[] = {
      {0, 0, 2, 0, 0, 1, 1},   // concentric, the first larger
      {0, 0, 1, 0, 0, 2, 1},   // concentric, the second larger
      {1, 1, 3, 1, 1, 3, 0},   // equal concentric
      {0, 0, 1, 3, 4, 2, 2},   // apart: 5 - 3
      {0, 0, 2, 3, 0, 2, -1},  // crossing: 3 - 4
      {0, 0, 1, 2, 0, 1, 0},   // touching from outside
      {0, 0, 5, 1, 0, 1, 3},   // nested off centre: 5 - (1 + 1)
  };
  for (const auto& c : cases)
    EXPECT_NEAR(GeometryFormulasValue(Distance(Circle(c.x1, c.y1, c.r1), Circle(c.x2, c.y2, c.r2))),
                c.want, 1e-12)
        << c.x1 << "," << c.y1 << "," << c.r1 << " / " << c.x2 << "," << c.y2 << "," << c.r2;
  // A point inside the circle is r - d from it.
  EXPECT_NEAR(
      GeometryFormulasValue(Distance(
          SymPoint(GeometryFormulasVar(L"p", 1), GeometryFormulasVar(L"q", 0)), Circle(0, 0, 3))),
      2, 1e-12);
  // A line through the centre: -r.
  EXPECT_NEAR(GeometryFormulasValue(
                  Distance(SymLine(GeometryFormulasVar(L"a", 0), GeometryFormulasVar(L"b", 2),
                                   GeometryFormulasVar(L"c", -4), false),
                           Circle(5, 2, 1.5))),
              -1.5, 1e-12);
}

// The same line written with opposite normals is at distance 0 from itself.
TEST(SymGeometryFormulas, OppositeNormalsOfOneLine) {
  const SymLine l(GeometryFormulasVar(L"a", 3), GeometryFormulasVar(L"b", 4),
                  GeometryFormulasVar(L"c", -10), false);
  EXPECT_NEAR(GeometryFormulasValue(Distance(l, l.Negated())), 0, 1e-12);
  EXPECT_NEAR(GeometryFormulasValue(
                  Distance(l, SymLine(GeometryFormulasVar(L"a", -6), GeometryFormulasVar(L"b", -8),
                                      GeometryFormulasVar(L"c", 0), false))),
              -2, 1e-12);
  EXPECT_NEAR(GeometryFormulasValue(Distance(
                  l, SymLine(GeometryFormulasVar(L"a", 0.6), GeometryFormulasVar(L"b", 0.8),
                             GeometryFormulasVar(L"c", 1), true))),
              3, 1e-12);
}

}  // namespace
