// A coordinate constraint.
#include "document/items/znCoordinateConstraint.h"

#include "geometry/solver/gobject_kind.h"

znCoordinateConstraint::znCoordinateConstraint(const gobject_ptr& object, const znItemHandle& point,
                                               const znValuePtr& value)
    : znCoordinate(point), relation(gk_coordinates, false) {
  relation.Bind(object);
  relation.OverrideValue(value);
}

void znCoordinateConstraint::Accept(znItemVisitor& visitor, const znItemHandle& self) {
  visitor.VisitCoordinateConstraint(*this, self);
}
