// The drawing tools' point: a free point with its label, a point on one or two objects held on
// them while the figure moves, the point already at a crossing, parallel carriers, and the
// temporary incidence of the hover preview, which changes nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "document/items/znIncidence.h"
#include "document/items/znItemVisitor.h"
#include "document/items/znLabel.h"
#include "document/items/znTempIncidence.h"
#include "document/tests/support/DocFigure.h"

namespace {

// Counts points, incidences and labels by visiting the document, so the tests can tell what an add
// created beyond the point it returned. The fixture below takes a new census whenever it is asked,
// drags points to make the figure solve again, and reads positions back as numbers. Tests place
// points freely, on one carrier or at a crossing, then check that incidences hold after a drag or
// that an existing point was reused.
class AddPointOnObjectsCensus final : public znItemVisitor {
 public:
  void VisitPoint(znPoint&, const znItemHandle&) override { ++points; }
  void VisitIncidence(znIncidence&, const znItemHandle&) override { ++incidences; }
  void VisitLabel(znLabel& label, const znItemHandle&) override {
    ++labels;
    // The parent is held weakly, so an expired one means that the label's point no longer exists.
    if (label.GetParent(0).expired()) ++orphanLabels;
  }
  int points = 0;
  int incidences = 0;
  int labels = 0;
  int orphanLabels = 0;
};

class AddPointOnObjectsTest : public DocFigure {
 protected:
  // Starts from zero on each call, so counts are totals for the document at that moment and do not
  // add up over calls.
  AddPointOnObjectsCensus Census() {
    AddPointOnObjectsCensus census;
    document.Accept(census, false);
    return census;
  }
  // The position is written into the vector passed in, so the item must be one that has a
  // position, such as a point.
  static s_point At(const std::shared_ptr<znItem>& item) {
    s_vector v(0, 0);
    item->GetNumericPosition(v);
    return v;
  }
  // The point moves to `to` as a drag would move it, and the figure solves.
  void Drag(const std::shared_ptr<znItem>& point, const s_point& to) {
    // An earlier selection would be dragged along, so it is cleared first and again afterwards.
    // The drag starts from the point's present position, which makes the move end at the target.
    document.ClearSelection();
    document.SetItemsSelected({point}, true, false);
    document.DragSelection(At(point), to, s_point(0, 0), s_point(0, 0), 0);
    document.ClearSelection();
  }
  static gobject_ptr Object(const std::shared_ptr<znItem>& item) { return item->GetGeometry(); }
};

TEST_F(AddPointOnObjectsTest, AFreePointComesWithOneLabelAsOneStep) {
  Settle();
  bool made = false;
  const auto p =
      document.AddPointOnObjects(s_point(1, 2), gobject_ptr(), gobject_ptr(), ZQReal(0), &made);
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(made);
  EXPECT_NEAR((At(p) - s_point(1, 2)).length().value, 0, 1e-12);
  const auto census = Census();
  EXPECT_EQ(census.points, 1);
  EXPECT_EQ(census.labels, 1);
  EXPECT_EQ(census.orphanLabels, 0);
  EXPECT_EQ(census.incidences, 0);
  // The lookup gives a weak reference, which has to be locked before the label can be used. A null
  // here means that there is no label or that it is of another type.
  const auto label = std::dynamic_pointer_cast<znLabel>(document.FindLabelForPoint(p).lock());
  ASSERT_NE(label, nullptr);
  EXPECT_NEAR((label->GetPosition(true) - At(p)).length().value, 0, 1e-12);
  EXPECT_EQ(document.storedSteps, (std::vector<wxString>{"Add Point"}));
  EXPECT_TRUE(document.IsModified());
}

TEST_F(AddPointOnObjectsTest, OnACircleThePointStaysOnItWhenTheCircleGrows) {
  const auto centre = Point(0, 0), rim = Point(2, 0);
  const auto circle =
      Add<znCircle>(Engine().add_circle(Object(centre).Get(), Object(rim).Get(), false));
  Settle();
  // The point (0, 2) already lies on the circle of radius 2.
  const auto p =
      document.AddPointOnObjects(s_point(0, 2), Object(circle), gobject_ptr(), ZQReal(0));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(Census().incidences, 1);
  EXPECT_EQ(document.storedSteps, (std::vector<wxString>{"Add Point"}));
  // The targets give radii of 3, about 0.71 and about 4.12, so the circle shrinks as well as
  // grows.
  for (const s_point& to : {s_point(3, 0), s_point(0.5, 0.5), s_point(-4, 1)}) {
    Drag(rim, to);
    // Compares with the rim's measured distance and not with the target, so the check does not
    // depend on exactly where the drag left the rim.
    EXPECT_NEAR((At(p) - At(centre)).length().value, (At(rim) - At(centre)).length().value, 1e-9);
  }
}

TEST_F(AddPointOnObjectsTest, AtACrossingThePointIsOnBothAndOneAlreadyThereIsReused) {
  // The two diagonals of a square of side 4 cross at (2, 2).
  const auto a = Point(0, 0), b = Point(4, 4), c = Point(0, 4), d = Point(4, 0);
  const auto ab = Segment(a, b), cd = Segment(c, d);
  Settle();
  bool made = false;
  const auto p =
      document.AddPointOnObjects(s_point(2, 2), Object(ab), Object(cd), ZQReal(0.1), &made);
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(made);
  // One incidence for each segment, which is what keeps the point on both when they move.
  EXPECT_EQ(Census().incidences, 2);
  // Moves the crossing: with the other ends in place it goes to (2.5, 1.5), where y = 0.6x meets y
  // = 4 - x.
  Drag(b, s_point(5, 3));
  const s_point q = At(p);
  // A zero cross product means that q lies on the line through the ends. The ends are read again
  // after the drag, so no fixed position is assumed.
  EXPECT_NEAR(cross(At(b) - At(a), q - At(a)).value, 0, 1e-9);
  EXPECT_NEAR(cross(At(d) - At(c), q - At(c)).value, 0, 1e-9);
  // A second point at that crossing is the first one.
  Settle();
  const std::size_t items = document.itemSet->Size();
  // Asks at q, where the crossing is now, and no longer at (2, 2). The made flag is still true
  // from the first add, so false must have been written by this call.
  const auto again = document.AddPointOnObjects(q, Object(ab), Object(cd), ZQReal(0.1), &made);
  EXPECT_EQ(again, p);
  EXPECT_FALSE(made);
  EXPECT_EQ(document.itemSet->Size(), items);
  EXPECT_TRUE(document.storedSteps.empty());
}

TEST_F(AddPointOnObjectsTest, NearACrossingWithACircleThePointIsMadeThereAndNothingMoves) {
  const auto centre = Point(0, 0), rim = Point(2, 0);
  const auto circle =
      Add<znCircle>(Engine().add_circle(Object(centre).Get(), Object(rim).Get(), false));
  const auto a = Point(-3, 1), b = Point(3, 1);
  const auto ab = Segment(a, b);
  const auto otherCentre = Point(3, 0), otherRim = Point(5, 0);
  const auto other =
      Add<znCircle>(Engine().add_circle(Object(otherCentre).Get(), Object(otherRim).Get(), false));
  Settle();
  struct Case {
    const char* name;
    gobject_ptr first, second;
    // The first is where the click falls, the second the crossing at which the point should be
    // made.
    s_point near, expected;
  };
  const double root3 = std::sqrt(3.0);
  // The circles of radius 2 about (0, 0) and (3, 0) meet at x = 1.5; the line y = 1 meets the
  // first at x = ±sqrt(3).
  const Case cases[] = {
      {"segment and circle", Object(ab), Object(circle), s_point(1.6, 1.1), s_point(root3, 1)},
      {"circle and segment", Object(circle), Object(ab), s_point(-1.8, 0.9), s_point(-root3, 1)},
      {"two circles", Object(circle), Object(other), s_point(1.4, -1.4),
       s_point(1.5, -std::sqrt(4 - 2.25))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The clicks are about 0.17, 0.12 and 0.13 from their crossings, all beyond the tolerance of
    // 0.1, and the point is still made at the crossing. Two curves can meet twice, and the nearer
    // crossing is taken: x = -1.8 leads to -√3, and y = -1.4 to the lower meeting of the circles,
    // about -1.32.
    const auto p = document.AddPointOnObjects(c.near, c.first, c.second, ZQReal(0.1));
    ASSERT_NE(p, nullptr);
    EXPECT_NEAR((At(p) - c.expected).length().value, 0, 1e-9);
  }
  // Three points, each held on two carriers.
  EXPECT_EQ(Census().incidences, 6);
  // The points that carry the curves are still where they were placed, so the new point was put at
  // the crossing and the carriers were not pulled towards the click.
  for (const auto& [item, x, y] : {std::tuple{rim, 2.0, 0.0}, std::tuple{a, -3.0, 1.0},
                                   std::tuple{b, 3.0, 1.0}, std::tuple{otherRim, 5.0, 0.0}})
    EXPECT_NEAR((At(item) - s_point(x, y)).length().value, 0, 1e-9);
}

TEST_F(AddPointOnObjectsTest, OnTwoParallelSegmentsOnlyTheFirstHoldsThePoint) {
  const auto a = Point(0, 0), b = Point(4, 0), c = Point(0, 1), d = Point(4, 1);
  const auto ab = Segment(a, b), cd = Segment(c, d);
  Settle();
  // The segments lie on y = 0 and y = 1 and never meet, so no point could be held on both.
  const auto p = document.AddPointOnObjects(s_point(2, 0), Object(ab), Object(cd), ZQReal(0.1));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(Census().incidences, 1);
  EXPECT_NEAR(At(p).y.value, 0, 1e-9);
  // The second segment has not been drawn down towards the point.
  EXPECT_NEAR(At(c).y.value, 1, 1e-9);
}

TEST_F(AddPointOnObjectsTest, AHiddenPointWithinTheToleranceIsShownAgainNotMade) {
  const auto p = document.AddPointOnObjects(s_point(1, 1), gobject_ptr(), gobject_ptr(), ZQReal(0));
  // Hidden before Settle, so the hiding is part of the setup and not of the add being tested.
  document.SetItemHidden(p, true);
  Settle();
  // Starts as true, so that false afterwards proves the call wrote it.
  bool made = true;
  // The request is 0.05 from the hidden point, within the tolerance of 0.1.
  const auto again = document.AddPointOnObjects(s_point(1.05, 1), gobject_ptr(), gobject_ptr(),
                                                ZQReal(0.1), &made);
  EXPECT_EQ(again, p);
  EXPECT_FALSE(made);
  EXPECT_EQ(Census().points, 1);
  // Reuse also means that no second label is made for the point.
  EXPECT_EQ(Census().labels, 1);
}

TEST_F(AddPointOnObjectsTest, TheTemporaryIncidenceJoinsOnlyAPointAndALineAndChangesNothing) {
  const auto a = Point(0, 0), b = Point(4, 0), p = Point(1, 1), centre = Point(5, 5);
  const auto ab = Segment(a, b);
  const auto line = Add<znLineInfinite>(Engine().add_line(Real(0), Real(1), Real(-3), false));
  const auto circle =
      Add<znCircle>(Engine().add_circle(Object(centre).Get(), Object(p).Get(), false));
  Settle();
  // Both counts are taken after the setup, to show that the preview adds neither an engine object
  // nor an item.
  const std::int32_t objects = Engine().objects().count();
  const std::size_t items = document.itemSet->Size();
  // The line passed in is y = 0, along which the segment runs. The point at (1, 1) is not on it,
  // and the mark is made all the same.
  const auto mark = document.MakeTempIncidence(p, ab, s_line(0, 1, 0));
  ASSERT_NE(std::dynamic_pointer_cast<znTempIncidence>(mark), nullptr);
  // The mark can be used as an ordinary incidence, and its curve is the segment's own engine
  // object.
  EXPECT_EQ(std::dynamic_pointer_cast<znIncidence>(mark)->GetCurve().Get(), Object(ab).Get());
  // Neither item is a point here, and the same goes for the circle and line below, so no mark is
  // made.
  EXPECT_EQ(document.MakeTempIncidence(ab, line, s_line()), nullptr);
  EXPECT_EQ(document.MakeTempIncidence(circle, line, s_line()), nullptr);
  EXPECT_EQ(Engine().objects().count(), objects);
  EXPECT_EQ(document.itemSet->Size(), items);
  EXPECT_TRUE(document.storedSteps.empty());
  EXPECT_FALSE(document.IsModified());
}

TEST_F(AddPointOnObjectsTest, TheShownPointInARegionIsFound) {
  const auto p = Point(1, 1), q = Point(3, 3);
  document.SetItemHidden(q, true);
  Settle();
  EXPECT_EQ(document.FindPointInRegion(s_region(0.9, 0.9, 1.1, 1.1)).lock(), p);
  // The hidden point lies inside this region but is passed over, while the last region has no
  // point in it at all. Both give an expired reference.
  EXPECT_TRUE(document.FindPointInRegion(s_region(2.9, 2.9, 3.1, 3.1)).expired());
  EXPECT_TRUE(document.FindPointInRegion(s_region(5, 5, 6, 6)).expired());
}

}  // namespace
