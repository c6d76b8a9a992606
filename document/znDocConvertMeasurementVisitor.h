// The switch of a measure between exact and real form: the measure of the same kind between
// the same parents in the other form takes its place, its names, settings and looks.
#pragma once

#include <memory>

#include "document/items/znItemVisitor.h"
#include "document/results/znResultSettings.h"
#include "document/znDoc.h"

class znItemSymbolicResult;

class znDoc::ConvertMeasurementVisitor final : public znItemVisitor {
 public:
  explicit ConvertMeasurementVisitor(znDoc* document) : document_(document) {}

  void VisitAngleMeasure(znAngleMeasure& item, const znItemHandle& self) override;
  void VisitArcDistanceMeasure(znArcDistanceMeasure& item, const znItemHandle& self) override;
  void VisitAreaMeasure(znAreaMeasure& item, const znItemHandle& self) override;
  void VisitCircleRadiusMeasure(znCircleRadiusMeasure& item, const znItemHandle& self) override;
  void VisitCoordinateMeasure(znCoordinateMeasure& item, const znItemHandle& self) override;
  void VisitDirectionMeasure(znDirectionMeasure& item, const znItemHandle& self) override;
  void VisitDistanceMeasure(znDistanceMeasure& item, const znItemHandle& self) override;
  void VisitEquationMeasure(znEquationMeasure& item, const znItemHandle& self) override;
  void VisitPerimeterMeasure(znPerimeterMeasure& item, const znItemHandle& self) override;
  void VisitPinReactionMeasure(znPinReactionMeasure& item, const znItemHandle& self) override;
  void VisitReactionForceMeasure(znReactionForceMeasure& item, const znItemHandle& self) override;
  void VisitResultantAcceleration(znResultantAcceleration& item, const znItemHandle& self) override;
  void VisitVectorCoefficientMeasure(znVectorCoefficientMeasure& item,
                                     const znItemHandle& self) override;
  void VisitVelocityAccelerationMeasure(znVelocityAccelerationMeasure& item,
                                        const znItemHandle& self) override;

  // Takes the old names back where the add gave the new measure others, and updates it at once
  // when it is exact or its kind asks to (the resultant accelerations recomputed first for a
  // velocity and acceleration).
  void Finish();

  // Whether a visit ran (the item is a measure of a kind that switches), the form the new one
  // has, and the new one; empty when its add failed.
  bool visited = false;
  int targetMode = 0;
  std::shared_ptr<znItem> added;
  // What the old measure's results looked like and were named; the second only for a velocity
  // and acceleration.
  znResultSettings settings;
  znResultSettings secondSettings;
  bool twoResults = false;
  // The old measure's kind wants its successor updated even in real form.
  bool updateNow = false;

 private:
  // Records the old measure and removes it (the selection is the measure alone by then); a
  // removed resultant acceleration leaves for good.
  void Prepare(znItem& item, znItemSymbolicResult& result);
  void Remove(bool final);

  znDoc* document_;
};
