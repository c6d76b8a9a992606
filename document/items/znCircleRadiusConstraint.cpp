// A circle-radius constraint: fixes a circle's radius through the engine's radius relation.
#include "document/items/znCircleRadiusConstraint.h"

bool znCircleRadiusConstraint::ReplaceGeometry(const gobject_ptr& object) {
  relation.Bind(object);
  return true;
}
