// Benchmarks of the algebra engine's polynomial work, named for side-by-side comparison with
// other algebra systems on the same machine.
#include <benchmark/benchmark.h>

#include "engine/core/SymScalar.h"
#include "engine/core/SymScalarArithmetic.h"
#include "engine/core/ZQName.h"
#include "engine/nodes/RValue.h"

namespace {

SymScalar Variable(const wchar_t* name, double value) {
  return SymScalar(std::wstring(name), ZQReal(value), false);
}

SymScalar P(const SymScalar& base, int n) {
  return pow(base, SymScalar(n));
}

SymScalar Expanded(const SymScalar& e) {
  SymScalar copy(e);
  return copy.Expand();
}

// gcd of f1*f2 and f1*f3 expanded; f1 = x^6+3x^3y^2-y+7, f2 = y^6-xy+2, f3 = (x+y)^6-5.
void GcdBivariateDeg6(benchmark::State& state) {
  const SymScalar x = Variable(L"x", 0.3);
  const SymScalar y = Variable(L"y", 0.7);
  const SymScalar f1 = P(x, 6) + SymScalar(3) * P(x, 3) * P(y, 2) - y + SymScalar(7);
  const SymScalar f2 = P(y, 6) - x * y + SymScalar(2);
  const SymScalar f3 = P(x + y, 6) - SymScalar(5);
  const SymScalar a = Expanded(f1 * f2);
  const SymScalar b = Expanded(f1 * f3);
  for (auto _ : state) benchmark::DoNotOptimize(PolyGCD(a, b));
}
BENCHMARK(GcdBivariateDeg6)->Name("gcd_bivariate_deg6")->Unit(benchmark::kMillisecond);

// (f*(x^5+y+3)) / (f*(y^5-x+1)), numerator and denominator expanded, cancelled to lowest terms;
// f = (x+2y)^5-1.
void CancelRational1010(benchmark::State& state) {
  const SymScalar x = Variable(L"x", 0.3);
  const SymScalar y = Variable(L"y", 0.7);
  const SymScalar f = P(x + SymScalar(2) * y, 5) - SymScalar(1);
  const SymScalar numerator = Expanded(f * (P(x, 5) + y + SymScalar(3)));
  const SymScalar denominator = Expanded(f * (P(y, 5) - x + SymScalar(1)));
  const SymScalar quotient = numerator / denominator;
  for (auto _ : state) benchmark::DoNotOptimize(quotient.RationalSimplify());
}
BENCHMARK(CancelRational1010)->Name("cancel_rational_10_10")->Unit(benchmark::kMillisecond);

}  // namespace
