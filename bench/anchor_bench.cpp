// Benchmarks of figures anchored to the page and of angle chasing: a strip of triangles solved
// with its first corner at given coordinates (and a side's direction), against the same strip
// free; the angle sub-engine built over a figure of many lines and points on circles.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "geometry/solver/constraint_engine.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/SymMeasurements.h"
#include "geometry/symbolic/SymVariableContext.h"
#include "geometry/symbolic/angle_constraint_engine.h"

namespace {

SymScalar anchor_user_variable(SymFigureEngine& engine, const std::wstring& name, double value) {
  SymScalar v(name, ZQReal(value), true);
  engine.variables().variables().Add(v);
  return v;
}

void anchor_check(benchmark::State& state, std::int32_t status) {
  if (status != constraint_engine::solved) state.SkipWithError("the figure did not solve");
}

// N points, each at distances given by user variables from the two before it; anchors 0 leaves
// it free, 1 gives the first point coordinates, 2 also the first side's direction.
struct AnchoredStrip {
  AnchoredStrip(int n, int anchors) {
    for (int i = 0; i < n; ++i)
      points.push_back(engine.add_point_xy(SymScalar(ZQReal(i + 0.5)),
                                           SymScalar(ZQReal(i % 2 ? 1.3 : 0.4)), false));
    for (int k = 1; k < n; ++k) {
      for (int back : {1, 2}) {
        if (k - back < 0) continue;
        gobject* p = points[static_cast<std::size_t>(k)].Get();
        gobject* q = points[static_cast<std::size_t>(k - back)].Get();
        const std::wstring name = L"d" + std::to_wstring(k) + L"_" + std::to_wstring(back);
        engine.add_distance(
            p, q,
            anchor_user_variable(engine, name, ::distance(p->position(), q->position()).value));
      }
    }
    if (anchors >= 1)
      engine.add_coordinate(points[0].Get(), SymScalar(ZQReal(0.5)), SymScalar(ZQReal(0.4)));
    if (anchors >= 2 && n > 1) {
      side = engine.add_segment(points[0].Get(), points[1].Get(), false);
      engine.add_direction(side.Get(), SymScalar(ZQReal(0.3)), false);
    }
  }
  SymFigureEngine engine;
  std::vector<gobject_ptr> points;
  gobject_ptr side;
};

// A replan and the exact derivation of every place.
void anchored_strip_solve(benchmark::State& state) {
  AnchoredStrip strip(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  anchor_check(state, strip.engine.solve(false));
  for (auto _ : state) {
    strip.engine.set_dirty();
    anchor_check(state, strip.engine.solve(false));
  }
  state.SetComplexityN(state.range(0));
}

// The exact coordinates of the strip's last point, measured on the solved figure.
void anchored_strip_measure(benchmark::State& state) {
  AnchoredStrip strip(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  anchor_check(state, strip.engine.solve(false));
  SymMeasurements measure = strip.engine.Measurements();
  for (auto _ : state) {
    SymScalar x, y;
    measure.symbolic_coordinates(strip.points.back().Get(), x, y);
    benchmark::DoNotOptimize(x);
    benchmark::DoNotOptimize(y);
  }
  state.SetComplexityN(state.range(0));
}

// N lines at given angles to the first, each with two points on a circle about the origin: the
// sub-engine's build and one chased angle between the last two lines.
void angle_chase(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  SymFigureEngine engine;
  std::vector<gobject_ptr> lines;
  const gobject_ptr o = engine.add_point_xy(SymScalar(0), SymScalar(0), false);
  const gobject_ptr r = engine.add_point_xy(SymScalar(5), SymScalar(0), false);
  const gobject_ptr circle = engine.add_circle(o.Get(), r.Get(), false);
  for (int i = 0; i < n; ++i) {
    const double a = 0.2 + 2.5 * i / n;
    lines.push_back(engine.add_line(SymScalar(ZQReal(std::cos(a))), SymScalar(ZQReal(std::sin(a))),
                                    SymScalar(ZQReal(-1.0 - 0.01 * i)), false));
    if (i > 0)
      engine.add_angle(lines[0].Get(), lines.back().Get(),
                       anchor_user_variable(engine, L"a" + std::to_wstring(i), 2.5 * i / n), false);
    const gobject_ptr p = engine.add_point_xy(SymScalar(ZQReal(5 * std::cos(a))),
                                              SymScalar(ZQReal(5 * std::sin(a))), false);
    engine.add_incidence(p.Get(), circle.Get());
  }
  anchor_check(state, engine.solve(false));
  for (auto _ : state) {
    angle_constraint_engine angles(engine.Context());
    angles.build(engine);
    SymScalar out;
    if (!angles.angle_between(lines[static_cast<std::size_t>(n - 2)].Get(), lines.back().Get(),
                              out))
      state.SkipWithError("no angle chased");
    benchmark::DoNotOptimize(out);
  }
  state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(anchored_strip_solve)->ArgsProduct({{10, 100}, {0, 1, 2}})->Unit(benchmark::kMicrosecond);
BENCHMARK(anchored_strip_measure)
    ->ArgsProduct({{10, 100}, {0, 1, 2}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(angle_chase)->Arg(10)->Arg(40)->Arg(160)->Unit(benchmark::kMicrosecond);
