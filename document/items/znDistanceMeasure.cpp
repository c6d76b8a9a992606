// A distance measure.
#include "document/items/znDistanceMeasure.h"

#include "geometry/symbolic/SymFigureEngine.h"

ZQReal znDistanceMeasure::ComputeNumericValue(figure_engine*) {
  // When both end points fall back to the origin, the length is 0.
  return (GetEndPoint(1) - GetEndPoint(0)).length();
}

SymExpression znDistanceMeasure::ExactValue(SymFigureEngine& facade) {
  const gobject_ptr a = GetParentGeometry(0), b = GetParentGeometry(1);
  // Both objects are needed; with either missing the result is an empty expression.
  if (!a || !b) return SymExpression();
  return SymExpression(facade.Measurements().symbolic_distance(a.Get(), b.Get()));
}
