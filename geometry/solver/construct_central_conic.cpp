// Steps that place a central conic from points on it and from its foci.
#include "geometry/solver/construct_central_conic.h"

#include <cmath>

#include "geometry/numeric/conic_kernels.h"
#include "geometry/numeric/numeric_scale.h"

namespace ns = numeric_scale;

namespace {

bool is_central(conic_type k) {
  return k == conic_type::ellipse || k == conic_type::hyperbola;
}

// The parabola with focus f whose axis runs along u (from the focus towards the vertex) and
// which passes through p. The distance to the directrix equals the distance to the focus, so
// the focal length is (r + w·u) / 2 with w = p - f.
s_ellipse parabola_through_point(const s_point& f, const s_vector& u, const s_point& p) {
  const s_vector w = p - f;
  const double e = ns::magnitude(w) + dot(u, w).value;
  return parabola_from_points(f, s_point(f + ZQReal(e * 0.5) * u));
}

}  // namespace

int construct_central_conic_oncurve5::build_conic(s_ellipse& out) const {
  out = conic_through_five_points(point(0), point(1), point(2), point(3), point(4));
  return 0;
}

int construct_central_conic_oncurve4::build_conic(s_ellipse& out) const {
  out = conic_through_four_points_nearest(point(0), point(1), point(2), point(3),
                                          current().to_quadratic_form());
  return 0;
}

int construct_central_conic_oncurve3::build_conic(s_ellipse& out) const {
  const s_ellipse& c = current();
  out = central_conic_through_three_points(s_point(c.p0), point(0), point(1), point(2), c);
  return 0;
}

int construct_central_conic_oncurve2::build_conic(s_ellipse& out) const {
  const s_ellipse& c = current();
  out = central_conic_through_two_points(s_point(c.p0), point(0), point(1), c);
  return 0;
}

int construct_central_conic_oncurve_focus_focus::build_conic(s_ellipse& out) const {
  const conic_type kind = conic_kind_of_flag(kind_);
  if (focus_index(relation(1)) == 0)
    out = conic_from_foci_and_point(point(1), point(2), point(0), kind);
  else
    out = conic_from_foci_and_point(point(2), point(1), point(0), kind);
  return 0;
}

int construct_central_conic_oncurve_focus::build_conic(s_ellipse& out) const {
  const s_ellipse& c = current();
  const s_point p = point(0);
  const s_point f = point(1);
  const std::int32_t index = focus_index(relation(1));
  if (is_central(c.type)) {
    auto [g1, g2] = c.foci();
    out = index == 1 ? conic_from_foci_and_point(g1, f, p, conic_kind_of_flag(kind_))
                     : conic_from_foci_and_point(f, g2, p, conic_kind_of_flag(kind_));
    return 0;
  }
  if (c.type != conic_type::parabola) {
    out = s_ellipse();
    return 0;
  }
  auto [old_focus, old_vertex] = c.get_points();
  if (index == 0) {
    // f is the new vertex; the axis keeps pointing at the old focus.
    const s_vector u = ns::unit(old_focus - f);
    const s_vector w = p - f;
    const double x = dot(w, u).value;
    const double y = cross(w, u).value;
    const double size = ns::magnitude(w);
    // On the axis, or on the tangent at the vertex: no parabola of that axis passes there.
    // Both tests are relative to |w|, so that they do not depend on the figure's scale.
    if (!(std::fabs(y) > 1e-8 * size)) return 1;
    if (!(std::fabs(x) > 1e-8 * size)) return 1;
    const double focal = y * y / (4 * x);
    out = parabola_from_points(s_point(f + ZQReal(focal) * u), f);
    return 0;
  }
  out = parabola_through_point(f, ns::unit(old_vertex - f), p);
  return 0;
}

bool construct_central_conic_oncurve::inputs_ready() const {
  return points_defined() && relation(0).is_defined();
}

int construct_central_conic_oncurve::build_conic(s_ellipse& out) const {
  const s_ellipse& c = current();
  if (is_central(c.type)) {
    auto [g1, g2] = c.foci();
    out = conic_from_foci_and_point(g1, g2, point(0), conic_kind_of_flag(kind_));
  } else if (c.type == conic_type::parabola) {
    auto [focus, vertex] = c.get_points();
    out = parabola_through_point(focus, ns::unit(vertex - focus), point(0));
  } else {
    out = s_ellipse();
  }
  return 0;
}

int construct_central_conic_focus_focus::build_conic(s_ellipse& out) const {
  const s_ellipse& c = current();
  const bool first_is_index0 = focus_index(relation(0)) == 0;
  const s_point f1 = point(0), f2 = point(1);
  if (is_central(c.type)) {
    const ZQReal b = c.minor_semi_axis();
    const conic_type kind = conic_kind_of_flag(kind_);
    out = first_is_index0 ? conic_from_foci_and_axis(f1, f2, b, kind)
                          : conic_from_foci_and_axis(f2, f1, b, kind);
  } else if (c.type == conic_type::parabola) {
    out =
        focus_index(relation(0)) == 1 ? parabola_from_points(f1, f2) : parabola_from_points(f2, f1);
  } else {
    out = s_ellipse();
  }
  return 0;
}

int construct_central_conic_focus::build_conic(s_ellipse& out) const {
  const s_ellipse& c = current();
  const s_point f = point(0);
  if (is_central(c.type)) {
    auto [g1, g2] = c.foci();
    // The focus nearer to the given one is the one that follows it; a tie keeps the second.
    const s_point kept = ns::magnitude(g1 - f) > ns::magnitude(g2 - f) ? g1 : g2;
    out = conic_from_foci_and_axis(f, kept, c.minor_semi_axis(), conic_kind_of_flag(kind_));
  } else if (c.type == conic_type::parabola) {
    auto [focus, vertex] = c.get_points();
    out = focus_index(relation(0)) == 0 ? parabola_from_points(focus, f)
                                        : parabola_from_points(f, vertex);
  } else {
    out = s_ellipse();
  }
  return 0;
}
