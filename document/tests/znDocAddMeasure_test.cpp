// The measure adds: one step and one solve per new measure, the equal measure reused, null
// settings taking the saved preferences, and a saved value shown until a stale measure updates.
#include <gtest/gtest.h>

#include "document/items/znCoordinateMeasure.h"
#include "document/items/znDistanceMeasure.h"
#include "document/results/znResultSettings.h"
#include "document/tests/support/QuantityFigure.h"

namespace {

// Adds distance and coordinate measures to small figures of fixed points and checks which item
// comes back, what was stored and which value is shown. Asking again for the same measure returns
// the existing item without a step or solve. A saved value stands in for evaluation until an
// update reaches a measure marked stale.
class AddMeasureTest : public QuantityFigure {};

TEST_F(AddMeasureTest, MeasuringTwiceGivesTheFirstMeasureAndOneStep) {
  const auto a = Fixed(0, 0), b = Fixed(3, 4);
  const auto circle =
      Add<znCircle>(Engine().add_circle(a->GetGeometry().Get(), b->GetGeometry().Get(), false));
  Settle();
  const auto first = document.AddDistanceMeasure(a, b, 0, nullptr, nullptr, false);
  ASSERT_NE(first, nullptr);
  // The points are swapped and the mode differs, yet the first item comes back: neither takes part
  // in deciding whether two measures are equal.
  EXPECT_EQ(document.AddDistanceMeasure(b, a, 1, nullptr, nullptr, false), first);
  // A circle is not accepted as an end, and the refusal stores no step.
  EXPECT_EQ(document.AddDistanceMeasure(a, circle, 0, nullptr, nullptr, false), nullptr);
  EXPECT_EQ(document.storedSteps, (std::vector<wxString>{"Add Distance Measure"}));
  // Three calls were made, but just the one that created a measure caused a solve.
  EXPECT_EQ(document.solveCount, 1);
  EXPECT_EQ(view.updates, 1);
  // The solve that ended the step started the exact evaluation.
  const znResult done = Finished(*std::dynamic_pointer_cast<znDistanceMeasure>(first));
  EXPECT_EQ(done.state, znResult::kComplete);
  // The points are 3 and 4 apart along the axes, so the distance is √(9+16) = 5.
  EXPECT_EQ(Text(done), L"5");

  const auto coordinates = document.AddCoordinateMeasure(b, 1, nullptr, nullptr, false);
  ASSERT_NE(coordinates, nullptr);
  EXPECT_EQ(document.AddCoordinateMeasure(b, 0, nullptr, nullptr, false), coordinates);
  EXPECT_EQ(document.AddCoordinateMeasure(circle, 0, nullptr, nullptr, false), nullptr);
  EXPECT_EQ(document.storedSteps.back(), "Add Coordinate Measure");
  EXPECT_EQ(document.storedSteps.size(), 2u);
}

TEST_F(AddMeasureTest, NullSettingsTakeTheSavedPreferencesAndGivenOnesAreKept) {
  const auto a = Fixed(0, 0), b = Fixed(3, 4), c = Fixed(1, 1);
  const auto plain = document.AddDistanceMeasure(a, b, 0, nullptr, nullptr, false);
  znResultSettings settings;
  EXPECT_TRUE(plain->GetResultSettings(settings));
  EXPECT_EQ(settings, znResultSettings());
  const znResultSettings builtIn = znResultSettings::BuiltIn();
  // Uses another pair of points, since repeating a and b would return the measure already there.
  const auto given = document.AddDistanceMeasure(a, c, 0, nullptr, &builtIn, false);
  EXPECT_TRUE(given->GetResultSettings(settings));
  EXPECT_EQ(settings, builtIn);
}

TEST_F(AddMeasureTest, ASavedValueShowsUntilAStaleMeasureIsUpdated) {
  const auto a = Fixed(0, 0), b = Fixed(3, 4), c = Fixed(6, 8);
  Settle();
  // Both distances are really 5, so a 7 on screen can only be the saved value.
  const znValuePtr saved = MakeValueObject(SymExpression(Real(7)));
  std::shared_ptr<znDistanceMeasure> fresh, stale;
  {
    // The reader's adds run inside its own step, with result updates held back.
    znDocUndo reading(&document, "Open");
    document.resultsSuspended = true;
    fresh = std::dynamic_pointer_cast<znDistanceMeasure>(
        document.AddDistanceMeasure(a, b, 0, &saved, nullptr, false));
    stale = std::dynamic_pointer_cast<znDistanceMeasure>(
        document.AddDistanceMeasure(b, c, 0, &saved, nullptr, true));
    // Updates are allowed again before the enclosing step goes out of scope.
    document.resultsSuspended = false;
  }
  ASSERT_NE(fresh, nullptr);
  ASSERT_NE(stale, nullptr);
  EXPECT_TRUE(document.storedSteps.empty());
  EXPECT_EQ(Text(fresh->GetValue()), L"7");
  EXPECT_EQ(Text(stale->GetValue()), L"7");
  EXPECT_FALSE(fresh->IsStale());
  EXPECT_TRUE(stale->IsStale());
  document.UpdateSymbolicResults(false);
  EXPECT_EQ(Text(Finished(*stale)), L"5");
  // The update recomputed the stale measure to 5 and left the fresh one on its saved 7.
  EXPECT_EQ(Text(fresh->GetValue()), L"7");
}

}  // namespace
