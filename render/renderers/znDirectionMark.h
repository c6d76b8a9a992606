// The device points of one direction mark: the angle form's rays, arcs and head aims, or the
// slope form's run and rise, with the layout kind.
#pragma once

#include "geometry/numeric/s_vector.h"

struct znDirectionMark {
  // Direction form: p0 the vertex; p1, p2 the rays' outer ends along the reference and the
  // line; p3, p4 the main arc's ends; p5, p6 the second arc's (crowded only); p7, p8 the
  // points the heads aim from. Slope form: p0 the vertex, p1 the run's end, p2 the rise's.
  s_point p[9];
  // 0 roomy, 1 crowded (two leader arcs outside the angle, heads pointing onto the rays).
  int kind = 0;
  // The form: true the angle mark, false the slope triangle.
  bool directionForm = true;
};
