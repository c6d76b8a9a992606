// The base of every mechanics object that contributes to the equations of motion.
#include "geometry/mechanics/ForceObject.h"

#include "geometry/symbolic/SymBasicGeomObj.h"

SymPoint ForceObject::TargetPoint(gobject* target) {
  const SymBasicGeomObj* record = SymBasicGeomObj::ForObject(target);
  return record ? record->SymbolicPoint() : SymPoint(SymScalar(0), SymScalar(0));
}

s_point ForceObject::TargetPosition(const gobject* target) {
  return target ? target->position() : s_point(0, 0);
}
