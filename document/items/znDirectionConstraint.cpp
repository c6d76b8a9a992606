// A direction constraint.
#include "document/items/znDirectionConstraint.h"

#include "geometry/solver/gobject_kind.h"

znDirectionConstraint::znDirectionConstraint(const gobject_ptr& object, const znItemHandle& line,
                                             std::int32_t directionMode, const znValuePtr& value)
    : znDirection(line, directionMode), relation(gk_direction, directionMode == angle) {
  resultMode = 0;
  relation.Bind(object);
  relation.OverrideValue(value);
}

void znDirectionConstraint::Accept(znItemVisitor& visitor, const znItemHandle& self) {
  visitor.VisitDirectionConstraint(*this, self);
}
