// The numeric motion of the figure at one state, by finite differences: every force's geometry
// numbers with their derivatives by the free coordinates and their rates.
#pragma once

#include <cstdint>
#include <vector>

// Geometry numbers are numbered in the order the forces hand them in; a force reads its own from
// its offset on. For number k: value[k]; jacobian[k][i], its derivative by free coordinate i;
// rate[k], its time derivative at the state; rest[k], the part of its second time derivative
// that does not come from the free coordinates' accelerations.
struct NumericKinematics {
  std::int32_t coordinates = 0;
  std::vector<double> value;
  std::vector<std::vector<double>> jacobian;
  std::vector<double> rate;
  std::vector<double> rest;
};
