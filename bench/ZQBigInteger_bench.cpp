// Benchmarks of big-integer multiplication and division at 10 and 100 limbs.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/core/ZQBigInteger.h"

namespace {

// A value of the given limb count with mixed limbs: a product of odd factors just below 65536.
ZQBigInteger Operand(int limbs, uint16_t seed) {
  ZQBigInteger value(static_cast<int16_t>(1));
  uint16_t factor = static_cast<uint16_t>(65521 - seed);
  while (value.LimbCount() < limbs) {
    value.MultiplySmall(factor);
    factor = static_cast<uint16_t>(factor - 2);
  }
  return value;
}

void BM_ZQBigIntegerMultiply(benchmark::State& state) {
  const int limbs = static_cast<int>(state.range(0));
  const ZQBigInteger a = Operand(limbs, 0);
  const ZQBigInteger b = Operand(limbs, 7);
  for (auto _ : state) {
    ZQBigInteger product = a * b;
    benchmark::DoNotOptimize(product);
  }
}
BENCHMARK(BM_ZQBigIntegerMultiply)->Arg(10)->Arg(100);

// A dividend of twice the divisor's limbs: every quotient limb takes a full estimate step.
void BM_ZQBigIntegerDivide(benchmark::State& state) {
  const int limbs = static_cast<int>(state.range(0));
  const ZQBigInteger divisor = Operand(limbs, 3);
  const ZQBigInteger dividend = Operand(2 * limbs, 11);
  ZQBigInteger quotient;
  ZQBigInteger remainder;
  for (auto _ : state) {
    dividend.DivMod(divisor, quotient, remainder);
    benchmark::DoNotOptimize(quotient);
    benchmark::DoNotOptimize(remainder);
  }
}
BENCHMARK(BM_ZQBigIntegerDivide)->Arg(10)->Arg(100);

}  // namespace
