// Tests of numeric limits: removable singularities, one-sided limits and limits that do not
// exist.
#include "engine/simplify/NumericLimit.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/simplify/tests/support/CountingFunction.h"

namespace {

// 0/0 in the extended reals is indeterminate, as the engine's own arithmetic gives it.
ZQReal Quotient(double a, double b) {
  return ZQReal(a) * ZQReal(b).Reciprocal();
}

TEST(NumericLimit, RemovableSingularitiesAtSeveralScales) {
  struct Case {
    const char* what;
    double scale;
  };
  const Case cases[] = {{"unit", 1.0}, {"small", 1e-3}, {"large", 1e3}};
  for (const Case& c : cases) {
    const double s = c.scale;
    // sin(s x)/x -> s and (1 - cos x)/x^2 -> 1/2 at 0; (x^2 - 4)/(x - 2) -> 4 at 2.
    const CountingFunction sinc([s](double x) { return Quotient(std::sin(s * x), x); });
    const LimitResult a = NumericLimit(&sinc, ZQReal(0.0), 0).Value();
    EXPECT_EQ(a.status, 2) << c.what;
    EXPECT_NEAR(a.value.value, s, 1e-5 * std::max(1.0, s)) << c.what;
  }
  const CountingFunction versine([](double x) { return Quotient(1 - std::cos(x), x * x); });
  const LimitResult b = NumericLimit(&versine, ZQReal(0.0), 0).Value();
  EXPECT_EQ(b.status, 2);
  EXPECT_NEAR(b.value.value, 0.5, 1e-5);
  const CountingFunction hole([](double x) { return Quotient(x * x - 4, x - 2); });
  const LimitResult c = NumericLimit(&hole, ZQReal(2.0), 0).Value();
  EXPECT_EQ(c.status, 2);
  EXPECT_NEAR(c.value.value, 4.0, 1e-5);
}

TEST(NumericLimit, AFiniteValueAtThePointIsTheLimitWithoutSampling) {
  const CountingFunction square([](double x) { return ZQReal(x * x); });
  const LimitResult r = NumericLimit(&square, ZQReal(3.0), 0).Value();
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.value, ZQReal(9.0));
  EXPECT_EQ(square.calls, 1);
}

TEST(NumericLimit, SidesThatDisagreeLeaveNoLimit) {
  // |x|/x: -1 from below, +1 from above; the two-sided limit does not exist (not their mean).
  const CountingFunction sign([](double x) { return Quotient(std::fabs(x), x); });
  const LimitResult below = NumericLimit(&sign, ZQReal(0.0), -1).Value();
  const LimitResult above = NumericLimit(&sign, ZQReal(0.0), +1).Value();
  EXPECT_EQ(below.status, 2);
  EXPECT_NEAR(below.value.value, -1.0, 1e-12);
  EXPECT_EQ(above.status, 2);
  EXPECT_NEAR(above.value.value, 1.0, 1e-12);
  const LimitResult both = NumericLimit(&sign, ZQReal(0.0), 0).Value();
  EXPECT_EQ(both.status, 1);
  EXPECT_TRUE(both.value.IsIndeterminate());
  // A jump far below the tolerance of agreement is a limit: 1 + 1e-7 sign(x).
  const CountingFunction tiny([](double x) {
    return x == 0 ? ZQReal(ZQReal::Indeterminate) : ZQReal(1.0 + (x > 0 ? 1e-7 : -1e-7));
  });
  const LimitResult close = NumericLimit(&tiny, ZQReal(0.0), 0).Value();
  EXPECT_EQ(close.status, 2);
  EXPECT_NEAR(close.value.value, 1.0, 1e-12);
}

TEST(NumericLimit, ANonFiniteSampleEndsTheSide) {
  // log(x) has no value below 0: the side from below ends at its second sample.
  const CountingFunction logarithm(
      [](double x) { return x > 0 ? ZQReal(std::log(x)) : ZQReal(ZQReal::Indeterminate); });
  const LimitResult r = NumericLimit(&logarithm, ZQReal(0.0), -1).Value();
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(logarithm.calls, 2);
  const LimitResult both = NumericLimit(&logarithm, ZQReal(0.0), 0).Value();
  EXPECT_EQ(both.status, 1);
  EXPECT_TRUE(both.value.IsIndeterminate());
}

TEST(NumericLimit, EachSideSamplesAtMostElevenTimes) {
  // sin(1/x) never settles.
  const CountingFunction wild(
      [](double x) { return x == 0 ? ZQReal(ZQReal::Indeterminate) : ZQReal(std::sin(1.0 / x)); });
  const LimitResult r = NumericLimit(&wild, ZQReal(0.0), 0).Value();
  EXPECT_EQ(r.status, 1);
  EXPECT_LE(wild.calls, 1 + 2 * 11);
}

}  // namespace
