// Vertices that name three members: removal, flags, cloning and the member helpers.
#include "geometry/solver/gmember_vertex.h"

#include "geometry/solver/gob_list.h"
#include "geometry/solver/gobject_kind.h"

gmember_vertex::gmember_vertex(gobject* m1, gobject* m2, gobject* m3)
    : member1(m1), member2(m2), member3(m3) {}

gmember_vertex::~gmember_vertex() = default;

bool gmember_vertex::propagate_removal() {
  return mark_removal_with({member1.Get(), member2.Get(), member3.Get()});
}

void gmember_vertex::propagate_flag_derived() {
  for (const gobject_ptr& m : {member1, member2, member3})
    if (!m || !(m->is_flagged() || m->has_c(c_flag_derived))) return;
  set_c(c_flag_derived, true);
}

gobject* gmember_vertex::clone_into(gob_list& target) {
  if (clone()) return clone();
  auto copy_of = [&](const gobject_ptr& m) { return m ? m->clone_into(target) : nullptr; };
  gobject* c1 = copy_of(member1);
  gobject* c2 = copy_of(member2);
  gobject* c3 = copy_of(member3);
  gobject_ptr copy(make_like(c1, c2, c3));
  copy->set_words(word_a(), word_b(), word_c(), word_d());
  target.append(copy.Get());
  set_clone(copy.Get());
  return copy.Get();
}

gobject* gmember_vertex::third_member(const gobject* a, const gobject* b) const {
  const gobject* m1 = member1.Get();
  const gobject* m2 = member2.Get();
  if ((a == m1 && b == m2) || (a == m2 && b == m1)) return member3.Get();
  return nullptr;
}

bool gmember_vertex::replace_member(const gobject* old, gobject* replacement) {
  bool any = false;
  for (gobject_ptr* m : {&member1, &member2, &member3}) {
    if (m->Get() == old) {
      *m = gobject_ptr(replacement);
      any = true;
    }
  }
  return any;
}

std::int32_t gintersection::kind() const {
  return gk_intersection;
}

std::int32_t gintersection::ce_type() const {
  return ce_type_of_kind(gk_intersection);
}

std::int32_t gintersection::step_class() const {
  return step_class_of_kind(gk_intersection);
}
