// The point adds: a free point as one "Add Point" step, a hidden point within the tolerance
// shown and reused instead, and a nested add merged into its command.
#include <gtest/gtest.h>

#include "document/tests/support/DocFigure.h"

namespace {

// Drives the document's AddPoint and AddPointForObject and reads the outcome from the recorded
// step names, the solve count, the view updates and the size of the item set. Each test lays down
// its points, calls Settle() and only then acts, since the expected step lists hold nothing but
// what the tested add stored. Hide and Shown set and read visibility through an item's own display
// properties.
class AddPointTest : public DocFigure {
 protected:
  void Hide(const std::shared_ptr<znItem>& item) {
    znDisplayProperties hidden;
    hidden.SetVisible(false);
    item->SetDisplayProperties(hidden);
  }
  // An item without display properties of its own counts as shown; otherwise visibility is asked
  // for the item's own category.
  static bool Shown(const std::shared_ptr<znItem>& item) {
    const znDisplayProperties* own = item->GetDisplayProperties();
    return !own || own->GetVisible(item->GetDisplayCategory());
  }
};

TEST_F(AddPointTest, AFreePointIsOneStepAtItsPosition) {
  Settle();
  const auto point = document.AddPoint(s_point(2.5, -1), 1, ZQReal(0));
  ASSERT_NE(point, nullptr);
  EXPECT_TRUE(Alive(point));
  s_vector at(0, 0);
  ASSERT_TRUE(point->GetNumericPosition(at));
  EXPECT_EQ(at.x.value, 2.5);
  EXPECT_EQ(at.y.value, -1);
  EXPECT_EQ(document.storedSteps, (std::vector<wxString>{"Add Point"}));
  EXPECT_EQ(document.solveCount, 1);
  EXPECT_EQ(view.updates, 1);
  // The point is named as the user's points are.
  EXPECT_FALSE(point->GetGeometry()->name().ToString().empty());
  {
    // While outer lives, the inner add stores no step. The outer name is stored when the block
    // closes, so the list is compared after it.
    znDocUndo outer(&document, "Add Tangency");
    outer.discard = 0;
    EXPECT_NE(document.AddPoint(s_point(0, 0), 1, ZQReal(0)), nullptr);
  }
  EXPECT_EQ(document.storedSteps, (std::vector<wxString>{"Add Point", "Add Tangency"}));
}

TEST_F(AddPointTest, AHiddenPointWithinTheToleranceIsShownAndTheLastOneReused) {
  // second lies about 0.07 from (1, 1), inside the tolerance of 0.1, so both hidden points
  // qualify. The later one wins although first is an exact hit, and visible is passed over.
  const auto first = Point(1, 1), second = Point(1.05, 0.95), visible = Point(1, 1);
  Hide(first);
  Hide(second);
  Settle();
  const std::size_t before = document.itemSet->Size();
  EXPECT_EQ(document.AddPoint(s_point(1, 1), 1, ZQReal(0.1)), second);
  EXPECT_TRUE(Shown(second));
  EXPECT_FALSE(Shown(first));
  EXPECT_EQ(document.itemSet->Size(), before);
  EXPECT_EQ(document.storedSteps, (std::vector<wxString>{"Show Item"}));
  // At tolerance 0 even the exact position makes a new point.
  const auto made = document.AddPoint(s_point(1, 1), 1, ZQReal(0));
  EXPECT_NE(made, first);
  EXPECT_NE(made, visible);
  EXPECT_EQ(document.itemSet->Size(), before + 1);
  EXPECT_FALSE(Shown(first));
}

TEST_F(AddPointTest, AnEngineObjectBecomesAPointItemOfItsOwnStep) {
  // This point exists in the engine only, until AddPointForObject wraps that same object in an
  // item.
  const gobject_ptr object = Engine().add_point_xy(Real(4), Real(4), false);
  Settle();
  const auto point = document.AddPointForObject(object, false);
  ASSERT_NE(point, nullptr);
  EXPECT_EQ(point->GetGeometry().Get(), object.Get());
  EXPECT_EQ(document.FindItem(object.Get(), false).lock(), point);
  EXPECT_EQ(document.storedSteps, (std::vector<wxString>{"Add Point"}));
  EXPECT_EQ(document.AddPointForObject(gobject_ptr(), false), nullptr);
}

}  // namespace
