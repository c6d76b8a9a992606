// The item set: priority order, lookup by object, drawing order with its arrangement and sort,
// and the dropping of orphans.
#include "document/model/znDocItemSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "document/tests/support/FakeItem.h"
#include "document/tests/support/ItemFigure.h"
#include "document/tests/support/TestAttachedItem.h"

namespace {

using ItemSetTest = ItemFigure;

std::shared_ptr<FakeItem> Fake(znItemClass itemClass, int tag, gobject_ptr object = {}) {
  return std::make_shared<FakeItem>(itemClass, std::move(object), tag);
}

std::vector<int> Visit(znDocItemSet& set, int order) {
  TagRecorder recorder;
  set.Accept(recorder, order);
  return recorder.tags;
}

std::vector<int> DrawTags(const znDocItemSet& set) {
  std::vector<int> tags;
  for (const auto& entry : set.drawOrder.Entries())
    tags.push_back(static_cast<FakeItem&>(*entry).tag);
  return tags;
}

TEST(ItemSetOrder, PriorityIsClassDescendingThenCreationWhateverTheAddingOrder) {
  const znItemClass classes[] = {znItemClass::point,      znItemClass::line_like,
                                 znItemClass::constraint, znItemClass::measure,
                                 znItemClass::annotation, znItemClass::other,
                                 znItemClass::line_axis};
  std::mt19937 random(46);
  for (int round = 0; round < 40; ++round) {
    znDocItemSet set;
    std::vector<std::tuple<int, int, int>> expected;  // -class, creation, tag
    const int count = 1 + static_cast<int>(random() % 30);
    for (int i = 0; i < count; ++i) {
      const znItemClass c = classes[random() % std::size(classes)];
      set.Add(Fake(c, 1000 + i));
      expected.emplace_back(-static_cast<int>(c), i, 1000 + i);
    }
    std::sort(expected.begin(), expected.end());
    std::vector<int> tags;
    for (const auto& e : expected) tags.push_back(std::get<2>(e));
    EXPECT_EQ(Visit(set, 0), tags);
    // The drawing order is the adding order, top down the reverse.
    std::vector<int> added(count);
    for (int i = 0; i < count; ++i) added[i] = 1000 + i;
    EXPECT_EQ(Visit(set, 1), added);
    std::reverse(added.begin(), added.end());
    EXPECT_EQ(Visit(set, 2), added);
    EXPECT_TRUE(Visit(set, 3).empty());
    EXPECT_TRUE(Visit(set, -1).empty());
  }
}

TEST_F(ItemSetTest, LookupKeepsTheFirstItemOfAnObjectAndItemsWithoutOneStillCount) {
  znDocItemSet set;
  const gobject_ptr a = Point(0, 0);
  const auto first = Fake(znItemClass::point, 1, a);
  const auto second = Fake(znItemClass::point, 2, a);
  const auto loose = Fake(znItemClass::other, 3);
  EXPECT_TRUE(set.Add(first));
  EXPECT_FALSE(set.Add(second));
  EXPECT_FALSE(set.Add(loose));
  EXPECT_FALSE(set.Add(nullptr));
  EXPECT_EQ(set.FindByObject(a.Get()).lock(), first);
  EXPECT_TRUE(set.FindByObject(nullptr).expired());
  EXPECT_EQ(Visit(set, 0), (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(Visit(set, 1), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(set.FindShared(loose.get()), loose);
  // Removing the second leaves the first's entry; removing the first clears it.
  set.Remove(second);
  EXPECT_EQ(set.FindByObject(a.Get()).lock(), first);
  set.Remove(first);
  EXPECT_TRUE(set.FindByObject(a.Get()).expired());
  EXPECT_EQ(set.FindShared(first.get()), nullptr);
  EXPECT_FALSE(set.Remove(nullptr));
}

TEST(ItemSetOrder, AnchorsPlaceNewItemsBelowThemOrAtTheTop) {
  znDocItemSet set;
  const auto a = Fake(znItemClass::point, 1), b = Fake(znItemClass::point, 2);
  const auto gone = Fake(znItemClass::point, 3);
  set.Add(a);
  set.Add(b);
  set.Add(gone);
  set.Remove(gone);
  set.Add(Fake(znItemClass::point, 4), b);
  set.Add(Fake(znItemClass::point, 5), gone);
  set.AddBeforeAny(Fake(znItemClass::point, 6), {gone.get(), b.get(), a.get()});
  set.AddBeforeAny(Fake(znItemClass::point, 7), {gone.get()});
  // The first entry holding any anchor wins, whatever the anchors' order.
  EXPECT_EQ(DrawTags(set), (std::vector<int>{6, 1, 4, 2, 5, 7}));
}

// On random orders, with anchors near the top, the bottom and the middle, repeated, gone or
// removed, each item lands above the first entry of any anchor, as a walk from the bottom
// would place it.
TEST(ItemSetOrder, AnchorsAnywhereInALongOrderPlaceAsTheWalkFromTheBottom) {
  std::mt19937 random(54);
  znDocItemSet set;
  std::vector<std::shared_ptr<FakeItem>> items;
  std::vector<int> expected;
  for (int tag = 0; tag < 400; ++tag) {
    auto item = Fake(znItemClass::point, tag);
    std::vector<const znItem*> anchors;
    if (!items.empty() && tag % 4 != 0) {
      std::uniform_int_distribution<std::size_t> pick(0, items.size() - 1);
      for (int k = 0; k < 1 + tag % 3; ++k) anchors.push_back(items[pick(random)].get());
      if (tag % 5 == 0) anchors.push_back(anchors.front());
      if (tag % 7 == 0) anchors.push_back(nullptr);
    }
    std::size_t at = expected.size();
    for (std::size_t i = 0; i < expected.size() && at == expected.size(); ++i)
      for (const znItem* anchor : anchors)
        if (anchor && static_cast<const FakeItem*>(anchor)->tag == expected[i]) at = i;
    expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(at), tag);
    set.AddBeforeAny(item, anchors);
    items.push_back(item);
    if (tag % 50 == 49) {
      // One leaves: its entries go, and it is asked for as an anchor no more.
      const auto leaving = items[items.size() / 2];
      set.Remove(leaving);
      expected.erase(std::find(expected.begin(), expected.end(), leaving->tag));
      items.erase(items.begin() + static_cast<std::ptrdiff_t>(items.size() / 2));
    }
  }
  EXPECT_EQ(DrawTags(set), expected);
}

// Many items placed at one spot, at the bottom and at the top, moved, arranged and sorted in
// between, land where a plain list of tags puts them: the order holds however crowded one
// place of it becomes.
TEST(ItemSetOrder, CrowdedPlacesKeepTheOrderThroughMovesAndSorts) {
  znDocItemSet set;
  std::vector<std::shared_ptr<FakeItem>> items;
  std::vector<int> expected;
  const auto place = [&](int tag, const std::shared_ptr<FakeItem>& anchor) {
    auto item = Fake(znItemClass::point, tag);
    const auto at =
        anchor ? std::find(expected.begin(), expected.end(), anchor->tag) : expected.end();
    expected.insert(at, tag);
    set.AddBeforeAny(item, {anchor.get()});
    items.push_back(item);
  };
  for (int tag = 0; tag < 10; ++tag) place(tag, nullptr);
  const auto middle = items[5], bottom = items[0];
  int tag = 10;
  for (int round = 0; round < 3; ++round) {
    // Each new item goes just below the middle one, squeezing the same gap again and again.
    for (int k = 0; k < 80; ++k) place(tag++, middle);
    // Below the bottom one, which stays the anchor.
    for (int k = 0; k < 40; ++k) place(tag++, bottom);
    // Sent to the back one after another: each becomes the new bottom.
    for (int k = 0; k < 40; ++k) {
      place(tag++, nullptr);
      set.Arrange({items.back()}, 2);
      expected.pop_back();
      expected.insert(expected.begin(), items.back()->tag);
    }
    // The item one below the middle, stepped back, changes place with its lower neighbour.
    auto at = std::find(expected.begin(), expected.end(), middle->tag) - 1;
    ASSERT_NE(at, expected.begin());
    const int stepped = *at;
    for (const auto& item : items)
      if (item->tag == stepped) set.Arrange({item}, 3);
    std::iter_swap(at, at - 1);
    ASSERT_EQ(DrawTags(set), expected) << round;
  }
  // A sort by descending tag, then more items squeezed under the middle one.
  std::unordered_map<const znItem*, std::int64_t> indexes;
  for (const auto& item : items) indexes[item.get()] = -item->tag;
  set.SortDrawOrder(indexes);
  std::sort(expected.begin(), expected.end(), std::greater<int>());
  for (int k = 0; k < 80; ++k) place(tag++, middle);
  EXPECT_EQ(DrawTags(set), expected);
}

TEST(ItemSetOrder, OrphansLeaveOnlyTheContainerWalked) {
  znDocItemSet set;
  const auto orphan = Fake(znItemClass::annotation, 1);
  std::weak_ptr<znItem> watch = orphan;
  set.Add(orphan);
  set.Add(Fake(znItemClass::point, 2));
  orphan->orphaned = true;
  FakeItem* raw = orphan.get();
  { const auto keep = orphan; }
  EXPECT_EQ(Visit(set, 0), (std::vector<int>{2}));
  EXPECT_FALSE(set.priorityMap.Contains(raw));
  EXPECT_TRUE(set.drawOrder.Contains(raw));
  EXPECT_EQ(Visit(set, 2), (std::vector<int>{2}));
  EXPECT_FALSE(set.drawOrder.Contains(raw));
  EXPECT_FALSE(watch.expired());  // the test still holds it
}

// A walk for the result-bearing items alone visits none of the fakes while no held item can be
// orphaned; an orphan, or an attached item whose parent the set does not hold, makes it the
// walk of every item, which drops the orphans as the whole walk does.
TEST(ItemSetOrder, AResultWalkIsTheWholeWalkWhileAnOrphanMayBeHeld) {
  struct Case {
    const char* what;
    bool orphan;
    bool parentHeld;
    bool parentRemoved;
    std::vector<int> visited;
    std::size_t left;
  };
  const Case kCases[] = {
      {"no orphan and every parent held", false, true, false, {}, 3},
      {"an orphan held", true, true, false, {1, 0}, 2},
      {"a parent not held", false, false, false, {1, 2}, 2},
      {"a parent removed and gone", false, true, true, {2}, 1},
  };
  for (const Case& c : kCases) {
    znDocItemSet set;
    auto parent = std::shared_ptr<znItem>(Fake(znItemClass::point, 0));
    if (c.parentHeld) set.Add(parent);
    auto fake = Fake(znItemClass::annotation, 2);
    fake->orphaned = c.orphan;
    set.Add(fake);
    auto attached = std::make_shared<TestAttachedItem>(
        std::initializer_list<std::shared_ptr<znItem>>{parent}, nullptr);
    set.Add(attached);
    if (c.parentRemoved) {
      set.Remove(parent);
      parent.reset();
    }
    struct Recorder : znItemVisitor {
      void VisitItem(znItem& item, const znItemHandle&) override {
        const auto* fake = dynamic_cast<FakeItem*>(&item);
        visited.push_back(fake ? fake->tag : 1);
      }
      std::vector<int> visited;
    } recorder;
    set.AcceptResults(recorder);
    EXPECT_EQ(recorder.visited, c.visited) << c.what;
    EXPECT_EQ(set.Size(), c.left) << c.what;
  }
}

// Removes the items of given tags from the set when it visits the item of a trigger tag.
class RemovingVisitor : public znItemVisitor {
 public:
  RemovingVisitor(znDocItemSet& set, int trigger, std::vector<std::shared_ptr<FakeItem>> doomed)
      : set_(set), trigger_(trigger), doomed_(std::move(doomed)) {}
  void VisitItem(znItem& item, const znItemHandle&) override {
    const int tag = static_cast<FakeItem&>(item).tag;
    visited.push_back(tag);
    if (tag == trigger_)
      for (const auto& d : doomed_) set_.Remove(d);
  }
  std::vector<int> visited;

 private:
  znDocItemSet& set_;
  int trigger_;
  std::vector<std::shared_ptr<FakeItem>> doomed_;
};

TEST(ItemSetOrder, AVisitMayRemoveItemsItHasNotReachedOrTheOneItIsOn) {
  struct Case {
    int trigger;
    std::vector<int> doomed;
    std::vector<int> visited;
  };
  const Case cases[] = {
      {0, {1}, {0, 2, 3}},       {1, {1}, {0, 1, 2, 3}},          {1, {1, 2, 3}, {0, 1}},
      {2, {0, 1}, {0, 1, 2, 3}}, {3, {0, 1, 2, 3}, {0, 1, 2, 3}},
  };
  for (const Case& c : cases) {
    znDocItemSet set;
    std::vector<std::shared_ptr<FakeItem>> items;
    for (int i = 0; i < 4; ++i) set.Add(items.emplace_back(Fake(znItemClass::point, i)));
    std::vector<std::shared_ptr<FakeItem>> doomed;
    for (int tag : c.doomed) doomed.push_back(items[tag]);
    RemovingVisitor visitor(set, c.trigger, doomed);
    // Only the set's own references: a removed item dies during the walk.
    items.clear();
    set.Accept(visitor, 0);
    EXPECT_EQ(visitor.visited, c.visited) << c.trigger;
    EXPECT_EQ(set.Size(), 4 - c.doomed.size());
  }
}

// Changes the set once, from inside the visit of the first item the walk reaches.
class ChangingVisitor : public znItemVisitor {
 public:
  explicit ChangingVisitor(std::function<void()> change) : change_(std::move(change)) {}
  void VisitItem(znItem& item, const znItemHandle&) override {
    visited.push_back(static_cast<FakeItem&>(item).tag);
    if (change_) std::exchange(change_, nullptr)();
  }
  std::vector<int> visited;

 private:
  std::function<void()> change_;
};

// The item of the tag the drawing order holds.
std::shared_ptr<znItem> Tagged(const znDocItemSet& set, int tag) {
  for (const auto& entry : set.drawOrder.Entries())
    if (static_cast<FakeItem&>(*entry).tag == tag) return entry;
  return nullptr;
}

// A walk in drawing order visits the order as it stood when the walk began, whatever its visits
// change; the next walk, either way up, visits the order as changed.
TEST(ItemSetOrder, ADrawingWalkSeesTheOrderItBeganWithAndTheNextTheChangedOne) {
  const std::pair<const char*, std::function<void(znDocItemSet&)>> changes[] = {
      {"remove", [](znDocItemSet& s) { s.Remove(Tagged(s, 2)), s.Remove(Tagged(s, 0)); }},
      {"add", [](znDocItemSet& s) { s.Add(Fake(znItemClass::point, 9)); }},
      {"add below", [](znDocItemSet& s) { s.Add(Fake(znItemClass::point, 8), Tagged(s, 1)); }},
      {"arrange",
       [](znDocItemSet& s) {
         s.Arrange({Tagged(s, 0), Tagged(s, 2)}, 0);
       }},
      {"move", [](znDocItemSet& s) { s.drawOrder.MoveBy(Tagged(s, 1).get(), 1); }},
      {"sort",
       [](znDocItemSet& s) {
         s.SortDrawOrder(
             {{Tagged(s, 0).get(), 3}, {Tagged(s, 1).get(), 2}, {Tagged(s, 3).get(), -1}});
       }},
      {"clear", [](znDocItemSet& s) { s.Clear(); }},
  };
  for (const auto& [name, change] : changes)
    for (const int order : {1, 2}) {
      znDocItemSet set;
      // Only the set holds the items: those the change removes must outlive the walk.
      for (int i = 0; i < 4; ++i) set.Add(Fake(znItemClass::point, i));
      std::vector<int> began = DrawTags(set);
      if (order == 2) std::reverse(began.begin(), began.end());
      // A walk before the change, as a paint's measuring pass is before its drawing pass.
      EXPECT_EQ(Visit(set, order), began) << name;
      ChangingVisitor visitor([&set, &change = change] { change(set); });
      set.Accept(visitor, order);
      EXPECT_EQ(visitor.visited, began) << name << " " << order;
      std::vector<int> changed = DrawTags(set);
      EXPECT_EQ(Visit(set, 1), changed) << name;
      std::reverse(changed.begin(), changed.end());
      EXPECT_EQ(Visit(set, 2), changed) << name;
    }
}

struct ArrangeCase {
  std::vector<int> before;
  std::vector<int> moved;
  int mode;
  std::vector<int> after;
};

TEST(ItemSetOrder, ArrangeKeepsTheMovedItemsInTheirOrder) {
  const ArrangeCase cases[] = {
      // Two topmost brought forward stay topmost in their order.
      {{1, 2, 3, 4}, {3, 4}, 1, {1, 2, 3, 4}},
      {{1, 2, 3, 4}, {4, 3}, 1, {1, 2, 3, 4}},
      {{1, 2, 3, 4}, {1, 3}, 1, {2, 1, 4, 3}},
      // The bottom item sent backward stays at the bottom.
      {{1, 2, 3}, {1}, 3, {1, 2, 3}},
      {{1, 2, 3}, {1, 2}, 3, {1, 2, 3}},
      {{1, 2, 3, 4}, {2, 4}, 3, {2, 1, 4, 3}},
      // A below B sent to back keeps A below B.
      {{1, 2, 3, 4}, {4, 2}, 2, {2, 4, 1, 3}},
      {{1, 2, 3, 4}, {3, 1}, 0, {2, 4, 1, 3}},
      {{1, 2, 3}, {}, 0, {1, 2, 3}},
      {{1, 2, 3}, {2}, 4, {1, 2, 3}},
  };
  for (const ArrangeCase& c : cases) {
    znDocItemSet set;
    std::map<int, std::shared_ptr<FakeItem>> items;
    for (int tag : c.before) set.Add(items[tag] = Fake(znItemClass::point, tag));
    std::vector<znItemHandle> moved;
    for (int tag : c.moved) moved.push_back(items[tag]);
    moved.push_back(Fake(znItemClass::point, 99));  // gone at once: ignored
    set.Arrange(moved, c.mode);
    EXPECT_EQ(DrawTags(set), c.after) << "mode " << c.mode;
  }
}

TEST(ItemSetOrder, ArrangedAndUnmovedItemsEachKeepTheirRelativeOrder) {
  std::mt19937 random(7);
  for (int round = 0; round < 200; ++round) {
    znDocItemSet set;
    const int count = 1 + static_cast<int>(random() % 12);
    std::vector<std::shared_ptr<FakeItem>> items;
    for (int i = 0; i < count; ++i) set.Add(items.emplace_back(Fake(znItemClass::point, i)));
    std::vector<znItemHandle> moved;
    std::vector<bool> isMoved(count);
    for (int i = 0; i < count; ++i)
      if (random() % 3 == 0) moved.push_back(items[i]), isMoved[i] = true;
    std::shuffle(moved.begin(), moved.end(), random);
    const int mode = static_cast<int>(random() % 4);
    set.Arrange(moved, mode);
    const std::vector<int> after = DrawTags(set);
    ASSERT_EQ(after.size(), static_cast<std::size_t>(count));
    std::vector<int> movedTags, stillTags;
    for (int tag : after) (isMoved[tag] ? movedTags : stillTags).push_back(tag);
    EXPECT_TRUE(std::is_sorted(movedTags.begin(), movedTags.end())) << mode;
    EXPECT_TRUE(std::is_sorted(stillTags.begin(), stillTags.end())) << mode;
    // Front and back gather the moved items at the top or the bottom; a step moves each by one.
    if (mode == 0) {
      EXPECT_TRUE(std::equal(movedTags.rbegin(), movedTags.rend(), after.rbegin()));
    }
    if (mode == 2) {
      EXPECT_TRUE(std::equal(movedTags.begin(), movedTags.end(), after.begin()));
    }
    for (int i = 0; i < count; ++i) {
      const int at = static_cast<int>(std::find(after.begin(), after.end(), i) - after.begin());
      if (mode == 1 && isMoved[i]) {
        EXPECT_LE(at, i + 1);
      }
      if (mode == 3 && isMoved[i]) {
        EXPECT_GE(at, i - 1);
      }
    }
  }
}

TEST(ItemSetOrder, SortIsStableWithMissingIndexesCountingAsZero) {
  struct Case {
    std::vector<std::pair<int, std::int64_t>> indexes;  // tag, index; absent tags missing
    std::vector<int> after;
  };
  const Case cases[] = {
      {{{0, 2}, {1, 1}, {2, 0}}, {2, 1, 0}},
      {{{0, 1}, {1, 1}, {2, 1}}, {0, 1, 2}},
      {{{0, 3}, {2, -1}}, {2, 1, 0}},
      {{{0, std::int64_t(1) << 40}, {1, -(std::int64_t(1) << 40)}}, {1, 2, 0}},
      {{}, {0, 1, 2}},
      {{{7, -5}, {1, 0}}, {0, 1, 2}},  // 7 is no item of the figure
  };
  for (const Case& c : cases) {
    znDocItemSet set;
    std::vector<std::shared_ptr<FakeItem>> items;
    for (int i = 0; i < 3; ++i) set.Add(items.emplace_back(Fake(znItemClass::point, i)));
    const auto stranger = Fake(znItemClass::point, 7);
    std::unordered_map<const znItem*, std::int64_t> indexes;
    for (const auto& [tag, index] : c.indexes)
      indexes[tag == 7 ? stranger.get() : items[tag].get()] = index;
    set.SortDrawOrder(indexes);
    EXPECT_EQ(DrawTags(set), c.after);
    EXPECT_EQ(Visit(set, 0).size(), 3u);
    // The order's index still finds every entry.
    set.Remove(items[c.after.front()]);
    set.drawOrder.MoveToFront(items[c.after.back()].get());
    EXPECT_EQ(DrawTags(set), std::vector<int>(c.after.begin() + 1, c.after.end()));
  }
}

// A cache of who is held reads the change count: every insert, erase and clear of any map
// moves it to a count no map showed before, and a call that changes nothing leaves it.
TEST(ItemSetOrder, EveryChangeOfAnyMapGivesACountNoMapShowedBefore) {
  znItemPriorityMap first, second;
  const auto a = Fake(znItemClass::point, 1), b = Fake(znItemClass::line_like, 2);
  std::set<std::uint64_t> seen;
  const auto changed = [&](const znItemPriorityMap& map) {
    return map.GetChanges() != 0 && seen.insert(map.GetChanges()).second;
  };
  EXPECT_TRUE(first.Insert(a, 1) && changed(first));
  EXPECT_TRUE(second.Insert(a, 1) && changed(second));
  EXPECT_TRUE(first.Insert(b, 2) && changed(first));
  const std::uint64_t before = first.GetChanges();
  EXPECT_FALSE(first.Insert(b, 3));
  EXPECT_FALSE(first.Erase(Fake(znItemClass::point, 3).get()));
  EXPECT_EQ(first.GetChanges(), before);
  EXPECT_TRUE(second.Erase(a.get()) && changed(second));
  EXPECT_TRUE(first.Erase(a.get()) && changed(first));
  first.Clear();
  EXPECT_TRUE(changed(first));
  EXPECT_TRUE(second.Insert(a, 4) && changed(second));
}

}  // namespace

namespace {

// A walk whose visits remove items, add items of any class, clear the set or walk it again,
// chosen by a seeded draw on what it meets.
class RandomChangeVisitor : public znItemVisitor {
 public:
  RandomChangeVisitor(znDocItemSet& set, unsigned seed, int& nextTag)
      : set_(set), random_(seed), nextTag_(nextTag) {}
  void VisitItem(znItem& item, const znItemHandle&) override {
    log.push_back(static_cast<FakeItem&>(item).tag);
    switch (random_() % 12) {
      case 0:
      case 1: {
        std::vector<std::shared_ptr<znItem>> held;
        set_.priorityMap.ForEach(
            [&](const std::shared_ptr<znItem>& i, const znItemHandle&) { held.push_back(i); });
        if (!held.empty()) set_.Remove(held[random_() % held.size()]);
        break;
      }
      case 2: {
        const znItemClass classes[] = {znItemClass::point, znItemClass::line_like,
                                       znItemClass::annotation};
        set_.Add(Fake(classes[random_() % 3], nextTag_++));
        break;
      }
      case 3:
        if (depth_ < 2) {
          ++depth_;
          log.push_back(-1);
          set_.Accept(*this, 0);
          log.push_back(-2);
          --depth_;
        }
        break;
      case 4:
        if (random_() % 20 == 0) set_.Clear();
        break;
      default: break;
    }
  }
  std::vector<int> log;

 private:
  znDocItemSet& set_;
  std::mt19937 random_;
  int& nextTag_;
  int depth_ = 0;
};

}  // namespace

// A walk read from the kept array visits, and lets its visits change, exactly as the walk
// through the tree: the same items in the same order, nested walks and changes included.
TEST(ItemSetOrder, AWalkByTheArrayVisitsAsTheWalkThroughTheTree) {
  struct Road {
    std::vector<int> log;
    std::vector<int> left;
  };
  for (unsigned seed = 1; seed <= 40; ++seed) {
    Road roads[2];
    for (const bool byArray : {true, false}) {
      znItemPriorityMap::walksByArray = byArray;
      znDocItemSet set;
      std::mt19937 build(seed);
      int tag = 0;
      const int count = 1 + static_cast<int>(build() % 30);
      const znItemClass classes[] = {znItemClass::point, znItemClass::line_like,
                                     znItemClass::annotation};
      std::vector<std::shared_ptr<FakeItem>> items;
      for (int i = 0; i < count; ++i) items.push_back(Fake(classes[build() % 3], tag++));
      for (const auto& item : items) set.Add(item);
      items.clear();
      Road& road = roads[byArray ? 0 : 1];
      for (int walk = 0; walk < 4; ++walk) {
        RandomChangeVisitor visitor(set, seed * 10 + static_cast<unsigned>(walk), tag);
        set.Accept(visitor, 0);
        road.log.insert(road.log.end(), visitor.log.begin(), visitor.log.end());
        road.log.push_back(-3);
      }
      road.left = Visit(set, 0);
    }
    znItemPriorityMap::walksByArray = true;
    EXPECT_EQ(roads[0].log, roads[1].log) << "seed " << seed;
    EXPECT_EQ(roads[0].left, roads[1].left) << "seed " << seed;
  }
}
