// Steps that place a point or circle from one relation of its own.
#include "geometry/solver/construct_c_radius.h"

#include "geometry/numeric/numeric_scale.h"
#include "geometry/solver/gbasic_geomobj.h"

gbasic_geomobj& single_relation_step::tgt() const {
  return *as_geomobj(target_.Get());
}

void construct_c_radius::compute() {
  const ZQReal r = relation_->value();
  if (!numeric_scale::is_finite(r)) {
    skip();
    return;
  }
  // As its sisters do: a circle that an earlier run could not place is placed again.
  mark_computed();
  tgt().set_radius(r);
  target_->set_a(gobject::a_defined, true);
  target_->set_c(gobject::c_known, true);
}

void construct_c_coordinates::compute() {
  const s_vector v = relation_->direction();
  if (!numeric_scale::is_finite(v)) {
    skip();
    return;
  }
  mark_computed();
  tgt().set_point_value(s_point(v.x, v.y));
}

void construct_c_equation::compute() {
  tgt().set_circle(relation_->as_circle());
  mark_computed();
}
