// The frame attachments: a label in a circle's frame keeps its place relative to the circle as
// it grows and moves; the radius attachment's end points and first placement.
#include "document/items/znThreePointAttachment.h"

#include <gtest/gtest.h>

#include <random>

#include "document/items/znCircleCenterRadiusAttachment.h"
#include "document/tests/support/DocFigure.h"
#include "document/tests/support/TestAttachedItem.h"

namespace {

using FrameAttachment = DocFigure;

// Circles of generated centres and sizes: a label set at a point keeps its coefficients, so it
// follows the circle when the circle is replaced by a scaled and moved one.
TEST_F(FrameAttachment, ALabelInACirclesFrameFollowsTheCircle) {
  std::mt19937 random(115);
  std::uniform_real_distribution<double> place(-50, 50), size(0.01, 30);
  for (int i = 0; i < 8; ++i) {
    const double h = place(random), k = place(random), r = size(random);
    auto centre = Point(h, k);
    auto through = Point(h + r, k);
    auto circle = Add<znCircle>(
        Engine().add_circle(centre->GetGeometry().Get(), through->GetGeometry().Get(), false));
    Settle();
    TestAttachedItem label;
    label.SetParent(circle, 0);
    znThreePointAttachment attachment;
    const s_point at(h + 0.3 * r, k - 1.2 * r);
    attachment.SetPosition(label, at, false);
    EXPECT_NEAR(attachment.u.value, 0.3, 1e-9);
    EXPECT_NEAR(attachment.v.value, -1.2, 1e-9);
    const s_point back = attachment.GetPosition(label, false);
    EXPECT_NEAR(back.x.value, at.x.value, 1e-9 * (1 + std::abs(h) + r));
    EXPECT_NEAR(back.y.value, at.y.value, 1e-9 * (1 + std::abs(k) + r));
    // The same coefficients in a circle twice as large about another centre.
    auto other = Point(h + 5, k - 2);
    auto wider = Point(h + 5 + 2 * r, k - 2);
    auto bigger = Add<znCircle>(
        Engine().add_circle(other->GetGeometry().Get(), wider->GetGeometry().Get(), false));
    Settle();
    label.SetParent(bigger, 0);
    const s_point moved = attachment.GetPosition(label, false);
    EXPECT_NEAR(moved.x.value, h + 5 + 0.6 * r, 1e-9 * (1 + std::abs(h) + r));
    EXPECT_NEAR(moved.y.value, k - 2 - 2.4 * r, 1e-9 * (1 + std::abs(k) + r));
  }
  TestAttachedItem orphan;
  znThreePointAttachment none;
  EXPECT_EQ(none.GetPosition(orphan, false).x.value, 0);
}

TEST_F(FrameAttachment, TheRadiusAttachmentAnswersTheRadiusEnds) {
  auto centre = Point(1, 1);
  auto through = Point(4, 5);
  auto circle = Add<znCircle>(
      Engine().add_circle(centre->GetGeometry().Get(), through->GetGeometry().Get(), false));
  Settle();
  TestAttachedItem label;
  label.SetParent(circle, 0);
  znCircleCenterRadiusAttachment attachment;
  s_point end(9, 9);
  ASSERT_TRUE(attachment.GetEndPoint(label, end, 0));
  EXPECT_EQ(end.x.value, 1);
  ASSERT_TRUE(attachment.GetEndPoint(label, end, 1));
  EXPECT_EQ(end.y.value, 5);
  EXPECT_FALSE(attachment.GetEndPoint(label, end, 2));
  // Put on the circle, then halfway to the centre.
  attachment.SetPosition(label, s_point(6, 1), false);
  attachment.AdjustNewPlacement();
  const s_point placed = attachment.GetPosition(label, false);
  EXPECT_NEAR(placed.x.value, 3.5, 1e-12);
  EXPECT_NEAR(placed.y.value, 1, 1e-12);
  TestAttachedItem onPoint;
  onPoint.SetParent(centre, 0);
  EXPECT_FALSE(attachment.GetEndPoint(onPoint, end, 0));
}

}  // namespace
