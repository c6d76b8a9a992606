// Edges of the constraint graph: ends, removal rules, cloning and pattern matching.
#include "geometry/solver/edge.h"

#include "geometry/solver/gob_list.h"

edge::edge() {
  set_degree_weight(1);
}

edge::edge(gobject* first, gobject* second) : first_(first), second_(second) {
  set_degree_weight(1);
}

edge::~edge() = default;

bool edge::propagate_removal() {
  return mark_removal_with({first_, second_});
}

void edge::keep_ends() {
  if (has_a(a_removal_mark)) return;
  if (first_) first_->set_a(a_orphan_mark, false);
  if (second_) second_->set_a(a_orphan_mark, false);
}

void edge::detach() {
  // The ends' lists may hold the last references on this edge.
  edge_ptr self(this);
  if (first_) first_->remove_edge(*this);
  if (second_) second_->remove_edge(*this);
}

gobject* edge::clone_into(gob_list& target) {
  if (clone()) return clone();
  gobject* first = first_ ? first_->clone_into(target) : nullptr;
  gobject* second = second_ ? second_->clone_into(target) : nullptr;
  // An end that takes its relations along (a congruence its links) may have cloned this one.
  if (clone()) return clone();
  edge_ptr copy = make_like(first, second);
  if (!copy) return nullptr;
  copy->set_words(word_a(), word_b(), word_c(), word_d());
  target.append(copy.Get());
  set_clone(copy.Get());
  return copy.Get();
}

edge_ptr edge::make_like(gobject*, gobject*) const {
  return edge_ptr();
}

void edge::attach_to_ends() {
  if (first_) first_->add_edge(*this);
  if (second_) second_->add_edge(*this);
}

namespace {

bool is_bound(const gobject* o) {
  return o && o->match_partner();
}

}  // namespace

bool edge::can_match(const edge& pattern) const {
  if (!same_kind(pattern)) return false;
  int pattern_unbound = 0;
  for (const gobject* end : {pattern.first_, pattern.second_}) {
    if (!end) continue;
    if (is_bound(end)) {
      const gobject* partner = end->match_partner();
      if (partner != first_ && partner != second_) return false;
    } else {
      ++pattern_unbound;
    }
  }
  if (pattern_unbound == 0) return true;
  int own_unbound = 0;
  for (const gobject* end : {first_, second_})
    if (end && !is_bound(end)) ++own_unbound;
  return own_unbound >= pattern_unbound;
}

bool edge::bind(edge& pattern, edge& engine_edge, gob_list& bound) {
  if (engine_edge.is_removed()) return false;
  pattern.set_match_partner(&engine_edge);
  engine_edge.set_match_partner(&pattern);
  for (gobject* end : {pattern.first_, pattern.second_}) {
    if (!end || is_bound(end)) continue;
    gobject* chosen = nullptr;
    for (gobject* candidate : {engine_edge.first_, engine_edge.second_}) {
      if (candidate && !is_bound(candidate) && candidate->same_kind(*end)) {
        chosen = candidate;
        break;
      }
    }
    if (!chosen) return false;
    end->set_match_partner(chosen);
    chosen->set_match_partner(end);
    bound.append(end);
  }
  return true;
}

void edge::unbind(edge& pattern, edge& engine_edge, gob_list& bound) {
  pattern.set_match_partner(nullptr);
  engine_edge.set_match_partner(nullptr);
  for (gob_cursor walk = bound.cursor(); gobject* o = static_cast<gobject*>(walk.Next());) {
    if (gobject* partner = o->match_partner()) partner->set_match_partner(nullptr);
    o->set_match_partner(nullptr);
  }
}
