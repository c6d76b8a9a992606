// The segment attachments: the frame of two points, of a point and a line and of two parallel
// lines, the side, distance and shift a drag stores, and the clearance of the label's box.
#include "document/items/znTwoPointAttachment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "document/items/znLine.h"
#include "document/items/znLineLineAttachment.h"
#include "document/items/znPoint.h"
#include "document/items/znPointLineAttachment.h"
#include "document/tests/support/ItemFigure.h"
#include "document/tests/support/TestAttachedItem.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gpoint.h"

namespace znTwoPointAttachment_test {

using SegmentAttachments = ItemFigure;

// Compares each coordinate with an absolute tolerance, so a caller working at some scale has to
// multiply the tolerance by that scale. The streamed letter tells which coordinate failed.
void ExpectNear(const s_point& got, const s_point& want, double tolerance) {
  EXPECT_NEAR(got.x.value, want.x.value, tolerance) << "x";
  EXPECT_NEAR(got.y.value, want.y.value, tolerance) << "y";
}

TEST_F(SegmentAttachments, ALabelBetweenTwoPointsKeepsSideDistanceAndShift) {
  const auto a = Make<znPoint>(Point(0, 0)), b = Make<znPoint>(Point(4, 0));
  Solve();
  // The test keeps its own pointer to the attachment, because the label writes the stored side,
  // distance and shift there and the checks read them directly.
  auto attachment = std::make_shared<znTwoPointAttachment>();
  TestAttachedItem label({a, b}, attachment);
  // Before a drop has been stored, the label sits at the middle of the segment, (2, 0).
  EXPECT_EQ(label.GetPosition(false), s_point(2, 0));
  struct Case {
    s_point to;
    bool side;
    double distance, along;
  };
  // The shift counts from the middle of the segment, not from its first end: x = 3 gives 3 - 2 = 1
  // and x = 0.5 gives 0.5 - 2 = -1.5. Crossing to the other side of the segment flips the side and
  // leaves the distance positive.
  for (const Case& c : {Case{s_point(3, 1), true, 1, 1}, Case{s_point(3, -1), false, 1, 1},
                        Case{s_point(0.5, 2), true, 2, -1.5}}) {
    label.SetPosition(c.to, false);
    EXPECT_EQ(attachment->side, c.side);
    EXPECT_NEAR(attachment->distance.value, c.distance, 1e-12);
    EXPECT_NEAR(attachment->along.value, c.along, 1e-12);
    ExpectNear(label.GetPosition(false), c.to, 1e-12);
  }

  // Constant clearance, box (2, 1), gap 0.1: the clearance is 0.1 + 0.5 across the segment.
  label.extent = s_vector(2, 1);
  attachment->gap = ZQReal(0.1);
  attachment->side = true;
  attachment->distance = ZQReal(1);
  attachment->along = ZQReal(1);
  // The segment is horizontal, so half the box height counts: y = distance 1 + gap 0.1 + 0.5 =
  // 1.6. Passing true leaves the clearance out and gives y = 1.
  ExpectNear(label.GetPosition(false), s_point(3, 1.6), 1e-12);
  ExpectNear(label.GetPosition(true), s_point(3, 1), 1e-12);
  // Dropped closer than its clearance: a negative distance that reproduces the drop.
  label.SetPosition(s_point(3, 1.6), false);
  // The drop at y = 1.6 stores the distance 1 again. Moving by -1.3 leaves y = 0.3, which is
  // inside the clearance of 0.6, so the stored distance is 0.3 - 0.6 = -0.3. The label is still
  // above the segment, so the side does not flip.
  label.Translate(s_vector(0, -1.3), 1, 0);
  EXPECT_NEAR(attachment->distance.value, -0.3, 1e-12);
  ExpectNear(label.GetPosition(false), s_point(3, 0.3), 1e-12);
}

// Random segments at several scales: the position read back is the position set, in both
// modes, and the stored distance is the clearance-free distance from the segment's line.
TEST_F(SegmentAttachments, SetThenGetReproducesThePointAtEveryScale) {
  // The geometry pointers are kept so that the loop can move the ends directly, without building
  // new items or solving again for each sample.
  const gobject_ptr p = Point(0, 0), q = Point(1, 0);
  const auto a = Make<znPoint>(p), b = Make<znPoint>(q);
  Solve();
  auto attachment = std::make_shared<znTwoPointAttachment>();
  TestAttachedItem label({a, b}, attachment);
  // A fixed seed repeats the same samples on each run, so a failure can be reproduced.
  std::mt19937 random(51);
  std::uniform_real_distribution<double> unit(-1, 1);
  for (const double scale : {1e-6, 1.0, 1e6}) {
    for (int i = 0; i < 50; ++i) {
      const s_point first(unit(random) * scale, unit(random) * scale);
      const s_point second(unit(random) * scale, unit(random) * scale);
      As<gpoint>(p.Get())->set_position(first);
      As<gpoint>(q.Get())->set_position(second);
      // The extents are sizes, so the random values are made non-negative before scaling.
      label.extent = s_vector(std::fabs(unit(random)) * scale, std::fabs(unit(random)) * scale);
      attachment->gap = ZQReal(0.01 * scale);
      const s_point to(unit(random) * scale, unit(random) * scale);
      // The same attachment serves all the samples and both modes, so each drop must overwrite
      // whatever the previous one stored. State left over from an earlier pass would show up as a
      // wrong position.
      for (const znAttachMode mode :
           {znAttachMode::constant_clearance, znAttachMode::constant_distance}) {
        label.SetAttachMode(mode, false);
        label.SetPosition(to, false);
        ExpectNear(label.GetPosition(false), to, 1e-9 * scale);
        // Independently: the distance of the point from the line through the two ends.
        const double dx = second.x.value - first.x.value, dy = second.y.value - first.y.value;
        // The cross product of the segment with the vector from its first end to the point is
        // twice a triangle's area; divided by the segment's length it is the height over the line.
        const double across =
            std::fabs(dx * (to.y.value - first.y.value) - dy * (to.x.value - first.x.value)) /
            std::hypot(dx, dy);
        // The clearance is the gap plus half the box's extent projected on the normal. A
        // horizontal segment (dy = 0) leaves half the height and a vertical one half the width; a
        // slanted one mixes both. In constant-distance mode nothing is subtracted.
        const double clearance =
            mode == znAttachMode::constant_clearance
                ? attachment->gap.value + (std::fabs(dy) * label.extent.x.value +
                                           std::fabs(dx) * label.extent.y.value) /
                                              (2 * std::hypot(dx, dy))
                : 0.0;
        // The difference is signed on purpose: a point dropped inside the clearance has to store a
        // negative distance.
        EXPECT_NEAR(attachment->distance.value, across - clearance, 1e-9 * scale);
      }
    }
  }
}

TEST_F(SegmentAttachments, CoincidentEndsGiveTheUnitFrame) {
  const auto a = Make<znPoint>(Point(2, 3)), b = Make<znPoint>(Point(2, 3));
  Solve();
  TestAttachedItem label({a, b}, std::make_shared<znTwoPointAttachment>());
  znTwoPointAttachment::Frame frame;
  ASSERT_TRUE(std::static_pointer_cast<znTwoPointAttachment>(label.GetAttachment())
                  ->GetFrame(label, frame));
  // Two ends at one place define no direction, so the frame falls back to the x axis with the y
  // axis as normal, and its origin stays at the common point.
  EXPECT_EQ(frame.direction, s_vector(1, 0));
  EXPECT_EQ(frame.normal, s_vector(0, 1));
  EXPECT_EQ(frame.origin, s_point(2, 3));
}

TEST_F(SegmentAttachments, APointAndALineMeasureToTheFootOfThePerpendicular) {
  const gobject_ptr p = Point(1, 3);
  const auto point = Make<znPoint>(p);
  // The line y = 1, given with a normal that is not of unit length.
  const auto line = Make<znLineInfinite>(Line(0, 2, -2));
  Solve();
  // Both parent orders are tried, since the line's end has index 1 when the point comes first and
  // index 0 when the line does.
  for (const bool pointFirst : {true, false}) {
    auto attachment = std::make_shared<znPointLineAttachment>();
    TestAttachedItem label(pointFirst ? std::initializer_list<std::shared_ptr<znItem>>{point, line}
                                      : std::initializer_list<std::shared_ptr<znItem>>{line, point},
                           attachment);
    s_point foot(0, 0);
    ASSERT_TRUE(attachment->GetEndPoint(label, foot, pointFirst ? 1 : 0));
    ExpectNear(foot, s_point(1, 1), 1e-12);
    // The segment runs from (1, 3) to its foot (1, 1), so its middle is (1, 2) and the drop lies 1
    // across and 0.5 along. Moving the point to x = 4 carries the foot to (4, 1), and the label
    // follows by 3 to (5, 2.5).
    label.SetPosition(s_point(2, 2.5), false);
    As<gpoint>(p.Get())->set_position(s_point(4, 3));
    ExpectNear(label.GetPosition(false), s_point(5, 2.5), 1e-12);
    // Puts the point back, so that the second parent order starts from the same figure.
    As<gpoint>(p.Get())->set_position(s_point(1, 3));
  }
  // Two points make no point-line frame's line end, and a line alone has no end point.
  auto attachment = std::make_shared<znPointLineAttachment>();
  TestAttachedItem lines({line, line}, attachment);
  znTwoPointAttachment::Frame frame;
  // With two lines there is no point to drop a perpendicular from: the frame is refused and the
  // position reads as the origin.
  EXPECT_FALSE(attachment->GetFrame(lines, frame));
  EXPECT_EQ(lines.GetPosition(false), s_point(0, 0));
}

TEST_F(SegmentAttachments, TwoParallelLinesShareOnePerpendicular) {
  // y = 1 and y = -3 (normals of other lengths and signs); anchors are the feet of the origin.
  const auto first = Make<znLineInfinite>(Line(0, 1, -1));
  // -2y - 6 = 0 is y = -3; its normal points opposite to the first line's, which must not affect
  // the ends.
  const auto second = Make<znLineInfinite>(Line(0, -2, -6));
  Solve();
  auto attachment = std::make_shared<znLineLineAttachment>();
  TestAttachedItem label({first, second}, attachment);
  s_vector a(0, 0), b(0, 0);
  // Reads the anchor of each line, from which the expected place of the shared perpendicular is
  // worked out below.
  ASSERT_TRUE(first->GetNumericPosition(a) && second->GetNumericPosition(b));
  s_point end0(0, 0), end1(0, 0);
  ASSERT_TRUE(attachment->GetEndPoint(label, end0, 0));
  ASSERT_TRUE(attachment->GetEndPoint(label, end1, 1));
  EXPECT_NEAR(end0.y.value, 1, 1e-12);
  EXPECT_NEAR(end1.y.value, -3, 1e-12);
  // Equal x on two horizontal lines makes the segment perpendicular to both; it stands halfway
  // between the two anchors.
  EXPECT_NEAR(end0.x.value, end1.x.value, 1e-12);
  EXPECT_NEAR(end0.x.value, (a.x.value + b.x.value) / 2, 1e-12);
  const auto point = Make<znPoint>(Point(0, 0));
  // A line paired with a point does not suit this attachment, and the position again falls back to
  // the origin.
  TestAttachedItem mixed({first, point}, std::make_shared<znLineLineAttachment>());
  EXPECT_EQ(mixed.GetPosition(false), s_point(0, 0));
}

TEST(SegmentAttachmentFields, ScaleCopyCloneAndTheClampAroundADrag) {
  znTwoPointAttachment attachment;
  attachment.side = false;
  attachment.distance = ZQReal(2);
  attachment.along = ZQReal(-1);
  attachment.gap = ZQReal(0.4);
  // Scaling multiplies the three lengths, the signed shift included; the side is not a length and
  // stays as it was.
  attachment.Scale(ZQReal(0.5));
  EXPECT_EQ(attachment.distance, ZQReal(1));
  EXPECT_EQ(attachment.along, ZQReal(-0.5));
  EXPECT_EQ(attachment.gap, ZQReal(0.2));
  EXPECT_FALSE(attachment.side);

  auto source = std::make_shared<znPointLineAttachment>();
  source->side = true;
  source->distance = ZQReal(7);
  source->along = ZQReal(8);
  source->gap = ZQReal(0.3);
  source->clampNegative = true;
  // The placement is the side, distance and shift, and it can come from another kind of
  // attachment. The gap and the clamp belong to the receiver: the gap stays 0.2 although the
  // source has 0.3.
  attachment.CopyPlacementFrom(source);
  EXPECT_TRUE(attachment.side);
  EXPECT_EQ(attachment.distance, ZQReal(7));
  EXPECT_EQ(attachment.along, ZQReal(8));
  EXPECT_EQ(attachment.gap, ZQReal(0.2));
  EXPECT_FALSE(attachment.clampNegative);
  // The clone must keep the dynamic type, although it is made through a pointer that the cast then
  // has to narrow.
  EXPECT_TRUE(std::dynamic_pointer_cast<znPointLineAttachment>(source->Clone()));
  EXPECT_TRUE(std::dynamic_pointer_cast<znLineLineAttachment>(znLineLineAttachment().Clone()));

  // A drag clears the clamp after saving it; a change of the parents restores it.
  TestAttachedItem item;
  attachment.clampNegative = true;
  attachment.Translate(item, s_vector(1, 1));
  EXPECT_FALSE(attachment.clampNegative);
  EXPECT_TRUE(attachment.savedClamp);
  attachment.OnParentsChanged(item);
  EXPECT_TRUE(attachment.clampNegative);
}

TEST_F(SegmentAttachments, TheClampReadsANegativeDistanceAsZero) {
  const auto a = Make<znPoint>(Point(0, 0)), b = Make<znPoint>(Point(4, 0));
  Solve();
  auto attachment = std::make_shared<znTwoPointAttachment>();
  TestAttachedItem label({a, b}, attachment);
  label.extent = s_vector(2, 1);
  // The box is 1 high, so the clearance is 0.5 and a drop at y = 0.2 stores 0.2 - 0.5 = -0.3.
  label.SetPosition(s_point(2, 0.2), false);
  EXPECT_NEAR(attachment->distance.value, -0.3, 1e-12);
  attachment->clampNegative = true;
  // With the clamp on, the distance counts as 0 and the label stands at its clearance, y = 0.5.
  ExpectNear(label.GetPosition(false), s_point(2, 0.5), 1e-12);
  // Reading the position also writes the zero back, so the earlier -0.3 cannot be recovered by
  // switching the clamp off afterwards.
  EXPECT_EQ(attachment->distance, ZQReal(0));
}

}  // namespace znTwoPointAttachment_test
