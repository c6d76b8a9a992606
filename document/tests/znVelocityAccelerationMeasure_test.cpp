// The velocity and acceleration measure on a driven pendulum: a point's are vectors, a
// distance's and a line's scalars, exact (the model's formulas) and real alike against the
// chain rule; its two results, their indexes and settings; the equal measure reused.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "document/items/znDirectionMeasure.h"
#include "document/items/znDistanceMeasure.h"
#include "document/items/znVelocityAccelerationMeasure.h"
#include "document/tests/support/PendulumFigure.h"
#include "engine/simplify/SymExpressionObject.h"
#include "geometry/mechanics/MechanicsModel.h"

namespace {

constexpr double kMotionG = 9.80665;

class VelocityAccelerationMeasureTest : public PendulumFigure {
 protected:
  // The pendulum of length L at theta, its direction freed and driven at omega.
  void Pendulum(double theta, double omega) {
    Rod(theta, kLength);
    far = Fixed(2, -0.5);
    Hang(theta, kLength, 2);
    ASSERT_NE(document.AddResultantAcceleration(direction, 1, nullptr, nullptr, false, false),
              nullptr);
    ASSERT_NE(document.AddVelocityAcceleration(direction, Number(omega), Number(0)), nullptr);
    Settle();
  }
  std::shared_ptr<znVelocityAccelerationMeasure> Measure(const std::shared_ptr<znItem>& item,
                                                         int mode) {
    return std::dynamic_pointer_cast<znVelocityAccelerationMeasure>(
        document.AddVelocityAccelerationMeasure(item, mode, nullptr, nullptr, false));
  }
  // The exact pair from the model's formulas.
  std::vector<double> Exact(znVelocityAccelerationMeasure& m) {
    znValuePtr v, a;
    EXPECT_TRUE(m.ComputeSymbolic(document.GetMechanicsModel(), v, a, false));
    std::vector<double> both = Numbers(v);
    for (double x : Numbers(a)) both.push_back(x);
    return both;
  }
  std::vector<double> RealPair(znVelocityAccelerationMeasure& m) {
    m.valueMode = 1;
    document.UpdateSymbolicResults(false);
    std::vector<double> both = Numbers(m.GetResult(0).GetValue());
    for (double x : Numbers(m.GetResult(1).GetValue())) both.push_back(x);
    return both;
  }

  static constexpr double kLength = 1.25;
  std::shared_ptr<znPoint> far;
};

TEST_F(VelocityAccelerationMeasureTest, PointDistanceAndLineByTheChainRule) {
  for (auto [theta, omega] : {std::pair(0.4, 1.5), std::pair(-2.0, -0.8)}) {
    document.ClearContents();
    document.GetEngine();
    Pendulum(theta, omega);
    const double L = kLength, c = std::cos(theta), s = std::sin(theta);
    const double thdd = -(kMotionG / L) * c;
    const double vx = -L * omega * s, vy = L * omega * c;
    const double ax = -L * thdd * s - L * omega * omega * c;
    const double ay = L * thdd * c - L * omega * omega * s;
    const double dx = L * c - 2, dy = L * s + 0.5, d = std::hypot(dx, dy);
    const double dv = (dx * vx + dy * vy) / d;
    const double da = (vx * vx + vy * vy + dx * ax + dy * ay) / d - dv * dv / d;

    const auto point = Measure(bob, 0);
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(document.storedSteps.back(), "Add Velocity Acceleration Measure");
    EXPECT_TRUE(point->IsVectorNumeric());
    EXPECT_TRUE(point->IsOnPoint());
    EXPECT_EQ(Measure(bob, 1), point);
    ExpectNear(Exact(*point), {vx, vy, ax, ay}, 1e-9, "point exact");
    ExpectNear(RealPair(*point), {vx, vy, ax, ay}, 1e-4, "point real");

    const auto span = document.AddDistanceMeasure(bob, far, 0, nullptr, nullptr, false);
    const auto separation = Measure(span, 0);
    ASSERT_NE(separation, nullptr);
    EXPECT_FALSE(separation->IsVectorNumeric());
    ExpectNear(Exact(*separation), {dv, da}, 1e-9, "distance exact");
    ExpectNear(RealPair(*separation), {dv, da}, 1e-4, "distance real");

    // The line's rates are its direction's, in both modes and with the same sign.
    const auto turning = Measure(line, 0);
    ASSERT_NE(turning, nullptr);
    ExpectNear(Exact(*turning), {omega, thdd}, 1e-9, "line exact");
    ExpectNear(RealPair(*turning), {omega, thdd}, 1e-4, "line real");
  }
}

TEST_F(VelocityAccelerationMeasureTest, TwoResultsTheirIndexesAndSettings) {
  Pendulum(0.4, 1.5);
  znVelocityAccelerationMeasure m(znResultSettings(), znResultSettings(), document.resultManager,
                                  document.evaluateHandler, bob, 1);
  EXPECT_EQ(m.GetResultCount(), 2);
  EXPECT_EQ(m.GetTypeName(), "velocity / acceleration");
  // No model yet: zero vectors.
  ExpectNear(Numbers(m.GetResult(-1).GetValue()), {0, 0}, 0, "before");
  EXPECT_EQ(m.GetResult(2).state, znResult().state);
  znResultSettings settings, untouched;
  untouched.approximation = !settings.approximation;
  settings = untouched;
  EXPECT_FALSE(m.GetResultSettings(settings, 2));
  EXPECT_EQ(settings, untouched);
  EXPECT_TRUE(m.GetResultSettings(settings, 1));
  EXPECT_FALSE(m.SetResultSettings(settings, 5));
  // A parent of no quantity kind gives no exact value.
  znVelocityAccelerationMeasure none(znResultSettings(), znResultSettings(), document.resultManager,
                                     document.evaluateHandler, far, 0);
  znValuePtr v, a;
  EXPECT_TRUE(none.ComputeSymbolic(document.GetMechanicsModel(), v, a, false));
  znVelocityAccelerationMeasure orphan(znResultSettings(), znResultSettings(),
                                       document.resultManager, document.evaluateHandler,
                                       znItemHandle(), 0);
  EXPECT_FALSE(orphan.ComputeSymbolic(document.GetMechanicsModel(), v, a, false));
  EXPECT_TRUE(orphan.IsPending());
  // A measure of the direction is refused for a reaction selection: nothing to measure there.
  EXPECT_EQ(document.AddVelocityAccelerationMeasure(direction, 0, nullptr, nullptr, false),
            nullptr);
}

}  // namespace
