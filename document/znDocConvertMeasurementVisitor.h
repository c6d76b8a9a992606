// The switch of a measure between exact and real form: the measure of the same kind between
// the same parents in the other form takes its place, its names, settings and looks.
#pragma once

#include <memory>

#include "document/results/znResultSettings.h"
#include "document/znDoc.h"
#include "document/znItemVisitor.h"

class znItemSymbolicResult;

class znDoc::ConvertMeasurementVisitor final : public znItemVisitor {
 public:
  explicit ConvertMeasurementVisitor(znDoc* document) : document_(document) {}

  void VisitAngleMeasure(znAngleMeasure& item, const znItemHandle& self) override;
  void VisitAreaMeasure(znAreaMeasure& item, const znItemHandle& self) override;
  void VisitCircleRadiusMeasure(znCircleRadiusMeasure& item, const znItemHandle& self) override;
  void VisitCoordinateMeasure(znCoordinateMeasure& item, const znItemHandle& self) override;
  void VisitDirectionMeasure(znDirectionMeasure& item, const znItemHandle& self) override;
  void VisitDistanceMeasure(znDistanceMeasure& item, const znItemHandle& self) override;
  void VisitPerimeterMeasure(znPerimeterMeasure& item, const znItemHandle& self) override;

  // Whether a visit ran (the item is a measure of a kind that switches), the form the new one
  // has, and the new one; empty when its add failed.
  bool visited = false;
  int targetMode = 0;
  std::shared_ptr<znItem> added;
  // What the old measure looked like and was named.
  znResultSettings settings;

 private:
  // Records the old measure and removes it (the selection is the measure alone by then).
  void Prepare(znItem& item, znItemSymbolicResult& result);

  znDoc* document_;
};
