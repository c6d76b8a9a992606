// The incidence item: its ends, its pairing in either order, its parents, when it shows, and
// the tangent line at its point on lines, segments and circles.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "document/items/znIncidence.h"
#include "document/tests/support/DocFigure.h"
#include "geometry/numeric/s_line.h"
#include "geometry/solver/gincidence.h"

namespace {

// Places points on segments and circles through incidence relations and checks what the item
// wrapped around each relation reports. On builds the relation in the engine, wraps it and adds it
// to the document; tests that depend on solved positions call Settle before reading them. Two
// items are built directly instead and stay out of the document, to try a relation of the wrong
// kind and a point with no tangent.
class IncidenceTest : public DocFigure {
 protected:
  std::shared_ptr<znIncidence> On(const std::shared_ptr<znItem>& point,
                                  const std::shared_ptr<znItem>& curve) {
    auto item = std::make_shared<znIncidence>(
        Engine().add_incidence(point->GetGeometry().Get(), curve->GetGeometry().Get()));
    document.AddItem(item);
    return item;
  }
};

TEST_F(IncidenceTest, EndsParentsAndPairingInEitherOrder) {
  const auto a = Point(0, 0), b = Point(4, 0), p = Point(1, 1);
  const auto segment = Segment(a, b);
  const auto incidence = On(p, segment);
  ASSERT_TRUE(incidence->GetGeometry());
  EXPECT_EQ(incidence->GetPoint().Get(), p->GetGeometry().Get());
  EXPECT_EQ(incidence->GetCurve().Get(), segment->GetGeometry().Get());
  EXPECT_TRUE(incidence->Joins(p->GetGeometry().Get(), segment->GetGeometry().Get()));
  EXPECT_TRUE(incidence->Joins(segment->GetGeometry().Get(), p->GetGeometry().Get()));
  // a is an end point of the segment, but this incidence is about p, so sharing the curve is not
  // enough.
  EXPECT_FALSE(incidence->Joins(a->GetGeometry().Get(), segment->GetGeometry().Get()));
  std::list<znItemHandle> parents;
  const auto lookup = document.CreateItemLookup();
  incidence->GetParents(parents, lookup.get());
  // The point comes first and the curve second; the segment's own end points are not listed as
  // parents.
  ASSERT_EQ(parents.size(), 2u);
  EXPECT_EQ(parents.front().lock(), p);
  EXPECT_EQ(parents.back().lock(), segment);
  EXPECT_EQ(incidence->GetDisplayCategory(), 3);
  EXPECT_EQ(incidence->GetConstraintKind(), znConstraintKind::plain);
  // A relation of another kind has neither end.
  const znIncidence other(
      Engine().add_distance(a->GetGeometry().Get(), b->GetGeometry().Get(), Real(4)));
  EXPECT_FALSE(other.GetPoint());
  EXPECT_FALSE(other.GetCurve());
  EXPECT_FALSE(other.Joins(a->GetGeometry().Get(), b->GetGeometry().Get()));
}

TEST_F(IncidenceTest, ShownOnlyWhileItsPointOrCurveIsSelected) {
  const auto a = Point(0, 0), b = Point(4, 0), p = Point(1, 1);
  const auto segment = Segment(a, b);
  const auto incidence = On(p, segment);
  Settle();
  const auto lookup = document.CreateItemLookup();
  EXPECT_TRUE(incidence->IsShownOnlyWhenSelected());
  EXPECT_FALSE(incidence->IsShown(lookup.get(), false));
  p->SetSelected(true);
  EXPECT_TRUE(incidence->IsShown(lookup.get(), false));
  // Deselected before the segment is selected, so that each of the two ends is seen to show the
  // incidence by itself.
  p->SetSelected(false);
  segment->SetSelected(true);
  EXPECT_TRUE(incidence->IsShown(lookup.get(), false));
  // Selected alone, an incidence is one plain constraint.
  document.SetItemsSelected({incidence}, true, true);
  document.OnSelectionChanged();
  EXPECT_EQ(document.GetSelectionType().codes, (std::set<int>{35, 45}));
}

TEST_F(IncidenceTest, TangentLinesOfStraightsAsStoredAndOfCirclesWithAUnitNormal) {
  const auto a = Point(0, 0), b = Point(4, 0), p = Point(1, 1);
  const auto segment = Segment(a, b);
  const auto onSegment = On(p, segment);
  // The circle starts with radius 3 while q lies 4 from the centre, so q is on the circle only
  // after the solve.
  const auto centre = Point(10, 10), rim = Point(13, 10), q = Point(10, 14);
  const auto circle = Add<znCircle>(
      Engine().add_circle(centre->GetGeometry().Get(), rim->GetGeometry().Get(), false));
  const auto onCircle = On(q, circle);
  Settle();
  s_line line;
  ASSERT_TRUE(onSegment->GetTangentLine(line));
  const s_line stored = segment->GetGeometry()->as_line();
  // Compared exactly, without a tolerance, because a straight curve hands over its stored line
  // with no rescaling.
  EXPECT_EQ(line.normal.x.value, stored.normal.x.value);
  EXPECT_EQ(line.normal.y.value, stored.normal.y.value);
  EXPECT_EQ(line.c.value, stored.c.value);
  ASSERT_TRUE(onCircle->GetTangentLine(line));
  s_point at(0, 0);
  ZQReal parameter(0);
  // Position and centre are read back after the solve, since it may have moved either from the
  // coordinates given above.
  ASSERT_TRUE(onCircle->GetPointPosition(at, parameter));
  const double nx = line.normal.x.value, ny = line.normal.y.value;
  EXPECT_NEAR(std::hypot(nx, ny), 1, 1e-12);
  // Through the point, normal along the radius.
  EXPECT_NEAR(nx * at.x.value + ny * at.y.value + line.c.value, 0, 1e-9);
  const s_point middle = circle->GetCentre();
  const double rx = at.x.value - middle.x.value, ry = at.y.value - middle.y.value;
  // A zero cross product means the normal lies along the radius; pointing inwards or outwards is
  // equally accepted.
  EXPECT_NEAR(nx * ry - ny * rx, 0, 1e-9);
  // A point at its circle's centre has no tangent.
  const auto inner = Point(middle.x.value, middle.y.value);
  // The radius has zero length here and gives no direction for a normal, so the call must answer
  // false. Being outside the document, this relation is not solved and cannot push the point off
  // the centre.
  const znIncidence atCentre(
      gobject_ptr(new gincidence(inner->GetGeometry().Get(), circle->GetGeometry().Get())));
  EXPECT_FALSE(atCentre.GetTangentLine(line));
}

}  // namespace
