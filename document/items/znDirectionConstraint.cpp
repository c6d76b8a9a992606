// A direction constraint.
#include "document/items/znDirectionConstraint.h"

// Turns the mode into an is-angle flag for the quantity base and also passes the mode itself.
znDirectionConstraint::znDirectionConstraint(const gobject_ptr& object, const znItemHandle& line,
                                             std::int32_t directionMode, const znValuePtr& value)
    : znQuantityConstraint(object, value, directionMode == angle, line, directionMode) {}
