// The equal-item lookups: unordered and ordered pairs, roles kept apart, the first match kept,
// and the position questions with their tolerances.
#include <gtest/gtest.h>

#include "document/items/znAngleMeasure.h"
#include "document/items/znConic.h"
#include "document/items/znDistanceConstraint.h"
#include "document/items/znDistanceMeasure.h"
#include "document/tests/support/QuantityFigure.h"
#include "document/znDocFindEquivalentAngleVisitor.h"
#include "document/znDocFindEquivalentCircleVisitor.h"
#include "document/znDocFindEquivalentConicVisitor.h"
#include "document/znDocFindEquivalentCoordinateVisitor.h"
#include "document/znDocFindEquivalentDistanceVisitor.h"
#include "document/znDocFindEquivalentHiddenPointVisitor.h"
#include "document/znDocGetEquivalentPointCountVisitor.h"

namespace {

// Runs the lookups over small figures, built afresh for each test, and checks which item answers.
// A lookup is asked with engine objects, so items pass through G first. The visitor is built with
// its question, walks the document through Accept, and only then holds its result. Items are
// compared by pointer, so an equal but different item fails. Several tests then remove the answer
// from the item set and ask again, which shows what the visiting order had hidden.
class FindEquivalentTest : public QuantityFigure {
 protected:
  // The arguments follow the document pointer into the visitor's constructor, so this serves only
  // visitors that take the document first. The handle found is locked before the visitor goes; no
  // match comes back as null.
  template <class Visitor, class... Args>
  std::shared_ptr<znItem> Find(Args&&... args) {
    Visitor visitor(&document, std::forward<Args>(args)...);
    document.Accept(visitor, false);
    return visitor.GetFound().lock();
  }
  static gobject_ptr G(const std::shared_ptr<znItem>& item) { return item->GetGeometry(); }
  // The distance d goes to the engine only. The lookups are never given it, so two constraints
  // with different values on the same ends are equal to them.
  std::shared_ptr<znDistanceConstraint> Constrain(const std::shared_ptr<znItem>& a,
                                                  const std::shared_ptr<znItem>& b, double d) {
    return AddItem(std::make_shared<znDistanceConstraint>(
        Engine().add_distance(G(a).Get(), G(b).Get(), Real(d)), a, b));
  }
  // Hands the item a fresh set of properties with visibility off, not a changed copy of its own.
  void Hide(const std::shared_ptr<znItem>& item) {
    znDisplayProperties hidden;
    hidden.SetVisible(false);
    item->SetDisplayProperties(hidden);
  }
};

TEST_F(FindEquivalentTest, ADistanceIsFoundInEitherOrderWithinItsRoleAndTheFirstWins) {
  const auto a = Point(0, 0), b = Point(3, 0), c = Point(0, 4);
  // The two are built in opposite directions, so getting the first for both (b, a) and (a, b)
  // shows that end order does not decide between them.
  const auto first = Constrain(a, b, 5), second = Constrain(b, a, 7);
  const auto exact = AddMeasure<znDistanceMeasure>(a, b, 0);
  // Differs from the measure before it in the last argument as well as in direction, yet the same
  // visitor finds either.
  const auto real = AddMeasure<znDistanceMeasure>(b, a, 1);
  EXPECT_EQ(Find<znDoc::FindEquivalentDistanceConstraintVisitor>(G(b), G(a)), first);
  EXPECT_EQ(Find<znDoc::FindEquivalentDistanceConstraintVisitor>(G(a), G(b)), first);
  EXPECT_EQ(Find<znDoc::FindEquivalentDistanceMeasureVisitor>(G(b), G(a)), exact);
  EXPECT_EQ(Find<znDoc::FindEquivalentDistanceAnnotationVisitor>(G(a), G(b)), nullptr);
  EXPECT_EQ(Find<znDoc::FindEquivalentDistanceConstraintVisitor>(G(a), G(c)), nullptr);
  // A null end matches nothing; it does not stand for any end, though a carries two constraints.
  EXPECT_EQ(Find<znDoc::FindEquivalentDistanceConstraintVisitor>(G(a), gobject_ptr()), nullptr);
  // A removed first match gives way to the next equal item.
  document.itemSet->Remove(first);
  EXPECT_EQ(Find<znDoc::FindEquivalentDistanceConstraintVisitor>(G(a), G(b)), second);
  document.itemSet->Remove(exact);
  EXPECT_EQ(Find<znDoc::FindEquivalentDistanceMeasureVisitor>(G(a), G(b)), real);
  // The coordinate lookups see only coordinate items on the point.
  EXPECT_EQ(Find<znDoc::FindEquivalentCoordinateMeasureVisitor>(G(a)), nullptr);
}

TEST_F(FindEquivalentTest, OrderedShapesAreFoundOnlyInTheirOrder) {
  const auto a = Point(0, 0), b = Point(3, 0), c = Point(1, 2);
  const auto circle = Add<znCircle>(Engine().add_circle(G(a).Get(), G(b).Get(), false));
  EXPECT_EQ(Find<znDoc::FindEquivalentCircleVisitor>(G(a), G(b)), circle);
  // The two points play different parts in a circle, so the swapped pair asks for another circle.
  EXPECT_EQ(Find<znDoc::FindEquivalentCircleVisitor>(G(b), G(a)), nullptr);

  const auto ellipse = Add<znConic>(
      Engine().add_central_conic(G(a).Get(), G(b).Get(), G(c).Get(), conic_type::ellipse, false));
  EXPECT_EQ(Find<znDoc::FindEquivalentConicVisitor>(G(a), G(b), G(c), 0), ellipse);
  // Same points in the same order: the last argument alone rules the ellipse out.
  EXPECT_EQ(Find<znDoc::FindEquivalentConicVisitor>(G(a), G(b), G(c), 1), nullptr);
  EXPECT_EQ(Find<znDoc::FindEquivalentConicVisitor>(G(b), G(a), G(c), 0), nullptr);

  // A parabola holds its points in the reverse of the lookup's order.
  const auto parabola = Add<znConic>(Engine().add_parabola(G(b).Get(), G(c).Get(), false));
  EXPECT_EQ(Find<znDoc::FindEquivalentConicVisitor>(G(c), G(b)), parabola);
  // The order of building finds nothing, so the match above is a reversed order and not an
  // unordered pair.
  EXPECT_EQ(Find<znDoc::FindEquivalentConicVisitor>(G(b), G(c)), nullptr);
}

TEST_F(FindEquivalentTest, ASegmentAndAVectorAreOneLookupInEitherOrder) {
  const auto a = Point(0, 0), b = Point(3, 0), c = Point(1, 2);
  const auto segment = Segment(a, b);
  const auto vector = Add<znVector>(Engine().add_vector(G(c).Get(), G(a).Get(), false));
  EXPECT_EQ(document.FindEquivalentLineSegment(G(b), G(a)).lock(), segment);
  EXPECT_EQ(document.FindEquivalentLineSegment(G(a), G(c)).lock(), vector);
  // Has to come before the segment and the vector on b and c are added below.
  EXPECT_TRUE(document.FindEquivalentLineSegment(G(b), G(c)).expired());
  EXPECT_TRUE(document.FindEquivalentLineSegment(G(segment), G(b)).expired());
  // Of a segment and a vector on the same ends the one visited first answers, from either end;
  // once it has left the items the other does.
  const auto second = Segment(b, c);
  const auto third = Add<znVector>(Engine().add_vector(G(c).Get(), G(b).Get(), false));
  ASSERT_TRUE(second->GetGeometry() && third->GetGeometry());
  // The walk goes by priority, not simply by creation, so the test asks the map which item comes
  // first.
  const bool segmentFirst = document.itemSet->priorityMap.Precedes(second.get(), third.get());
  // The conversion gives both branches of the conditional one pointer type.
  const std::shared_ptr<znItem> first = segmentFirst ? std::shared_ptr<znItem>(second) : third;
  const std::shared_ptr<znItem> other = segmentFirst ? std::shared_ptr<znItem>(third) : second;
  EXPECT_EQ(document.FindEquivalentLineSegment(G(c), G(b)).lock(), first);
  EXPECT_EQ(document.FindEquivalentLineSegment(G(b), G(c)).lock(), first);
  document.itemSet->Remove(first);
  EXPECT_EQ(document.FindEquivalentLineSegment(G(b), G(c)).lock(), other);
}

TEST_F(FindEquivalentTest, TheHiddenPointLookupTakesTheLastHiddenPointStrictlyWithinTheTolerance) {
  const double tolerance = 0.5;
  const auto shown = Point(1, 1);
  // The tolerance applies to each coordinate, not to the straight distance: near is 0.4999 off on
  // both axes, about 0.707 away, and still counts at 0.5. The point far is off by exactly 0.5 on
  // one axis, which is exact in binary, so it tests the strict limit.
  const auto near = Point(1 + 0.4999, 1 - 0.4999), far = Point(1.5, 1);
  const auto later = Point(0.8, 1.2);
  for (const auto& p : {near, far, later}) Hide(p);
  const auto find = [&](double x, double y, double t) {
    // This visitor takes a position and a tolerance but no document, so Find cannot build it.
    znDoc::FindEquivalentHiddenPointVisitor visitor(s_point(x, y), ZQReal(t));
    document.Accept(visitor, false);
    return visitor.GetFound().lock();
  };
  EXPECT_EQ(find(1, 1, tolerance), later);
  document.itemSet->Remove(later);
  EXPECT_EQ(find(1, 1, tolerance), near);
  // Exactly at the tolerance, or at tolerance 0, nothing is near enough; a shown point never is.
  EXPECT_EQ(find(1.5, 1, 0), nullptr);
  EXPECT_EQ(find(2, 1, tolerance), nullptr);
  // Hiding is all that changes for this point. At 1e-9 near is out of reach, so only this one can
  // answer.
  Hide(shown);
  EXPECT_EQ(find(1, 1, 1e-9), shown);
}

TEST_F(FindEquivalentTest, PointsCountAsOnePositionWithinTheNumericTolerance) {
  const auto count = [&](const std::shared_ptr<znItem>& p) {
    znDoc::GetEquivalentPointCountVisitor visitor(&document, G(p));
    document.Accept(visitor, false);
    return visitor.GetCount();
  };
  const auto alone = Point(5, 5);
  // The point asked about is counted too, so a lone point gives 1 and not 0.
  EXPECT_EQ(count(alone), 1);
  // The offsets 1e-7 and 1e-5 lie on either side of the tolerance: a and close count each other,
  // while apart counts only itself.
  const auto a = Point(0, 0), close = Point(1e-7, 0), apart = Point(0, 1e-5);
  EXPECT_EQ(count(a), 2);
  EXPECT_EQ(count(close), 2);
  EXPECT_EQ(count(apart), 1);
  znDoc::GetEquivalentPointCountVisitor none(&document, gobject_ptr());
  document.Accept(none, false);
  EXPECT_EQ(none.GetCount(), 0);
}

TEST_F(FindEquivalentTest, AnAngleIsSeenFromTheLookupsLineOrderAndAnyOrientationTakesTheLast) {
  const auto a = Point(0, 0), b = Point(4, 0), c = Point(1, 3);
  const auto ab = Segment(a, b), ac = Segment(a, c);
  const auto reflex = AddMeasure<znAngleMeasure>(tqAngleQuadrant(true, false, true), ab, ac, 1);
  using Exact = znDoc::FindEquivalentAngleMeasureVisitor;
  EXPECT_EQ(Find<Exact>(tqAngleQuadrant(true, false, true), G(ab), G(ac)), reflex);
  // From the other order the forward flags trade places and the reflex flag is dropped.
  EXPECT_EQ(Find<Exact>(tqAngleQuadrant(false, true, false), G(ac), G(ab)), reflex);
  EXPECT_EQ(Find<Exact>(tqAngleQuadrant(false, true, true), G(ac), G(ab)), nullptr);
  EXPECT_EQ(Find<Exact>(tqAngleQuadrant(true, false, false), G(ac), G(ab)), nullptr);
  EXPECT_EQ(Find<znDoc::FindEquivalentAngleConstraintVisitor>(tqAngleQuadrant(true, false, true),
                                                              G(ab), G(ac)),
            nullptr);

  // Built from the other line order, but with both flags forward the trade of places changes
  // nothing, so it reads the same from (ab, ac).
  const auto both = AddMeasure<znAngleMeasure>(tqAngleQuadrant(true, true, false), ac, ab, 1);
  const auto last = AddMeasure<znAngleMeasure>(tqAngleQuadrant(false, false, false), ab, ac, 1);
  // Without a quadrant each orientation matches. The last match is kept, unlike in the distance
  // lookups, and the mask gathers a bit at first side plus twice second side: 2 + 8 + 1 gives
  // 0b1011. The reflex angle sets bit 1 like a plain one.
  Exact any(&document, G(ab), G(ac));
  document.Accept(any, false);
  EXPECT_EQ(any.GetFound().lock(), last);
  // Bits 1 (first forward only), 3 (both) and 0 (neither).
  EXPECT_EQ(any.GetOrientationMask(), 0b1011);
  EXPECT_NE(both, nullptr);
}

}  // namespace
