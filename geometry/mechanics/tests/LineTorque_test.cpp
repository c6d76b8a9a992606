// Tests of the torques on one line: an applied torque and a moment of inertia on a rotating
// link, alone and with a point mass, exactly and on the numeric road.
#include "geometry/mechanics/LineTorque.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/mechanics/AppliedTorque.h"
#include "geometry/mechanics/MomentObject.h"
#include "geometry/mechanics/tests/support/ChainFigure.h"
#include "geometry/symbolic/tests/support/ExactChecks.h"

namespace {

using chain_figure::ChainFigure;
using exact_checks::ValueWith;

constexpr double kTorqueG = 9.80665;

// The link at theta, free; a torque T and a moment I on its line; with a mass m at its end at
// L: (I + m L^2) theta'' = T - m g L cos theta.
TEST(LineTorque, TorqueAndMomentOnARotatingLink) {
  for (bool mass : {false, true}) {
    for (auto [th, t, i] : {std::tuple(0.3, 2.0, 0.5), std::tuple(2.4, -1.5, 3.0),
                            std::tuple(-1.9, 0.25, 1.25), std::tuple(4.0, 5.0, 0.8)}) {
      ChainFigure f({{th, 1.5, 2.0}}, false);
      if (mass) f.AddMasses();
      const SymScalar torque = f.Variable(L"T", t), moment = f.Variable(L"I", i);
      EXPECT_TRUE(f.model().AddForce(gobject_ptr(new AppliedTorque(f.lines[0], torque))));
      EXPECT_TRUE(f.model().AddForce(gobject_ptr(new MomentObject(f.lines[0], moment))));
      FreeConstraint& theta = f.Free(0);
      const double m = mass ? 2.0 : 0.0, length = 1.5;
      const double angle = th;
      const auto want = [=](double tv, double iv) {
        return (tv - m * kTorqueG * length * std::cos(angle)) / (iv + m * length * length);
      };
      EXPECT_NEAR(f.model().NumericAcceleration(theta).value, want(t, i),
                  1e-6 * (1 + std::fabs(want(t, i))))
          << mass << " " << th;
      const SymScalar exact = f.model().SymbolicAcceleration(theta);
      for (auto [tv, iv] : {std::pair(t, i), std::pair(-0.7, 4.5)})
        EXPECT_NEAR(ValueWith(exact, {{L"T", tv}, {L"I", iv}}), want(tv, iv),
                    1e-9 * (1 + std::fabs(want(tv, iv))))
            << exact.AsString(6).c_str();
    }
  }
}

// The inertial torque scales like a mass: I / g in imperial units.
TEST(LineTorque, AMomentInImperialUnits) {
  ChainFigure f({{0.3, 1.5, 2.0}}, false);
  f.model().SetImperialUnits(true);
  EXPECT_TRUE(f.model().AddForce(gobject_ptr(new AppliedTorque(f.lines[0], SymScalar(2)))));
  EXPECT_TRUE(f.model().AddForce(gobject_ptr(new MomentObject(f.lines[0], SymScalar(4)))));
  FreeConstraint& theta = f.Free(0);
  EXPECT_NEAR(f.model().NumericAcceleration(theta).value, 2.0 * kTorqueG / 4.0, 1e-5);
  EXPECT_NEAR(ValueWith(f.model().SymbolicAcceleration(theta), {}), 2.0 * kTorqueG / 4.0, 1e-9);
}

TEST(LineTorque, SettersFollowOnlyConstants) {
  ChainFigure f({{0.3, 1.5, 2.0}}, false);
  AppliedTorque torque(f.lines[0], SymScalar(1));
  torque.SetTorque(f.Variable(L"u", 3.0));
  EXPECT_EQ(torque.NumericMagnitude().value, 1.0);
  torque.SetTorque(SymScalar(5));
  EXPECT_EQ(torque.NumericMagnitude().value, 5.0);
  MomentObject moment(f.lines[0], SymScalar(2));
  EXPECT_TRUE(moment.NumericTorque(f.model().Parameters()).value == 0.0);
}

}  // namespace
