// Numeric conics.
#include "geometry/numeric/s_ellipse.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

#include "geometry/numeric/conic_kernels.h"
#include "geometry/numeric/line_kernels.h"
#include "geometry/numeric/numeric_scale.h"
#include "geometry/numeric/transform.h"

namespace ns = numeric_scale;

namespace {

// Near zero below means below this fraction of the size it is compared with.
constexpr double kNearZero = 1e-8;
// A conic's value at its centre, or the linear term of a parabola, that is no more than this
// fraction of the terms it is computed from is rounding: the conic is degenerate.
constexpr double kCentreValueRounding = 1e-10;
// With the coefficients brought near 1, a centre value below this is rounding whatever it is
// summed from.
constexpr double kCoefficientRounding = 1e-14;

// The largest coefficient magnitude of the conic.
double coefficient_size(const s_ellipse& k) {
  return ns::largest({k.A.value, k.B.value, k.C.value, k.D.value, k.E.value, k.F.value});
}

bool near_zero(const ZQReal& x) {
  return abs(x) < 1e-8;
}

// A root of g between lo and hi, where g changes sign (or vanishes at an end): Newton steps
// kept inside a shrinking bracket, halving it when a step would leave it.
template <class G, class DG>
double root_in_bracket(const G& g, const DG& dg, double lo, double hi) {
  double g_lo = g(lo);
  if (g_lo == 0) return lo;
  if (g(hi) == 0) return hi;
  double x = 0.5 * (lo + hi);
  for (int i = 0; i < 400; ++i) {
    const double gx = g(x);
    if (gx == 0) return x;
    if ((gx < 0) == (g_lo < 0)) {
      lo = x;
      g_lo = gx;
    } else {
      hi = x;
    }
    double next = x - gx / dg(x);
    if (!(next > lo && next < hi)) next = 0.5 * (lo + hi);
    // No double left strictly inside the bracket, or Newton has settled.
    if (next == x || !(next > lo && next < hi)) return x;
    x = next;
  }
  return x;
}

// The x of the point of y = x² nearest (x0, y0). The squared distance (x - x0)² + (x² - y0)²
// is least at a real root of half its derivative, 2x³ + (1 - 2·y0)·x - x0; each root is found
// between the cubic's turning points and a bound on its roots, and the nearest is kept (the
// leftmost of equally near ones, so that the answer does not depend on rounding order).
double nearest_on_unit_parabola(double x0, double y0) {
  const double p = 1 - 2 * y0;
  const auto g = [p, x0](double x) { return (2 * x * x + p) * x - x0; };
  const auto dg = [p](double x) { return 6 * x * x + p; };
  // Past this bound 2|x|³ outweighs |p·x| + |x0|, so every root lies within it.
  const double bound = 2 * std::max(1.0, 0.5 * (std::fabs(p) + std::fabs(x0)));
  double ends[4] = {-bound, bound, 0, 0};
  int count = 2;
  if (p < 0) {
    const double turn = std::sqrt(-p / 6);
    ends[0] = -bound;
    ends[1] = -turn;
    ends[2] = turn;
    ends[3] = bound;
    count = 4;
  }
  const auto distance2 = [x0, y0](double x) {
    const double dx = x - x0, dy = x * x - y0;
    return dx * dx + dy * dy;
  };
  double best = 0;
  double best_distance = std::numeric_limits<double>::infinity();
  for (int i = 0; i + 1 < count; ++i) {
    const double g_lo = g(ends[i]), g_hi = g(ends[i + 1]);
    if ((g_lo > 0 && g_hi > 0) || (g_lo < 0 && g_hi < 0)) continue;
    const double x = root_in_bracket(g, dg, ends[i], ends[i + 1]);
    const double d = distance2(x);
    if (d < best_distance) {
      best = x;
      best_distance = d;
    }
  }
  return best;
}

}  // namespace

s_point s_point::second_point(const s_ellipse& conic) {
  return conic.p1;
}

s_ellipse::s_ellipse() : p1(1, 0), p2(0, 1) {
  update_coefficients();
}

s_ellipse::s_ellipse(const s_point& focus, const s_point& vertex)
    : p0(vertex), p1(focus), type(conic_type::parabola) {
  update_coefficients();
}

s_ellipse::s_ellipse(s_point q0, s_point q1, s_point q2, conic_type kind)
    : p0(q0), p1(q1), p2(q2), type(kind) {
  update_coefficients();
}

s_ellipse::s_ellipse(ZQReal a, ZQReal b, ZQReal c, ZQReal d, ZQReal e, ZQReal f) {
  derive_or_invalid(a, b, c, d, e, f);
  A = a;
  B = b;
  C = c;
  D = d;
  E = e;
  F = f;
  points_defined = false;
}

s_ellipse::s_ellipse(const quadratic_form& q)
    : s_ellipse(q.m[0][0], q.m[1][1], q.m[0][1], q.m[0][2], q.m[1][2], q.m[2][2]) {}

void s_ellipse::derive_or_invalid(ZQReal a, ZQReal b, ZQReal c, ZQReal d, ZQReal e, ZQReal f) {
  if (!set_from_coefficients(a, b, c, d, e, f)) type = conic_type::invalid;
}

std::pair<s_point, s_point> s_ellipse::get_points() const {
  return {p1, p0};
}

conic_coefficients s_ellipse::get_coefficients() const {
  return {A, B, C, D, E, F};
}

ZQReal s_ellipse::coefficient(int i) const {
  switch (i) {
    case 0: return A;
    case 1: return B;
    case 2: return C;
    case 3: return D;
    case 4: return E;
    case 5: return F;
    default: return ZQReal(0);
  }
}

quadratic_form s_ellipse::to_quadratic_form() const {
  return quadratic_form(A, B, C, D, E, F);
}

ZQReal s_ellipse::leading_coefficient() const {
  // Near zero relative to the equation's own size: a multiple of the equation leads with the
  // same coefficient.
  const double size = coefficient_size(*this);
  for (const ZQReal* x : {&A, &B, &C, &D, &E})
    if (!(std::fabs(x->value) < kNearZero * size)) return *x;
  return F;
}

conic_coefficients s_ellipse::normalized_coefficients() const {
  if (leading_coefficient() < ZQReal(0)) return {-A, -B, -C, -D, -E, -F};
  return get_coefficients();
}

void s_ellipse::scale_coefficients(ZQReal s) {
  for (ZQReal* x : {&A, &B, &C, &D, &E, &F}) *x = *x * s;
}

ZQReal s_ellipse::scale_ratio(const s_ellipse& other) const {
  const double mine_size = coefficient_size(*this);
  const double their_size = coefficient_size(other);
  double log_sum = 0;
  int count = 0;
  bool negative = false;
  for (int i = 0; i < 6; ++i) {
    const ZQReal mine = coefficient(i);
    const ZQReal theirs = other.coefficient(i);
    if (!ns::is_finite(mine) || !ns::is_finite(theirs)) return ZQReal(ZQReal::Indeterminate);
    // A coefficient that is near zero in either equation, relative to that equation's size,
    // tells nothing of the ratio.
    if (std::fabs(theirs.value) < kNearZero * their_size ||
        std::fabs(mine.value) < kNearZero * mine_size)
      continue;
    const double ratio = mine.value / theirs.value;
    if (ratio < 0 && i < 3) negative = true;
    // The geometric mean through logarithms: a product of six ratios under- or overflows long
    // before the ratio itself does.
    log_sum += std::log(std::fabs(ratio));
    ++count;
  }
  if (count == 0) return ZQReal(1);
  const double r = std::exp(log_sum / count);
  return ZQReal(negative ? -r : r);
}

bool s_ellipse::approx_equal(const s_ellipse& other, ZQReal tolerance) const {
  return to_quadratic_form().approx_equal(other.to_quadratic_form(), tolerance);
}

std::pair<s_vector, s_vector> s_ellipse::axis_vectors() const {
  return {p1 - p0, p2 - p0};
}

std::pair<ZQReal, ZQReal> s_ellipse::semi_axes() const {
  ZQReal b = distance(p0, p2);
  return {distance(p0, p1), type == conic_type::hyperbola ? -b : b};
}

ZQReal s_ellipse::major_semi_axis() const {
  auto [a, b] = semi_axes();
  if (type == conic_type::hyperbola) return a;
  return b > a ? b : a;
}

ZQReal s_ellipse::minor_semi_axis() const {
  auto [a, b] = semi_axes();
  if (type == conic_type::hyperbola) return b;
  return b > a ? a : b;
}

ZQReal s_ellipse::area() const {
  if (type != conic_type::ellipse) return ZQReal(0);
  auto [a, b] = semi_axes();
  return ZQReal(std::numbers::pi) * a * b;
}

ZQReal s_ellipse::reciprocal_axes_sum() const {
  auto [a, b] = semi_axes();
  ZQReal u = near_zero(a) ? ZQReal(0) : (a * a).Reciprocal();
  ZQReal v(0);
  if (!near_zero(b)) v = b > 0 ? (b * b).Reciprocal() : -(b * b).Reciprocal();
  return u + v;
}

std::pair<s_point, s_point> s_ellipse::foci() const {
  s_vector u = ns::unit(p1 - p0);
  ZQReal a = distance(p0, p1);
  ZQReal b = distance(p0, p2);
  ZQReal c(0);
  switch (type) {
    case conic_type::ellipse:
      if (b > a) {
        std::swap(a, b);
        u = u.unit_normal();
      }
      c = sqrt(a * a - b * b);
      break;
    case conic_type::hyperbola: c = sqrt(b * b + a * a); break;
    case conic_type::parabola: return {p0, p1};
    default: break;
  }
  return {p0 - c * u, p0 + c * u};
}

transform s_ellipse::placement() const {
  s_vector u = ns::unit(p1 - p0);
  if (type == conic_type::parabola) {
    ZQReal f = distance(p0, p1) * 4;
    return transform::translation(p0) * transform::rotation_between(u, s_vector(0, 1)) *
           transform::uniform_scaling(f);
  }
  return transform::translation(p0) * transform::rotation_between(u, s_vector(1, 0)) *
         transform::scaling(distance(p0, p1), distance(p0, p2));
}

s_point s_ellipse::point_at(ZQReal t, int& status) const {
  status = 0;
  s_point base(0, 0);
  switch (type) {
    case conic_type::ellipse: base = s_point(cos(t), sin(t)); break;
    case conic_type::hyperbola: base = s_point(cos(t).Reciprocal(), tan(t)); break;
    case conic_type::parabola: base = s_point(t * 0.5, t * t * 0.25); break;
    default: break;
  }
  return placement().apply(base);
}

s_point s_ellipse::project(const s_point& q) const {
  switch (type) {
    case conic_type::ellipse: {
      s_vector u = ns::unit(q - p0);
      if (!ns::is_finite(u) || !ns::is_finite(p0)) return q;
      const double ux = u.x.value, uy = u.y.value;
      const double a = A.value, b = B.value, c = C.value;
      const double w = (a * ux) * ux + (b * uy) * uy + ((2 * c) * ux) * uy;
      // Near zero relative to the quadratic part, whatever the equation's overall factor.
      if (std::fabs(w) < kNearZero * ns::largest({a, b, c})) return q;
      const double s2 = -(F.value + (D.value * p0.x.value + E.value * p0.y.value)) / w;
      if (s2 > 0) return p0 + u * std::sqrt(s2);
      return q;
    }
    case conic_type::hyperbola: {
      transform place = placement();
      s_point r = place.inverse().apply(q);
      ZQReal x = sqrt(ZQReal(1) + r.y * r.y);
      if (r.x < ZQReal(0)) x = -x;
      return place.apply(s_point(x, r.y));
    }
    case conic_type::parabola: {
      transform place = placement();
      s_point r = place.inverse().apply(q);
      if (!ns::is_finite(r)) return q;
      const double x = nearest_on_unit_parabola(r.x.value, r.y.value);
      return place.apply(s_point(x, x * x));
    }
    default: return q;
  }
}

s_line s_ellipse::diameter_through(const s_point& q) const {
  if (type != conic_type::parabola) return line_through(q, p0, s_line(1, 0, 0));
  return s_line(line_through(p0, p1, s_line(1, 0, 0)).normal, q);
}

void s_ellipse::update_coefficients() {
  quadratic_form q;
  switch (type) {
    case conic_type::ellipse: q.set(1, 1, 0, 0, 0, -1); break;
    case conic_type::hyperbola: q.set(1, -1, 0, 0, 0, -1); break;
    case conic_type::parabola: q.set(1, 0, 0, 0, -0.5, 0); break;
    case conic_type::line_pair: {
      conic_coefficients k = line_pair_coefficients(l0, l1);
      q.set(k.A, k.B, k.C, k.D, k.E, k.F);
      break;
    }
    default: break;
  }
  q.apply_transform(placement());
  A = q.m[0][0];
  B = q.m[1][1];
  C = q.m[0][1];
  D = q.m[0][2];
  E = q.m[1][2];
  F = q.m[2][2];
}

bool s_ellipse::set_from_coefficients(ZQReal a, ZQReal b, ZQReal c, ZQReal d, ZQReal e, ZQReal f) {
  for (const ZQReal* x : {&a, &b, &c, &d, &e, &f})
    if (!ns::is_finite(*x)) {
      type = conic_type::invalid;
      return false;
    }
  // The tests below read ratios of the coefficients, so they are first brought to a largest
  // magnitude near 1 by one power of two, which changes no bit of any ratio.
  const double size = ns::largest({a.value, b.value, c.value, d.value, e.value, f.value});
  const int exponent = size > 0 ? std::ilogb(size) : 0;
  const double kA = std::scalbn(a.value, -exponent), kB = std::scalbn(b.value, -exponent),
               kC = std::scalbn(c.value, -exponent), kD = std::scalbn(d.value, -exponent),
               kE = std::scalbn(e.value, -exponent), kF = std::scalbn(f.value, -exponent);
  // The size of the quadratic part: its determinant and principal values are judged against it.
  const double q = ns::largest({kA, kB, kC});
  const double delta = kA * kB - kC * kC;
  if (!(std::fabs(delta) >= ns::kRounding * q * q) || q == 0) {
    type = conic_type::parabola;
    return parabola_from_coefficients(kA, kB, kC, kD, kE, kF);
  }
  type = delta < 0 ? conic_type::hyperbola : conic_type::ellipse;
  const double x0 = (kC * kE - kB * kD) / delta;
  const double y0 = (kC * kD - kA * kE) / delta;
  p0 = s_point(x0, y0);

  // Principal values and the axis of the first, without a threshold on the difference of the
  // diagonal entries: a nearly round ellipse keeps its axes.
  const double s = std::hypot(kA - kB, 2 * kC);
  s_vector e1(1, 0);
  double lambda1 = kA;
  double lambda2 = kB;
  if (!(std::fabs(kC) < kNearZero * q)) {
    // An eigenvector of lambda1 from the pair of its components that does not cancel, turned so
    // that its y component is positive.
    s_vector v = kA >= kB ? s_vector(0.5 * (kA - kB) + 0.5 * s, kC)
                          : s_vector(kC, 0.5 * (kB - kA) + 0.5 * s);
    if (v.y < ZQReal(0)) v = -v;
    e1 = ns::unit(v);
    // The principal value of larger magnitude directly, the other as delta over it.
    if (kA + kB >= 0) {
      lambda1 = 0.5 * (kA + kB) + 0.5 * s;
      lambda2 = delta / lambda1;
    } else {
      lambda2 = 0.5 * (kA + kB) - 0.5 * s;
      lambda1 = delta / lambda2;
    }
  }
  if (std::fabs(lambda1) < kNearZero * q || std::fabs(lambda2) < kNearZero * q) return false;

  // The value at the centre is a difference of the terms below: it is 0 when it is no more
  // than their rounding.
  const double k = (kF + kD * x0) + kE * y0;
  const double k_terms = ns::largest({kF, kD * x0, kE * y0});
  if (std::fabs(k) <= kCentreValueRounding * k_terms || std::fabs(k) <= kCoefficientRounding) {
    type = conic_type::line_pair;
    quadratic_form(kA, kB, kC, kD, kE, kF).split_into_lines(l0, l1);
    return true;
  }
  const double a2 = -k / lambda1;
  const double b2 = -k / lambda2;
  const ZQReal ra = std::sqrt(std::fabs(a2));
  const ZQReal rb = std::sqrt(std::fabs(b2));
  s_vector e2(-e1.y, e1.x);
  if (axes_flipped) {
    e1 = -e1;
    e2 = -e2;
  }
  // p1 ends the major axis of an ellipse, the transverse axis of a hyperbola.
  if (a2 < 0) {
    p1 = p0 + rb * e2;
    p2 = p0 + ra * e1;
  } else if (b2 > a2) {
    p1 = p0 + rb * e2;
    p2 = p0 - ra * e1;
  } else {
    p1 = p0 + ra * e1;
    p2 = p0 + rb * e2;
  }
  return true;
}

bool s_ellipse::parabola_from_coefficients(ZQReal a, ZQReal b, ZQReal c, ZQReal d, ZQReal e,
                                           ZQReal f) {
  const double q = ns::largest({a.value, b.value, c.value});
  if (q == 0) return false;
  transform r;
  if (std::fabs(c.value) < kNearZero * q) {
    // Only a y² term: a quarter turn puts it on x.
    if (std::fabs(a.value) < kNearZero * q)
      r = transform(s_vector(0, 1), s_vector(-1, 0), s_vector(0, 0), s_vector(0, -1),
                    s_vector(1, 0), s_vector(0, 0));
  } else {
    // The turn that takes the quadratic part's null direction n (turned to n.y > 0) onto the
    // y axis, from whichever of its two forms does not vanish.
    s_vector n1(-c.value, a.value), n2(b.value, -c.value);
    s_vector n = ns::unit(ns::coordinate_size({n1}) >= ns::coordinate_size({n2}) ? n1 : n2);
    if (n.y < ZQReal(0)) n = -n;
    r = transform::rotation(n.y, n.x);
  }
  quadratic_form form(a, b, c, d, e, f);
  form.apply_transform(r);
  const double qa = form.m[0][0].value;
  const double qd = form.m[0][2].value;
  const double qe = form.m[1][2].value;
  const double qf = form.m[2][2].value;
  // Without a linear term across the axis the form is a pair of parallel lines (or none): qe
  // is compared with the other terms of its dimension.
  if (!(std::fabs(qa) >= kNearZero * q)) return false;
  if (!(std::fabs(qe) > kCentreValueRounding * ns::largest({qd, std::sqrt(std::fabs(qa * qf))})) ||
      qe == 0)
    return false;
  const double da = qd / qa;
  const double ea = qe / qa;
  s_point vertex(-da, (da * da - qf / qa) / (2 * ea));
  s_point focus(vertex.x, vertex.y - ea * 0.5);
  r.invert();
  p1 = r.apply(focus);
  p0 = r.apply(vertex);
  return true;
}

void s_ellipse::flip_axes() {
  if (points_defined) return;
  axes_flipped = !axes_flipped;
  derive_or_invalid(A, B, C, D, E, F);
}

void s_ellipse::translate(const s_vector& v) {
  p0 += v;
  p1 += v;
  p2 += v;
}

void s_ellipse::apply_transform(const transform& t) {
  quadratic_form q = to_quadratic_form();
  q.apply_transform(t);
  derive_or_invalid(q.m[0][0], q.m[1][1], q.m[0][1], q.m[0][2], q.m[1][2], q.m[2][2]);
  // The coefficients follow the image too, so that both descriptions keep telling the same conic.
  A = q.m[0][0];
  B = q.m[1][1];
  C = q.m[0][1];
  D = q.m[0][2];
  E = q.m[1][2];
  F = q.m[2][2];
}

s_ellipse transformed(const s_ellipse& e, const transform& t) {
  quadratic_form q = e.to_quadratic_form();
  q.apply_transform(t);
  return s_ellipse(q);
}
