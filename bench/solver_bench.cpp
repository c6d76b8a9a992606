// Benchmarks of the constraint engine on strips of triangulated points: planning, running,
// dragging.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/gdistance.h"
#include "geometry/solver/gpoint.h"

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

const bool registered = [] {
  for (const char* where : {"end", "middle"}) {
    for (int n : {10, 100, 1000}) {
      const std::string name = "strip_drag/" + std::to_string(n) + "/" + where;
      const bool middle = std::string(where) == "middle";
      benchmark::RegisterBenchmark(name.c_str(), strip_drag, n, middle)
          ->Unit(benchmark::kMicrosecond);
    }
  }
  return true;
}();

}  // namespace
