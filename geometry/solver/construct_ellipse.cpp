// Steps that place an ellipse from its centre and axis ends.
#include "geometry/solver/construct_ellipse.h"

#include <cmath>

#include "geometry/numeric/numeric_scale.h"

namespace ns = numeric_scale;

namespace {

s_ellipse translated(s_ellipse e, const s_vector& v) {
  e.translate(v);
  e.update_coefficients();
  return e;
}

}  // namespace

int construct_ellipse_c_ax_ax::build_conic(s_ellipse& out) const {
  out = s_ellipse(point(0), point(1), point(2), conic_type::ellipse);
  return 0;
}

int construct_ellipse_c_ax::build_conic(s_ellipse& out) const {
  const s_point centre = point(0), end = point(1);
  const s_vector d = end - centre;
  auto [v1, v2] = current().axis_vectors();
  const s_vector u1 = ns::unit(v1), u2 = ns::unit(v2);
  auto [a1, a2] = current().semi_axes();
  // The known end lies along the second axis: the other axis is the first.
  const ZQReal kept = abs(dot(u2, d)) > abs(dot(u1, d)) ? a1 : a2;
  const s_point third = centre + kept * ns::unit_normal(d);
  out = s_ellipse(centre, end, third, conic_type::ellipse);
  return 0;
}

int construct_ellipse_ax_ax::build_conic(s_ellipse& out) const {
  const s_ellipse& c = current();
  const s_point p1 = point(0), p2 = point(1);
  const s_point m = (p1 + p2) * ZQReal(0.5);
  const s_point m0 = (c.p2 + c.p1) * ZQReal(0.5);
  const s_vector u = ns::unit(c.p0 - m0);
  const ZQReal h(ns::magnitude(p1 - m));
  out = s_ellipse(s_point(m + h * u), p1, p2, conic_type::ellipse);
  return 0;
}

int construct_ellipse_c::build_conic(s_ellipse& out) const {
  out = translated(current(), point(0) - current().p0);
  return 0;
}

construct_ellipse_ax::construct_ellipse_ax(gellipse* target, edge* axis)
    : ellipse_construction(target, {axis}) {
  choose_axis();
}

void construct_ellipse_ax::prepare() {
  ellipse_construction::prepare();
  choose_axis();
}

void construct_ellipse_ax::choose_axis() {
  const s_point p = point(0);
  const s_ellipse& c = current();
  // A tie takes the first axis.
  axis_selector_ = ns::magnitude(c.p2 - p) < ns::magnitude(c.p1 - p) ? 0 : 1;
}

int construct_ellipse_ax::build_conic(s_ellipse& out) const {
  const s_ellipse& c = current();
  const s_point end = axis_selector_ ? c.p1 : c.p2;
  out = translated(c, point(0) - end);
  return 0;
}
