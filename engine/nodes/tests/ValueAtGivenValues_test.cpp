// Tests that an evaluation at given values keeps them while another thread starts generations.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>

#include "engine/core/EvaluationStamp.h"
#include "engine/nodes/SymScalar.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/tests/support/AlgebraTestSupport.h"

namespace {

using algebra_test::V;

// Background evaluations start generations of their own at any moment; one that lands while a
// tree is refreshed made the variables of an evaluation at given values take their own values
// again (the solver's Jacobians, the tests' integrations of an exported acceleration).
TEST(ValueAtGivenValues, AnotherThreadsGenerationsLeaveTheGivenValues) {
  const SymScalar x = V(L"x", 100.0), y = V(L"y", -50.0);
  SymScalar e(0);
  for (int k = 1; k <= 40; ++k) e = e + sin(x * SymScalar(k)) * y + x * y;
  const auto want = [](double a, double b) {
    double sum = 0;
    for (int k = 1; k <= 40; ++k) sum += std::sin(a * k) * b + a * b;
    return sum;
  };
  std::atomic<bool> stop{false};
  std::thread other([&stop] {
    while (!stop.load(std::memory_order_relaxed)) EvaluationStamp::Advance();
  });
  const SymScalar variables[] = {x, y};
  int wrongMany = 0, wrongOne = 0;
  for (int i = 0; i < 400; ++i) {
    const double a = 0.01 * i, b = 2 + 0.001 * i;
    const ZQReal values[] = {ZQReal(a), ZQReal(b)};
    if (std::fabs(e.ValueAtMany(variables, values, 2).value - want(a, b)) > 1e-9) ++wrongMany;
    if (std::fabs(e.ValueAt(x, ZQReal(a)).value - want(a, -50.0)) > 1e-9) ++wrongOne;
  }
  stop.store(true);
  other.join();
  EXPECT_EQ(wrongMany, 0);
  EXPECT_EQ(wrongOne, 0);
  // Afterwards the variables answer with their own values again.
  EXPECT_NEAR(e.Value().value, want(100.0, -50.0), 1e-9);
}

}  // namespace
