// The device points of one angle mark: the legs, the arc or the two short outer arcs of the
// small form, and the points the arrowheads are aimed from.
#pragma once

#include "geometry/numeric/s_vector.h"

struct znAngleMark {
  // p0 the vertex; p1, p2 the legs' outer ends; p3, p4 the (first) arc's ends; p5, p6 the
  // second arc's (small form only); p7, p8 the points the two heads aim from.
  s_point p[9];
  // The small form: two short arcs outside the angle, their heads pointing onto the legs.
  bool split = false;
};
