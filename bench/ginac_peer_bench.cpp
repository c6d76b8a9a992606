// The engine benchmark's algebra cases done by GiNaC, under the same names, so that one run on
// one machine gives the figures side by side.
#include <benchmark/benchmark.h>

#include <ginac/ginac.h>
#include <cstdint>

namespace {

using GiNaC::ex;
using GiNaC::symbol;

void expand_xyz1(benchmark::State& state) {
  const symbol x("x"), y("y"), z("z");
  const ex power = GiNaC::pow(x + y + z + 1, static_cast<int>(state.range(0)));
  std::size_t terms = 0;
  for (auto _ : state) {
    const ex e = power.expand();
    terms = e.nops();
    benchmark::DoNotOptimize(e);
  }
  state.counters["terms"] = static_cast<double>(terms);
}
BENCHMARK(expand_xyz1)->Arg(8)->Arg(12)->Arg(16)->Arg(20)->Unit(benchmark::kMillisecond);

void expand_abcd1_4_sq(benchmark::State& state) {
  const symbol a("a"), b("b"), c("c"), d("d");
  const ex q = GiNaC::pow(a + b + c + d + 1, 4).expand();
  std::size_t terms = 0;
  for (auto _ : state) {
    const ex e = (q * q).expand();
    terms = e.nops();
    benchmark::DoNotOptimize(e);
  }
  state.counters["terms"] = static_cast<double>(terms);
}
BENCHMARK(expand_abcd1_4_sq)->Unit(benchmark::kMillisecond);

void expand_x2x1_300(benchmark::State& state) {
  const symbol x("x");
  const ex power = GiNaC::pow(GiNaC::pow(x, 2) + x + 1, 300);
  std::size_t terms = 0;
  for (auto _ : state) {
    const ex e = power.expand();
    terms = e.nops();
    benchmark::DoNotOptimize(e);
  }
  state.counters["terms"] = static_cast<double>(terms);
}
BENCHMARK(expand_x2x1_300)->Unit(benchmark::kMillisecond);

// The same generator and draw order as the engine's case.
class XorShift64 {
 public:
  explicit XorShift64(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return state_;
  }

 private:
  std::uint64_t state_;
};

// GiNaC normalises a sum when it is built: the timed step is building it from the terms.
void normalize_sum_5000(benchmark::State& state) {
  const symbol variables[] = {symbol("x"), symbol("y"), symbol("z"), symbol("w")};
  std::size_t terms = 0;
  for (auto _ : state) {
    state.PauseTiming();
    XorShift64 random(88172645463325252ULL);
    GiNaC::exvector list;
    for (int t = 0; t < 5000; ++t) {
      GiNaC::exvector factors;
      factors.push_back(static_cast<int>(random.Next() % 19) - 9);
      for (const symbol& v : variables)
        factors.push_back(GiNaC::pow(v, static_cast<int>(random.Next() % 6)));
      list.push_back(GiNaC::mul(factors));
    }
    state.ResumeTiming();
    const ex sum = GiNaC::add(list);
    terms = sum.nops();
    benchmark::DoNotOptimize(sum);
  }
  state.counters["terms"] = static_cast<double>(terms);
}
BENCHMARK(normalize_sum_5000)->Unit(benchmark::kMillisecond);

void gcd_bivariate_deg6(benchmark::State& state) {
  const symbol x("x"), y("y");
  const ex f1 = GiNaC::pow(x, 6) + 3 * GiNaC::pow(x, 3) * GiNaC::pow(y, 2) - y + 7;
  const ex f2 = GiNaC::pow(y, 6) - x * y + 2;
  const ex f3 = GiNaC::pow(x + y, 6) - 5;
  const ex a = (f1 * f2).expand();
  const ex b = (f1 * f3).expand();
  for (auto _ : state) benchmark::DoNotOptimize(GiNaC::gcd(a, b));
}
BENCHMARK(gcd_bivariate_deg6)->Unit(benchmark::kMillisecond);

void cancel_rational_10_10(benchmark::State& state) {
  const symbol x("x"), y("y");
  const ex f = GiNaC::pow(x + 2 * y, 5) - 1;
  const ex numerator = (f * (GiNaC::pow(x, 5) + y + 3)).expand();
  const ex denominator = (f * (GiNaC::pow(y, 5) - x + 1)).expand();
  const ex quotient = numerator / denominator;
  for (auto _ : state) benchmark::DoNotOptimize(quotient.normal());
}
BENCHMARK(cancel_rational_10_10)->Unit(benchmark::kMillisecond);

}  // namespace
