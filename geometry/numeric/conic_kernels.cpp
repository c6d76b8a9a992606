// Conic kernels.
#include "geometry/numeric/conic_kernels.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "geometry/numeric/kernel_frame.h"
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

// A weight of the pencil with the absolute rounding it carries.
struct weight {
  ZQReal value;
  double rounding;
};

// The product of the signed distances of e from two lines, and its rounding: a distance is
// rounded relative to the terms it is summed from, which are large beside it when e lies near
// the line or the line far from the origin.
weight distance_product(const s_point& e, const s_line& l, const s_line& m) {
  auto rounding = [&](const s_line& k) {
    return kPencilRounding * (std::fabs(k.normal.x.value * e.x.value) +
                              std::fabs(k.normal.y.value * e.y.value) + std::fabs(k.c.value));
  };
  const ZQReal dl = signed_distance(e, l), dm = signed_distance(e, m);
  return {dl * dm, std::fabs(dl.value) * rounding(m) + std::fabs(dm.value) * rounding(l)};
}

// The combination w1·first + w2·second of two pencil members. A coefficient that is no more
// than the rounding of the two terms it is the sum of is 0 (so that a line pair through the
// origin keeps its centre value exactly 0). With rescale, the six are brought to a largest
// magnitude near 1 by a power of two: the weights of the five-point member grow with the
// fourth power of the figure's size, and the equation of a small figure would otherwise have
// coefficients that read as zeros wherever a bare tolerance meets them.
conic_coefficients pencil_coefficients(ZQReal w1, const quadratic_form& first, ZQReal w2,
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
  return {k[0], k[1], k[2], k[3], k[4], k[5]};
}

s_ellipse conic_of(const conic_coefficients& k) {
  return s_ellipse(k.A, k.B, k.C, k.D, k.E, k.F);
}

bool finite(const conic_coefficients& k) {
  for (const ZQReal* x : {&k.A, &k.B, &k.C, &k.D, &k.E, &k.F})
    if (!ns::is_finite(*x)) return false;
  return true;
}

// The determinant of the quadratic part over the square of the largest coefficient: the
// same for every multiple of the equation.
double relative_determinant(const conic_coefficients& k) {
  const double size =
      ns::largest({k.A.value, k.B.value, k.C.value, k.D.value, k.E.value, k.F.value});
  if (!(size > 0)) return 0;
  const double a = k.A.value / size, b = k.B.value / size, c = k.C.value / size;
  return a * b - c * c;
}

// The quadratic part made exactly degenerate, the smaller diagonal entry set from the other
// two, so that no rounding is left for a classification to read.
void make_degenerate(conic_coefficients& k) {
  const double a = k.A.value, b = k.B.value, c = k.C.value;
  if (finite(k) && (a != 0 || b != 0)) {
    if (std::fabs(a) >= std::fabs(b))
      k.B = ZQReal(c * c / a);
    else
      k.A = ZQReal(c * c / b);
  }
}

// The member through e of the pencil of the quadrilateral's two pairs of opposite sides: the
// two line pairs and their weights.
struct pencil_member {
  quadratic_form first;
  quadratic_form second;
  weight w1;
  weight w2;

  pencil_member(const s_line& L1, const s_line& L2, const s_line& L3, const s_line& L4,
                const s_point& e)
      : first(line_pair_form(L1, L3)),
        second(line_pair_form(L2, L4)),
        w1(distance_product(e, L2, L4)),
        w2(distance_product(e, L1, L3)) {
    w2.value = -w2.value;
  }

  conic_coefficients coefficients() const {
    return pencil_coefficients(w1.value, first, w2.value, second, true);
  }

  // The rounding of relative_determinant of the member that its sums and weights carry.
  double determinant_rounding() const {
    double rounding[3], k[3], size = 0;
    for (int i = 0; i < 6; ++i) {
      const double f = first.coefficient(i).value, g = second.coefficient(i).value;
      const double t1 = w1.value.value * f, t2 = w2.value.value * g;
      size = std::max(size, std::fabs(t1 + t2));
      if (i >= 3) continue;
      k[i] = t1 + t2;
      rounding[i] = kPencilRounding * (std::fabs(t1) + std::fabs(t2)) + std::fabs(f) * w1.rounding +
                    std::fabs(g) * w2.rounding;
    }
    if (!(size > 0) || !std::isfinite(size)) return 0;
    const double a = std::fabs(k[0]), b = std::fabs(k[1]), c = std::fabs(k[2]);
    const double absolute =
        b * rounding[0] + a * rounding[1] + 2 * c * rounding[2] + kPencilRounding * (a * b + c * c);
    return absolute / (size * size);
  }

  // The member of the pencil nearest to this one whose quadratic part is degenerate: it keeps
  // the four corners and misses e only by what moving the member along the pencil to it takes.
  // Its quadratic part is then made exactly degenerate (the smaller diagonal entry set from
  // the other two), so that no rounding is left for a classification to read.
  conic_coefficients parabola() const {
    // det(λ·F + μ·G) = α·λ² + β·λ·μ + γ·μ² for the quadratic parts F and G.
    const double fa = first.coefficient(0).value, fb = first.coefficient(1).value,
                 fc = first.coefficient(2).value;
    const double ga = second.coefficient(0).value, gb = second.coefficient(1).value,
                 gc = second.coefficient(2).value;
    const double alpha = fa * fb - fc * fc, gamma = ga * gb - gc * gc;
    const double beta = fa * gb + fb * ga - 2 * fc * gc;
    const double l = w1.value.value, m = w2.value.value;
    ZQReal lambda(l), mu(m);
    // The bounded ratio: μ/λ about a large λ, λ/μ about a large μ.
    ZQReal r1, r2;
    const bool by_lambda = std::fabs(l) >= std::fabs(m);
    const int count = by_lambda ? solve_quadratic(gamma, beta, alpha, r1, r2)
                                : solve_quadratic(alpha, beta, gamma, r1, r2);
    if (count >= 1 && ns::is_finite(r1)) {
      const double here = by_lambda ? m / l : l / m;
      double r = r1.value;
      if (count == 2 && ns::is_finite(r2) && std::fabs(r2.value - here) < std::fabs(r - here))
        r = r2.value;
      if (by_lambda)
        mu = ZQReal(l * r);
      else
        lambda = ZQReal(m * r);
    }
    conic_coefficients k = pencil_coefficients(lambda, first, mu, second, true);
    make_degenerate(k);
    return k;
  }
};

// The sides a-b, b-c, c-d, d-a of a quadrilateral.
void quadrilateral_sides(const s_point& a, const s_point& b, const s_point& c, const s_point& d,
                         s_line (&sides)[4]) {
  const s_line fallback(1, 0, 0);
  sides[0] = line_through(a, b, fallback);
  sides[1] = line_through(b, c, fallback);
  sides[2] = line_through(c, d, fallback);
  sides[3] = line_through(d, a, fallback);
}

pencil_member member_through(const s_point (&p)[5]) {
  s_line sides[4];
  quadrilateral_sides(p[0], p[1], p[2], p[3], sides);
  return pencil_member(sides[0], sides[1], sides[2], sides[3], p[4]);
}

// How far the relative determinant of the five-point member can move when each coordinate
// moves by rounding: first-order differences, one coordinate at a time.
double determinant_sensitivity(const s_point (&p)[5], double here, double rounding) {
  if (!(rounding > 0)) return 0;
  // A step well above the sums' rounding and well below the figure's size (about 1).
  constexpr double kStep = 0x1p-20;
  double moved = 0;
  for (int i = 0; i < 5; ++i)
    for (int axis = 0; axis < 2; ++axis) {
      s_point q[5] = {p[0], p[1], p[2], p[3], p[4]};
      ZQReal& x = axis == 0 ? q[i].x : q[i].y;
      x = ZQReal(x.value + kStep);
      const conic_coefficients k = member_through(q).coefficients();
      if (!finite(k)) return std::numeric_limits<double>::infinity();
      moved += std::fabs(relative_determinant(k) - here) / kStep;
    }
  return moved * rounding;
}

// A sum of products carried in two doubles: the terms of a conic's equation cancel to far
// below their size when the figure lies far from the origin.
struct compensated_sum {
  double hi = 0, lo = 0;

  void add(double x) {
    const double s = hi + x;
    const double back = s - hi;
    lo += (hi - (s - back)) + (x - back);
    hi = s;
  }
  // k·a·b and k·a·b·c, k a power of two.
  void add_product(double k, double a, double b) {
    const double p = a * b;
    const double e = std::fma(a, b, -p);
    add(k * p);
    lo += k * e;
  }
  void add_product(double k, double a, double b, double c) {
    const double p = a * b;
    const double e = std::fma(a, b, -p);
    const double q = p * c;
    add(k * q);
    lo += k * (std::fma(p, c, -q) + e * c);
  }
  double value() const { return hi + lo; }
};

// The conic through five points as the null vector of their rows (x², y², 2xy, 2x, 2y, 1), of
// unit length, with what a first-order change of the points does to it: moving point i off
// the conic by a distance ρ_i changes the coefficients by Σ ρ_i·w_i, where w_i solves
// rows·w = e_i / |∇Q(p_i)| with w orthogonal to the coefficients.
struct five_point_fit {
  double v[6];
  double w[5][6];
  bool ok = false;

  five_point_fit(const s_point (&p)[5], const conic_coefficients& k) {
    const double start[6] = {k.A.value, k.B.value, k.C.value, k.D.value, k.E.value, k.F.value};
    std::copy(start, start + 6, v);
    ok = normalise() && solve(p);
  }

  // det(A, C; C, B) of the unit coefficients.
  double determinant() const { return v[0] * v[1] - v[2] * v[2]; }

  // The gradient of the determinant dotted with w_i: how far it moves per unit of distance
  // point i moves.
  double determinant_change(int i) const {
    return v[1] * w[i][0] + v[0] * w[i][1] - 2 * v[2] * w[i][2];
  }

  // One Gauss-Newton step to the nearest conic with a degenerate quadratic part through the
  // points, nearest in the distances the points are left off it: those distances ρ are the
  // least with Σ ρ_i·h_i = h·r - det, where r are the distances now.
  bool step_to_parabola(const s_point (&p)[5]) {
    double h[5], r[5], hh = 0, hr = 0;
    for (int i = 0; i < 5; ++i) {
      h[i] = determinant_change(i);
      r[i] = distance_off(p[i]);
      hh += h[i] * h[i];
      hr += h[i] * r[i];
    }
    if (!(hh > 0) || !std::isfinite(hh)) return false;
    const double t = (hr - determinant()) / hh;
    for (int i = 0; i < 5; ++i)
      for (int j = 0; j < 6; ++j) v[j] += (t * h[i] - r[i]) * w[i][j];
    return normalise() && solve(p);
  }

 private:
  // The value at p over the gradient's length: the distance to first order.
  double distance_off(const s_point& p) const {
    const double x = p.x.value, y = p.y.value;
    const double gx = 2 * (v[0] * x + v[2] * y + v[3]), gy = 2 * (v[2] * x + v[1] * y + v[4]);
    compensated_sum q;
    q.add_product(1, v[0], x, x);
    q.add_product(1, v[1], y, y);
    q.add_product(2, v[2], x, y);
    q.add_product(2, v[3], x);
    q.add_product(2, v[4], y);
    q.add(v[5]);
    return q.value() / std::hypot(gx, gy);
  }

  bool normalise() {
    double n = 0;
    for (double x : v) n += x * x;
    n = std::sqrt(n);
    if (!(n > 0) || !std::isfinite(n)) return false;
    for (double& x : v) x /= n;
    return true;
  }

  // w_i by Gaussian elimination with partial pivoting on the rows scaled by the reciprocal
  // gradient lengths, with the coefficients themselves as the sixth row.
  bool solve(const s_point (&p)[5]) {
    double m[6][12] = {};
    for (int i = 0; i < 5; ++i) {
      const double x = p[i].x.value, y = p[i].y.value;
      const double gx = 2 * (v[0] * x + v[2] * y + v[3]), gy = 2 * (v[2] * x + v[1] * y + v[4]);
      const double g = std::hypot(gx, gy);
      if (!(g > 0) || !std::isfinite(g)) return false;
      const double row[6] = {x * x, y * y, 2 * x * y, 2 * x, 2 * y, 1};
      for (int j = 0; j < 6; ++j) m[i][j] = row[j] / g;
      m[i][6 + i] = 1;
    }
    for (int j = 0; j < 6; ++j) m[5][j] = v[j];
    for (int c = 0; c < 6; ++c) {
      int pivot = c;
      for (int r = c + 1; r < 6; ++r)
        if (std::fabs(m[r][c]) > std::fabs(m[pivot][c])) pivot = r;
      if (!(std::fabs(m[pivot][c]) > 0)) return false;
      if (pivot != c)
        for (int j = 0; j < 12; ++j) std::swap(m[c][j], m[pivot][j]);
      for (int r = 0; r < 6; ++r) {
        if (r == c || m[r][c] == 0) continue;
        const double f = m[r][c] / m[c][c];
        for (int j = c; j < 12; ++j) m[r][j] -= f * m[c][j];
      }
    }
    for (int i = 0; i < 5; ++i)
      for (int j = 0; j < 6; ++j) w[i][j] = m[j][6 + i] / m[j][j];
    for (const auto& wi : w)
      for (double x : wi)
        if (!std::isfinite(x)) return false;
    return true;
  }
};

// The coefficients of a conic given in coordinates (p - origin)·2^-exponent, for p: the
// quadratic part stays as it is. The sums are carried beyond double precision, so that the
// conic keeps passing through the points that its framed form passes through.
conic_coefficients unframed(const conic_coefficients& k, const s_point& origin, int exponent) {
  const double A = k.A.value, B = k.B.value, C = k.C.value;
  const double D = std::ldexp(k.D.value, exponent), E = std::ldexp(k.E.value, exponent),
               F = std::ldexp(k.F.value, 2 * exponent);
  const double ox = origin.x.value, oy = origin.y.value;
  compensated_sum d, e, f;
  d.add(D);
  d.add_product(-1, A, ox);
  d.add_product(-1, C, oy);
  e.add(E);
  e.add_product(-1, C, ox);
  e.add_product(-1, B, oy);
  // The framed conic's value at the origin of the plane.
  f.add(F);
  f.add_product(-2, D, ox);
  f.add_product(-2, E, oy);
  f.add_product(1, A, ox, ox);
  f.add_product(2, C, ox, oy);
  f.add_product(1, B, oy, oy);
  const double dv = d.value(), ev = e.value(), fv = f.value();
  const double size = ns::largest({A, B, C, dv, ev, fv});
  const int shift = size > 0 && std::isfinite(size) ? std::ilogb(size) : 0;
  return {std::scalbn(A, -shift),  std::scalbn(B, -shift),  std::scalbn(C, -shift),
          std::scalbn(dv, -shift), std::scalbn(ev, -shift), std::scalbn(fv, -shift)};
}

s_point reflected_in(const s_point& centre, const s_point& p) {
  return ZQReal(2) * centre - p;
}

// The conic through five finite points, worked out in a frame about the first; moved[i] is how
// far point i may lie from where the figure puts it, beyond its coordinates' rounding.
s_ellipse conic_through_finite_points(const s_point* const (&points)[5], const double (&moved)[5]) {
  const s_point &a = *points[0], &b = *points[1], &c = *points[2], &d = *points[3], &e = *points[4];
  // Worked out about the first point at about unit size: the sides and distances then carry
  // the rounding of the figure, not of its distance from the origin, and the quadratic part,
  // which moving does not change, is classified there.
  kernel_frame frame(a);
  for (const s_point* p : points) frame.include(*p);
  s_point q[5];
  for (int i = 0; i < 5; ++i) q[i] = frame.to_frame(*points[i]);
  const pencil_member member = member_through(q);
  conic_coefficients k = member.coefficients();
  if (finite(k)) {
    // The determinant is rounding when it is within what the sums carry and what the points'
    // own rounding (a few units in the last place of the largest coordinate, large beside the
    // figure when it lies far from the origin) can move it by.
    const double here = relative_determinant(k);
    const double point_rounding =
        4 * std::numeric_limits<double>::epsilon() *
        frame.to_frame(ZQReal(ns::coordinate_size({a, b, c, d, e}))).value;
    bool parabola = std::fabs(here) <= member.determinant_rounding() +
                                           2 * determinant_sensitivity(q, here, point_rounding);
    // The same question to first order through the fit itself: the determinant is rounding
    // when moving each point by its rounding can take it to 0. That answers for flat arcs
    // where the differences above, taken over a much larger step, are not linear.
    five_point_fit fit(q, k);
    if (fit.ok && !parabola) {
      double reach = 0, further = 0;
      for (int i = 0; i < 5; ++i) {
        reach += std::fabs(fit.determinant_change(i));
        further += std::fabs(fit.determinant_change(i)) * frame.to_frame(ZQReal(moved[i])).value;
      }
      parabola = std::fabs(fit.determinant()) <= 2 * (reach * point_rounding + further);
    }
    if (parabola) {
      // The parabola nearest to the five-point conic in the distances of the points, so that
      // no point moves by more than rounding; the pencil's member, which keeps four points
      // and lets the fifth go, when that fails.
      bool refined = fit.ok;
      for (int round = 0; refined && round < 3; ++round) refined = fit.step_to_parabola(q);
      if (refined) {
        const double scale = std::ldexp(
            1.0,
            -std::ilogb(ns::largest({fit.v[0], fit.v[1], fit.v[2], fit.v[3], fit.v[4], fit.v[5]})));
        k = {ZQReal(fit.v[0] * scale), ZQReal(fit.v[1] * scale), ZQReal(fit.v[2] * scale),
             ZQReal(fit.v[3] * scale), ZQReal(fit.v[4] * scale), ZQReal(fit.v[5] * scale)};
        make_degenerate(k);
      } else {
        k = member.parabola();
      }
    }
  }
  const int exponent = std::ilogb(frame.length_from_frame(ZQReal(1)).value);
  return conic_of(unframed(k, a, exponent));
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

namespace {

// The corner where two sides cross, and how far the sides' rounding can move it: their
// distances are rounded relative to the terms they are summed from, and a narrow angle
// stretches that along the sides. False when they are parallel or one line (the sine of their
// angle within rounding) or the corner is not finite.
bool quadrilateral_corner(const s_line& l, const s_line& m, s_point& corner, double& moved) {
  const double lx = l.normal.x.value, ly = l.normal.y.value;
  const double mx = m.normal.x.value, my = m.normal.y.value;
  const double ln = std::hypot(lx, ly), mn = std::hypot(mx, my);
  const double sine = std::fabs(lx * my - ly * mx) / (ln * mn);
  if (!(sine > 1e-12) || !std::isfinite(sine)) return false;
  line_meeting status = line_meeting::crossing;
  corner = intersect_lines(l, m, s_point(0, 0), status);
  if (status != line_meeting::crossing || !ns::is_finite(corner)) return false;
  const double x = std::fabs(corner.x.value), y = std::fabs(corner.y.value);
  const double rounding = 4 * std::numeric_limits<double>::epsilon() *
                          ((std::fabs(lx) * x + std::fabs(ly) * y + std::fabs(l.c.value)) / ln +
                           (std::fabs(mx) * x + std::fabs(my) * y + std::fabs(m.c.value)) / mn);
  moved = rounding / sine;
  return std::isfinite(moved);
}

}  // namespace

s_ellipse conic_through_quadrilateral_and_point(const s_line& L1, const s_line& L2,
                                                const s_line& L3, const s_line& L4,
                                                const s_point& e) {
  // With its corners the question is the five points': worked out about the figure at unit
  // size, with the type decided and a parabola snapped so that no point moves by more than
  // rounding. In the plane's own coordinates a figure far from the origin would keep only the
  // digits its distance leaves, and the pencil's parabola lets e go.
  s_point corners[4];
  double moved[5] = {0, 0, 0, 0, 0};
  const s_line* sides[] = {&L4, &L1, &L2, &L3, &L4};
  bool crossing = ns::is_finite(e);
  for (int i = 0; crossing && i < 4; ++i)
    crossing = quadrilateral_corner(*sides[i], *sides[i + 1], corners[i], moved[i]);
  if (crossing) {
    const s_point* const points[5] = {&corners[0], &corners[1], &corners[2], &corners[3], &e};
    return conic_through_finite_points(points, moved);
  }
  const pencil_member member(L1, L2, L3, L4, e);
  const conic_coefficients k = member.coefficients();
  if (finite(k) && std::fabs(relative_determinant(k)) <= member.determinant_rounding())
    return conic_of(member.parabola());
  return conic_of(k);
}

s_ellipse conic_through_five_points(const s_point& a, const s_point& b, const s_point& c,
                                    const s_point& d, const s_point& e) {
  const s_point* points[] = {&a, &b, &c, &d, &e};
  for (const s_point* p : points)
    if (!ns::is_finite(*p)) {
      s_line sides[4];
      quadrilateral_sides(a, b, c, d, sides);
      return conic_through_quadrilateral_and_point(sides[0], sides[1], sides[2], sides[3], e);
    }
  const double unmoved[5] = {0, 0, 0, 0, 0};
  return conic_through_finite_points(points, unmoved);
}

s_ellipse conic_through_quadrilateral_nearest(const s_line& L1, const s_line& L2, const s_line& L3,
                                              const s_line& L4, const quadratic_form& target) {
  quadratic_form first = line_pair_form(L1, L3);
  quadratic_form second = line_pair_form(L2, L4);
  ZQReal t = nearest_pencil_parameter(first, second, target);
  return conic_of(pencil_coefficients(ZQReal(1), first, t, second, false));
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
