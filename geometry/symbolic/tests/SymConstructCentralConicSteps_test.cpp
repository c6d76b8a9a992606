// Tests of the steps that place a central conic: the exact conic of the solved figure passes
// through the points it was placed by, also for other values of their variables.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "geometry/solver/gellipse.h"
#include "geometry/symbolic/SymBasicGeomObj.h"
#include "geometry/symbolic/SymConstruction.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/SymGBasicEllipse.h"
#include "geometry/symbolic/tests/support/TestVariable.h"
#include "support/ExactChecks.h"

namespace {

using symbolic_test::Var;
using ConicTValues = std::map<std::wstring, double>;

struct ConicTPoint {
  int xn, xd, yn, yd;
  double x() const { return static_cast<double>(xn) / xd; }
  double y() const { return static_cast<double>(yn) / yd; }
};

struct ConicTCoefficients {
  SymScalar a11, a22, a12, a13, a23, a33;
  explicit ConicTCoefficients(const SymGBasicEllipse& conic) {
    conic.Coefficients(a11, a22, a12, a13, a23, a33);
  }
  // Q(x, y) over the size of its terms, with the symbols of those names set.
  double Residual(double x, double y, const ConicTValues& s) const {
    const double v[6] = {exact_checks::ValueWith(a11, s), exact_checks::ValueWith(a22, s),
                         exact_checks::ValueWith(a12, s), exact_checks::ValueWith(a13, s),
                         exact_checks::ValueWith(a23, s), exact_checks::ValueWith(a33, s)};
    const double terms[6] = {v[0] * x * x, v[1] * y * y, 2 * v[2] * x * y,
                             2 * v[3] * x, 2 * v[4] * y, v[5]};
    double sum = 0, size = 0;
    for (double t : terms) {
      sum += t;
      size += std::abs(t);
    }
    return size > 0 ? sum / size : 1;
  }
};

// Two free foci and a point make the conic, four more points lie on it, and the five points are
// held by coordinates at rational points of x²/9 + y²/4 = 1 (user variables starting there):
// the solved figure is that ellipse, and its exact conic vanishes at the five points.
TEST(SymConstructCentralConicSteps, TheFivePointEllipseReadsItsSolvedValues) {
  const ConicTPoint points[] = {
      {3, 1, 0, 1}, {0, 1, 2, 1}, {-3, 1, 0, 1}, {9, 5, 8, 5}, {-9, 5, -8, 5}};
  SymFigureEngine e;
  const gobject_ptr f1 = e.add_point_xy(SymScalar(-1), SymScalar(0), false);
  const gobject_ptr f2 = e.add_point_xy(SymScalar(2), SymScalar(1), false);
  std::vector<gobject_ptr> on;
  for (const ConicTPoint& p : points)
    on.push_back(e.add_point_xy(SymScalar(ZQReal(p.x())), SymScalar(ZQReal(p.y())), false));
  const gobject_ptr conic =
      e.add_central_conic(f1.Get(), f2.Get(), on[0].Get(), conic_type::ellipse, false);
  ASSERT_TRUE(conic);
  for (std::size_t i = 1; i < on.size(); ++i)
    ASSERT_TRUE(e.add_incidence(on[i].Get(), conic.Get()));
  // The coordinates are user variables x0, y0 … x4, y4 at the rational points.
  ConicTValues at;
  for (std::size_t i = 0; i < on.size(); ++i) {
    const std::wstring x = L"x" + std::to_wstring(i), y = L"y" + std::to_wstring(i);
    at[x] = points[i].x();
    at[y] = points[i].y();
    e.add_coordinate(on[i].Get(), Var(x.c_str(), at[x]), Var(y.c_str(), at[y]));
  }
  ASSERT_EQ(e.solve(false), constraint_engine::solved);
  const s_ellipse& numeric = static_cast<gellipse&>(*conic).ellipse;
  for (const ConicTPoint& p : points) {
    const double q = numeric.A.value * p.x() * p.x() + numeric.B.value * p.y() * p.y() +
                     2 * numeric.C.value * p.x() * p.y() + 2 * numeric.D.value * p.x() +
                     2 * numeric.E.value * p.y() + numeric.F.value;
    EXPECT_NEAR(q / std::abs(numeric.F.value), 0, 1e-9);
  }
  const ConicTCoefficients exact(*SymGBasicEllipse::ForObject(conic.Get()));
  for (const ConicTPoint& p : points)
    EXPECT_NEAR(exact.Residual(p.x(), p.y(), {}), 0, 1e-9) << p.x() << " " << p.y();
  // The foci are placed at the conic's foci: exactly where the figure has them.
  const SymPoint exactFoci[2] = {SymBasicGeomObj::ForObject(f1.Get())->SymbolicPoint(),
                                 SymBasicGeomObj::ForObject(f2.Get())->SymbolicPoint()};
  const auto [g1, g2] = numeric.foci();
  EXPECT_NEAR(std::hypot(std::abs(g1.x.value), std::abs(g2.x.value)), std::sqrt(2 * 5.0), 1e-9);
  for (int i = 0; i < 2; ++i) {
    const gobject_ptr& focus = i == 0 ? f1 : f2;
    EXPECT_TRUE(SymConstruction::IsDetermined(focus.Get())) << i;
    const s_point drawn = focus->position();
    EXPECT_NEAR(exactFoci[i].GetX().Value().value, drawn.x.value, 1e-9) << i;
    EXPECT_NEAR(exactFoci[i].GetY().Value().value, drawn.y.value, 1e-9) << i;
  }
  // The exact conic is the one through the points in their variables: it passes through them
  // wherever they move.
  std::mt19937 random(23);
  std::uniform_real_distribution<double> shift(-0.4, 0.4);
  for (int round = 0; round < 4; ++round) {
    ConicTValues moved = at;
    for (auto& [name, value] : moved) value += shift(random);
    for (std::size_t i = 0; i < on.size(); ++i) {
      const double x = moved[L"x" + std::to_wstring(i)], y = moved[L"y" + std::to_wstring(i)];
      EXPECT_NEAR(exact.Residual(x, y, moved), 0, 1e-9) << round << " " << i;
    }
  }
}

}  // namespace
