// Tests of the conics through points of the formula library: the worked cases, and generated
// conics at several scales and placements against the numeric kernels.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

#include "geometry/numeric/conic_kernels.h"
#include "geometry/numeric/s_ellipse.h"
#include "geometry/symbolic/SymEllipse.h"
#include "geometry/symbolic/SymFormula.h"
#include "support/ExactChecks.h"

namespace {

using ConicsTSix = std::array<double, 6>;

ConicsTSix ConicsTValues(const SymEllipse& e) {
  SymScalar c[6];
  e.CopyCoefficients(c[0], c[1], c[2], c[3], c[4], c[5]);
  ConicsTSix out;
  for (int i = 0; i < 6; ++i) out[i] = c[i].Value().value;
  return out;
}

SymPoint ConicsTPoint(double x, double y) {
  return SymPoint(SymScalar(ZQReal(x)), SymScalar(ZQReal(y)));
}

TEST(SymFormulaConics, TheWorkedCases) {
  SymFormula f(nullptr);
  SymScalar pair[6];
  f.LinePairCoefficients(SymLine(SymScalar(1), SymScalar(0), SymScalar(0), false),
                         SymLine(SymScalar(0), SymScalar(1), SymScalar(0), false), pair);
  const SymScalar half = SymScalar(1) / SymScalar(2);
  const SymScalar want[6] = {SymScalar(0), SymScalar(0), half,
                             SymScalar(0), SymScalar(0), SymScalar(0)};
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(exact_checks::SameExactly(pair[i], want[i])) << i;

  // The unit circle through four axis points and (0.6, 0.8): -1.92·(x² + y² - 1).
  const ConicsTSix five = ConicsTValues(
      f.ConicThroughFivePoints(ConicsTPoint(1, 0), ConicsTPoint(0, 1), ConicsTPoint(-1, 0),
                               ConicsTPoint(0, -1), ConicsTPoint(0.6, 0.8)));
  const ConicsTSix circle = {-1.92, -1.92, 0, 0, 0, 1.92};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(five[i], circle[i], 1e-12) << i;

  const ConicsTSix three =
      exact_checks::ScaledToLargest(ConicsTValues(f.CentralConicThroughThreePoints(
          ConicsTPoint(0, 0), ConicsTPoint(1, 0), ConicsTPoint(0, 1), ConicsTPoint(0.6, 0.8))));
  const ConicsTSix unit = {1, 1, 0, 0, 0, -1};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(std::abs(three[i]), std::abs(unit[i]), 1e-12) << i;
  EXPECT_LT(three[0] * three[5], 0);
}

// Generated ellipses and hyperbolas at several scales and placements: each formula gives the
// conic the numeric kernel gives from the same points (the free centre and pencil parameter
// taken from the conic itself), up to its scale.
TEST(SymFormulaConics, ConicsThroughPointsAreTheNumericKernels) {
  std::mt19937 random(17);
  std::uniform_real_distribution<double> unit(-1, 1), axis(0.5, 3), angle(0, 6.283185307179586);
  SymFormula f(nullptr);
  for (const double scale : {0.01, 1.0, 120.0}) {
    for (int round = 0; round < 8; ++round) {
      const double cx = 4 * unit(random) * scale, cy = 4 * unit(random) * scale;
      const double a = axis(random) * scale, b = axis(random) * scale, turn = angle(random);
      const bool hyperbola = round % 2 == 1;
      auto on = [&](double t) {
        const double u = hyperbola ? a / std::cos(t) : a * std::cos(t);
        const double v = hyperbola ? b * std::tan(t) : b * std::sin(t);
        return s_point(cx + u * std::cos(turn) - v * std::sin(turn),
                       cy + u * std::sin(turn) + v * std::cos(turn));
      };
      const double ts[5] = {0.3, 1.1, 2.0, 2.6, 4.0};
      s_point p[5];
      SymPoint q[5];
      for (int i = 0; i < 5; ++i) {
        p[i] = on(ts[i]);
        q[i] = ConicsTPoint(p[i].x.value, p[i].y.value);
      }
      const s_ellipse truth = conic_through_five_points(p[0], p[1], p[2], p[3], p[4]);
      const SymPoint centre = ConicsTPoint(cx, cy);
      const ConicsTSix want =
          exact_checks::ScaledToLargest({truth.A.value, truth.B.value, truth.C.value, truth.D.value,
                                         truth.E.value, truth.F.value});
      const SymEllipse made[4] = {f.ConicThroughFivePoints(q[0], q[1], q[2], q[3], q[4]),
                                  f.ConicThroughFourPoints(q[0], q[1], q[2], q[3], truth),
                                  f.CentralConicThroughThreePoints(centre, q[0], q[1], q[2]),
                                  f.CentralConicThroughTwoPoints(centre, q[0], q[1], truth)};
      for (int k = 0; k < 4; ++k) {
        const ConicsTSix got = exact_checks::ScaledToLargest(ConicsTValues(made[k]));
        for (int i = 0; i < 6; ++i)
          EXPECT_NEAR(got[i], want[i], 1e-7) << "points " << 5 - k << ", scale " << scale;
      }
    }
  }
}

}  // namespace
