// A right-angle mark in model coordinates: the two arms it stands on, the square's three outer
// corners, the corner itself and the dashed extensions to the lines' nearer ends.
#pragma once

#include "document/items/tqAngleQuadrant.h"
#include "geometry/numeric/s_vector.h"

struct znRightAngleExtension {
  bool present = false;
  s_point from = s_point(0, 0);
  s_point to = s_point(0, 0);
};

struct znRightAngleMark {
  tqAngleArm arm1;
  tqAngleArm arm2;
  // p0 along the first arm, p1 the outer corner, p2 along the second arm.
  s_point p[3] = {s_point(0, 0), s_point(0, 0), s_point(0, 0)};
  s_point corner = s_point(0, 0);
  znRightAngleExtension extension1;
  znRightAngleExtension extension2;
};
