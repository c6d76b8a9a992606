// The selection capabilities: a segment stands for its two ends, an existing relation between
// two lines takes the relations between them away, an equal item takes its command away, and a
// second query without a change answers the same without computing again.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "document/items/tqAngleQuadrant.h"
#include "document/items/znDisplayDefaults.h"
#include "document/results/znValueObject.h"
#include "document/tests/support/DocFigure.h"
#include "engine/nodes/SymScalar.h"
#include "geometry/mechanics/znSpringDamperActuatorParams.h"

namespace {

class SelectionCapabilitiesTest : public DocFigure {
 protected:
  znSelectionCapabilities Select(std::initializer_list<std::shared_ptr<znItem>> items) {
    std::list<znItemHandle> handles(items.begin(), items.end());
    document.SetItemsSelected(handles, true, true);
    document.OnSelectionChanged();
    return document.GetSelectionCapabilities();
  }
  static znValuePtr Length(double v) {
    return MakeValueObject(SymExpression(SymScalar(ZQReal(v))));
  }
};

TEST_F(SelectionCapabilitiesTest, ASegmentStandsForItsEnds) {
  const auto a = Point(0, 0), b = Point(3, 0), c = Point(0, 4);
  const auto ab = Segment(a, b);
  Segment(a, c);
  Settle();
  const znSelectionCapabilities ends = Select({a, b});
  const znSelectionCapabilities segment = Select({ab});
  for (int bit : {19, 20, 21}) {
    EXPECT_TRUE(ends.Has(bit)) << bit;
    EXPECT_EQ(segment.Has(bit), ends.Has(bit)) << bit;
  }
  // A constraint between the ends takes the command away from the segment too.
  ASSERT_NE(document.AddDistanceConstraint(a, b, Length(3)), nullptr);
  EXPECT_FALSE(Select({ab}).Has(20));
  EXPECT_FALSE(Select({b, a}).Has(20));
  EXPECT_TRUE(Select({ab}).Has(21));
  // Nothing selected: no measure, constraint or annotation.
  const znSelectionCapabilities none = Select({});
  for (int bit = 0; bit < znSelectionCapabilities::kBits; ++bit)
    if (bit != 54) {
      EXPECT_FALSE(none.Has(bit)) << bit;
    }
}

TEST_F(SelectionCapabilitiesTest, AnAngleBetweenTwoLinesTakesTheirOtherRelationsAway) {
  const auto a = Point(0, 0), b = Point(3, 0), c = Point(1, 4), d = Point(5, 1);
  const auto ab = Segment(a, b), cd = Segment(c, d);
  Settle();
  const znSelectionCapabilities free = Select({ab, cd});
  for (int bit : {3, 45, 47}) EXPECT_TRUE(free.Has(bit)) << bit;
  ASSERT_NE(document.AddPerpendicularConstraint(ab, cd), nullptr);
  const znSelectionCapabilities held = Select({ab, cd});
  for (int bit : {3, 20, 45, 47}) EXPECT_FALSE(held.Has(bit)) << bit;
  // Measures and marks stay on offer.
  EXPECT_TRUE(held.Has(4));
  EXPECT_TRUE(held.Has(0));
}

// Each mechanics input is offered once per object, pair or relation: the add takes its bit away
// from that selection and from no other.
TEST_F(SelectionCapabilitiesTest, AMechanicsInputTakesItsOwnBitAwayFromItsObject) {
  const bool ownTable = !znDisplayDefaults::Exists();
  if (ownTable) znDisplayDefaults::Create();
  const auto a = Point(0, 0), b = Point(3, 0), c = Point(0, 4);
  const auto ab = Segment(a, b), ac = Segment(a, c);
  Settle();
  const auto distance = document.AddDistanceConstraint(b, c, Length(5));
  ASSERT_NE(distance, nullptr);
  znSpringDamperActuatorParams spring;
  spring.SetSpring(SymScalar(ZQReal(3)), SymScalar(ZQReal(1)), true);
  struct Case {
    const char* name;
    std::vector<std::shared_ptr<znItem>> selection;
    int bit;
    std::function<std::shared_ptr<znItem>()> add;
  };
  const std::vector<Case> cases = {
      {"torque", {ab}, 35, [&] { return document.AddAppliedTorque(ab, Length(1)); }},
      {"mass", {a}, 36, [&] { return document.AddMass(a, Length(1)); }},
      {"moment", {ab}, 37, [&] { return document.AddMoment(ab, Length(1)); }},
      {"spring", {a, b}, 38, [&] { return document.AddSpringDamperActuator(a, b, spring); }},
      {"velocity",
       {distance},
       39,
       [&] { return document.AddVelocityAcceleration(distance, Length(0), Length(0)); }},
  };
  const auto selected = [&](const Case& k) {
    std::list<znItemHandle> handles(k.selection.begin(), k.selection.end());
    document.SetItemsSelected(handles, true, true);
    document.OnSelectionChanged();
    return document.GetSelectionCapabilities();
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    ASSERT_TRUE(selected(k).Has(k.bit));
    ASSERT_NE(k.add(), nullptr);
    EXPECT_FALSE(selected(k).Has(k.bit));
  }
  // The segment's ends stand for it, in either order; other objects keep their offers.
  EXPECT_FALSE(Select({ab}).Has(38));
  EXPECT_FALSE(Select({b, a}).Has(38));
  EXPECT_TRUE(Select({ac}).Has(38));
  EXPECT_TRUE(Select({ac}).Has(35));
  EXPECT_TRUE(Select({ac}).Has(37));
  EXPECT_TRUE(Select({b}).Has(36));
  // A line pair is a pair too; a point offers no torque and a line no mass.
  EXPECT_TRUE(Select({ab, ac}).Has(38));
  EXPECT_FALSE(Select({c}).Has(35));
  EXPECT_FALSE(Select({ac}).Has(36));
  if (ownTable) znDisplayDefaults::Free();
}

TEST_F(SelectionCapabilitiesTest, ASecondQueryWithoutAChangeComputesNothing) {
  const auto a = Point(0, 0), b = Point(3, 0);
  Settle();
  const znSelectionCapabilities first = Select({a, b});
  ASSERT_TRUE(first.Has(20));
  EXPECT_FALSE(first.stale);
  // A stray bit in the kept record shows whether the next query computed again.
  document.capabilities.Set(66);
  EXPECT_TRUE(document.GetSelectionCapabilities().Has(66));
  document.OnSelectionChanged();
  EXPECT_FALSE(document.GetSelectionCapabilities().Has(66));
  EXPECT_FALSE(znSelectionCapabilities().Has(67));
  EXPECT_FALSE(znSelectionCapabilities().Has(-1));
}

}  // namespace
