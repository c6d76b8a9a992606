// The reference a simulated app is held to: fourth-order Runge-Kutta steps of one free
// coordinate and its rate under the program's exact acceleration, evaluated afresh at each
// stage.
#pragma once

#include <array>

#include "engine/core/ZQReal.h"
#include "engine/nodes/SymScalar.h"

// steps steps of h from (start, 0); the acceleration's other variables keep their values. The
// coordinate moves at rateScale times its rate: 180 / pi for an angle counted in degrees whose
// rate is in radians.
inline std::array<double, 2> IntegrateCoordinate(const SymScalar& acceleration,
                                                 const SymScalar& coordinate, const SymScalar& rate,
                                                 double start, int steps, double h,
                                                 double rateScale = 1) {
  using State = std::array<double, 2>;
  const auto slope = [&](const State& q) {
    const SymScalar variables[2] = {coordinate, rate};
    const ZQReal values[2] = {ZQReal(q[0]), ZQReal(q[1])};
    return State{rateScale * q[1], acceleration.ValueAtMany(variables, values, 2).value};
  };
  const auto plus = [](const State& q, const State& k, double f) {
    return State{q[0] + f * k[0], q[1] + f * k[1]};
  };
  State y = {start, 0};
  for (int i = 0; i < steps; ++i) {
    const State k1 = slope(y), k2 = slope(plus(y, k1, h / 2)), k3 = slope(plus(y, k2, h / 2)),
                k4 = slope(plus(y, k3, h));
    for (int j = 0; j < 2; ++j) y[j] += h / 6 * (k1[j] + 2 * k2[j] + 2 * k3[j] + k4[j]);
  }
  return y;
}
