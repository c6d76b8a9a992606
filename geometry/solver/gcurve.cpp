// Curve vertices: the parameter of a point on a curve of any kind.
#include "geometry/solver/gcurve.h"

#include <cmath>
#include <numbers>

#include "geometry/numeric/numeric_scale.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/gcurve_approximation.h"
#include "geometry/solver/gob_list.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gon_curve.h"

namespace ns = numeric_scale;

ZQReal curve_parameter(const gobject& curve, const gobject& x) {
  if (const sorted_by_ce_type_gob_list* edges = curve.incident_edges()) {
    for (gob_cursor walk = edges->cursor(); gobject* o = gob_list::first_unlocked(walk);) {
      auto* e = static_cast<edge*>(o);
      if (Is<ganimation>(e) && e->other_end(&curve) == &x) return e->number();
    }
  }
  return nearest_curve_parameter(curve, x.position());
}

ZQReal nearest_curve_parameter(const gobject& on, const s_point& q) {
  const gobject& curve = carrier_curve(on);
  if (const auto* c = dynamic_cast<const gcurve*>(&curve)) return c->nearest_parameter(q);
  if (InFamily(curve, graph_family::round)) {
    const s_vector d = q - curve.as_circle().centre;
    double t = std::atan2(d.y.value, d.x.value);
    if (t < 0) t += 2 * std::numbers::pi;
    return ZQReal(t);
  }
  if (InFamily(curve, graph_family::straight)) {
    const s_line l = ns::unit_line(curve.as_line());
    return dot(q, s_vector(l.normal.y, -l.normal.x));
  }
  return ZQReal(0);
}

s_point gcurve::nearest_with_parameter(const s_point& q, ZQReal& t) const {
  int flag = 0;
  const s_point p = nearest_point(q, flag);
  t = nearest_parameter(p);
  return p;
}

s_point gcurve::nearest_point_a(const s_point& q, ZQReal& t) const {
  return nearest_with_parameter(q, t);
}

s_point gcurve::nearest_point_b(const s_point& q, ZQReal& t) const {
  return nearest_with_parameter(q, t);
}

s_point gcurve::nearest_point_c(const s_point& q, ZQReal& t) const {
  return nearest_with_parameter(q, t);
}

s_point gcurve::nearest_point_at_zero_x(const s_point& q, ZQReal& t) const {
  return nearest_with_parameter(s_point(ZQReal(0), q.y), t);
}

s_point project_by_code(const gobject& on, std::int32_t code, const s_point& q, ZQReal& t) {
  const gobject& curve = carrier_curve(on);
  if (code < kNearestProjection || code > kNearestProjection + 4) return q;
  const auto* c = dynamic_cast<const gcurve*>(&curve);
  if (code == kNearestProjection || !c) {
    int flag = 0;
    const s_point p = curve.nearest_point(q, flag);
    t = nearest_curve_parameter(curve, p);
    return p;
  }
  switch (code - kNearestProjection) {
    case 1: return c->nearest_point_a(q, t);
    case 2: return c->nearest_point_b(q, t);
    case 3: return c->nearest_point_c(q, t);
    default: return c->nearest_point_at_zero_x(q, t);
  }
}
