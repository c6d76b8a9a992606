// The selection capabilities as a table of figures, selections and bits, and the bits against
// the adds: a set bit's add makes a new item in one step, a bit cleared by an equal item gets
// that item back.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "document/items/tqAngleQuadrant.h"
#include "document/items/znSpringDamperActuator.h"
#include "document/tests/support/PendulumFigure.h"
#include "engine/nodes/SymScalar.h"
#include "geometry/mechanics/SpringDamperActuator.h"

namespace znDocSelectionCapabilityTable_test {

// Builds small figures, selects items in them and checks which capability bits are set, mostly
// before and after an add that should use a bit up. Selections go through one helper, which
// notifies the document before reading the bits. The table tests keep one document for all their
// rows, so items made by earlier rows are still there when later rows are checked, and a row's bit
// must survive them.
class SelectionCapabilityTableTest : public PendulumFigure {
 protected:
  // Replaces the whole selection. OnSelectionChanged has to come before the query, because the
  // document otherwise answers from its kept record and an add made since the last query would not
  // show.
  znSelectionCapabilities Select(const std::vector<std::shared_ptr<znItem>>& items) {
    document.SetItemsSelected(std::list<znItemHandle>(items.begin(), items.end()), true, true);
    document.OnSelectionChanged();
    const znSelectionCapabilities bits = document.GetSelectionCapabilities();
    // Mapped but never set by the computation.
    EXPECT_FALSE(bits.Has(26));
    EXPECT_FALSE(bits.Has(34));
    return bits;
  }
  std::shared_ptr<znItem> At(double x, double y) {
    return document.AddPoint(s_point(ZQReal(x), ZQReal(y)), 0, ZQReal(0));
  }
};

TEST_F(SelectionCapabilityTableTest, FourQuadrantsMeasuredTakeTheAngleMeasureAway) {
  // Both segments pass through the origin and reach past it on each side, so they form four real
  // quadrants.
  const auto ab = document.AddLineSegment(At(-4, -1), At(4, 1));
  const auto cd = document.AddLineSegment(At(-1, -4), At(1, 4));
  ASSERT_TRUE(ab && cd);
  int added = 0;
  // The two flags give the four quadrants one by one. The bit is checked before each add, so it
  // must still be set after one, two and three measures and clear only after the fourth.
  for (const bool first : {false, true})
    for (const bool second : {false, true}) {
      EXPECT_TRUE(Select({ab, cd}).Has(4)) << added;
      ASSERT_TRUE(document.AddAngleMeasure(tqAngleQuadrant(first, second, false), ab, cd, 0,
                                           nullptr, nullptr, false));
      ++added;
    }
  EXPECT_FALSE(Select({ab, cd}).Has(4));
  // Bisector and the rest stay.
  EXPECT_TRUE(Select({ab, cd}).Has(1));
}

TEST_F(SelectionCapabilityTableTest, APointOnALineWhoseCrossingsWithTheCircleExistIsNotJoined) {
  const auto segment = document.AddLineSegment(At(-5, 0), At(5, 0));
  // This circle has radius 3 and meets the segment at (-3,0) and (3,0).
  const auto circle = document.AddCircle(At(0, 0), At(0, 3));
  const auto other = document.AddCircle(At(20, 20), At(20, 22));
  ASSERT_TRUE(segment && circle && other);
  ASSERT_TRUE(document.AddIntersection(segment, circle));
  // Each call can make one crossing, so the second is for the one still left. The assertion after
  // it confirms that none remains, which the cleared bits below depend on.
  document.AddIntersection(segment, circle);
  ASSERT_FALSE(document.CanAddIntersection(segment->GetGeometry(), circle->GetGeometry()));
  // The point starts off the segment at height 0.5, and the incidence puts it on the line. Joining
  // it to the circle as well would make it a crossing that already exists.
  const auto p = At(1, 0.5);
  ASSERT_TRUE(document.AddIncidence(p, segment));
  EXPECT_FALSE(Select({p, circle}).Has(27));
  // The other circle, radius 2 around (20,20), is nowhere near the segment as drawn, yet the bit
  // stays set: lying apart does not withdraw the offer.
  EXPECT_TRUE(Select({p, other}).Has(27));
  // No crossing left to make either.
  EXPECT_FALSE(Select({segment, circle}).Has(28));
  EXPECT_TRUE(Select({segment, other}).Has(28));
}

TEST_F(SelectionCapabilityTableTest, ArcsAndNgonsAreMeasuredAlongAndNotTransformed) {
  const auto centre = At(0, 0);
  const auto circle = document.AddCircle(centre, At(3, 0));
  ASSERT_TRUE(circle);
  const auto arc = document.AddArc(circle, ZQReal(0), ZQReal(1.5), nullptr, nullptr);
  ASSERT_TRUE(arc);
  const znSelectionCapabilities arcBits = Select({arc});
  EXPECT_TRUE(arcBits.Has(19));
  EXPECT_TRUE(arcBits.Has(21));
  // Bit 20 is the distance constraint and bit 21 the distance measure, so an arc can be measured
  // but not constrained this way.
  EXPECT_FALSE(arcBits.Has(20));
  const auto segment = document.AddLineSegment(At(5, 5), At(7, 6));
  const auto ngon = document.AddNGon(At(10, 0), At(12, 0), SymScalar(ZQReal(5)));
  ASSERT_TRUE(segment && ngon);
  struct Case {
    const char* name;
    std::vector<std::shared_ptr<znItem>> items;
    bool transformable;
  };
  // The mixed row shows that one arc is enough to take the transform bits from a selection whose
  // segment alone has them.
  for (const Case& c :
       {Case{"segment", {segment}, true}, Case{"arc", {arc}, false},
        Case{"segment and arc", {segment, arc}, false}, Case{"n-gon", {ngon}, false}}) {
    const znSelectionCapabilities bits = Select(c.items);
    for (int bit : {15, 57, 58, 62}) EXPECT_EQ(bits.Has(bit), c.transformable) << c.name << bit;
  }
}

// Each measure and constraint bit against its add on the same selection.
TEST_F(SelectionCapabilityTableTest, TheBitsAgreeWithTheAdds) {
  // Most values in the rows below fit these coordinates: a and b are 5 apart, the circle's radius
  // is 2, the arrow runs (2,1), and the last segment climbs 2 over 12, a slope of 1/6. The
  // perpendicular row is an exception, since ab and cd are not drawn at a right angle.
  const auto a = At(0, 0), b = At(3, 4), c = At(6, 1), d = At(2, 7);
  const auto ab = document.AddLineSegment(a, b);
  const auto cd = document.AddLineSegment(c, d);
  const auto circle = document.AddCircle(c, At(8, 1));
  const auto arrow = document.AddVector(At(-3, -3), At(-1, -2));
  const auto free = At(9, 9);
  const auto segment = document.AddLineSegment(At(-6, 8), At(6, 10));
  ASSERT_TRUE(ab && cd && circle && arrow && segment);
  using Add = std::function<std::shared_ptr<znItem>()>;
  struct Case {
    int bit;
    std::vector<std::shared_ptr<znItem>> selection;
    Add add;
  };
  // Shared by both calls of the angle row, so the repeated add asks for the same quadrant and must
  // get the same measure back.
  const tqAngleQuadrant quadrant(false, false, false);
  const std::vector<Case> cases = {
      {21, {a, b}, [&] { return document.AddDistanceMeasure(a, b, 0, nullptr, nullptr, false); }},
      {20, {a, b}, [&] { return document.AddDistanceConstraint(a, b, Number(5)); }},
      {14, {c}, [&] { return document.AddCoordinateMeasure(c, 0, nullptr, nullptr, false); }},
      {13, {d}, [&] { return document.AddCoordinateConstraint(d, Pair(2, 7)); }},
      {9,
       {circle},
       [&] { return document.AddCircleRadiusMeasure(circle, 0, nullptr, nullptr, false); }},
      {8, {circle}, [&] { return document.AddCircleRadiusConstraint(circle, Number(2)); }},
      {5, {circle}, [&] { return document.AddAreaMeasure(circle, 0); }},
      {18, {cd}, [&] { return document.AddDirectionMeasure(cd, 1, 0, nullptr, nullptr, false); }},
      {17, {segment}, [&] { return document.AddDirectionConstraint(segment, 0, Number(1.0 / 6)); }},
      {4,
       {ab, cd},
       [&] { return document.AddAngleMeasure(quadrant, ab, cd, 0, nullptr, nullptr, false); }},
      {66,
       {arrow},
       [&] { return document.AddCoefficientMeasure(arrow, 0, nullptr, nullptr, false); }},
      {65, {arrow}, [&] { return document.AddCoefficientConstraint(arrow, Pair(2, 1)); }},
      {27, {free, segment}, [&] { return document.AddIncidence(free, segment); }},
      {47, {ab, cd}, [&] { return document.AddPerpendicularConstraint(ab, cd); }},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE("bit " + std::to_string(row.bit));
    ASSERT_TRUE(Select(row.selection).Has(row.bit));
    const std::size_t before = document.itemSet->Size();
    // Cleared for each row so that the count of one below covers this add alone.
    document.storedSteps.clear();
    const std::shared_ptr<znItem> made = row.add();
    ASSERT_TRUE(made);
    EXPECT_GT(document.itemSet->Size(), before);
    EXPECT_EQ(document.storedSteps.size(), 1u);
    // The equal item now takes the bit away, and its add answers that item.
    // The angle measure's other three quadrants are still free.
    EXPECT_EQ(Select(row.selection).Has(row.bit), row.bit == 4);
    // Counted again because the first add enlarged the set. The repeated add must return the very
    // same item and leave this size unchanged.
    const std::size_t after = document.itemSet->Size();
    EXPECT_EQ(row.add(), made);
    EXPECT_EQ(document.itemSet->Size(), after);
  }
}

// A mechanics input is offered once per object (a spring once per pair).
TEST_F(SelectionCapabilityTableTest, EachMechanicsInputIsOfferedUntilItActs) {
  const auto a = At(0, 0), b = At(3, 4);
  const auto segment = document.AddLineSegment(At(-6, 8), At(6, 10));
  ASSERT_TRUE(segment);
  // Row 39 selects this constraint itself, not the points it joins.
  const auto apart = document.AddDistanceConstraint(a, b, Number(5));
  ASSERT_TRUE(apart);
  znSpringDamperActuatorParams spring;
  spring.SetSpring(Real(5), Real(2), true);
  using Add = std::function<std::shared_ptr<znItem>()>;
  struct Case {
    int bit;
    std::vector<std::shared_ptr<znItem>> selection;
    Add add;
  };
  // Order matters to what is proved: the moment and the torque share a segment, and the spring's
  // pair includes the point that already has a mass. Each later bit must still be set, so one
  // input may not use up another's offer.
  const std::vector<Case> cases = {
      {36, {a}, [&] { return document.AddMass(a, Number(2)); }},
      {37, {segment}, [&] { return document.AddMoment(segment, Number(1)); }},
      {35, {segment}, [&] { return document.AddAppliedTorque(segment, Number(1)); }},
      {38, {a, b}, [&] { return document.AddSpringDamperActuator(a, b, spring); }},
      {39, {apart}, [&] { return document.AddVelocityAcceleration(apart, Number(1), Number(0)); }},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE("bit " + std::to_string(row.bit));
    ASSERT_TRUE(Select(row.selection).Has(row.bit));
    ASSERT_TRUE(row.add());
    EXPECT_FALSE(Select(row.selection).Has(row.bit));
  }
}

}  // namespace znDocSelectionCapabilityTable_test
