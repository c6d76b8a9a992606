// Tests of the quadratic root routine and of the solver for linear equations meeting a quadric.
#include "geometry/numeric/solve_linear_quadratic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "support/scaled_cases.h"

namespace {

constexpr double kTolerance = 1e-12;
constexpr double kUntouched = 99;

bool RootNear(const ZQReal& x, double want) {
  return x.kind == ZQReal::Finite && std::fabs(x.value - want) <= kTolerance;
}

TEST(SolveQuadratic, Roots) {
  struct Case {
    const char* name;
    double a, b, c;
    int count;
    double x1, x2;
  };
  const Case cases[] = {
      {"two roots", 1, -3, 2, 2, 2, 1},
      {"two roots about 0", 1, 0, -4, 2, 2, -2},
      {"double root", 1, 2, 1, 1, -1, kUntouched},
      // b exactly 0 and a discriminant exactly 0: neither scaled test holds.
      {"double root without a linear term", 1, 0, 0, 2, 0, 0},
      {"no root", 1, 0, 1, 0, kUntouched, kUntouched},
      {"no root, scaled test", 1, 1, 1, 0, kUntouched, kUntouched},
      {"linear", 0, 2, -4, 1, 2, 2},
      {"nearly linear", 1e-13, 2, -4, 1, 2, 2},
      // c = 0 with c nonzero has no root; only 0 = 0 holds everywhere.
      {"constant", 0, 0, 5, 0, kUntouched, kUntouched},
      {"zero", 0, 0, 0, 1, 0, 0},
  };
  for (const auto& c : cases) {
    ZQReal x1(kUntouched), x2(kUntouched);
    EXPECT_EQ(solve_quadratic(c.a, c.b, c.c, x1, x2), c.count) << c.name;
    EXPECT_TRUE(RootNear(x1, c.x1)) << c.name << ": x1 " << x1.value;
    EXPECT_TRUE(RootNear(x2, c.x2)) << c.name << ": x2 " << x2.value;
  }
}

// Coefficients at the edge of a bare tolerance: small, huge, or with one root much smaller than
// the other.
TEST(SolveQuadratic, RootsAtEveryCoefficientSize) {
  struct Case {
    const char* name;
    double a, b, c;
    int count;
    double r1, r2;  // relative accuracy 1e-14
  };
  const Case cases[] = {
      {"small coefficients", 1e-7, 0, -1e-7, 2, 1, -1},
      {"cancelling small root", 1, 1e8, 1, 2, -1e-8, -1e8},
      {"huge coefficients", 1e300, 1e300, -1e300, 2, (std::sqrt(5.0) - 1) / 2,
       -(std::sqrt(5.0) + 1) / 2},
      {"tiny coefficients", 1e-300, -3e-300, 2e-300, 2, 2, 1},
      {"a and b tiny beside c", 1e-20, 1e-20, 1, 0, kUntouched, kUntouched},
      {"double root, small", 1e-9, -2e-9, 1e-9, 1, 1, kUntouched},
      // a is small beside c but its term is not below the rounding of b² at the small root.
      {"small leading coefficient", 1.89e-12, 0.041, -2.99, 2, 72.926829023130992,
       -21693121766.048522},
  };
  for (const auto& c : cases) {
    ZQReal x1(kUntouched), x2(kUntouched);
    ASSERT_EQ(solve_quadratic(c.a, c.b, c.c, x1, x2), c.count) << c.name;
    auto close = [](const ZQReal& x, double want) {
      return x.kind == ZQReal::Finite && std::fabs(x.value - want) <= 1e-14 * std::fabs(want);
    };
    const bool direct = close(x1, c.r1) && close(x2, c.r2);
    const bool swapped = close(x1, c.r2) && close(x2, c.r1);
    EXPECT_TRUE(direct || swapped) << c.name << ": " << x1.value << ", " << x2.value;
  }
}

// a(t - r1)(t - r2) expanded, for roots and leading coefficients over many sizes: the roots come
// back to near full precision, and the count never depends on the size of a.
TEST(SolveQuadratic, RootsKnownByConstruction) {
  CaseGenerator random;
  for (double root_size : kFigureScales)
    for (double a : {1e-12, 1e-6, 1.0, 1e6, 1e12, -3.0})
      for (int i = 0; i < 50; ++i) {
        const double r1 = root_size * random.uniform(-1, 1);
        const double r2 = root_size * random.uniform(-1, 1);
        const double b = -a * (r1 + r2), c = a * r1 * r2;
        ZQReal x1, x2;
        const int count = solve_quadratic(a, b, c, x1, x2);
        const double size = std::max(std::fabs(r1), std::fabs(r2));
        const double gap = std::fabs(r1 - r2);
        // The roots move by sqrt(rounding) when they nearly meet: a double root may be reported.
        const double tolerance = gap > 1e-6 * size ? 1e-12 * size / (gap / size) : 1e-7 * size;
        ASSERT_GE(count, 1) << r1 << ", " << r2 << ", a " << a;
        auto near_root = [&](const ZQReal& x) {
          return std::min(std::fabs(x.value - r1), std::fabs(x.value - r2)) <= tolerance;
        };
        EXPECT_TRUE(near_root(x1)) << r1 << ", " << r2 << ", a " << a << ": " << x1.value;
        if (count == 2) {
          EXPECT_TRUE(near_root(x2)) << r1 << ", " << r2 << ", a " << a << ": " << x2.value;
          // Both roots are found, not one twice.
          if (gap > 1e-6 * size) {
            EXPECT_GT(std::fabs(x1.value - x2.value), 0.5 * gap);
          }
        } else {
          EXPECT_LE(gap, 1e-6 * size) << r1 << ", " << r2 << ", a " << a;
        }
      }
}

// Roots far apart, up to 1e10 times the near one: both come back at every size of roots and
// coefficients, also where a is far below 1e-12 of c (while a·c stays above the rounding of
// b²); a leading coefficient that is rounding leaves the near root alone.
TEST(SolveQuadratic, RootsFarApart) {
  CaseGenerator random;
  for (double near : kFigureScales)
    for (double apart : {1e6, 1e9, 1e10})
      for (double factor : {1e-9, 1.0, 1e9})
        for (int i = 0; i < 20; ++i) {
          const double r1 = near * random.uniform(0.5, 2) * (i % 2 ? 1 : -1);
          const double r2 = near * apart * random.uniform(0.5, 2) * (i % 3 ? 1 : -1);
          const double a = factor, b = -factor * (r1 + r2), c = factor * r1 * r2;
          ZQReal x1, x2;
          ASSERT_EQ(solve_quadratic(a, b, c, x1, x2), 2)
              << r1 << ", " << r2 << ", factor " << factor;
          const double low = std::min(std::fabs(x1.value - r1), std::fabs(x2.value - r1));
          const double high = std::min(std::fabs(x1.value - r2), std::fabs(x2.value - r2));
          EXPECT_LE(low, 1e-12 * std::fabs(r1)) << r1 << ", " << r2 << ", factor " << factor;
          EXPECT_LE(high, 1e-12 * std::fabs(r2)) << r1 << ", " << r2 << ", factor " << factor;

          // A leading coefficient a thousandth of rounding, both beside the largest
          // coefficient and beside b² at the near root.
          const double size = std::max(std::fabs(b), std::fabs(c));
          const double faint = 1e-3 * 1e-12 * std::min(size, b * b / std::fabs(c));
          ASSERT_EQ(solve_quadratic(faint, b, c, x1, x2), 1) << r1 << ", " << r2;
          EXPECT_NEAR(x1.value, -c / b, 1e-12 * std::fabs(c / b)) << r1 << ", " << r2;
        }
}

// A plane case: the conic rows (A, C, D), (C, B, E), (D, E, F) and the line a·x + b·y + c = 0.
struct PlaneSystem {
  LinearQuadraticEquations C{};
  LinearQuadraticVector B{};
  LinearQuadraticVector X1{};
  LinearQuadraticVector X2{};
  LinearQuadraticVector E{};
  LinearQuadraticQuadric A{};
  solve_status status = static_cast<solve_status>(-1);

  PlaneSystem(const double (&conic)[6], double a, double b, double c) {
    const double rows[3][3] = {{conic[0], conic[2], conic[3]},
                               {conic[2], conic[1], conic[4]},
                               {conic[3], conic[4], conic[5]}};
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) A[i + 1][j + 1] = rows[i][j];
    C[1][1] = a;
    C[1][2] = b;
    B[1] = -c;
    for (auto& x : X1) x = kUntouched;
    for (auto& x : X2) x = kUntouched;
  }

  int solve() { return solve_linear_quadratic(2, C, B, X1, X2, status, A, 0, E); }
};

TEST(SolveLinearQuadratic, PlaneCases) {
  struct Case {
    const char* name;
    double conic[6];
    double a, b, c;
    int count, status;
    double p1[2], p2[2];
  };
  const double h = M_SQRT1_2;
  const Case cases[] = {
      {"circle and x axis", {1, 1, 0, 0, 0, -1}, 0, 1, 0, 2, 0, {1, 0}, {-1, 0}},
      {"circle and diagonal", {1, 1, 0, 0, 0, -1}, h, -h, 0, 2, 0, {h, h}, {-h, -h}},
      {"circle missed",
       {1, 1, 0, 0, 0, -1},
       0,
       1,
       -2,
       0,
       0,
       {kUntouched, kUntouched},
       {kUntouched, kUntouched}},
      // The discriminant within 1e-12·|qb| of 0: one point, X2 untouched.
      {"tangent", {1, 1, 0, -1, 0, 0}, 0, 1, -1, 1, 0, {1, 1}, {kUntouched, kUntouched}},
      {"asymptote parallel",
       {1, -1, 0, 0, 0, -1},
       1,
       -1,
       -1,
       1,
       0,
       {1, 0},
       {kUntouched, kUntouched}},
      {"parabola axis parallel",
       {1, 0, 0, 0, -0.5, 0},
       1,
       0,
       -0.5,
       1,
       0,
       {0.5, 0.25},
       {kUntouched, kUntouched}},
      // Neither a quadratic nor a linear term: the point whose parameter unknown is 0.
      {"line inside a degenerate conic",
       {1, 0, 0, 0, 0, 0},
       1,
       0,
       0,
       1,
       0,
       {0, 0},
       {kUntouched, kUntouched}},
      {"degenerate line",
       {1, 1, 0, 0, 0, -1},
       0,
       0,
       1,
       0,
       1,
       {kUntouched, kUntouched},
       {kUntouched, kUntouched}},
      // Small coefficients are a line as good as any: x = 0.6, judged against its own size.
      {"line with small coefficients",
       {1, 1, 0, 0, 0, -1},
       1e-13,
       0,
       -0.6e-13,
       2,
       0,
       {0.6, 0.8},
       {0.6, -0.8}},
  };
  for (const auto& c : cases) {
    PlaneSystem s(c.conic, c.a, c.b, c.c);
    EXPECT_EQ(s.solve(), c.count) << c.name;
    EXPECT_EQ(static_cast<int>(s.status), c.status) << c.name;
    EXPECT_TRUE(RootNear(s.X1[1], c.p1[0]) && RootNear(s.X1[2], c.p1[1]))
        << c.name << ": " << s.X1[1].value << ", " << s.X1[2].value;
    EXPECT_TRUE(RootNear(s.X2[1], c.p2[0]) && RootNear(s.X2[2], c.p2[1]))
        << c.name << ": " << s.X2[1].value << ", " << s.X2[2].value;
    EXPECT_TRUE(RootNear(s.X1[0], kUntouched)) << c.name;
  }
}

TEST(SolveLinearQuadratic, ParameterChoiceAndExchanges) {
  const double circle[6] = {1, 1, 0, 0, 0, -1};
  // |a1| = |a2|: y stays the parameter and nothing is exchanged.
  PlaneSystem equal(circle, 1, -1, 0);
  ASSERT_EQ(equal.solve(), 2);
  EXPECT_TRUE(RootNear(equal.C[1][1], 1) && RootNear(equal.C[1][2], -1));

  // |a1| < |a2|: x becomes the parameter; the exchange shows in C and A and is undone on both
  // solutions. The line 0.5·x + y - 1 = 0 meets x² + 2·y² = 2 at (4/3, 1/3) and (0, 1).
  const double ellipse[6] = {1, 2, 0, 0, 0, -2};
  PlaneSystem swapped(ellipse, 0.5, 1, -1);
  ASSERT_EQ(swapped.solve(), 2);
  EXPECT_TRUE(RootNear(swapped.C[1][1], 1) && RootNear(swapped.C[1][2], 0.5));
  EXPECT_TRUE(RootNear(swapped.A[1][1], 2) && RootNear(swapped.A[2][2], 1));
  const double third = 1.0 / 3;
  EXPECT_TRUE(RootNear(swapped.X1[1], 4 * third) && RootNear(swapped.X1[2], third))
      << swapped.X1[1].value << ", " << swapped.X1[2].value;
  EXPECT_TRUE(RootNear(swapped.X2[1], 0) && RootNear(swapped.X2[2], 1))
      << swapped.X2[1].value << ", " << swapped.X2[2].value;
}

TEST(SolveLinearQuadratic, TwoEquationsInSpace) {
  // The unit sphere cut by the planes x = 0 and y - z = 0.
  LinearQuadraticEquations C{};
  LinearQuadraticVector B{}, X1{}, X2{}, E{};
  LinearQuadraticQuadric A{};
  A[1][1] = A[2][2] = A[3][3] = 1;
  A[4][4] = -1;
  C[1][1] = 1;
  C[2][2] = 1;
  C[2][3] = -1;
  auto status = static_cast<solve_status>(-1);
  ASSERT_EQ(solve_linear_quadratic(3, C, B, X1, X2, status, A, 0, E), 2);
  EXPECT_EQ(status, solve_status::solved);
  const double h = M_SQRT1_2;
  for (const auto* x : {&X1, &X2}) {
    EXPECT_TRUE(RootNear((*x)[1], 0));
    EXPECT_TRUE(RootNear((*x)[2], (*x)[3].value));
    EXPECT_TRUE(RootNear(ZQReal(std::fabs((*x)[2].value)), h));
  }
  EXPECT_TRUE(RootNear(X1[2], -X2[2].value));
}

TEST(SolveLinearQuadratic, HeldUnknown) {
  // The unit sphere and the plane z = 0, with y held at 0.6: y and x have the smallest
  // coefficients, so y is held and x is the parameter.
  LinearQuadraticEquations C{};
  LinearQuadraticVector B{}, X1{}, X2{}, E{};
  LinearQuadraticQuadric A{};
  A[1][1] = A[2][2] = A[3][3] = 1;
  A[4][4] = -1;
  C[1][3] = 1;
  E[2] = 0.6;
  auto status = static_cast<solve_status>(-1);
  ASSERT_EQ(solve_linear_quadratic(3, C, B, X1, X2, status, A, 1, E), 2);
  EXPECT_EQ(status, solve_status::solved);
  EXPECT_TRUE(RootNear(X1[1], 0.8) && RootNear(X1[2], 0.6) && RootNear(X1[3], 0));
  EXPECT_TRUE(RootNear(X2[1], -0.8) && RootNear(X2[2], 0.6) && RootNear(X2[3], 0));
  // E comes back in the solver's order: z, x, y.
  EXPECT_TRUE(RootNear(E[3], 0.6));
}

TEST(SolveLinearQuadratic, SingularAndBadArguments) {
  LinearQuadraticEquations C{};
  LinearQuadraticVector B{}, X1{}, X2{}, E{};
  LinearQuadraticQuadric A{};
  A[1][1] = A[2][2] = A[3][3] = 1;
  A[4][4] = -1;
  // Two copies of the plane x = 0 leave a plane, not a line.
  C[1][1] = 1;
  C[2][1] = 1;
  auto status = static_cast<solve_status>(-1);
  EXPECT_EQ(solve_linear_quadratic(3, C, B, X1, X2, status, A, 0, E), 0);
  EXPECT_EQ(status, solve_status::failed);

  for (const auto& [n, held] :
       {std::pair{1, 0}, std::pair{5, 0}, std::pair{3, 2}, std::pair{3, -1}}) {
    status = static_cast<solve_status>(-1);
    EXPECT_EQ(solve_linear_quadratic(n, C, B, X1, X2, status, A, held, E), 0) << n << ", " << held;
    EXPECT_EQ(status, solve_status::failed) << n << ", " << held;
  }
}

}  // namespace
