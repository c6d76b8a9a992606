// Tests of friction against a point's velocity and of forces along vector objects.
#include "geometry/mechanics/FrictionForce.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/mechanics/AppliedForceAlongVector.h"
#include "geometry/mechanics/MechanicsTargetError.h"
#include "geometry/mechanics/tests/support/ChainFigure.h"
#include "geometry/symbolic/tests/support/ExactChecks.h"

namespace {

using chain_figure::ChainFigure;
using exact_checks::ValueWith;

// Mass m on P on the fixed x axis at the free distance s from O, moving at v (a motor on s),
// a flat plane: with the law mu the acceleration is -mu sign(v) / m, with the law k u (u the
// speed) it is -k v / m; at rest there is no friction at all.
TEST(FrictionForce, OpposesTheVelocityBothRoads) {
  for (bool proportional : {false, true}) {
    for (double v : {1.5, -0.75, 0.0}) {
      const double m = 2.0, s = 1.25, c = 0.6;
      ChainFigure f({{0.0, s, m}}, false);
      f.model().SetInclination(SymScalar(0));
      f.AddMasses();
      const SymScalar speed(L"u", ZQReal(0.0), false);
      const SymScalar law = proportional ? SymScalar(ZQReal(c)) * speed : SymScalar(ZQReal(c));
      EXPECT_TRUE(f.model().AddForce(gobject_ptr(new FrictionForce(f.points[0], law, speed))));
      if (v != 0) {
        EXPECT_TRUE(f.model().AddObject(
            gobject_ptr(new Motor(f.model(), f.distances[0], SymScalar(ZQReal(v)), SymScalar(0)))));
      }
      FreeConstraint& free = f.FreeOn(f.distances[0]);
      const double sign = v > 0 ? 1.0 : v < 0 ? -1.0 : 0.0;
      const double want = proportional ? -c * v / m : -c * sign / m;
      const double numeric = f.model().NumericAcceleration(free).value;
      EXPECT_NEAR(numeric, want, 1e-6) << proportional << " " << v;
      if (v == 0) continue;
      SymScalar exact = f.model().SymbolicAcceleration(free);
      f.model().ForEachApplyConstraint(exact);
      EXPECT_NEAR(ValueWith(exact, {}), want, 1e-9) << exact.AsString(6).c_str();
    }
  }
}

// Below the speed 1e-12 the direction is unknown: no force, never a division by zero.
TEST(FrictionForce, NoForceWithoutSpeed) {
  ChainFigure f({{0.0, 1.0, 1.0}}, false);
  const SymScalar speed(L"u", ZQReal(0.0), false);
  const FrictionForce friction(f.points[0], SymScalar(3), speed);
  for (double w : {0.0, 1e-13, -5e-13}) {
    const s_vector force = friction.NumericForceFromVector(s_vector(ZQReal(w), ZQReal(w)));
    EXPECT_EQ(force.x.value, 0.0);
    EXPECT_EQ(force.y.value, 0.0);
  }
  const s_vector force = friction.NumericForceFromVector(s_vector(ZQReal(3.0), ZQReal(-4.0)));
  EXPECT_NEAR(force.x.value, -1.8, 1e-12);
  EXPECT_NEAR(force.y.value, 2.4, 1e-12);
}

// Magnitude 10 along the vector from (0, 0) to (3, 4): (6, 8) at (3, 4), drawn at (1.5, 2);
// a vector twice as long gives the same force; a zero vector gives a force along (1, 0).
TEST(AppliedForceAlongVector, AlongTheVectorAtItsHead) {
  for (auto [hx, hy, fx, fy] : {std::tuple(3.0, 4.0, 6.0, 8.0), std::tuple(6.0, 8.0, 6.0, 8.0),
                                std::tuple(0.0, 0.0, 10.0, 0.0)}) {
    ChainFigure f({{0.0, 1.0, 1.0}}, false);
    const gobject_ptr head =
        f.engine.add_point_xy(SymScalar(ZQReal(hx)), SymScalar(ZQReal(hy)), true);
    EXPECT_TRUE(f.engine.add_coordinate(head.Get(), SymScalar(ZQReal(hx)), SymScalar(ZQReal(hy))));
    const gobject_ptr vector = f.engine.add_vector(f.origin.Get(), head.Get(), false);
    ASSERT_TRUE(vector);
    EXPECT_EQ(f.engine.solve(false), constraint_engine::solved);
    AppliedForceAlongVector force(vector, SymScalar(10));
    EXPECT_EQ(force.Target(), head.Get());
    const s_vector numeric = force.NumericForce(f.model().Parameters());
    EXPECT_NEAR(numeric.x.value, fx, 1e-9);
    EXPECT_NEAR(numeric.y.value, fy, 1e-9);
    EXPECT_NEAR(force.VectorMidpoint().x.value, hx / 2, 1e-9);
    EXPECT_NEAR(force.VectorMidpoint().y.value, hy / 2, 1e-9);
    if (hx == 0) continue;
    force.RefreshSymbolicGeometry(f.engine);
    const SymVector exact = force.SymbolicForce(f.model().Parameters());
    EXPECT_NEAR(ValueWith(exact.GetX(), {}), fx, 1e-9);
    EXPECT_NEAR(ValueWith(exact.GetY(), {}), fy, 1e-9);
  }
  ChainFigure f({{0.0, 1.0, 1.0}}, false);
  EXPECT_THROW(AppliedForceAlongVector(f.points[0], SymScalar(1)), MechanicsTargetError);
}

}  // namespace
