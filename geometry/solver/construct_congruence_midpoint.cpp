// The midpoint step of a three-point congruence.
#include "geometry/solver/construct_congruence_midpoint.h"

#include "geometry/numeric/line_kernels.h"
#include "geometry/numeric/numeric_scale.h"
#include "geometry/solver/gcongruence.h"

construct_congruence_midpoint::construct_congruence_midpoint(gobject* end1, gobject* end2,
                                                             gcongruence* congruence)
    : end1_(end1), end2_(end2), congruence_(congruence) {}

construct_congruence_midpoint::~construct_congruence_midpoint() = default;

bool construct_congruence_midpoint::inputs_ready() const {
  return end1_ && end2_ && congruence_ && end1_->is_defined() && end2_->is_defined();
}

gobject_ptr construct_congruence_midpoint::target() const {
  return gobject_ptr(congruence_.Get());
}

void construct_congruence_midpoint::compute() {
  if (!inputs_ready()) {
    skip();
    return;
  }
  const s_point p = end1_->position(), q = end2_->position();
  if (!numeric_scale::is_finite(p) || !numeric_scale::is_finite(q)) {
    skip();
    return;
  }
  // Coincident ends keep the normal of the line the vertex last held; a point value has none.
  const bool had_line = congruence_->value.kind == geometry_value::line;
  const s_line fallback = had_line ? congruence_->as_line() : s_line(1, 0, 0);
  congruence_->place_on(perpendicular_bisector(p, q, fallback));
  mark_computed();
}

void construct_congruence_midpoint::prepare() {
  compute();
  set_ambiguous(false);
}
