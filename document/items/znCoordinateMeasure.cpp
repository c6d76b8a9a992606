// A coordinate measure.
#include "document/items/znCoordinateMeasure.h"

#include "document/items/znPoint.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/SymPoint.h"

// Supplies a point's coordinates in two forms: the numeric one reads the item's current position,
// the exact one asks the symbolic engine about the point's graph object.
SymExpression znCoordinateMeasure::NumericValue() {
  s_vector at(0, 0);
  const std::shared_ptr<znPoint> point = GetPoint();
  if (!point || !point->GetNumericPosition(at)) at = s_vector(0, 0);
  return SymExpression(SymPoint(SymScalar(at.x), SymScalar(at.y)));
}

SymExpression znCoordinateMeasure::ExactValue(SymFigureEngine& facade) {
  const gobject_ptr object = GetPointGeometry();
  if (!object) return SymExpression();
  SymScalar x, y;
  facade.Measurements().symbolic_coordinates(object.Get(), x, y);
  // Both coordinates need a symbolic node; if just one was found, the result is empty rather than
  // half a point.
  if (!x.Node() || !y.Node()) return SymExpression();
  return SymExpression(SymPoint(x, y));
}
