// Numeric helpers the document offers the rest of the program: a point's distance to a segment
// and the gravitational acceleration of a unit system.
#pragma once

#include <cstdint>

#include "engine/core/ZQReal.h"
// The distance from a point to a segment is the numeric geometry's distance_to_segment.
#include "geometry/numeric/s_segment.h"

// The standard gravity in the length unit of the settings' unit systems (0 SI, 1 CGS, 2 FPS,
// 3 IPS, 4 custom) and whether the system is imperial; any other index writes neither output.
void GravityForLengthUnit(int unitSystem, ZQReal& gravity, std::uint8_t& imperial);
