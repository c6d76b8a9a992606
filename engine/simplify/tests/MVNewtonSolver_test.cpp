// Tests of the Newton iteration for square systems, its singular stop and its bounds.
#include "engine/simplify/MVNewtonSolver.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/simplify/MVEvaluator.h"

namespace {

// F(x, y) = (x^2 + y^2, x - y) at a scale s: the circle of radius r meets the diagonal at
// (r, r) / sqrt(2).
class CircleAndDiagonal : public MVEvaluator {
 public:
  int Dimension() const override { return 2; }
  void Evaluate(const ZQReal* p, ZQReal* f, ZQReal* j) override {
    ++evaluations;
    f[0] = p[0] * p[0] + p[1] * p[1];
    f[1] = p[0] - p[1];
    j[0] = ZQReal(2) * p[0];
    j[1] = ZQReal(2) * p[1];
    j[2] = ZQReal(1);
    j[3] = ZQReal(-1);
  }
  int evaluations = 0;
};

TEST(MVNewtonSolver, ConvergesToTheIntersectionAtEveryScale) {
  for (const double r : {1e-3, 1.0, 2.5, 1e4}) {
    CircleAndDiagonal system;
    MVNewtonSolver solver(&system);
    const ZQReal target[2] = {ZQReal(r * r), ZQReal(0)};
    ZQReal x[2] = {ZQReal(r), ZQReal(0.3 * r)};
    ASSERT_EQ(solver.Solve(target, x, 50, ZQReal(1e-12 * r * r), ZQReal(1e-13 * r)), 2) << r;
    EXPECT_NEAR(x[0].value, r / std::sqrt(2.0), 1e-9 * r);
    EXPECT_NEAR(x[1].value, r / std::sqrt(2.0), 1e-9 * r);
  }
}

TEST(MVNewtonSolver, ASatisfiedStartStopsAfterOneEvaluation) {
  CircleAndDiagonal system;
  MVNewtonSolver solver(&system);
  const ZQReal target[2] = {ZQReal(2), ZQReal(0)};
  ZQReal x[2] = {ZQReal(1), ZQReal(1)};
  EXPECT_EQ(solver.Solve(target, x, 10, ZQReal(1e-9), ZQReal(1e-9)), 2);
  EXPECT_EQ(system.evaluations, 1);
  EXPECT_EQ(x[0].value, 1);
  EXPECT_EQ(x[1].value, 1);
}

TEST(MVNewtonSolver, ASingularJacobianStopsAndReportsFailure) {
  // At the origin the circle's gradient vanishes and the Jacobian rows are dependent.
  CircleAndDiagonal system;
  MVNewtonSolver solver(&system);
  const ZQReal target[2] = {ZQReal(2), ZQReal(0)};
  ZQReal x[2] = {ZQReal(0), ZQReal(0)};
  EXPECT_EQ(solver.Solve(target, x, 100, ZQReal(1e-9), ZQReal(1e-9)), 1);
  EXPECT_EQ(system.evaluations, 1);
  EXPECT_EQ(x[0].value, 0);
  EXPECT_EQ(x[1].value, 0);
}

TEST(MVNewtonSolver, NoConvergenceWithinTheBoundLeavesTheStart) {
  // x^2 + y^2 = -1 has no real solution; the iteration wanders for the given bound only.
  CircleAndDiagonal system;
  MVNewtonSolver solver(&system);
  const ZQReal target[2] = {ZQReal(-1), ZQReal(0)};
  ZQReal x[2] = {ZQReal(1), ZQReal(0.5)};
  EXPECT_EQ(solver.Solve(target, x, 25, ZQReal(1e-12), ZQReal(1e-14)), 1);
  EXPECT_LE(system.evaluations, 25);
  EXPECT_EQ(x[0].value, 1);
  EXPECT_EQ(x[1].value, 0.5);
}

TEST(ZQRealVector, NormIsTheSumOfMagnitudes) {
  const ZQReal values[3] = {ZQReal(1), ZQReal(-2.5), ZQReal(0.5)};
  ZQRealVector v(values, 3);
  EXPECT_EQ(v.Norm().value, 4);
  v -= ZQRealVector(values, 3);
  EXPECT_EQ(v.Norm().value, 0);
}

}  // namespace
