// The exact scalar results of the selected measurements.
#include "view/modes/znSystemVariableResultsVisitor.h"

#include "document/items/znAngleMeasure.h"
#include "document/items/znAreaMeasure.h"
#include "document/items/znCircleRadiusMeasure.h"
#include "document/items/znCoordinateMeasure.h"
#include "document/items/znDirectionMeasure.h"
#include "document/items/znDistanceMeasure.h"
#include "document/items/znEquationMeasure.h"
#include "document/items/znPerimeterMeasure.h"
#include "document/items/znVectorCoefficientMeasure.h"
#include "document/results/znValueObject.h"
#include "engine/simplify/SymExpressionObject.h"

// Turns visited measurement items into a flat list of exact scalars. The nine Visit methods,
// stamped out by one macro, pass their item to Collect, which appends to results in visiting
// order. Collect drops a result whose state is not kComplete, that has no value object, or whose
// expression holds no scalar, so results can be shorter than the number of items visited and its
// indexes do not match theirs.
void znSystemVariableResultsVisitor::Collect(znItemSymbolicResult& item) {
  const znResult result = item.GetValue();
  if (result.state != znResult::kComplete || !result.GetValue()) return;
  const SymExpression value = GetValueExpression(result.GetValue(), 0);
  if (value.HoldsScalar()) results.push_back(value.Object()->AsScalar());
}

// The one Collect serves every kind because it takes a znItemSymbolicResult reference, to which
// each listed class must convert. A further kind needs a line below and its override in the
// header.
#define QUIRELLE_SYSTEM_VARIABLE_RESULT(Kind)                                             \
  void znSystemVariableResultsVisitor::Visit##Kind(zn##Kind& item, const znItemHandle&) { \
    Collect(item);                                                                        \
  }
QUIRELLE_SYSTEM_VARIABLE_RESULT(DistanceMeasure)
QUIRELLE_SYSTEM_VARIABLE_RESULT(CircleRadiusMeasure)
QUIRELLE_SYSTEM_VARIABLE_RESULT(AngleMeasure)
QUIRELLE_SYSTEM_VARIABLE_RESULT(DirectionMeasure)
QUIRELLE_SYSTEM_VARIABLE_RESULT(CoordinateMeasure)
QUIRELLE_SYSTEM_VARIABLE_RESULT(AreaMeasure)
QUIRELLE_SYSTEM_VARIABLE_RESULT(PerimeterMeasure)
QUIRELLE_SYSTEM_VARIABLE_RESULT(VectorCoefficientMeasure)
QUIRELLE_SYSTEM_VARIABLE_RESULT(EquationMeasure)
#undef QUIRELLE_SYSTEM_VARIABLE_RESULT
