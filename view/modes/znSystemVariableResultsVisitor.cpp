// The exact scalar results of the selected measurements.
#include "view/modes/znSystemVariableResultsVisitor.h"

#include "document/results/znValueObject.h"
#include "document/znAngleMeasure.h"
#include "document/znAreaMeasure.h"
#include "document/znCircleRadiusMeasure.h"
#include "document/znCoordinateMeasure.h"
#include "document/znDirectionMeasure.h"
#include "document/znDistanceMeasure.h"
#include "document/znEquationMeasure.h"
#include "document/znPerimeterMeasure.h"
#include "document/znVectorCoefficientMeasure.h"
#include "engine/simplify/SymExpressionObject.h"

void znSystemVariableResultsVisitor::Collect(znItemSymbolicResult& item) {
  const znResult result = item.GetValue();
  if (result.state != znResult::kComplete || !result.GetValue()) return;
  const SymExpression value = GetValueExpression(result.GetValue(), 0);
  if (value.HoldsScalar()) results.push_back(value.Object()->AsScalar());
}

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
