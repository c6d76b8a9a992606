// The shared part of the conic steps.
#include "geometry/solver/conic_construction.h"

#include "geometry/numeric/numeric_scale.h"

namespace ns = numeric_scale;

namespace {

// A conic with an indeterminate or infinite axis, centre or coefficient is no placement: the
// target is left undefined rather than stored as a defined conic.
bool is_placeable(const s_ellipse& e) {
  if (e.type == conic_type::invalid) return false;
  for (const s_vector& p : {s_vector(e.p0), s_vector(e.p1), s_vector(e.p2)})
    if (!ns::is_finite(p)) return false;
  for (const ZQReal& k : {e.A, e.B, e.C, e.D, e.E, e.F})
    if (!ns::is_finite(k)) return false;
  return true;
}

}  // namespace

conic_construction::conic_construction(gellipse* target, std::initializer_list<edge*> relations,
                                       std::int32_t target_weight)
    : target_(target), target_weight_(target_weight) {
  for (edge* r : relations) relations_.emplace_back(r);
  points_.resize(relations_.size());
  refresh_points();
}

void conic_construction::refresh_points() {
  for (std::size_t i = 0; i < relations_.size(); ++i)
    points_[i] = gobject_ptr(relations_[i]->other_end(target_.Get()));
}

bool conic_construction::points_defined() const {
  for (const gobject_ptr& p : points_)
    if (!p || !p->is_defined()) return false;
  return true;
}

void conic_construction::clear_target_bits() {
  target_->set_a(gobject::a_defined, false);
  target_->set_c(gobject::c_known, false);
}

int conic_construction::build(s_ellipse& out) const {
  s_ellipse e;
  if (int status = build_conic(e)) return status;
  if (!is_placeable(e)) return 1;
  out = e;
  return 0;
}

bool conic_construction::builder_succeeds() const {
  s_ellipse scratch;
  return build(scratch) == 0;
}

void conic_construction::compute() {
  s_ellipse e;
  if (build(e) != 0) {
    skip();
    return;
  }
  target_->ellipse = e;
  target_->set_c(gobject::c_known, true);
  target_->set_a(gobject::a_defined, true);
}
