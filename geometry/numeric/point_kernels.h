// Point kernels from distances: points at given distances from points, circles and lines.
#pragma once

#include <cstdint>

#include "engine/core/ZQReal.h"
#include "geometry/numeric/kernel_status.h"
#include "geometry/numeric/s_line.h"
#include "geometry/numeric/s_vector.h"

// Whether a circle meets a circle or a line (intersect_circles, intersect_circle_line).
enum class circle_meeting : std::int32_t {
  meeting = 0,  // at one or two points, or concentric circles of one radius
  none = -1,
};

// Where two points answer, the caller's sign picks one; without a solution the status says so
// and the point returned is the fallback named. Tolerances are relative to the sizes of the
// figure given (coordinates, radii, distances), so a figure drawn at any scale gets the same
// answers. An input that is not finite has no solution (the kernels without a status pass it
// through the extended-real arithmetic). Lines may have a normal of any nonzero length:
// distances are measured along the unit normal, and positive on the side it points to.

// A point at distance |r1| from o1 and |r2| from o2. Sign +1 gives the one left of the directed
// line o1 -> o2, -1 the one right of it; touching circles give the touching point whatever the
// sign. Concentric circles give o1 + r1·u, with u the direction from o1 to the hint ((1, 0) when
// the hint lies on o1): meeting for equal radii, none otherwise. Circles that do not meet: none,
// and (0, 0).
s_point intersect_circles(const s_point& o1, ZQReal r1, const s_point& o2, ZQReal r2, int sign,
                          const s_point& hint, circle_meeting& status);
// A point of l at distance |r| from o: the foot of o plus sign times the half chord along l's
// direction (its normal turned a quarter turn anticlockwise). A line farther than |r|: none, and
// the foot of o.
s_point intersect_circle_line(const s_point& o, ZQReal r, const s_line& l, int sign,
                              circle_meeting& status);
// A point at distance |r| from o and at signed distance d from l, as intersect_circle_line.
s_point point_at_distance_from_point_and_line(const s_point& o, ZQReal r, const s_line& l, ZQReal d,
                                              int sign, circle_meeting& status);
// The point at signed distances d1 from l1 and d2 from l2. Parallel lines: the hint's foot on
// the first offset line, with status parallel unless the two offset lines are one.
s_point point_at_distances_from_lines(const s_line& l1, ZQReal d1, const s_line& l2, ZQReal d2,
                                      const s_point& hint, line_meeting& status);
// p moved by d towards q (along (1, 0) when q lies on p).
s_point point_at_distance_towards(const s_point& p, ZQReal d, const s_point& q);
// The point at signed distance d from l nearest to p.
s_point foot_on_offset_line(const s_line& l, ZQReal d, const s_point& p);
