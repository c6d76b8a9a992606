// A circle-radius measure: a circle's radius as a named result, exact or real.
#include "document/items/znCircleRadiusMeasure.h"

#include "geometry/symbolic/SymFigureEngine.h"

ZQReal znCircleRadiusMeasure::ComputeNumericValue(figure_engine*) {
  return (GetEndPoint(1) - GetEndPoint(0)).length();
}

SymExpression znCircleRadiusMeasure::ExactValue(SymFigureEngine& facade) {
  const gobject_ptr circle = GetCircleGeometry();
  if (!circle) return SymExpression();
  return SymExpression(facade.Measurements().symbolic_radius(circle.Get()));
}
