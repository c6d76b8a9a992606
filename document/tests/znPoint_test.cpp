// Point items over solved point objects: anchor, equivalence within its tolerance, selection on
// the graph object.
#include "document/items/znPoint.h"

#include <gtest/gtest.h>

#include "document/items/znLine.h"
#include "document/tests/support/ItemFigure.h"

namespace {

using PointItems = ItemFigure;

TEST_F(PointItems, AnchorIsTheObjectsPositionAndNoneWithoutObject) {
  const auto point = Make<znPoint>(Point(3.5, -2));
  Solve();
  s_point anchor(0, 0);
  ASSERT_TRUE(point->FindAnchorPoint(anchor));
  EXPECT_EQ(anchor, s_point(3.5, -2));
  s_vector position(0, 0);
  ASSERT_TRUE(point->GetNumericPosition(position));
  EXPECT_EQ(position, s_vector(3.5, -2));

  // An item without a graph object reports failure from both position queries, while
  // GetAnchorPoint, which has no way to report it, answers the origin.
  const auto empty = Make<znPoint>(gobject_ptr());
  anchor = s_point(7, 7);
  EXPECT_FALSE(empty->FindAnchorPoint(anchor));
  EXPECT_EQ(empty->GetAnchorPoint(), s_point(0, 0));
  EXPECT_FALSE(empty->GetNumericPosition(position));
}

TEST_F(PointItems, PointsWithinAMillionthAreEquivalent) {
  // The tolerance is on the straight distance, not on each axis. Offsets (6e-7, 7e-7) are about
  // 9.2e-7 apart and match; (-8e-7, 8e-7) are about 1.13e-6 apart and do not, though each part is
  // below 1e-6.
  const struct {
    double dx, dy;
    bool equivalent;
  } cases[] = {{0, 0, true},     {1e-7, 0, true},    {0, -9e-7, true},    {6e-7, 7e-7, true},
               {2e-6, 0, false}, {0, 1.5e-6, false}, {1e-3, 1e-3, false}, {-8e-7, 8e-7, false}};
  // The same offsets are tried far from the origin because the tolerance is absolute and must not
  // grow with the coordinates.
  for (const double x0 : {0.0, 12.5, -4000.0}) {
    const auto base = Make<znPoint>(Point(x0, 1));
    for (const auto& c : cases) {
      const auto other = Make<znPoint>(Point(x0 + c.dx, 1 + c.dy));
      Solve();
      EXPECT_EQ(base->IsEquivalentTo(other), c.equivalent) << x0 << " " << c.dx << "," << c.dy;
      // The relation has to be symmetric, so each pair is asked both ways.
      EXPECT_EQ(other->IsEquivalentTo(base), c.equivalent) << x0 << " " << c.dx << "," << c.dy;
    }
    // An item is not its own equivalent, so a search for duplicates does not find the item it
    // started from.
    EXPECT_FALSE(base->IsEquivalentTo(base));
  }
  // A segment whose ends lie where the point lies is no point.
  const gobject_ptr a = Point(1, 1);
  const auto segment = Make<znLineSegment>(engine.add_segment(a.Get(), Point(1, 1).Get(), false));
  const auto point = Make<znPoint>(a);
  Solve();
  EXPECT_FALSE(point->IsEquivalentTo(segment));
  // An expired or empty handle is answered with false.
  EXPECT_FALSE(point->IsEquivalentTo(std::weak_ptr<znItem>()));
}

TEST_F(PointItems, SelectionIsTheGraphObjectsFlagAndLeavesTheRemovalMark) {
  const gobject_ptr object = Point(1, 2);
  const auto point = Make<znPoint>(object);
  for (bool marked : {false, true}) {
    object->set_a(gobject::a_removal_mark, marked);
    // The whole word is kept, not just the removal mark, so a change to any other bit of it would
    // show as well.
    const std::uint16_t wordA = object->word_a();
    point->SetSelected(true);
    EXPECT_TRUE(point->IsSelected());
    EXPECT_TRUE(object->has_c(gobject::c_flagged));
    EXPECT_EQ(object->word_a(), wordA);
    point->SetSelected(false);
    EXPECT_FALSE(point->IsSelected());
    EXPECT_FALSE(object->has_c(gobject::c_flagged));
    EXPECT_EQ(object->word_a(), wordA);
  }
  // Setting the flag directly on the object selects the item, which shows that the item holds no
  // copy of the state.
  object->set_c(gobject::c_flagged, true);
  EXPECT_TRUE(point->IsSelected());

  const auto empty = Make<znPoint>(gobject_ptr());
  // With no object there is nowhere to keep the selection, so the call has no effect and the item
  // stays unselected.
  empty->SetSelected(true);
  EXPECT_FALSE(empty->IsSelected());
}

}  // namespace
