// Dense linear systems over extended reals: Gaussian elimination with partial pivoting.
#pragma once

#include <cstdint>

#include "engine/core/ZQReal.h"

// The matrix is n rows of row_length values (row_length at least n), row by row; value k of
// row r is element (r, k). The solver works in place: the matrix and the right-hand side come
// back eliminated (and each row scaled by a power of two).
//
// singular is cleared, and set to 1 when the system has no usable solution: a pivot below
// 1e-12 of its row's size or below 1e-30 in absolute value (the last one included), a value
// that is not finite, a solution that would not be finite, or n and row_length out of range.
// The result is written only when singular stays 0, so it never holds an infinity or a NaN.
// Returns singular.
std::int32_t solve_linear_system(int n, ZQReal* matrix, ZQReal* rhs, ZQReal* result,
                                 std::int32_t& singular, int row_length);

// The steps of the elimination, on the matrix as it stands.

// Over rows column .. n - 1, the row whose value in the column is largest in magnitude; the
// first of equal maxima is kept. Sets singular when that magnitude is below 1e-30.
void find_pivot(int n, const ZQReal* matrix, int column, int& pivot_row, std::int32_t& singular,
                int row_length);
// Exchanges rows a and b from column a on, and their right-hand sides.
void swap_rows(int n, ZQReal* matrix, ZQReal* rhs, int a, int b, int row_length);
// Subtracts multiples of row i from the rows below it, from column i + 1 on; the entries of
// column i below the pivot are left as they are (back substitution does not read them).
void eliminate(int n, ZQReal* matrix, ZQReal* rhs, int i, int row_length);
// Solves the upper-triangular system into result.
void back_substitute(int n, const ZQReal* matrix, const ZQReal* rhs, ZQReal* result,
                     int row_length);
