// Linear conditions on a circle's triple and their solutions with one quadratic condition.
#include "geometry/numeric/linear_row.h"

#include <cmath>

#include "engine/core/solve_linear_system.h"
#include "geometry/numeric/numeric_scale.h"
#include "geometry/numeric/solve_linear_quadratic.h"

namespace {

// The roots of A·t² + B·t + C = 0 along the solution line P0 + t·D.
int points_on_line(const s_vector3D& P0, const s_vector3D& D, ZQReal A, ZQReal B, ZQReal C,
                   s_vector3D& S1, s_vector3D& S2) {
  ZQReal t1(0), t2(0);
  const int count = solve_quadratic(A, B, C, t1, t2);
  if (count == 1) t2 = t1;
  S1 = P0 + t1 * D;
  S2 = P0 + t2 * D;
  return count;
}

}  // namespace

s_vector3D solve_linear3(const linear_row& row1, const linear_row& row2, const linear_row& row3,
                         int& singular) {
  const linear_row* rows[] = {&row1, &row2, &row3};
  ZQReal matrix[9];
  ZQReal rhs[3];
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) matrix[3 * i + j] = rows[i]->coefficients.component(j);
    rhs[i] = rows[i]->rhs;
  }
  ZQReal x[3] = {ZQReal(0), ZQReal(0), ZQReal(0)};
  std::int32_t flag = 0;
  solve_linear_system(3, matrix, rhs, x, flag, 3);
  singular = flag;
  return s_vector3D(x[0], x[1], x[2]);
}

void linear_pair_solution_line(const linear_row& row1, const linear_row& row2, s_vector3D& P0,
                               s_vector3D& D, int& singular) {
  D = cross(row1.coefficients, row2.coefficients);
  P0 = solve_linear3(row1, row2, linear_row{D, ZQReal(0)}, singular);
}

int solve_linear_pair_and_distance(const linear_row& row1, const linear_row& row2, const s_point& c,
                                   ZQReal rho, s_vector3D& S1, s_vector3D& S2, int& singular) {
  s_vector3D P0, D;
  linear_pair_solution_line(row1, row2, P0, D, singular);
  if (singular != 0) return 0;
  const s_vector e(P0.x - c.x, P0.y - c.y);
  const s_vector d(D.x, D.y);
  return points_on_line(P0, D, dot(d, d), ZQReal(2) * dot(e, d), dot(e, e) - rho * rho, S1, S2);
}

int solve_linear_pair_and_cone(const linear_row& row1, const linear_row& row2, const s_vector3D& k,
                               ZQReal w, s_vector3D& S1, s_vector3D& S2, int& singular) {
  s_vector3D P0, D;
  linear_pair_solution_line(row1, row2, P0, D, singular);
  if (singular != 0) return 0;
  const s_vector e(P0.x - k.x, P0.y - k.y);
  const ZQReal ez = P0.z - k.z;
  const s_vector d(D.x, D.y);
  return points_on_line(P0, D, dot(d, d) - D.z * D.z, ZQReal(2) * (dot(e, d) - D.z * ez),
                        dot(e, e) - ez * ez - w * w, S1, S2);
}

int solve_linear_pair_and_circle_condition(const linear_row& row1, const linear_row& row2,
                                           const s_vector3D& k, ZQReal w, int s, s_vector3D& S1,
                                           s_vector3D& S2, int& singular) {
  if (s == 0) {
    // hypot, not a square root through ZQReal, which would make a small radius 0.
    const ZQReal rho = numeric_scale::is_finite(k.z) && numeric_scale::is_finite(w)
                           ? ZQReal(std::hypot(k.z.value, w.value))
                           : sqrt(k.z * k.z + w * w);
    return solve_linear_pair_and_distance(row1, row2, s_point(k.x, k.y), rho, S1, S2, singular);
  }
  const s_vector3D cone(k.x, k.y, ZQReal(s) * k.z);
  return solve_linear_pair_and_cone(row1, row2, cone, ZQReal(0), S1, S2, singular);
}
