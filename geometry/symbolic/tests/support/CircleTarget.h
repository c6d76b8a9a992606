// Test support for the circle steps: a circle of free radius about a centre point, with an exact
// record holding its numbers, as the steps place it.
#pragma once

#include <vector>

#include "geometry/solver/figure_engine.h"
#include "geometry/solver/gcircle.h"
#include "geometry/symbolic/SymBasicGeomObj.h"
#include "geometry/symbolic/SymGPoint.h"

namespace circle_target {

struct TargetCircle : gcircle, SymGCirc {
  TargetCircle(gobject* centre_object, gobject* on) : gcircle(centre_object, on), SymGCirc(this) {
    const s_circle c = as_circle();
    SetCircle(SymCircle(SymScalar(c.centre.x), SymScalar(c.centre.y), SymScalar(c.radius)));
  }
};

// The circle about (x, y) of radius r in the engine; its two points are kept in points.
inline gobject_ptr MakeTarget(figure_engine& engine, std::vector<gobject_ptr>& points, double x,
                              double y, double r) {
  points.emplace_back(new SymGPoint(s_point(x, y)));
  points.emplace_back(new SymGPoint(s_point(x + r, y)));
  gobject_ptr t(new TargetCircle(points[points.size() - 2].Get(), points.back().Get()));
  engine.add_object(t.Get());
  return t;
}

}  // namespace circle_target
