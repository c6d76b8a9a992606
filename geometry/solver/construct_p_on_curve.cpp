// Steps that place a point on a curve, a curve's tangent, and a point at a vector from another.
#include "geometry/solver/construct_p_on_curve.h"

#include "geometry/numeric/numeric_scale.h"
#include "geometry/solver/gbasic_geomobj.h"
#include "geometry/solver/gcurve.h"
#include "geometry/solver/gcurve_approximation.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/relation_index.h"

namespace ns = numeric_scale;

s_line curve_tangent_line(const gobject& on, const s_point& q, ZQReal t) {
  const gobject& curve = carrier_curve(on);
  if (const auto* c = dynamic_cast<const gcurve*>(&curve)) return c->tangent_line(q, t);
  if (InFamily(curve, graph_family::round)) {
    int flag = 0;
    const s_point p = curve.nearest_point(q, flag);
    return s_line(ns::unit(p - curve.as_circle().centre), s_vector(p));
  }
  if (InFamily(curve, graph_family::straight)) return ns::unit_line(curve.as_line());
  return s_line(1, 0, 0);
}

construct_p_on_curve::construct_p_on_curve(gobject* target, edge* relation)
    : relation_(relation), target_(target) {
  prepare();
}

void construct_p_on_curve::prepare() {
  curve_ = gobject_ptr(relation_->other_end(target_.Get()));
  set_ambiguous(false);
}

bool construct_p_on_curve::inputs_ready() const {
  return curve_ && curve_->is_defined() && relation_->is_defined();
}

void construct_p_on_curve::compute() {
  gbasic_geomobj* t = as_geomobj(target_.Get());
  if (!t) {
    skip();
    return;
  }
  ZQReal parameter = t->value.c[3];
  const s_point p = project_by_code(*curve_, relation_index(*relation_), t->position(), parameter);
  t->set_point_value(p);
  // The previous value holds the new place with the parameter from before.
  t->previous_value = t->value;
  t->value.c[3] = parameter;
  mark_computed();
}

construct_p_animation::construct_p_animation(gobject* target, edge* relation)
    : relation_(relation), target_(target) {
  prepare();
}

void construct_p_animation::prepare() {
  curve_ = gobject_ptr(relation_->other_end(target_.Get()));
  set_ambiguous(false);
}

bool construct_p_animation::inputs_ready() const {
  return curve_ && curve_->is_defined() && relation_->is_defined();
}

void construct_p_animation::compute() {
  gbasic_geomobj* t = as_geomobj(target_.Get());
  const s_point p = curve_->point_at(relation_->number());
  if (!t || !ns::is_finite(p)) {
    skip();
    return;
  }
  t->set_point_value(p);
  mark_computed();
}

construct_curve_tangent::construct_curve_tangent(gobject* curve, gobject* point, gobject* target)
    : curve_(curve), point_(point), target_(target) {}

bool construct_curve_tangent::inputs_ready() const {
  return curve_->is_defined() && point_->is_defined();
}

void construct_curve_tangent::compute() {
  gbasic_geomobj* t = as_geomobj(target_.Get());
  const gbasic_geomobj* p = as_geomobj(point_.Get());
  if (!t) {
    skip();
    return;
  }
  const ZQReal parameter = p ? p->value.c[3] : ZQReal(0);
  const s_line l = curve_tangent_line(*curve_, point_->position(), parameter);
  mark_computed();
  t->set_line(l);
}

construct_p_vector_difference::construct_p_vector_difference(gobject* target, edge* relation)
    : relation_(relation),
      other_(relation->other_end(target)),
      target_(target),
      reversed_(relation->first_end() == target ? 1 : 0) {}

bool construct_p_vector_difference::inputs_ready() const {
  return other_ && other_->is_defined();
}

void construct_p_vector_difference::compute() {
  s_vector v = relation_->direction();
  if (reversed_) v = -v;
  gbasic_geomobj* t = as_geomobj(target_.Get());
  if (!t || !ns::is_finite(v)) {
    skip();
    return;
  }
  // Stored with its bits, so that a target skipped once is defined again after this run.
  t->set_point_value(other_->position() + v);
  mark_computed();
}
