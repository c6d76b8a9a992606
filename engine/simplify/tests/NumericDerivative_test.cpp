// Tests of numeric derivatives against closed forms, at several scales.
#include "engine/simplify/NumericDerivative.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/simplify/tests/support/CountingFunction.h"

namespace {

struct DifferenceCase {
  const char* what;
  std::function<double(double)> f;
  std::function<double(double)> derivative;
  double at;
};

TEST(ZQApproximateDerivative, FirstDerivativesAgainstClosedForms) {
  const DifferenceCase cases[] = {
      {"x^2", [](double x) { return x * x; }, [](double x) { return 2 * x; }, 3.0},
      {"x^3", [](double x) { return x * x * x; }, [](double x) { return 3 * x * x; }, 2.0},
      {"sin", [](double x) { return std::sin(x); }, [](double x) { return std::cos(x); }, 1.0},
      {"exp", [](double x) { return std::exp(x); }, [](double x) { return std::exp(x); }, 2.0},
      {"log", [](double x) { return std::log(x); }, [](double x) { return 1 / x; }, 0.5},
      {"1/x", [](double x) { return 1 / x; }, [](double x) { return -1 / (x * x); }, -2.0},
      {"sqrt", [](double x) { return std::sqrt(x); }, [](double x) { return 0.5 / std::sqrt(x); },
       4.0},
  };
  for (const DifferenceCase& c : cases) {
    for (double scale : {1.0, 10.0, 0.1}) {
      // g(x) = scale * f(x / scale) has g'(x) = f'(x / scale): the same slope at every size.
      const CountingFunction g([&c, scale](double x) { return ZQReal(scale * c.f(x / scale)); });
      const ZQApproximateDerivative d(&g, 1);
      const double want = c.derivative(c.at);
      const ZQReal got = d.Evaluate(ZQReal(c.at * scale));
      EXPECT_NEAR(got.value, want, 1e-5 * std::max(1.0, std::fabs(want)))
          << c.what << " at scale " << scale;
      EXPECT_LE(g.calls, 24) << c.what;
    }
  }
}

TEST(ZQApproximateDerivative, SecondDerivative) {
  const CountingFunction cube([](double x) { return ZQReal(x * x * x); });
  EXPECT_NEAR(ZQApproximateDerivative(&cube, 2).Evaluate(ZQReal(1.0)).value, 6.0, 1e-3);
  const CountingFunction sine([](double x) { return ZQReal(std::sin(x)); });
  EXPECT_NEAR(ZQApproximateDerivative(&sine, 2).Evaluate(ZQReal(0.7)).value, -std::sin(0.7), 1e-3);
}

TEST(ZQApproximateDerivative, NoDerivativeWhereTheFunctionHasNone) {
  // 1/x at 0: f(0) is infinite and the chords are not finite. |x| at 0: the one-sided slopes
  // -1 and +1 disagree, so there is no derivative (not the mean 0).
  const CountingFunction reciprocal([](double x) { return ZQReal(x).Reciprocal(); });
  EXPECT_FALSE(ZQApproximateDerivative(&reciprocal, 1).Evaluate(ZQReal(0.0)).IsFinite());
  const CountingFunction modulus([](double x) { return ZQReal(std::fabs(x)); });
  EXPECT_TRUE(ZQApproximateDerivative(&modulus, 1).Evaluate(ZQReal(0.0)).IsIndeterminate());
  EXPECT_NEAR(ZQApproximateDerivative(&modulus, 1).Evaluate(ZQReal(2.0)).value, 1.0, 1e-9);
}

TEST(ZQChordGradient, SlopeOfTheChordThroughTheFixedPoint) {
  const CountingFunction square([](double x) { return ZQReal(x * x); });
  const ZQChordGradient chord(&square, ZQReal(1.0));
  EXPECT_NEAR(chord.Evaluate(ZQReal(3.0)).value, 4.0, 1e-12);
  EXPECT_FALSE(chord.Evaluate(ZQReal(1.0)).IsFinite());
  EXPECT_NEAR(chord.Clone()->Evaluate(ZQReal(-1.0)).value, 0.0, 1e-12);
}

}  // namespace
