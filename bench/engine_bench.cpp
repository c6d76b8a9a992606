// Benchmarks of the algebra engine's canonical forms and polynomial gcds, named for side-by-side
// comparison with other algebra systems on the same machine.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "engine/core/AlgebraException.h"
#include "engine/core/SimplifyOptions.h"
#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/RVVariable.h"
#include "engine/nodes/SumRValue.h"
#include "engine/nodes/SymScalar.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/SymScalarList.h"
#include "engine/nodes/ZQName.h"
#include "engine/simplify/SymExpression.h"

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

// (x^2+x+1)^300 multiplied out: a base whose monomials are not independent, 601 terms.
void expand_x2x1_300(benchmark::State& state) {
  const SymScalar x = Variable(L"x", 0.3);
  const SymScalar base = pow(x, SymScalar(2)) + x + SymScalar(1);
  int terms = 0;
  for (auto _ : state) {
    SymScalar e = pow(base, SymScalar(300));
    e.Expand();
    terms = e.Node()->OperandCount();
    benchmark::DoNotOptimize(e.Node());
  }
  state.counters["terms"] = terms;
}
BENCHMARK(expand_x2x1_300)->Unit(benchmark::kMillisecond);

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

// Background simplification: the five passes (0 to 4, each on the result of the one before)
// with full substitution, through the holder as the background evaluation calls it. The
// resulting text is reported as the case's label.

// A named subresult, as a construction step hands it on.
SymScalar Named(const wchar_t* name, const SymScalar& definition) {
  return SymScalar(new RVIntermediateVariable(Variable(name, 0.0), definition));
}

SymExpression SimplifiedInPasses(const SymExpression& e) {
  SimplifyOptions options;
  options.full = 1;
  SymExpression r = e;
  for (std::int32_t pass = 0; pass <= 4; ++pass) {
    options.pass = pass;
    r = r.FullSubstituteAndSimplify(options);
  }
  return r;
}

void RunSimplification(benchmark::State& state, const SymScalar& e) {
  const SymExpression held(e);
  SymExpression r;
  for (auto _ : state) {
    r = SimplifiedInPasses(held);
    benchmark::DoNotOptimize(r.Object());
  }
  std::string label;
  for (const wchar_t ch : r.AsString(15)) label += ch < 0x80 ? static_cast<char>(ch) : '?';
  state.SetLabel(label);
}

// The circumradius abc / sqrt((a+b+c)(-a+b+c)(a-b+c)(a+b-c)) of a triangle from its sides, each
// factor and the product a named step.
void simplify_circumradius(benchmark::State& state) {
  const SymScalar a = Variable(L"a", 3.0);
  const SymScalar b = Variable(L"b", 4.0);
  const SymScalar c = Variable(L"c", 5.0);
  const SymScalar s = Named(L"s", a + b + c);
  const SymScalar sa = Named(L"sa", -a + b + c);
  const SymScalar sb = Named(L"sb", a - b + c);
  const SymScalar sc = Named(L"sc", a + b - c);
  const SymScalar product = Named(L"q", ((s * sa) * sb) * sc);
  RunSimplification(state, (a * b * c) / sqrt(product));
}
BENCHMARK(simplify_circumradius)->Unit(benchmark::kMillisecond);

// 1 - sin(x)^2 plus 50 products sin(k x) cos(m x), k and m in 1..5 from xorshift32 (seed 1).
void simplify_trig_sum(benchmark::State& state) {
  const SymScalar x = Variable(L"x", 0.3);
  std::uint32_t random = 1;
  const auto next = [&random]() {
    random ^= random << 13;
    random ^= random >> 17;
    random ^= random << 5;
    return static_cast<int>(random % 5) + 1;
  };
  SymScalar e = SymScalar(1) - pow(sin(x), SymScalar(2));
  for (int i = 0; i < 50; ++i) {
    const int k = next();
    const int m = next();
    e = e + sin(SymScalar(k) * x) * cos(SymScalar(m) * x);
  }
  RunSimplification(state, e);
}
BENCHMARK(simplify_trig_sum)->Unit(benchmark::kMillisecond);

// The point at distances r1, r2 from (0,0) and (d,0): x = (d^2 + r1^2 - r2^2)/(2d) and
// y = sqrt(r1^2 - x^2), substituted back into x^2 + y^2 (which is r1^2).
void simplify_two_distances(benchmark::State& state) {
  const SymScalar d = Variable(L"d", 5.0);
  const SymScalar r1 = Variable(L"r1", 3.0);
  const SymScalar r2 = Variable(L"r2", 4.0);
  const SymScalar two(2);
  const SymScalar x = (pow(d, two) + pow(r1, two) - pow(r2, two)) / (two * d);
  const SymScalar y = sqrt(pow(r1, two) - pow(x, two));
  RunSimplification(state, pow(x, two) + pow(y, two));
}
BENCHMARK(simplify_two_distances)->Unit(benchmark::kMillisecond);

}  // namespace
