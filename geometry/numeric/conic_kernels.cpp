// Conic kernels.
#include "geometry/numeric/conic_kernels.h"

#include <algorithm>
#include <cmath>

#include "geometry/numeric/line_kernels.h"
#include "geometry/numeric/numeric_scale.h"
#include "geometry/numeric/solve_linear_quadratic.h"

namespace {

// A few dozen rounding errors of a sum of two terms.
constexpr double kPencilRounding = 64 * 2.220446049250313e-16;

namespace ns = numeric_scale;

quadratic_form line_pair_form(const s_line& l1, const s_line& l2) {
  conic_coefficients k = line_pair_coefficients(l1, l2);
  return quadratic_form(k.A, k.B, k.C, k.D, k.E, k.F);
}

// The conic of the combination w1·first + w2·second of two pencil members. A coefficient that is
// no more than the rounding of the two terms it is the sum of is 0 (so that a line pair through
// the origin keeps its centre value exactly 0). With rescale, the six are brought to a largest
// magnitude near 1 by a power of two: the weights of the five-point member grow with the
// fourth power of the figure's size, and the equation of a small figure would otherwise have
// coefficients that read as zeros wherever a bare tolerance meets them.
s_ellipse pencil_member(ZQReal w1, const quadratic_form& first, ZQReal w2,
                        const quadratic_form& second, bool rescale) {
  ZQReal k[6];
  double size = 0;
  for (int i = 0; i < 6; ++i) {
    const ZQReal t1 = w1 * first.coefficient(i);
    const ZQReal t2 = w2 * second.coefficient(i);
    k[i] = t1 + t2;
    if (ns::is_finite(k[i]) &&
        std::fabs(k[i].value) <= kPencilRounding * (std::fabs(t1.value) + std::fabs(t2.value)))
      k[i] = ZQReal(0);
    if (ns::is_finite(k[i])) size = std::max(size, std::fabs(k[i].value));
  }
  if (rescale && size > 0) {
    const int exponent = std::ilogb(size);
    for (ZQReal& x : k)
      if (ns::is_finite(x)) x = ZQReal(std::scalbn(x.value, -exponent));
  }
  return s_ellipse(k[0], k[1], k[2], k[3], k[4], k[5]);
}

// The sides a-b, b-c, c-d, d-a of a quadrilateral.
void quadrilateral_sides(const s_point& a, const s_point& b, const s_point& c, const s_point& d,
                         s_line (&sides)[4]) {
  const s_line fallback(1, 0, 0);
  sides[0] = line_through(a, b, fallback);
  sides[1] = line_through(b, c, fallback);
  sides[2] = line_through(c, d, fallback);
  sides[3] = line_through(d, a, fallback);
}

s_point reflected_in(const s_point& centre, const s_point& p) {
  return ZQReal(2) * centre - p;
}

}  // namespace

conic_coefficients line_pair_coefficients(const s_line& l1, const s_line& l2) {
  const ZQReal &a1 = l1.normal.x, &b1 = l1.normal.y, &c1 = l1.c;
  const ZQReal &a2 = l2.normal.x, &b2 = l2.normal.y, &c2 = l2.c;
  return {a1 * a2,
          b1 * b2,
          ZQReal(0.5) * (a1 * b2 + b1 * a2),
          ZQReal(0.5) * (a1 * c2 + c1 * a2),
          ZQReal(0.5) * (b1 * c2 + c1 * b2),
          c1 * c2};
}

ZQReal nearest_pencil_parameter(const quadratic_form& a, const quadratic_form& b,
                                const quadratic_form& c) {
  ZQReal sbb(0), sbc(0), scc(0), sab(0), sac(0);
  for (int i = 0; i < 6; ++i) {
    ZQReal ai = a.coefficient(i), bi = b.coefficient(i), ci = c.coefficient(i);
    sbb += bi * bi;
    sbc += bi * ci;
    scc += ci * ci;
    sab += ai * bi;
    sac += ai * ci;
  }
  ZQReal det = sbc * sbc - sbb * scc;
  // det is minus the squared area spanned by b and c: it vanishes against sbb·scc (the
  // Cauchy-Schwarz bound) when they are proportional, whatever their size.
  if (!ns::is_finite(det) || !ns::is_finite(sbb) || !ns::is_finite(scc))
    return abs(det) < 1e-12 ? ZQReal(1) : (scc * sab - sac * sbc) / det;
  if (!(std::fabs(det.value) > ns::kRounding * sbb.value * scc.value)) return ZQReal(1);
  return ZQReal((scc.value * sab.value - sac.value * sbc.value) / det.value);
}

s_ellipse conic_through_quadrilateral_and_point(const s_line& L1, const s_line& L2,
                                                const s_line& L3, const s_line& L4,
                                                const s_point& e) {
  quadratic_form first = line_pair_form(L1, L3);
  quadratic_form second = line_pair_form(L2, L4);
  ZQReal w1 = signed_distance(e, L2) * signed_distance(e, L4);
  ZQReal w2 = signed_distance(e, L1) * signed_distance(e, L3);
  return pencil_member(w1, first, -w2, second, true);
}

s_ellipse conic_through_five_points(const s_point& a, const s_point& b, const s_point& c,
                                    const s_point& d, const s_point& e) {
  s_line sides[4];
  quadrilateral_sides(a, b, c, d, sides);
  return conic_through_quadrilateral_and_point(sides[0], sides[1], sides[2], sides[3], e);
}

s_ellipse conic_through_quadrilateral_nearest(const s_line& L1, const s_line& L2, const s_line& L3,
                                              const s_line& L4, const quadratic_form& target) {
  quadratic_form first = line_pair_form(L1, L3);
  quadratic_form second = line_pair_form(L2, L4);
  ZQReal t = nearest_pencil_parameter(first, second, target);
  return pencil_member(ZQReal(1), first, t, second, false);
}

s_ellipse conic_through_four_points_nearest(const s_point& a, const s_point& b, const s_point& c,
                                            const s_point& d, const quadratic_form& target) {
  s_line sides[4];
  quadrilateral_sides(a, b, c, d, sides);
  return conic_through_quadrilateral_nearest(sides[0], sides[1], sides[2], sides[3], target);
}

s_ellipse conic_from_foci_and_axis(const s_point& f1, const s_point& f2, ZQReal b,
                                   conic_type kind) {
  const bool hyperbola = kind != conic_type::ellipse;
  s_point centre = ZQReal(0.5) * (f1 + f2);
  s_vector u = ns::unit(f2 - f1);
  s_vector v = ns::unit_normal(u);
  ZQReal e = distance(f1, centre);
  ZQReal a;
  if (ns::is_finite(e) && ns::is_finite(b)) {
    // e² - b² as (e - b)(e + b): no cancellation when the two are close.
    const double ev = std::fabs(e.value), bv = std::fabs(b.value);
    const double a2 = hyperbola ? (ev - bv) * (ev + bv) : bv * bv + ev * ev;
    a = a2 < 0 ? ZQReal(ZQReal::Indeterminate) : ZQReal(std::sqrt(a2));
  } else {
    a = hyperbola ? sqrt(e * e - b * b) : sqrt(b * b + e * e);
  }
  return s_ellipse(centre, centre + a * u, centre + b * v,
                   hyperbola ? conic_type::hyperbola : conic_type::ellipse);
}

s_ellipse conic_from_foci_and_point(const s_point& f1, const s_point& f2, const s_point& p,
                                    conic_type kind) {
  const bool hyperbola = kind != conic_type::ellipse;
  ZQReal d1 = distance(p, f1);
  ZQReal d2 = distance(p, f2);
  ZQReal e = ZQReal(0.5) * distance(f1, f2);
  ZQReal b;
  ZQReal a = hyperbola ? ZQReal(0.5) * abs(d1 - d2) : ZQReal(0.5) * (d1 + d2);
  if (ns::is_finite(a) && ns::is_finite(e)) {
    // e² - a² or a² - e² as a product of the difference and the sum.
    const double b2 = hyperbola ? (e.value - a.value) * (e.value + a.value)
                                : (a.value - e.value) * (a.value + e.value);
    b = b2 < 0 ? ZQReal(ZQReal::Indeterminate) : ZQReal(std::sqrt(b2));
  } else {
    b = hyperbola ? sqrt(e * e - a * a) : sqrt(a * a - e * e);
  }
  return conic_from_foci_and_axis(f1, f2, b, kind);
}

s_ellipse central_conic_through_three_points(const s_point& c, const s_point& p1, const s_point& p2,
                                             const s_point& p3, const s_ellipse& previous) {
  s_point r1 = reflected_in(c, p1);
  s_point r2 = reflected_in(c, p2);
  s_point r3 = reflected_in(c, p3);
  // Two of the points symmetric about the centre leave four points: the pencil member nearest to
  // the previous conic is kept.
  if (ns::coincident(r1, p2))
    return conic_through_four_points_nearest(p1, p2, p3, r3, previous.to_quadratic_form());
  if (ns::coincident(r1, p3))
    return conic_through_four_points_nearest(p1, p2, p3, r2, previous.to_quadratic_form());
  if (ns::coincident(r2, p3))
    return conic_through_four_points_nearest(p1, p2, p3, r1, previous.to_quadratic_form());
  return conic_through_five_points(p1, p2, p3, r1, r2);
}

s_ellipse central_conic_through_two_points(const s_point& c, const s_point& p1, const s_point& p2,
                                           const s_ellipse& previous) {
  s_point r1 = reflected_in(c, p1);
  s_point r2 = reflected_in(c, p2);
  if (!ns::coincident(r1, p2))
    return conic_through_four_points_nearest(p1, p2, r1, r2, previous.to_quadratic_form());
  // Only two points are left: the previous shape is moved to the new centre.
  s_vector w = previous.foci().first - previous.p0;
  return conic_from_foci_and_point(c + w, c - w, p1, previous.type);
}

s_ellipse parabola_from_points(const s_point& focus, const s_point& vertex) {
  return s_ellipse(focus, vertex);
}

int intersect_conic_line(const quadratic_form& q, ZQReal a, ZQReal b, ZQReal c, s_point& P1,
                         s_point& P2, solve_status& status) {
  LinearQuadraticEquations eq{};
  LinearQuadraticVector rhs{};
  LinearQuadraticVector x1{};
  LinearQuadraticVector x2{};
  LinearQuadraticVector held{};
  LinearQuadraticQuadric quadric{};
  eq[1][1] = a;
  eq[1][2] = b;
  rhs[1] = -c;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) quadric[i + 1][j + 1] = q.m[i][j];
  int count = solve_linear_quadratic(2, eq, rhs, x1, x2, status, quadric, 0, held);
  if (status != solve_status::solved) return count;
  if (count >= 1) P1 = s_point(x1[1], x1[2]);
  if (count == 2) P2 = s_point(x2[1], x2[2]);
  return count;
}
