// Tests of the mechanics model: its lists and counts, the passes, the placeholders and equation
// lists of the symbolic road, removal, and when the numeric road computes again.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/nodes/InequalityRValue.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/mechanics/FrictionForce.h"
#include "geometry/mechanics/MechanicsRemovalHandler.h"
#include "geometry/mechanics/tests/support/ChainFigure.h"
#include "geometry/solver/gbasic_geomobj.h"
#include "geometry/symbolic/QuantitativeSymEdge.h"
#include "geometry/symbolic/VectorSymEdge.h"
#include "geometry/symbolic/tests/support/ExactChecks.h"

namespace {

using chain_figure::ChainFigure;

constexpr double kModelG = 9.80665;

std::wstring ModelText(const SymScalar& s) {
  return s.AsString(6).c_str();
}

double ModelFresh(SymScalar s) {
  s.Reevaluate();
  return s.Value().value;
}

SymScalar ModelRight(const SymScalar& equation) {
  return equation.Node()->Operand2();
}

struct ModelRemovalRecorder : MechanicsRemovalHandler {
  void removed(const gobject_ptr& object) override { kinds.push_back(object->kind()); }
  std::vector<std::int32_t> kinds;
};

TEST(MechanicsModel, ACoordinatesAndADistanceRelationGiveThreeCoordinates) {
  ChainFigure f({{0.5, 1.0, 2.0}}, false);
  EXPECT_EQ(f.model().CountFreeCoordinates(), 0);
  EXPECT_FALSE(f.model().HasFreeCoordinates());
  f.FreeOn(f.originCoordinates);
  f.FreeOn(f.distances[0]);
  EXPECT_EQ(f.model().CountFreeCoordinates(), 3);
  EXPECT_TRUE(f.model().AnyFreeConstraint());
  EXPECT_FALSE(f.model().AnyDrivesMotion());
  EXPECT_FALSE(f.model().AddForce(f.frees[0]));
  EXPECT_FALSE(f.model().AddObject(f.points[0]));
}

// Placeholders are named by the position in the motion list; a vector coordinate installs
// two, takes two accelerations and answers 2 for its equations.
TEST(MechanicsModel, PlaceholdersByMotionListPosition) {
  ChainFigure f({{0.5, 1.0, 2.0}}, false);
  f.Drive(0, SymScalar(1), SymScalar(0));
  FreeConstraint& distance = f.FreeOn(f.distances[0]);
  FreeConstraint& coordinates = f.FreeOn(f.originCoordinates);
  SymScalarList list;
  distance.InstallPlaceholders(f.model(), 1, list);
  coordinates.InstallPlaceholders(f.model(), 2, list);
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(ModelText(list.ItemAt(0)), L"____DUMMY1");
  EXPECT_EQ(ModelText(list.ItemAt(1)), L"____DUMMY2x");
  EXPECT_EQ(ModelText(list.ItemAt(2)), L"____DUMMY2y");
  EXPECT_EQ(ModelText(SymEdge::ForRelation(f.distances[0].Get())->ValueRef()), L"____DUMMY1");
  EXPECT_EQ(ModelText(VectorSymEdge::ForRelation(f.originCoordinates.Get())->Component(1)),
            L"____DUMMY2y");
  EXPECT_NEAR(list.ItemAt(0).Value().value, 1.0, 1e-12);
  SymScalarList accelerations, equations, initial;
  for (int i = 0; i < 3; ++i) accelerations.Append(SymScalar(i + 1));
  EXPECT_EQ(coordinates.AppendEquations(f.model(), accelerations, 1, equations, initial), 2);
  EXPECT_EQ(equations.Count(), 4);
  EXPECT_EQ(initial.Count(), 4);
  EXPECT_EQ(ModelText(ModelRight(equations.ItemAt(1))), L"2");
  EXPECT_EQ(ModelText(ModelRight(equations.ItemAt(3))), L"3");
  coordinates.TakeAccelerations(f.model(), accelerations);
  EXPECT_EQ(ModelText(coordinates.AccelerationVector().GetX()), L"1");
  EXPECT_EQ(ModelText(coordinates.AccelerationVector().GetY()), L"2");
  distance.RestoreRelation(f.model());
  coordinates.RestoreRelation(f.model());
  EXPECT_EQ(ModelText(SymEdge::ForRelation(f.distances[0].Get())->ValueRef()), L"1");
  EXPECT_EQ(ModelText(VectorSymEdge::ForRelation(f.originCoordinates.Get())->Component(0)), L"0");
}

TEST(MechanicsModel, AMotorFirstMakesTheFreeConstraintsPlaceholderTheSecond) {
  ChainFigure f({{0.5, 1.0, 2.0}, {1.1, 0.8, 1.0}}, false);
  f.AddMasses();
  f.Drive(0, SymScalar(ZQReal(0.5)), SymScalar(0));
  FreeConstraint& second = f.Free(1);
  ASSERT_TRUE(f.model().BuildEquations());
  EXPECT_EQ(ModelText(second.PlaceholderX()), L"____DUMMY1");
}

// Every relation has its own value and number again after the road, the figure its places.
TEST(MechanicsModel, EveryRelationIsRestoredAfterTheSymbolicRoad) {
  ChainFigure f({{0.5, 1.0, 2.0}, {1.1, 0.8, 1.0}}, true, true);
  f.AddMasses();
  f.Drive(0, SymScalar(ZQReal(0.5)), SymScalar(ZQReal(0.25)));
  f.Free(1);
  f.FreeOn(f.distances[1]);
  std::vector<gobject_ptr> relations = f.directions;
  relations.insert(relations.end(), f.distances.begin(), f.distances.end());
  std::vector<std::wstring> before;
  std::vector<double> numbers;
  for (const gobject_ptr& r : relations) {
    before.push_back(ModelText(SymEdge::ForRelation(r.Get())->ValueRef()));
    numbers.push_back(SymEdge::ForRelation(r.Get())->NumericValue().value);
  }
  std::vector<s_point> places;
  for (const gobject_ptr& p : f.points) places.push_back(p->position());
  ASSERT_TRUE(f.model().BuildEquations());
  for (std::size_t i = 0; i < relations.size(); ++i) {
    EXPECT_EQ(ModelText(SymEdge::ForRelation(relations[i].Get())->ValueRef()), before[i]) << i;
    EXPECT_NEAR(SymEdge::ForRelation(relations[i].Get())->NumericValue().value, numbers[i], 1e-12);
  }
  for (std::size_t i = 0; i < places.size(); ++i) {
    EXPECT_NEAR(f.points[i]->position().x.value, places[i].x.value, 1e-12);
    EXPECT_NEAR(f.points[i]->position().y.value, places[i].y.value, 1e-12);
  }
  EXPECT_FALSE(f.model().Prepared());
  EXPECT_FALSE(f.model().Parameters().symbolicMode);
  for (const gobject_ptr& free : f.frees) {
    const std::wstring a = ModelText(static_cast<FreeConstraint&>(*free).Acceleration());
    EXPECT_EQ(a.find(L"____DUMMY"), std::wstring::npos) << a;
    EXPECT_EQ(a.find(L"S"), std::wstring::npos) << a;
  }
}

// N1'(T) = N2(T), N2'(T) = the acceleration in N1(T); N1(0) = theta0, N2(0) = 0 or the motor's
// velocity on the coordinate.
TEST(MechanicsModel, TheEquationListsOfThePendulum) {
  for (double omega : {0.0, 1.75}) {
    ChainFigure f({{0.4, 2.0, 3.0}}, false);
    f.AddMasses();
    FreeConstraint& theta = f.Free(0);
    if (omega != 0) f.Drive(0, SymScalar(ZQReal(omega)), SymScalar(0));
    ASSERT_TRUE(f.model().BuildEquations());
    const std::wstring n1 = theta.CoordinateNameX().ToString(),
                       n2 = theta.VelocityNameX().ToString();
    EXPECT_EQ(n1, L"ww1");
    EXPECT_EQ(n2, L"ww2");
    const SymScalar list = f.model().ODEList();
    ASSERT_EQ(list.Node()->OperandCount(), 4) << ModelText(list);
    EXPECT_EQ(ModelText(f.model().EquationsList().Node()->Operand1()), n1 + L"'(T)=" + n2 + L"(T)");
    const std::wstring all = ModelText(list);
    EXPECT_NE(all.find(n2 + L"'(T)="), std::wstring::npos) << all;
    EXPECT_EQ(all.find(L"____DUMMY"), std::wstring::npos) << all;
    EXPECT_NE(all.find(n1 + L"(0)=0.4"), std::wstring::npos) << all;
    EXPECT_NE(all.find(n2 + L"(0)=" + (omega == 0 ? std::wstring(L"0") : std::wstring(L"1.75"))),
              std::wstring::npos)
        << all;
    // The acceleration holds the state functions in place of the placeholder and the velocity
    // symbol, deep inside its intermediate variables too; they evaluate to the initial state.
    const SymScalar a = ModelRight(f.model().EquationsList().Node()->Operand2());
    const std::set<std::wstring> names = exact_checks::SymbolNames(a);
    for (const std::wstring& name : names) EXPECT_EQ(name.find(L"____DUMMY"), std::wstring::npos);
    EXPECT_EQ(names.count(n2), 0u);
    EXPECT_EQ(names.count(L"S"), 0u);
    EXPECT_NEAR(ModelFresh(a), -(kModelG / 2) * std::cos(0.4), 1e-9);
  }
}

TEST(MechanicsModel, AMotorWithoutMotionStillSolvesAgain) {
  ChainFigure f({{0.5, 1.0, 2.0}}, false);
  Motor& motor = f.Drive(0, SymScalar(0), SymScalar(0));
  QuantitativeSymEdge* part = SymEdge::ForRelation(f.directions[0].Get());
  const std::wstring before = ModelText(part->ValueRef());
  f.model().Parameters().symbolicMode = 1;
  EXPECT_TRUE(motor.EnterSymbolicState(f.model(), false));
  EXPECT_EQ(ModelText(part->ValueRef()), before);
  EXPECT_TRUE(motor.LeaveSymbolicState(f.model()));
  f.model().Parameters().symbolicMode = 0;
}

// A motor on a free coordinate appends nothing; two motors elsewhere append two equations and
// two initial values each and leave the free constraint's acceleration index alone.
TEST(MechanicsModel, MotorsInTheEquationLists) {
  ChainFigure f({{0.5, 1.0, 2.0}, {1.1, 0.8, 1.0}, {-0.4, 1.2, 0.5}}, false);
  f.AddMasses();
  f.Drive(0, SymScalar(ZQReal(0.5)), SymScalar(0));
  f.Drive(1, SymScalar(ZQReal(-0.25)), SymScalar(ZQReal(0.1)));
  FreeConstraint& third = f.Free(2);
  f.Drive(2, SymScalar(ZQReal(1.5)), SymScalar(0));
  ASSERT_TRUE(f.model().BuildEquations());
  EXPECT_EQ(f.model().EquationsList().Node()->OperandCount(), 6);
  EXPECT_EQ(f.model().InitialValuesList().Node()->OperandCount(), 6);
  const std::wstring all = ModelText(f.model().ODEList());
  const std::wstring v = third.VelocityNameX().ToString();
  EXPECT_NE(all.find(v + L"(0)=1.5"), std::wstring::npos) << all;
  // The free constraint's own acceleration is the one of the numeric road.
  SymScalar a = third.Acceleration();
  f.model().ForEachApplyConstraint(a);
  EXPECT_NEAR(ModelFresh(a), f.model().NumericAcceleration(third).value,
              1e-6 * std::max(1.0, std::fabs(ModelFresh(a))));
}

// Two nested expansions restore the value held before the first; a second symbolic pass inside
// one does nothing.
TEST(MechanicsModel, NestedSymbolicStates) {
  ChainFigure f({{0.5, 1.0, 2.0}}, false);
  f.AddMasses();
  FreeConstraint& theta = f.Free(0);
  QuantitativeSymEdge* part = SymEdge::ForRelation(f.directions[0].Get());
  const std::wstring before = ModelText(part->ValueRef());
  EXPECT_TRUE(theta.EnterSymbolicState(f.model(), true));
  const std::wstring once = ModelText(part->ValueRef());
  EXPECT_NE(once, before);
  EXPECT_TRUE(theta.EnterSymbolicState(f.model(), true));
  EXPECT_TRUE(theta.LeaveSymbolicState(f.model()));
  EXPECT_EQ(ModelText(part->ValueRef()), once);
  EXPECT_TRUE(theta.LeaveSymbolicState(f.model()));
  EXPECT_EQ(ModelText(part->ValueRef()), before);

  EXPECT_TRUE(f.model().BeginSymbolicPass(true));
  EXPECT_FALSE(f.model().BeginSymbolicPass(true));
  EXPECT_TRUE(f.model().EndSymbolicPass());
  EXPECT_FALSE(f.model().EndSymbolicPass());
  EXPECT_EQ(ModelText(part->ValueRef()), before);
}

TEST(MechanicsModel, WithoutFreeCoordinatesNothingIsBuilt) {
  ChainFigure f({{0.5, 1.0, 2.0}}, false);
  f.AddMasses();
  f.Drive(0, SymScalar(1), SymScalar(0));
  EXPECT_FALSE(f.model().BuildEquations());
  EXPECT_FALSE(f.model().SolveNumeric());
  EXPECT_FALSE(f.model().NumericDone());
  // The motor's own system is what the list holds.
  EXPECT_EQ(f.model().ODEList().Node()->OperandCount(), 4);
}

// In imperial units the mass matrix holds the inertial mass m / g.
TEST(MechanicsModel, AMassInImperialUnits) {
  ChainFigure f({{0.7, 1.5, 2.0}}, true);
  f.model().SetImperialUnits(true);
  f.AddMasses();
  FreeConstraint& theta = f.Free(0);
  MechanicsModel& model = f.model();
  SymScalarList coordinates;
  theta.InstallPlaceholders(model, 0, coordinates);
  model.SolvePass(true);
  model.RefreshSymbolicGeometry();
  const SymScalar q = coordinates.ItemAt(0), g(std::wstring(L"g"), ZQReal(1.0), false);
  EXPECT_TRUE(exact_checks::SameExactly(model.MassCoefficient(q, q),
                                        -((f.masses[0] / g) * f.lengths[0]) * f.lengths[0]));
  EXPECT_TRUE(
      exact_checks::SameExactly(model.GeneralizedForce(q), -(f.masses[0] * f.lengths[0]) * cos(q)));
  theta.RestoreRelation(model);
  model.SolvePass(true);
  EXPECT_NEAR(model.NumericAcceleration(theta).value, -(kModelG / 1.5) * std::cos(0.7), 1e-6);
}

// Removing an object removes what acts on it: a mass on a removed point, a motor or free
// constraint whose relation goes with the object (a distance from a removed point, the
// direction of a removed line); the others stay.
TEST(MechanicsModel, RemovalTakesWhatDependsOnTheObject) {
  struct Case {
    int removed;  // 0: the first point, 1: the second line, 2: the second point
    std::vector<std::int32_t> gone;
  };
  for (const Case& c : {Case{0, {123, 126}}, Case{1, {101}}, Case{2, {123}}}) {
    ChainFigure f({{0.5, 1.0, 2.0}, {1.1, 0.8, 1.0}}, false);
    f.AddMasses();
    f.FreeOn(f.distances[0]);
    f.Drive(1, SymScalar(1), SymScalar(0));
    gobject* object = c.removed == 0   ? f.points[0].Get()
                      : c.removed == 1 ? f.lines[1].Get()
                                       : f.points[1].Get();
    ModelRemovalRecorder recorder;
    f.model().RemoveDependentsOf(object, &recorder);
    EXPECT_EQ(recorder.kinds, c.gone) << c.removed;
    EXPECT_EQ(f.model().Forces().count() + f.model().MotionObjects().count(), 4u - c.gone.size());
    EXPECT_FALSE(object->has_a(gobject::a_removal_mark));
  }
}

// Removing one object takes that object alone, whatever acts on the same target.
TEST(MechanicsModel, RemovingOneObjectTakesItAlone) {
  ChainFigure f({{0.5, 1.0, 2.0}}, false);
  f.AddMasses();
  FreeConstraint& theta = f.Free(0);
  const gobject_ptr free(&theta);
  ModelRemovalRecorder recorder;
  EXPECT_TRUE(f.model().Remove(free, &recorder));
  EXPECT_EQ(recorder.kinds, std::vector<std::int32_t>{126});
  EXPECT_FALSE(f.model().HasFreeCoordinates());
  EXPECT_EQ(f.model().Forces().count(), 1u);
  EXPECT_FALSE(f.model().Remove(free, &recorder));
  EXPECT_FALSE(f.model().Remove(gobject_ptr(), &recorder));
  EXPECT_TRUE(f.model().Remove(f.massObjects[0], &recorder));
  EXPECT_EQ(f.model().Forces().count(), 0u);
  EXPECT_FALSE(f.massObjects[0]->has_a(gobject::a_removal_mark));
}

// The numeric road computes again after every change: of a value, of the figure, of the model.
TEST(MechanicsModel, TheNumericRoadFollowsEveryChange) {
  ChainFigure f({{0.4, 2.0, 3.0}}, false);
  f.AddMasses();
  FreeConstraint& theta = f.Free(0);
  MechanicsModel& model = f.model();
  EXPECT_NEAR(model.NumericAcceleration(theta).value, -(kModelG / 2) * std::cos(0.4), 1e-6);
  EXPECT_TRUE(model.NumericDone());
  EXPECT_FALSE(model.SolveNumeric());
  // The figure moves: the direction takes another angle.
  QuantitativeSymEdge* part = SymEdge::ForRelation(f.directions[0].Get());
  part->SetValue(SymScalar(ZQReal(1.1)));
  part->SetNumericValue(ZQReal(1.1));
  f.engine.solve(false);
  EXPECT_NEAR(model.NumericAcceleration(theta).value, -(kModelG / 2) * std::cos(1.1), 1e-6);
  // The gravity changes.
  model.SetGravity(SymScalar(ZQReal(1.62)));
  EXPECT_NEAR(model.NumericAcceleration(theta).value, -(1.62 / 2) * std::cos(1.1), 1e-6);
  model.UpdateValues(f.engine);
  EXPECT_FALSE(model.NumericDone());
}

// A coordinate that moves no mass makes the mass matrix singular: no accelerations.
TEST(MechanicsModel, ASingularMassMatrixGivesNoAccelerations) {
  ChainFigure f({{0.4, 2.0, 3.0}}, false);
  const gobject_ptr spare = f.engine.add_line(SymScalar(0), SymScalar(1), SymScalar(0), false);
  ASSERT_TRUE(f.engine.add_incidence(f.origin.Get(), spare.Get()));
  const gobject_ptr turn = f.engine.add_direction(spare.Get(), SymScalar(ZQReal(0.2)), false);
  ASSERT_TRUE(turn);
  ASSERT_EQ(f.engine.solve(false), constraint_engine::solved);
  f.AddMasses();
  FreeConstraint& theta = f.Free(0);
  FreeConstraint& idle = f.FreeOn(turn);
  EXPECT_FALSE(f.model().SolveNumeric());
  EXPECT_EQ(theta.NumericAcceleration().value, 0);
  EXPECT_EQ(idle.NumericAcceleration().value, 0);
}

// The motor's velocity symbol carries its velocity from the start and after every rebuild.
TEST(MechanicsModel, AMotorsVelocitySymbolCarriesItsVelocity) {
  ChainFigure f({{0.5, 1.0, 2.0}}, false);
  Motor& motor = f.Drive(0, SymScalar(ZQReal(2.5)), SymScalar(0));
  EXPECT_DOUBLE_EQ(motor.VelocitySymbol().Value().value, 2.5);
  f.model().Rebuild();
  EXPECT_DOUBLE_EQ(motor.VelocitySymbol().Value().value, 2.5);
  EXPECT_TRUE(f.model().AnyDrivesMotion());
  EXPECT_TRUE(f.model().IsDriven(f.directions[0].Get()));
  EXPECT_EQ(f.model().FindMotorOf(f.directions[0].Get()), &motor);
}

// Every number of every basic vertex, as exactly as it is stored.
std::vector<double> ModelVertexNumbers(const figure_engine& engine) {
  std::vector<double> out;
  engine.objects().for_each([&](gobject& o) {
    if (const gbasic_geomobj* v = as_geomobj(&o))
      for (const geometry_value* held : {&v->value, &v->previous_value}) {
        out.push_back(held->kind);
        for (const ZQReal& c : held->c) {
          out.push_back(c.kind);
          out.push_back(c.value);
        }
      }
  });
  return out;
}

// The numeric road probes the figure at states around the current one and puts it back exactly.
// Generated arms on held pivots, each with a bead that keeps its place along the arm from where
// it stands (so a re-solve from a probed state lands a few ulps away), masses, friction against
// the speed and a driven coordinate: a motion measure leaves every number of every vertex and
// relation as it was, so that a save before it and a save after write the same text.
TEST(MechanicsModel, ProbingTheMotionLeavesTheFigureExactlyAsItWas) {
  for (unsigned seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    const auto uniform = [&](double low, double high) {
      return std::uniform_real_distribution<double>(low, high)(random);
    };
    const auto number = [](double v) { return SymScalar(ZQReal(v)); };
    const double scale = std::pow(10.0, std::uniform_int_distribution<int>(-1, 2)(random));
    ChainFigure f({}, false);
    std::vector<gobject_ptr> beads;
    const int arms = std::uniform_int_distribution<int>(2, 4)(random);
    for (int i = 0; i < arms; ++i) {
      const double x = uniform(-10, 10) * scale, y = uniform(-10, 10) * scale;
      const double length = uniform(0.5, 3) * scale, angle = uniform(-3, 3);
      const double c = std::cos(angle), s = std::sin(angle), along = uniform(0.2, 0.8) * length;
      const gobject_ptr pivot = f.engine.add_point_xy(number(x), number(y), true);
      const gobject_ptr end =
          f.engine.add_point_xy(number(x + length * c), number(y + length * s), true);
      const gobject_ptr arm = f.engine.add_segment(pivot.Get(), end.Get(), true);
      const gobject_ptr bead = f.engine.add_point_xy(
          number(x + along * c + 0.01 * scale * s), number(y + along * s - 0.01 * scale * c), true);
      ASSERT_TRUE(pivot && end && arm && bead);
      ASSERT_TRUE(f.engine.add_coordinate(pivot.Get(), number(x), number(y)));
      ASSERT_TRUE(f.engine.add_distance(pivot.Get(), end.Get(), number(length)));
      f.directions.push_back(f.engine.add_direction(arm.Get(), number(angle), false));
      ASSERT_TRUE(f.directions.back());
      ASSERT_TRUE(f.engine.add_incidence(bead.Get(), arm.Get()));
      f.points.push_back(end);
      beads.push_back(bead);
    }
    ASSERT_EQ(f.engine.solve(false), constraint_engine::solved);
    for (const gobject_ptr& bead : beads) {
      ASSERT_TRUE(f.model().AddForce(gobject_ptr(new MassObject(bead, number(uniform(0.5, 5))))));
      const SymScalar speed(L"u", ZQReal(0.0), false);
      ASSERT_TRUE(f.model().AddForce(
          gobject_ptr(new FrictionForce(bead, number(uniform(0.1, 1)) * speed, speed))));
    }
    f.masses.assign(arms, number(1));
    f.AddMasses();
    f.Drive(0, number(uniform(0.5, 2)), SymScalar(0));
    for (int i = 0; i < arms; ++i) f.Free(i);
    ASSERT_TRUE(f.model().SolveNumeric());
    const std::vector<double> vertices = ModelVertexNumbers(f.engine);
    std::vector<double> relations;
    for (const gobject_ptr& r : f.directions)
      relations.push_back(SymEdge::ForRelation(r.Get())->NumericValue().value);
    ZQReal velocity, acceleration;
    const gbasic_geomobj* driven = as_geomobj(beads.front().Get());
    ASSERT_TRUE(f.model().NumericQuantityMotion([&] { return driven->position().x; }, velocity,
                                                acceleration));
    EXPECT_NE(velocity.value, 0.0);
    const std::vector<double> now = ModelVertexNumbers(f.engine);
    ASSERT_EQ(now.size(), vertices.size());
    for (std::size_t i = 0; i < now.size(); ++i)
      EXPECT_EQ(now[i], vertices[i]) << "number " << i % 18 << " of vertex " << i / 18;
    for (std::size_t k = 0; k < f.directions.size(); ++k)
      EXPECT_EQ(SymEdge::ForRelation(f.directions[k].Get())->NumericValue().value, relations[k]);
  }
}

}  // namespace
