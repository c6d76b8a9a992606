// The end-point step of a congruence.
#include "geometry/solver/construct_congruence_endpoint.h"

#include "geometry/numeric/numeric_scale.h"
#include "geometry/solver/gcongruence.h"

construct_congruence_endpoint::construct_congruence_endpoint(gobject* end1, gobject* end2,
                                                             gobject* anchor, edge* relation,
                                                             gcongruence* congruence)
    : end1_(end1), end2_(end2), anchor_(anchor), relation_(relation), congruence_(congruence) {}

construct_congruence_endpoint::~construct_congruence_endpoint() = default;

bool construct_congruence_endpoint::inputs_ready() const {
  return end1_ && end2_ && anchor_ && relation_ && congruence_ && end1_->is_defined() &&
         end2_->is_defined() && anchor_->is_defined();
}

gobject_ptr construct_congruence_endpoint::target() const {
  return gobject_ptr(relation_.Get());
}

void construct_congruence_endpoint::skip() {
  construction::skip();
  if (congruence_) congruence_->set_c(gobject::c_known, false);
}

void construct_congruence_endpoint::compute() {
  if (!inputs_ready()) {
    skip();
    return;
  }
  const s_point p = end1_->position(), q = end2_->position(), a = anchor_->position();
  // On the doubles: ZQReal's own length flushes the squares of small figures to 0.
  const ZQReal d(numeric_scale::magnitude(q - p));
  if (!numeric_scale::is_finite(d) || !numeric_scale::is_finite(a)) {
    skip();
    return;
  }
  relation_->set_value(d);
  congruence_->place_at(*anchor_);
  mark_computed();
}

void construct_congruence_endpoint::prepare() {
  compute();
  set_ambiguous(false);
}
