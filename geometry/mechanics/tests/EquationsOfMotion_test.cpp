// Tests of the equations of motion: the pendulum, the double pendulum and chains of links, each
// judged exactly against the closed form and numerically against an independent computation.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/solve_linear_system.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/mechanics/AppliedVelocity.h"
#include "geometry/mechanics/tests/support/ChainFigure.h"
#include "geometry/symbolic/tests/support/ExactChecks.h"

namespace {

using chain_figure::ChainFigure;
using chain_figure::Link;
using exact_checks::SameExactly;
using exact_checks::ValueWith;

constexpr double kMotionG = 9.80665;

double MotionFresh(SymScalar s) {
  s.Reevaluate();
  return s.Value().value;
}

SymScalar MotionVar(const wchar_t* name) {
  return SymScalar(std::wstring(name), ZQReal(1.0), false);
}

// The point masses on massless links: M q'' = Q with
// M_ij = sum over k >= max(i, j) of m_k L_i L_j cos(q_i - q_j), and, with the links' rates w,
// Q_i = -g L_i cos q_i sum_{k >= i} m_k - sum_j (sum_{k >= max(i,j)} m_k) L_i L_j sin(q_i - q_j)
// w_j^2.
std::vector<double> MotionChainAccelerations(const std::vector<Link>& links,
                                             const std::vector<double>& rates, double g) {
  const int n = static_cast<int>(links.size());
  auto tail = [&](int i) {
    double m = 0;
    for (int k = i; k < n; ++k) m += links[k].mass;
    return m;
  };
  std::vector<ZQReal> mass(n * n), rhs(n), x(n);
  for (int i = 0; i < n; ++i) {
    double q = -g * links[i].length * std::cos(links[i].angle) * tail(i);
    for (int j = 0; j < n; ++j) {
      const double mij = tail(std::max(i, j)) * links[i].length * links[j].length;
      mass[i * n + j] = ZQReal(mij * std::cos(links[i].angle - links[j].angle));
      q -= mij * std::sin(links[i].angle - links[j].angle) * rates[j] * rates[j];
    }
    rhs[i] = ZQReal(q);
  }
  std::int32_t singular = 0;
  solve_linear_system(n, mass.data(), rhs.data(), x.data(), singular, n);
  EXPECT_EQ(singular, 0);
  std::vector<double> out;
  for (const ZQReal& v : x) out.push_back(v.value);
  return out;
}

// The symbolic acceleration after the prescribed velocities are put in, evaluated.
double MotionEvaluatedSymbolic(ChainFigure& f, FreeConstraint& free) {
  SymScalar a = f.model().SymbolicAcceleration(free);
  f.model().ForEachApplyConstraint(a);
  return MotionFresh(a);
}

void MotionExpectRelative(double got, double want, double tolerance, const std::string& what) {
  EXPECT_NEAR(got, want, tolerance * std::max(1.0, std::fabs(want))) << what;
}

TEST(Pendulum, TheAccelerationIsMinusGOverLTimesTheCosine) {
  ChainFigure f({{0.4, 2.0, 3.0}}, true, true);
  f.AddMasses();
  FreeConstraint& theta = f.Free(0);
  const SymScalar got = f.model().SymbolicAcceleration(theta);
  const SymScalar want = -(MotionVar(L"g") / f.lengths[0]) * cos(f.angles[0]);
  EXPECT_TRUE(SameExactly(got, want)) << got.AsString(6).c_str();
  for (auto [th, L, g, m] : {std::tuple(0.4, 2.0, kMotionG, 3.0), std::tuple(1.3, 0.5, 1.62, 7.0),
                             std::tuple(-2.2, 4.0, 3.7, 0.25), std::tuple(3.0, 1.0, 24.8, 1.0)}) {
    const double there = ValueWith(got, {{L"theta1", th}, {L"L1", L}, {L"g", g}, {L"m1", m}});
    EXPECT_NEAR(there, -(g / L) * std::cos(th), 1e-9) << th << " " << L << " " << g;
  }
}

TEST(Pendulum, MassMatrixAndGeneralizedForceAtThePlaceholder) {
  ChainFigure f({{0.7, 1.5, 2.0}}, true);
  f.AddMasses();
  FreeConstraint& theta = f.Free(0);
  MechanicsModel& model = f.model();
  SymScalarList coordinates;
  theta.InstallPlaceholders(model, 0, coordinates);
  model.SolvePass(true);
  model.RefreshSymbolicGeometry();
  const SymScalar q = coordinates.ItemAt(0);
  const SymScalar L = f.lengths[0], m = f.masses[0];
  EXPECT_TRUE(SameExactly(model.MassCoefficient(q, q), -(m * L) * L));
  EXPECT_TRUE(SameExactly(model.GeneralizedForce(q), -((m * MotionVar(L"g")) * L) * cos(q)));
  theta.RestoreRelation(model);
  model.SolvePass(true);
}

TEST(Pendulum, AFlatPlaneGivesNoAcceleration) {
  ChainFigure f({{0.4, 2.0, 3.0}}, true);
  f.model().SetInclination(SymScalar(0));
  f.AddMasses();
  FreeConstraint& theta = f.Free(0);
  EXPECT_TRUE(SameExactly(f.model().SymbolicAcceleration(theta), SymScalar(0)));
  EXPECT_NEAR(f.model().NumericAcceleration(theta).value, 0, 1e-9);
}

// At rest and with a motor of velocity omega on the coordinate, which changes nothing for a
// single link.
TEST(Pendulum, TheNumericRoadAgreesAtManyAngles) {
  for (double th : {0.0, 0.4, 1.2, 2.5, 3.9, 5.5}) {
    for (double omega : {0.0, 1.7}) {
      ChainFigure f({{th, 1.25, 2.0}}, false);
      f.AddMasses();
      FreeConstraint& theta = f.Free(0);
      if (omega != 0) f.Drive(0, SymScalar(ZQReal(omega)), SymScalar(0));
      const double want = -(kMotionG / 1.25) * std::cos(th);
      MotionExpectRelative(f.model().NumericAcceleration(theta).value, want, 1e-6, "numeric");
      MotionExpectRelative(MotionEvaluatedSymbolic(f, theta), want, 1e-9, "symbolic");
    }
  }
}

// theta1 and theta2 free; every state at rest.
TEST(DoublePendulum, BothAccelerationsMatchTheClosedForm) {
  ChainFigure f({{-0.9, 1.5, 2.0}, {-0.3, 1.0, 0.5}}, true, true);
  f.AddMasses();
  FreeConstraint& first = f.Free(0);
  FreeConstraint& second = f.Free(1);
  SymScalar got[2] = {f.model().SymbolicAcceleration(first),
                      f.model().SymbolicAcceleration(second)};
  // The exact results hold exactly these symbols and give the closed form wherever they are put.
  const std::set<std::wstring> names = {L"theta1", L"theta2", L"L1", L"L2", L"m1", L"m2", L"g"};
  for (int i = 0; i < 2; ++i) {
    f.model().ForEachApplyConstraint(got[i]);
    EXPECT_EQ(exact_checks::SymbolNames(got[i]), names) << i;
  }
  for (auto [a, b, l1, l2, n1, n2] :
       {std::tuple(-0.9, -0.3, 1.5, 1.0, 2.0, 0.5), std::tuple(0.3, 2.0, 0.7, 1.9, 1.0, 4.0),
        std::tuple(-2.5, 1.1, 3.0, 0.4, 0.3, 0.3)}) {
    const std::vector<double> closed =
        MotionChainAccelerations({{a, l1, n1}, {b, l2, n2}}, {0, 0}, kMotionG);
    const std::map<std::wstring, double> at = {{L"theta1", a},  {L"theta2", b}, {L"L1", l1},
                                               {L"L2", l2},     {L"m1", n1},    {L"m2", n2},
                                               {L"g", kMotionG}};
    for (int i = 0; i < 2; ++i)
      MotionExpectRelative(ValueWith(got[i], at), closed[i], 1e-9, "exact");
  }
}

TEST(DoublePendulum, TheNumericRoadAtSeveralStates) {
  for (auto [a, b, l1, l2, n1, n2] :
       {std::tuple(-0.9, -0.3, 1.5, 1.0, 2.0, 0.5), std::tuple(0.3, 2.0, 0.7, 1.9, 1.0, 4.0),
        std::tuple(-2.5, 1.1, 3.0, 0.4, 0.3, 0.3)}) {
    const std::vector<Link> links = {{a, l1, n1}, {b, l2, n2}};
    ChainFigure f(links, false);
    f.AddMasses();
    FreeConstraint& first = f.Free(0);
    FreeConstraint& second = f.Free(1);
    const std::vector<double> closed = MotionChainAccelerations(links, {0, 0}, kMotionG);
    MotionExpectRelative(f.model().NumericAcceleration(first).value, closed[0], 1e-6, "first");
    MotionExpectRelative(f.model().NumericAcceleration(second).value, closed[1], 1e-6, "second");
    MotionExpectRelative(MotionEvaluatedSymbolic(f, first), closed[0], 1e-9, "first symbolic");
    MotionExpectRelative(MotionEvaluatedSymbolic(f, second), closed[1], 1e-9, "second symbolic");
  }
}

// theta1 driven at omega, theta2 free: theta2'' = (L1 omega^2 sin(theta1 - theta2)
// - g cos theta2) / L2.
TEST(DoublePendulum, AMotorOnTheFirstLinkDrivesTheSecond) {
  for (auto [a, b, l1, l2, omega] :
       {std::tuple(-0.9, -0.3, 1.5, 1.0, 2.0), std::tuple(0.3, 2.0, 0.7, 1.9, -1.5),
        std::tuple(2.5, 1.1, 3.0, 0.4, 0.6)}) {
    ChainFigure f({{a, l1, 1.0}, {b, l2, 2.0}}, false);
    f.AddMasses();
    f.Drive(0, SymScalar(ZQReal(omega)), SymScalar(0));
    FreeConstraint& second = f.Free(1);
    const double want = (l1 * omega * omega * std::sin(a - b) - kMotionG * std::cos(b)) / l2;
    MotionExpectRelative(f.model().NumericAcceleration(second).value, want, 1e-6, "numeric");
    MotionExpectRelative(MotionEvaluatedSymbolic(f, second), want, 1e-9, "symbolic");
  }
}

// The pivot driven by an applied velocity with an acceleration (ax, ay): theta'' =
// -(g cos theta + ay cos theta - ax sin theta) / L; the velocity alone changes nothing.
TEST(Pendulum, ADrivenPivot) {
  for (auto [th, vx, vy, ax, ay] :
       {std::tuple(0.4, 0.0, 0.0, 1.5, -0.5), std::tuple(2.1, 0.7, -1.2, 0.0, 0.0),
        std::tuple(-1.0, 0.3, 0.4, -2.0, 3.0)}) {
    ChainFigure f({{th, 1.25, 2.0}}, false);
    f.AddMasses();
    FreeConstraint& theta = f.Free(0);
    const gobject_ptr driver(
        new AppliedVelocity(f.model(), f.originCoordinates,
                            SymVector(SymScalar(ZQReal(vx)), SymScalar(ZQReal(vy)), false),
                            SymVector(SymScalar(ZQReal(ax)), SymScalar(ZQReal(ay)), false)));
    ASSERT_TRUE(f.model().AddObject(driver));
    const double want = -(kMotionG * std::cos(th) + ay * std::cos(th) - ax * std::sin(th)) / 1.25;
    MotionExpectRelative(f.model().NumericAcceleration(theta).value, want, 1e-6, "numeric");
    MotionExpectRelative(MotionEvaluatedSymbolic(f, theta), want, 1e-9, "symbolic");
  }
}

// A point mass whose coordinates relation is free falls: (x'', y'') = (0, -g), a vector result
// of both roads, which follows a change of gravity at once.
TEST(FreePoint, FallsWithTheGravity) {
  ChainFigure f({{0.4, 1.0, 1.0}}, false);
  const gobject_ptr q = f.engine.add_point_xy(SymScalar(ZQReal(2.0)), SymScalar(ZQReal(3.0)), true);
  const gobject_ptr place =
      f.engine.add_coordinate(q.Get(), SymScalar(ZQReal(2.0)), SymScalar(ZQReal(3.0)));
  ASSERT_TRUE(place);
  ASSERT_EQ(f.engine.solve(false), constraint_engine::solved);
  ASSERT_TRUE(f.model().AddForce(gobject_ptr(new MassObject(q, SymScalar(ZQReal(2.5))))));
  FreeConstraint& free = f.FreeOn(place);
  EXPECT_EQ(f.model().CountFreeCoordinates(), 2);
  const SymVector exact = f.model().SymbolicAccelerationVector(free);
  EXPECT_NEAR(MotionFresh(exact.GetX()), 0, 1e-12);
  EXPECT_NEAR(MotionFresh(exact.GetY()), -kMotionG, 1e-9);
  s_vector numeric = f.model().NumericAccelerationVector(free);
  EXPECT_NEAR(numeric.x.value, 0, 1e-6);
  EXPECT_NEAR(numeric.y.value, -kMotionG, 1e-6);
  f.model().SetGravity(SymScalar(ZQReal(1.62)));
  numeric = f.model().NumericAccelerationVector(free);
  EXPECT_NEAR(numeric.y.value, -1.62, 1e-6);
}

// Chains at rest, against the point masses on massless links.
TEST(Chain, ThreeAndTenLinksAtRest) {
  for (int n : {3, 10}) {
    std::vector<Link> links;
    for (int k = 0; k < n; ++k)
      links.push_back({-1.2 + 0.37 * k - 0.05 * k * k, 0.6 + 0.13 * (k % 4), 1.0 + 0.4 * (k % 3)});
    ChainFigure f(links, false);
    f.AddMasses();
    std::vector<FreeConstraint*> frees;
    for (int k = 0; k < n; ++k) frees.push_back(&f.Free(k));
    const std::vector<double> want =
        MotionChainAccelerations(links, std::vector<double>(n, 0.0), kMotionG);
    for (int k = 0; k < n; ++k) {
      MotionExpectRelative(f.model().NumericAcceleration(*frees[k]).value, want[k], 1e-6,
                           "numeric " + std::to_string(n) + " " + std::to_string(k));
      // The exact road is judged on the short chain, where it finishes within a test's time.
      if (n <= 3)
        MotionExpectRelative(MotionEvaluatedSymbolic(f, *frees[k]), want[k], 1e-8,
                             "symbolic " + std::to_string(n) + " " + std::to_string(k));
    }
  }
}

}  // namespace
