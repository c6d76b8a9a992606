// A fixed vertex and the relation that pins it.
#include "geometry/solver/fixed_vertex.h"

namespace {

// Takes a pinning relation out of the constraint counts and puts it back, with the planned flag as
// guard against repeats: a relation of weight 2 costs each present end 2, and abandon returns it.
void move_end_counts(edge& e, std::int32_t sign) {
  const std::int32_t delta = sign * e.degree_weight();
  if (gobject* a = e.first_end()) a->adjust_constraint_count(delta);
  if (gobject* b = e.second_end()) b->adjust_constraint_count(delta);
}

}  // namespace

void fixed_vertex::apply() {
  if (!relation_ || relation_->is_planned()) return;
  relation_->set_a(gobject::a_planned, true);
  move_end_counts(*relation_, -1);
}

void fixed_vertex::abandon() {
  if (!relation_ || !relation_->is_planned()) return;
  relation_->set_a(gobject::a_planned, false);
  move_end_counts(*relation_, 1);
}
