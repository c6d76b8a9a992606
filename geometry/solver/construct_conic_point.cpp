// Steps that place a point at a special point of a conic.
#include "geometry/solver/construct_conic_point.h"

#include <algorithm>
#include <cmath>

#include "geometry/numeric/numeric_scale.h"
#include "geometry/solver/conic_construction.h"
#include "geometry/solver/gbasic_geomobj.h"
#include "geometry/solver/gellipse.h"

namespace ns = numeric_scale;

namespace {

bool conic_of(const gobject_ptr& o, s_ellipse& out) {
  return o && gellipse::conic_value(*o, out);
}

bool is_central(conic_type k) {
  return k == conic_type::ellipse || k == conic_type::hyperbola;
}

}  // namespace

construct_c_ellipse_special_point::construct_c_ellipse_special_point(gobject* target,
                                                                     edge* relation, bool is_centre)
    : mode_(is_centre ? 0 : 1), relation_(relation), target_(target) {
  conic_ = gobject_ptr(relation_->other_end(target_.Get()));
}

void construct_c_ellipse_special_point::prepare() {
  conic_ = gobject_ptr(relation_->other_end(target_.Get()));
  if (conic_) conic_->member_query(*relation_);
  s_ellipse c;
  if (mode_ == 0 || !conic_of(conic_, c)) return;
  const s_vector w = target_->position() - c.p0;
  const s_vector a1 = c.p1 - c.p0, a2 = c.p2 - c.p0;
  mode_ = std::fabs(dot(a1, w).value) > std::fabs(dot(a2, w).value) ? 1 : 2;
  end_sign_ = dot(w, mode_ == 1 ? a1 : a2) > ZQReal(0) ? 1 : -1;
}

bool construct_c_ellipse_special_point::inputs_ready() const {
  return conic_ && conic_->is_defined();
}

void construct_c_ellipse_special_point::compute() {
  s_ellipse c;
  gbasic_geomobj* t = as_geomobj(target_.Get());
  if (!t || !conic_of(conic_, c)) {
    skip();
    return;
  }
  s_point p = c.p0;
  if (mode_ != 0) {
    const s_point end = mode_ == 1 ? c.p1 : c.p2;
    p = end_sign_ < 0 ? s_point(c.p0 * ZQReal(2) - end) : end;
  }
  t->set_position(p);
}

construct_c_conic_focus::construct_c_conic_focus(gobject* target, edge* relation)
    : index_(::focus_index(*relation)), relation_(relation), target_(target) {
  conic_ = gobject_ptr(relation_->other_end(target_.Get()));
  s_ellipse c;
  if (conic_of(conic_, c) && is_central(c.type))
    offset_ = target_->position() - c.p0;
  else
    offset_ = s_vector(0, 0);
}

void construct_c_conic_focus::prepare() {
  conic_ = gobject_ptr(relation_->other_end(target_.Get()));
}

bool construct_c_conic_focus::inputs_ready() const {
  return conic_ && conic_->is_defined();
}

void construct_c_conic_focus::skip() {
  target_->set_a(gobject::a_defined, false);
  target_->set_c(gobject::c_known, false);
}

void construct_c_conic_focus::compute() {
  s_ellipse c;
  gbasic_geomobj* t = as_geomobj(target_.Get());
  if (!t || !conic_of(conic_, c)) return;
  auto [g1, g2] = c.foci();
  if (is_central(c.type)) {
    const s_vector between = g2 - g1;
    const double along = dot(between, offset_).value;
    // Foci apart by no more than rounding of the conic's size are one point, at any scale;
    // the direction between them would be noise.
    const double size = std::max(ns::magnitude(c.p1 - c.p0), ns::magnitude(c.p2 - c.p0));
    const bool apart = ns::magnitude(between) > 1e-8 * size;
    if (apart && std::fabs(along) > 1e-8 * ns::magnitude(between) * ns::magnitude(offset_)) {
      index_ = along > 0 ? 1 : 0;
      t->set_position(index_ == 1 ? g2 : g1);
      return;
    }
    if (index_ == 0 || index_ == 1) t->set_position(index_ == 1 ? g2 : g1);
    return;
  }
  if (c.type == conic_type::parabola && (index_ == 0 || index_ == 1))
    t->set_position(index_ == 1 ? g2 : g1);
}
