// The point-proportional item: its value from the relation or as given, its pairing, and the
// path geometry for segments, circles, lines, conics (the hyperbola's branch flip) and curves;
// its label attachment's scaling and copying.
#include <gtest/gtest.h>

#include <cmath>

#include "document/items/znPointOffsetAttachment.h"
#include "document/items/znPointProportional.h"
#include "document/items/znPointProportionalAttachment.h"
#include "document/tests/support/DocFigure.h"

namespace {

class PointProportionalTest : public DocFigure {
 protected:
  // Creates the relation in the engine and an item over it. The item is not added to the document,
  // so the caller's pointer is what keeps it alive.
  std::shared_ptr<znPointProportional> On(const std::shared_ptr<znPoint>& point,
                                          const gobject_ptr& path, double ratio) {
    const gobject_ptr relation =
        Engine().add_point_proportional(point->GetGeometry().Get(), path.Get(), Real(ratio));
    return std::make_shared<znPointProportional>(relation, point, point->GetGeometry(), path);
  }
  static void ExpectNear(const s_vector& v, double x, double y, double tolerance = 1e-9) {
    EXPECT_NEAR(v.x.value, x, tolerance);
    EXPECT_NEAR(v.y.value, y, tolerance);
  }
};

TEST_F(PointProportionalTest, ValuePairingAndSegmentPath) {
  const auto a = Point(0, 0), b = Point(4, 0), p = Point(1, 0);
  const auto segment = Segment(a, b);
  // (1, 0) already lies a quarter of the way from (0, 0) to (4, 0), so the solve can satisfy the
  // ratio 0.25 without moving anything.
  const auto item = On(p, segment->GetGeometry(), 0.25);
  ASSERT_TRUE(item->GetGeometry());
  Settle();
  EXPECT_EQ(item->GetValueText(), "0.25");
  EXPECT_TRUE(item->IsPlacing(p->GetGeometry().Get(), segment->GetGeometry().Get()));
  // The point and its path have fixed roles, so this pairing does not hold in swapped order.
  EXPECT_FALSE(item->IsPlacing(segment->GetGeometry().Get(), p->GetGeometry().Get()));
  EXPECT_FALSE(item->CanConvertToMeasurement());
  EXPECT_EQ(item->GetConstraintKind(), znConstraintKind::valued);
  ExpectNear(item->GetPathStart(), 0, 0);
  ExpectNear(item->GetPathEnd(), 4, 0);
  ExpectNear(item->GetPointPosition(), 1, 0);
  const s_vector n = item->GetNormalAtPoint();
  // The normal of a horizontal segment is vertical; which of the two sides it points to is left
  // open.
  EXPECT_NEAR(std::fabs(n.y.value), 1, 1e-9);
  // A value that holds an expression replaces the relation's; an empty one does not; a
  // relation of another kind changes nothing and answers true.
  const znPointProportional given(item->GetGeometry(), p, p->GetGeometry(), segment->GetGeometry(),
                                  MakeValueObject(SymExpression(Real(0.5))));
  EXPECT_EQ(given.GetValueText(), "0.5");
  const znPointProportional empty(item->GetGeometry(), p, p->GetGeometry(), segment->GetGeometry(),
                                  MakeValueObject(SymExpression()));
  EXPECT_EQ(empty.GetValueText(), "0.25");
  znPointProportional other(item->GetGeometry(), p, p->GetGeometry(), segment->GetGeometry());
  // A missing relation is treated like one of another kind. True is therefore no sign that the
  // geometry was taken, which the last check confirms.
  EXPECT_TRUE(other.ReplaceGeometry(gobject_ptr()));
  EXPECT_TRUE(other.ReplaceGeometry(segment->GetGeometry()));
  EXPECT_EQ(other.GetGeometry(), item->GetGeometry());
}

TEST_F(PointProportionalTest, CirclePathStartsAtAngleZero) {
  // The circle has radius 2 about (1, 1), so angle zero lies at (3, 1), where the closed path both
  // starts and ends. p sits a quarter turn further on, matching the ratio 0.25.
  const auto centre = Point(1, 1), rim = Point(3, 1), p = Point(1, 3);
  const auto circle = Add<znCircle>(
      Engine().add_circle(centre->GetGeometry().Get(), rim->GetGeometry().Get(), false));
  const auto item = On(p, circle->GetGeometry(), 0.25);
  Settle();
  ExpectNear(item->GetPathStart(), 3, 1);
  ExpectNear(item->GetPathEnd(), 3, 1);
  const s_point at = item->GetPointPosition();
  const s_vector n = item->GetNormalAtPoint();
  // The expected normal is the unit vector from the centre to wherever the solve has left the
  // point. At (1, 3) that would be (0, 1).
  const double r = std::hypot(at.x.value - 1, at.y.value - 1);
  ExpectNear(n, (at.x.value - 1) / r, (at.y.value - 1) / r);
  ExpectNear(item->GetNormalAtStart(), 1, 0);
}

TEST_F(PointProportionalTest, ConicNormalsPointAwayFromTheCentreAndFlipOnTheOtherBranch) {
  // The hyperbola x^2 - y^2 = 1 from its foci and a point on it.
  const double f = std::sqrt(2.0);
  const auto f1 = Point(-f, 0), f2 = Point(f, 0), on = Point(1, 0);
  const gobject_ptr hyperbola =
      Engine().add_central_conic(f1->GetGeometry().Get(), f2->GetGeometry().Get(),
                                 on->GetGeometry().Get(), conic_type::hyperbola, false);
  ASSERT_TRUE(hyperbola);
  Settle();
  // Built from the path alone, with no relation and no point, because the start of the path
  // depends on neither.
  const auto start = std::make_shared<znPointProportional>(gobject_ptr(), znItemHandle(),
                                                           gobject_ptr(), hyperbola);
  const s_point s = start->GetPathStart();
  // A point on each branch, by position: the start's branch keeps the outward normal, the
  // other branch turns it toward the centre.
  ASSERT_GT(std::fabs(s.x.value), 0.5);
  // With y = 1, both values satisfy 2 - 1 = 1, which gives one point on each branch.
  for (const double x : {std::sqrt(2.0), -std::sqrt(2.0)}) {
    const auto p = Point(x, 1);
    // No relation is given, so the normal has to come from the position of the point on the path.
    const znPointProportional item(gobject_ptr(), p, p->GetGeometry(), hyperbola);
    const s_vector n = item.GetNormalAtPoint();
    EXPECT_NEAR(std::hypot(n.x.value, n.y.value), 1, 1e-9);
    // The product is positive when both x have the same sign, and so lie on the same branch.
    const bool startBranch = x * s.x.value > 0;
    // The centre is the origin, so the dot product of normal and position is positive when the
    // normal points outward. That must hold on the start's branch and fail on the other.
    EXPECT_EQ(n.x.value * x + n.y.value * 1 > 0, startBranch) << x;
  }
}

TEST_F(PointProportionalTest, AttachmentScalesItsDistanceAndCopiesOnlyItsOwnKind) {
  znPointProportionalAttachment attachment;
  attachment.angle = ZQReal(0.5);
  attachment.distance = ZQReal(3);
  // Only the distance is a length and doubles from 3 to 6; an angle does not change with scale.
  attachment.Scale(ZQReal(2));
  EXPECT_EQ(attachment.distance.value, 6);
  EXPECT_EQ(attachment.angle.value, 0.5);
  auto other = std::make_shared<znPointProportionalAttachment>();
  other->angle = ZQReal(1);
  other->distance = ZQReal(1);
  attachment.CopyPlacementFrom(other);
  EXPECT_EQ(attachment.distance.value, 1);
  // An attachment of another kind is ignored as a whole, so both values copied from other stay at
  // 1.
  attachment.CopyPlacementFrom(std::make_shared<znPointOffsetAttachment>());
  EXPECT_EQ(attachment.distance.value, 1);
  EXPECT_EQ(attachment.angle.value, 1);
}

}  // namespace
