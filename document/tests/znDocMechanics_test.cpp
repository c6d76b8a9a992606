// The document's mechanics: a pendulum made through the document's adds and freed, its
// acceleration exact (evaluated in the background) and real against the closed form and the
// model's numeric road; freeing, hiding and preventing accelerations with their steps; the
// inputs' targets and values; the model's life.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "document/items/tqAngleQuadrant.h"
#include "document/items/znCoordinateConstraint.h"
#include "document/items/znDirectionConstraint.h"
#include "document/items/znDistanceConstraint.h"
#include "document/items/znMass.h"
#include "document/items/znMoment.h"
#include "document/items/znResultantAcceleration.h"
#include "document/items/znVelocityAcceleration.h"
#include "document/tests/support/PendulumFigure.h"
#include "engine/simplify/SymExpressionObject.h"
#include "geometry/mechanics/FreeConstraint.h"
#include "geometry/mechanics/MassObject.h"
#include "geometry/mechanics/MechanicsModel.h"
#include "geometry/symbolic/SymVector.h"

namespace {

constexpr double kMechanicsG = 9.80665;

class DocMechanicsTest : public PendulumFigure {
 protected:
  std::shared_ptr<znResultantAcceleration> Free(const std::shared_ptr<znItem>& constraint, int type,
                                                bool visible = true) {
    return std::dynamic_pointer_cast<znResultantAcceleration>(
        document.AddResultantAcceleration(constraint, type, nullptr, nullptr, false, visible));
  }
  int Count(int kind) {
    int n = 0;
    struct Counter : znItemVisitor {
      int kind;
      int* n;
      void VisitItem(znItem& item, const znItemHandle&) override {
        if (item.GetGeometry() && item.GetGeometry()->kind() == kind) ++*n;
      }
    } counter;
    counter.kind = kind;
    counter.n = &n;
    document.Accept(counter, false);
    return n;
  }
};

// -(g/L) cos(theta), in both modes, at several angles; the model's numeric road agrees.
TEST_F(DocMechanicsTest, AFreedPendulumAcceleratesAsTheClosedFormSays) {
  for (const double angle : {0.4, 1.2, 2.5, -0.7}) {
    DocMechanicsTest::TearDown();
    document.ClearContents();
    document.GetEngine();
    Pendulum(angle, 1.5, 2.0);
    const double want = -(kMechanicsG / 1.5) * std::cos(angle);
    const auto exact = Free(direction, 0);
    ASSERT_NE(exact, nullptr);
    EXPECT_EQ(document.storedSteps, (std::vector<wxString>{"Add Resultant Acceleration"}));
    const znResult done = Finished(*exact);
    ASSERT_EQ(done.state, znResult::kComplete) << angle;
    EXPECT_NEAR(Evaluated(GetValueExpression(done.GetValue(), 0)), want, 1e-9) << angle;
    MechanicsModel* model = document.GetMechanicsModel();
    ASSERT_NE(model, nullptr);
    EXPECT_NEAR(model->NumericAcceleration(*exact->GetFreeConstraint()).value, want,
                1e-6 * std::max(1.0, std::fabs(want)));

    // The real one replaces the exact one for good.
    const auto real = Free(direction, 1);
    ASSERT_NE(real, nullptr);
    EXPECT_FALSE(Alive(exact));
    EXPECT_EQ(Count(gk_free_constraint), 1);
    document.UpdateSymbolicResults(false);
    EXPECT_NEAR(Evaluated(GetValueExpression(real->GetValue().GetValue(), 0)), want,
                1e-6 * std::max(1.0, std::fabs(want)))
        << angle;
  }
}

// The recomputation of the resultant accelerations runs once until a resultant acceleration's
// own update clears its mark; with a symbolic velocity-acceleration measure that update leaves
// the mark set. A run hands the exact acceleration a fresh value to evaluate.
TEST_F(DocMechanicsTest, RecomputingRunsOnceUntilAResultantAccelerationUpdates) {
  Pendulum(0.4, 1.5, 2.0);
  const auto exact = Free(direction, 0);
  ASSERT_NE(exact, nullptr);
  const auto recomputed = [&] {
    EXPECT_EQ(Finished(*exact).state, znResult::kComplete);
    const znValuePtr before = exact->generator.evaluator.GetValue();
    document.RecomputeResultantAccelerations();
    return exact->generator.evaluator.GetValue() != before;
  };
  EXPECT_TRUE(recomputed());
  EXPECT_FALSE(recomputed());
  document.UpdateSymbolicResult(exact, false);
  EXPECT_TRUE(recomputed());
  EXPECT_FALSE(recomputed());

  ASSERT_NE(document.AddVelocityAccelerationMeasure(bob, 0, nullptr, nullptr, false), nullptr);
  EXPECT_TRUE(document.HaveSymbolicAccelerations());
  document.UpdateSymbolicResult(exact, false);
  EXPECT_FALSE(recomputed());
}

TEST_F(DocMechanicsTest, BeforeAnyUpdateTheRealValuesAreZero) {
  Pendulum(0.4, 1.5, 2.0);
  auto free =
      gobject_ptr(new FreeConstraint(direction->GetGeometry(), *document.EnsureMechanicsModel()));
  znResultantAcceleration scalar(free, znResultSettings(), document.resultManager,
                                 document.evaluateHandler, direction, 1, nullptr, true);
  EXPECT_EQ(scalar.ComputeNumericValue(nullptr).value, 0);
  EXPECT_EQ(Evaluated(GetValueExpression(scalar.GetValue().GetValue(), 0)), 0);
  EXPECT_EQ(scalar.GetTypeName(), "velocity ");
  EXPECT_EQ(scalar.GetResult(1).state, znResult().state);
  EXPECT_TRUE(direction->IsFreed());
  scalar.ClearParentFreed();
  EXPECT_FALSE(direction->IsFreed());
}

// The acceleration of a coordinate pair is a vector, of a length or an angle a scalar.
TEST_F(DocMechanicsTest, TheAccelerationsFormFollowsItsConstraint) {
  Pendulum(0.4, 1.5, 2.0);
  const auto free = Point(3, 3);
  const auto coordinates = document.AddCoordinateConstraint(free, Pair(3, 3));
  ASSERT_NE(coordinates, nullptr);
  ASSERT_NE(document.AddMass(free, Number(1)), nullptr);
  Settle();
  struct Case {
    std::shared_ptr<znItem> constraint;
    bool vector;
  };
  for (const Case& c : {Case{direction, false}, Case{distance, false}, Case{coordinates, true}}) {
    const auto acceleration = Free(c.constraint, 1);
    ASSERT_NE(acceleration, nullptr);
    EXPECT_EQ(acceleration->IsVectorTarget(), c.vector);
    document.UpdateSymbolicResults(false);
    const SymExpression value = GetValueExpression(acceleration->GetValue().GetValue(), 0);
    EXPECT_EQ(value.HoldsScalar(), !c.vector);
    EXPECT_TRUE(c.constraint->IsFreed());
  }
  // The free point falls: (0, -g).
  const auto fall = std::dynamic_pointer_cast<znResultantAcceleration>(
      document.AddResultantAcceleration(coordinates, 1, nullptr, nullptr, false, true));
  const s_vector a = fall->GetNumericVector();
  EXPECT_NEAR(a.x.value, 0, 1e-6);
  EXPECT_NEAR(a.y.value, -kMechanicsG, 1e-5);
  // Neither a point nor a line can be freed.
  EXPECT_EQ(Free(bob, 1), nullptr);
  EXPECT_EQ(Free(line, 1), nullptr);
}

// Every kind of constraint that can be freed: a length, a radius, a ratio, an angle or a
// direction gives a scalar acceleration, a coordinate pair or a coefficient pair a vector;
// preventing it clears its constraint's freed flag. A driver on an angle is a motor.
TEST_F(DocMechanicsTest, EveryFreeableConstraintGivesItsForm) {
  struct Case {
    const char* what;
    std::function<std::shared_ptr<znItem>()> make;
    bool vector;
  };
  const Case cases[] = {
      {"angle",
       [&] {
         const auto a = Point(0, 0);
         return document.AddAngleConstraint(Number(0.6), Segment(a, Point(4, 0)),
                                            Segment(a, Point(2, 3)), {true, true, false});
       },
       false},
      {"radius",
       [&] {
         const auto circle = document.AddCircle(document.AddPoint(s_point(10, 0), 0, ZQReal(0)),
                                                document.AddPoint(s_point(12, 0), 0, ZQReal(0)));
         return document.AddCircleRadiusConstraint(circle, Number(2));
       },
       false},
      {"ratio",
       [&] {
         const auto path = Segment(Point(0, 10), Point(4, 10));
         return document.AddPointProportionality(path, Point(1, 11), Number(0.5));
       },
       false},
      {"coefficients",
       [&] {
         const auto vector = document.AddVector(document.AddPoint(s_point(20, 0), 0, ZQReal(0)),
                                                document.AddPoint(s_point(22, 1), 0, ZQReal(0)));
         return document.AddCoefficientConstraint(vector, Pair(2, 1));
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto constraint = c.make();
    ASSERT_NE(constraint, nullptr);
    Settle();
    const auto acceleration = Free(constraint, 1);
    ASSERT_NE(acceleration, nullptr);
    EXPECT_EQ(document.storedSteps, (std::vector<wxString>{"Add Resultant Acceleration"}));
    EXPECT_TRUE(constraint->IsFreed());
    EXPECT_EQ(acceleration->IsVectorTarget(), c.vector);
    document.UpdateSymbolicResults(false);
    EXPECT_EQ(GetValueExpression(acceleration->GetValue().GetValue(), 0).HoldsScalar(), !c.vector);
    document.SetItemsSelected({constraint}, true, true);
    document.PreventConstraintsFromAccelerating();
    EXPECT_FALSE(Alive(acceleration));
    EXPECT_FALSE(constraint->IsFreed());
    if (std::string(c.what) == "angle") {
      const auto driver = std::dynamic_pointer_cast<znVelocityAcceleration>(
          document.AddVelocityAcceleration(constraint, Number(2), Number(0)));
      ASSERT_NE(driver, nullptr);
      EXPECT_EQ(driver->GetGeometry()->kind(), gk_motor);
    }
  }
}

// Either type asked where the other exists replaces it for good, its free coordinate with it.
TEST_F(DocMechanicsTest, TheOtherTypeReplacesTheFreedOneEitherWay) {
  Pendulum(0.4, 1.5, 2.0);
  for (const auto& [first, second] : {std::pair(1, 0), std::pair(0, 1)}) {
    SCOPED_TRACE(first);
    const auto before = Free(direction, first);
    ASSERT_NE(before, nullptr);
    const auto after = Free(direction, second);
    ASSERT_NE(after, nullptr);
    EXPECT_FALSE(Alive(before));
    EXPECT_EQ(after->valueMode, second);
    EXPECT_EQ(Count(gk_free_constraint), 1);
    EXPECT_TRUE(direction->IsFreed());
    document.SetItemsSelected({direction}, true, true);
    document.PreventConstraintsFromAccelerating();
    EXPECT_EQ(Count(gk_free_constraint), 0);
  }
}

TEST_F(DocMechanicsTest, FreeingHidingAndPreventingWithTheirSteps) {
  Pendulum(0.4, 1.5, 2.0);
  // An empty selection frees nothing and stores nothing.
  document.FreeConstraints();
  EXPECT_TRUE(document.storedSteps.empty());
  document.SetItemsSelected({direction}, true, true);
  document.FreeConstraints();
  EXPECT_EQ(document.storedSteps, (std::vector<wxString>{"Free Constraints"}));
  EXPECT_EQ(Count(gk_free_constraint), 1);
  EXPECT_TRUE(direction->IsFreed());
  // Twice: the hidden item is shown, no second one.
  document.SetItemsSelected({direction}, true, true);
  document.FreeConstraints();
  EXPECT_EQ(Count(gk_free_constraint), 1);
  const auto shown = Free(direction, 1, false);
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->visible);
  EXPECT_EQ(Count(gk_free_constraint), 1);

  // Deleting a visible one hides it; the constraint stays free.
  document.SetItemsSelected({shown}, true, true);
  document.RemoveSelectedItems();
  EXPECT_TRUE(Alive(shown));
  EXPECT_FALSE(shown->visible);
  EXPECT_TRUE(direction->IsFreed());
  EXPECT_TRUE(document.GetMechanicsModel()->HasFreeCoordinates());

  // Preventing on a constraint without one stores nothing; on the freed one removes it all.
  document.storedSteps.clear();
  document.SetItemsSelected({distance}, true, true);
  document.PreventConstraintsFromAccelerating();
  EXPECT_TRUE(document.storedSteps.empty());
  document.SetItemsSelected({direction, distance}, true, true);
  document.PreventConstraintsFromAccelerating();
  EXPECT_EQ(document.storedSteps, (std::vector<wxString>{"Prevent Constraints from Accelerating"}));
  EXPECT_FALSE(Alive(shown));
  EXPECT_FALSE(direction->IsFreed());
  EXPECT_FALSE(document.GetMechanicsModel()->HasFreeCoordinates());
  EXPECT_TRUE(Alive(direction));
}

TEST_F(DocMechanicsTest, TheInputsTargetsAndValueForms) {
  Pendulum(0.4, 1.5, 2.0);
  document.storedSteps.clear();
  // Refused before anything is made: a mass on a line, a vector mass, a moment on a point, a
  // driver value of the wrong form, a driver on a point.
  EXPECT_EQ(document.AddMass(line, Number(1)), nullptr);
  EXPECT_EQ(document.AddMass(pivot, Pair(1, 2)), nullptr);
  EXPECT_EQ(document.AddMass(pivot, nullptr), nullptr);
  EXPECT_EQ(document.AddMoment(pivot, Number(1)), nullptr);
  EXPECT_EQ(document.AddVelocityAcceleration(direction, Pair(1, 0), Number(0)), nullptr);
  EXPECT_EQ(document.AddVelocityAcceleration(bob, Number(1), Number(0)), nullptr);
  EXPECT_TRUE(document.storedSteps.empty());

  const auto moment = std::dynamic_pointer_cast<znMoment>(document.AddMoment(line, Number(0.5)));
  ASSERT_NE(moment, nullptr);
  EXPECT_EQ(moment->GetMomentText(), "0.5");
  EXPECT_TRUE(moment->IsAttachedTo(line->GetGeometry()));
  EXPECT_EQ(moment->GetTypeName(), "moment object");
  EXPECT_EQ(moment->GetDisplayCategory(), 33);
  const auto motor = std::dynamic_pointer_cast<znVelocityAcceleration>(
      document.AddVelocityAcceleration(direction, Number(2), Number(0)));
  ASSERT_NE(motor, nullptr);
  EXPECT_EQ(motor->GetGeometry()->kind(), gk_motor);
  const auto free = Point(3, 3);
  const auto coordinates = document.AddCoordinateConstraint(free, Pair(3, 3));
  const auto applied = std::dynamic_pointer_cast<znVelocityAcceleration>(
      document.AddVelocityAcceleration(coordinates, Pair(1, 2), Pair(0, 0)));
  ASSERT_NE(applied, nullptr);
  EXPECT_EQ(applied->GetGeometry()->kind(), gk_applied_velocity);
  SymExpression v, a;
  ASSERT_TRUE(applied->GetValues(v, a));
  EXPECT_EQ(v.AsString(15), L"(1,2)");
  EXPECT_FALSE(applied->SetValues(SymExpression(Real(1)), a));
  EXPECT_TRUE(motor->SetValues(SymExpression(Real(3)), SymExpression(Real(1))));
  ASSERT_TRUE(motor->GetValues(v, a));
  EXPECT_EQ(v.AsString(15), L"3");
  EXPECT_EQ(document.storedSteps,
            (std::vector<wxString>{"Add Moment", "Add Velocity/Acceleration",
                                   "Add Coordinate Constraint", "Add Velocity/Acceleration"}));
}

TEST_F(DocMechanicsTest, TheModelsLife) {
  const auto p = Point(1, 1);
  Settle();
  EXPECT_EQ(document.GetMechanicsModel(), nullptr);
  const auto mass = std::dynamic_pointer_cast<znMass>(document.AddMass(p, Number(2)));
  ASSERT_NE(mass, nullptr);
  MechanicsModel* model = document.GetMechanicsModel();
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->Forces().count(), 1u);
  EXPECT_EQ(mass->GetMassText(), "2");
  EXPECT_EQ(document.storedSteps, (std::vector<wxString>{"Add Mass"}));
  // A value set through the object is what the item shows.
  mass->GetMassObject()->SetMass(Real(5));
  EXPECT_EQ(mass->GetMassText(), "5");

  // Removing the last mechanics item leaves an empty model.
  document.SetItemsSelected({mass}, true, true);
  document.RemoveSelectedItems();
  EXPECT_FALSE(Alive(mass));
  EXPECT_EQ(document.GetMechanicsModel(), model);
  EXPECT_EQ(model->Forces().count(), 0u);
  EXPECT_TRUE(Alive(p));

  // A point removed with its mass takes the mass item through the model.
  const auto again = document.AddMass(p, Number(3));
  ASSERT_NE(again, nullptr);
  document.SetItemsSelected({p}, true, true);
  document.RemoveSelectedItems();
  EXPECT_FALSE(Alive(p));
  EXPECT_FALSE(Alive(again));
  EXPECT_EQ(model->Forces().count(), 0u);

  document.ClearContents();
  EXPECT_EQ(document.GetMechanicsModel(), nullptr);
}

}  // namespace
