// Tests of the formula library's small solvers: quadratics with their degenerate leading
// coefficients and discriminants, Cramer's rule and two planes, judged by residuals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/numeric/tests/support/scaled_cases.h"
#include "geometry/solver/figure_engine.h"
#include "geometry/symbolic/SymFormula.h"
#include "geometry/symbolic/SymQuadraticForm.h"
#include "geometry/symbolic/SymVariableContext.h"

namespace solvers_test {

// The engine's numbers take anything below 1e-12 as zero, and the determinants here are of
// degree three and four in the figure's size: below 1e-2 their cached values vanish.
constexpr double kSolverScales[] = {1e-2, 1, 1e2, 1e4};

class Solvers : public ::testing::Test {
 protected:
  SymScalar Sym(double v) { return context.NewParameterSymbol(ZQReal(v)); }

  figure_engine engine;
  SymVariableContext context{&engine.symbol_spaces()};
  SymFormula formulas{&context};
};

double N(const SymScalar& e) {
  return e.Value().value;
}

TEST_F(Solvers, QuadraticCases) {
  struct Case {
    const char* what;
    double a, b, c;
    bool doubleRoot;
    int count;
    double r1, r2;  // NaN: not written
  };
  const double kept = NAN;
  const Case cases[] = {
      {"two roots", 1, -3, 2, false, 2, 2, 1},
      {"two roots, scaled", 1e-6, -3e-6, 2e-6, false, 2, 2, 1},
      {"double root with the flag", 1, 2, 1 - 2.5e-10, true, 1, -1, kept},
      {"near double root without the flag", 1, 2, 1 - 2.5e-10, false, 2, -1 + 1.58113883e-5,
       -1 - 1.58113883e-5},
      {"exact double root", 4, -4, 1, false, 2, 0.5, 0.5},
      {"no real root", 1, 0, 1, false, 0, kept, kept},
      {"no real root, tiny figure", 1e-8, 0, 1e-8, false, 0, kept, kept},
      {"no real root with the flag", 1, 2, 1.001, true, 0, kept, kept},
      {"negligible a with the flag", 1e-9, 2, -4, true, 1, 2, kept},
  };
  for (const Case& c : cases) {
    SymScalar r1{ZQReal(kept)}, r2{ZQReal(kept)};
    const int n = formulas.SolveQuadratic(Sym(c.a), Sym(c.b), Sym(c.c), r1, r2, c.doubleRoot);
    EXPECT_EQ(n, c.count) << c.what;
    const double scale = std::max(1.0, std::fabs(c.r1));
    if (std::isnan(c.r1))
      EXPECT_TRUE(std::isnan(N(r1))) << c.what;
    else
      EXPECT_NEAR(N(r1), c.r1, 1e-8 * scale) << c.what;
    if (std::isnan(c.r2))
      EXPECT_TRUE(std::isnan(N(r2))) << c.what;
    else
      EXPECT_NEAR(N(r2), c.r2, 1e-8 * scale) << c.what;
  }
}

TEST_F(Solvers, LeadingCoefficientExactlyOrNearlyZero) {
  SymScalar r1, r2;
  // a = b = 0: the root 0 in both.
  EXPECT_EQ(formulas.SolveQuadratic(SymScalar(0), SymScalar(0), Sym(5), r1, r2, false), 1);
  EXPECT_TRUE(r1.IsZero());
  EXPECT_TRUE(r2.IsZero());
  EXPECT_EQ(formulas.SolveQuadratic(SymScalar(0), Sym(2), Sym(-4), r1, r2, false), 1);
  EXPECT_NEAR(N(r1), 2, 1e-12);
  EXPECT_NEAR(N(r2), 2, 1e-12);
  // a valued 1e-9 without the flag: two roots that read the linear root where a vanishes and
  // the quadratic's roots where it does not.
  const SymScalar a = Sym(1e-9);
  ASSERT_EQ(formulas.SolveQuadratic(a, Sym(2), Sym(-4), r1, r2, false), 2);
  EXPECT_NEAR(N(r1), 2, 1e-12);
  EXPECT_NEAR(N(r2), 2, 1e-12);
  // At a = 1: t² + 2t - 4 = 0.
  const double big = -1 + std::sqrt(5.0), small = -1 - std::sqrt(5.0);
  const double v1 = r1.ValueAt(a, ZQReal(1)).value, v2 = r2.ValueAt(a, ZQReal(1)).value;
  EXPECT_NEAR(std::max(v1, v2), big, 1e-12);
  EXPECT_NEAR(std::min(v1, v2), small, 1e-12);
}

// Generated quadratics k (t - p)(t - q) at many sizes: both roots found, each a root.
TEST_F(Solvers, GeneratedQuadraticsGiveTheirRoots) {
  CaseGenerator gen(21);
  for (const double scale : kFigureScales)
    for (int i = 0; i < 20; ++i) {
      const double p = gen.uniform(-1, 1) * scale, q = gen.uniform(-1, 1) * scale;
      const double k = gen.uniform(0.5, 2) * (i % 2 ? -1 : 1);
      SymScalar r1, r2;
      ASSERT_EQ(formulas.SolveQuadratic(Sym(k), Sym(-k * (p + q)), Sym(k * p * q), r1, r2, false),
                2);
      const double lo = std::min(N(r1), N(r2)), hi = std::max(N(r1), N(r2));
      EXPECT_NEAR(lo, std::min(p, q), 1e-7 * scale) << scale;
      EXPECT_NEAR(hi, std::max(p, q), 1e-7 * scale) << scale;
    }
}

TEST_F(Solvers, CramerSolvesHandWorkedAndGeneratedSystems) {
  // x + y + z = 6, 2y + 5z = -4, 2x + 5y - z = 27: (5, 3, -2).
  int status = 0;
  SymVector3D x = formulas.SolveCramer3(SymVector3D(Sym(1), Sym(1), Sym(1)), Sym(6),
                                        SymVector3D(Sym(0), Sym(2), Sym(5)), Sym(-4),
                                        SymVector3D(Sym(2), Sym(5), Sym(-1)), Sym(27), status);
  EXPECT_EQ(status, 0);
  EXPECT_NEAR(N(x.X()), 5, 1e-12);
  EXPECT_NEAR(N(x.Y()), 3, 1e-12);
  EXPECT_NEAR(N(x.Z()), -2, 1e-12);
  CaseGenerator gen(4);
  for (const double scale : kSolverScales)
    for (int k = 0; k < 5; ++k) {
      double m[3][3], want[3], rhs[3];
      for (auto& row : m)
        for (double& v : row) v = gen.uniform(-1, 1) * scale;
      for (double& w : want) w = gen.uniform(-1, 1);
      for (int i = 0; i < 3; ++i)
        rhs[i] = m[i][0] * want[0] + m[i][1] * want[1] + m[i][2] * want[2];
      const SymVector3D r = formulas.SolveCramer3(
          SymVector3D(Sym(m[0][0]), Sym(m[0][1]), Sym(m[0][2])), Sym(rhs[0]),
          SymVector3D(Sym(m[1][0]), Sym(m[1][1]), Sym(m[1][2])), Sym(rhs[1]),
          SymVector3D(Sym(m[2][0]), Sym(m[2][1]), Sym(m[2][2])), Sym(rhs[2]), status);
      ASSERT_EQ(status, 0);
      for (int i = 0; i < 3; ++i) {
        const double res = m[i][0] * N(r.X()) + m[i][1] * N(r.Y()) + m[i][2] * N(r.Z()) - rhs[i];
        EXPECT_NEAR(res, 0, 1e-9 * scale) << scale;
      }
    }
  // Singular: a row the sum of the others, at any size; nothing named, nothing divided.
  for (const double scale : kFigureScales) {
    status = 0;
    formulas.SolveCramer3(SymVector3D(Sym(scale), Sym(2 * scale), Sym(0)), Sym(1),
                          SymVector3D(Sym(0), Sym(scale), Sym(scale)), Sym(2),
                          SymVector3D(Sym(scale), Sym(3 * scale), Sym(scale)), Sym(3), status);
    EXPECT_EQ(status, 1) << scale;
  }
}

TEST_F(Solvers, TwoPlanesMeetInTheirLine) {
  CaseGenerator gen(8);
  for (const double scale : kSolverScales)
    for (int k = 0; k < 5; ++k) {
      double p[3], q[3];
      for (double& v : p) v = gen.uniform(-1, 1) * scale;
      for (double& v : q) v = gen.uniform(-1, 1) * scale;
      const double pc = gen.uniform(-1, 1) * scale, qc = gen.uniform(-1, 1) * scale;
      SymVector3D x0(SymScalar(0), SymScalar(0), SymScalar(0)), d = x0;
      int status = 0;
      formulas.IntersectPlanes(SymVector3D(Sym(p[0]), Sym(p[1]), Sym(p[2])), Sym(pc),
                               SymVector3D(Sym(q[0]), Sym(q[1]), Sym(q[2])), Sym(qc), x0, d,
                               status);
      ASSERT_EQ(status, 0);
      for (const double t : {0.0, 1.5, -2.0}) {
        const double x[3] = {N(x0.X()) + t * N(d.X()), N(x0.Y()) + t * N(d.Y()),
                             N(x0.Z()) + t * N(d.Z())};
        // Rounding of the products, which grow with the point along the line.
        const double size = std::hypot(std::hypot(x[0], x[1]), x[2]) * scale;
        EXPECT_NEAR(p[0] * x[0] + p[1] * x[1] + p[2] * x[2], pc, 1e-9 * scale + 1e-12 * size);
        EXPECT_NEAR(q[0] * x[0] + q[1] * x[1] + q[2] * x[2], qc, 1e-9 * scale + 1e-12 * size);
      }
    }
  SymVector3D x0(SymScalar(0), SymScalar(0), SymScalar(0)), d = x0;
  int status = 0;
  formulas.IntersectPlanes(SymVector3D(Sym(1), Sym(2), Sym(3)), Sym(1),
                           SymVector3D(Sym(-2), Sym(-4), Sym(-6)), Sym(5), x0, d, status);
  EXPECT_EQ(status, 1);
}

// x² + y² = 25 against lines, by elimination onto one free unknown and a quadratic in it.
TEST_F(Solvers, CircleAgainstLines) {
  const SymQuadraticForm circle(&formulas, SymScalar(1), SymScalar(1), SymScalar(0), SymScalar(0),
                                SymScalar(0), SymScalar(-25));
  struct Case {
    double a, b, c;
    double want[2][2];
  };
  const double r21 = std::sqrt(21.0);
  const Case cases[] = {{1, 0, -3, {{3, 4}, {3, -4}}},      // x = 3
                        {0, 1, -2, {{r21, 2}, {-r21, 2}}},  // y = 2
                        {3, 4, -25, {{3, 4}, {3, 4}}}};     // touching at (3, 4)
  for (const Case& c : cases) {
    SymVector s1, s2;
    int failure = 7;
    const int n =
        formulas.IntersectQuadricAndLine(circle, Sym(c.a), Sym(c.b), Sym(c.c), s1, s2, failure);
    EXPECT_EQ(failure, 0);
    ASSERT_EQ(n, 2) << c.a << " " << c.b;
    const double got[2][2] = {{N(s1.GetX()), N(s1.GetY())}, {N(s2.GetX()), N(s2.GetY())}};
    // Either order.
    const bool same =
        std::fabs(got[0][1] - c.want[0][1]) + std::fabs(got[0][0] - c.want[0][0]) < 1e-6;
    for (int i = 0; i < 2; ++i)
      for (int j = 0; j < 2; ++j)
        EXPECT_NEAR(got[same ? i : 1 - i][j], c.want[i][j], 1e-6) << c.a << " " << c.b;
  }
  // A line with a = b = 0 is no line.
  SymVector s1, s2;
  int failure = 0;
  EXPECT_EQ(
      formulas.IntersectQuadricAndLine(circle, SymScalar(0), SymScalar(0), Sym(1), s1, s2, failure),
      0);
  EXPECT_EQ(failure, 1);
}

// Two planes and the unit sphere, worked by hand; the second system needs a row and a column
// exchanged before it can be eliminated.
TEST_F(Solvers, EliminationWithPivotingOnASphere) {
  std::vector<std::vector<SymScalar>> sphere(4, std::vector<SymScalar>(4, SymScalar(0)));
  for (int i = 0; i < 3; ++i) sphere[i][i] = SymScalar(1);
  sphere[3][3] = SymScalar(-1);
  struct Case {
    double rows[2][3], rhs[2];
    double want[2][3];
  };
  const double a = (2 + std::sqrt(2.0)) / 4, b = (2 - std::sqrt(2.0)) / 4;
  const Case cases[] = {
      {{{1, 1, 1}, {2, -1, 0}}, {1, 0}, {{0, 0, 1}, {3.0 / 7, 6.0 / 7, -2.0 / 7}}},
      {{{0, 1, 1}, {1, 0, 0}}, {1, 0.5}, {{0.5, a, b}, {0.5, b, a}}}};
  for (const Case& c : cases) {
    std::vector<std::vector<SymScalar>> rows;
    std::vector<SymScalar> rhs;
    for (int i = 0; i < 2; ++i) {
      rows.push_back({Sym(c.rows[i][0]), Sym(c.rows[i][1]), Sym(c.rows[i][2])});
      rhs.push_back(Sym(c.rhs[i]));
    }
    std::vector<SymScalar> x1, x2;
    int failure = 7;
    ASSERT_EQ(formulas.SolveLinearWithQuadric(rows, rhs, sphere, x1, x2, failure), 2);
    EXPECT_EQ(failure, 0);
    // Each solution is one of the two, and they differ.
    for (const auto* x : {&x1, &x2}) {
      double best = INFINITY;
      for (const auto& w : c.want)
        best = std::min(best, std::fabs(N((*x)[0]) - w[0]) + std::fabs(N((*x)[1]) - w[1]) +
                                  std::fabs(N((*x)[2]) - w[2]));
      EXPECT_LT(best, 1e-9);
    }
    EXPECT_GT(std::fabs(N(x1[0]) - N(x2[0])) + std::fabs(N(x1[1]) - N(x2[1])), 1e-3);
  }
}

}  // namespace solvers_test
