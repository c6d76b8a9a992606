// The congruence vertex base: links, removal, cloning and the step choice by open weight.
#include "geometry/solver/gcongruence.h"

#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/construction.h"
#include "geometry/solver/gob_list.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/gsegment.h"

gcongruence::gcongruence(gobject* first_segment, gobject* second_segment)
    : first_segment_(first_segment), second_segment_(second_segment) {}

gcongruence::~gcongruence() = default;

bool gcongruence::is_known() const {
  return has_c(c_known) && first_segment_ && second_segment_ && first_segment_->is_known() &&
         second_segment_->is_known();
}

bool gcongruence::is_insertable() const {
  return end_of(first_segment_.Get(), 1) && end_of(second_segment_.Get(), 1);
}

std::int32_t gcongruence::ce_type() const {
  return ce_congruence;
}

bool gcongruence::propagate_removal() {
  return mark_removal_with({first_segment_.Get(), second_segment_.Get()});
}

void gcongruence::propagate_flag_derived() {
  auto chosen = [](const gobject* s) { return s && (s->is_flagged() || s->has_c(c_flag_derived)); };
  if (chosen(first_segment_.Get()) && chosen(second_segment_.Get())) set_c(c_flag_derived, true);
}

void gcongruence::detach() {
  for (std::int32_t i = 0; i < link_count(); ++i) set_link(i, nullptr);
}

void gcongruence::mark_dependent() {
  set_a(a_removal_mark, true);
  for (std::int32_t i = 0; i < link_count(); ++i)
    if (edge* e = link(i)) e->mark_dependent();
}

gobject* gcongruence::clone_into(gob_list& target) {
  if (clone()) return clone();
  gobject* first = first_segment_ ? first_segment_->clone_into(target) : nullptr;
  gobject* second = second_segment_ ? second_segment_->clone_into(target) : nullptr;
  const auto* a = dynamic_cast<const gsegment*>(first);
  const auto* b = dynamic_cast<const gsegment*>(second);
  if (!a || !b) return nullptr;
  gobject_ptr copy = make_copy(first, second, a->shared_end(*b));
  if (!copy) return nullptr;
  copy->set_words(word_a(), word_b(), word_c(), word_d());
  target.append(copy.Get());
  set_clone(copy.Get());
  // The copy answers its step choice from its own links: each link clones once, onto the copy.
  gcongruence* twin = as_gcongruence(copy.Get());
  for (std::int32_t i = 0; i < link_count(); ++i)
    if (edge* e = link(i)) twin->set_link(i, dynamic_cast<edge*>(e->clone_into(target)));
  return copy.Get();
}

void gcongruence::attach(constraint_engine& engine) {
  for (std::int32_t i = 0; i < link_count(); ++i) {
    edge_ptr e = make_link(i);
    set_link(i, e.Get());
    if (e) engine.insert_object(e.Get(), true);
  }
}

bool gcongruence::choose_construction(std::unique_ptr<construction>& step, bool create) {
  if (constraint_count() != step_weight()) return false;
  for (std::int32_t i = 0; i < link_count(); ++i)
    if (!link(i)) return false;
  return choose_step(step, create);
}

void gcongruence::place_at(const gobject& anchor) {
  set_point_value(anchor.position());
  anchor_ = &anchor;
}

void gcongruence::place_on(const s_line& l) {
  set_line(l);
  anchor_ = nullptr;
}

std::int32_t gcongruence::link_index(const gobject* relation) const {
  for (std::int32_t i = 0; i < link_count(); ++i)
    if (relation && link(i) == relation) return i;
  return -1;
}

gobject* gcongruence::end_of(const gobject* segment, int which) {
  const auto* s = dynamic_cast<const gsegment*>(segment);
  if (!s) return nullptr;
  return which == 1 ? s->end1.Get() : s->end2.Get();
}

gcongruence* as_gcongruence(gobject* o) {
  return dynamic_cast<gcongruence*>(o);
}

const gcongruence* as_gcongruence(const gobject* o) {
  return dynamic_cast<const gcongruence*>(o);
}
