// Numeric conics.
#include "geometry/numeric/s_ellipse.h"

#include <numbers>
#include <utility>

#include "geometry/numeric/conic_kernels.h"
#include "geometry/numeric/line_kernels.h"
#include "geometry/numeric/transform.h"

namespace {

bool near_zero(const ZQReal& x) {
  return abs(x) < 1e-8;
}

}  // namespace

s_ellipse::s_ellipse() : p1(1, 0), p2(0, 1) {
  update_coefficients();
}

s_ellipse::s_ellipse(const s_point& focus, const s_point& vertex) : p0(vertex), p1(focus), type(2) {
  update_coefficients();
}

s_ellipse::s_ellipse(s_point q0, s_point q1, s_point q2, int conic_type)
    : p0(q0), p1(q1), p2(q2), type(conic_type) {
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
  if (!set_from_coefficients(a, b, c, d, e, f)) type = 4;
}

void s_ellipse::get_points(s_point& first, s_point& second) const {
  first = p1;
  second = p0;
}

void s_ellipse::get_coefficients(ZQReal& a, ZQReal& b, ZQReal& c, ZQReal& d, ZQReal& e,
                                 ZQReal& f) const {
  a = A;
  b = B;
  c = C;
  d = D;
  e = E;
  f = F;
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
  for (const ZQReal* x : {&A, &B, &C, &D, &E})
    if (!near_zero(*x)) return *x;
  return F;
}

void s_ellipse::normalized_coefficients(ZQReal& a, ZQReal& b, ZQReal& c, ZQReal& d, ZQReal& e,
                                        ZQReal& f) const {
  get_coefficients(a, b, c, d, e, f);
  if (leading_coefficient() < ZQReal(0)) {
    a = -a;
    b = -b;
    c = -c;
    d = -d;
    e = -e;
    f = -f;
  }
}

void s_ellipse::scale_coefficients(ZQReal s) {
  for (ZQReal* x : {&A, &B, &C, &D, &E, &F}) *x = *x * s;
}

ZQReal s_ellipse::scale_ratio(const s_ellipse& other) const {
  ZQReal product(1);
  int count = 0;
  bool negative = false;
  for (int i = 0; i < 6; ++i) {
    ZQReal mine = coefficient(i);
    ZQReal theirs = other.coefficient(i);
    if (near_zero(theirs) || near_zero(mine)) continue;
    ZQReal ratio = mine / theirs;
    if (ratio < ZQReal(0) && i < 3) negative = true;
    product = product * ratio;
    ++count;
  }
  if (count > 0 && !near_zero(product)) {
    ZQReal r = pow(abs(product), ZQReal(1) / ZQReal(count));
    return negative ? -r : r;
  }
  return product;
}

bool s_ellipse::approx_equal(const s_ellipse& other, ZQReal tolerance) const {
  return to_quadratic_form().approx_equal(other.to_quadratic_form(), tolerance);
}

void s_ellipse::axis_vectors(s_vector& first, s_vector& second) const {
  first = p1 - p0;
  second = p2 - p0;
}

void s_ellipse::semi_axes(ZQReal& a, ZQReal& b) const {
  a = distance(p0, p1);
  b = distance(p0, p2);
  if (type == 1) b = -b;
}

ZQReal s_ellipse::major_semi_axis() const {
  ZQReal a, b;
  semi_axes(a, b);
  if (type == 1) return a;
  return b > a ? b : a;
}

ZQReal s_ellipse::minor_semi_axis() const {
  ZQReal a, b;
  semi_axes(a, b);
  if (type == 1) return b;
  return b > a ? a : b;
}

ZQReal s_ellipse::area() const {
  if (type != 0) return ZQReal(0);
  ZQReal a, b;
  semi_axes(a, b);
  return ZQReal(std::numbers::pi) * a * b;
}

ZQReal s_ellipse::reciprocal_axes_sum() const {
  ZQReal a, b;
  semi_axes(a, b);
  ZQReal u = near_zero(a) ? ZQReal(0) : (a * a).Reciprocal();
  ZQReal v(0);
  if (!near_zero(b)) v = b > 0 ? (b * b).Reciprocal() : -(b * b).Reciprocal();
  return u + v;
}

void s_ellipse::foci(s_point& f1, s_point& f2) const {
  s_vector u = (p1 - p0).normalized();
  ZQReal a = distance(p0, p1);
  ZQReal b = distance(p0, p2);
  ZQReal c(0);
  switch (type) {
    case 0:
      if (b > a) {
        std::swap(a, b);
        u = u.unit_normal();
      }
      c = sqrt(a * a - b * b);
      break;
    case 1: c = sqrt(b * b + a * a); break;
    case 2:
      f1 = p0;
      f2 = p1;
      return;
    default: break;
  }
  f1 = p0 - c * u;
  f2 = p0 + c * u;
}

transform s_ellipse::placement() const {
  s_vector u = (p1 - p0).normalized();
  if (type == 2) {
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
    case 0: base = s_point(cos(t), sin(t)); break;
    case 1: base = s_point(cos(t).Reciprocal(), tan(t)); break;
    case 2: base = s_point(t * 0.5, t * t * 0.25); break;
    default: break;
  }
  return placement().apply(base);
}

s_point s_ellipse::project(const s_point& q) const {
  switch (type) {
    case 0: {
      s_vector u = (q - p0).normalized();
      quadratic_form form = to_quadratic_form();
      const auto& m = form.m;
      ZQReal w =
          (m[0][0] * u.x) * u.x + (m[1][1] * u.y) * u.y + ((ZQReal(2) * m[0][1]) * u.x) * u.y;
      if (near_zero(w)) return q;
      ZQReal s2 = -(m[2][2] + (m[0][2] * p0.x + m[1][2] * p0.y)) / w;
      if (s2 > 0) return p0 + u * sqrt(s2);
      return q;
    }
    case 1: {
      transform place = placement();
      s_point r = place.inverse().apply(q);
      ZQReal x = sqrt(ZQReal(1) + r.y * r.y);
      if (r.x < ZQReal(0)) x = -x;
      return place.apply(s_point(x, r.y));
    }
    case 2: {
      transform place = placement();
      s_point r = place.inverse().apply(q);
      return place.apply(s_point(r.x, r.x * r.x));
    }
    default: return q;
  }
}

void s_ellipse::diameter_through(s_line& out, const s_point& q) const {
  out = s_line();
  if (type != 2)
    out = line_through(q, p0, s_line(1, 0, 0));
  else
    out = s_line(line_through(p0, p1, s_line(1, 0, 0)).normal, q);
}

void s_ellipse::update_coefficients() {
  quadratic_form q;
  switch (type) {
    case 0: q.set(1, 1, 0, 0, 0, -1); break;
    case 1: q.set(1, -1, 0, 0, 0, -1); break;
    case 2: q.set(1, 0, 0, 0, -0.5, 0); break;
    case 3: {
      ZQReal m00, m11, m01, m02, m12, m22;
      line_pair_coefficients(l0, l1, m00, m11, m01, m02, m12, m22);
      q.set(m00, m11, m01, m02, m12, m22);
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
  ZQReal delta = a * b - c * c;
  if (abs(delta) < 1e-12) {
    type = 2;
    return parabola_from_coefficients(a, b, c, d, e, f);
  }
  type = delta < ZQReal(0) ? 1 : 0;
  ZQReal inv_delta = delta.Reciprocal();
  p0 = s_point((c * e - b * d) * inv_delta, (c * d - a * e) * inv_delta);

  ZQReal disc = ((a * a + b * b) + (ZQReal(4) * c) * c) - (ZQReal(2) * a) * b;
  ZQReal s = near_zero(disc) ? ZQReal(0) : sqrt(disc);
  s_vector e1(1, 0);
  ZQReal lambda1 = a;
  ZQReal lambda2 = b;
  if (!near_zero(c)) {
    e1 = s_vector(ZQReal(0.5) * ((a - b) + s) / c, 1).normalized();
    lambda1 = ((a + b) + s) * 0.5;
    lambda2 = ((a + b) - s) * 0.5;
  }
  if (near_zero(lambda1) || near_zero(lambda2)) return false;

  ZQReal k = (f + d * p0.x) + e * p0.y;
  if (near_zero(k)) {
    type = 3;
    quadratic_form(a, b, c, d, e, f).split_into_lines(l0, l1);
    return true;
  }
  ZQReal a2 = (-k) / lambda1;
  ZQReal b2 = (-k) / lambda2;
  ZQReal ra = sqrt(abs(a2));
  ZQReal rb = sqrt(abs(b2));
  s_vector e2(-e1.y, e1.x);
  if (axes_flipped) {
    e1 = -e1;
    e2 = -e2;
  }
  // p1 ends the major axis of an ellipse, the transverse axis of a hyperbola.
  if (a2 < ZQReal(0)) {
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
  quadratic_form q(a, b, c, d, e, f);
  transform r;
  if (near_zero(c)) {
    // Only a y² term: a quarter turn puts it on x.
    if (near_zero(a))
      r = transform(s_vector(0, 1), s_vector(-1, 0), s_vector(0, 0), s_vector(0, -1),
                    s_vector(1, 0), s_vector(0, 0));
  } else {
    ZQReal theta = atan(b / c);
    r = transform::rotation(cos(-theta), sin(-theta));
  }
  q.apply_transform(r);
  ZQReal qa = q.m[0][0];
  ZQReal qd = q.m[0][2];
  ZQReal qe = q.m[1][2];
  ZQReal qf = q.m[2][2];
  if (near_zero(qa) || near_zero(qe / qa)) return false;
  ZQReal da = qd / qa;
  ZQReal ea = qe / qa;
  s_point vertex(-da, (da * da - qf / qa) / (ZQReal(2) * ea));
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
