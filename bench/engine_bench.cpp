// Benchmarks of the algebra engine's canonical forms and polynomial gcds, named for side-by-side
// comparison with other algebra systems on the same machine.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/core/AlgebraException.h"
#include "engine/core/SymScalar.h"
#include "engine/core/SymScalarArithmetic.h"
#include "engine/core/SymScalarList.h"
#include "engine/core/ZQName.h"
#include "engine/nodes/RVVariable.h"
#include "engine/nodes/SumRValue.h"

namespace {

SymScalar Variable(const wchar_t* name, double value) {
  return SymScalar(new RVVariable(ZQName(name), ZQReal(value)));
}

// Expansion and normalisation of sums and products.

// (x+y+z+1)^N multiplied out: 165, 455, 969 and 1771 terms for N = 8, 12, 16, 20.
void expand_xyz1(benchmark::State& state) {
  const SymScalar x = Variable(L"x", 0.3);
  const SymScalar y = Variable(L"y", 0.5);
  const SymScalar z = Variable(L"z", 0.7);
  const SymScalar n(static_cast<int>(state.range(0)));
  int terms = 0;
  for (auto _ : state) {
    SymScalar e = pow(x + y + z + SymScalar(1), n);
    try {
      e.Expand();
    } catch (const AlgebraException&) {
      state.SkipWithError("stopped by the 20000-term guard");
      break;
    }
    terms = e.Node()->OperandCount();
    benchmark::DoNotOptimize(e.Node());
  }
  state.counters["terms"] = terms;
}
BENCHMARK(expand_xyz1)->Arg(8)->Arg(12)->Arg(16)->Arg(20)->Unit(benchmark::kMillisecond);

// q*q multiplied out, q = (a+b+c+d+1)^4 expanded first (126 terms; 495 in the square).
void expand_abcd1_4_sq(benchmark::State& state) {
  const SymScalar one(1);
  SymScalar q = pow(
      Variable(L"a", 0.2) + Variable(L"b", 0.3) + Variable(L"c", 0.4) + Variable(L"d", 0.5) + one,
      SymScalar(4));
  q.Expand();
  int terms = 0;
  for (auto _ : state) {
    SymScalar e = q * q;
    try {
      e.Expand();
    } catch (const AlgebraException&) {
      state.SkipWithError("stopped by the 20000-term guard");
      break;
    }
    terms = e.Node()->OperandCount();
    benchmark::DoNotOptimize(e.Node());
  }
  state.counters["terms"] = terms;
}
BENCHMARK(expand_abcd1_4_sq)->Unit(benchmark::kMillisecond);

// xorshift64 with the shifts 13, 7, 17.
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

// The sum of 5000 monomials c*x^i*y^j*z^k*w^l, drawn in that order: c = (r mod 19) - 9, then
// each exponent r mod 6.
SymScalar RandomMonomialSum(const SymScalar* variables) {
  XorShift64 random(88172645463325252ULL);
  SymScalarList terms;
  for (int t = 0; t < 5000; ++t) {
    SymScalar term(static_cast<int>(random.Next() % 19) - 9);
    for (int v = 0; v < 4; ++v)
      term = term * pow(variables[v], SymScalar(static_cast<int>(random.Next() % 6)));
    terms.Append(term);
  }
  return SymScalar(new SumRValue(terms));
}

void normalize_sum_5000(benchmark::State& state) {
  const SymScalar variables[] = {Variable(L"x", 0.3), Variable(L"y", 0.5), Variable(L"z", 0.7),
                                 Variable(L"w", 0.9)};
  int terms = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const SymScalar sum = RandomMonomialSum(variables);
    state.ResumeTiming();
    const SymScalar normal = sum.Node()->NormalizeDeep();
    terms = normal.Node()->OperandCount();
    benchmark::DoNotOptimize(normal.Node());
  }
  state.counters["terms"] = terms;
}
BENCHMARK(normalize_sum_5000)->Unit(benchmark::kMillisecond);

// Polynomial gcd and cancellation.

SymScalar Power(const SymScalar& base, int n) {
  return pow(base, SymScalar(n));
}

SymScalar Expanded(const SymScalar& e) {
  SymScalar copy(e);
  return copy.Expand();
}

// gcd of f1*f2 and f1*f3 expanded; f1 = x^6+3x^3y^2-y+7, f2 = y^6-xy+2, f3 = (x+y)^6-5.
void gcd_bivariate_deg6(benchmark::State& state) {
  const SymScalar x = Variable(L"x", 0.3);
  const SymScalar y = Variable(L"y", 0.7);
  const SymScalar f1 = Power(x, 6) + SymScalar(3) * Power(x, 3) * Power(y, 2) - y + SymScalar(7);
  const SymScalar f2 = Power(y, 6) - x * y + SymScalar(2);
  const SymScalar f3 = Power(x + y, 6) - SymScalar(5);
  const SymScalar a = Expanded(f1 * f2);
  const SymScalar b = Expanded(f1 * f3);
  for (auto _ : state) benchmark::DoNotOptimize(PolyGCD(a, b));
}
BENCHMARK(gcd_bivariate_deg6)->Unit(benchmark::kMillisecond);

// (f*(x^5+y+3)) / (f*(y^5-x+1)), numerator and denominator expanded, cancelled to lowest terms;
// f = (x+2y)^5-1.
void cancel_rational_10_10(benchmark::State& state) {
  const SymScalar x = Variable(L"x", 0.3);
  const SymScalar y = Variable(L"y", 0.7);
  const SymScalar f = Power(x + SymScalar(2) * y, 5) - SymScalar(1);
  const SymScalar numerator = Expanded(f * (Power(x, 5) + y + SymScalar(3)));
  const SymScalar denominator = Expanded(f * (Power(y, 5) - x + SymScalar(1)));
  const SymScalar quotient = numerator / denominator;
  for (auto _ : state) benchmark::DoNotOptimize(quotient.RationalSimplify());
}
BENCHMARK(cancel_rational_10_10)->Unit(benchmark::kMillisecond);

}  // namespace
