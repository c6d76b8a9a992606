// The first places of new items: the angle radius from the angle and the text height, a
// distance's offset and its side away from the figure's other segments, a proportional
// point's label angle, and the angle quadrant the last press chooses.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

#include "document/items/znAngleMeasure.h"
#include "document/items/znDistanceConstraint.h"
#include "document/items/znDistanceMeasure.h"
#include "document/items/znPointProportional.h"
#include "document/items/znPointProportionalAttachment.h"
#include "document/items/znTwoPointAttachment.h"
#include "view/generators/tests/support/GeneratorViewTest.h"
#include "view/generators/znNewItemPlacement.h"

namespace {

using PlacementTest = GeneratorViewTest;

// The product is rounded to the nearest pixel, not cut off: 5 * pi/2 * 12 is about 94.2 and gives
// 94, and 5 * pi * 12 is about 188.496, just under the half, and gives 188.
TEST(AngleLabelRadius, FiveTimesTheAngleTimesTheTextHeightInWholePixels) {
  EXPECT_EQ(AngleLabelRadiusPixels(std::numbers::pi / 2, 12), 94);
  EXPECT_EQ(AngleLabelRadiusPixels(std::numbers::pi, 12), 188);
  EXPECT_EQ(AngleLabelRadiusPixels(0.1, 1), 1);  // 0.5 rounds away from zero
  EXPECT_EQ(AngleLabelRadiusPixels(0, 12), 0);
}

// The label's signed distance from the line through the two ends (positive on the left).
double SideOf(const s_point& label, const s_point& p, const s_point& q) {
  // This is the cross product of q - p and label - p, so its size is the distance times the length
  // of pq, or twice the area of the triangle. With p (0, 0), q (4, 0) and label (1, 2) it is 4 * 2
  // - 0 * 1 = 8, while the distance is 2. The tests use its sign for the side and its size to drop
  // flat triangles.
  return (q.x.value - p.x.value) * (label.y.value - p.y.value) -
         (q.y.value - p.y.value) * (label.x.value - p.x.value);
}

TEST_F(PlacementTest, ADistanceStartsAnEighthAwayOnTheSideAwayFromTheOtherSides) {
  // The fixed seed repeats the same triangles on every run, so a failing round can be reproduced
  // by its number.
  std::mt19937 random(20261218);
  std::uniform_real_distribution<double> coordinate(-6, 6);
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE(round);
    const s_point pa(coordinate(random), coordinate(random));
    const s_point pb(coordinate(random), coordinate(random));
    const s_point pc(coordinate(random), coordinate(random));
    // With c almost on the line ab neither side is clearly the one away from c, so the round is
    // dropped before it adds anything to the document.
    if (std::fabs(SideOf(pc, pa, pb)) < 1) continue;
    const auto a = PointAtModel(pa.x.value, pa.y.value);
    const auto b = PointAtModel(pb.x.value, pb.y.value);
    const auto c = PointAtModel(pc.x.value, pc.y.value);
    // The ends a and b are joined to c but not to each other, so both segments leave the line ab
    // on c's side and the free side is the opposite one.
    Segment(a, c);
    Segment(b, c);
    SelectOnly({a, b});
    // Even rounds make the constraint and odd rounds the measure; the lookup below finds both
    // through their common base znDistance.
    SendCommand(round % 2 ? "CALC_DISTANCE_REAL" : "CONSTRAIN_DISTANCE");
    std::shared_ptr<znDistance> distance;
    struct Last : znItemVisitor {
      void VisitItem(znItem& item, const znItemHandle& self) override {
        // Distances of earlier rounds stay in the document, so the match goes by this round's own
        // first point.
        if (auto* d = dynamic_cast<znDistance*>(&item); d && d->GetParent(0).lock() == a)
          found = std::dynamic_pointer_cast<znDistance>(self.lock());
      }
      std::shared_ptr<znItem> a;
      std::shared_ptr<znDistance> found;
    } last;
    last.a = a;
    document->Accept(last, false);
    ASSERT_NE(last.found, nullptr);
    auto attachment = std::dynamic_pointer_cast<znTwoPointAttachment>(last.found->GetAttachment());
    ASSERT_NE(attachment, nullptr);
    const double length = std::hypot((pb.x - pa.x).value, (pb.y - pa.y).value);
    // The tolerance grows with the length, as the rounding error of the offset does.
    EXPECT_NEAR(attachment->distance.value, length / 8, 1e-9 * length);
    const s_point label = last.found->GetPosition(true);
    // Opposite signs give a negative product; a label lying on the line itself would give 0 and
    // fail too.
    EXPECT_LT(SideOf(label, pa, pb) * SideOf(pc, pa, pb), 0);
    document->ClearSelection();
  }
}

TEST_F(PlacementTest, PointsEightApartGiveOffsetOne) {
  // The points are 4 - (-4) = 8 apart and an eighth of that is 1. No segment is drawn, so this is
  // the plain offset, and its sign must be positive.
  const auto a = PointAtModel(-4, 1), b = PointAtModel(4, 1);
  SelectOnly({a, b});
  SendCommand("CONSTRAIN_DISTANCE");
  std::shared_ptr<znDistanceConstraint> made;
  struct Find : znItemVisitor {
    void VisitItem(znItem& item, const znItemHandle& self) override {
      if (dynamic_cast<znDistanceConstraint*>(&item))
        found = std::dynamic_pointer_cast<znDistanceConstraint>(self.lock());
    }
    std::shared_ptr<znDistanceConstraint> found;
  } find;
  document->Accept(find, false);
  ASSERT_NE(find.found, nullptr);
  auto attachment = std::dynamic_pointer_cast<znTwoPointAttachment>(find.found->GetAttachment());
  ASSERT_NE(attachment, nullptr);
  EXPECT_NEAR(attachment->distance.value, 1, 1e-12);
}

TEST_F(PlacementTest, AProportionalLabelStartsAtAThirtyDegreeAngle) {
  const auto a = PointAtModel(0, 0), b = PointAtModel(4, 0), p = PointAtModel(1, 2);
  const auto ab = Segment(a, b);
  SelectOnly({ab, p});
  SendCommand("CONSTRAIN_POINT_PROPORTIONAL");
  struct Find : znItemVisitor {
    void VisitItem(znItem& item, const znItemHandle&) override {
      // The raw pointer is good only while the document keeps the item, so it is used here before
      // any further command.
      if (auto* found = dynamic_cast<znPointProportional*>(&item)) point = found;
    }
    znPointProportional* point = nullptr;
  } find;
  document->Accept(find, false);
  ASSERT_NE(find.point, nullptr);
  auto attachment =
      std::dynamic_pointer_cast<znPointProportionalAttachment>(find.point->GetAttachment());
  ASSERT_NE(attachment, nullptr);
  EXPECT_NEAR(attachment->angle.value, std::numbers::pi / 6, 1e-15);
  // Only the last step is compared, because the steps were not forgotten after the points and the
  // segment were made.
  EXPECT_EQ(TakeSteps().back(), "Add Point Proportionality");
}

// The interior angle at a of the triangle a b c, independently of the document.
double InteriorAngle(const s_point& a, const s_point& b, const s_point& c) {
  // The angle comes from the dot product over the two lengths and lies between 0 and pi. Both
  // sides must have a length, or the division fails; the caller drops thin triangles first.
  const double ux = (b.x - a.x).value, uy = (b.y - a.y).value;
  const double vx = (c.x - a.x).value, vy = (c.y - a.y).value;
  return std::acos((ux * vx + uy * vy) / (std::hypot(ux, uy) * std::hypot(vx, vy)));
}

TEST_F(PlacementTest, AnAngleMeasureTakesTheQuadrantOfTheLastPress) {
  std::mt19937 random(1812);
  std::uniform_real_distribution<double> coordinate(-5, 5);
  for (int round = 0; round < 10; ++round) {
    SCOPED_TRACE(round);
    const s_point pa(coordinate(random), coordinate(random));
    const s_point pb(coordinate(random), coordinate(random));
    const s_point pc(coordinate(random), coordinate(random));
    if (std::fabs(SideOf(pc, pa, pb)) < 2) continue;
    const auto a = PointAtModel(pa.x.value, pa.y.value);
    const auto b = PointAtModel(pb.x.value, pb.y.value);
    const auto c = PointAtModel(pc.x.value, pc.y.value);
    const auto ab = Segment(a, b), ac = Segment(a, c);
    // Inside the triangle, then on the far side of the vertex.
    const s_point centroid((pa.x + pb.x + pc.x).value / 3, (pa.y + pb.y + pc.y).value / 3);
    // The centroid mirrored in a lies in the vertically opposite quadrant, whose angle is the
    // same.
    const s_point behind(2 * pa.x.value - centroid.x.value, 2 * pa.y.value - centroid.y.value);
    // With u = b - a and v = c - a the centroid is a + (u + v) / 3, so this point is a + (2u - v)
    // / 3, between u and the extension of v beyond a. For a (0, 0), b (3, 0), c (3, 3) the
    // centroid is (2, 1) and this point (1, -1): the interior angle is 45 degrees and the one here
    // 135.
    const s_point beside(pa.x.value + (pb.x - pa.x).value - (centroid.x - pa.x).value,
                         pa.y.value + (pb.y - pa.y).value - (centroid.y - pa.y).value);
    const double interior = InteriorAngle(pa, pb, pc);
    const struct {
      s_point press;
      double angle;
    } presses[] = {{centroid, interior}, {behind, interior}, {beside, std::numbers::pi - interior}};
    // The three presses fall in three different quadrants, so the same pair of segments can be
    // measured again each time without repeating an earlier angle.
    for (const auto& press : presses) {
      // The position has to be set before the command is sent, as it decides which quadrant the
      // new measure takes.
      document->mousePosition = press.press;
      SelectOnly({ab, ac});
      const std::size_t before = ItemCount();
      SendCommand("CALC_ANGLE_REAL");
      ASSERT_EQ(ItemCount(), before + 1);
      struct Last : znItemVisitor {
        // Measures of earlier presses and rounds are visited as well; the last one visited is
        // taken as the new one, which relies on the document visiting items in the order they were
        // added.
        void VisitAngleMeasure(znAngleMeasure& item, const znItemHandle&) override { last = &item; }
        znAngleMeasure* last = nullptr;
      } last;
      document->Accept(last, false);
      ASSERT_NE(last.last, nullptr);
      EXPECT_NEAR(last.last->ComputeNumericValue(document->GetEngine()).value, press.angle, 1e-9);
    }
  }
}

}  // namespace
