// Tests of the velocity and acceleration of measured quantities of the moving pendulum,
// exactly and on the numeric road, against the chain rule.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/mechanics/tests/support/ChainFigure.h"
#include "geometry/symbolic/tests/support/ExactChecks.h"

namespace {

using chain_figure::ChainFigure;
using exact_checks::ValueWith;

constexpr double kMeasureG = 9.80665;

double MeasureFresh(SymScalar s, MechanicsModel& model) {
  model.ForEachApplyConstraint(s);
  return ValueWith(s, {});
}

// P = L (cos theta, sin theta), theta free with the rate omega of a motor and theta'' =
// -(g / L) cos theta; Q a fixed point.
TEST(MotionMeasures, ThePendulumByTheChainRule) {
  for (auto [th, omega] : {std::pair(0.4, 1.5), std::pair(-2.0, -0.8), std::pair(1.0, 0.0)}) {
    const double L = 1.25, qx = 2.0, qy = -0.5;
    ChainFigure f({{th, L, 2.0}}, false);
    const gobject_ptr q = f.engine.add_point_xy(SymScalar(ZQReal(qx)), SymScalar(ZQReal(qy)), true);
    EXPECT_TRUE(f.engine.add_coordinate(q.Get(), SymScalar(ZQReal(qx)), SymScalar(ZQReal(qy))));
    EXPECT_EQ(f.engine.solve(false), constraint_engine::solved);
    f.AddMasses();
    f.Free(0);
    if (omega != 0) f.Drive(0, SymScalar(ZQReal(omega)), SymScalar(0));
    MechanicsModel& model = f.model();
    const double thdd = -(kMeasureG / L) * std::cos(th);
    const double c = std::cos(th), s = std::sin(th);
    const double vx = -L * omega * s, vy = L * omega * c;
    const double ax = -L * thdd * s - L * omega * omega * c;
    const double ay = L * thdd * c - L * omega * omega * s;
    const double dx = L * c - qx, dy = L * s - qy, d = std::hypot(dx, dy);
    const double dv = (dx * vx + dy * vy) / d;
    const double da = (vx * vx + vy * vy + dx * ax + dy * ay) / d - dv * dv / d;

    SymVector velocity(SymScalar(0), SymScalar(0), false), acceleration = velocity;
    model.CoordinatesMotion(f.points[0], velocity, acceleration);
    EXPECT_NEAR(MeasureFresh(velocity.GetX(), model), vx, 1e-9) << th;
    EXPECT_NEAR(MeasureFresh(velocity.GetY(), model), vy, 1e-9) << th;
    EXPECT_NEAR(MeasureFresh(acceleration.GetX(), model), ax, 1e-9) << th;
    EXPECT_NEAR(MeasureFresh(acceleration.GetY(), model), ay, 1e-9) << th;
    s_vector nv, na;
    EXPECT_TRUE(model.NumericCoordinatesMotion(f.points[0], nv, na));
    EXPECT_NEAR(nv.x.value, vx, 1e-6);
    EXPECT_NEAR(nv.y.value, vy, 1e-6);
    EXPECT_NEAR(na.x.value, ax, 1e-4);
    EXPECT_NEAR(na.y.value, ay, 1e-4);

    SymScalar sv, sa;
    model.DistanceMotion(f.points[0], q, sv, sa);
    EXPECT_NEAR(MeasureFresh(sv, model), dv, 1e-9) << th;
    EXPECT_NEAR(MeasureFresh(sa, model), da, 1e-9) << th;
    ZQReal zv, za;
    EXPECT_TRUE(model.NumericDistanceMotion(f.points[0], q, zv, za));
    EXPECT_NEAR(zv.value, dv, 1e-6);
    EXPECT_NEAR(za.value, da, 1e-4);

    model.DirectionMotion(f.lines[0], sv, sa);
    EXPECT_NEAR(MeasureFresh(sv, model), omega, 1e-9) << th;
    EXPECT_NEAR(MeasureFresh(sa, model), thdd, 1e-9) << th;
    EXPECT_TRUE(model.NumericDirectionMotion(f.lines[0], zv, za));
    EXPECT_NEAR(zv.value, omega, 1e-6);
    EXPECT_NEAR(za.value, thdd, 1e-4);

    // The distance read again at every probed state.
    EXPECT_TRUE(model.NumericQuantityMotion(
        [&]() { return f.engine.Measurements().numeric_distance(f.points[0].Get(), q.Get()); }, zv,
        za));
    EXPECT_NEAR(zv.value, dv, 1e-6) << th;
    EXPECT_NEAR(za.value, da, 1e-4) << th;
  }
}

// The angle between the fixed x axis and the pendulum's line, from each to the other and with
// each side choice: its rates are the line's rate with the orientation's sign, exactly and on
// the numeric road.
TEST(MotionMeasures, TheAngleToAFixedLineEitherWay) {
  const double th = 0.9, omega = 1.3, L = 1.5;
  ChainFigure f({{th, L, 2.0}}, false);
  const gobject_ptr axis =
      f.engine.add_line(SymScalar(0), SymScalar(1), SymScalar(ZQReal(-3.0)), false);
  EXPECT_TRUE(f.engine.add_direction(axis.Get(), SymScalar(0), false));
  const gobject_ptr anchor = f.engine.add_point_xy(SymScalar(0), SymScalar(ZQReal(3.0)), true);
  EXPECT_TRUE(f.engine.add_coordinate(anchor.Get(), SymScalar(0), SymScalar(ZQReal(3.0))));
  EXPECT_TRUE(f.engine.add_incidence(anchor.Get(), axis.Get()));
  EXPECT_EQ(f.engine.solve(false), constraint_engine::solved);
  f.AddMasses();
  f.Free(0);
  f.Drive(0, SymScalar(ZQReal(omega)), SymScalar(0));
  MechanicsModel& model = f.model();
  const double thdd = -(kMeasureG / L) * std::cos(th);
  for (int sa : {1, -1}) {
    for (int sb : {1, -1}) {
      for (bool fromAxis : {true, false}) {
        const gobject_ptr& a = fromAxis ? axis : f.lines[0];
        const gobject_ptr& b = fromAxis ? f.lines[0] : axis;
        SymScalar sv, sacc;
        model.AngleMotion(a, b, sa, sb, sv, sacc);
        const double exactV = MeasureFresh(sv, model), exactA = MeasureFresh(sacc, model);
        // The angle moves as the line does, in one sense or the other.
        EXPECT_NEAR(std::fabs(exactV), omega, 1e-9) << sa << sb << fromAxis;
        EXPECT_NEAR(exactA * (exactV / omega), thdd, 1e-9) << sa << sb << fromAxis;
        ZQReal nv, na;
        EXPECT_TRUE(model.NumericAngleMotion(a, b, sa, sb, nv, na));
        EXPECT_NEAR(nv.value, exactV, 1e-6) << sa << sb << fromAxis;
        EXPECT_NEAR(na.value, exactA, 1e-4) << sa << sb << fromAxis;
      }
    }
  }
}

}  // namespace
