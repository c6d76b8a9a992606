// Tests of the torques about the angle of two lines: the torsion pendulum, exactly and on the
// numeric road, the angle's direction, and the damped double pendulum's equations.
#include "geometry/mechanics/TwoLineTorque.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <string>

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/mechanics/MomentObject.h"
#include "geometry/mechanics/RotationalSpringDamperActuatorForceObject.h"
#include "geometry/mechanics/tests/support/ChainFigure.h"
#include "geometry/mechanics/tests/support/ExpressionStructure.h"
#include "geometry/symbolic/tests/support/ExactChecks.h"

namespace {

using chain_figure::ChainFigure;
using exact_checks::ValueWith;

// A link at theta about O and the fixed x axis through O; a moment I on the link, a rotational
// spring kappa with rest angle theta0 and a damper beta between the axis and the link:
// I theta'' = -kappa (theta - theta0) - beta theta', the rate from a motor on theta.
struct TorsionPendulum {
  TorsionPendulum(double theta, double omega, double rest) : f({{theta, 1.0, 1.0}}, false) {
    axis = f.engine.add_line(SymScalar(0), SymScalar(1), SymScalar(0), false);
    EXPECT_TRUE(f.engine.add_incidence(f.origin.Get(), axis.Get()));
    EXPECT_TRUE(f.engine.add_direction(axis.Get(), SymScalar(0), false));
    EXPECT_EQ(f.engine.solve(false), constraint_engine::solved);
    kappa = f.Variable(L"kappa", 3.0);
    beta = f.Variable(L"beta", 0.4);
    theta0 = f.Variable(L"theta0", rest);
    const RefCountPtr<SpringDamperActuator> element(
        new SpringDamperActuator(RefCountPtr<Spring>(new Spring(theta0, kappa)),
                                 RefCountPtr<Damper>(new Damper(beta)), RefCountPtr<Actuator>()));
    torque = gobject_ptr(new RotationalSpringDamperActuatorForceObject(axis, f.lines[0], element));
    EXPECT_TRUE(f.model().AddForce(torque));
    EXPECT_TRUE(f.model().AddForce(gobject_ptr(new MomentObject(f.lines[0], SymScalar(2)))));
    if (omega != 0) f.Drive(0, SymScalar(ZQReal(omega)), SymScalar(0));
    free = &f.Free(0);
  }

  ChainFigure f;
  gobject_ptr axis, torque;
  SymScalar kappa, beta, theta0;
  FreeConstraint* free = nullptr;
};

TEST(TwoLineTorque, TheTorsionPendulumBothRoads) {
  // Across the angle 0 too, where a numeric angle in [0, 2 pi) would jump; rest angles 0 and -0
  // stay the user's number.
  for (auto [th, omega, rest] :
       {std::tuple(0.5, 0.0, 0.2), std::tuple(-0.3, 1.5, 0.05), std::tuple(0.1, -2.0, -0.2),
        std::tuple(2.0, 0.7, 1.0), std::tuple(-0.05, 0.0, 0.1), std::tuple(0.5, 0.0, 0.0),
        std::tuple(-0.3, 1.5, -0.0)}) {
    TorsionPendulum p(th, omega, rest);
    const double want = (-3.0 * (th - rest) - 0.4 * omega) / 2.0;
    MechanicsModel& model = p.f.model();
    EXPECT_NEAR(model.NumericAcceleration(*p.free).value, want, 1e-6 * (1 + std::fabs(want)))
        << th << " " << omega << " " << rest;
    SymScalar exact = model.SymbolicAcceleration(*p.free);
    model.ForEachApplyConstraint(exact);
    const std::map<std::wstring, double> at = {{L"kappa", 1.0}, {L"beta", 2.0}, {L"theta0", rest}};
    const double there = (-1.0 * (th - rest) - 2.0 * omega) / 2.0;
    EXPECT_NEAR(ValueWith(exact, {}), want, 1e-9 * (1 + std::fabs(want))) << th;
    EXPECT_NEAR(ValueWith(exact, at), there, 1e-9 * (1 + std::fabs(there))) << th;
  }
}

// From the first line's normal to the second's: exchanging the lines gives 2 pi - a.
TEST(TwoLineTorque, TheAngleRunsFromTheFirstLine) {
  TorsionPendulum p(0.5, 0.0, 0.0);
  const RefCountPtr<SpringDamperActuator> none(new SpringDamperActuator(
      RefCountPtr<Spring>(), RefCountPtr<Damper>(), RefCountPtr<Actuator>()));
  RotationalSpringDamperActuatorForceObject forward(p.axis, p.f.lines[0], none);
  RotationalSpringDamperActuatorForceObject backward(p.f.lines[0], p.axis, none);
  EXPECT_NEAR(forward.NumericRelativeAngle().value, 0.5, 1e-9);
  EXPECT_NEAR(backward.NumericRelativeAngle().value, 2 * std::numbers::pi - 0.5, 1e-9);
  SymScalar exact = forward.RelativeAngle();
  exact.Reevaluate();
  EXPECT_NEAR(exact.Value().value, 0.5, 1e-9);
}

// The double pendulum of the benchmark with a rotational spring-damper at each joint, the first
// between the fixed x axis and the first link: its derived equations and accelerations keep the
// structure they were first derived with (pinned by a fingerprint, the intermediate variables'
// names left out), and the accelerations agree with the numeric road.
TEST(TwoLineTorque, TheDampedDoublePendulumsEquationsStayAsDerived) {
  ChainFigure f({{-1.2, 0.6, 1.0}, {-0.83, 0.73, 1.4}}, false);
  const gobject_ptr axis = f.engine.add_line(SymScalar(0), SymScalar(1), SymScalar(0), false);
  EXPECT_TRUE(f.engine.add_incidence(f.origin.Get(), axis.Get()));
  EXPECT_TRUE(f.engine.add_direction(axis.Get(), SymScalar(0), false));
  EXPECT_EQ(f.engine.solve(false), constraint_engine::solved);
  f.AddMasses();
  const gobject_ptr before[] = {axis, f.lines[0]};
  for (int k = 0; k < 2; ++k) {
    const RefCountPtr<SpringDamperActuator> element(new SpringDamperActuator(
        RefCountPtr<Spring>(new Spring(SymScalar(ZQReal(0.1)), SymScalar(ZQReal(2.5)))),
        RefCountPtr<Damper>(new Damper(SymScalar(ZQReal(0.3)))), RefCountPtr<Actuator>()));
    EXPECT_TRUE(f.model().AddForce(gobject_ptr(
        new RotationalSpringDamperActuatorForceObject(before[k], f.lines[k], element))));
  }
  // Moving, so that the dampers and the links' rates count: the rates come from motors.
  f.Drive(0, SymScalar(ZQReal(0.7)), SymScalar(0));
  f.Drive(1, SymScalar(ZQReal(-1.1)), SymScalar(0));
  FreeConstraint* frees[] = {&f.Free(0), &f.Free(1)};
  MechanicsModel& model = f.model();
  ASSERT_TRUE(model.BuildEquations());
  expression_structure::Structure structure;
  structure.Add(model.EquationsList());
  structure.Add(model.InitialValuesList());
  for (FreeConstraint* free : frees) structure.Add(free->Acceleration());
  EXPECT_EQ(structure.Distinct(), 726u);
  EXPECT_EQ(structure.Fingerprint(), 4120351367675918527u);
  for (FreeConstraint* free : frees) {
    SymScalar exact = model.SymbolicAcceleration(*free);
    model.ForEachApplyConstraint(exact);
    const double numeric = model.NumericAcceleration(*free).value;
    EXPECT_NEAR(ValueWith(exact, {}), numeric, 1e-6 * (1 + std::fabs(numeric)));
  }
}

}  // namespace
