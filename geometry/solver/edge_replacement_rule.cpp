// The shared matching of the rewrite rules: bindings, the apart and progress tests, the key
// switched off and on, and the replacement added.
#include "geometry/solver/edge_replacement_rule.h"

#include <memory>

#include "geometry/solver/construction.h"
#include "geometry/solver/vertex.h"

namespace {

// An attempt runs from match_at through try_binding, which links key and relation as partners,
// matches the rest of the pattern, then switches the key off before asking whether an end can be
// placed. The partner links are the shared state: figure_key, the end tests and the apart test
// find figure objects through them. From disable_key on, a failure goes through restore_key, which
// relies on those links and on the remembered end flags, so neither may be reset in between.
constexpr std::int32_t kFreeUnits = 2;

// With weight 1 and sign -1, each end present loses 1; a one-ended relation changes a single
// count.
void move_end_counts(edge& e, std::int32_t sign) {
  const std::int32_t delta = sign * e.degree_weight();
  if (gobject* a = e.first_end()) a->adjust_constraint_count(delta);
  if (gobject* b = e.second_end()) b->adjust_constraint_count(delta);
}

}  // namespace

edge_replacement_rule::edge_replacement_rule() = default;

edge_replacement_rule::~edge_replacement_rule() {
  // The pattern's objects point at each other; let them go with the pattern engine.
  key_ = edge_ptr();
  apart_a_ = apart_b_ = gobject_ptr();
  pattern_.clear_engine();
}

edge* edge_replacement_rule::figure_key() const {
  return key_ ? static_cast<edge*>(key_->match_partner()) : nullptr;
}

bool edge_replacement_rule::match_at(constraint_engine& engine, edge& relation) {
  if (!key_ || !relation.same_kind(*key_)) return false;
  bool bound_here = false;
  if (key_->second_end()) {
    // A failed first orientation has already restored the key, so the swapped one starts with it
    // on.
    bound_here = try_binding(engine, relation, relation.first_end(), relation.second_end()) ||
                 try_binding(engine, relation, relation.second_end(), relation.first_end());
  } else {
    if (relation.second_end()) return false;
    bound_here = try_binding(engine, relation, relation.first_end(), nullptr);
  }
  if (!bound_here) return false;
  if (apply(engine)) return true;
  restore_key(engine);
  return false;
}

bool edge_replacement_rule::try_binding(constraint_engine& engine, edge& relation, gobject* first,
                                        gobject* second) {
  gobject* k1 = key_->first_end();
  gobject* k2 = key_->second_end();
  // The null tests also reject a one-ended relation offered to a two-ended key, in either
  // orientation.
  if (!first || !first->same_kind(*k1)) return false;
  if (k2 && (!second || !second->same_kind(*k2))) return false;
  engine.objects().clear_partners();
  pattern_.objects().clear_partners();
  key_->set_match_partner(&relation);
  relation.set_match_partner(key_.Get());
  k1->set_match_partner(first);
  first->set_match_partner(k1);
  if (k2) {
    k2->set_match_partner(second);
    second->set_match_partner(k2);
  }
  if (!gob_list::match(engine.objects(), pattern_.objects())) return false;
  if (!check()) return false;
  if (!disable_key(engine)) {
    restore_key(engine);
    return false;
  }
  if (progress_test(engine)) return true;
  restore_key(engine);
  return false;
}

bool edge_replacement_rule::end_progresses(gobject* end, std::uint8_t& was_free) {
  was_free = 0;
  // An apart object never counts as progress. With no apart pair set, bound gives null, which no
  // end reaching this comparison equals.
  if (!end || end == bound(apart_a_.Get()) || end == bound(apart_b_.Get())) return false;
  if (end->is_held()) {
    end->set_d(gobject::d_held, false);
    // A held end with count 3 is tested at 1 and returns to 3 if no construction is found.
    end->adjust_constraint_count(-kFreeUnits);
    was_free = 1;
  }
  std::unique_ptr<construction> step;
  // The construction itself is discarded; only its existence matters. On success the hold stays
  // off, and was_free lets restore_key put it back.
  if (end->choose_construction(step, false)) return true;
  if (was_free) {
    end->set_d(gobject::d_held, true);
    end->adjust_constraint_count(kFreeUnits);
    was_free = 0;
  }
  return false;
}

bool edge_replacement_rule::progress_test(constraint_engine&) {
  end_a_ = bound(key_->first_end());
  end_b_ = key_->second_end() ? bound(key_->second_end()) : nullptr;
  const bool a = end_progresses(end_a_, end_a_was_free_);
  bool b = false;
  // Runs even when the first end progressed, so both ends can give up their hold.
  if (key_->second_end()) b = end_progresses(end_b_, end_b_was_free_);
  return a || b;
}

bool edge_replacement_rule::disable_key(constraint_engine& engine) {
  edge* e = figure_key();
  if (!e) return false;
  // Cleared before after_disable can fail: restore_key would otherwise act on ends left from an
  // earlier attempt.
  end_a_was_free_ = end_b_was_free_ = 0;
  if (!e->is_planned()) {
    e->set_a(gobject::a_planned, true);
    move_end_counts(*e, -1);
  }
  return after_disable(engine);
}

void edge_replacement_rule::restore_key(constraint_engine&) {
  edge* e = figure_key();
  if (!e) return;
  if (e->is_planned()) {
    e->set_a(gobject::a_planned, false);
    move_end_counts(*e, 1);
  }
  for (auto [end, was_free] :
       {std::pair{end_a_, &end_a_was_free_}, std::pair{end_b_, &end_b_was_free_}}) {
    if (end && *was_free) {
      end->set_d(gobject::d_held, true);
      end->adjust_constraint_count(kFreeUnits);
    }
    *was_free = 0;
  }
}

bool edge_replacement_rule::apply(constraint_engine& engine) {
  // Drops the result of an earlier firing, which could otherwise pass the null test below.
  replacement_ = gobject_ptr();
  if (!make_replacement()) return false;
  // Nothing stored means nothing took the key's place: the rule did not fire.
  if (!replacement_) return false;
  if (!engine.add_object(replacement_.Get(), true)) return false;
  replacement_->set_temporary(true);
  if (auto* e = dynamic_cast<edge*>(replacement_.Get())) move_end_counts(*e, 1);
  return true;
}

bool edge_replacement_rule::check() {
  if (!apart_a_ || !apart_b_) return true;
  gobject* a = bound(apart_a_.Get());
  gobject* b = bound(apart_b_.Get());
  if (!a || !b) return false;
  if (a->is_planned() || b->is_planned()) return false;
  // The joined test applies only when the first apart object is a vertex; other kinds pass here.
  auto* v = dynamic_cast<vertex*>(a);
  return !(v && v->edge_to(b));
}
