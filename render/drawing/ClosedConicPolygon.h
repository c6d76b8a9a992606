// The closed polygon through an ellipse at 2-degree steps that conics are drawn and filled with.
#pragma once

#include <vector>

#include "geometry/numeric/s_vector.h"

// 181 points p_k = centre + (rx·u_k.x, −ry·u_k.y), u_k the unit vector (1, 0) turned k times by
// 2 degrees (by repeated rotation, not per-point cos and sin); p_180 closes the curve. The y
// axis points down the device, so the points run counter-clockwise on the screen.
std::vector<s_point> ClosedConicPolygon(const s_point& centre, double rx, double ry);
