// The enabling of the selection-driven commands, read from the one table: the select mode, the
// conflict lock, the selection's capability bit and the commands a graph document leaves out.
#include <gtest/gtest.h>

#include "view/generators/tests/support/GeneratorViewTest.h"
#include "view/generators/znGeneratorRow.h"

namespace {

// Builds one small figure on a real view, selects parts of it and asks whether commands are
// enabled while one condition at a time changes: the selection, the lock, the mode, the document
// type or the items already made. The fixture's two segments share point a, so one figure serves
// for point, segment and angle selections. After a command has added an item, the tests select
// again before they ask about its capability.
class GeneratorEnablingTest : public GeneratorViewTest {
 protected:
  // A fatal failure in the base SetUp only returns from that function, so it is tested here before
  // points are placed on a view that may not be ready.
  void SetUp() override {
    GeneratorViewTest::SetUp();
    if (HasFatalFailure()) return;
    a = PointAtModel(0, 0);
    b = PointAtModel(4, 0);
    c = PointAtModel(1, 3);
    ab = Segment(a, b);
    ac = Segment(a, c);
  }
  std::shared_ptr<znItem> a, b, c, ab, ac;
};

TEST_F(GeneratorEnablingTest, CommandsSharingABitAreEnabledTogether) {
  for (const auto& selection : {std::vector{ab, ac}, std::vector{a}, std::vector{ab}}) {
    std::list<znItemHandle> handles(selection.begin(), selection.end());
    document->SetItemsSelected(handles, true, true);
    document->OnSelectionChanged();
    // These pairs compare two answers with each other, so they also hold when both are disabled.
    // The fixed expectations after the loop show that the shared answer can be true.
    EXPECT_EQ(Enabled("CREATE_ANGLE_CONGRUENCE_ANNOTATION"), Enabled("CREATE_ANGLE_ANNOTATION"));
    EXPECT_EQ(Enabled("CREATE_PERPENDICULAR_ANNOTATION"), Enabled("CREATE_ANGLE_ANNOTATION"));
    EXPECT_EQ(Enabled("CALC_SLOPE_REAL"), Enabled("CALC_DIRECTION_SYMBOLIC"));
    EXPECT_EQ(Enabled("CONSTRAIN_SLOPE"), Enabled("CONSTRAIN_DIRECTION"));
  }
  SelectOnly({ab, ac});
  EXPECT_TRUE(Enabled("CREATE_ANGLE_ANNOTATION"));
  EXPECT_TRUE(Enabled("CONSTRAIN_ANGLE"));
  EXPECT_FALSE(Enabled("CONSTRAIN_COORDINATE"));
}

TEST_F(GeneratorEnablingTest, EveryGeneratorIsDisabledOutsideTheSelectModeAndUnderTheLock) {
  // A selection that enables some command of most families.
  const std::vector<std::vector<std::shared_ptr<znItem>>> selections = {
      {a}, {a, c}, {ab}, {ab, ac}, {a, ab}};
  for (const auto& selection : selections) {
    std::list<znItemHandle> handles(selection.begin(), selection.end());
    document->SetItemsSelected(handles, true, true);
    document->OnSelectionChanged();
    // The mechanics rows follow the selection alone (their own test).
    const auto geometric = [](const znGeneratorRow& row) { return !row.selectionRule; };
    int enabled = 0;
    for (const znGeneratorRow& row : GeneratorTable())
      if (geometric(row)) enabled += Enabled(row.command);
    // Without at least one enabled command here, the disabled checks below would pass while
    // proving nothing.
    EXPECT_GT(enabled, 0);
    view->conflictLock = true;
    for (const znGeneratorRow& row : GeneratorTable())
      if (geometric(row)) {
        EXPECT_FALSE(Enabled(row.command));
      }
    view->conflictLock = false;
    // The lock is already released, so only the pushed mode can disable the rows now. It has to be
    // popped before the next selection is tried.
    view->PushMode(MakeMode(4, "draw"));
    for (const znGeneratorRow& row : GeneratorTable())
      if (geometric(row)) {
        EXPECT_FALSE(Enabled(row.command));
      }
    view->PopMode();
    int again = 0;
    for (const znGeneratorRow& row : GeneratorTable())
      if (geometric(row)) again += Enabled(row.command);
    // The selection was not touched in between, so the same number of commands must come back.
    // Only the count is compared, not which commands they are.
    EXPECT_EQ(again, enabled);
  }
}

TEST_F(GeneratorEnablingTest, AGraphDocumentOffersOnlyItsMeasures) {
  SelectOnly({a});
  EXPECT_TRUE(Enabled("CALC_COORDINATE_REAL"));
  EXPECT_TRUE(Enabled("CONSTRAIN_COORDINATE"));
  // The type changes while the point stays selected, so the answers below must follow the document
  // type without a new selection.
  document->documentType = 1;
  EXPECT_TRUE(Enabled("CALC_COORDINATE_REAL"));
  EXPECT_FALSE(Enabled("CONSTRAIN_COORDINATE"));
  SelectOnly({a, c});
  EXPECT_FALSE(Enabled("CALC_DISTANCE_REAL"));
  SelectOnly({ab, ac});
  EXPECT_FALSE(Enabled("CALC_ANGLE_REAL"));
  // The two segments are still selected, which shows that the document type alone had disabled the
  // angle measure.
  document->documentType = 0;
  EXPECT_TRUE(Enabled("CALC_ANGLE_REAL"));
}

TEST_F(GeneratorEnablingTest, AGraphDocumentMeasuresAnAreaOnceAndNoRadius) {
  const auto circle = document->AddCircle(a, b);
  ASSERT_NE(circle, nullptr);
  document->documentType = 1;
  SelectOnly({circle});
  EXPECT_TRUE(Enabled("CALC_AREA_REAL"));
  EXPECT_TRUE(Enabled("CALC_PERIMETER_SYMBOLIC"));
  EXPECT_FALSE(Enabled("CALC_CIRCLE_RADIUS_REAL"));
  EXPECT_FALSE(Enabled("CONSTRAIN_CIRCLE_RADIUS"));
  ForgetSteps();
  SendCommand("CALC_AREA_REAL");
  EXPECT_EQ(TakeSteps(), std::vector<wxString>{"Add Area Measure"});
  // The area measure now exists, so its capability is gone for this circle, while the perimeter
  // has a bit of its own and stays.
  SelectOnly({circle});
  EXPECT_FALSE(Enabled("CALC_AREA_REAL"));
  EXPECT_TRUE(Enabled("CALC_PERIMETER_REAL"));
}

TEST_F(GeneratorEnablingTest, FourMeasuredQuadrantsDisableTheAngleMeasureAndThreeDoNot) {
  // Line ab lies on the x axis and ac rises at about 72 degrees, so the presses at about 34, 214,
  // 342 and 104 degrees fall in four different quadrants.
  const s_point presses[] = {s_point(1.5, 1), s_point(-1.5, -1), s_point(3, -1), s_point(-0.5, 2)};
  for (int n = 0; n < 4; ++n) {
    SCOPED_TRACE(n);
    SelectOnly({ab, ac});
    EXPECT_TRUE(Enabled("CALC_ANGLE_SYMBOLIC"));
    EXPECT_TRUE(Enabled("CALC_ANGLE_REAL"));
    document->mousePosition = presses[n];
    const std::size_t before = ItemCount();
    // The forms alternate, symbolic for 0 and 2 and real for 1 and 3, so measures of both forms
    // count towards the same four quadrants.
    SendCommand(n % 2 ? "CALC_ANGLE_REAL" : "CALC_ANGLE_SYMBOLIC");
    ASSERT_EQ(ItemCount(), before + 1);
  }
  SelectOnly({ab, ac});
  EXPECT_FALSE(Enabled("CALC_ANGLE_SYMBOLIC"));
  EXPECT_FALSE(Enabled("CALC_ANGLE_REAL"));
  // The constraint of a quadrant is still offered.
  EXPECT_TRUE(Enabled("CONSTRAIN_ANGLE"));
}

TEST_F(GeneratorEnablingTest, AnEqualConstraintTakesItsCapabilityAway) {
  SelectOnly({a, c});
  EXPECT_TRUE(Enabled("CONSTRAIN_DISTANCE"));
  SendCommand("CONSTRAIN_DISTANCE");
  SelectOnly({a, c});
  // The equal constraint exists: the capability goes.
  EXPECT_FALSE(Enabled("CONSTRAIN_DISTANCE"));
}

}  // namespace
