// Incidence: kind, class and satisfied test.
#include "geometry/solver/gincidence.h"

#include "geometry/solver/gdistance.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/gon_curve.h"

std::int32_t gincidence::kind() const {
  return gk_incidence;
}

std::int32_t gincidence::ce_type() const {
  return ce_type_of_kind(gk_incidence);
}

bool gincidence::is_satisfied(ZQReal tolerance) const {
  const gobject* a = first_end();
  const gobject* b = second_end();
  if (!a || !b) return true;
  // A distance measures 0 with a circle end, which would accept a point anywhere: on a
  // circle the point's distance from the centre must be the radius.
  const gobject* circle = HasShape<gcircle>(a) ? a : (HasShape<gcircle>(b) ? b : nullptr);
  const gobject* other = circle == a ? b : a;
  if (circle && HasShape<gpoint>(other))
    return abs(distance(other->position(), circle->position()) - abs(circle->radius())) < tolerance;
  // Nor does it measure a conic or a curve: there the point must be its own nearest point.
  const auto is_curve = [](const gobject* o) {
    return InFamily(o, graph_family::conic) || InFamily(o, graph_family::curve);
  };
  const gobject* curve = is_curve(a) ? a : (is_curve(b) ? b : nullptr);
  const gobject* on = curve == a ? b : a;
  if (curve && HasShape<gpoint>(on)) return lies_on_curve(*curve, on->position(), tolerance);
  const RefCountPtr<gdistance> measure(new gdistance(first_end(), second_end(), ZQReal(0)));
  return measure->is_satisfied(tolerance);
}

edge_ptr gincidence::make_like(gobject* first, gobject* second) const {
  return edge_ptr(new gincidence(first, second));
}
