// Circles about the centre of another object.
#include "geometry/solver/construct_c_concentric.h"

#include "geometry/numeric/numeric_scale.h"
#include "geometry/solver/gbasic_geomobj.h"
#include "geometry/solver/relation_rules.h"

using namespace relation_rules;

gbasic_geomobj& construct_c_concentric::tgt() const {
  return *as_geomobj(target_.Get());
}

void construct_c_concentric::prepare() {
  other_ = gobject_ptr(concentric_->other_end(target_.Get()));
  if (other_) other_->member_query(*concentric_);
  set_ambiguous(false);
}

bool construct_c_concentric::inputs_ready() const {
  const gobject* o = other_ ? other_.Get() : concentric_->other_end(target_.Get());
  return o && o->is_defined();
}

void construct_c_concentric::compute() {
  if (!other_) other_ = gobject_ptr(concentric_->other_end(target_.Get()));
  if (!is_round(other_.Get())) {
    skip();
    return;
  }
  mark_computed();
  tgt().set_position(other_->position());
}

bool construct_c_concentric_radius::inputs_ready() const {
  // The centre object too: an undefined one would leave the circle at a stale place.
  return radius_->is_defined() && construct_c_concentric::inputs_ready();
}

void construct_c_concentric_radius::compute() {
  const ZQReal r = radius_->value();
  if (!numeric_scale::is_finite(r)) {
    skip();
    return;
  }
  tgt().set_radius(r);
  construct_c_concentric::compute();
}

void construct_c_concentric_d::prepare() {
  centre_object_ = gobject_ptr(concentric_->other_end(target_.Get()));
  distance_object_ = gobject_ptr(relation_->other_end(target_.Get()));
  if (centre_object_) centre_object_->member_query(*concentric_);
  if (distance_object_) distance_object_->member_query(*relation_);
  side_ = edge_side(*relation_);
  set_ambiguous(false);
}

bool construct_c_concentric_d::inputs_ready() const {
  const gobject* c = concentric_->other_end(target_.Get());
  const gobject* d = relation_->other_end(target_.Get());
  return c && c->is_defined() && d && d->is_defined() && relation_->is_defined();
}

void construct_c_concentric_d::compute() {
  if (!centre_object_ || !distance_object_) prepare();
  const ZQReal a = linear_constant(*relation_, *target_, *distance_object_, side_);
  const int t = radius_coefficient(*relation_, *target_, side_);
  if (!is_round(centre_object_.Get()) || !numeric_scale::is_finite(a)) {
    skip();
    return;
  }
  const s_point c = centre_object_->position();
  ZQReal r;
  if (is_round(distance_object_.Get())) {
    const ZQReal d = distance(distance_object_->position(), c);
    const ZQReal current = target_->as_circle().radius;
    r = current > d && current > a ? d + a : ZQReal(t) * (d - a);
  } else {
    r = ZQReal(t) * (abs(signed_distance(c, distance_object_->as_line())) - a);
  }
  mark_computed();
  as_geomobj(target_.Get())->set_circle(s_circle(c, r));
}
