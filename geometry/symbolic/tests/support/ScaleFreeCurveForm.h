// A numeric line, circle or conic as the coefficients of its equation in X = x/s and Y = y/s.
#pragma once

#include <algorithm>

#include "geometry/solver/gellipse.h"
#include "geometry/solver/gobject.h"

enum class ScaleFreeCurve { Line, Circle, Conic };

// (a11, a22, a12, a13, a23, a33) of a11 X² + a22 Y² + 2 a12 XY + 2 a13 X + 2 a23 Y + a33, up to
// a common factor: a circle's and a conic's numbers stand in the figure's units, so a tiny
// coefficient at a large scale is read as the equation holds it.
inline void ScaleFreeForm(ScaleFreeCurve kind, const gobject& curve, double s, double out[6]) {
  switch (kind) {
    case ScaleFreeCurve::Line: {
      const s_line l = curve.as_line();
      const double k[6] = {0, 0, 0, l.normal.x.value * s / 2, l.normal.y.value * s / 2, l.c.value};
      std::copy(k, k + 6, out);
      break;
    }
    case ScaleFreeCurve::Circle: {
      const s_circle q = curve.as_circle();
      const double cx = q.centre.x.value / s, cy = q.centre.y.value / s, r = q.radius.value / s;
      const double k[6] = {1, 1, 0, -cx, -cy, cx * cx + cy * cy - r * r};
      std::copy(k, k + 6, out);
      break;
    }
    case ScaleFreeCurve::Conic: {
      const s_ellipse& e = static_cast<const gellipse&>(curve).ellipse;
      const double k[6] = {e.A.value * s * s, e.B.value * s * s, e.C.value * s * s,
                           e.D.value * s,     e.E.value * s,     e.F.value};
      std::copy(k, k + 6, out);
      break;
    }
  }
}
