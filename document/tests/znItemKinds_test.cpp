// The item kinds: the kind each item answers, the kind and family tests and casts made from the
// list against the classes themselves, and the family visits' fallbacks.
#include "document/items/znItemKinds.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "document/items/znAnnotation.h"
#include "document/items/znCoordinateMeasure.h"
#include "document/items/znDistanceAnnotation.h"
#include "document/items/znDistanceConstraint.h"
#include "document/items/znDistanceMeasure.h"
#include "document/items/znItemCast.h"
#include "document/items/znSystemVariableDistance.h"
#include "document/items/znTempIncidence.h"
#include "document/tests/support/FakeItem.h"
#include "document/tests/support/QuantityFigure.h"
#include "document/tests/support/TestAttachedItem.h"

namespace znItemKinds_test {

// One target of the tests: Is, As and AsPtr for a class, beside what the class itself says.
struct Target {
  // Must be spelled as in the sets of expected names in the cases, because the two are matched as
  // text.
  const char* name;
  bool (*is)(const znItem&);
  // Answers the address of the T part as a plain pointer, so results for different classes can be
  // compared. Call it only on an item that is a T: in a debug build As asserts this.
  const void* (*as)(const znItem&);
  const void* (*asPtr)(const znItem*);
  // The yardstick for the other three: dynamic_cast asks the class hierarchy itself and does not
  // depend on the list of kinds.
  const void* (*byClass)(const znItem*);
};
// The lambdas capture nothing and so convert to plain function pointers, which lets targets for
// unrelated classes sit in one vector.
template <class T>
Target Of(const char* name) {
  return {name, [](const znItem& item) { return Is<T>(item); },
          [](const znItem& item) -> const void* { return &As<T>(item); },
          [](const znItem* item) -> const void* { return AsPtr<T>(item); },
          [](const znItem* item) -> const void* { return dynamic_cast<const T*>(item); }};
}

class ItemKinds : public QuantityFigure {
 protected:
  // Mixes single kinds, families such as Line and Distance, and the mixins SymbolicResult and
  // Annotation. Each item is tried against the whole list, so a class added here also needs its
  // name in the set of each case that derives from it.
  const std::vector<Target> targets = {
      Of<znItem>("Item"),
      Of<znPoint>("Point"),
      Of<znLine>("Line"),
      Of<znLineSegment>("LineSegment"),
      Of<znVector>("Vector"),
      Of<znCircle>("Circle"),
      Of<znIncidence>("Incidence"),
      Of<znTempIncidence>("TempIncidence"),
      Of<znAttachedItem>("AttachedItem"),
      Of<znQuantityItem>("QuantityItem"),
      Of<znDistance>("Distance"),
      Of<znDistanceMeasure>("DistanceMeasure"),
      Of<znSystemVariableDistance>("SystemVariableDistance"),
      Of<znItemSymbolicResult>("SymbolicResult"),
      Of<znAnnotation>("Annotation"),
  };
};

TEST_F(ItemKinds, EachItemIsItsKindAndItsFamiliesAndHasItsMixins) {
  const auto p = Point(0, 0), q = Point(3, 4), r = Point(1, 5);
  const auto segment = Segment(p, q);
  const auto vector =
      Add<znVector>(Engine().add_vector(q->GetGeometry().Get(), r->GetGeometry().Get(), false));
  const auto circle =
      Add<znCircle>(Engine().add_circle(p->GetGeometry().Get(), r->GetGeometry().Get(), false));
  const auto measure = AddMeasure<znDistanceMeasure>(p, q, 0);
  const auto constraint = AddItem(std::make_shared<znDistanceConstraint>(
      Engine().add_distance(p->GetGeometry().Get(), r->GetGeometry().Get(), Real(5)), p, r));
  const auto annotation =
      AddItem(std::make_shared<znDistanceAnnotation>(q, r, MUIObjectPtr(CEString(L"d"))));
  // This item and the three after it are not added to the document; the kind and the casts are
  // asked of the object alone.
  const auto hidden =
      std::make_shared<znSystemVariableDistance>(p, q, SymScalar(L"s", ZQReal(5), true));
  // An empty geometry pointer is enough, as nothing in this test reads the geometry.
  const auto hover = std::make_shared<znTempIncidence>(gobject_ptr(), s_line());
  const auto fake = std::make_shared<FakeItem>(znItemClass::other);
  const auto attached = std::make_shared<TestAttachedItem>();
  const struct {
    std::shared_ptr<znItem> item;
    znItemKind kind;
    std::set<std::string> is;
  } cases[] = {
      {p, znItemKind::Point, {"Point"}},
      {segment, znItemKind::LineSegment, {"Line", "LineSegment"}},
      // A vector is a segment by class, though its visit does not fall back to the segment's.
      {vector, znItemKind::Vector, {"Line", "LineSegment", "Vector"}},
      {circle, znItemKind::Circle, {"Circle"}},
      {measure,
       znItemKind::DistanceMeasure,
       {"AttachedItem", "QuantityItem", "Distance", "DistanceMeasure", "SymbolicResult"}},
      {constraint, znItemKind::DistanceConstraint, {"AttachedItem", "QuantityItem", "Distance"}},
      {annotation,
       znItemKind::DistanceAnnotation,
       {"AttachedItem", "QuantityItem", "Distance", "Annotation"}},
      // Items that take another kind's visit, or none, name their own kind.
      {hidden,
       znItemKind::SystemVariableDistance,
       {"AttachedItem", "QuantityItem", "Distance", "SystemVariableDistance"}},
      {hover, znItemKind::TempIncidence, {"Incidence", "TempIncidence"}},
      // Stand-ins outside the list answer as their classes do.
      {fake, znItemKind::Item, {}},
      {attached, znItemKind::Item, {"AttachedItem"}},
  };
  for (const auto& c : cases) {
    const znItem& item = *c.item;
    SCOPED_TRACE(znItemKinds::NameOf(c.kind));
    EXPECT_EQ(item.GetItemKind(), c.kind);
    for (const Target& target : targets) {
      // Item is expected of all cases and is therefore left out of their sets. The fake item, with
      // an empty set, must match Item and nothing else.
      const bool expected = target.name == std::string("Item") || c.is.count(target.name) > 0;
      EXPECT_EQ(target.is(item), expected) << target.name;
      // The tests and casts agree with the class hierarchy, mixins included.
      EXPECT_EQ(target.byClass(&item) != nullptr, expected) << target.name;
      // Comparing addresses also covers the negative cases, where both sides must be null. For a
      // mixin it checks that the cast lands on that part of the object, which may lie at another
      // address than the item.
      EXPECT_EQ(target.asPtr(&item), target.byClass(&item)) << target.name;
      // As has no null answer for an item of another kind, so it is tried only where the cast is
      // expected to hold.
      if (expected) {
        EXPECT_EQ(target.as(item), target.byClass(&item)) << target.name;
      }
    }
  }
  // The cast gives the null a type, so that the form taking a raw pointer is chosen.
  EXPECT_FALSE(Is<znPoint>(static_cast<const znItem*>(nullptr)));
  EXPECT_EQ(AsPtr<znPoint>(static_cast<znItem*>(nullptr)), nullptr);
}

TEST_F(ItemKinds, TheSharedCastSharesTheItemAndKeepsItsConstness) {
  const std::shared_ptr<znItem> measure =
      AddMeasure<znDistanceMeasure>(Point(0, 0), Point(1, 0), 0);
  // Taken as a starting value because the document may own the item too, so only the difference is
  // meaningful.
  const long before = measure.use_count();
  const std::shared_ptr<znDistance> distance = AsPtr<znDistance>(measure);
  ASSERT_TRUE(distance);
  EXPECT_EQ(measure.use_count(), before + 1);
  EXPECT_EQ(distance.get(), dynamic_cast<znDistance*>(measure.get()));
  const std::shared_ptr<znItemSymbolicResult> result = AsPtr<znItemSymbolicResult>(measure);
  EXPECT_EQ(result.get(), dynamic_cast<znItemSymbolicResult*>(measure.get()));
  EXPECT_FALSE(AsPtr<znPoint>(measure));
  // Two owners were added, distance and result. The failed cast to a point in between must not
  // leave a third behind.
  EXPECT_EQ(measure.use_count(), before + 2);
  const std::shared_ptr<const znItem> held = measure;
  // A pointer to a const item yields a pointer to a const measure, so the cast cannot be used to
  // gain write access.
  const std::shared_ptr<const znDistanceMeasure> same = AsPtr<znDistanceMeasure>(held);
  EXPECT_EQ(same.get(), distance.get());
  // An empty shared pointer gives an empty one back instead of being dereferenced.
  EXPECT_FALSE(AsPtr<znPoint>(std::shared_ptr<znItem>()));
}

// A visitor overriding only some family visits: each item reaches the nearest one on its chain.
TEST_F(ItemKinds, AFamilysVisitSeesTheKindsThatDoNotOverrideTheirOwn) {
  struct Families : znItemVisitor {
    void VisitItem(znItem&, const znItemHandle&) override { seen.push_back("Item"); }
    void VisitAttachedItem(znAttachedItem&, const znItemHandle&) override {
      seen.push_back("AttachedItem");
    }
    void VisitDistance(znDistance&, const znItemHandle&) override { seen.push_back("Distance"); }
    void VisitDistanceMeasure(znDistanceMeasure&, const znItemHandle&) override {
      seen.push_back("DistanceMeasure");
    }
    void VisitLine(znLine&, const znItemHandle&) override { seen.push_back("Line"); }
    // Filled in the order of the visits, one name for each item accepted.
    std::vector<std::string> seen;
  } families;
  const auto p = Point(0, 0), q = Point(3, 4), r = Point(1, 5);
  const std::shared_ptr<znItem> items[] = {
      p,
      Segment(p, q),
      Add<znVector>(Engine().add_vector(q->GetGeometry().Get(), r->GetGeometry().Get(), false)),
      AddMeasure<znDistanceMeasure>(p, q, 0),
      AddItem(std::make_shared<znDistanceAnnotation>(q, r, MUIObjectPtr(CEString(L"d")))),
      AddMeasure<znCoordinateMeasure>(p, 0),
      std::make_shared<TestAttachedItem>(),
  };
  for (const auto& item : items) item->Accept(families, item);
  EXPECT_EQ(families.seen, (std::vector<std::string>{"Item", "Line", "Item", "DistanceMeasure",
                                                     "Distance", "AttachedItem", "Item"}));
}

#ifndef NDEBUG
TEST_F(ItemKinds, AsOnAnItemOfAnotherKindStopsADebugBuild) {
  // The threadsafe style runs the test binary afresh for the dying child instead of going on from
  // a bare fork, which matters if other threads are running.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto p = Point(0, 0);
  const znItem& item = *p;
  // The expected text is a regular expression, hence the escaped parentheses. The first check asks
  // for another kind, the second for a mixin the point does not have.
  EXPECT_DEATH(As<znCircle>(item), "assertion failed: Is<T>\\(item\\)");
  EXPECT_DEATH(As<znItemSymbolicResult>(item), "assertion failed: Is<T>\\(item\\)");
}
#endif

}  // namespace znItemKinds_test
