// Tests of the exact curve-approximation steps: a closed chain spans one turn of its curve at
// the exact step 2π/N, and its points follow the exact curve for other values of its variables.
#include "geometry/symbolic/SymConstructCurveApproximationSteps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <random>
#include <set>
#include <string>

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/symbolic/SymConstruction.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/SymGCurveApproximation.h"
#include "geometry/symbolic/SymVariableContext.h"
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

// The circle about (u, v) through (w, v) and its point at the angle a, held there by coordinates.
struct ApproxStepsCircle {
  explicit ApproxStepsCircle(SymFigureEngine& e) : engine(e) {
    const gobject_ptr o = e.add_point_xy(SymScalar(ZQReal(1.5)), SymScalar(ZQReal(-2)), false);
    const gobject_ptr p = e.add_point_xy(SymScalar(ZQReal(4)), SymScalar(ZQReal(-2)), false);
    e.add_coordinate(o.Get(), Var(L"u", 1.5), Var(L"v", -2));
    e.add_coordinate(p.Get(), Var(L"w", 4), Var(L"v", -2));
    circle = e.add_circle(o.Get(), p.Get(), false);
  }
  gobject_ptr PointAt(double a) {
    const double r = 2.5;
    const double x = 1.5 + r * std::cos(a), y = -2 + r * std::sin(a);
    const gobject_ptr q = engine.add_point_xy(SymScalar(ZQReal(x)), SymScalar(ZQReal(y)), false);
    engine.add_incidence(q.Get(), circle.Get());
    return q;
  }
  SymFigureEngine& engine;
  gobject_ptr circle;
};

double ApproxStepsAngle(const gobject& q) {
  return std::atan2(q.position().y.value + 2, q.position().x.value - 1.5);
}

// Each control point is placed exactly (its exact value its numbers) and the chain's points
// stand the step H apart in angle on the circle.
void ExpectEvenlyLaid(SymGCurveApproximation& a, std::int32_t first, std::int32_t last, double h,
                      const char* what) {
  for (std::int32_t k = first; k <= last; ++k) {
    gobject* q = a.ControlPoint(k);
    ASSERT_NE(q, nullptr) << what << " " << k;
    EXPECT_TRUE(SymConstruction::IsDetermined(q)) << what << " " << k;
    const SymPoint exact = SymBasicGeomObj::ForObject(q)->SymbolicPoint();
    EXPECT_NEAR(exact.GetX().Value().value, q->position().x.value, 1e-9) << what << " " << k;
    EXPECT_NEAR(exact.GetY().Value().value, q->position().y.value, 1e-9) << what << " " << k;
    if (k == first) continue;
    const double turn = ApproxStepsAngle(*q) - ApproxStepsAngle(*a.ControlPoint(k - 1));
    EXPECT_NEAR(std::remainder(turn - h, 2 * std::numbers::pi), 0, 1e-9) << what << " " << k;
  }
}

// A closed chain of 8 given its point at index -1: H = 2π/8 and S0 = TA - 7H, TA the given
// point's parameter; open chains given their two ends (the add's own step) and, read from a
// figure, given points at 0 and 2.
TEST(SymConstructCurveApproximationSteps, ChainsFromTheirGivenPoints) {
  {
    SymFigureEngine e;
    ApproxStepsCircle c(e);
    const gobject_ptr given = c.PointAt(0.7);
    const gobject_ptr a =
        e.add_curve_approximation_with_count(c.circle.Get(), SymScalar(8), true, 0, 0);
    ASSERT_TRUE(a);
    auto& approx = static_cast<SymGCurveApproximation&>(*a);
    ASSERT_TRUE(e.add_curve_point(a.Get(), given.Get(), -1));
    ASSERT_EQ(e.solve(false), constraint_engine::solved);
    ASSERT_TRUE(approx.HasExactRange());
    const SymScalar h = (Pi() * SymScalar(2)) / SymScalar(8);
    EXPECT_TRUE(exact_checks::SameExactly(approx.StepParameter(), h));
    SymScalar s0 = approx.StartParameter();
    s0.Reevaluate();
    // TA - 7H: the given point's angle on the circle, less seven steps.
    EXPECT_NEAR(
        std::remainder(s0.Value().value - (0.7 - 7 * std::numbers::pi / 4), 2 * std::numbers::pi),
        0, 1e-9);
  }
  {
    SymFigureEngine e;
    ApproxStepsCircle c(e);
    const gobject_ptr start = c.PointAt(0.3), end = c.PointAt(1.9);
    const gobject_ptr a =
        e.add_curve_approximation(c.circle.Get(), SymScalar(4), start.Get(), end.Get());
    ASSERT_TRUE(a);
    auto& approx = static_cast<SymGCurveApproximation&>(*a);
    ASSERT_EQ(e.solve(false), constraint_engine::solved);
    ASSERT_TRUE(approx.HasExactRange());
    SymScalar h = approx.StepParameter();
    h.Reevaluate();
    EXPECT_NEAR(h.Value().value, (1.9 - 0.3) / 4, 1e-9);
    ExpectEvenlyLaid(approx, 1, 3, (1.9 - 0.3) / 4, "two ends");
  }
  {
    SymFigureEngine e;
    ApproxStepsCircle c(e);
    const gobject_ptr given = c.PointAt(-0.4), free = c.PointAt(0.6);
    const gobject_ptr a =
        e.add_curve_approximation_with_count(c.circle.Get(), SymScalar(5), false, 2, 2);
    ASSERT_TRUE(a);
    auto& approx = static_cast<SymGCurveApproximation&>(*a);
    ASSERT_TRUE(e.add_curve_point(a.Get(), given.Get(), 0));
    ASSERT_EQ(e.solve(false), constraint_engine::solved);
    ASSERT_TRUE(e.add_curve_point(a.Get(), free.Get(), 2));
    ASSERT_EQ(e.solve(false), constraint_engine::solved);
    ASSERT_TRUE(approx.HasExactRange());
    SymScalar s0 = approx.StartParameter(), h = approx.StepParameter();
    s0.Reevaluate();
    h.Reevaluate();
    const double at0 = ApproxStepsAngle(*given), at2 = ApproxStepsAngle(*approx.ControlPoint(2));
    EXPECT_NEAR(std::remainder(s0.Value().value - at0, 2 * std::numbers::pi), 0, 1e-9);
    EXPECT_NEAR(std::remainder(h.Value().value - (at2 - at0) / 2, 2 * std::numbers::pi), 0, 1e-9);
  }
}

// The open chain's step given one point A of index 0 at parameter TA, with a control point of
// index 2 not given, at numeric parameter 1.0: TB is a fresh symbol valued 1.0, H = (TB - TA)/2
// and S0 = TA, run straight through the step.
TEST(SymConstructCurveApproximationSteps, AnOpenChainGivenOnePoint) {
  for (const double ta : {-0.4, 0.3, 2.5}) {
    SymFigureEngine e;
    ApproxStepsCircle c(e);
    ASSERT_EQ(e.solve(false), constraint_engine::solved);
    const gobject_ptr given = c.PointAt(ta), other = c.PointAt(1.0);
    ASSERT_EQ(e.solve(false), constraint_engine::solved);
    const gobject_ptr a =
        e.add_curve_approximation_with_count(c.circle.Get(), SymScalar(5), false, 2, 2);
    ASSERT_TRUE(a);
    auto& approx = static_cast<SymGCurveApproximation&>(*a);
    const gobject_ptr relation = e.add_curve_point(a.Get(), given.Get(), 0);
    ASSERT_TRUE(relation);
    ASSERT_TRUE(e.add_curve_point(a.Get(), other.Get(), 2));
    const SymScalar exactTa = e.Context().ParameterOfPointOnCurve(given.Get(), c.circle.Get());
    SymConstructCurveApproximationP step(e.Formula(), &approx, static_cast<edge*>(relation.Get()));
    step.prepare();
    step.compute();
    ASSERT_TRUE(approx.HasExactRange()) << ta;
    SymScalar s0 = approx.StartParameter(), h = approx.StepParameter();
    s0.Reevaluate();
    h.Reevaluate();
    EXPECT_NEAR(std::remainder(s0.Value().value - ta, 2 * std::numbers::pi), 0, 1e-9) << ta;
    EXPECT_NEAR(h.Value().value, (1.0 - s0.Value().value) / 2, 1e-9) << ta;
    // H holds one symbol more than TA: the fresh one for the point not given.
    std::set<std::wstring> fresh = exact_checks::SymbolNames(approx.StepParameter());
    for (const std::wstring& name : exact_checks::SymbolNames(exactTa)) fresh.erase(name);
    EXPECT_EQ(fresh.size(), 1u) << ta;
    EXPECT_EQ(exact_checks::SymbolNames(approx.StartParameter()),
              exact_checks::SymbolNames(exactTa))
        << ta;
  }
}

}  // namespace
