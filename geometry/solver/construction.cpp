// Construction steps: run bookkeeping and the step that computes nothing.
#include "geometry/solver/construction.h"

construction::~construction() = default;

void construction::skip() {
  was_valid_ = valid_;
  valid_ = 0;
  if (gobject_ptr t = target()) {
    t->set_a(gobject::a_defined, false);
    t->set_c(gobject::c_known, false);
  }
}

void null_construction::clear_target() {
  target_->set_degree_weight(2);
}

void null_construction::prepare() {
  target_->set_c(gobject::c_known, true);
  target_->set_a(gobject::a_defined, true);
}
