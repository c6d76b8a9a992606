// Generated cases for the property tests: a fixed-seed generator and the scales and turns at
// which every numeric kernel is tried.
#pragma once

#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "geometry/numeric/s_vector.h"

// A figure built at unit size is tried at each of these sizes...
inline constexpr double kFigureScales[] = {1e-4, 1e-2, 1, 1e2, 1e4};
// ...and each of these turns about the origin (radians).
inline constexpr double kFigureTurns[] = {0, 0.3, 1.9, 4.4};

// Where a unit figure is put: turned, moved off the origin by a unit-size shift, then scaled,
// so that its coordinates have the size of the figure.
struct Placement {
  double scale;
  double turn;

  s_point place(double x, double y) const {
    const double c = std::cos(turn), s = std::sin(turn);
    const double tx = c * x - s * y + 0.7, ty = s * x + c * y - 0.4;
    return s_point(scale * tx, scale * ty);
  }
  s_vector direction(double x, double y) const {
    const double c = std::cos(turn), s = std::sin(turn);
    return s_vector(c * x - s * y, s * x + c * y);
  }
  std::string describe() const {
    std::ostringstream out;
    out << "scale " << scale << ", turn " << turn;
    return out.str();
  }
};

inline std::vector<Placement> AllPlacements() {
  std::vector<Placement> all;
  for (double s : kFigureScales)
    for (double t : kFigureTurns) all.push_back({s, t});
  return all;
}

// Uniform doubles from one fixed seed, so that a failure repeats.
class CaseGenerator {
 public:
  explicit CaseGenerator(unsigned seed = 20261217) : engine_(seed) {}
  double uniform(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(engine_);
  }

 private:
  std::mt19937_64 engine_;
};
