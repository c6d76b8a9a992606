// The app generator's walk over a figure's items; so far the query its visits of the
// resultant-acceleration and velocity-acceleration items ask: whether a driving quantity is a
// bare variable.
#include "document/znAppletGeneratorVisitor.h"

#include "document/znAngleMode.h"
#include "engine/core/AlgebraException.h"
#include "engine/nodes/RValue.h"
#include "geometry/solver/gobject.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/symbolic/QuantitativeSymEdge.h"

bool znAppletGeneratorVisitor::IsVariableQuantity(gobject* edge, bool& inDegrees) {
  inDegrees = false;
  const QuantitativeSymEdge* part = edge ? SymEdge::ForRelation(edge) : nullptr;
  if (!part) return false;
  SymScalar value = part->Value();
  if (!value.Node()) return false;
  const std::int32_t quantity = edge->ce_type();
  if ((quantity == ce_angle || quantity == ce_direction) && GetAngleMode() == 1) {
    inDegrees = true;
    try {
      value = RadiansToDegrees(value).Expand();
    } catch (const AlgebraException&) {
      // Too many terms to expand: no single variable.
      return false;
    }
  }
  return value.Node() && value.Node()->IsVariable();
}
