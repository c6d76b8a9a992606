// Benchmarks of big-integer arithmetic: sums, products, quotients and gcds of word-sized values,
// and gcds, products and quotients at 10 and 100 limbs.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/core/ZQBigInteger.h"

namespace {

// A value of the given limb count with mixed limbs: a product of odd factors just below 65536.
ZQBigInteger Operand(int limbs, uint16_t seed) {
  ZQBigInteger value(static_cast<int16_t>(1));
  uint16_t factor = static_cast<uint16_t>(65521 - seed);
  // Different seeds start the run of factors at different values, so the benchmarks get distinct
  // operands that are the same on each run.
  while (value.LimbCount() < limbs) {
    value.MultiplySmall(factor);
    // A factor below 65536 adds at most 16 bits per step, so the value grows gradually up to the
    // wanted limb count.
    factor = static_cast<uint16_t>(factor - 2);
  }
  return value;
}

// Signed operands of at most the given number of bits, drawn from xorshift64.
ZQBigInteger WordOperand(uint64_t& state, int bits) {
  // The state must not be zero, since xorshift would then yield zero for ever. It is taken by
  // reference, so successive calls continue one sequence.
  state ^= state << 13;
  state ^= state >> 7;
  state ^= state << 17;
  // The top bits become the magnitude, for 40 bits by a shift of 24. The count must lie between 1
  // and 64, as a shift by 64 is undefined.
  uint64_t magnitude = state >> (64 - bits);
  ZQBigInteger value;
  // The magnitude goes in 16 bits at a time, highest first: 0x12345 passes through 0, 0 and 1 to
  // end as 1 * 65536 + 0x2345.
  for (int shift = 48; shift >= 0; shift -= 16) {
    value.Multiply(ZQBigInteger(65536));
    value.Add(ZQBigInteger(static_cast<int>((magnitude >> shift) & 0xFFFF)));
  }
  // The sign comes from the state's lowest bit, which is not part of the magnitude for fewer than
  // 64 bits.
  return (state & 1) != 0 ? -value : value;
}

constexpr int kWordOperands = 64;

void BM_ZQBigIntegerAddWord(benchmark::State& state) {
  uint64_t seed = 88172645463325252ull;
  ZQBigInteger values[kWordOperands];
  // Operands are made outside the timed loop. Sums of two 40-bit magnitudes stay below 2^41.
  for (ZQBigInteger& value : values) value = WordOperand(seed, 40);
  for (auto _ : state) {
    for (int i = 0; i + 1 < kWordOperands; ++i) {
      ZQBigInteger sum = values[i] + values[i + 1];
      // Without this the compiler could drop a result that nothing reads, and the work with it.
      benchmark::DoNotOptimize(sum);
    }
  }
  // Neighbouring pairs of 64 operands give 63 operations per pass, so the reported rate is per
  // operation.
  state.SetItemsProcessed(state.iterations() * (kWordOperands - 1));
}
BENCHMARK(BM_ZQBigIntegerAddWord);

void BM_ZQBigIntegerMultiplyWord(benchmark::State& state) {
  uint64_t seed = 88172645463325252ull;
  ZQBigInteger values[kWordOperands];
  // Factors of 30 bits keep each product below 2^60, within a signed 64-bit word.
  for (ZQBigInteger& value : values) value = WordOperand(seed, 30);
  for (auto _ : state) {
    for (int i = 0; i + 1 < kWordOperands; ++i) {
      ZQBigInteger product = values[i] * values[i + 1];
      benchmark::DoNotOptimize(product);
    }
  }
  state.SetItemsProcessed(state.iterations() * (kWordOperands - 1));
}
BENCHMARK(BM_ZQBigIntegerMultiplyWord);

// A running sum of products, as when a polynomial coefficient collects terms.
void BM_ZQBigIntegerMultiplyAddWord(benchmark::State& state) {
  uint64_t seed = 88172645463325252ull;
  ZQBigInteger values[kWordOperands];
  for (ZQBigInteger& value : values) value = WordOperand(seed, 20);
  for (auto _ : state) {
    // The sum starts afresh on each pass, so it cannot grow with the iteration count: 63 products
    // below 2^40 stay below 2^46.
    ZQBigInteger sum;
    for (int i = 0; i + 1 < kWordOperands; ++i) sum.Add(values[i] * values[i + 1]);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * (kWordOperands - 1));
}
BENCHMARK(BM_ZQBigIntegerMultiplyAddWord);

void BM_ZQBigIntegerDivideWord(benchmark::State& state) {
  uint64_t seed = 88172645463325252ull;
  ZQBigInteger values[kWordOperands];
  // Even places hold dividends of up to 60 bits and odd places divisors of up to 25, which
  // typically gives quotients of about 35 bits.
  for (int i = 0; i < kWordOperands; ++i) values[i] = WordOperand(seed, i % 2 == 0 ? 60 : 25);
  ZQBigInteger quotient;
  ZQBigInteger remainder;
  for (auto _ : state) {
    // Steps of two keep each dividend with its own divisor, making 32 divisions per pass.
    for (int i = 0; i + 1 < kWordOperands; i += 2) {
      values[i].DivMod(values[i + 1], quotient, remainder);
      benchmark::DoNotOptimize(quotient);
      benchmark::DoNotOptimize(remainder);
    }
  }
  state.SetItemsProcessed(state.iterations() * (kWordOperands / 2));
}
BENCHMARK(BM_ZQBigIntegerDivideWord);

void BM_ZQBigIntegerGcdWord(benchmark::State& state) {
  uint64_t seed = 88172645463325252ull;
  ZQBigInteger values[kWordOperands];
  for (ZQBigInteger& value : values) value = WordOperand(seed, 48);
  for (auto _ : state) {
    for (int i = 0; i + 1 < kWordOperands; ++i) {
      ZQBigInteger g = Gcd(values[i], values[i + 1]);
      benchmark::DoNotOptimize(g);
    }
  }
  state.SetItemsProcessed(state.iterations() * (kWordOperands - 1));
}
BENCHMARK(BM_ZQBigIntegerGcdWord);

void BM_ZQBigIntegerGcd(benchmark::State& state) {
  const int limbs = static_cast<int>(state.range(0));
  // The shared factor makes the gcd at least half the operands' size. For 10 limbs, two 5-limb
  // factors multiply to 9 or 10 limbs.
  const ZQBigInteger common = Operand(limbs / 2, 5);
  // One more than a product of the factors breaks their shared divisors.
  const ZQBigInteger a = common * (Operand(limbs / 2, 1) + ZQBigInteger(1));
  const ZQBigInteger b = common * (Operand(limbs / 2, 9) + ZQBigInteger(1));
  for (auto _ : state) {
    ZQBigInteger g = Gcd(a, b);
    benchmark::DoNotOptimize(g);
  }
}
BENCHMARK(BM_ZQBigIntegerGcd)->Arg(10)->Arg(100);

void BM_ZQBigIntegerMultiply(benchmark::State& state) {
  const int limbs = static_cast<int>(state.range(0));
  // The seeds differ so that the product is not a square, which a multiplication could treat
  // specially.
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
  // For 10 limbs this divides 20 limbs by 10, leaving a quotient of 10 or 11.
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
