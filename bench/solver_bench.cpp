// Benchmarks of the constraint engine on strips of triangulated points: planning, running,
// dragging; and of the exact derivation: a strip given by symbols, a triangle's exact angle.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/SimplifyOptions.h"
#include "engine/nodes/SymScalarList.h"
#include "engine/nodes/variable_array.h"
#include "engine/simplify/SymExpression.h"
#include "engine/simplify/SymExpressionScalar.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/gdistance.h"
#include "geometry/solver/gpoint.h"
#include "geometry/symbolic/SymBasicGeomObj.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/SymMeasurements.h"
#include "geometry/symbolic/SymVariableContext.h"

namespace {

// N points, each new one at measured distances from the two before it, zigzagging along x.
struct Strip {
  explicit Strip(int n) {
    for (int i = 0; i < n; ++i) {
      points.emplace_back(new gpoint(s_point(i, i % 2 ? 0.9 : 0)));
      engine.add_object(points.back().Get());
    }
    for (int k = 2; k < n; ++k) {
      for (int back : {1, 2}) {
        gpoint* a = points[static_cast<std::size_t>(k)].Get();
        gpoint* b = points[static_cast<std::size_t>(k - back)].Get();
        edges.emplace_back(new gdistance(a, b, ::distance(a->position(), b->position())));
        engine.add_object(edges.back().Get());
      }
    }
  }

  std::vector<RefCountPtr<gpoint>> points;
  std::vector<edge_ptr> edges;
  constraint_engine engine;
};

void check(benchmark::State& state, std::int32_t status) {
  if (status != constraint_engine::solved) state.SkipWithError("the strip did not solve");
}

// A pass on a dirty engine: replanning and running the new plan.
void strip_plan(benchmark::State& state) {
  Strip strip(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    strip.engine.set_dirty();
    check(state, strip.engine.solve_pass());
  }
  state.SetComplexityN(state.range(0));
}

// A pass on a clean engine: running the plan only.
void strip_run(benchmark::State& state) {
  Strip strip(static_cast<int>(state.range(0)));
  check(state, strip.engine.solve_pass());
  for (auto _ : state) check(state, strip.engine.solve_pass());
  state.SetComplexityN(state.range(0));
}

// One drag step: the trial state, a point dragged and held, a pass, back, a pass.
void strip_drag(benchmark::State& state, int n, bool middle) {
  Strip strip(n);
  check(state, strip.engine.solve_pass());
  gpoint* dragged = strip.points[static_cast<std::size_t>(middle ? n / 2 : n - 1)].Get();
  double offset = 0.01;
  for (auto _ : state) {
    constraint_engine& engine = strip.engine;
    engine.enter_trial();
    dragged->drag_to(s_vector(offset, 0));
    offset = -offset;
    engine.move_to_end_and_hold(dragged);
    check(state, engine.solve_pass());
    engine.leave_trial();
    check(state, engine.solve_pass());
  }
}

BENCHMARK(strip_plan)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(strip_run)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The triangle of the exact answer: three points, two sides, the three distances given by user
// variables, one solve, the angle at the common corner measured and fully simplified.
SymScalar user_variable(SymFigureEngine& engine, const std::wstring& name, double value) {
  SymScalar v(name, ZQReal(value), true);
  engine.variables().variables().Add(v);
  return v;
}

SymScalar fully_simplified(const SymScalar& e) {
  SimplifyOptions options;
  options.full = 1;
  SymExpression held(e);
  for (std::int32_t pass = 0; pass <= 4; ++pass) {
    options.pass = pass;
    held = held.FullSubstituteAndSimplify(options);
  }
  return held.Object()->AsScalar();
}

void measure_triangle_angle(benchmark::State& state) {
  for (auto _ : state) {
    SymFigureEngine engine;
    const SymScalar a = user_variable(engine, L"a", 6), b = user_variable(engine, L"b", 5),
                    c = user_variable(engine, L"c", 4);
    const gobject_ptr B = engine.add_point_xy(SymScalar(0), SymScalar(0), true);
    const gobject_ptr C = engine.add_point_xy(SymScalar(6), SymScalar(0), true);
    const gobject_ptr A = engine.add_point_xy(SymScalar(1), SymScalar(4), true);
    const gobject_ptr AB = engine.add_segment(A.Get(), B.Get(), false);
    const gobject_ptr AC = engine.add_segment(A.Get(), C.Get(), false);
    engine.add_distance(B.Get(), C.Get(), a);
    engine.add_distance(A.Get(), C.Get(), b);
    engine.add_distance(A.Get(), B.Get(), c);
    check(state, engine.solve(false));
    SymMeasurements measure(engine, engine.Context());
    benchmark::DoNotOptimize(
        fully_simplified(measure.symbolic_angle(AB.Get(), AC.Get(), 0, 0, false)));
  }
}

// The strip of points with its distances given by user variables; each pass replans and derives
// every exact position.
void solve_symbolic_strip(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  SymFigureEngine engine;
  std::vector<gobject_ptr> points;
  for (int i = 0; i < n; ++i)
    points.push_back(
        engine.add_point_xy(SymScalar(i), SymScalar(i % 2 ? ZQReal(0.9) : ZQReal(0)), false));
  for (int k = 2; k < n; ++k) {
    for (int back : {1, 2}) {
      gobject* p = points[static_cast<std::size_t>(k)].Get();
      gobject* q = points[static_cast<std::size_t>(k - back)].Get();
      const std::wstring name = L"d" + std::to_wstring(k) + L"_" + std::to_wstring(back);
      engine.add_distance(
          p, q, user_variable(engine, name, ::distance(p->position(), q->position()).value));
    }
  }
  check(state, engine.solve(false));
  // The last point's exact place is built from the strip's symbols, not left at its numbers.
  OrderedSymScalarList symbols;
  SymBasicGeomObj::ForObject(points.back().Get())
      ->SymbolicPoint()
      .GetX()
      .CollectDeepVariables(symbols, false);
  if (symbols.Count() == 0) state.SkipWithError("the strip's exact positions were not derived");
  for (auto _ : state) {
    engine.set_dirty();
    check(state, engine.solve(false));
  }
  state.SetComplexityN(state.range(0));
}

// The strip of points with user-variable distances, solved, with the last point's distance from
// the first measured exactly; the facade's own operations change it.
struct SymbolicStrip {
  explicit SymbolicStrip(int n) {
    for (int i = 0; i < n; ++i) points.push_back(add(i));
    for (int k = 2; k < n; ++k) tie(k);
    solved = engine.solve(false) == constraint_engine::solved;
  }
  gobject_ptr add(int i) {
    return engine.add_point_xy(SymScalar(i), SymScalar(i % 2 ? ZQReal(0.9) : ZQReal(0)), false);
  }
  // Point k at its two distances from the points before it.
  void tie(int k) {
    for (int back : {1, 2}) {
      gobject* p = points[static_cast<std::size_t>(k)].Get();
      gobject* q = points[static_cast<std::size_t>(k - back)].Get();
      const std::wstring name = L"d" + std::to_wstring(k) + L"_" + std::to_wstring(back);
      SymScalar v;
      if (!engine.variables().variables().Find(CEString(name.c_str()), v))
        v = user_variable(engine, name, ::distance(p->position(), q->position()).value);
      engine.add_distance(p, q, v);
      if (k == static_cast<int>(points.size()) - 1 && back == 1) last_variable = v;
    }
  }
  // A measurement is detached from the figure's tree, so re-evaluating an old one would only
  // repeat its first numbers: the figure is measured again, as the document's results are.
  double measure() {
    SymScalar measured =
        engine.Measurements().symbolic_distance(points.front().Get(), points.back().Get());
    measured.Reevaluate();
    return measured.Value().value;
  }

  SymFigureEngine engine;
  std::vector<gobject_ptr> points;
  SymScalar last_variable;
  bool solved = false;
};

// One drag event: a free point translated, the trial solved, and with measuring the
// measurement re-evaluated.
void drag_event(benchmark::State& state, bool measuring) {
  SymbolicStrip strip(static_cast<int>(state.range(0)));
  if (!strip.solved) state.SkipWithError("the strip did not solve");
  // The figure's measurement is shown before the drag starts: each event re-evaluates it.
  if (measuring) benchmark::DoNotOptimize(strip.measure());
  strip.engine.flag_object(*strip.points[1]);
  double offset = 0.01;
  for (auto _ : state) {
    strip.engine.translate_flagged(ZQReal(offset), ZQReal(0));
    offset = -offset;
    check(state, strip.engine.solve(false));
    if (measuring) benchmark::DoNotOptimize(strip.measure());
  }
  state.SetComplexityN(state.range(0));
}

// One variable's new value: re-solved, and with measuring the measurement re-evaluated.
void variable_event(benchmark::State& state, bool measuring) {
  SymbolicStrip strip(static_cast<int>(state.range(0)));
  if (!strip.solved) state.SkipWithError("the strip did not solve");
  variable_array values;
  values.resize(1);
  values.set_variable(0, strip.last_variable);
  if (measuring) benchmark::DoNotOptimize(strip.measure());
  double step = 0.01;
  for (auto _ : state) {
    SymScalar now = strip.last_variable;
    now.Reevaluate();
    values.set_value(0, ZQReal(now.Value().value + step));
    step = -step;
    strip.engine.set_variable_values(values);
    if (measuring) benchmark::DoNotOptimize(strip.measure());
  }
  state.SetComplexityN(state.range(0));
}

// The measurement's own re-evaluation alone: one handed-out copy re-evaluated again and again, as
// each event of the two above does once.
void reevaluate_measurement(benchmark::State& state) {
  SymbolicStrip strip(static_cast<int>(state.range(0)));
  if (!strip.solved) state.SkipWithError("the strip did not solve");
  SymScalar measured = strip.engine.Measurements().symbolic_distance(strip.points.front().Get(),
                                                                     strip.points.back().Get());
  for (auto _ : state) {
    measured.Reevaluate();
    benchmark::DoNotOptimize(measured.Value().value);
  }
  state.SetComplexityN(state.range(0));
}

// The part a drag event's measuring adds: after an untimed drag and solve, the measurement made
// and re-evaluated.
void measure_event(benchmark::State& state) {
  SymbolicStrip strip(static_cast<int>(state.range(0)));
  if (!strip.solved) state.SkipWithError("the strip did not solve");
  benchmark::DoNotOptimize(strip.measure());
  strip.engine.flag_object(*strip.points[1]);
  double offset = 0.01;
  for (auto _ : state) {
    state.PauseTiming();
    strip.engine.translate_flagged(ZQReal(offset), ZQReal(0));
    offset = -offset;
    check(state, strip.engine.solve(false));
    state.ResumeTiming();
    benchmark::DoNotOptimize(strip.measure());
  }
  state.SetComplexityN(state.range(0));
}

void drag_symbolic(benchmark::State& state) {
  drag_event(state, true);
}
void set_variable(benchmark::State& state) {
  variable_event(state, true);
}
// The solve side of the same events, with no measurement: what the figure itself costs.
void drag_symbolic_solve(benchmark::State& state) {
  drag_event(state, false);
}
void set_variable_solve(benchmark::State& state) {
  variable_event(state, false);
}

// The last point removed with its relations and the figure solved; put back untimed.
void remove_point(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  SymbolicStrip strip(n);
  if (!strip.solved) state.SkipWithError("the strip did not solve");
  for (auto _ : state) {
    strip.engine.remove_object(strip.points.back().Get(), nullptr, true);
    state.PauseTiming();
    strip.points.back() = strip.add(n - 1);
    strip.tie(n - 1);
    check(state, strip.engine.solve(false));
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
}

BENCHMARK(drag_symbolic)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(set_variable)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(drag_symbolic_solve)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(set_variable_solve)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(remove_point)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(reevaluate_measurement)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(measure_event)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

BENCHMARK(measure_triangle_angle)->Unit(benchmark::kMicrosecond);
BENCHMARK(solve_symbolic_strip)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

const bool registered = [] {
  for (const char* where : {"end", "middle"}) {
    for (int n : {10, 100, 1000, 10000}) {
      const std::string name = "strip_drag/" + std::to_string(n) + "/" + where;
      const bool middle = std::string(where) == "middle";
      benchmark::RegisterBenchmark(name.c_str(), strip_drag, n, middle)
          ->Unit(benchmark::kMicrosecond);
    }
  }
  return true;
}();

}  // namespace
