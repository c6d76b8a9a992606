// Relaxations on an over-constrained triangle: which constraints conflict, trying the figure
// without one of them, and relaxing one for good inside the conflicting add's step.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "document/items/tqAngleQuadrant.h"
#include "document/items/znAngleConstraint.h"
#include "document/items/znAngleMeasure.h"
#include "document/items/znDistanceConstraint.h"
#include "document/items/znDistanceMeasure.h"
#include "document/items/znItemVisitor.h"
#include "document/results/znResultSettings.h"
#include "document/results/znValueObject.h"
#include "document/znDoc.h"
#include "engine/nodes/SymScalar.h"

namespace znDocConflictRelaxation_test {

znValuePtr Number(double v) {
  return MakeValueObject(SymExpression(SymScalar(ZQReal(v))));
}

template <class T>
int Count(znDoc& document) {
  struct Counter : znItemVisitor {
    void VisitItem(znItem& item, const znItemHandle&) override {
      if (dynamic_cast<T*>(&item)) ++n;
    }
    int n = 0;
  } counter;
  document.Accept(counter, false);
  return counter.n;
}

class ConflictRelaxationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    document.GetEngine();
    const auto point = [&](double x, double y) {
      return document.AddPoint(s_point(ZQReal(x), ZQReal(y)), 0, ZQReal(0));
    };
    a = point(0, 0);
    b = point(4, 0);
    c = point(0, 3);
    ab = document.AddLineSegment(a, b);
    ca = document.AddLineSegment(c, a);
    ASSERT_NE(document.AddLineSegment(b, c), nullptr);
    distances = {document.AddDistanceConstraint(a, b, Number(4)),
                 document.AddDistanceConstraint(b, c, Number(5)),
                 document.AddDistanceConstraint(c, a, Number(3))};
    for (const auto& d : distances) ASSERT_NE(d, nullptr);
    ASSERT_EQ(document.conflictReport, nullptr);
    // The right angle at a asked to be one radian: the rigid triangle cannot take it.
    angle = document.AddAngleConstraint(Number(1), ab, ca, tqAngleQuadrant(true, true, false));
    ASSERT_NE(angle, nullptr);
    report = document.TakeConflictReport();
    ASSERT_NE(report, nullptr);
  }
  double Length(const std::shared_ptr<znItem>& p, const std::shared_ptr<znItem>& q) {
    s_vector u(0, 0), v(0, 0);
    EXPECT_TRUE(p->GetNumericPosition(u) && q->GetNumericPosition(v));
    return std::hypot((u.x - v.x).value, (u.y - v.y).value);
  }

  znDoc document;
  std::shared_ptr<znItem> a, b, c, ab, ca, angle;
  std::vector<std::shared_ptr<znItem>> distances;
  std::shared_ptr<znDocConstraintAddedReport> report;
};

TEST_F(ConflictRelaxationTest, EveryConstraintOfTheRigidTriangleConflictsWithTheAngle) {
  EXPECT_TRUE(document.Replan());
  EXPECT_TRUE(document.IsConstraintInactive(angle));
  for (const auto& d : distances) EXPECT_TRUE(document.IsConstraintInactive(d));
  // Points and segments are no constraints.
  EXPECT_FALSE(document.IsConstraintInactive(a));
  EXPECT_FALSE(document.IsConstraintInactive(ab));
  // Asking again answers the same without a new search, and changes nothing.
  EXPECT_TRUE(document.IsConstraintInactive(distances[1]));
  EXPECT_TRUE(document.Replan());
}

TEST_F(ConflictRelaxationTest, ATrialRelaxationLetsTheFigurePlanUntilItIsRestored) {
  document.TrialRelax(angle);
  EXPECT_TRUE(document.IsTrialRelaxed(angle));
  EXPECT_FALSE(document.Replan());
  // Once the figure plans, only the relaxed constraint is off.
  EXPECT_TRUE(document.IsConstraintInactive(angle));
  for (const auto& d : distances) EXPECT_FALSE(document.IsConstraintInactive(d));
  // The same relaxation twice is one.
  document.TrialRelax(angle);
  document.TrialRestore(angle);
  EXPECT_FALSE(document.IsTrialRelaxed(angle));
  EXPECT_TRUE(document.Replan());

  document.TrialRelax(distances[0]);
  document.TrialRelax(distances[1]);
  EXPECT_FALSE(document.Replan());
  document.RestoreAllTrialRelaxed();
  EXPECT_FALSE(document.IsTrialRelaxed(distances[0]));
  EXPECT_FALSE(document.IsTrialRelaxed(distances[1]));
  EXPECT_TRUE(document.Replan());
  EXPECT_EQ(Count<znDistanceConstraint>(document), 3);
}

TEST_F(ConflictRelaxationTest, RelaxingADistanceJoinsTheAddsStepAndLeavesItsMeasure) {
  const std::size_t steps = document.storedSteps.size();
  document.TrialRelax(distances[1]);
  ASSERT_FALSE(document.Replan());
  document.RestoreAllTrialRelaxed();
  document.RelaxItems({distances[1]});
  // Nothing is stored until the add's step ends.
  EXPECT_EQ(document.storedSteps.size(), steps);
  report.reset();
  ASSERT_EQ(document.storedSteps.size(), steps + 1);
  EXPECT_EQ(document.storedSteps.back(), "Add Angle Constraint");
  EXPECT_EQ(Count<znDistanceConstraint>(document), 2);
  EXPECT_EQ(Count<znDistanceMeasure>(document), 1);
  EXPECT_EQ(Count<znAngleConstraint>(document), 1);
  // The figure now holds the angle, as a measure of its quadrant reads it, and the other sides.
  znAngleMeasure measure(znResultSettings::BuiltIn(), document.resultManager,
                         document.evaluateHandler, tqAngleQuadrant(true, true, false), ab, ca, 1);
  EXPECT_NEAR(measure.ComputeNumericValue(nullptr).value, 1.0, 1e-9);
  EXPECT_NEAR(Length(a, b), 4, 1e-9);
  EXPECT_NEAR(Length(c, a), 3, 1e-9);
  EXPECT_FALSE(document.Replan());
}

TEST_F(ConflictRelaxationTest, RelaxingAnItemTwiceOrAGoneItemDoesNothingMore) {
  document.RelaxItems({angle});
  document.RelaxItem(angle);
  std::shared_ptr<znItem> gone = document.AddPoint(s_point(ZQReal(9), ZQReal(9)), 0, ZQReal(0));
  znItemHandle handle = gone;
  gone.reset();
  document.RelaxItem(handle);
  document.TrialRelax(handle);
  EXPECT_FALSE(document.IsConstraintInactive(handle));
  report.reset();
  EXPECT_EQ(Count<znAngleConstraint>(document), 0);
  EXPECT_FALSE(document.Replan());
}

}  // namespace znDocConflictRelaxation_test

namespace znDocConflictRelaxation_test {

// The conflict marks are the trial relaxations: unmarking one puts its constraint back, unmarking
// all empties the set, and the figure fails to plan as before.
TEST_F(ConflictRelaxationTest, UnmarkingReleasesOneMarkOrEvery) {
  document.TrialRelax(angle);
  document.TrialRelax(distances[2]);
  document.UnmarkConflictObject(angle);
  EXPECT_FALSE(document.IsTrialRelaxed(angle));
  EXPECT_TRUE(document.IsTrialRelaxed(distances[2]));
  EXPECT_FALSE(document.Replan());
  document.UnmarkAllConflictObjects();
  EXPECT_FALSE(document.IsTrialRelaxed(distances[2]));
  EXPECT_TRUE(document.Replan());
  document.UnmarkAllConflictObjects();
  EXPECT_EQ(Count<znDistanceConstraint>(document), 3);
  EXPECT_EQ(Count<znAngleConstraint>(document), 1);
}

}  // namespace znDocConflictRelaxation_test
