// Curve vertices: the parameter of a point on a curve of any kind.
#include "geometry/solver/gcurve.h"

#include <cmath>
#include <numbers>

#include "geometry/numeric/numeric_scale.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/gob_list.h"
#include "geometry/solver/gobject_kind.h"

namespace ns = numeric_scale;

ZQReal curve_parameter(const gobject& curve, const gobject& x) {
  if (const sorted_by_ce_type_gob_list* edges = curve.incident_edges()) {
    for (gob_cursor walk = edges->cursor(); gobject* o = gob_list::first_unlocked(walk);) {
      auto* e = static_cast<edge*>(o);
      if (e->kind() == gk_animation && e->other_end(&curve) == &x) return e->number();
    }
  }
  return nearest_curve_parameter(curve, x.position());
}

ZQReal nearest_curve_parameter(const gobject& curve, const s_point& q) {
  if (const auto* c = dynamic_cast<const gcurve*>(&curve)) return c->nearest_parameter(q);
  switch (curve.kind()) {
    case gk_basic_circle:
    case gk_circle: {
      const s_vector d = q - curve.as_circle().centre;
      double t = std::atan2(d.y.value, d.x.value);
      if (t < 0) t += 2 * std::numbers::pi;
      return ZQReal(t);
    }
    case gk_line:
    case gk_segment:
    case gk_vector: {
      const s_line l = ns::unit_line(curve.as_line());
      return dot(q, s_vector(l.normal.y, -l.normal.x));
    }
    default: return ZQReal(0);
  }
}
