// Dense linear systems by Gaussian elimination with partial pivoting.
#include "engine/core/solve_linear_system.h"

#include <cmath>
#include <utility>
#include <vector>

namespace {

constexpr double kAbsolutePivot = 1e-30;
// Below this share of its row's size a pivot is rounding noise. It is also the size under which
// ZQReal's reciprocal gives an infinity, so no accepted pivot divides into one.
constexpr double kRelativePivot = ZQReal::kTiny;

bool IsFiniteValue(const ZQReal& x) {
  return x.IsFinite() && std::isfinite(x.value);
}

// exponent is the power of two that the row was divided by, so that the absolute test sees the
// caller's values.
bool IsSmallPivot(const ZQReal& pivot, int exponent) {
  const double magnitude = std::fabs(pivot.value);
  return magnitude < kRelativePivot || std::ldexp(magnitude, exponent) < kAbsolutePivot;
}

}  // namespace

void find_pivot(int n, const ZQReal* matrix, int column, int& pivot_row, std::int32_t& singular,
                int row_length) {
  ZQReal largest(0);
  pivot_row = column;
  for (int r = column; r < n; ++r) {
    const ZQReal magnitude = abs(matrix[r * row_length + column]);
    if (magnitude > largest) {
      largest = magnitude;
      pivot_row = r;
    }
  }
  if (largest < ZQReal(kAbsolutePivot)) singular = 1;
}

void swap_rows(int n, ZQReal* matrix, ZQReal* rhs, int a, int b, int row_length) {
  for (int k = a; k < n; ++k) std::swap(matrix[a * row_length + k], matrix[b * row_length + k]);
  std::swap(rhs[a], rhs[b]);
}

void eliminate(int n, ZQReal* matrix, ZQReal* rhs, int i, int row_length) {
  const ZQReal* pivot_row = matrix + i * row_length;
  const ZQReal f = ZQReal(-1) / pivot_row[i];
  for (int r = i + 1; r < n; ++r) {
    ZQReal* row = matrix + r * row_length;
    const ZQReal g = f * row[i];
    for (int k = i + 1; k < n; ++k) row[k] += g * pivot_row[k];
    rhs[r] += g * rhs[i];
  }
}

void back_substitute(int n, const ZQReal* matrix, const ZQReal* rhs, ZQReal* result,
                     int row_length) {
  for (int i = n - 1; i >= 0; --i) {
    const ZQReal* row = matrix + i * row_length;
    ZQReal sum = rhs[i];
    for (int j = i + 1; j < n; ++j) sum -= row[j] * result[j];
    result[i] = sum / row[i];
  }
}

std::int32_t solve_linear_system(int n, ZQReal* matrix, ZQReal* rhs, ZQReal* result,
                                 std::int32_t& singular, int row_length) {
  singular = 0;
  if (n == 0) return singular;
  if (n < 0 || row_length < n || matrix == nullptr || rhs == nullptr || result == nullptr)
    return singular = 1;

  // Each equation is scaled by a power of two (exactly) to a largest coefficient in [0.5, 1),
  // so that the pivot test is relative and equations of any size weigh alike.
  std::vector<int> exponent(n);
  for (int r = 0; r < n; ++r) {
    ZQReal* row = matrix + r * row_length;
    double largest = 0;
    for (int k = 0; k < n; ++k) {
      if (!IsFiniteValue(row[k])) return singular = 1;
      largest = std::fmax(largest, std::fabs(row[k].value));
    }
    if (!IsFiniteValue(rhs[r]) || largest == 0) return singular = 1;
    std::frexp(largest, &exponent[r]);
    for (int k = 0; k < n; ++k) row[k].value = std::ldexp(row[k].value, -exponent[r]);
    rhs[r].value = std::ldexp(rhs[r].value, -exponent[r]);
  }

  for (int i = 0; i + 1 < n; ++i) {
    int pivot = i;
    find_pivot(n, matrix, i, pivot, singular, row_length);
    if (singular != 0 || IsSmallPivot(matrix[pivot * row_length + i], exponent[pivot]))
      return singular = 1;
    if (pivot != i) {
      swap_rows(n, matrix, rhs, i, pivot, row_length);
      std::swap(exponent[i], exponent[pivot]);
    }
    eliminate(n, matrix, rhs, i, row_length);
  }
  // The last pivot comes from no search, but a near-zero one is as singular as any other.
  if (IsSmallPivot(matrix[(n - 1) * row_length + n - 1], exponent[n - 1])) return singular = 1;

  std::vector<ZQReal> x(n);
  back_substitute(n, matrix, rhs, x.data(), row_length);
  for (const ZQReal& value : x)
    if (!IsFiniteValue(value)) return singular = 1;
  for (int i = 0; i < n; ++i) result[i] = x[i];
  return singular;
}
