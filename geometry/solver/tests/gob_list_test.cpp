// Tests of graph object lists: order, iterations, commits and undo, removal and matching.
#include "geometry/solver/gob_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/EntityComparison.h"
#include "engine/nodes/NameGenerator.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/edge.h"
#include "support/test_graph.h"

namespace {

using testgraph::composite;
using testgraph::distance;
using testgraph::incidence;
using testgraph::name_of;
using testgraph::point;

// An angle-class relation for the order test.
class angle_edge : public edge {
 public:
  angle_edge(gobject* a, gobject* b) : edge(a, b) {}
  std::int32_t kind() const override { return gk_angle; }
  std::int32_t ce_type() const override { return ce_angle; }
};

// The objects the generated list changes draw from.
std::vector<RefCountPtr<point>> pool_of_points() {
  std::vector<RefCountPtr<point>> points;
  for (const char* name : {"P0", "P1", "P2", "P3", "P4", "P5", "P6", "P7"})
    points.emplace_back(new point(name));
  return points;
}

std::vector<std::string> names(gob_list& list) {
  std::vector<std::string> out;
  for (gobject* o = list.first(); o; o = list.next()) out.push_back(name_of(*o));
  return out;
}

TEST(GobList, IncidentEdgesAreKeptInClassOrderNewestFirst) {
  RefCountPtr<point> p(new point("P"));
  RefCountPtr<point> q(new point("Q"));
  edge_ptr d(new distance(p.Get(), q.Get(), 1));
  edge_ptr a(new angle_edge(p.Get(), q.Get()));
  edge_ptr i(new incidence(p.Get(), q.Get()));
  for (const edge_ptr& e : {d, a, i}) e->attach_to_ends();
  std::vector<gobject*> order;
  for (edge* e = p->first_edge(); e; e = p->next_edge()) order.push_back(e);
  EXPECT_EQ(order, (std::vector<gobject*>{i.Get(), d.Get(), a.Get()}));

  sorted_by_ce_type_gob_list sorted;
  sorted.append(static_cast<gobject*>(nullptr));
  EXPECT_TRUE(sorted.is_empty()) << "a null object is ignored";
}

TEST(GobList, IterationsSkipRemovedAndPlannedObjects) {
  gob_list list;
  RefCountPtr<point> a(new point("A"));
  RefCountPtr<point> b(new point("B"));
  RefCountPtr<point> c(new point("C"));
  for (auto* o : {a.Get(), b.Get(), c.Get()}) list.append(o);
  a->set_state(membership_state::removed);
  b->set_a(gobject::a_planned, true);

  EXPECT_EQ(names(list), (std::vector<std::string>{"B", "C"}));
  EXPECT_EQ(list.first_raw(), a.Get());
  EXPECT_EQ(list.first_open(), c.Get());
  EXPECT_EQ(list.index_of(c.Get()), 1);
  EXPECT_EQ(list.index_of(a.Get()), -1);

  // A caller-held walk is not disturbed by the list's own cursor.
  gob_cursor outer = list.cursor();
  EXPECT_EQ(gob_list::first_unlocked(outer), b.Get());
  EXPECT_EQ(list.first(), b.Get());
  EXPECT_EQ(list.next(), c.Get());
  EXPECT_EQ(gob_list::first_unlocked(outer), c.Get());
  EXPECT_EQ(gob_list::first_unlocked(outer), nullptr);

  b->set_state(membership_state::removed);
  c->set_state(membership_state::removed);
  EXPECT_EQ(list.first(), nullptr) << "every element removed";
  EXPECT_EQ(list.first_raw(), a.Get());
}

TEST(GobList, PopReplaceAndExchange) {
  gob_list list;
  RefCountPtr<point> a(new point("A"));
  RefCountPtr<point> b(new point("B"));
  RefCountPtr<point> c(new point("C"));
  gobject_ptr out;
  EXPECT_FALSE(list.pop_front(out));
  for (auto* o : {a.Get(), b.Get(), c.Get()}) list.append(o);
  EXPECT_EQ(a->ReferenceCount(), 2);

  gobject_ptr old = list.replace(b.Get(), a.Get());
  EXPECT_EQ(old.Get(), b.Get());
  EXPECT_EQ(b->ReferenceCount(), 2) << "our handle and the one handed back";
  EXPECT_EQ(names(list), (std::vector<std::string>{"A", "A", "C"}));
  list.replace(a.Get(), b.Get());
  EXPECT_EQ(names(list), (std::vector<std::string>{"B", "A", "C"})) << "the first holder only";

  list.exchange_with_index(c.Get(), 0);
  EXPECT_EQ(names(list), (std::vector<std::string>{"C", "A", "B"}));

  ASSERT_TRUE(list.pop_front(out));
  EXPECT_EQ(out.Get(), c.Get());
  EXPECT_EQ(c->ReferenceCount(), 2) << "the list's reference moved to the handle";
  gob_list copy;
  list.copy_into(copy);
  EXPECT_EQ(names(copy), (std::vector<std::string>{"A", "B"}));
}

// Taking all of another list: its elements in its order, removed ones too, with the references
// they had; the list's own elements are let go and the other is left empty.
TEST(GobList, TakingAllMovesTheElementsAndTheirReferences) {
  RefCountPtr<point> a(new point("A"));
  RefCountPtr<point> b(new point("B"));
  RefCountPtr<point> c(new point("C"));
  gob_list list, other;
  for (auto* o : {a.Get(), c.Get()}) list.append(o);
  for (auto* o : {b.Get(), a.Get(), b.Get()}) other.append(o);
  b->set_state(membership_state::removed);
  list.take_all_from(other);
  EXPECT_TRUE(other.is_empty());
  const auto raw = [](gob_list& l) {
    std::vector<std::string> out;
    for (gobject* o = l.first_raw(); o; o = l.next_raw()) out.push_back(name_of(*o));
    return out;
  };
  EXPECT_EQ(raw(list), (std::vector<std::string>{"B", "A", "B"}));
  EXPECT_EQ(a->ReferenceCount(), 2);
  EXPECT_EQ(b->ReferenceCount(), 3);
  EXPECT_EQ(c->ReferenceCount(), 1) << "let go with the list's old elements";
  list.take_all_from(list);
  EXPECT_EQ(list.count(), 3);
  other.append(c.Get());
  other.take_all_from(list);
  EXPECT_EQ(raw(other), (std::vector<std::string>{"B", "A", "B"}));
  EXPECT_TRUE(list.is_empty());
  list.append(c.Get());
  EXPECT_EQ(raw(list), (std::vector<std::string>{"C"})) << "an emptied list takes new elements";
  b->set_state(membership_state::added);
}

// Removal takes the first holder and its reference only; an absent object keeps its count, and
// a removed-state element is taken like any other.
TEST(GobList, RemoveTakesTheFirstHolderAndItsReferenceOnly) {
  gob_list list;
  RefCountPtr<point> a(new point("A"));
  RefCountPtr<point> b(new point("B"));
  RefCountPtr<point> absent(new point("C"));
  for (auto* o : {a.Get(), b.Get(), a.Get()}) list.append(o);
  list.remove(a.Get());
  EXPECT_EQ(names(list), (std::vector<std::string>{"B", "A"}));
  EXPECT_EQ(a->ReferenceCount(), 2) << "our handle and the second holder";
  list.remove(absent.Get());
  list.remove(nullptr);
  EXPECT_EQ(absent->ReferenceCount(), 1);
  EXPECT_EQ(list.count(), 2);
  b->set_state(membership_state::removed);
  list.remove(b.Get());
  EXPECT_EQ(b->ReferenceCount(), 1);
  list.remove(a.Get());
  EXPECT_TRUE(list.is_empty());
  EXPECT_EQ(a->ReferenceCount(), 1);
}

// A requeue's exchange of the last two lands every object where taking it out and appending it
// would, after any mix of the list's other changes; appending leaves it able to.
TEST(GobList, NextToLastMovesBackAsTakingAndAppendingDoes) {
  std::mt19937 random(71);
  const std::vector<RefCountPtr<point>> points = pool_of_points();
  gob_list list;
  std::vector<gobject*> model;
  const auto held = [&](gobject* o) { return std::find(model.begin(), model.end(), o); };
  const auto raw = [&] {
    std::vector<gobject*> out;
    for (gobject* o = list.first_raw(); o; o = list.next_raw()) out.push_back(o);
    return out;
  };
  int exchanged = 0;
  for (int step = 0; step < 3000; ++step) {
    gobject* x = points[random() % points.size()].Get();
    const bool in = held(x) != model.end();
    switch (random() % 9) {
      case 0:
      case 1:
        if (!in) list.append(x), model.push_back(x);
        break;
      case 2:
        if (!in) list.prepend(x), model.insert(model.begin(), x);
        break;
      case 3:
        if (in) list.remove(x), model.erase(held(x));
        break;
      case 4: {
        gobject_ptr out;
        if (list.pop_front(out)) model.erase(model.begin());
        break;
      }
      case 5:
        if (in) {
          const auto n = static_cast<std::int32_t>(random() % model.size());
          list.exchange_with_index(x, n);
          std::iter_swap(held(x), model.begin() + n);
        }
        break;
      case 6: {
        gob_list other;
        list.copy_into(other);
        if (!in && random() % 2) other.append(x);
        list.take_all_from(other);
        model = raw();
        break;
      }
      case 7:
        if (random() % 4 == 0) list.clear(), model.clear();
        break;
      default: break;
    }
    if (model.size() >= 2) {
      gobject* next_to_last = model[model.size() - 2];
      if (list.move_next_to_last_to_back(next_to_last)) {
        ++exchanged;
        model.erase(model.end() - 2);
        model.push_back(next_to_last);
      }
      if (model.size() > 2) {
        EXPECT_FALSE(list.move_next_to_last_to_back(model.front()))
            << "only the next-to-last element moves";
      }
    }
    ASSERT_EQ(raw(), model) << step;
  }
  EXPECT_GT(exchanged, 100);
}

// A point whose end appends another object to a list: the release of an element inside one of
// the list's own changes re-enters the list.
class appending_when_gone : public point {
 public:
  appending_when_gone(gob_list& list, gobject* survivor)
      : point("D"), list_(list), survivor_(survivor) {}
  ~appending_when_gone() override { list_.append(survivor_); }

 private:
  gob_list& list_;
  gobject* survivor_;
};

class by_name : public EntityComparison {
 public:
  CompareResult compare(const void* a, const void* b) const override {
    return CompareOrdered(name_of(*static_cast<const gobject*>(a)),
                          name_of(*static_cast<const gobject*>(b)));
  }
  EntityComparison* Clone() const override { return new by_name; }
};

// Every change of the list against a plain list of the same elements: the order and the
// references agree after each one, and the requeue's exchange then moves only the next-to-last
// element, trading it with the last. Some changes let go of an element whose end appends to
// the list while the change runs; the list must not keep a hint to a node that change freed.
// The whole-list walks meet the elements in the same order; with a floor the list is kept at
// least that long before each change, and is walked before it too.
void check_every_change(std::uint32_t seed, std::size_t floor) {
  std::mt19937 random(seed);
  const std::vector<RefCountPtr<point>> points = pool_of_points();
  gob_list list;
  std::vector<gobject*> model;
  const auto pick = [&] { return points[random() % points.size()].Get(); };
  const auto first_of = [&](gobject* o) { return std::find(model.begin(), model.end(), o); };
  // Held by the list alone, so that the list's release ends it.
  const auto doomed = [&](gobject* survivor, bool at_front = false) {
    gobject* d = new appending_when_gone(list, survivor);
    if (at_front) {
      list.prepend(d);
      model.insert(model.begin(), d);
    } else {
      list.append(d);
      model.push_back(d);
    }
    return d;
  };
  struct Change {
    const char* name;
    std::function<void()> apply;
  };
  int deferred_kept = 0;
  std::vector<Change> changes = {
      {"append",
       [&] {
         gobject* x = pick();
         list.append(x);
         model.push_back(x);
       }},
      {"prepend",
       [&] {
         gobject* x = pick();
         list.prepend(x);
         model.insert(model.begin(), x);
       }},
      {"remove",
       [&] {
         gobject* x = pick();
         list.remove(x);
         if (first_of(x) != model.end()) model.erase(first_of(x));
       }},
      {"remove the last holder",
       [&] {
         gobject* survivor = pick();
         gobject* d = doomed(survivor);
         list.remove(d);
         model.erase(first_of(d));
         model.push_back(survivor);
       }},
      {"pop the front",
       [&] {
         gobject_ptr out;
         if (list.pop_front(out)) model.erase(model.begin());
       }},
      {"replace",
       [&] {
         gobject* x = pick();
         gobject* y = pick();
         list.replace(x, y);
         if (first_of(x) != model.end()) *first_of(x) = y;
       }},
      {"exchange",
       [&] {
         if (model.empty()) return;
         gobject* x = model[random() % model.size()];
         const auto n = static_cast<std::int32_t>(random() % model.size());
         list.exchange_with_index(x, n);
         std::iter_swap(first_of(x), model.begin() + n);
       }},
      {"sort",
       [&] {
         list.sort(by_name());
         std::stable_sort(model.begin(), model.end(),
                          [](gobject* a, gobject* b) { return name_of(*a) < name_of(*b); });
       }},
      {"purge",
       [&] {
         gobject* survivor = random() % 2 ? pick() : nullptr;
         gobject* d = survivor ? doomed(survivor, random() % 2) : nullptr;
         for (gobject* o : model)
           if (random() % 4 == 0) o->set_state(membership_state::removed);
         if (d) d->set_state(membership_state::removed);
         const auto removed = [](gobject* o) { return o->is_removed(); };
         // The rebuild keeps the order, so what the doomed element appends takes its place.
         const auto place =
             d ? std::count_if(model.begin(), first_of(d), [&](gobject* o) { return !removed(o); })
               : 0;
         if (d) model.erase(first_of(d));
         list.purge_removed(nullptr);
         std::erase_if(model, removed);
         if (survivor) model.insert(model.begin() + place, survivor);
         for (auto& p : points) p->set_state(membership_state::added);
       }},
      {"remove all of",
       [&] {
         std::unordered_set<const gobject*> leaving;
         for (std::uint32_t k = random() % 4; k > 0; --k) leaving.insert(pick());
         list.remove_all_of(leaving);
         std::erase_if(model, [&](gobject* o) { return leaving.contains(o); });
       }},
      {"clear",
       [&] {
         if (random() % 2) doomed(pick(), random() % 2);
         list.clear();
         model.clear();
       }},
      {"take a copy",
       [&] {
         gob_list other;
         list.copy_into(other);
         if (random() % 2) other.append(pick());
         std::vector<gobject*> taken;
         for (gobject* o = other.first_raw(); o; o = other.next_raw()) taken.push_back(o);
         if (random() % 2) doomed(pick(), random() % 2);
         list.take_all_from(other);
         model = taken;
       }},
      {"move to the back",
       [&] {
         gobject* x = pick();
         list.move_to_back(x);
         if (first_of(x) != model.end()) model.erase(first_of(x));
         model.push_back(x);
       }},
  };
  // A trial's copy: deferred over a few other changes, then put back. Only changes of order
  // leave it deferred; either way the list ends as it was. The last change above is the move.
  const std::size_t plain_changes = changes.size();
  changes.push_back({"a deferred copy put back", [&] {
                       gob_list other;
                       list.defer_copy_into(other);
                       const std::vector<gobject*> saved = model;
                       bool reordered_only = true;
                       // Half of them only move elements to the back, as a drag does.
                       const bool moves_only = random() % 2 == 0;
                       for (std::uint32_t k = random() % 4; k > 0; --k) {
                         const Change& inner =
                             changes[moves_only ? plain_changes - 1 : random() % plain_changes];
                         const std::string name = inner.name;
                         std::vector<gobject*> before = model;
                         inner.apply();
                         std::vector<gobject*> after = model;
                         std::sort(before.begin(), before.end());
                         std::sort(after.begin(), after.end());
                         reordered_only =
                             reordered_only && before == after &&
                             (name == "exchange" || name == "sort" || name == "move to the back");
                       }
                       const bool kept = list.restore_deferred_copy();
                       EXPECT_TRUE(kept || !reordered_only);
                       deferred_kept += kept ? 1 : 0;
                       if (!kept) list.take_all_from(other);
                       model = saved;
                     }});
  const auto raw = [&] {
    std::vector<gobject*> out;
    for (gobject* o = list.first_raw(); o; o = list.next_raw()) out.push_back(o);
    return out;
  };
  const auto walked = [&] {
    std::vector<gobject*> out;
    list.for_each([&](gobject& o) { out.push_back(&o); });
    return out;
  };
  const auto walked_live = [&] {
    std::vector<gobject*> out;
    list.for_each_live([&](gobject& o) { out.push_back(&o); });
    return out;
  };
  int exchanged = 0;
  for (int step = 0; step < 4000; ++step) {
    while (model.size() < floor) {
      gobject* x = pick();
      list.append(x);
      model.push_back(x);
    }
    if (floor > 0) {
      ASSERT_EQ(walked(), model) << step;
    }
    // Appends twice as often as anything else, so that the list grows.
    const std::size_t c = random() % (changes.size() + 2);
    const Change& change = changes[c < changes.size() ? c : 0];
    change.apply();
    ASSERT_EQ(raw(), model) << step << ": " << change.name;
    ASSERT_EQ(walked(), model) << step << ": " << change.name;
    std::vector<gobject*> live;
    for (gobject* o = list.first(); o; o = list.next()) live.push_back(o);
    ASSERT_EQ(walked_live(), live) << step << ": " << change.name;
    for (auto& p : points)
      ASSERT_EQ(p->ReferenceCount(), 1 + std::count(model.begin(), model.end(), p.Get()))
          << step << ": " << change.name;
    gobject* other = pick();
    if (model.size() < 2 || other != model[model.size() - 2]) {
      ASSERT_FALSE(list.move_next_to_last_to_back(other)) << step << ": " << change.name;
    }
    if (model.size() >= 2 && random() % 2) {
      gobject* next_to_last = model[model.size() - 2];
      if (list.move_next_to_last_to_back(next_to_last)) {
        ++exchanged;
        std::iter_swap(model.end() - 2, model.end() - 1);
      }
      ASSERT_EQ(raw(), model) << step << ": exchange after " << change.name;
      ASSERT_EQ(walked(), model) << step << ": exchange after " << change.name;
    }
  }
  EXPECT_GT(exchanged, 200);
  EXPECT_GT(deferred_kept, 40);
}

TEST(GobList, EveryChangeKeepsAPlainListsOrderAndTheExchangeSound) {
  check_every_change(113, 0);
}

// Long lists are walked by their elements in order rather than by their nodes: every change
// must reach that order or leave it to be built again.
TEST(GobList, LongWalksFollowEveryChange) {
  check_every_change(127, 80);
  check_every_change(131, 200);
}

// Many moves at once land every object where the moves one by one would, on lists with
// removed objects, an object held twice, moves of removed and absent objects and indexes past
// the end.
TEST(GobList, MovesAtOnceEndAsMovesOneByOne) {
  std::mt19937 random(53);
  static const char* const kNames[] = {"P0", "P1", "P2", "P3",  "P4",  "P5",  "P6",
                                       "P7", "P8", "P9", "P10", "P11", "P12", "P13"};
  std::vector<RefCountPtr<point>> points;
  for (const char* name : kNames) points.emplace_back(new point(name));
  RefCountPtr<point> absent(new point("X"));
  for (int round = 0; round < 40; ++round) {
    gob_list one, all;
    const int size = 4 + round % 10;
    for (int i = 0; i < size; ++i) {
      points[i]->set_state(i % 5 == 3 ? membership_state::removed : membership_state::added);
      one.append(points[i].Get());
      all.append(points[i].Get());
    }
    if (round % 7 == 6) {
      one.append(points[0].Get());
      all.append(points[0].Get());
    }
    std::vector<std::pair<const gobject*, std::int32_t>> moves;
    std::uniform_int_distribution<int> pick(0, size), place(-1, size + 1);
    for (int m = 0; m < 12; ++m) {
      const int which = pick(random);
      moves.emplace_back(which == size ? absent.Get() : points[which].Get(), place(random));
    }
    for (const auto& [object, n] : moves) one.exchange_with_index(object, n);
    all.exchange_with_indexes(moves);
    const auto raw = [](gob_list& list) {
      std::vector<std::string> out;
      for (gobject* o = list.first_raw(); o; o = list.next_raw()) out.push_back(name_of(*o));
      return out;
    };
    ASSERT_EQ(raw(all), raw(one)) << round;
  }
  for (auto& p : points) p->set_state(membership_state::added);
}

TEST(GobList, UndoChangesRevertsToTheLastCommit) {
  gob_list list;
  RefCountPtr<point> kept(new point("kept", s_point(1, 1)));
  RefCountPtr<point> removed(new point("removed"));
  RefCountPtr<point> added(new point("added"));
  list.append(kept.Get());
  list.append(removed.Get());
  list.commit();
  EXPECT_EQ(kept->state(), membership_state::committed);
  kept->place(s_point(5, 5));
  removed->set_state(membership_state::removed);
  list.append(added.Get());

  EXPECT_TRUE(list.undo_changes());
  EXPECT_EQ(kept->position().x.value, 1) << "the committed value swapped back";
  EXPECT_EQ(removed->state(), membership_state::added) << "revived";
  EXPECT_EQ(added->state(), membership_state::removed);

  list.commit();
  EXPECT_FALSE(list.undo_changes()) << "nothing added or removed since";
}

class recording_names : public NameGenerator {
 public:
  ZQName next_raw_name() override { return ZQName(L"n"); }
  void reset() override {}
  void release(const ZQName& name) override { released.push_back(name.ToString()); }
  std::vector<CEString> released;
};

TEST(GobList, PurgeDetachesAndDropsRemovedObjects) {
  constraint_engine engine;
  recording_names generator;
  RefCountPtr<point> p(new point("P"));
  RefCountPtr<point> q(new point("Q"));
  edge_ptr d(new distance(p.Get(), q.Get(), 1));
  d->set_name(ZQName(L"d"));
  for (gobject* o : {static_cast<gobject*>(p.Get()), static_cast<gobject*>(q.Get()),
                     static_cast<gobject*>(d.Get())})
    engine.add_object(o);

  d->set_state(membership_state::removed);
  const std::uint64_t departures = engine.objects().departures();
  EXPECT_TRUE(engine.objects().purge_removed(nullptr));
  EXPECT_EQ(p->first_edge(), nullptr) << "detached from its ends";
  EXPECT_EQ(engine.objects().count(), 2);
  EXPECT_TRUE(generator.released.empty());
  EXPECT_NE(engine.objects().departures(), departures) << "an element left";
  const std::uint64_t after = engine.objects().departures();
  EXPECT_FALSE(engine.objects().purge_removed(nullptr)) << "nothing left to drop";
  EXPECT_EQ(engine.objects().departures(), after) << "nothing left";

  engine.set_name_generator(&generator);
  q->set_state(membership_state::removed);
  EXPECT_TRUE(engine.objects().purge_removed(engine.name_generator()));
  EXPECT_EQ(generator.released, std::vector<CEString>{L"Q"});
  EXPECT_EQ(engine.objects().count(), 1);
}

// The removal cascade over a small figure built in an engine's object list.
class RemovalCascade : public ::testing::Test {
 protected:
  void add(gobject* o) { engine.add_object(o); }
  bool removed(const gobject* o) const { return o->is_removed(); }

  constraint_engine engine;
};

TEST_F(RemovalCascade, RemovingAPointRemovesItsEdgesOnly) {
  RefCountPtr<point> p(new point("P"));
  RefCountPtr<point> q(new point("Q"));
  RefCountPtr<point> r(new point("R"));
  edge_ptr pq(new distance(p.Get(), q.Get(), 1));
  edge_ptr pr(new distance(p.Get(), r.Get(), 1));
  edge_ptr qr(new distance(q.Get(), r.Get(), 1));
  for (gobject* o : std::vector<gobject*>{p.Get(), q.Get(), r.Get(), pq.Get(), pr.Get(), qr.Get()})
    add(o);

  EXPECT_EQ(engine.remove_object(p.Get()), 0);
  EXPECT_TRUE(removed(p.Get()));
  EXPECT_TRUE(removed(pq.Get()));
  EXPECT_TRUE(removed(pr.Get()));
  EXPECT_FALSE(removed(q.Get()));
  EXPECT_FALSE(removed(qr.Get()));
  EXPECT_TRUE(engine.is_dirty());
}

TEST_F(RemovalCascade, PartsGoWithTheirOwnerUnlessASurvivorKeepsThem) {
  RefCountPtr<point> shared(new point("shared"));
  RefCountPtr<point> lonely(new point("lonely"));
  RefCountPtr<point> tied(new point("tied"));
  RefCountPtr<point> other(new point("other"));
  RefCountPtr<composite> first(new composite);
  RefCountPtr<composite> second(new composite);
  first->parts = {gobject_ptr(shared.Get()), gobject_ptr(lonely.Get()), gobject_ptr(tied.Get())};
  second->parts = {gobject_ptr(shared.Get()), gobject_ptr(other.Get())};
  edge_ptr tie(new distance(tied.Get(), other.Get(), 1));
  for (gobject* o : std::vector<gobject*>{shared.Get(), lonely.Get(), tied.Get(), other.Get(),
                                          first.Get(), second.Get(), tie.Get()})
    add(o);

  engine.remove_object(first.Get());
  EXPECT_TRUE(removed(first.Get()));
  EXPECT_TRUE(removed(lonely.Get())) << "held by the removed owner only";
  EXPECT_FALSE(removed(shared.Get())) << "the surviving owner keeps it";
  EXPECT_FALSE(removed(tied.Get())) << "a surviving edge keeps its ends";
  EXPECT_FALSE(removed(tie.Get()));
  EXPECT_FALSE(removed(second.Get()));

  // Removed objects stay listed until purged; a later removal leaves them as they are.
  engine.remove_object(second.Get());
  EXPECT_TRUE(removed(shared.Get()));
  EXPECT_FALSE(removed(other.Get()));
  EXPECT_EQ(engine.objects().count(), 7);

  engine.remove_object(other.Get());
  EXPECT_TRUE(removed(tie.Get()));
  EXPECT_FALSE(removed(tied.Get())) << "not a part of any surviving owner, but not marked";
}

// A congruence stand-in: the removal answers the kind of the first congruence removed.
class congruence_stand_in : public vertex {
 public:
  explicit congruence_stand_in(gobject* member) : member_(member) {}
  std::int32_t kind() const override { return gk_congruence4; }
  bool propagate_removal() override {
    if (has_a(a_removal_mark) || !member_->has_a(a_removal_mark)) return false;
    set_a(a_removal_mark, true);
    return true;
  }

 private:
  gobject* member_;
};

TEST_F(RemovalCascade, AnswersTheKindOfARemovedCongruence) {
  RefCountPtr<point> p(new point("P"));
  RefCountPtr<congruence_stand_in> c(new congruence_stand_in(p.Get()));
  add(p.Get());
  add(c.Get());
  EXPECT_EQ(engine.remove_object(p.Get()), gk_congruence4);
  EXPECT_TRUE(removed(c.Get()));
}

TEST_F(RemovalCascade, RemoveFlaggedRemovesEveryFlaggedObject) {
  RefCountPtr<point> p(new point("P"));
  RefCountPtr<point> q(new point("Q"));
  RefCountPtr<point> r(new point("R"));
  for (gobject* o : {p.Get(), q.Get(), r.Get()}) add(o);
  EXPECT_FALSE(engine.remove_flagged());
  p->set_c(gobject::c_flagged, true);
  r->set_c(gobject::c_flagged, true);
  EXPECT_TRUE(engine.remove_flagged());
  EXPECT_TRUE(removed(p.Get()));
  EXPECT_FALSE(removed(q.Get()));
  EXPECT_TRUE(removed(r.Get()));
}

// A rewrite rule's pattern: two distances sharing a point, matched against a figure.
TEST(GobListMatch, BindsAPatternPathToTheFigure) {
  gob_list figure;
  RefCountPtr<point> a(new point("A"));
  RefCountPtr<point> b(new point("B"));
  RefCountPtr<point> c(new point("C"));
  edge_ptr ab(new incidence(a.Get(), b.Get()));
  edge_ptr bc(new distance(b.Get(), c.Get(), 1));
  for (gobject* o : std::vector<gobject*>{a.Get(), b.Get(), c.Get(), ab.Get(), bc.Get()})
    figure.append(o);
  ab->attach_to_ends();
  bc->attach_to_ends();

  gob_list pattern;
  RefCountPtr<point> x(new point("x"));
  RefCountPtr<point> y(new point("y"));
  RefCountPtr<point> z(new point("z"));
  edge_ptr d1(new distance(x.Get(), y.Get(), 0));
  edge_ptr d2(new distance(y.Get(), z.Get(), 0));
  for (gobject* o : std::vector<gobject*>{x.Get(), y.Get(), z.Get(), d1.Get(), d2.Get()})
    pattern.append(o);

  // Only one distance in the figure: no match, and nothing stays bound.
  EXPECT_FALSE(gob_list::match(figure, pattern));
  for (gobject* o = pattern.first_raw(); o; o = pattern.next_raw())
    EXPECT_EQ(o->match_partner(), nullptr) << name_of(*o);

  RefCountPtr<point> e(new point("E"));
  edge_ptr ce(new distance(c.Get(), e.Get(), 1));
  figure.append(e.Get());
  figure.append(ce.Get());
  ce->attach_to_ends();
  ASSERT_TRUE(gob_list::match(figure, pattern));
  EXPECT_EQ(d1->match_partner(), bc.Get());
  EXPECT_EQ(d2->match_partner(), ce.Get());
  EXPECT_EQ(y->match_partner(), c.Get()) << "the shared point";
  EXPECT_EQ(pattern.next_pattern_edge(), nullptr) << "every pattern edge is bound";
  pattern.clear_partners();
  EXPECT_EQ(y->match_partner(), nullptr);
}

TEST(GobListMatch, OneFigureEdgeStandsForOnePatternEdgeOnly) {
  gob_list figure;
  RefCountPtr<point> a(new point("A"));
  RefCountPtr<point> b(new point("B"));
  edge_ptr first(new distance(a.Get(), b.Get(), 1));
  for (gobject* o : std::vector<gobject*>{a.Get(), b.Get(), first.Get()}) figure.append(o);
  first->attach_to_ends();

  // Two distances between the same two points.
  gob_list pattern;
  RefCountPtr<point> x(new point("x"));
  RefCountPtr<point> y(new point("y"));
  edge_ptr d1(new distance(x.Get(), y.Get(), 0));
  edge_ptr d2(new distance(x.Get(), y.Get(), 0));
  for (gobject* o : std::vector<gobject*>{x.Get(), y.Get(), d1.Get(), d2.Get()}) pattern.append(o);

  EXPECT_FALSE(gob_list::match(figure, pattern));
  EXPECT_EQ(first->match_partner(), nullptr);

  edge_ptr second(new distance(a.Get(), b.Get(), 2));
  figure.append(second.Get());
  second->attach_to_ends();
  ASSERT_TRUE(gob_list::match(figure, pattern));
  EXPECT_NE(d1->match_partner(), d2->match_partner());
  EXPECT_EQ(first->match_partner(), d1.Get());
  EXPECT_EQ(second->match_partner(), d2.Get());
}

TEST(GobListMatch, RemovedEdgesAreRefused) {
  RefCountPtr<point> a(new point("A"));
  RefCountPtr<point> b(new point("B"));
  RefCountPtr<distance> ab(new distance(a.Get(), b.Get(), 1));
  RefCountPtr<point> x(new point("x"));
  RefCountPtr<point> y(new point("y"));
  RefCountPtr<distance> pattern_edge(new distance(x.Get(), y.Get(), 0));
  EXPECT_TRUE(ab->can_match(*pattern_edge));
  ab->set_state(membership_state::removed);
  gob_list bound;
  EXPECT_FALSE(edge::bind(*pattern_edge, *ab, bound));
}

}  // namespace
