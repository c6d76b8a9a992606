// Benchmarks of extended-real arithmetic, elementary functions and text conversion.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/ZQReal.h"

namespace {

std::vector<ZQReal> Operands(int n) {
  std::vector<ZQReal> values;
  values.reserve(static_cast<std::size_t>(n));
  // The values rise from 0.5 in steps of 0.001; 1024 of them end at 1.523, still below half of pi.
  for (int i = 0; i < n; ++i) values.emplace_back(0.5 + 0.001 * i);
  return values;
}

// A multiply-add chain over finite values: the common path of numeric evaluation.
void BM_ZQRealMultiplyAdd(benchmark::State& state) {
  const std::vector<ZQReal> values = Operands(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    // A fresh sum on each pass keeps its size independent of the number of iterations.
    ZQReal sum(0.0);
    for (const ZQReal& v : values) sum += v * v;
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ZQRealMultiplyAdd)->Arg(16)->Arg(1024);

// The same chain when one operand is infinite: the kind rules instead of the double path.
void BM_ZQRealMultiplyAddInfinite(benchmark::State& state) {
  std::vector<ZQReal> values = Operands(static_cast<int>(state.range(0)));
  // With 1024 values the infinity sits at index 512, so the first half still adds finite squares
  // and the rest adds to an infinite sum. Squares are not negative, so no opposite infinities
  // meet.
  values[values.size() / 2] = ZQReal(ZQReal::PlusInfinity);
  for (auto _ : state) {
    ZQReal sum(0.0);
    for (const ZQReal& v : values) sum += v * v;
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ZQRealMultiplyAddInfinite)->Arg(1024);

void BM_ZQRealSinCosAtan2(benchmark::State& state) {
  const std::vector<ZQReal> values = Operands(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    ZQReal sum(0.0);
    // As the operands lie between 0 and half of pi, each atan2 gives back v up to rounding, and
    // the sum stays finite.
    for (const ZQReal& v : values) sum += atan2(sin(v), cos(v));
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ZQRealSinCosAtan2)->Arg(1024);

void BM_ZQRealToString(benchmark::State& state) {
  const ZQReal x(3.141592653589793);
  const int flags = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(x.ToString(flags));
}
// The second argument reaches the benchmark as 38, the number shown after its name in the report.
BENCHMARK(BM_ZQRealToString)->Arg(15)->Arg(0x20 | 6);

void BM_ZQRealFromText(benchmark::State& state) {
  // Leading spaces, a sign, a fraction and an exponent are all parsed here; the value is
  // -1.2345678901234. The string is built once, outside the timed loop.
  const std::wstring text = L"  -1234.5678901234e-3";
  for (auto _ : state) benchmark::DoNotOptimize(ZQReal(text));
}
BENCHMARK(BM_ZQRealFromText);

}  // namespace
