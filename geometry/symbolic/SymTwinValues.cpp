// Small operations on the exact values of the symbolic twins.
#include "geometry/symbolic/SymTwinValues.h"

#include <cmath>

#include "engine/nodes/RVVariable.h"
#include "geometry/solver/gobject.h"
#include "geometry/symbolic/SymBasicGeomObj.h"

bool IsConstantExpression(const SymScalar& e) {
  return e.Node() && e.Node()->IsConstantExpression();
}

void MoveParameterValue(SymScalar& parameter, const ZQReal& v) {
  parameter.SetValueIfUnlocked(v);
  const auto* variable = dynamic_cast<const RVVariable*>(parameter.Node());
  if (variable && variable->IsLocked()) parameter.SetCachedValue(variable->OwnValue());
}

SymPoint ExactPointOf(const gobject& object) {
  if (const auto* part = dynamic_cast<const SymBasicGeomObj*>(&object))
    return part->SymbolicPoint();
  const s_point p = object.position();
  return SymPoint(SymScalar(p.x), SymScalar(p.y));
}

bool IsFiniteNumber(const ZQReal& v) {
  return v.IsFinite() && std::isfinite(v.value);
}

bool PointValueAt(const SymPoint& p, const SymScalar& variable, const ZQReal& value, s_point& out) {
  const ZQReal y = p.GetY().ValueAt(variable, value);
  const ZQReal x = p.GetX().ValueAt(variable, value);
  out = s_point(x, y);
  return IsFiniteNumber(x) && IsFiniteNumber(y);
}
