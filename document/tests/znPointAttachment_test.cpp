// The point attachments: an offset from the parent's anchor, a place of the label's own, and
// what scaling and copying do to them.
#include "document/items/znPointAttachment.h"

#include <gtest/gtest.h>

#include "document/items/znPoint.h"
#include "document/items/znPointBodyAttachment.h"
#include "document/items/znPointOffsetAttachment.h"
#include "document/items/znTwoPointAttachment.h"
#include "document/tests/support/ItemFigure.h"
#include "document/tests/support/TestAttachedItem.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gpoint.h"

namespace znPointAttachment_test {

using PointAttachments = ItemFigure;

// Sets the geometry directly without a solve, so the labels have to work out their positions from
// the point whenever they are asked.
void MovePoint(const gobject_ptr& point, const s_point& to) {
  As<gpoint>(point.Get())->set_position(to);
}

TEST_F(PointAttachments, AnOffsetLabelFollowsItsPointAndAPlacedOneStays) {
  const gobject_ptr object = Point(1, 2);
  auto point = Make<znPoint>(object);
  Solve();
  TestAttachedItem offsetLabel({point}, std::make_shared<znPointAttachment>());
  TestAttachedItem bodyLabel({point}, std::make_shared<znPointBodyAttachment>());
  TestAttachedItem placedLabel({point}, std::make_shared<znPointOffsetAttachment>());
  for (TestAttachedItem* label : {&offsetLabel, &bodyLabel, &placedLabel}) {
    label->SetPosition(s_point(1, 2), false);
    // From (1, 2) the shift (2, 1) leads to (3, 3) for all three. The first attachment stores the
    // offset (2, 1), the placed one the position (3, 3), which only shows once the point moves.
    label->Translate(s_vector(2, 1), 1, 0);
    EXPECT_EQ(label->GetPosition(false), s_point(3, 3));
  }
  MovePoint(object, s_point(-1, 5));
  // The offset is added to the new place: (-1, 5) + (2, 1) = (1, 6).
  EXPECT_EQ(offsetLabel.GetPosition(false), s_point(1, 6));
  EXPECT_EQ(bodyLabel.GetPosition(true), s_point(1, 6));
  EXPECT_EQ(placedLabel.GetPosition(false), s_point(3, 3));
  // The labels do not keep their parent alive. Once it is gone all three answer with the origin,
  // even the placed one, which has a position of its own.
  point.reset();
  for (TestAttachedItem* label : {&offsetLabel, &bodyLabel, &placedLabel}) {
    EXPECT_EQ(label->GetPosition(false), s_point(0, 0));
    // Without a parent, setting a position is ignored. The checks below find the stored offset and
    // position unchanged, with no trace of (9, 9).
    label->SetPosition(s_point(9, 9), false);
  }
  EXPECT_EQ(std::static_pointer_cast<znPointAttachment>(offsetLabel.GetAttachment())->offset,
            s_vector(2, 1));
  EXPECT_EQ(
      std::static_pointer_cast<znPointOffsetAttachment>(placedLabel.GetAttachment())->position,
      s_vector(3, 3));
}

TEST_F(PointAttachments, ScalingMultipliesOffsetsAndCopyingNeedsTheSameClass) {
  znPointAttachment offset;
  offset.offset = s_vector(1.5, -2);
  offset.Scale(ZQReal(2));
  EXPECT_EQ(offset.offset, s_vector(3, -4));
  znPointOffsetAttachment placed;
  placed.position = s_vector(1, 1);
  // The stored position itself is multiplied, so a placed label moves away from the origin, while
  // an offset label stays tied to its point.
  placed.Scale(ZQReal(2));
  EXPECT_EQ(placed.position, s_vector(2, 2));

  znPointAttachment copy;
  copy.CopyPlacementFrom(std::make_shared<znPointAttachment>(offset));
  EXPECT_EQ(copy.offset, s_vector(3, -4));
  auto segment = std::make_shared<znTwoPointAttachment>();
  segment->distance = ZQReal(5);
  // Each of the three sources must be ignored: a two-point attachment, a body attachment, although
  // it follows its point in the same way, and null.
  copy.CopyPlacementFrom(segment);
  copy.CopyPlacementFrom(std::make_shared<znPointBodyAttachment>());
  copy.CopyPlacementFrom(nullptr);
  EXPECT_EQ(copy.offset, s_vector(3, -4));
  // The refusal holds in the other direction too: the distance of 5 survives an offer from a point
  // attachment.
  segment->CopyPlacementFrom(std::make_shared<znPointAttachment>(offset));
  EXPECT_EQ(segment->distance, ZQReal(5));
  const auto clone = std::static_pointer_cast<znPointAttachment>(offset.Clone());
  EXPECT_EQ(clone->offset, offset.offset);
}

}  // namespace znPointAttachment_test
