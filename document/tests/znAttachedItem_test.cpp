// Attached items: their parent lists and orphans, moving with and without their parents, the
// attach modes and the position that files keep.
#include "document/items/znAttachedItem.h"

#include <gtest/gtest.h>

#include <cmath>

#include "document/items/znPoint.h"
#include "document/items/znPointAttachment.h"
#include "document/items/znTwoPointAttachment.h"
#include "document/tests/support/ItemFigure.h"
#include "document/tests/support/TestAttachedItem.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gpoint.h"

namespace znAttachedItem_test {

using AttachedItems = ItemFigure;

// Compares the coordinates one by one, so a failure says which of them is off.
void ExpectNear(const s_point& got, const s_point& want, double tolerance = 1e-12) {
  EXPECT_NEAR(got.x.value, want.x.value, tolerance) << "x";
  EXPECT_NEAR(got.y.value, want.y.value, tolerance) << "y";
}

TEST_F(AttachedItems, ParentListGrowsWithEmptyEntriesAndEmptyOnesMakeOrphans) {
  TestAttachedItem item;
  EXPECT_EQ(item.GetAttachMode(), znAttachMode::constant_clearance);
  EXPECT_FALSE(item.GetAttachment());
  EXPECT_EQ(item.GetPosition(false), s_point(0, 0));
  // Without an attachment there is nothing to hold a placement: setting a position is silently
  // ignored and the item stays at the origin.
  item.SetPosition(s_point(3, 4), false);
  EXPECT_EQ(item.GetPosition(false), s_point(0, 0));
  // An empty parent list does not make an orphan; it takes an entry whose item is missing.
  EXPECT_FALSE(item.IsOrphaned());
  EXPECT_EQ(item.GetParentCount(), 0);

  const auto a = Make<znPoint>(Point(0, 0)), b = Make<znPoint>(Point(1, 0));
  // A negative index is ignored and does not grow the list.
  item.SetParent(a, -1);
  EXPECT_EQ(item.GetParentCount(), 0);
  // Writing entry 2 of an empty list grows it to three, leaving entries 0 and 1 empty. Those two
  // make the item an orphan until they are filled.
  item.SetParent(a, 2);
  EXPECT_EQ(item.GetParentCount(), 3);
  EXPECT_TRUE(item.GetParent(0).expired());
  EXPECT_EQ(item.GetParent(2).lock(), a);
  // Reading outside the list, on either side, gives an empty handle.
  EXPECT_TRUE(item.GetParent(-1).expired());
  EXPECT_TRUE(item.GetParent(3).expired());
  EXPECT_TRUE(item.IsOrphaned());
  item.SetParent(b, 0);
  // The same item may fill two entries. Setting entry 0 again below replaces it in place, so the
  // list still has three entries and entry 1 keeps b.
  item.SetParent(b, 1);
  EXPECT_FALSE(item.IsOrphaned());
  item.SetParent(a, 0);
  EXPECT_EQ(item.GetParent(1).lock(), b);
  std::list<znItemHandle> parents;
  item.GetParents(parents, nullptr);
  ASSERT_EQ(parents.size(), 3u);
  EXPECT_EQ(parents.front().lock(), a);

  // The item never keeps a parent alive.
  TestAttachedItem label({Make<znPoint>(Point(2, 2))}, std::make_shared<znPointAttachment>());
  // The point was a temporary that died at the end of the declaration above, so the label's handle
  // has already expired.
  EXPECT_TRUE(label.IsOrphaned());
}

TEST_F(AttachedItems, ALabelWhoseParentsAreGoneStaysAtTheOriginAndKeepsItsParameters) {
  auto a = Make<znPoint>(Point(0, 0));
  auto b = Make<znPoint>(Point(4, 0));
  Solve();
  auto attachment = std::make_shared<znTwoPointAttachment>();
  TestAttachedItem label({a, b}, attachment);
  // This placement turns into the parameters distance 1, along 1 and side true, which are checked
  // again at the end.
  label.SetPosition(s_point(3, 1), false);
  b.reset();
  // One missing parent out of two is enough to make the label an orphan.
  EXPECT_TRUE(label.IsOrphaned());
  EXPECT_EQ(label.GetPosition(false), s_point(0, 0));
  // With a parent gone, neither placing nor dragging may write to the attachment. Otherwise the
  // parameters would be overwritten with values worked out from an incomplete set of parents.
  label.SetPosition(s_point(7, 7), false);
  label.Translate(s_vector(1, 1), 1, 0);
  EXPECT_EQ(attachment->distance, ZQReal(1));
  EXPECT_EQ(attachment->along, ZQReal(1));
  EXPECT_TRUE(attachment->side);
}

TEST_F(AttachedItems, DraggedAloneALabelMovesAndWithASelectedParentItFollows) {
  const auto a = Make<znPoint>(Point(1, 2));
  Solve();
  TestAttachedItem label({a}, std::make_shared<znPointAttachment>());
  label.SetPosition(s_point(2, 2), false);
  // The second argument is the number of items being dragged. Here the label is dragged alone,
  // from (2, 2) to (2.5, 1).
  label.Translate(s_vector(0.5, -1), 1, 0);
  ExpectNear(label.GetPosition(false), s_point(2.5, 1));
  // Several items dragged, but the parent is not among them: the label moves.
  label.Translate(s_vector(0.5, 0), 2, 0);
  ExpectNear(label.GetPosition(false), s_point(3, 1));
  a->SetSelected(true);
  // A selected parent is dragged along and carries the label with it, so shifting the label as
  // well would count the move twice. The parent is not really moved here, so the label must stay
  // put.
  label.Translate(s_vector(10, 10), 2, 0);
  ExpectNear(label.GetPosition(false), s_point(3, 1));
  // With a count of 1 the label moves even though its parent is still selected.
  label.Translate(s_vector(1, 0), 1, 0);
  ExpectNear(label.GetPosition(false), s_point(4, 1));
}

// Two points (0, 0) and (4, 0) and a label of size (2, 1) with gap 0.1 at (3, 1.6).
class ClearanceLabel : public ItemFigure {
 protected:
  void SetUp() override {
    a = Make<znPoint>(Point(0, 0));
    b = Make<znPoint>(Point(4, 0));
    Solve();
    attachment = std::make_shared<znTwoPointAttachment>();
    // The gap and the extent must be set before the position, because the distance is what remains
    // after the clearance is taken off: 1.6 - 0.5 (half the height) - 0.1 (the gap) = 1. Set
    // afterwards, they would push the label away from (3, 1.6).
    attachment->gap = ZQReal(0.1);
    label = std::make_shared<TestAttachedItem>(std::initializer_list<std::shared_ptr<znItem>>{a, b},
                                               attachment);
    label->extent = s_vector(2, 1);
    label->SetPosition(s_point(3, 1.6), false);
  }
  std::shared_ptr<znPoint> a, b;
  std::shared_ptr<znTwoPointAttachment> attachment;
  std::shared_ptr<TestAttachedItem> label;
};

TEST_F(ClearanceLabel, ChangingTheModeKeepsThePositionOrTheParameters) {
  EXPECT_NEAR(attachment->distance.value, 1, 1e-12);
  auto kept = std::make_shared<TestAttachedItem>(*label);
  // The copy gets its own clone because keeping the position rewrites the parameters. On a shared
  // attachment that would also change the label tested below.
  kept->SetAttachment(attachment->Clone());
  // Constant distance has no clearance term, so the distance must take up the missing 0.6 for the
  // copy to stay at y = 1.6.
  kept->SetAttachMode(znAttachMode::constant_distance, true);
  ExpectNear(kept->GetPosition(false), s_point(3, 1.6));
  // Without keeping the position the parameters stay and the clearance term goes.
  label->SetAttachMode(znAttachMode::constant_distance, false);
  EXPECT_NEAR(attachment->distance.value, 1, 1e-12);
  ExpectNear(label->GetPosition(false), s_point(3, 1));
  // Without an attachment, keeping the position keeps the mode too.
  TestAttachedItem bare;
  // There are no parameters to adjust, so the request to keep the position cannot be met and the
  // mode change is refused. Without that request the mode simply changes.
  bare.SetAttachMode(znAttachMode::constant_distance, true);
  EXPECT_EQ(bare.GetAttachMode(), znAttachMode::constant_clearance);
  bare.SetAttachMode(znAttachMode::constant_distance, false);
  EXPECT_EQ(bare.GetAttachMode(), znAttachMode::constant_distance);
}

TEST_F(ClearanceLabel, PositionInAnotherModeLeavesTheItemAsItWas) {
  ExpectNear(label->GetPositionInMode(znAttachMode::constant_clearance, false),
             label->GetPosition(false));
  // The answer for the other mode is the same place, as if the mode had been switched with the
  // position kept. The checks that follow make sure that the mode, the attachment object and its
  // distance are the same after the question as before it.
  ExpectNear(label->GetPositionInMode(znAttachMode::constant_distance, false), s_point(3, 1.6));
  EXPECT_EQ(label->GetAttachMode(), znAttachMode::constant_clearance);
  EXPECT_EQ(label->GetAttachment(), attachment);
  EXPECT_NEAR(attachment->distance.value, 1, 1e-12);
  ExpectNear(label->GetPosition(false), s_point(3, 1.6));
}

// What the writer keeps (the position without the clearance term, in the item's mode) and the
// reader restores puts the label back where it stood, in either mode.
TEST_F(ClearanceLabel, TheStoredPositionRestoresTheLabel) {
  for (const znAttachMode mode :
       {znAttachMode::constant_clearance, znAttachMode::constant_distance}) {
    // Keeping the position leaves the label at (3, 1.6) in both rounds, but the distance behind it
    // is 1 with the clearance and 1.6 without.
    label->SetAttachMode(mode, true);
    const s_point shown = label->GetPosition(false);
    // In constant clearance the stored place is (3, 1), with the 0.6 taken off; in constant
    // distance there is nothing to take off and it equals the shown place.
    const s_point stored = label->GetPositionInMode(label->GetAttachMode(), true);
    TestAttachedItem read({a, b}, std::make_shared<znTwoPointAttachment>());
    // The extent, gap and mode have to match the label's before the position is set, since the
    // clearance comes from them. The mode is set without keeping the position because the new item
    // has no placement worth keeping yet.
    read.extent = label->extent;
    std::static_pointer_cast<znTwoPointAttachment>(read.GetAttachment())->gap = attachment->gap;
    read.SetAttachMode(mode, false);
    read.SetPosition(stored, true);
    ExpectNear(read.GetPosition(false), shown);
  }
}

// A stored place taken (a file's) is given back as it was while the parents stand where they
// stood up to rounding; a real move of a parent or of the label gives the rule's own place.
TEST_F(ClearanceLabel, AStoredPlaceTakenComesBackExactlyUntilSomethingReallyMoves) {
  const auto rule = std::make_shared<znTwoPointAttachment>();
  TestAttachedItem read({a, b}, rule);
  // Asks the attachment directly for the place its parameters give, passing by any stored place
  // the item holds.
  const auto own = [&] { return rule->GetStoredPosition(read); };
  const auto moveB = [&](double x) {
    // The solver's point is moved directly, with no solve afterwards, so b stands at exactly the x
    // given.
    As<gpoint>(b->GetGeometry().Get())->set_position(s_point(x, 0));
  };
  // The x is the next double above 3, a last digit that working the place out from parameters
  // could easily lose. The exact comparison therefore tells a remembered place from a recomputed
  // one.
  const s_point place(3.0000000000000004, 1.1);
  read.SetStoredPosition(place);
  EXPECT_EQ(read.GetStoredPosition(), place);
  // One rounding step at 4, about 9e-16, still counts as standing still, while the shift of 0.001
  // below counts as a move.
  moveB(std::nextafter(4.0, 5.0));
  EXPECT_EQ(read.GetStoredPosition(), place) << "a re-solve that rounds differently";
  moveB(4.001);
  EXPECT_NE(read.GetStoredPosition(), place);
  EXPECT_EQ(read.GetStoredPosition(), own());
  moveB(4);
  // A parent's move only sets the stored place aside; it is valid again once the parent is back.
  EXPECT_EQ(read.GetStoredPosition(), place) << "back where it was read";
  // Placing the label itself drops the stored place, although the parents stand where they stood
  // when it was taken.
  read.SetPosition(s_point(3, 1.1), true);
  EXPECT_EQ(read.GetStoredPosition(), own()) << "placed anew";
  read.SetStoredPosition(place);
  // The two drags cancel out, yet the stored place does not return: unlike a parent's move, a drag
  // of the label is final.
  read.Translate(s_vector(0.5, 0), 1, 0);
  read.Translate(s_vector(-0.5, 0), 1, 0);
  EXPECT_EQ(read.GetStoredPosition(), own()) << "dragged";
}

TEST_F(ClearanceLabel, CopyingTheStyleCopiesThePlacementOnlyOnTheSameParents) {
  auto same = std::make_shared<znTwoPointAttachment>();
  TestAttachedItem onSame({a, b}, same);
  onSame.extent = label->extent;
  onSame.CopyDisplayPropertiesFrom(label);
  EXPECT_NEAR(same->distance.value, 1, 1e-12);
  EXPECT_NEAR(same->along.value, 1, 1e-12);
  // The distance and along values are copied, but the gap of 0.1 is not: the target keeps its own
  // 0.
  EXPECT_EQ(same->gap, ZQReal(0));

  const auto c = Make<znPoint>(Point(0, 5));
  auto other = std::make_shared<znTwoPointAttachment>();
  TestAttachedItem onOther({a, c}, other);
  znDisplayProperties style;
  style.SetVisible(false);
  label->SetDisplayProperties(style);
  onOther.CopyDisplayPropertiesFrom(label);
  // One differing parent, c in place of b, is enough to leave the placement alone. The hidden
  // state still comes across, so the style is copied whatever the parents are.
  EXPECT_EQ(other->distance, ZQReal(0));
  EXPECT_FALSE(onOther.GetDisplayProperties()->GetVisible(0));
  EXPECT_TRUE(onSame.HasSameParents(*label));
  EXPECT_FALSE(onOther.HasSameParents(*label));
  // Two items without parents do not count as having the same ones.
  EXPECT_FALSE(TestAttachedItem().HasSameParents(TestAttachedItem()));
}

}  // namespace znAttachedItem_test
