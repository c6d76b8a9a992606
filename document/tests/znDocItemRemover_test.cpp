// Removing items: dependants leave with what they depend on, each reported once; only what was
// asked for leaves; the scopes of a removal nest in the caller's.
#include "document/edit/znDocItemRemover.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "document/model/znDocUndo.h"
#include "document/tests/support/DocFigure.h"

namespace {

class RemoverTest : public DocFigure {
 protected:
  void SetUp() override {
    a = Point(0, 0), b = Point(2, 0), c = Point(1, 3), d = Point(5, 5);
    ab = Segment(a, b), bc = Segment(b, c), cd = Segment(c, d), da = Segment(d, a);
    circle =
        Add<znCircle>(Engine().add_circle(b->GetGeometry().Get(), c->GetGeometry().Get(), false));
    Settle();
  }
  void Select(const std::list<znItemHandle>& items) {
    document.SetItemsSelected(items, true, true);
    document.OnSelectionChanged();
  }
  int Reports(const std::shared_ptr<znItem>& item) const {
    return static_cast<int>(std::count(manager.removed.begin(), manager.removed.end(), item.get()));
  }

  std::shared_ptr<znPoint> a, b, c, d;
  // The engine drops an end point whose last segment goes: every point keeps a second one.
  std::shared_ptr<znLineSegment> ab, bc, cd, da;
  std::shared_ptr<znCircle> circle;
};

TEST_F(RemoverTest, ARemovedPointTakesItsDependantsEachReportedOnce) {
  Select({b});
  document.RemoveSelectedItems();
  for (const std::shared_ptr<znItem>& gone :
       {std::shared_ptr<znItem>(b), std::shared_ptr<znItem>(ab), std::shared_ptr<znItem>(bc),
        std::shared_ptr<znItem>(circle)}) {
    EXPECT_FALSE(Alive(gone));
    EXPECT_EQ(Reports(gone), 1);
    EXPECT_TRUE(document.FindItem(gone->GetGeometry().Get(), false).expired());
  }
  for (const std::shared_ptr<znItem>& kept :
       {std::shared_ptr<znItem>(a), std::shared_ptr<znItem>(c), std::shared_ptr<znItem>(d),
        std::shared_ptr<znItem>(cd), std::shared_ptr<znItem>(da)}) {
    EXPECT_TRUE(Alive(kept)) << kept->GetTypeName();
    EXPECT_EQ(Reports(kept), 0);
  }
  EXPECT_EQ(manager.selectedBefore, 1u);
  EXPECT_EQ(manager.afterCalls, 1);
  EXPECT_TRUE(document.IsModified());
  EXPECT_EQ(document.storedSteps, (std::vector<wxString>{"Remove Items"}));
  EXPECT_EQ(document.solveCount, 1);
  EXPECT_EQ(document.GetSelectionCount(), 0);
  EXPECT_EQ(document.undoLevel + document.resolveLevel, 0);
}

TEST_F(RemoverTest, RemovingAnEmptySelectionStoresNothingAndLeavesTheDocumentUnmodified) {
  Select({});
  document.RemoveSelectedItems();
  EXPECT_TRUE(document.storedSteps.empty());
  EXPECT_FALSE(document.IsModified());
  EXPECT_EQ(document.itemSet->Size(), 9u);
  EXPECT_TRUE(document.itemRemover.expired());
}

TEST_F(RemoverTest, RemovingOneItemLeavesTheSelectedOnesInPlaceAndSelected) {
  Select({a, ab, c});
  document.GetItemRemover()->RemoveItem(d, true);
  EXPECT_FALSE(Alive(d));
  EXPECT_FALSE(Alive(cd));
  EXPECT_FALSE(Alive(da));
  for (const std::shared_ptr<znItem>& kept :
       {std::shared_ptr<znItem>(a), std::shared_ptr<znItem>(ab), std::shared_ptr<znItem>(c)}) {
    EXPECT_TRUE(Alive(kept));
    EXPECT_TRUE(kept->IsSelected());
  }
  EXPECT_EQ(document.GetSelectionCount(), 3);
}

TEST_F(RemoverTest, AnEngineRemovalInsideACommandNestsInItsScopes) {
  Select({a, ab, c});
  {
    znDocUndo command(&document, "Command");
    znDocResolveConstraints lock(&document);
    Engine().remove_object(d->GetGeometry().Get(), Engine().object_creation_handler(), false);
    // The remover made for the notification has gone, but nothing is solved or stored yet.
    EXPECT_TRUE(document.itemRemover.expired());
    EXPECT_FALSE(Alive(d));
    EXPECT_FALSE(Alive(cd));
    EXPECT_EQ(document.solveCount, 0);
    EXPECT_TRUE(document.storedSteps.empty());
  }
  EXPECT_EQ(document.solveCount, 1);
  // The drop set no step of its own: the command, which changed nothing itself, stores none.
  EXPECT_TRUE(document.storedSteps.empty());
  EXPECT_TRUE(document.IsModified());
  for (const std::shared_ptr<znItem>& kept :
       {std::shared_ptr<znItem>(a), std::shared_ptr<znItem>(ab), std::shared_ptr<znItem>(c)})
    EXPECT_TRUE(kept->IsSelected());
  EXPECT_EQ(document.GetSelectionCount(), 3);
}

TEST_F(RemoverTest, ItemsWithoutAnObjectLeaveTheSetDirectly) {
  const auto loose = std::make_shared<FakeConstraint>(gobject_ptr());
  document.AddItem(loose);
  const auto twin = std::make_shared<znPoint>(a->GetGeometry());
  document.AddItem(twin);
  {
    const auto remover = document.GetItemRemover();
    EXPECT_EQ(document.GetItemRemover(), remover);  // one live remover
    remover->RemoveItem(loose, true);
    // A second item of an object the engine still holds leaves only when told so.
    remover->RemoveItem(twin, false);
  }
  EXPECT_FALSE(Alive(loose));
  EXPECT_FALSE(Alive(twin));
  EXPECT_FALSE(Alive(a));  // the object went through the engine with its item
  EXPECT_EQ(document.storedSteps, (std::vector<wxString>{"Remove Items"}));
}

// A way of taking a point out of the figure.
struct RemovalRoute {
  const char* name;
  void (*remove)(znDoc& document, const znItemHandle& point);
};

class RemovalRouteTest : public RemoverTest, public ::testing::WithParamInterface<RemovalRoute> {};

TEST_P(RemovalRouteTest, AMeasureOnTheRemovedPointLeavesBothOrders) {
  const auto measure = document.AddDistanceMeasure(d, a, 0, nullptr, nullptr, false);
  ASSERT_TRUE(measure);
  // Only the document holds the point and its sides.
  const znItemHandle point = d;
  d.reset();
  cd.reset();
  da.reset();
  GetParam().remove(document, point);
  EXPECT_TRUE(point.expired());
  EXPECT_FALSE(document.itemSet->priorityMap.Contains(measure.get()));
  EXPECT_FALSE(document.itemSet->drawOrder.Contains(measure.get()));
  EXPECT_EQ(document.itemSet->drawOrder.Size(), document.itemSet->Size());
  EXPECT_EQ(Reports(measure), 1);
}

// A tool or a caller may still hold the point when its removal ends: the measure leaves all the
// same, or it keeps a place in the drawing order that the next save writes.
TEST_P(RemovalRouteTest, AMeasureLeavesWithItsPointWhileACallerStillHoldsThePoint) {
  const auto measure = document.AddDistanceMeasure(d, a, 0, nullptr, nullptr, false);
  ASSERT_TRUE(measure);
  const std::shared_ptr<znPoint> held = d;
  GetParam().remove(document, held);
  EXPECT_FALSE(document.itemSet->priorityMap.Contains(held.get()));
  EXPECT_FALSE(document.itemSet->priorityMap.Contains(measure.get()));
  EXPECT_FALSE(document.itemSet->drawOrder.Contains(measure.get()));
  EXPECT_EQ(document.itemSet->drawOrder.Size(), document.itemSet->Size());
  EXPECT_EQ(Reports(measure), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Routes, RemovalRouteTest,
    ::testing::Values(RemovalRoute{"Selection",
                                   [](znDoc& document, const znItemHandle& point) {
                                     document.SetItemsSelected({point}, true, true);
                                     document.OnSelectionChanged();
                                     document.RemoveSelectedItems();
                                   }},
                      RemovalRoute{"OneItem",
                                   [](znDoc& document, const znItemHandle& point) {
                                     document.GetItemRemover()->RemoveItem(point, true);
                                   }},
                      RemovalRoute{"EngineInsideACommand",
                                   [](znDoc& document, const znItemHandle& point) {
                                     znDocUndo command(&document, "Command");
                                     const gobject_ptr object = point.lock()->GetGeometry();
                                     figure_engine& engine = *document.GetEngine();
                                     engine.remove_object(object.Get(),
                                                          engine.object_creation_handler(), false);
                                   }}),
    [](const ::testing::TestParamInfo<RemovalRoute>& route) { return route.param.name; });

}  // namespace
