// Lists of counted handles to graph objects, their iterations and the whole-list operations.
#pragma once

#include <cstdint>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/QuirelleAssert.h"
#include "engine/core/ZQList.h"
#include "geometry/solver/gobject.h"

class edge;
class NameGenerator;
class transform;

// A walk held by the caller, so that nested walks of one list do not disturb each other.
using gob_cursor = ZQListIterator;

// Each element holds one reference on its object. Iterations named plainly skip removed
// objects; the raw ones see every element; the open ones also skip planned objects.
class gob_list : protected ZQList {
 public:
  gob_list() = default;
  ~gob_list() override;

  virtual void append(gobject* object);
  virtual void prepend(gobject* object);
  void append(const gobject_ptr& object) { append(object.Get()); }
  void prepend(const gobject_ptr& object) { prepend(object.Get()); }
  // After the node; at the end for a null node.
  void insert_after(ZQListNode* node, gobject* object);

  // The list's own cursor.
  gobject* first();
  gobject* next();
  gobject* first_raw();
  gobject* next_raw();
  gobject* first_open();
  gobject* next_open();

  // A new caller-held walk; first_unlocked gives the first and every next non-removed object,
  // next_open_unlocked every next open one.
  gob_cursor cursor() const { return gob_cursor(*this); }
  static gobject* first_unlocked(gob_cursor& walk);
  static gobject* next_open_unlocked(gob_cursor& walk);

  // Takes the first element, removed or not; false when empty.
  bool pop_front(gobject_ptr& out);
  void remove(gobject* object);
  // Drops every element the set holds, in one pass over the list: removing them one by one
  // walks to each in turn.
  void remove_all_of(const std::unordered_set<const gobject*>& leaving);
  // The element holding old_object holds new_object instead; old_object's handle is answered
  // (null when absent).
  gobject_ptr replace(gobject* old_object, gobject* new_object);
  void clear();
  // Replaces other's elements by this list's, removed ones included.
  void copy_into(gob_list& other) const;
  // Replaces this list's elements by other's, removed ones included, and leaves other empty:
  // the nodes move over, so nothing is copied and no reference changes hands.
  void take_all_from(gob_list& other);
  // copy_into(other), made only when this list's membership first changes: until then the
  // order it has now is all the copy would hold, each element kept alive by this list. other
  // stays empty meanwhile and must be left alone.
  void defer_copy_into(gob_list& other);
  // While the deferred copy was never made, puts the saved order back (the elements are the
  // same) and answers true; else answers false, and the copy waits in other.
  bool restore_deferred_copy();
  // As remove and then append, for an element held once: no membership change, so a deferred
  // copy stays deferred.
  void move_to_back(gobject* object);
  // Position among the non-removed elements; -1 when absent.
  std::int32_t index_of(const gobject* object) const;
  void exchange_with_index(const gobject* object, std::int32_t n);
  // The same for each move in turn, with one walk of the list for all of them.
  void exchange_with_indexes(const std::vector<std::pair<const gobject*, std::int32_t>>& moves);
  // Each given object at its position among the non-removed elements, the first claim of a
  // position winning; every other non-removed element keeps its order in the places left.
  // Removed elements and the planner's temporaries count for no position and stay where they are.
  void place_at_indexes(const std::vector<std::pair<const gobject*, std::int32_t>>& places);
  bool contains(const gobject* object) const;
  std::int32_t count() const { return Count(); }
  // Rises whenever an element may have left (appends alone leave it): an element known to be
  // held stays held while it is the same.
  std::uint64_t departures() const { return departures_; }
  bool is_empty() const { return IsEmpty(); }
  gobject* front() const { return static_cast<gobject*>(First()); }
  gobject* back() const { return static_cast<gobject*>(Last()); }
  // Sorts the elements by the comparison (see ZQList::SortItems).
  void sort(const EntityComparison& comparison) {
    before_last_ = nullptr;
    order_changed();
    reordered();
    SortItems(comparison);
  }
  // When the list knows object to hold its next-to-last element, exchanges the last two and
  // answers true: what taking the object out and appending it does when it is held once, in
  // constant time. False, and no change, when the list does not know it so.
  bool move_next_to_last_to_back(const gobject* object);

  // Every element, removed ones included. The callback must not change the list.
  template <class F>
  void for_each(F&& callback) const {
    walk_ahead([&](gobject& o) { callback(o); });
  }
  // Every non-removed element, as first_unlocked meets them. The callback must not change the
  // list.
  template <class F>
  void for_each_live(F&& callback) const {
    walk_ahead([&](gobject& o) {
      if (!o.is_removed()) callback(o);
    });
  }

  // The degree weights of the non-removed elements, by a walk.
  std::int32_t live_weight() const;
  // The list is an object's incident-edge list: a change of its elements stales the counts
  // that objects keep of their edges' weights.
  void mark_incident() { incident_ = true; }

  // Sets or clears the consumed (planned) bit of every edge in the list and moves the
  // vertex's constraint count by each edge's weight.
  void set_consumed(gobject& vertex, bool consumed);

  // Over the non-removed objects.
  bool any_propagate_removal();
  bool any_mark_parts_for_removal();
  void keep_ends_all();
  void detach_all();
  void mark_parts_flag_derived_all();
  void apply_transform_all(const transform& t);
  void set_flag_derived_all(bool on);
  void set_flagged_all(bool on);
  void clear_removal_marks();
  // Orphan marks become removal marks; every marked object becomes removed.
  void apply_removal_marks();
  // Clears the marks and marks every non-removed object the predicate picks.
  template <class F>
  void mark_for_removal(F&& pick) {
    clear_removal_marks();
    for (gob_cursor walk = cursor(); gobject* o = first_unlocked(walk);)
      if (pick(*o)) o->set_a(gobject::a_removal_mark, true);
  }
  // The cascade after marking: everything that depends on a marked object is marked too,
  // parts nobody keeps go with their owners, and the marked objects become removed. Answers
  // the kind of the first congruence removed, or 0.
  std::int32_t cascade_removal();

  // Over every element.
  void commit();
  // Back to the last commit: removed objects return, added ones are removed, committed ones
  // swap in their saved values. True when anything was removed or added.
  bool undo_changes();
  // Removed elements give their names back to the name generator (none when null), are
  // detached and dropped. True when any was dropped.
  bool purge_removed(NameGenerator* names);

  // Pattern matching of the rewrite rules: this list is the pattern, whose objects are
  // linked to the engine objects they stand for through their match partners.
  void clear_partners();
  edge* next_pattern_edge();
  static bool match(gob_list& engine_objects, gob_list& pattern);

 protected:
  void insert_raw_front(gobject* object);
  ZQListNode* first_node() const { return FirstNode(); }
  ZQListNode* last_node() const { return LastNode(); }

 private:
  // How many elements ahead a whole-list walk asks for its objects, and from what length it
  // walks the elements in order rather than the nodes: nodes and objects are scattered, and a
  // walk that waits for each in turn is bound by memory, not by work.
  static constexpr int kReadAhead = 8;
  static constexpr std::int32_t kOrderedFrom = 64;
  template <class F>
  void walk_ahead(F&& callback) const {
    const ZQListNode* const last = last_node();
    if (!last) return;
    [[maybe_unused]] const std::int32_t count = Count();
    if (count >= kOrderedFrom) {
      const std::vector<gobject*>& order = ordered();
      const std::size_t n = order.size();
      gobject* const* items = order.data();
      for (std::size_t i = 0; i < n; ++i) {
        if (i + kReadAhead < n) __builtin_prefetch(items[i + kReadAhead]);
        callback(*items[i]);
        QUIRELLE_ASSERT(Count() == count && last_node() == last && order_fresh_);
      }
      return;
    }
    const ZQListNode* node = last->next;
    // The last node whose object was asked for.
    const ZQListNode* ahead = node;
    __builtin_prefetch(ahead->item);
    for (int i = 1; i < kReadAhead && ahead != last; ++i) {
      ahead = ahead->next;
      __builtin_prefetch(ahead->item);
    }
    for (;;) {
      callback(*static_cast<gobject*>(node->item));
      QUIRELLE_ASSERT(Count() == count && last_node() == last);
      if (node == last) return;
      node = node->next;
      if (ahead != last) {
        ahead = ahead->next;
        __builtin_prefetch(ahead->item);
      }
    }
  }
  // The elements in list order, built from the nodes when stale.
  const std::vector<gobject*>& ordered() const;
  bool order_matches_nodes() const;
  void order_changed() { order_fresh_ = false; }
  // Before any change of the elements (not of their order): a deferred copy is made now.
  void membership_changing() {
    if (deferred_to_) make_deferred_copy();
  }
  void make_deferred_copy();
  // A change of order other than move_to_back: the moves alone no longer undo the deferral.
  void reordered() { moves_undo_ = false; }
  // Elements came or went; exchanging them keeps every count.
  void members_changed() const {
    ++departures_;
    if (incident_) gobject::edge_units_changed();
  }
  void entered(gobject& object) {
    if (!incident_) return;
    object.note_in_edge_list();
    gobject::edge_units_changed();
  }

  // Unlinks node (after previous) and releases its element.
  void drop_node(ZQListNode* previous, ZQListNode* node);
  // Releases the elements leaving names, in one pass that keeps the others' order (removing
  // them one by one walks to each in turn). Only for a list that holds some of them.
  template <class F>
  void drop_where(F&& leaving);

  gob_cursor own_{*this};
  // The node before the last one, as appending left it; null once anything else relinked the
  // list. Exchanges of items keep it.
  ZQListNode* before_last_ = nullptr;
  // The elements in list order for the long walks, while fresh: the changes that are cheap to
  // follow keep it, the others leave it to be built again by the next long walk.
  mutable std::vector<gobject*> order_;
  mutable bool order_fresh_ = false;
  bool incident_ = false;
  mutable std::uint64_t departures_ = 0;
  // The list a deferred copy goes to, and the order it saved.
  gob_list* deferred_to_ = nullptr;
  std::vector<gobject*> deferred_order_;
  // The nodes move_to_back relinked since the deferral, with the node before each then (null
  // for the first) and the last node then; while moves_undo_ they alone changed the order.
  struct node_move {
    ZQListNode* after;
    ZQListNode* last;
  };
  std::vector<node_move> moves_;
  bool moves_undo_ = true;
};

// Whether a tangency has ever been put in an incident-edge list in this process. Until one
// has, no point is a tangency point and the planner need not look for one.
bool tangency_edges_seen();
// Every way into an incident-edge list passes the edge here.
void note_incident_edge(const gobject& e);

// Kept in ascending ce_type; a new element goes before the first whose ce_type is at least
// its own, so the newest of equal classes comes first. Null objects are ignored.
class sorted_by_ce_type_gob_list : public gob_list {
 public:
  using gob_list::append;
  void append(gobject* object) override;
  virtual bool goes_before(const gobject& existing, const gobject& added) const {
    return existing.ce_type() >= added.ce_type();
  }
};
