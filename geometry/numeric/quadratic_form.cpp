// Symmetric 3x3 matrices of conic equations.
#include "geometry/numeric/quadratic_form.h"

#include "geometry/numeric/conic_kernels.h"
#include "geometry/numeric/transform.h"

quadratic_form::quadratic_form() {
  set(1, 1, 0, 0, 0, -1);
}

quadratic_form::quadratic_form(ZQReal A, ZQReal B, ZQReal C, ZQReal D, ZQReal E, ZQReal F) {
  set(A, B, C, D, E, F);
}

void quadratic_form::set(ZQReal A, ZQReal B, ZQReal C, ZQReal D, ZQReal E, ZQReal F) {
  m[0][0] = A;
  m[0][1] = C;
  m[0][2] = D;
  m[1][0] = C;
  m[1][1] = B;
  m[1][2] = E;
  m[2][0] = D;
  m[2][1] = E;
  m[2][2] = F;
}

ZQReal quadratic_form::coefficient(int i) const {
  switch (i) {
    case 0: return m[0][0];
    case 1: return m[1][1];
    case 2: return m[0][1];
    case 3: return m[0][2];
    case 4: return m[1][2];
    case 5: return m[2][2];
    default: return ZQReal(0);
  }
}

ZQReal quadratic_form::value_at(const s_point& p) const {
  const ZQReal& x = p.x;
  const ZQReal& y = p.y;
  ZQReal two(2);
  ZQReal square_part = (m[0][0] * x * x + m[1][1] * y * y) + two * m[0][1] * x * y;
  ZQReal linear_part = (two * m[0][2] * x + two * m[1][2] * y) + m[2][2];
  return square_part + linear_part;
}

bool quadratic_form::approx_equal(const quadratic_form& other, ZQReal tolerance) const {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      if (abs(m[i][j] - other.m[i][j]) > tolerance) return false;
  return true;
}

void quadratic_form::apply_transform(const transform& t) {
  ZQReal w[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      ZQReal sum(0);
      for (int k = 0; k < 3; ++k) sum += m[i][k] * t.inverse_entry(k, j);
      w[i][j] = sum;
    }
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) m[i][j] = w[i][j];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      ZQReal sum(0);
      for (int k = 0; k < 3; ++k) sum += t.inverse_entry(k, i) * m[k][j];
      w[i][j] = sum;
    }
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) m[i][j] = w[i][j];
}

void quadratic_form::split_into_lines(s_line& l1, s_line& l2) const {
  const ZQReal A = m[0][0], B = m[1][1], C = m[0][1], D = m[0][2], E = m[1][2], F = m[2][2];
  ZQReal two(2);
  if (abs(A) >= 1e-8 || (abs(B) < 1e-8 && abs(C) < 1e-8)) {
    // A·Q = (A·x + (C + s1)·y + (D ∓ s2)) (A·x + (C - s1)·y + (D ± s2)); the sign pairing is
    // the one whose y coefficient matches.
    ZQReal s1 = sqrt(C * C - A * B);
    ZQReal s2 = sqrt(D * D - A * F);
    l1 = s_line(A, C + s1, D - s2);
    l2 = s_line(A, C - s1, D + s2);
    if (!(abs(((C + s1) * (D + s2) + (C - s1) * (D - s2)) - two * A * E) < 1e-8)) {
      l1 = s_line(A, C + s1, D + s2);
      l2 = s_line(A, C - s1, D - s2);
    }
  } else if (abs(B) >= 1e-8) {
    // Without an x² term the rule above gives a zero line (x·y = 0 would lose a line): the
    // same split with the roles of x and y exchanged.
    ZQReal s1 = sqrt(C * C - A * B);
    ZQReal s2 = sqrt(E * E - B * F);
    l1 = s_line(C + s1, B, E - s2);
    l2 = s_line(C - s1, B, E + s2);
    if (!(abs(((C + s1) * (E + s2) + (C - s1) * (E - s2)) - two * B * D) < 1e-8)) {
      l1 = s_line(C + s1, B, E + s2);
      l2 = s_line(C - s1, B, E - s2);
    }
  } else {
    // Neither square term: 2C·x·y + 2D·x + 2E·y + F = 2C·(x + E/C)·(y + D/C).
    ZQReal r = C.Reciprocal();
    l1 = s_line(1, 0, E * r);
    l2 = s_line(0, 1, D * r);
  }
  l1.normalize();
  l2.normalize();
}

int quadratic_form::intersect_line(ZQReal a, ZQReal b, ZQReal c, s_point& p1, s_point& p2,
                                   int& flag) const {
  return intersect_conic_line(*this, a, b, c, p1, p2, flag);
}
