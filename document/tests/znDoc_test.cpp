// The document: its engine and handlers, the update and undo scopes with the resolve cycle,
// item lookups, the selection questions, and hiding, showing and pinning.
#include "document/znDoc.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>

#include "document/edit/znDocAddScope.h"
#include "document/model/znDocUndo.h"
#include "document/tests/support/DocFigure.h"
#include "document/tests/support/FakeItem.h"
#include "document/znDocSuspendUpdates.h"
#include "toolkit/tests/support/RecordingScreenServices.h"

namespace {

// Drives a document through its scopes and commands and reads the effects from counters and lists:
// solveCount, storedSteps, and what the test view has received. A znDocResolveConstraints lock
// puts the solve off to the end of the outermost lock, and a znDocUndo scope does the same for the
// stored step. znDocAddScope leads to both, and after a failed solve its step stays open until the
// view releases the conflict. The counters run on, so a test settles its figure or resets them
// before the part it measures.
class DocumentTest : public DocFigure {
 protected:
  // Adds the distance to the engine only. No document item stands for it unless the caller wraps
  // the returned object in one.
  gobject_ptr Distance(const std::shared_ptr<znPoint>& p, const std::shared_ptr<znPoint>& q,
                       double length) {
    return Engine().add_distance(p->GetGeometry().Get(), q->GetGeometry().Get(), Real(length));
  }
  // Four points with five of their six distances, solved: the sixth, d to c, over-determines
  // them.
  std::array<std::shared_ptr<znPoint>, 4> FiveOfSixDistances() {
    // The positions already satisfy the five lengths: a, b and c form a 3-4-5 triangle, and d at
    // (1, 2) is sqrt(5) from a and sqrt(13) from b. The distance left out, from d to c, is
    // sqrt(10).
    const auto a = Point(0, 0), b = Point(4, 0), c = Point(4, 3), d = Point(1, 2);
    Distance(a, b, 4);
    Distance(b, c, 3);
    Distance(c, a, 5);
    Distance(d, a, std::sqrt(5.0));
    Distance(d, b, std::sqrt(13.0));
    Settle();
    return {a, b, c, d};
  }
};

TEST_F(DocumentTest, OneEngineWithItsHandlersUntilTheContentsAreCleared) {
  figure_engine* engine = document.GetEngine();
  ASSERT_NE(engine, nullptr);
  EXPECT_EQ(document.GetEngine(), engine);
  ASSERT_NE(engine->object_creation_handler(), nullptr);
  EXPECT_NE(engine->variable_change_handler(), nullptr);
  ZQObjectCreationHandler* handler = engine->object_creation_handler();
  document.GetEngine();
  EXPECT_EQ(engine->object_creation_handler(), handler);  // not installed again
  const auto p = Point(1, 2);
  document.ClearContents();
  // Read from the field on purpose: GetEngine would make a new engine and hide that the old one is
  // gone.
  EXPECT_EQ(document.engine, nullptr);
  EXPECT_EQ(document.itemSet->Size(), 0u);
  figure_engine* fresh = document.GetEngine();
  ASSERT_NE(fresh, nullptr);
  int objects = 0;
  fresh->objects().for_each([&objects](gobject&) { ++objects; });
  EXPECT_EQ(objects, 0);
  EXPECT_NE(fresh->object_creation_handler(), nullptr);
}

TEST_F(DocumentTest, OneSolveAndOneViewUpdatePerOutermostLockHoweverDeep) {
  Point(0, 0);
  Settle();
  for (int depth : {1, 2, 5, 40}) {
    document.solveCount = 0;
    view.updates = 0;
    {
      std::vector<std::unique_ptr<znDocResolveConstraints>> locks;
      for (int i = 0; i < depth; ++i)
        locks.push_back(std::make_unique<znDocResolveConstraints>(&document));
      for (int i = 0; i < depth; ++i) {
        // Inner ones end in any order but the outermost count ends last.
        locks.pop_back();
        // With depth 2 the first pop leaves the count at 0 and the second brings it to 1. A solve
        // for an inner lock would show up here at once, not just in the total.
        EXPECT_EQ(document.solveCount, i + 1 == depth ? 1 : 0);
      }
    }
    EXPECT_EQ(document.solveCount, 1) << depth;
    EXPECT_EQ(view.updates, 1) << depth;
    EXPECT_EQ(document.resolveLevel, 0);
  }
  // Ending more often than opened does nothing.
  document.EndResolve();
  EXPECT_EQ(document.resolveLevel, 0);
  EXPECT_EQ(view.updates, 1);
}

TEST_F(DocumentTest, OnlyTheOutermostUndoScopeStoresAStepUnderItsName) {
  {
    znDocUndo outer(&document, "Outer");
    {
      znDocUndo inner(&document, "Inner");
      // A scope stores nothing unless its discard flag is set to 0, which is how a command says
      // that it changed something. The scope named "Nothing" below leaves the flag alone.
      inner.discard = 0;
    }
    outer.discard = 0;
  }
  // The first command also stores the base state, under its own name.
  EXPECT_EQ(document.storedSteps, (std::vector<wxString>{"Outer", "Outer"}));
  { znDocUndo unchanged(&document, "Nothing"); }
  EXPECT_EQ(document.storedSteps.size(), 2u);
  {
    znDocUndo abandoned(&document, "Abandoned");
    abandoned.discard = 0;
    // The request outweighs the discard flag cleared just above: the scope changed something and
    // still stores no step.
    abandoned.RequestRollBack();
    // Declared after the undo scope, so it is destroyed first. Its end therefore comes while the
    // roll-back request still stands, and that is what makes it skip the solve.
    znDocResolveConstraints lock(&document);
    document.solveCount = 0;
  }
  // The roll-back skips the solve and stores nothing.
  EXPECT_EQ(document.solveCount, 0);
  // The end of the scope takes the request back. If it stayed set, later locks would go on
  // skipping their solves.
  EXPECT_FALSE(document.rollBackRequested);
  EXPECT_EQ(document.storedSteps.size(), 2u);
  EXPECT_EQ(document.undoLevel, 0);
}

TEST_F(DocumentTest, SuspensionSilencesResolveResultsAndRecompute) {
  Point(0, 0);
  Settle();
  {
    znDocSuspendUpdates suspend(&document);
    // Suspensions are counted, so they can be nested, and the count must be back at 0 when both
    // have ended.
    znDocSuspendUpdates nested(&document);
    document.MarkResultsDirty();
    // The mark is dropped while updates are suspended. Whoever needs the results afterwards has to
    // mark them again.
    EXPECT_FALSE(document.resultsDirty);
    EXPECT_FALSE(document.Recompute(true));
    { znDocResolveConstraints lock(&document); }
    EXPECT_EQ(document.solveCount, 0);
  }
  EXPECT_EQ(document.suspendCount, 0);
  // A separate switch from the suspension count: it alone is enough to keep results from being
  // marked.
  document.resultsSuspended = true;
  document.MarkResultsDirty();
  EXPECT_FALSE(document.resultsDirty);
  document.resultsSuspended = false;
  document.MarkResultsDirty();
  EXPECT_TRUE(document.resultsDirty);
  { znDocResolveConstraints lock(&document); }
  EXPECT_EQ(document.solveCount, 1);
  EXPECT_FALSE(document.resultsDirty);
}

TEST_F(DocumentTest, AFailedSolveAfterAnAddKeepsItsStepOpenUntilTheViewReleasesTheReport) {
  const auto [a, b, c, d] = FiveOfSixDistances();
  {
    znDocAddScope add(&document.AddEditContext(), "Add Distance");
    // sqrt(10) is the length d to c already has, so the numbers do not contradict each other. The
    // solve fails because the sixth distance is one too many for four points.
    add.Added(Add<FakeConstraint>(Distance(d, c, std::sqrt(10.0))));
  }
  ASSERT_NE(view.conflict, nullptr);
  // The report has passed from the document to the view, and from here on the view decides when
  // the step ends.
  EXPECT_EQ(document.pendingReport, nullptr);
  // The add scope is gone, yet its level is still counted. That open level is what the next
  // command nests into.
  EXPECT_EQ(document.undoLevel, 1);
  EXPECT_TRUE(document.storedSteps.empty());
  {
    // A second command meanwhile belongs to the same step.
    znDocUndo other(&document, "Other");
    other.discard = 0;
  }
  EXPECT_TRUE(document.storedSteps.empty());
  // Releasing the report closes the level left open, and the step is stored under the name of the
  // add, not of the command that came in between.
  view.ReleaseConflict();
  EXPECT_EQ(document.undoLevel, 0);
  EXPECT_EQ(document.storedSteps, (std::vector<wxString>{"Add Distance"}));
}

TEST_F(DocumentTest, ASolvedAddReleasesItsReportAndStoresItsStep) {
  // The points start 3 apart and are asked to be 1 apart, so the solve has real work and still
  // succeeds.
  const auto a = Point(0, 0), b = Point(3, 0);
  Settle();
  {
    znDocAddScope add(&document.AddEditContext(), "Add Distance");
    add.Added(Add<FakeConstraint>(
        Engine().add_distance(a->GetGeometry().Get(), b->GetGeometry().Get(), Real(1))));
  }
  EXPECT_EQ(view.conflict, nullptr);
  EXPECT_EQ(document.pendingReport, nullptr);
  EXPECT_EQ(document.undoLevel, 0);
  EXPECT_EQ(document.storedSteps, (std::vector<wxString>{"Add Distance"}));
  EXPECT_EQ(document.solveCount, 1);
}

TEST_F(DocumentTest, ManagersAreAskedInListOrderOnlyWhenAskedTo) {
  const auto p = Point(0, 0);
  // An engine object without a document item, so a lookup that does not ask the managers has
  // nothing to return for it.
  const gobject_ptr unbound = Engine().add_point_xy(Real(1), Real(1), false);
  RecordingManager second;
  second.own = std::make_shared<znPoint>(unbound);
  // The list keeps a plain pointer to a local object. It must be taken out again at the end of the
  // test, before second is destroyed.
  document.itemManagers.push_back(&second);
  EXPECT_EQ(document.FindItem(p->GetGeometry().Get(), true).lock(), p);
  // p is found through its own item, so no manager is asked even though the call allows it.
  EXPECT_EQ(manager.lookups + second.lookups, 0);
  EXPECT_TRUE(document.FindItem(unbound.Get(), false).expired());
  EXPECT_EQ(manager.lookups + second.lookups, 0);
  EXPECT_EQ(document.FindItem(unbound.Get(), true).lock(), second.own);
  // The first manager was asked and had no answer, then the second was asked. That gives one
  // lookup each.
  EXPECT_EQ(manager.lookups, 1);
  EXPECT_EQ(second.lookups, 1);
  // The first manager with an answer wins.
  manager.own = p;
  EXPECT_EQ(document.CreateItemLookup()->Lookup(unbound.Get()).lock(), p);
  // Still 1: once the first manager answers, the search ends before it reaches the second.
  EXPECT_EQ(second.lookups, 1);
  document.itemManagers.pop_back();
}

TEST_F(DocumentTest, SelectionQuestionsFollowThePriorityOrderAndTheSegmentsEnds) {
  const auto a = Point(0, 0), b = Point(2, 0), c = Point(1, 3);
  const auto ab = Segment(a, b), bc = Segment(b, c);
  Settle();
  const auto select = [&](std::list<znItemHandle> items) {
    document.SetItemsSelected(items, true, true);
    document.OnSelectionChanged();
  };
  znItemHandle x, y, z;
  select({});
  EXPECT_FALSE(document.GetSingleSelected(x));
  EXPECT_FALSE(document.GetSelectedPair(x, y));
  // One selected segment counts as a pair of points, its start and its end, but does not make a
  // triple.
  select({ab});
  ASSERT_TRUE(document.GetSelectedPair(x, y));
  EXPECT_EQ(x.lock(), a);
  EXPECT_EQ(y.lock(), b);
  EXPECT_FALSE(document.GetSelectedTriple(x, y, z));
  // Segments come before points in priority order: the segment's ends take its place first.
  select({c, ab});
  ASSERT_TRUE(document.GetSelectedTriple(x, y, z));
  EXPECT_EQ(x.lock(), a);
  EXPECT_EQ(y.lock(), b);
  EXPECT_EQ(z.lock(), c);
  select({ab, bc});
  // Two segments pass as a pair. They do not pass as a triple, although they share b and so touch
  // just three points.
  EXPECT_TRUE(document.GetSelectedPair(x, y));
  EXPECT_FALSE(document.GetSelectedTriple(x, y, z));
  select({a, b, c});
  ASSERT_TRUE(document.GetSelectedTriple(x, y, z));
  EXPECT_EQ(x.lock(), a);
  EXPECT_EQ(z.lock(), c);
  EXPECT_TRUE(document.FindLabelForPoint(a).expired());
}

TEST_F(DocumentTest, SelectAllCountsHiddenItemsAndClearingResetsEveryHighlight) {
  const auto a = Point(0, 0), b = Point(2, 0);
  const auto ab = Segment(a, b);
  Settle();
  document.SetItemHidden(b, true);
  document.SelectAll();
  // The segment and both points, with b counted although it is hidden.
  EXPECT_EQ(document.GetSelectionCount(), 3);
  // Two highlights are written straight into the items and one goes through the document. Clearing
  // must reset them all to -1, whatever their value.
  a->highlight = 13;
  ab->highlight = 2;
  document.HighlightItems({b}, 5);
  EXPECT_EQ(b->highlight, 5);
  document.ClearSelection();
  EXPECT_EQ(document.GetSelectionCount(), 0);
  for (const auto& item : std::vector<std::shared_ptr<znItem>>{a, b, ab})
    EXPECT_EQ(item->highlight, -1);
}

// Each add clears the selection, so a clear after which nothing was marked visits no item; each
// kind of mark made since, or an item entering marked, makes the next clear walk again.
TEST_F(DocumentTest, AClearWithNothingMarkedSinceTheLastVisitsNoItemAndEveryMarkIsCleared) {
  // Clearing calls SetSelected on the items it walks over, so this item, which is never marked
  // itself, shows whether a walk took place.
  struct Counted : FakeItem {
    Counted() : FakeItem(znItemClass::other) {}
    void SetSelected(bool selected) override {
      ++visits;
      FakeItem::SetSelected(selected);
    }
    int visits = 0;
  };
  const auto p = Point(0, 0), q = Point(2, 0);
  const auto pq = Segment(p, q);
  const auto counted = std::make_shared<Counted>();
  document.AddItem(counted);
  Settle();
  std::shared_ptr<znItem> entered;
  const struct {
    const char* mark;
    std::function<void()> set;
    std::function<bool()> cleared;
  } marks[] = {
      {"a point selected", [&] { p->SetSelected(true); }, [&] { return !p->IsSelected(); }},
      {"a highlight", [&] { pq->highlight = 13; }, [&] { return pq->highlight == -1; }},
      {"a selection then another", [&] { q->SetSelected(true), pq->SetSelected(true); },
       [&] { return !q->IsSelected() && !pq->IsSelected(); }},
      {"an item entering selected",
       [&] {
         const gobject_ptr object = Engine().add_point_xy(Real(5), Real(5), false);
         // Flagged before the item is made, so the item is already selected when it enters the
         // document and no later SetSelected call announces it.
         object->set_c(gobject::c_flagged, true);
         entered = document.AddItem(std::make_shared<FakeItem>(znItemClass::point, object));
       },
       [&] { return !entered->IsSelected(); }},
  };
  // Brings the document to the state each round starts from: nothing marked since the last clear.
  document.ClearSelection();
  for (const auto& mark : marks) {
    SCOPED_TRACE(mark.mark);
    counted->visits = 0;
    document.ClearSelection();
    EXPECT_EQ(counted->visits, 0) << "nothing marked since the last clear";
    mark.set();
    document.ClearSelection();
    EXPECT_TRUE(mark.cleared());
    // One walk clears all marks, also in the round that selects two items.
    EXPECT_EQ(counted->visits, 1);
    EXPECT_EQ(document.GetSelectionCount(), 0);
  }
}

TEST_F(DocumentTest, HidingAndShowingOneItemStoreAStepOnlyWhenItChanges) {
  const auto p = Point(0, 0);
  Settle();
  struct Step {
    bool hide;
    int answer;
    std::size_t steps;
  };
  // The answer is the number of items changed and the steps add up over the rows. Hiding gives 1
  // and one step, hiding again 0 and still one, showing 1 and two, showing again 0 and still two.
  const Step steps[] = {{true, 1, 1}, {true, 0, 1}, {false, 1, 2}, {false, 0, 2}};
  for (const Step& s : steps) {
    EXPECT_EQ(document.SetItemHidden(p, s.hide), s.answer);
    EXPECT_EQ(document.storedSteps.size(), s.steps);
    EXPECT_EQ(p->displayProperties.GetVisible(p->GetDisplayCategory()), !s.hide);
  }
  EXPECT_EQ(document.storedSteps.back(), "Show Item");
  // A second item object over the same geometry, not added to the document, is accepted too. An
  // empty handle changes nothing and answers 0.
  EXPECT_EQ(document.SetItemHidden(std::make_shared<znPoint>(p->GetGeometry()), true), 1);
  EXPECT_EQ(document.SetItemHidden(znItemHandle(), true), 0);
}

TEST_F(DocumentTest, HidingTheSelectionHidesTheVisibleOnesAndAlwaysClearsIt) {
  const auto a = Point(0, 0), b = Point(1, 0), c = Point(2, 0);
  Settle();
  document.SetItemsSelected({a, b, c}, true, true);
  document.OnSelectionChanged();
  EXPECT_TRUE(document.SetSelectedItemsHidden(true));
  EXPECT_EQ(document.storedSteps.back(), "Hide Selected Items");
  EXPECT_EQ(document.GetSelectionCount(), 0);
  for (const auto& p : {a, b, c}) EXPECT_FALSE(p->displayProperties.GetVisible(0));
  const std::size_t stored = document.storedSteps.size();
  document.SetItemsSelected({a, b, c}, true, true);
  document.OnSelectionChanged();
  // All three are hidden already, so nothing changes and no step is stored, but the selection is
  // cleared all the same.
  EXPECT_FALSE(document.SetSelectedItemsHidden(true));
  EXPECT_EQ(document.storedSteps.size(), stored);
  EXPECT_EQ(document.GetSelectionCount(), 0);
}

TEST_F(DocumentTest, HidingTheAxesChangesNeitherModifiedStateNorHistory) {
  const auto xAxis =
      std::make_shared<znLineAxis>(Engine().add_line(Real(0), Real(1), Real(0), false), 0);
  const auto yAxis =
      std::make_shared<znLineAxis>(Engine().add_line(Real(1), Real(0), Real(0), false), 1);
  document.AddItem(xAxis);
  document.AddItem(yAxis);
  Settle();
  document.HideAxes(true);
  EXPECT_FALSE(document.IsModified());
  EXPECT_TRUE(document.storedSteps.empty());
  // The view is still told once, since the picture changed even though the history did not.
  EXPECT_EQ(view.updates, 1);
  EXPECT_FALSE(xAxis->displayProperties.GetVisible(xAxis->GetDisplayCategory()));
  document.HideAxes(true);
  EXPECT_EQ(view.updates, 1);  // nothing changed
  // Shown items leave the axes hidden.
  EXPECT_FALSE(document.ShowHiddenItems());
  EXPECT_FALSE(yAxis->displayProperties.GetVisible(yAxis->GetDisplayCategory()));
  // Set beforehand to show the other direction: changing the axes must not clear a modified state
  // that was already there.
  document.Modify(true);
  document.HideAxes(false);
  EXPECT_TRUE(document.IsModified());
}

TEST_F(DocumentTest, ShowingHiddenItemsLeavesThoseHiddenByTheirCategory) {
  const auto own = Point(0, 0), byCategory = Point(1, 0), shown = Point(2, 0);
  Settle();
  own->displayProperties.SetVisible(false);
  const int category = byCategory->GetDisplayCategory();
  // The default visibility belongs to the class and not to one item or document, so the old value
  // is kept and put back at the end. Otherwise later tests would find this category hidden.
  const bool before = znDisplayProperties().GetVisible(category);
  znDisplayProperties::SetDefaultVisible(false, category);
  EXPECT_TRUE(document.ShowHiddenItems());
  // Showing removes the item's own setting and does not write "visible" into it, so the item
  // follows its category again.
  EXPECT_FALSE(own->displayProperties.IsSet(znDisplayPropertyMask{DP_VISIBLE}));
  EXPECT_FALSE(byCategory->displayProperties.IsSet(znDisplayPropertyMask{DP_VISIBLE}));
  EXPECT_EQ(document.storedSteps.back(), "Show Hidden Items");
  const std::size_t stored = document.storedSteps.size();
  EXPECT_FALSE(document.ShowHiddenItems());  // none hidden by its own record any more
  EXPECT_EQ(document.storedSteps.size(), stored);
  znDisplayProperties::SetDefaultVisible(before, category);
  EXPECT_TRUE(shown->displayProperties.GetVisible(category));
}

TEST_F(DocumentTest, PinningTwiceReturnsToTheOldStateWithTwoSteps) {
  const auto p = Point(0, 0);
  Settle();
  const bool pinned = p->displayProperties.GetPinned(p->GetDisplayCategory());
  EXPECT_TRUE(document.TogglePinned(p));
  EXPECT_EQ(p->displayProperties.GetPinned(p->GetDisplayCategory()), !pinned);
  EXPECT_TRUE(document.TogglePinned(p));
  EXPECT_EQ(p->displayProperties.GetPinned(p->GetDisplayCategory()), pinned);
  // Only the last two entries are compared, so steps stored earlier do not matter.
  const std::vector<wxString> last(document.storedSteps.end() - 2, document.storedSteps.end());
  EXPECT_EQ(last, (std::vector<wxString>{"Pin item", "Unpin item"}));
  EXPECT_FALSE(document.TogglePinned(znItemHandle()));
}

TEST_F(DocumentTest, ClosingAModifiedDocumentAsksThroughTheScreenServices) {
  ScopedScreenRecorder screen;
  document.Modify(true);
  // The recorder answers in place of a message box. Cancel must stop the closing, while No lets it
  // go on and drops the modified state without saving.
  screen->messageAnswer = wxCANCEL;
  EXPECT_FALSE(document.OnSaveModified());
  screen->messageAnswer = wxNO;
  EXPECT_TRUE(document.OnSaveModified());
  EXPECT_FALSE(document.IsModified());
  EXPECT_EQ(screen->messages.size(), 2u);
  EXPECT_TRUE(document.OnSaveModified());  // not modified: no question
  EXPECT_EQ(screen->messages.size(), 2u);
}

}  // namespace

namespace {

TEST_F(DocumentTest, ReplanningTellsAnOverDeterminedFigureAndActivatesEveryObject) {
  const auto [a, b, c, d] = FiveOfSixDistances();
  EXPECT_FALSE(document.Replan());
  const gobject_ptr extra = Distance(d, c, std::sqrt(10.0));
  ASSERT_TRUE(extra);
  // Two objects are made inactive by hand, the redundant distance and a plain point, to tell apart
  // what the two ways of replanning do with them.
  extra->set_d(gobject::d_inactive, true);
  a->GetGeometry()->set_d(gobject::d_inactive, true);
  {
    znDocSuspendUpdates suspend(&document);
    // While updates are suspended the answer is false even for this over-determined figure, so
    // false does not prove here that the plan is good.
    EXPECT_FALSE(document.Replan());
    EXPECT_FALSE(document.Recompute(true));
  }
  EXPECT_TRUE(document.Replan());
  // Replan reports the over-determined figure but leaves the extra distance inactive.
  // ReplanAndActivateAll gives the same answer and wakes every object, which the count below
  // confirms.
  EXPECT_TRUE(extra->is_inactive());
  EXPECT_TRUE(document.ReplanAndActivateAll());
  int inactive = 0;
  Engine().objects().for_each([&inactive](gobject& o) { inactive += o.is_inactive() ? 1 : 0; });
  EXPECT_EQ(inactive, 0);
  // An undetermined plan stops the recomputation before it solves.
  document.solveCount = 0;
  EXPECT_FALSE(document.Recompute(true));
  EXPECT_EQ(document.solveCount, 0);
}

TEST_F(DocumentTest, VariableChangesAndFrameMovesReachTheFirstViewAsQueuedEvents) {
  Point(0, 0);
  Settle();
  // Delivers what building the figure has queued, so that the codes recorded later come from the
  // one update below.
  view.Pump();
  view.variableCodes.clear();
  Engine().update_variables(true);
  EXPECT_TRUE(view.variableCodes.empty());  // queued, not sent
  view.Pump();
  EXPECT_EQ(view.variableCodes, std::vector<int>{ZQVariableChangeHandler::kBindingsRebuilt});
  document.OnFrameChanged(transform::scaling_about(ZQReal(5), s_point(1, 2)));
  view.Pump();
  ASSERT_EQ(view.frameScales.size(), 1u);
  // The view gets the scale of the transform, here 5. The point it scales about does not enter
  // this check.
  EXPECT_NEAR(view.frameScales.front().value, 5.0, 1e-9);
  // Without a view nothing is queued anywhere.
  znDoc alone;
  alone.GetEngine()->update_variables(true);
  EXPECT_EQ(alone.GetFirstView(), nullptr);
}

}  // namespace
