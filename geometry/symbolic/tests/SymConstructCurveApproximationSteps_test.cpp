// Tests of the exact curve-approximation steps: a closed chain spans one turn of its curve at
// the exact step 2π/N, and its points follow the exact curve for other values of its variables.
#include "geometry/symbolic/SymConstructCurveApproximationSteps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <random>
#include <string>

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/symbolic/SymConstruction.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/SymGCurveApproximation.h"
#include "geometry/symbolic/tests/support/TestVariable.h"
#include "support/ExactChecks.h"

namespace {

using symbolic_test::Var;

TEST(SymConstructCurveApproximationSteps, AClosedChainTurnsOnceRoundItsExactCircle) {
  std::mt19937 random(31);
  std::uniform_real_distribution<double> shift(-0.5, 0.5);
  for (const double scale : {0.01, 1.0, 60.0}) {
    for (const int n : {3, 5, 8}) {
      SymFigureEngine e;
      std::map<std::wstring, double> s = {
          {L"u", 1.5 * scale}, {L"v", -2 * scale}, {L"w", 4 * scale}};
      const gobject_ptr o =
          e.add_point_xy(SymScalar(ZQReal(s[L"u"])), SymScalar(ZQReal(s[L"v"])), false);
      const gobject_ptr p =
          e.add_point_xy(SymScalar(ZQReal(s[L"w"])), SymScalar(ZQReal(s[L"v"])), false);
      e.add_coordinate(o.Get(), Var(L"u", s[L"u"]), Var(L"v", s[L"v"]));
      e.add_coordinate(p.Get(), Var(L"w", s[L"w"]), Var(L"v", s[L"v"]));
      const gobject_ptr circle = e.add_circle(o.Get(), p.Get(), false);
      const double r = s[L"w"] - s[L"u"];
      const gobject_ptr start =
          e.add_point_xy(SymScalar(ZQReal(s[L"u"])), SymScalar(ZQReal(s[L"v"] + r)), false);
      const gobject_ptr a =
          e.add_curve_approximation(circle.Get(), SymScalar(n), start.Get(), start.Get());
      ASSERT_TRUE(a);
      ASSERT_EQ(e.solve(false), constraint_engine::solved);
      auto& approx = static_cast<SymGCurveApproximation&>(*a);
      ASSERT_TRUE(approx.HasExactRange());
      EXPECT_TRUE(
          exact_checks::SameExactly(approx.StepParameter(), (Pi() * SymScalar(2)) / SymScalar(n)));
      for (int k = 1; k < n; ++k) {
        gobject* q = approx.ControlPoint(k);
        ASSERT_NE(q, nullptr);
        EXPECT_TRUE(SymConstruction::IsDetermined(q)) << n << " " << k;
        const SymPoint exact = SymBasicGeomObj::ForObject(q)->SymbolicPoint();
        const SymPoint first = SymBasicGeomObj::ForObject(start.Get())->SymbolicPoint();
        EXPECT_NEAR(exact.GetX().Value().value, q->position().x.value, 1e-9 * scale);
        EXPECT_NEAR(exact.GetY().Value().value, q->position().y.value, 1e-9 * scale);
        // Moved centre and radius point: corner k stays on the moved circle, k/n of a turn
        // from corner 0.
        for (int round = 0; round < 2; ++round) {
          std::map<std::wstring, double> m = s;
          for (auto& [name, value] : m) value += shift(random) * scale;
          const double cx = m[L"u"], cy = m[L"v"], radius = std::abs(m[L"w"] - m[L"u"]);
          const double x = exact_checks::ValueWith(exact.GetX(), m) - cx;
          const double y = exact_checks::ValueWith(exact.GetY(), m) - cy;
          const double x0 = exact_checks::ValueWith(first.GetX(), m) - cx;
          const double y0 = exact_checks::ValueWith(first.GetY(), m) - cy;
          EXPECT_NEAR(std::hypot(x, y), radius, 1e-9 * scale) << n << " " << k;
          const double turns = (std::atan2(y, x) - std::atan2(y0, x0)) / (2 * std::numbers::pi);
          EXPECT_NEAR(std::abs(std::remainder(turns * n, 1.0)), 0, 1e-7) << n << " " << k;
        }
      }
    }
  }
}

}  // namespace
