// Tests of the determinant with shared minors: on generated matrices of symbols its value and
// the numerators of Cramer's rule agree with Gaussian elimination, and the products it makes
// grow as n 2^n, not n!.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/core/solve_linear_system.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/mechanics/SharedMinorDeterminant.h"

namespace {

double MinorFresh(SymScalar s) {
  s.Reevaluate();
  return s.Value().value;
}

// The determinant by elimination with partial pivoting.
double MinorEliminated(std::vector<double> a, int n) {
  double det = 1;
  for (int c = 0; c < n; ++c) {
    int pivot = c;
    for (int r = c + 1; r < n; ++r)
      if (std::fabs(a[r * n + c]) > std::fabs(a[pivot * n + c])) pivot = r;
    if (a[pivot * n + c] == 0) return 0;
    if (pivot != c) {
      for (int k = 0; k < n; ++k) std::swap(a[c * n + k], a[pivot * n + k]);
      det = -det;
    }
    det *= a[c * n + c];
    for (int r = c + 1; r < n; ++r) {
      const double f = a[r * n + c] / a[c * n + c];
      for (int k = c; k < n; ++k) a[r * n + k] -= f * a[c * n + k];
    }
  }
  return det;
}

// Cells are variables carrying generated numbers, some of them exact zeros, so that the
// expression is judged by its value, not by numbers folded at construction.
TEST(SharedMinorDeterminant, ValuesAndNumeratorsAgreeWithElimination) {
  std::mt19937 random(20261217);
  std::uniform_real_distribution<double> number(-2.0, 2.0);
  for (int n = 1; n <= 7; ++n) {
    for (int trial = 0; trial < 3; ++trial) {
      std::vector<double> a(n * n), b(n);
      std::vector<SymScalar> cells, rhs;
      for (int i = 0; i < n * n; ++i) {
        a[i] = (random() % 5 == 0) ? 0.0 : number(random);
        cells.push_back(a[i] == 0 ? SymScalar(0)
                                  : SymScalar(L"c" + std::to_wstring(i), ZQReal(a[i]), false));
      }
      for (int i = 0; i < n; ++i) {
        b[i] = number(random);
        rhs.push_back(SymScalar(L"b" + std::to_wstring(i), ZQReal(b[i]), false));
      }
      SharedMinorDeterminant d(n, cells, rhs);
      const double det = MinorEliminated(a, n);
      ASSERT_NEAR(MinorFresh(d.Determinant()), det, 1e-9 * std::max(1.0, std::fabs(det))) << n;
      if (std::fabs(det) < 1e-6) continue;
      std::vector<ZQReal> m(n * n), r(n), x(n);
      for (int i = 0; i < n * n; ++i) m[i] = ZQReal(a[i]);
      for (int i = 0; i < n; ++i) r[i] = ZQReal(b[i]);
      std::int32_t singular = 0;
      solve_linear_system(n, m.data(), r.data(), x.data(), singular, n);
      ASSERT_EQ(singular, 0);
      for (int i = 0; i < n; ++i) {
        const double want = x[i].value * det;
        EXPECT_NEAR(MinorFresh(d.Numerator(i)), want, 1e-8 * std::max(1.0, std::fabs(want)))
            << n << " " << i;
      }
    }
  }
}

TEST(SharedMinorDeterminant, SmallCasesAndTheCountOfProducts) {
  const SymScalar a(std::wstring(L"a"), ZQReal(2.0), false),
      b(std::wstring(L"b"), ZQReal(3.0), false);
  SharedMinorDeterminant empty(0, {}, {});
  EXPECT_TRUE(empty.Determinant().IsOne());
  SharedMinorDeterminant one(1, {a}, {b});
  EXPECT_EQ(one.Determinant().AsString(6), a.AsString(6));
  EXPECT_EQ(one.Numerator(0).AsString(6), b.AsString(6));
  for (int n : {4, 8, 11}) {
    std::vector<SymScalar> cells, rhs;
    for (int i = 0; i < n * n; ++i)
      cells.push_back(SymScalar(L"c" + std::to_wstring(i), ZQReal(1.0 + i % 7), false));
    for (int i = 0; i < n; ++i)
      rhs.push_back(SymScalar(L"b" + std::to_wstring(i), ZQReal(1.0), false));
    SharedMinorDeterminant d(n, cells, rhs);
    d.Determinant();
    for (int i = 0; i < n; ++i) d.Numerator(i);
    // Every minor of k columns costs k products; with one column replaced there are n times
    // as many minors.
    EXPECT_LE(d.Products(), static_cast<std::int64_t>(n + 1) * n << (n - 1)) << n;
  }
}

}  // namespace
