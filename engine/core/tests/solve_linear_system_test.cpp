// Tests of the dense linear solver: known solutions, singular systems and generated systems.
#include "engine/core/solve_linear_system.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace {

constexpr double kSentinel = 7.25;

struct Outcome {
  std::int32_t singular = -1;
  std::vector<double> x;
};

// Solves copies of the system; the result starts as the sentinel so that writes show.
Outcome Solve(int n, std::vector<ZQReal> matrix, std::vector<ZQReal> rhs, int row_length) {
  std::vector<ZQReal> result(n, ZQReal(kSentinel));
  Outcome out;
  const std::int32_t returned =
      solve_linear_system(n, matrix.data(), rhs.data(), result.data(), out.singular, row_length);
  EXPECT_EQ(returned, out.singular);
  for (const ZQReal& v : result) {
    EXPECT_TRUE(v.IsFinite());
    out.x.push_back(v.value);
  }
  return out;
}

std::vector<ZQReal> Reals(std::initializer_list<double> values) {
  return std::vector<ZQReal>(values.begin(), values.end());
}

TEST(SolveLinearSystem, KnownSolutions) {
  struct Case {
    const char* name;
    int n;
    int row_length;
    std::vector<ZQReal> matrix;
    std::vector<ZQReal> rhs;
    std::vector<double> want;
  };
  const Case cases[] = {
      // The pivot of column 0 is 4, so the rows are exchanged first.
      {"two by two", 2, 2, Reals({2, 1, 4, 3}), Reals({3, 7}), {1, 1}},
      {"one by one above the floor", 1, 1, Reals({1e-29}), Reals({2e-29}), {2}},
      {"three by three",
       3,
       3,
       Reals({2, 1, -1, -3, -1, 2, -2, 1, 2}),
       Reals({8, -11, -3}),
       {2, 3, -1}},
      // Values past column n - 1 of a longer row are not part of the system.
      {"longer rows", 2, 4, Reals({1, 1, 99, -5, 1, -1, 42, 8}), Reals({3, 1}), {2, 1}},
      // Equations of very different sizes are each as good as the other.
      {"rows of different sizes",
       2,
       2,
       Reals({1e-20, 2e-20, 3e8, 4e8}),
       Reals({5e-20, 1.1e9}),
       {1, 2}},
      {"a small coefficient that is not noise",
       2,
       2,
       Reals({1, 0, 0, 1e-13}),
       Reals({1, 3e-13}),
       {1, 3}},
      {"empty", 0, 0, {}, {}, {}},
  };
  for (const auto& c : cases) {
    const Outcome out = Solve(c.n, c.matrix, c.rhs, c.row_length);
    EXPECT_EQ(out.singular, 0) << c.name;
    ASSERT_EQ(out.x.size(), c.want.size()) << c.name;
    for (size_t i = 0; i < c.want.size(); ++i)
      EXPECT_NEAR(out.x[i], c.want[i], 1e-12 * std::fabs(c.want[i])) << c.name << " x" << i;
  }
}

TEST(SolveLinearSystem, UnsolvableSystemsAreReportedAndWriteNoResult) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* name;
    int n;
    int row_length;
    std::vector<ZQReal> matrix;
    std::vector<ZQReal> rhs;
  };
  const Case cases[] = {
      {"first column of zeros", 2, 2, Reals({0, 1, 0, 2}), Reals({1, 1})},
      {"one by one below the floor", 1, 1, Reals({1e-31}), Reals({1e-31})},
      // The last pivot is exactly zero, or zero up to rounding: no pivot search sees it.
      {"dependent rows", 2, 2, Reals({1, 2, 2, 4}), Reals({1, 3})},
      {"dependent up to rounding", 2, 2, Reals({1, 2, 2, 4 + 1e-14}), Reals({1, 3})},
      {"dependent three by three", 3, 3, Reals({1, 2, 3, 4, 5, 6, 7, 8, 9}), Reals({1, 2, 3})},
      {"a row of zeros", 2, 2, Reals({1, 2, 0, 0}), Reals({1, 0})},
      {"an infinite coefficient", 2, 2, std::vector<ZQReal>{ZQReal(ZQReal::PlusInfinity), 1, 0, 1},
       Reals({1, 1})},
      {"an indeterminate right-hand side", 2, 2, Reals({1, 0, 0, 1}),
       std::vector<ZQReal>{1, ZQReal(ZQReal::Indeterminate)}},
      {"a NaN coefficient", 2, 2, Reals({1, nan, 0, 1}), Reals({1, 1})},
      // Solvable in exact arithmetic, but the solution is no double.
      {"an overflowing solution", 2, 2, Reals({1e-200, 0, 0, 1}), Reals({1e200, 1})},
      {"negative size", -1, 1, Reals({1}), Reals({1})},
      {"rows shorter than n", 2, 1, Reals({1, 0, 0, 1}), Reals({1, 1})},
  };
  for (const auto& c : cases) {
    std::vector<ZQReal> matrix = c.matrix;
    std::vector<ZQReal> rhs = c.rhs;
    std::vector<ZQReal> result(4, ZQReal(kSentinel));
    std::int32_t singular = -1;
    solve_linear_system(c.n, matrix.data(), rhs.data(), result.data(), singular, c.row_length);
    EXPECT_EQ(singular, 1) << c.name;
    for (const ZQReal& v : result) EXPECT_EQ(v.value, kSentinel) << c.name;
  }
}

TEST(SolveLinearSystem, PivotSearchKeepsTheFirstLargest) {
  struct Case {
    std::vector<ZQReal> matrix;
    int column;
    int want_row;
    std::int32_t want_singular;
  };
  const Case cases[] = {
      {Reals({2, 1, 4, 3}), 0, 1, 0},
      {Reals({-3, 1, 3, 2}), 0, 0, 0},
      {Reals({1, 5, 2, -5}), 1, 1, 0},
      {Reals({0, 1, 1e-31, 2}), 0, 1, 1},
  };
  for (const auto& c : cases) {
    int row = -1;
    std::int32_t singular = 0;
    find_pivot(2, c.matrix.data(), c.column, row, singular, 2);
    EXPECT_EQ(row, c.want_row);
    EXPECT_EQ(singular, c.want_singular);
  }
}

// Generated systems with known solutions, each equation at its own scale from 1e-4 to 1e4, are
// solved with a small residual; the same systems with one equation made a combination of two
// others are reported singular.
TEST(SolveLinearSystem, GeneratedSystemsAtEveryScale) {
  std::mt19937 random(20261217);
  std::uniform_real_distribution<double> entry(-1, 1);
  const double scales[] = {1e-4, 1e-2, 1, 1e2, 1e4};
  std::uniform_int_distribution<int> pick_scale(0, 4);
  for (int n = 1; n <= 7; ++n) {
    for (int trial = 0; trial < 40; ++trial) {
      std::vector<double> a(n * n), x(n), b(n, 0.0), row_scale(n);
      const double unknown_scale = scales[pick_scale(random)];
      for (double& v : x) v = unknown_scale * entry(random);
      for (int r = 0; r < n; ++r) {
        row_scale[r] = scales[pick_scale(random)];
        for (int k = 0; k < n; ++k) a[r * n + k] = row_scale[r] * entry(random);
      }
      auto solve_and_check = [&](bool make_singular) {
        std::vector<double> m = a;
        if (make_singular) {
          // The last equation becomes 0.3 times the first plus 0.7 times the second (a multiple
          // of the first for two unknowns, zero for one).
          const double w = n >= 3 ? 0.7 : 0.0;
          const int second = n >= 3 ? 1 : 0;
          for (int k = 0; k < n; ++k)
            m[(n - 1) * n + k] = n == 1 ? 0.0 : 0.3 * m[k] + w * m[second * n + k];
        }
        std::vector<ZQReal> matrix(m.begin(), m.end());
        std::vector<ZQReal> rhs(n);
        for (int r = 0; r < n; ++r) {
          double sum = 0;
          for (int k = 0; k < n; ++k) sum += m[r * n + k] * x[k];
          rhs[r] = sum;
        }
        const std::vector<ZQReal> original_rhs = rhs;
        std::vector<ZQReal> result(n, ZQReal(kSentinel));
        std::int32_t singular = -1;
        solve_linear_system(n, matrix.data(), rhs.data(), result.data(), singular, n);
        if (make_singular) {
          EXPECT_EQ(singular, 1) << "n " << n << " trial " << trial;
          for (const ZQReal& v : result) EXPECT_EQ(v.value, kSentinel);
          return;
        }
        ASSERT_EQ(singular, 0) << "n " << n << " trial " << trial;
        for (int r = 0; r < n; ++r) {
          double residual = original_rhs[r].value;
          double size = std::fabs(original_rhs[r].value);
          for (int k = 0; k < n; ++k) {
            residual -= m[r * n + k] * result[k].value;
            size += std::fabs(m[r * n + k] * result[k].value);
          }
          EXPECT_LE(std::fabs(residual), 1e-12 * size) << "n " << n << " trial " << trial;
        }
      };
      solve_and_check(false);
      solve_and_check(true);
    }
  }
}

}  // namespace
