// The reaction measures on a pendulum at rest: the rod's tension, the pivot's and the rod's
// incidence reactions, the model's formulas against the real values, both judged by the
// weight's part along the rod; the equal measure reused; scalar and vector forms; real
// values before any update; the classification codes.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "document/items/znPinReactionMeasure.h"
#include "document/items/znReactionForceMeasure.h"
#include "document/model/znFindSelectionTypeVisitor.h"
#include "document/tests/support/PendulumFigure.h"
#include "engine/simplify/SymExpressionObject.h"
#include "geometry/mechanics/MechanicsModel.h"
#include "geometry/symbolic/SymVector.h"

namespace {

constexpr double kReactionG = 9.80665;

class DocMechanicsMeasuresTest : public PendulumFigure {
 protected:
  // Held still: its direction freed but not shown.
  void Pendulum(double angle, double length, double mass) {
    Rod(angle, length);
    Hang(angle, length, mass);
    ASSERT_NE(document.AddResultantAcceleration(direction, 1, nullptr, nullptr, false, false),
              nullptr);
    Settle();
  }
};

// At rest the rod carries the weight's part along it, m g sin(theta) in size, and so does the
// pivot; the model's formula (its evaluation started in the background) and the real values
// agree at each angle.
TEST_F(DocMechanicsMeasuresTest, TheRodAndThePivotBothWays) {
  for (const double angle : {0.7, -2.2}) {
    document.ClearContents();
    document.GetEngine();
    Pendulum(angle, 1.5, 2.0);
    const double tension = 2.0 * kReactionG * std::fabs(std::sin(angle));
    const auto rod = std::dynamic_pointer_cast<znReactionForceMeasure>(
        document.AddReactionForceMeasure(distance, 0, nullptr, nullptr, false));
    ASSERT_NE(rod, nullptr);
    EXPECT_FALSE(rod->IsVectorReaction());
    EXPECT_EQ(document.storedSteps.back(), "Add Reaction Force Measure");
    EXPECT_NE(rod->generator.evaluator.GetCurrentResult().state, znResult::kNone);
    EXPECT_FALSE(rod->IsStale());
    znValuePtr formula;
    bool changed = false;
    rod->ComputeSymbolic(formula, document.GetMechanicsModel(), changed, false);
    ASSERT_TRUE(changed);
    const std::vector<double> exact = Numbers(formula);
    ASSERT_EQ(exact.size(), 1u);
    EXPECT_NEAR(std::fabs(exact[0]), tension, 1e-6) << angle;
    // The equal measure is answered whatever the mode asked.
    EXPECT_EQ(document.AddReactionForceMeasure(distance, 1, nullptr, nullptr, false), rod);
    rod->valueMode = 1;
    document.UpdateSymbolicResults(false);
    ExpectNear(Numbers(rod->GetValue().GetValue()), exact, 1e-5, "rod real");

    const auto pin = std::dynamic_pointer_cast<znPinReactionMeasure>(
        document.AddPinReactionMeasure(pivot, line, 1, nullptr, nullptr, false));
    ASSERT_NE(pin, nullptr);
    EXPECT_TRUE(pin->IsOnPoint());
    EXPECT_EQ(document.AddPinReactionMeasure(line, pivot, 0, nullptr, nullptr, false), pin);
    EXPECT_EQ(pin->ComputeNumericValue(nullptr).value, 0);
    pin->ComputeSymbolic(formula, document.GetMechanicsModel(), changed, false);
    ASSERT_TRUE(changed);
    const std::vector<double> force = Numbers(formula);
    ASSERT_EQ(force.size(), 2u);
    EXPECT_NEAR(std::hypot(force[0], force[1]), tension, 1e-6) << angle;
    document.UpdateSymbolicResults(false);
    ExpectNear(Numbers(pin->GetValue().GetValue()), force, 1e-5, "pin real");
  }
}

// The incidence of the bob with its rod: a scalar, exact and real alike.
TEST_F(DocMechanicsMeasuresTest, AnIncidencesReactionBothWays) {
  Pendulum(0.7, 1.5, 2.0);
  auto onLine = std::make_shared<znReactionForceMeasure>(
      znResultSettings(), document.resultManager, document.evaluateHandler, znItemHandle(), 0);
  struct Constraint : znItem {
    explicit Constraint(gobject_ptr o) : object(std::move(o)) {}
    void Accept(znItemVisitor& v, const znItemHandle& self) override { v.VisitItem(*this, self); }
    int GetDisplayCategory() const override { return 0; }
    wxString GetTypeName() const override { return "incidence"; }
    gobject_ptr GetGeometry() const override { return object; }
    gobject_ptr object;
  };
  const auto holder = std::make_shared<Constraint>(incidence);
  onLine->SetParent(holder, 0);
  EXPECT_FALSE(onLine->IsVectorReaction());
  znValuePtr value;
  bool changed = false;
  onLine->ComputeSymbolic(value, document.GetMechanicsModel(), changed, false);
  ASSERT_TRUE(changed);
  const std::vector<double> across = Numbers(value);
  ASSERT_EQ(across.size(), 1u);
  onLine->valueMode = 1;
  onLine->Update(document.GetMechanicsModel());
  ExpectNear({onLine->ComputeNumericValue(nullptr).value}, across, 1e-5, "incidence");
}

TEST_F(DocMechanicsMeasuresTest, RealValuesAreZeroBeforeAnyUpdateAndFormsFollowTheParent) {
  Pendulum(0.4, 1.5, 2.0);
  znReactionForceMeasure rod(znResultSettings(), document.resultManager, document.evaluateHandler,
                             distance, 1);
  znPinReactionMeasure pin(znResultSettings(), document.resultManager, document.evaluateHandler,
                           pivot, line, 1);
  EXPECT_EQ(rod.ComputeNumericValue(nullptr).value, 0);
  EXPECT_EQ(pin.GetNumericForce().x.value, 0);
  EXPECT_EQ(pin.GetNumericForce().y.value, 0);
  EXPECT_EQ(rod.GetResult(1).state, znResult().state);
  EXPECT_EQ(rod.GetTypeName(), "reaction force");
  EXPECT_EQ(pin.GetTypeName(), "pin force");
  EXPECT_EQ(rod.GetDisplayCategory(), 34);
  // A pivot held by its coordinates: the reaction of a coordinate pair is a vector.
  const auto p = Point(3, 3);
  const auto coordinates = document.AddCoordinateConstraint(
      p, MakeValueObject(SymExpression(SymVector(Real(3), Real(3), false))));
  znReactionForceMeasure held(znResultSettings(), document.resultManager, document.evaluateHandler,
                              coordinates, 1);
  EXPECT_TRUE(held.IsVectorReaction());
  // A gone parent: no vector, and 0.
  znReactionForceMeasure orphan(znResultSettings(), document.resultManager,
                                document.evaluateHandler, znItemHandle(), 1);
  EXPECT_FALSE(orphan.IsVectorReaction());
  EXPECT_EQ(orphan.ComputeNumericValue(nullptr).value, 0);
  // A pin reaction needs a point and a body.
  EXPECT_EQ(document.AddPinReactionMeasure(pivot, bob, 0, nullptr, nullptr, false), nullptr);
  EXPECT_EQ(document.AddReactionForceMeasure(bob, 0, nullptr, nullptr, false), nullptr);
}

// A real measure takes a fresh value at every update; a complete, current exact one is left
// alone. Asked to compute now it derives a fresh formula, but without free coordinates it
// answers its current result.
TEST_F(DocMechanicsMeasuresTest, UpdatesLeaveACompleteExactResultAlone) {
  Pendulum(0.4, 1.5, 2.0);
  MechanicsModel* model = document.GetMechanicsModel();
  ASSERT_NE(model, nullptr);
  znReactionForceMeasure real(znResultSettings(), document.resultManager, document.evaluateHandler,
                              distance, 1);
  real.stale = false;
  for (int i = 0; i < 2; ++i) {
    const znValuePtr before = real.generator.evaluator.GetValue();
    real.Update(model);
    EXPECT_NE(real.generator.evaluator.GetValue(), before) << i;
  }
  const znValuePtr given = Number(7);
  znReactionForceMeasure exact(znResultSettings(), document.resultManager, document.evaluateHandler,
                               distance, 0, given);
  ASSERT_EQ(exact.GetValue().state, znResult::kComplete);
  EXPECT_FALSE(exact.Update(model));
  EXPECT_EQ(exact.generator.evaluator.GetValue(), given);
  EXPECT_EQ(exact.GetResult(1).state, znResult().state);
  ASSERT_TRUE(model->HasFreeCoordinates());
  EXPECT_NE(Numbers(exact.znMechanicsResult::GetResult(model, true).GetValue()),
            std::vector<double>{7});
  document.SetItemsSelected({direction}, true, true);
  document.PreventConstraintsFromAccelerating();
  ASSERT_FALSE(model->HasFreeCoordinates());
  const znResult now = exact.znMechanicsResult::GetResult(model, true);
  EXPECT_EQ(now.state, znResult::kComplete);
  EXPECT_EQ(Numbers(now.GetValue()), std::vector<double>{7});
}

TEST_F(DocMechanicsMeasuresTest, ClassificationCodesOfTheReactionMeasures) {
  Pendulum(0.4, 1.5, 2.0);
  const auto rod = document.AddReactionForceMeasure(distance, 1, nullptr, nullptr, false);
  const auto pin = document.AddPinReactionMeasure(pivot, line, 1, nullptr, nullptr, false);
  znSelectionType one, other;
  ClassifyItems(one, rod);
  ClassifyItems(other, pin);
  EXPECT_EQ(one.codes, (std::set<int>{35, 46}));
  EXPECT_EQ(other.codes, (std::set<int>{35, 37, 46}));
}

}  // namespace
