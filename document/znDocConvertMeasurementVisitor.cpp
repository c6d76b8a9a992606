// One visit per measure kind that switches form: prepare, the kind's add in the other form.
#include "document/znDocConvertMeasurementVisitor.h"

#include "document/znAngleMeasure.h"
#include "document/znAreaMeasure.h"
#include "document/znCircleRadiusMeasure.h"
#include "document/znCoordinateMeasure.h"
#include "document/znDirectionMeasure.h"
#include "document/znDistanceMeasure.h"
#include "document/znItemSymbolicResult.h"
#include "document/znPerimeterMeasure.h"

void znDoc::ConvertMeasurementVisitor::Prepare(znItem& item, znItemSymbolicResult& result) {
  visited = true;
  targetMode = item.GetResultMode() == 0 ? 1 : 0;
  item.GetResultSettings(settings);
  settings.nameHint = result.generator.GetName();
  document_->RemoveSelectedItems();
  // The new measure takes the name over.
  result.generator.ReleaseName();
}

void znDoc::ConvertMeasurementVisitor::VisitDistanceMeasure(znDistanceMeasure& item,
                                                            const znItemHandle&) {
  const znItemHandle a = item.GetParent(0), b = item.GetParent(1);
  Prepare(item, item);
  added = document_->AddDistanceMeasure(a, b, targetMode, nullptr, &settings, false);
}

void znDoc::ConvertMeasurementVisitor::VisitAngleMeasure(znAngleMeasure& item,
                                                         const znItemHandle&) {
  const znItemHandle a = item.GetParent(0), b = item.GetParent(1);
  const tqAngleQuadrant quadrant = item.GetQuadrant();
  Prepare(item, item);
  added = document_->AddAngleMeasure(quadrant, a, b, targetMode, nullptr, &settings, false);
}

void znDoc::ConvertMeasurementVisitor::VisitCircleRadiusMeasure(znCircleRadiusMeasure& item,
                                                                const znItemHandle&) {
  const znItemHandle circle = item.GetParent(0);
  Prepare(item, item);
  added = document_->AddCircleRadiusMeasure(circle, targetMode, nullptr, &settings, false);
}

void znDoc::ConvertMeasurementVisitor::VisitCoordinateMeasure(znCoordinateMeasure& item,
                                                              const znItemHandle&) {
  const znItemHandle point = item.GetParent(0);
  Prepare(item, item);
  added = document_->AddCoordinateMeasure(point, targetMode, nullptr, &settings, false);
}

void znDoc::ConvertMeasurementVisitor::VisitDirectionMeasure(znDirectionMeasure& item,
                                                             const znItemHandle&) {
  const znItemHandle line = item.GetParent(0);
  const std::int32_t mode = item.mode;
  Prepare(item, item);
  added = document_->AddDirectionMeasure(line, mode, targetMode, nullptr, &settings, false);
}

void znDoc::ConvertMeasurementVisitor::VisitAreaMeasure(znAreaMeasure& item, const znItemHandle&) {
  const znItemHandle shape = item.GetParent(0);
  Prepare(item, item);
  added = document_->AddAreaMeasure(shape, targetMode, nullptr, &settings);
}

void znDoc::ConvertMeasurementVisitor::VisitPerimeterMeasure(znPerimeterMeasure& item,
                                                             const znItemHandle&) {
  const znItemHandle shape = item.GetParent(0);
  Prepare(item, item);
  added = document_->AddPerimeterMeasure(shape, targetMode, nullptr, &settings);
}
