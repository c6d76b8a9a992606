// The closed polygon through an ellipse at 2-degree steps that conics are drawn and filled with.
#include "render/drawing/ClosedConicPolygon.h"

#include <cmath>
#include <numbers>

std::vector<s_point> ClosedConicPolygon(const s_point& centre, double rx, double ry) {
  const double delta = (std::numbers::pi + std::numbers::pi) / 180;
  const double c = std::cos(delta), s = std::sin(delta);
  std::vector<s_point> points;
  points.reserve(181);
  double ux = 1, uy = 0;
  for (int k = 0; k <= 180; ++k) {
    points.emplace_back(ZQReal(centre.x.value + rx * ux), ZQReal(centre.y.value - ry * uy));
    const double nx = c * ux - s * uy;
    uy = s * ux + c * uy;
    ux = nx;
  }
  return points;
}
