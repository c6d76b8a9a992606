// A distance constraint.
#include "document/items/znDistanceConstraint.h"

#include "geometry/solver/gdistance.h"
#include "geometry/solver/gobject_cast.h"

bool znDistanceConstraint::CanConvertToMeasurement() const {
  // Without a distance relation there are no ends to test, so conversion is allowed.
  const auto* distance = dynamic_cast<const gdistance*>(relation.Relation().Get());
  if (!distance) return true;
  const auto lineLike = [](const gobject* end) { return InFamily(end, graph_family::straight); };
  // One straight end is still fine; two rule it out.
  return !(lineLike(distance->first_end()) && lineLike(distance->second_end()));
}
