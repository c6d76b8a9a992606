// Symmetric 3x3 matrices of conic equations.
#include "geometry/numeric/quadratic_form.h"

#include <cmath>

#include "geometry/numeric/conic_kernels.h"
#include "geometry/numeric/numeric_scale.h"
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

namespace {

// The two roots of z² - 2m·z + p = 0 (sum 2m, product p), the one with the sign of m first and
// the other as p over it, so that neither cancels. False when they are complex beyond rounding.
bool roots_of_sum_and_product(double m, double p, double& first, double& second) {
  double disc = m * m - p;
  if (disc < 0) {
    if (disc < -numeric_scale::kRounding * (m * m + std::fabs(p))) return false;
    disc = 0;
  }
  first = m >= 0 ? m + std::sqrt(disc) : m - std::sqrt(disc);
  second = first != 0 ? p / first : 0.0;
  return true;
}

// With lead the coefficient L of the leading square, cross the mixed one M, other the other
// square's N, lead_linear and other_linear the halves of the linear terms and constant F:
// L·Q = (L·u + y1·v + z1)(L·u + y2·v + z2) with y1 + y2 = 2M, y1·y2 = L·N, z1 + z2 = 2·lead_linear,
// z1·z2 = L·F. Of the two pairings of the y and z roots, the one whose remaining product
// y1·z2 + y2·z1 comes closer to 2·L·other_linear gives back the conic. The pairing of the
// (M + s1) root with the (lead_linear - s2) root is kept on a tie.
bool split_leading(double lead, double cross, double other, double lead_linear, double other_linear,
                   double constant, double (&y)[2], double (&z)[2]) {
  double y_big, y_small, z_big, z_small;
  if (!roots_of_sum_and_product(cross, lead * other, y_big, y_small) ||
      !roots_of_sum_and_product(lead_linear, lead * constant, z_big, z_small))
    return false;
  // y_plus = M + s1 and z_minus = lead_linear - s2, whatever the signs of M and lead_linear.
  const double y_plus = cross >= 0 ? y_big : y_small;
  const double y_minus = cross >= 0 ? y_small : y_big;
  const double z_plus = lead_linear >= 0 ? z_big : z_small;
  const double z_minus = lead_linear >= 0 ? z_small : z_big;
  const double want = 2 * lead * other_linear;
  const double kept = std::fabs((y_plus * z_plus + y_minus * z_minus) - want);
  const double swapped = std::fabs((y_plus * z_minus + y_minus * z_plus) - want);
  y[0] = y_plus;
  y[1] = y_minus;
  if (kept <= swapped) {
    z[0] = z_minus;
    z[1] = z_plus;
  } else {
    z[0] = z_plus;
    z[1] = z_minus;
  }
  return true;
}

}  // namespace

void quadratic_form::split_into_lines(s_line& l1, s_line& l2) const {
  namespace ns = numeric_scale;
  const ZQReal indeterminate(ZQReal::Indeterminate);
  for (int i = 0; i < 6; ++i)
    if (!ns::is_finite(coefficient(i))) {
      l1 = l2 = s_line(indeterminate, indeterminate, indeterminate);
      return;
    }
  // A power of two brings the largest coefficient near 1 without changing any ratio.
  double k[6];
  for (int i = 0; i < 6; ++i) k[i] = coefficient(i).value;
  const double size = ns::largest({k[0], k[1], k[2], k[3], k[4], k[5]});
  const int exponent = size > 0 ? std::ilogb(size) : 0;
  for (double& x : k) x = std::scalbn(x, -exponent);
  const double A = k[0], B = k[1], C = k[2], D = k[3], E = k[4], F = k[5];
  const double q = ns::largest({A, B, C});
  // A square term below this fraction of the quadratic part leads no split.
  constexpr double kNearZero = 1e-8;
  double y[2], z[2];
  if (!(std::fabs(A) < kNearZero * q) || q == 0) {
    if (!split_leading(A, C, B, D, E, F, y, z)) {
      l1 = l2 = s_line(indeterminate, indeterminate, indeterminate);
      return;
    }
    l1 = s_line(A, y[0], z[0]);
    l2 = s_line(A, y[1], z[1]);
  } else if (!(std::fabs(B) < kNearZero * q)) {
    // Without an x² term the rule above gives a zero line (x·y = 0 would lose a line): the
    // same split with the roles of x and y exchanged.
    if (!split_leading(B, C, A, E, D, F, y, z)) {
      l1 = l2 = s_line(indeterminate, indeterminate, indeterminate);
      return;
    }
    l1 = s_line(y[0], B, z[0]);
    l2 = s_line(y[1], B, z[1]);
  } else {
    // Neither square term: 2C·x·y + 2D·x + 2E·y + F = 2C·(x + E/C)·(y + D/C).
    l1 = s_line(1, 0, E / C);
    l2 = s_line(0, 1, D / C);
  }
  l1 = ns::unit_line(l1);
  l2 = ns::unit_line(l2);
}

int quadratic_form::intersect_line(ZQReal a, ZQReal b, ZQReal c, s_point& p1, s_point& p2,
                                   solve_status& flag) const {
  return intersect_conic_line(*this, a, b, c, p1, p2, flag);
}
