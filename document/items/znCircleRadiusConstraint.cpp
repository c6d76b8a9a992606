// A circle-radius constraint: fixes a circle's radius through the engine's radius relation.
#include "document/items/znCircleRadiusConstraint.h"

znCircleRadiusConstraint::znCircleRadiusConstraint(const gobject_ptr& object,
                                                   const znItemHandle& circle,
                                                   const znValuePtr& value)
    : znQuantityConstraint(object, value, false, circle) {}

bool znCircleRadiusConstraint::ReplaceGeometry(const gobject_ptr& object) {
  relation.Bind(object);
  return true;
}
