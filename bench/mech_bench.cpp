// Benchmarks of the mechanics model on chains of n pendulum links (n = 2 is the double
// pendulum): building the equations and exact accelerations, also with a rotational
// spring-damper at every joint, and one numeric acceleration.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/nodes/SymScalar.h"
#include "geometry/mechanics/FreeConstraint.h"
#include "geometry/mechanics/MassObject.h"
#include "geometry/mechanics/MechanicsModel.h"
#include "geometry/mechanics/RotationalSpringDamperActuatorForceObject.h"
#include "geometry/symbolic/SymFigureEngine.h"

namespace {

// O fixed at the origin; link k a line through the previous point at its direction, the next
// point on it at its length; a mass on each point and every direction a free coordinate.
// Damped: a rotational spring-damper at every joint, the first between the fixed x axis and
// the first link.
struct Chain {
  explicit Chain(int n, bool damped = false) : model(std::make_unique<MechanicsModel>(engine)) {
    gobject_ptr previous = engine.add_point_xy(SymScalar(0), SymScalar(0), true);
    engine.add_coordinate(previous.Get(), SymScalar(0), SymScalar(0));
    std::vector<gobject_ptr> lines;
    if (damped) {
      lines.push_back(engine.add_line(SymScalar(0), SymScalar(1), SymScalar(0), false));
      engine.add_incidence(previous.Get(), lines.back().Get());
      engine.add_direction(lines.back().Get(), SymScalar(0), false);
    }
    double x = 0, y = 0;
    std::vector<gobject_ptr> directions, points;
    for (int k = 0; k < n; ++k) {
      const double angle = -1.2 + 0.37 * k, length = 0.6 + 0.13 * (k % 4);
      const double c = std::cos(angle), s = std::sin(angle);
      const gobject_ptr line = engine.add_line(SymScalar(ZQReal(-s)), SymScalar(ZQReal(c)),
                                               SymScalar(ZQReal(s * x - c * y)), false);
      engine.add_incidence(previous.Get(), line.Get());
      lines.push_back(line);
      directions.push_back(engine.add_direction(line.Get(), SymScalar(ZQReal(angle)), false));
      x += length * c;
      y += length * s;
      const gobject_ptr point =
          engine.add_point_xy(SymScalar(ZQReal(x + 0.01)), SymScalar(ZQReal(y - 0.01)), true);
      engine.add_incidence(point.Get(), line.Get());
      engine.add_distance(previous.Get(), point.Get(), SymScalar(ZQReal(length)));
      points.push_back(point);
      previous = point;
    }
    engine.solve(false);
    for (int k = 0; k < n; ++k)
      model->AddForce(
          gobject_ptr(new MassObject(points[k], SymScalar(ZQReal(1.0 + 0.4 * (k % 3))))));
    for (std::size_t k = 1; damped && k < lines.size(); ++k) {
      const RefCountPtr<SpringDamperActuator> element(new SpringDamperActuator(
          RefCountPtr<Spring>(new Spring(SymScalar(ZQReal(0.1)), SymScalar(ZQReal(2.5)))),
          RefCountPtr<Damper>(new Damper(SymScalar(ZQReal(0.3)))), RefCountPtr<Actuator>()));
      model->AddForce(gobject_ptr(
          new RotationalSpringDamperActuatorForceObject(lines[k - 1], lines[k], element)));
    }
    for (int k = 0; k < n; ++k) {
      const gobject_ptr free(new FreeConstraint(directions[k], *model));
      model->AddObject(free);
      frees.push_back(free);
    }
  }
  FreeConstraint& Free(int k) { return static_cast<FreeConstraint&>(*frees[k]); }

  SymFigureEngine engine;
  std::unique_ptr<MechanicsModel> model;
  std::vector<gobject_ptr> frees;
};

void BM_equations_chain(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Chain chain(n);
  for (auto _ : state) {
    benchmark::DoNotOptimize(chain.model->BuildEquations());
  }
}
BENCHMARK(BM_equations_chain)
    ->Name("equations_chain")
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Arg(4)
    ->Arg(6)
    ->Arg(10)
    ->Unit(benchmark::kMillisecond);

void BM_equations_chain_damped(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Chain chain(n, true);
  for (auto _ : state) {
    benchmark::DoNotOptimize(chain.model->BuildEquations());
  }
}
BENCHMARK(BM_equations_chain_damped)
    ->Name("equations_chain_damped")
    ->Arg(2)
    ->Arg(10)
    ->Unit(benchmark::kMillisecond);

void BM_numeric_chain(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Chain chain(n);
  for (auto _ : state) {
    chain.model->UpdateValues(chain.engine);
    benchmark::DoNotOptimize(chain.model->NumericAcceleration(chain.Free(n - 1)));
  }
}
BENCHMARK(BM_numeric_chain)
    ->Name("numeric_chain")
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Arg(4)
    ->Arg(6)
    ->Arg(10)
    ->Unit(benchmark::kMillisecond);

}  // namespace
