// Curve vertices: the operations every curve of the figure answers beside the vertex ones.
#pragma once

#include <cstdint>

#include "engine/core/ZQReal.h"
#include "geometry/numeric/s_circle.h"
#include "geometry/numeric/s_line.h"
#include "geometry/numeric/s_vector.h"
#include "geometry/solver/vertex.h"

// The defaults stand for a curve kind without a tangent or curvature of its own.
class gcurve : public vertex {
 public:
  // The point of the curve that stands for a dragged point q.
  virtual s_point project(const s_point& q) const { return q; }
  virtual s_line tangent_line(const s_point& /*q*/, ZQReal /*t*/) const { return s_line(1, 0, 0); }
  // Status 1 when the curve has no finite circle of curvature there; left alone otherwise.
  virtual s_circle curvature_circle(const s_point& /*q*/, ZQReal /*t*/, int& /*status*/) const {
    return s_circle(s_point(0, 0), ZQReal(0));
  }
  // The parameter t with point_at(t) the nearest point to q; the base answers 0.
  virtual ZQReal nearest_parameter(const s_point& /*q*/) const { return ZQReal(0); }
  // The further projections that on-curve codes 128 to 131 select, each with its parameter:
  // three nearest points, and the nearest point to q moved onto the y-axis.
  virtual s_point nearest_point_a(const s_point& q, ZQReal& t) const;
  virtual s_point nearest_point_b(const s_point& q, ZQReal& t) const;
  virtual s_point nearest_point_c(const s_point& q, ZQReal& t) const;
  virtual s_point nearest_point_at_zero_x(const s_point& q, ZQReal& t) const;

 private:
  s_point nearest_with_parameter(const s_point& q, ZQReal& t) const;
};

// Where the on-curve projection code puts q on the curve, and its parameter there: 127 the
// nearest point; 128 to 131 the curve's further projections (the nearest point for curves
// without them); any other code leaves q and t as they are. An arc projects onto its curve.
s_point project_by_code(const gobject& curve, std::int32_t code, const s_point& q, ZQReal& t);

// The parameter of x on the curve: the animation parameter when an animation edge joins them,
// else the parameter of the curve's nearest point to x (angles on circles, arc length along
// lines from the foot of the origin).
ZQReal curve_parameter(const gobject& curve, const gobject& x);
// The parameter of the curve's point nearest to q; on an arc, its curve's parameter.
ZQReal nearest_curve_parameter(const gobject& curve, const s_point& q);
