// Tests of the reactions by virtual work: the pendulum's rod and pivot, exactly and on the
// numeric road, against the forces of a free-body balance.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/mechanics/tests/support/ChainFigure.h"
#include "geometry/symbolic/tests/support/ExactChecks.h"

namespace {

using chain_figure::ChainFigure;
using exact_checks::ValueWith;

constexpr double kReactionG = 9.80665;

double ReactionFresh(SymScalar s, MechanicsModel& model) {
  model.ForEachApplyConstraint(s);
  return ValueWith(s, {});
}

// Mass m at P = L (cos theta, sin theta) about O, theta free, its rate omega from a motor.
// The rod carries -m g sin theta + m L omega^2 (m g cos phi at rest, phi from the vertical);
// the pivot's coordinates carry the weight and the inertial force, (0, -m g) - m a, with
// a = L theta'' (-sin, cos) - L omega^2 (cos, sin) and theta'' = -(g / L) cos theta.
TEST(Reactions, ThePendulumsRodAndPivot) {
  for (auto [th, omega] : {std::pair(-M_PI / 2, 0.0), std::pair(-0.9, 0.0), std::pair(0.4, 1.5),
                           std::pair(2.8, -0.7)}) {
    const double m = 2.0, L = 1.25;
    ChainFigure f({{th, L, m}}, false);
    f.AddMasses();
    FreeConstraint& theta = f.Free(0);
    if (omega != 0) f.Drive(0, SymScalar(ZQReal(omega)), SymScalar(0));
    MechanicsModel& model = f.model();
    const double rod = -m * kReactionG * std::sin(th) + m * L * omega * omega;
    const double thdd = -(kReactionG / L) * std::cos(th);
    const double ax = L * thdd * -std::sin(th) - L * omega * omega * std::cos(th);
    const double ay = L * thdd * std::cos(th) - L * omega * omega * std::sin(th);
    const double px = -m * ax, py = -m * kReactionG - m * ay;
    bool available = false;
    EXPECT_NEAR(model.NumericReactionOfRelation(f.distances[0], available).value, rod, 1e-5)
        << th << " " << omega;
    EXPECT_TRUE(available);
    EXPECT_NEAR(ReactionFresh(model.ReactionOfRelation(f.distances[0]), model), rod, 1e-9)
        << th << " " << omega;
    const s_vector pivot = model.NumericReactionOfVectorRelation(f.originCoordinates, available);
    EXPECT_TRUE(available);
    EXPECT_NEAR(pivot.x.value, px, 1e-5);
    EXPECT_NEAR(pivot.y.value, py, 1e-5);
    const SymVector exact = model.ReactionOfVectorRelation(f.originCoordinates);
    EXPECT_NEAR(ReactionFresh(exact.GetX(), model), px, 1e-9);
    EXPECT_NEAR(ReactionFresh(exact.GetY(), model), py, 1e-9);
    // A free coordinate transmits nothing.
    EXPECT_TRUE(model.ReactionOfRelation(f.directions[0]).IsZero());
    EXPECT_EQ(model.NumericReactionOfRelation(f.directions[0], available).value, 0.0);
    EXPECT_NEAR(model.NumericAcceleration(theta).value, thdd, 1e-6);
  }
}

// The exact rod reaction holds the symbols: m g cos phi for every m, g and L at rest.
TEST(Reactions, TheExactRodReactionHoldsItsSymbols) {
  ChainFigure f({{-1.1, 1.5, 2.0}}, true, true);
  f.AddMasses();
  f.Free(0);
  const SymScalar rod = f.model().ReactionOfRelation(f.distances[0]);
  for (auto [th, m, g, L] :
       {std::tuple(-1.1, 2.0, kReactionG, 1.5), std::tuple(0.3, 5.0, 1.6, 3.0)})
    EXPECT_NEAR(ValueWith(rod, {{L"theta1", th}, {L"m1", m}, {L"g", g}, {L"L1", L}}),
                -m * g * std::sin(th), 1e-9);
  // The figure is as before: its relation values are back.
  EXPECT_EQ(exact_checks::SymbolNames(SymEdge::ForRelation(f.distances[0].Get())->ValueRef()),
            (std::set<std::wstring>{L"L1"}));
}

// A relation without a value part of that kind transmits nothing and is not available.
TEST(Reactions, ARelationWithoutThatValuePartGivesNothing) {
  ChainFigure f({{0.4, 1.5, 2.0}}, false);
  f.AddMasses();
  f.Free(0);
  MechanicsModel& model = f.model();
  bool available = true;
  EXPECT_EQ(model.NumericReactionOfVectorRelation(f.distances[0], available).x.value, 0.0);
  EXPECT_FALSE(available);
  available = true;
  EXPECT_EQ(model.NumericReactionOfRelation(f.originCoordinates, available).value, 0.0);
  EXPECT_FALSE(available);
  EXPECT_TRUE(model.ReactionOfRelation(f.originCoordinates).IsZero());
  EXPECT_TRUE(model.ReactionOfVectorRelation(f.distances[0]).GetX().IsZero());
}

}  // namespace
