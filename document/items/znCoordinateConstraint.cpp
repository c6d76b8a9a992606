// A coordinate constraint.
#include "document/items/znCoordinateConstraint.h"

// Fixes a point's coordinates; the constraint base takes relation object and value first, the
// point last.
znCoordinateConstraint::znCoordinateConstraint(const gobject_ptr& object, const znItemHandle& point,
                                               const znValuePtr& value)
    : znQuantityConstraint(object, value, false, point) {}
