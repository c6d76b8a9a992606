// Points of a Bézier curve at evenly spaced parameters, by de Casteljau's construction.
#pragma once

#include <vector>

#include "geometry/numeric/s_vector.h"

// Appends the n + 1 points at t = 0, 1/n, …, 1; false, appending nothing, for n ≤ 0 or fewer
// than three control points.
bool SampleBezier(const std::vector<s_point>& control, int n, std::vector<s_point>& out);
