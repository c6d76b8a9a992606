// Linear conditions on an unknown circle's triple (X, Y, R), and their solutions with one
// quadratic condition.
#pragma once

#include "engine/core/ZQReal.h"
#include "geometry/numeric/s_vector.h"
#include "geometry/numeric/s_vector3D.h"

// coefficients · (X, Y, R) = rhs.
struct linear_row {
  s_vector3D coefficients;
  ZQReal rhs;
};

// The solution of three rows; singular is set (and (0, 0, 0) returned) when they do not fix one.
s_vector3D solve_linear3(const linear_row& row1, const linear_row& row2, const linear_row& row3,
                         int& singular);
// The solutions of two rows, P0 + t·D: P0 the one nearest to the origin, D the cross product of
// the coefficient vectors.
void linear_pair_solution_line(const linear_row& row1, const linear_row& row2, s_vector3D& P0,
                               s_vector3D& D, int& singular);

// The solutions of two rows that also meet a quadratic condition: their count (0 to 2), written
// to S1 and S2 (S2 = S1 for one), in the order of solve_quadratic's roots. A singular pair gives
// 0 and writes nothing.

// |(X, Y) - c| = rho.
int solve_linear_pair_and_distance(const linear_row& row1, const linear_row& row2, const s_point& c,
                                   ZQReal rho, s_vector3D& S1, s_vector3D& S2, int& singular);
// |(X, Y) - (k.x, k.y)|² = (R - k.z)² + w².
int solve_linear_pair_and_cone(const linear_row& row1, const linear_row& row2, const s_vector3D& k,
                               ZQReal w, s_vector3D& S1, s_vector3D& S2, int& singular);
// With k = (o.x, o.y, -r) of a circle: s = 0 asks |(X, Y) - o| = |r| (sqrt(r² + w²) in general),
// s nonzero |(X, Y) - o| = |R + s·r| (k.z taken times s, and w as 0).
int solve_linear_pair_and_circle_condition(const linear_row& row1, const linear_row& row2,
                                           const s_vector3D& k, ZQReal w, int s, s_vector3D& S1,
                                           s_vector3D& S2, int& singular);
