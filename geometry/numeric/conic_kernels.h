// Conic kernels: conics through points, from foci, axes or a centre, and conic-line crossings.
#pragma once

#include "engine/core/ZQReal.h"
#include "geometry/numeric/kernel_status.h"
#include "geometry/numeric/quadratic_form.h"
#include "geometry/numeric/s_ellipse.h"
#include "geometry/numeric/s_line.h"
#include "geometry/numeric/s_vector.h"

// Coefficients are in the order (m00, m11, m01, m02, m12, m22) of quadratic_form. Degenerate
// point sets are not detected: the pencil formulas answer what they give, with coefficients
// that are pure rounding of their two terms set to 0.

// The product of the two line equations.
conic_coefficients line_pair_coefficients(const s_line& l1, const s_line& l2);
// The t for which a + t·b comes closest to a multiple of c; 1 when b and c are proportional up
// to rounding (relative to their sizes).
ZQReal nearest_pencil_parameter(const quadratic_form& a, const quadratic_form& b,
                                const quadratic_form& c);
// The conic through the four corners of the quadrilateral with these sides and through e, its
// equation scaled by a power of two to a largest coefficient near 1 (whatever the figure's size).
// Where the sides cross, it is the conic through the corners and e below, the rounding of the
// corners included in what decides a parabola. Otherwise a quadratic part whose determinant is
// no more than the rounding it carries gives a parabola: the member of the pencil nearest to the
// one through e whose quadratic part is degenerate, made exactly so.
s_ellipse conic_through_quadrilateral_and_point(const s_line& L1, const s_line& L2,
                                                const s_line& L3, const s_line& L4,
                                                const s_point& e);
// The same, worked out about the points at about unit size; the rounding of the determinant
// includes what the points' own rounding moves it by, which grows with their distance from the
// origin beside the figure's size.
s_ellipse conic_through_five_points(const s_point& a, const s_point& b, const s_point& c,
                                    const s_point& d, const s_point& e);
// The conic through the quadrilateral's corners nearest to the target form.
s_ellipse conic_through_quadrilateral_nearest(const s_line& L1, const s_line& L2, const s_line& L3,
                                              const s_line& L4, const quadratic_form& target);
s_ellipse conic_through_four_points_nearest(const s_point& a, const s_point& b, const s_point& c,
                                            const s_point& d, const quadratic_form& target);
// An ellipse for the kind ellipse, a hyperbola for any other kind; the conic's type is the one
// built.
s_ellipse conic_from_foci_and_axis(const s_point& f1, const s_point& f2, ZQReal b, conic_type kind);
s_ellipse conic_from_foci_and_point(const s_point& f1, const s_point& f2, const s_point& p,
                                    conic_type kind);
// A central conic about centre c; the previous conic keeps the construction stable where the
// points do not determine it.
s_ellipse central_conic_through_three_points(const s_point& c, const s_point& p1, const s_point& p2,
                                             const s_point& p3, const s_ellipse& previous);
s_ellipse central_conic_through_two_points(const s_point& c, const s_point& p1, const s_point& p2,
                                           const s_ellipse& previous);
s_ellipse parabola_from_points(const s_point& focus, const s_point& vertex);
// The crossings of the conic with a·x + b·y + c = 0, written to P1 (and P2 for two); status
// nonzero, no point written, when the line is degenerate. Returns the count, 0 to 2.
int intersect_conic_line(const quadratic_form& q, ZQReal a, ZQReal b, ZQReal c, s_point& P1,
                         s_point& P2, solve_status& status);
