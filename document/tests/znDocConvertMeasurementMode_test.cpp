// The switch of a measure between exact and real form, kind by kind: the successor's form and
// names, the immediate update the kinds ask for, a resultant acceleration that leaves for good
// and a velocity and acceleration that keeps both names.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "document/items/znAreaMeasure.h"
#include "document/items/znDistanceMeasure.h"
#include "document/items/znItemTwoSymbolicResults.h"
#include "document/items/znResultantAcceleration.h"
#include "document/items/znVelocityAccelerationMeasure.h"
#include "document/model/znDocItemSet.h"
#include "document/tests/support/OnlyItem.h"
#include "document/tests/support/PendulumFigure.h"
#include "geometry/mechanics/MechanicsModel.h"

namespace znDocConvertMeasurementMode_test {

class ConvertMeasurementModeTest : public PendulumFigure {
 protected:
  // The one item of the class in the document, or null.
  template <class T>
  std::shared_ptr<T> Only() {
    return OnlyItem<T>(document);
  }
  // Converts the measure and hands back its successor of the class.
  template <class T>
  std::shared_ptr<T> Switched(const std::shared_ptr<znItem>& measure, const char* step) {
    document.storedSteps.clear();
    EXPECT_TRUE(document.ConvertMeasurementMode(measure));
    EXPECT_EQ(document.storedSteps, (std::vector<wxString>{step}));
    EXPECT_FALSE(Alive(measure));
    return Only<T>();
  }
};

// Exact successors, and those of kinds that ask for it, are updated within the switch.
TEST_F(ConvertMeasurementModeTest, TheSuccessorIsUpdatedAtOnceWhereItsFormOrKindAsks) {
  const auto a = Fixed(0, 0), b = Fixed(3, 0);
  const auto circle = document.AddCircle(a, b);
  ASSERT_TRUE(circle);
  const auto real = document.AddDistanceMeasure(a, b, 1, nullptr, nullptr, false);
  const auto area = document.AddAreaMeasure(circle, 0);
  ASSERT_TRUE(real && area);
  SolveAndUpdate();
  const wxString distanceName = dynamic_cast<znItemSymbolicResult&>(*real).GetNameString();
  const auto exact = Switched<znDistanceMeasure>(real, "Convert to Symbolic");
  ASSERT_TRUE(exact);
  EXPECT_EQ(exact->GetResultMode(), 0);
  EXPECT_EQ(exact->GetNameString(), distanceName);
  EXPECT_FALSE(exact->stale);
  EXPECT_EQ(Text(Finished(*exact)), L"3");

  const auto realArea = Switched<znAreaMeasure>(area, "Convert to Real");
  ASSERT_TRUE(realArea);
  EXPECT_EQ(realArea->GetResultMode(), 1);
  // Its kind hands the exact value to the evaluator at once, complete.
  EXPECT_NE(realArea->generator.evaluator.GetValue(), nullptr);
}

// A visible resultant acceleration switched leaves for good: one free coordinate, the new
// acceleration's, and the old name.
TEST_F(ConvertMeasurementModeTest, AResultantAccelerationLeavesForGood) {
  Pendulum();
  const auto exact = std::dynamic_pointer_cast<znResultantAcceleration>(
      document.AddResultantAcceleration(direction, 0, nullptr, nullptr, false, true));
  ASSERT_TRUE(exact);
  const wxString name = exact->GetNameString();
  const auto real = Switched<znResultantAcceleration>(exact, "Convert to Real");
  ASSERT_TRUE(real);
  EXPECT_EQ(real->GetResultMode(), 1);
  EXPECT_TRUE(real->visible);
  EXPECT_EQ(real->GetNameString(), name);
  EXPECT_NE(real->GetFreeConstraint(), exact->GetFreeConstraint());
  // Updated at once: the model's number is its value.
  EXPECT_NE(real->generator.evaluator.GetValue(), nullptr);
}

// Both names stay; the resultant accelerations are recomputed before the update, so an exact
// one takes a fresh value.
TEST_F(ConvertMeasurementModeTest, AVelocityAndAccelerationKeepsBothNames) {
  Pendulum();
  const auto freed = std::dynamic_pointer_cast<znResultantAcceleration>(
      document.AddResultantAcceleration(direction, 0, nullptr, nullptr, false, true));
  ASSERT_TRUE(freed);
  const auto measure = document.AddVelocityAccelerationMeasure(bob, 1, nullptr, nullptr, false);
  ASSERT_TRUE(measure);
  ASSERT_TRUE(document.RenameResult(measure, "w", 1, false));
  ASSERT_TRUE(document.RenameResult(measure, "alpha", 2, false));
  wxString first, second;
  dynamic_cast<znItemTwoSymbolicResults&>(*measure).GetNameStrings(first, second);
  EXPECT_EQ(first, "w");
  EXPECT_EQ(second, "alpha");
  SolveAndUpdate();
  Finished(*freed);
  document.UpdateSymbolicResult(freed, false);
  const znValuePtr before = freed->generator.evaluator.GetValue();
  const auto exact = Switched<znVelocityAccelerationMeasure>(measure, "Convert to Symbolic");
  ASSERT_TRUE(exact);
  EXPECT_EQ(exact->GetResultMode(), 0);
  exact->GetNameStrings(first, second);
  EXPECT_EQ(first, "w");
  EXPECT_EQ(second, "alpha");
  EXPECT_FALSE(exact->stale);
  EXPECT_NE(freed->generator.evaluator.GetValue(), before);
  // The acceleration it read stays: removed with the flag clear.
  EXPECT_TRUE(Alive(freed));
  EXPECT_TRUE(freed->visible);
}

}  // namespace znDocConvertMeasurementMode_test
