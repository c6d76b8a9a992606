// An arc-distance measure: the length of an arc as a named result, exact (evaluated in the
// background) or real (the numeric length, stored at every update).
#include "document/items/znArcDistanceMeasure.h"

#include "document/items/znQuantityResult.h"
#include "geometry/symbolic/SymFigureEngine.h"

SymExpression znArcDistanceMeasure::NumericValue() {
  return ::GetValueExpression(generator.evaluator.GetValue());
}

ZQReal znArcDistanceMeasure::ComputeNumericValue(figure_engine* engine) {
  const gobject_ptr object = GetArcGeometry();
  SymFigureEngine* facade = QuantityFacade(engine);
  if (!object || !facade) return ZQReal(0);
  return facade->Measurements().numeric_arc_length(object.Get());
}

SymExpression znArcDistanceMeasure::ExactValue(SymFigureEngine& facade) {
  const gobject_ptr object = GetArcGeometry();
  if (!object) return SymExpression();
  if (resultMode == 1) return SymExpression(SymScalar(ComputeNumericValue(&facade)));
  return SymExpression(facade.Measurements().symbolic_arc_length(object.Get()));
}

bool znArcDistanceMeasure::NeedsUpdate() {
  // Real mode stores the numeric length at every update.
  return resultMode == 1 || znItemSymbolicResult::NeedsUpdate();
}
