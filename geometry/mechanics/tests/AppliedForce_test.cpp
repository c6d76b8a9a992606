// Tests of a user's force vector at a point: the pendulum pushed by it, exactly and on the
// numeric road, and the numbers that follow its components.
#include "geometry/mechanics/AppliedForce.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/mechanics/tests/support/ChainFigure.h"
#include "geometry/symbolic/tests/support/ExactChecks.h"

namespace {

using chain_figure::ChainFigure;
using exact_checks::ValueWith;

constexpr double kForceG = 9.80665;

// theta'' = (-Fx sin theta + (Fy - m g) cos theta) / (m L).
TEST(AppliedForce, APushedPendulumBothRoads) {
  for (auto [th, fx, fy] :
       {std::tuple(0.4, 3.0, 0.0), std::tuple(2.2, -1.0, 25.0), std::tuple(-1.3, 0.5, -2.0)}) {
    ChainFigure f({{th, 1.5, 2.0}}, false);
    f.AddMasses();
    const SymScalar x = f.Variable(L"Fx", fx), y = f.Variable(L"Fy", fy);
    const gobject_ptr force(new AppliedForce(f.points[0], SymVector(x, y, false)));
    EXPECT_TRUE(f.model().AddForce(force));
    FreeConstraint& theta = f.Free(0);
    const double angle = th;
    const auto want = [angle](double a, double b) {
      return (-a * std::sin(angle) + (b - 2.0 * kForceG) * std::cos(angle)) / (2.0 * 1.5);
    };
    EXPECT_NEAR(f.model().NumericAcceleration(theta).value, want(fx, fy), 1e-6 * (1 + fabs(fy)));
    const SymScalar exact = f.model().SymbolicAcceleration(theta);
    for (auto [a, b] : {std::pair(fx, fy), std::pair(7.0, -3.0)})
      EXPECT_NEAR(ValueWith(exact, {{L"Fx", a}, {L"Fy", b}}), want(a, b), 1e-9 * (1 + fabs(b)));
  }
}

// A component with a variable keeps the number until the next update.
TEST(AppliedForce, SetForceTakesOnlyConstantComponents) {
  ChainFigure f({{0.4, 1.5, 2.0}}, false);
  AppliedForce force(f.points[0], SymVector(SymScalar(1), SymScalar(2), false));
  force.SetForce(SymVector(SymScalar(3), f.Variable(L"u", 9.0), false));
  EXPECT_EQ(force.StoredNumericForce().x.value, 3.0);
  EXPECT_EQ(force.StoredNumericForce().y.value, 2.0);
  force.RefreshNumericMagnitude();
  EXPECT_EQ(force.StoredNumericForce().y.value, 9.0);
}

}  // namespace
