// A direction measure.
#include "document/items/znDirectionMeasure.h"

#include "document/items/znItemCast.h"
#include "document/items/znLine.h"
#include "geometry/symbolic/SymFigureEngine.h"

ZQReal znDirectionMeasure::ComputeNumericValue(figure_engine*) {
  const auto line = AsPtr<znLine>(GetParent(0).lock());
  if (!line) return ZQReal(0);
  const s_vector d = line->GetDirection();
  // A d.x near 0 has an infinite reciprocal: a vertical line's slope is infinite, not an error.
  return IsAngleMode() ? d.angle() : d.y / d.x;
}

SymExpression znDirectionMeasure::ExactValue(SymFigureEngine& facade) {
  const gobject_ptr object = GetLineGeometry();
  if (!object) return SymExpression();
  SymMeasurements measurements = facade.Measurements();
  return SymExpression(IsAngleMode() ? measurements.symbolic_direction(object.Get(), false)
                                     : measurements.symbolic_slope(object.Get()));
}
