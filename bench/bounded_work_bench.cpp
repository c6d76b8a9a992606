// Typed inputs that once took minutes: long sums and products, big powers, nested derivatives
// and long sums of fractions, each parsed and taken through the five simplification passes.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/AlgebraException.h"
#include "engine/parser/AlgebraParser.h"
#include "engine/parser/tests/support/LongInputs.h"
#include "engine/simplify/SymExpression.h"

namespace {

using long_inputs::Harmonic;
using long_inputs::Names;
using long_inputs::NestedSineDerivative;

// Parse and the background evaluation's five passes; a refusal ends the run early.
void Evaluate(const std::wstring& text) {
  AlgebraParser parser(1);
  SymExpression value = parser.Parse(text, true);
  if (parser.ErrorNumber() != 0) return;
  try {
    value = long_inputs::FivePasses(value);
  } catch (const AlgebraException&) {
  }
  benchmark::DoNotOptimize(value.IsEmpty());
}

void Run(benchmark::State& state, const std::wstring& text) {
  for (auto _ : state) Evaluate(text);
}

void sum_of_names(benchmark::State& state) {
  Run(state, Names(static_cast<int>(state.range(0)), L"+"));
}
BENCHMARK(sum_of_names)->Arg(2000)->Arg(5000)->Arg(100000)->Unit(benchmark::kMillisecond);

void sum_of_names_plus_one_squared(benchmark::State& state) {
  Run(state, L"(" + Names(static_cast<int>(state.range(0)), L"+") + L"+1)^2");
}
BENCHMARK(sum_of_names_plus_one_squared)->Arg(1000)->Arg(30000)->Unit(benchmark::kMillisecond);

void expand_xyz1_power(benchmark::State& state) {
  Run(state, L"expand((x+y+z+1)^" + std::to_wstring(state.range(0)) + L")");
}
BENCHMARK(expand_xyz1_power)->Arg(30)->Unit(benchmark::kMillisecond);

void expand_xy_power(benchmark::State& state) {
  Run(state, L"expand((x+y)^" + std::to_wstring(state.range(0)) + L")");
}
BENCHMARK(expand_xy_power)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

void product_of_names(benchmark::State& state) {
  Run(state, Names(static_cast<int>(state.range(0)), L"*"));
}
BENCHMARK(product_of_names)->Arg(1000)->Arg(3000)->Arg(100000)->Unit(benchmark::kMillisecond);

void nested_sine_derivative(benchmark::State& state) {
  Run(state, NestedSineDerivative(static_cast<int>(state.range(0))));
}
BENCHMARK(nested_sine_derivative)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

void harmonic_sum(benchmark::State& state) {
  Run(state, Harmonic(static_cast<int>(state.range(0))));
}
BENCHMARK(harmonic_sum)->Arg(2000)->Arg(8000)->Arg(20000)->Unit(benchmark::kMillisecond);

// A long power times a function application, and a power of a long sum over one.
void long_power_with_function(benchmark::State& state) {
  Run(state, state.range(0) == 0 ? L"(y+z+1)^42*x(y)" : L"expadn+((y+z+1)^42-x(+y+z+1))^4");
}
BENCHMARK(long_power_with_function)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
