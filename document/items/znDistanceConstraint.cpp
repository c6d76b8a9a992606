// A distance constraint.
#include "document/items/znDistanceConstraint.h"

#include "geometry/solver/gdistance.h"
#include "geometry/solver/gobject_cast.h"

znDistanceConstraint::znDistanceConstraint(const gobject_ptr& object, const znItemHandle& parent0,
                                           const znItemHandle& parent1, const znValuePtr& value)
    : znQuantityConstraint(object, value, false, parent0, parent1) {}

bool znDistanceConstraint::CanConvertToMeasurement() const {
  const auto* distance = dynamic_cast<const gdistance*>(relation.Relation().Get());
  if (!distance) return true;
  const auto lineLike = [](const gobject* end) { return InFamily(end, graph_family::straight); };
  return !(lineLike(distance->first_end()) && lineLike(distance->second_end()));
}
