// Numeric helpers the document offers the rest of the program: a point's distance to a segment
// and the gravitational acceleration of a unit system.
#pragma once

#include <cstdint>

#include "engine/core/ZQReal.h"
#include "geometry/numeric/s_vector.h"

// The distance from p to the segment from a to b: to the nearer end when the foot of the
// perpendicular lies outside it, to a when a and b coincide.
ZQReal distance_to_segment(s_point p, s_point a, s_point b);

// The standard gravity in the length unit of the settings' unit systems (0 SI, 1 CGS, 2 FPS,
// 3 IPS, 4 custom) and whether the system is imperial; any other index writes neither output.
void GravityForLengthUnit(int unitSystem, ZQReal& gravity, std::uint8_t& imperial);
