// The exact scalar results of the selected measurements whose system variables the select mode
// shows: distances, radii, angles, directions, coordinates, areas, perimeters, vector
// coefficients and equations.
#pragma once

#include <vector>

#include "document/items/znItemVisitor.h"
#include "engine/nodes/SymScalar.h"

class znItemSymbolicResult;

class znSystemVariableResultsVisitor : public znItemVisitor {
 public:
  void VisitDistanceMeasure(znDistanceMeasure& item, const znItemHandle& self) override;
  void VisitCircleRadiusMeasure(znCircleRadiusMeasure& item, const znItemHandle& self) override;
  void VisitAngleMeasure(znAngleMeasure& item, const znItemHandle& self) override;
  void VisitDirectionMeasure(znDirectionMeasure& item, const znItemHandle& self) override;
  void VisitCoordinateMeasure(znCoordinateMeasure& item, const znItemHandle& self) override;
  void VisitAreaMeasure(znAreaMeasure& item, const znItemHandle& self) override;
  void VisitPerimeterMeasure(znPerimeterMeasure& item, const znItemHandle& self) override;
  void VisitVectorCoefficientMeasure(znVectorCoefficientMeasure& item,
                                     const znItemHandle& self) override;
  void VisitEquationMeasure(znEquationMeasure& item, const znItemHandle& self) override;

  // In the order visited; a result that is not complete, or not a scalar, adds nothing.
  std::vector<SymScalar> results;

 private:
  void Collect(znItemSymbolicResult& item);
};
