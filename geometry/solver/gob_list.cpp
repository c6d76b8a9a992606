// Lists of graph objects and their whole-list operations; each object's incident-edge list.
#include "geometry/solver/gob_list.h"

#include <algorithm>
#include <atomic>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/QuirelleAssert.h"
#include "engine/nodes/NameGenerator.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/gobject_kind.h"

namespace {

gobject* item(void* p) {
  return static_cast<gobject*>(p);
}

}  // namespace

gob_list::~gob_list() {
  // The copy's list may be gone already; nothing would read it.
  deferred_to_ = nullptr;
  clear();
}

void gob_list::append(gobject* object) {
  if (!object) return;
  membership_changing();
  object->AddReference();
  entered(*object);
  ZQListNode* was_last = LastNode();
  Append(object);
  before_last_ = was_last;
  if (order_fresh_) order_.push_back(object);
}

void gob_list::prepend(gobject* object) {
  insert_raw_front(object);
}

void gob_list::insert_raw_front(gobject* object) {
  if (!object) return;
  membership_changing();
  object->AddReference();
  entered(*object);
  Insert(object);
  before_last_ = nullptr;
  order_changed();
}

void gob_list::insert_after(ZQListNode* node, gobject* object) {
  if (!object) return;
  membership_changing();
  object->AddReference();
  entered(*object);
  ZQListNode* was_last = LastNode();
  if (!node || node == was_last) {
    Append(object);
    before_last_ = was_last;
    if (order_fresh_) order_.push_back(object);
  } else {
    InsertAfter(node, object);
    before_last_ = nullptr;
    order_changed();
  }
}

const std::vector<gobject*>& gob_list::ordered() const {
  if (!order_fresh_) {
    order_.clear();
    order_.reserve(static_cast<std::size_t>(Count()));
    for (ZQListNode* node = FirstNode(); node; node = node == LastNode() ? nullptr : node->next)
      order_.push_back(item(node->item));
    order_fresh_ = true;
  }
  QUIRELLE_ASSERT(order_matches_nodes());
  return order_;
}

bool gob_list::order_matches_nodes() const {
  std::size_t i = 0;
  for (ZQListNode* node = FirstNode(); node; node = node == LastNode() ? nullptr : node->next)
    if (i >= order_.size() || order_[i++] != node->item) return false;
  return i == order_.size();
}

gobject* gob_list::first() {
  own_ = cursor();
  return first_unlocked(own_);
}

gobject* gob_list::next() {
  return first_unlocked(own_);
}

gobject* gob_list::first_raw() {
  own_ = cursor();
  return item(own_.Next());
}

gobject* gob_list::next_raw() {
  return item(own_.Next());
}

gobject* gob_list::first_open() {
  own_ = cursor();
  return next_open_unlocked(own_);
}

gobject* gob_list::next_open() {
  return next_open_unlocked(own_);
}

gobject* gob_list::first_unlocked(gob_cursor& walk) {
  while (gobject* o = item(walk.Next()))
    if (!o->is_removed()) return o;
  return nullptr;
}

gobject* gob_list::next_open_unlocked(gob_cursor& walk) {
  while (gobject* o = item(walk.Next()))
    if (o->is_open()) return o;
  return nullptr;
}

bool gob_list::pop_front(gobject_ptr& out) {
  if (IsEmpty()) return false;
  membership_changing();
  members_changed();
  before_last_ = nullptr;
  order_changed();
  gobject* o = item(RemoveFirst());
  // The list's reference passes to the caller's handle.
  out = gobject_ptr(o);
  o->ReleaseReference();
  return true;
}

template <class F>
void gob_list::drop_where(F&& leaving) {
  membership_changing();
  // Elements leave: what was known to be held no longer is.
  members_changed();
  order_changed();
  // The hint goes before and after the pass, as in clear.
  before_last_ = nullptr;
  for (std::int32_t n = Count(); n > 0; --n) {
    gobject* o = item(RemoveFirst());
    if (leaving(*o))
      o->ReleaseReference();
    else
      Append(o);
  }
  before_last_ = nullptr;
  own_ = cursor();
}

void gob_list::remove_all_of(const std::unordered_set<const gobject*>& leaving) {
  const auto leaves = [&leaving](const gobject& o) { return leaving.contains(&o); };
  for (gob_cursor walk = cursor(); gobject* o = item(walk.Next());)
    if (leaves(*o)) return drop_where(leaves);
}

void gob_list::remove(gobject* object) {
  if (!object) return;
  membership_changing();
  // One walk: the count tells whether an element held it.
  const std::int32_t before = Count();
  Remove(object);
  if (Count() == before) return;
  members_changed();
  before_last_ = nullptr;
  if (order_fresh_) {
    // The list unlinked the first node holding it.
    const auto at = std::find(order_.begin(), order_.end(), object);
    QUIRELLE_ASSERT(at != order_.end());
    order_.erase(at);
  }
  object->ReleaseReference();
}

gobject_ptr gob_list::replace(gobject* old_object, gobject* new_object) {
  for (ZQListNode* node = FirstNode(); node; node = node == LastNode() ? nullptr : node->next) {
    if (node->item != old_object) continue;
    membership_changing();
    members_changed();
    gobject_ptr old_handle(old_object);
    old_object->ReleaseReference();
    if (new_object) {
      new_object->AddReference();
      entered(*new_object);
    }
    node->item = new_object;
    order_changed();
    return old_handle;
  }
  return gobject_ptr();
}

void gob_list::clear() {
  if (!IsEmpty()) {
    membership_changing();
    members_changed();
  }
  before_last_ = nullptr;
  order_changed();
  while (!IsEmpty()) item(RemoveFirst())->ReleaseReference();
  // Again after the releases: an object they end may append to this list, which sets the hint
  // to a node the loop then frees.
  before_last_ = nullptr;
}

bool gob_list::move_next_to_last_to_back(const gobject* object) {
  if (!object || !before_last_ || before_last_->item != object) return false;
  QUIRELLE_ASSERT(before_last_->next == LastNode() && Count() >= 2);
  // Exchanging the last two items keeps every node, and with it the hint.
  reordered();
  std::swap(before_last_->item, LastNode()->item);
  if (order_fresh_) std::swap(order_[order_.size() - 2], order_.back());
  return true;
}

void gob_list::copy_into(gob_list& other) const {
  if (&other == this) return;
  other.clear();
  for_each([&](gobject& o) { other.append(&o); });
  if (order_fresh_) {
    other.order_ = order_;
    other.order_fresh_ = true;
  }
}

void gob_list::take_all_from(gob_list& other) {
  if (&other == this) return;
  QUIRELLE_ASSERT(!other.deferred_to_ && deferred_to_ != &other);
  clear();
  membership_changing();
  // What the releases may have appended stays in front of other's elements.
  const bool fresh = other.order_fresh_ && IsEmpty();
  members_changed();
  other.members_changed();
  Splice(other);
  before_last_ = nullptr;
  other.before_last_ = nullptr;
  order_.swap(other.order_);
  order_fresh_ = fresh;
  other.order_.clear();
  other.order_fresh_ = false;
}

namespace {

[[maybe_unused]] bool same_elements(std::vector<gobject*> a, std::vector<gobject*> b) {
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  return a == b;
}

}  // namespace

void gob_list::defer_copy_into(gob_list& other) {
  QUIRELLE_ASSERT(&other != this && !deferred_to_ && !other.deferred_to_);
  other.clear();
  deferred_order_ = ordered();
  deferred_to_ = &other;
  moves_.clear();
  moves_undo_ = true;
}

void gob_list::make_deferred_copy() {
  gob_list& other = *std::exchange(deferred_to_, nullptr);
  QUIRELLE_ASSERT(other.is_empty());
  for (gobject* o : deferred_order_) other.append(o);
  other.order_.swap(deferred_order_);
  other.order_fresh_ = true;
  deferred_order_.clear();
  moves_.clear();
}

bool gob_list::restore_deferred_copy() {
  if (!deferred_to_) return false;
  QUIRELLE_ASSERT(deferred_to_->is_empty());
  deferred_to_ = nullptr;
  QUIRELLE_ASSERT(Count() == static_cast<std::int32_t>(deferred_order_.size()));
  QUIRELLE_ASSERT(same_elements(deferred_order_, ordered()));
  if (moves_undo_) {
    // Back through the moves, each from the state the next one left.
    for (auto m = moves_.rbegin(); m != moves_.rend(); ++m) MoveLastNodeAfter(m->last, m->after);
  } else {
    // Each node keeps one reference on whatever it holds: the same elements in another order
    // keep every count.
    std::size_t i = 0;
    for (ZQListNode* node = FirstNode(); node; node = node == LastNode() ? nullptr : node->next)
      node->item = deferred_order_[i++];
  }
  moves_.clear();
  before_last_ = nullptr;
  order_.swap(deferred_order_);
  order_fresh_ = true;
  deferred_order_.clear();
  QUIRELLE_ASSERT(order_matches_nodes());
  return true;
}

void gob_list::move_to_back(gobject* object) {
  if (!object) return;
  ZQListNode* previous = LastNode();
  ZQListNode* node = nullptr;
  for (ZQListNode* n = FirstNode(); n; previous = n, n = n == LastNode() ? nullptr : n->next) {
    if (n->item == object) {
      node = n;
      break;
    }
  }
  if (!node) {
    append(object);
    return;
  }
  ZQListNode* const last = LastNode();
  // The first holder goes to the back, as taking it out and appending it would.
  if (node == last) return;
  MoveNodeToBack(previous, node);
  if (deferred_to_) moves_.push_back({previous == last ? nullptr : previous, last});
  before_last_ = last;
  if (order_fresh_) {
    const auto at = std::find(order_.begin(), order_.end(), object);
    QUIRELLE_ASSERT(at != order_.end());
    std::rotate(at, at + 1, order_.end());
  }
}

std::int32_t gob_list::index_of(const gobject* object) const {
  std::int32_t n = 0;
  for (gob_cursor walk = cursor(); gobject* o = first_unlocked(walk); ++n)
    if (o == object) return n;
  return -1;
}

void gob_list::exchange_with_index(const gobject* object, std::int32_t n) {
  ZQListNode* found = nullptr;
  ZQListNode* target = nullptr;
  std::int32_t live = 0;
  for (ZQListNode* node = FirstNode(); node; node = node == LastNode() ? nullptr : node->next) {
    if (node->item == object && !found) found = node;
    if (!item(node->item)->is_removed() && live++ == n) target = node;
  }
  // Exchanging the items keeps every node, so walks in progress stay valid.
  if (found && target) std::swap(found->item, target->item);
  order_changed();
  reordered();
}

void gob_list::exchange_with_indexes(
    const std::vector<std::pair<const gobject*, std::int32_t>>& moves) {
  // The non-removed nodes by position and each object's node. Exchanging two non-removed
  // objects keeps which nodes are non-removed, so both stay valid through the moves; a list
  // holding an object twice, or a move of a removed object, takes the walk per move.
  order_changed();
  reordered();
  std::vector<ZQListNode*> live;
  std::unordered_map<const void*, ZQListNode*> nodes;
  bool plain = true;
  for (ZQListNode* node = FirstNode(); node; node = node == LastNode() ? nullptr : node->next) {
    if (!item(node->item)->is_removed()) live.push_back(node);
    if (!nodes.emplace(node->item, node).second) plain = false;
  }
  for (const auto& [object, n] : moves) {
    const auto found = nodes.find(object);
    if (!plain || (found != nodes.end() && item(found->second->item)->is_removed())) {
      exchange_with_index(object, n);
      plain = false;
      continue;
    }
    if (found == nodes.end() || n < 0 || static_cast<std::size_t>(n) >= live.size()) continue;
    ZQListNode* target = live[static_cast<std::size_t>(n)];
    ZQListNode* source = found->second;
    if (source == target) continue;
    nodes[target->item] = source;
    nodes[source->item] = target;
    std::swap(source->item, target->item);
  }
}

void gob_list::place_at_indexes(
    const std::vector<std::pair<const gobject*, std::int32_t>>& places) {
  order_changed();
  reordered();
  std::vector<ZQListNode*> live;
  std::unordered_map<const void*, std::size_t> at;
  for (ZQListNode* node = FirstNode(); node; node = node == LastNode() ? nullptr : node->next) {
    if (item(node->item)->is_removed() || item(node->item)->is_temporary()) continue;
    // An element held twice has no single place to give.
    if (!at.emplace(node->item, live.size()).second) return exchange_with_indexes(places);
    live.push_back(node);
  }
  std::vector<void*> placed(live.size(), nullptr);
  std::vector<bool> taken(live.size(), false);
  for (const auto& [object, n] : places) {
    const auto found = at.find(object);
    if (found == at.end() || taken[found->second] || n < 0 ||
        static_cast<std::size_t>(n) >= live.size() || placed[static_cast<std::size_t>(n)])
      continue;
    placed[static_cast<std::size_t>(n)] = live[found->second]->item;
    taken[found->second] = true;
  }
  std::size_t next = 0;
  for (std::size_t k = 0; k < live.size(); ++k) {
    if (taken[k]) continue;
    while (placed[next]) ++next;
    placed[next] = live[k]->item;
  }
  // Only the items change nodes, so walks in progress stay valid.
  for (std::size_t k = 0; k < live.size(); ++k) live[k]->item = placed[k];
}

bool gob_list::contains(const gobject* object) const {
  for (gob_cursor walk = cursor(); void* o = walk.Next();)
    if (o == object) return true;
  return false;
}

void gob_list::set_consumed(gobject& vertex, bool consumed) {
  for (gob_cursor walk = cursor(); gobject* o = item(walk.Next());) {
    if (!o->is_edge()) continue;
    o->set_a(gobject::a_planned, consumed);
    vertex.adjust_constraint_count(consumed ? -o->degree_weight() : o->degree_weight());
  }
}

// The removal cascade and the flag walks change marks and flags, never the list.
bool gob_list::any_propagate_removal() {
  bool changed = false;
  for_each_live([&](gobject& o) { changed = o.propagate_removal() || changed; });
  return changed;
}

bool gob_list::any_mark_parts_for_removal() {
  bool changed = false;
  for_each_live([&](gobject& o) { changed = o.mark_parts_for_removal() || changed; });
  return changed;
}

void gob_list::keep_ends_all() {
  for_each_live([](gobject& o) { o.keep_ends(); });
}

void gob_list::detach_all() {
  for (gob_cursor walk = cursor(); gobject* o = first_unlocked(walk);) o->detach();
}

void gob_list::mark_parts_flag_derived_all() {
  for_each_live([](gobject& o) { o.mark_parts_flag_derived(); });
}

void gob_list::apply_transform_all(const transform& t) {
  for (gob_cursor walk = cursor(); gobject* o = first_unlocked(walk);)
    o->apply_transform_checked(t);
}

void gob_list::set_flag_derived_all(bool on) {
  for_each_live([on](gobject& o) { o.set_c(gobject::c_flag_derived, on); });
}

void gob_list::set_flagged_all(bool on) {
  for_each_live([on](gobject& o) { o.set_c(gobject::c_flagged, on); });
}

void gob_list::clear_removal_marks() {
  for_each_live(
      [](gobject& o) { o.set_a(gobject::a_removal_mark | gobject::a_orphan_mark, false); });
}

void gob_list::apply_removal_marks() {
  // Each object's own state changes after it was read, as the cursor's walk left it.
  for_each_live([](gobject& o) {
    if (o.has_a(gobject::a_orphan_mark)) o.set_a(gobject::a_removal_mark, true);
    if (o.has_a(gobject::a_removal_mark)) o.set_state(membership_state::removed);
  });
}

std::int32_t gob_list::cascade_removal() {
  std::vector<gobject*> congruences;
  for (gob_cursor walk = cursor(); gobject* o = first_unlocked(walk);)
    if (o->kind() == gk_congruence3 || o->kind() == gk_congruence4) congruences.push_back(o);

  for (int round = 0; round < 3; ++round) {
    bool changed = true;
    while (changed) {
      changed = any_propagate_removal();
      changed = any_mark_parts_for_removal() || changed;
    }
    keep_ends_all();
    apply_removal_marks();
  }

  for (gobject* c : congruences)
    if (c->is_removed()) return c->kind();
  return 0;
}

void gob_list::commit() {
  for_each([](gobject& o) {
    o.save_value();
    o.set_state(membership_state::committed);
  });
}

bool gob_list::undo_changes() {
  bool changed = false;
  for_each([&](gobject& o) {
    switch (o.state()) {
      case membership_state::removed:
        o.set_state(membership_state::added);
        changed = true;
        break;
      case membership_state::added:
        o.set_state(membership_state::removed);
        changed = true;
        break;
      case membership_state::committed: o.swap_value(); break;
    }
  });
  return changed;
}

bool gob_list::purge_removed(NameGenerator* names) {
  std::int32_t removed = 0;
  for (gob_cursor walk = cursor(); gobject* o = item(walk.Next());) {
    if (!o->is_removed()) continue;
    ++removed;
    if (names) names->release(o->name());
    o->detach();
  }
  if (removed == 0) return false;
  drop_where([](const gobject& o) { return o.is_removed(); });
  return true;
}

void gob_list::clear_partners() {
  for_each([](gobject& o) { o.set_match_partner(nullptr); });
}

edge* gob_list::next_pattern_edge() {
  edge* best = nullptr;
  int best_bound = -1;
  for (gob_cursor walk = cursor(); gobject* o = item(walk.Next());) {
    if (!o->is_edge() || o->match_partner()) continue;
    auto* e = static_cast<edge*>(o);
    int bound = 0;
    for (const gobject* end : {e->first_end(), e->second_end()})
      if (end && end->match_partner()) ++bound;
    if (bound > best_bound) {
      best = e;
      best_bound = bound;
    }
  }
  return best;
}

bool gob_list::match(gob_list& engine_objects, gob_list& pattern) {
  edge* p = pattern.next_pattern_edge();
  if (!p) return true;
  const gob_list* candidates = &engine_objects;
  if (gobject* a = p->first_end(); a && a->match_partner() && a->match_partner()->incident_edges())
    candidates = a->match_partner()->incident_edges();
  else if (gobject* b = p->second_end();
           b && b->match_partner() && b->match_partner()->incident_edges())
    candidates = b->match_partner()->incident_edges();

  for (gob_cursor walk = candidates->cursor(); gobject* c = item(walk.Next());) {
    if (p->match_partner() || p->is_planned()) break;
    if (!c->is_edge()) continue;
    auto* e = static_cast<edge*>(c);
    if (e->match_partner() || !e->can_match(*p)) continue;
    gob_list bound;
    if (edge::bind(*p, *e, bound) && match(engine_objects, pattern)) return true;
    edge::unbind(*p, *e, bound);
  }
  return false;
}

void sorted_by_ce_type_gob_list::append(gobject* object) {
  if (!object) return;
  ZQListNode* previous = nullptr;
  for (ZQListNode* node = first_node(); node;
       previous = node, node = node == last_node() ? nullptr : node->next) {
    if (goes_before(*static_cast<gobject*>(node->item), *object)) {
      if (previous) {
        insert_after(previous, object);
      } else {
        insert_raw_front(object);
      }
      return;
    }
  }
  gob_list::append(object);
}

// ---- A graph object's incident-edge list, kept here where the list is complete.

void gobject::edge_list_deleter::operator()(sorted_by_ce_type_gob_list* list) const {
  delete list;
}

namespace {

std::atomic<bool> tangency_seen{false};

}  // namespace

bool tangency_edges_seen() {
  return tangency_seen.load(std::memory_order_relaxed);
}

void note_incident_edge(const gobject& e) {
  if (!tangency_edges_seen() && e.kind() == gk_tangency)
    tangency_seen.store(true, std::memory_order_relaxed);
}

void gobject::add_edge(edge& e) {
  note_incident_edge(e);
  note_listed_edge_kind(e.kind());
  if (!edges_) {
    edges_.reset(new sorted_by_ce_type_gob_list);
    edges_->mark_incident();
  }
  edges_->append(&e);
}

void gobject::remove_edge(edge& e) {
  if (edges_) edges_->remove(&e);
}

std::int32_t gob_list::live_weight() const {
  std::int32_t n = 0;
  for (gob_cursor walk = cursor(); gobject* e = first_unlocked(walk);) n += e->degree_weight();
  return n;
}

void gobject::recount() {
  std::int32_t n = 0;
  if (edges_) {
    const std::uint64_t now = edge_units_now();
    if (units_stamp_ != now) {
      edge_units_ = edges_->live_weight();
      units_stamp_ = now;
    }
    QUIRELLE_ASSERT(edge_units_ == edges_->live_weight());
    n = edge_units_;
  }
  if (has_d(d_fixed) || has_d(d_held)) n += 2;
  constraint_count_ = n;
}

s_point gobject::animated_point(const gobject& other, ZQReal& parameter) const {
  if (edges_) {
    for (gob_cursor walk = edges_->cursor(); gobject* o = gob_list::first_unlocked(walk);) {
      auto* e = static_cast<edge*>(o);
      if (e->kind() == gk_animation && e->other_end(this) == &other) {
        parameter = e->number();
        return point_at(parameter);
      }
    }
  }
  int flag = 0;
  return nearest_point(other.position(), flag);
}
