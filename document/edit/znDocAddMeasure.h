// The measure adds of the document's quantities: no relation and no add scope, but the checks
// and equal-item search of the constraints, one undo step and one solve.
#pragma once

#include <memory>

#include "document/edit/znDocAddMeasureStep.h"
#include "document/items/znItem.h"

class tqAngleQuadrant;
class znEditAddContext;

class znDocAddMeasure {
 public:
  explicit znDocAddMeasure(znEditAddContext& context) : context_(context) {}

  // Each answers the equal measure already there (shown) or the new one; null for items the
  // measure is not made from.
  std::shared_ptr<znItem> AddDistance(const znItemHandle& a, const znItemHandle& b,
                                      const znDocMeasureStart& start);
  std::shared_ptr<znItem> AddCoordinate(const znItemHandle& point, const znDocMeasureStart& start);
  std::shared_ptr<znItem> AddAngle(const tqAngleQuadrant& quadrant, const znItemHandle& a,
                                   const znItemHandle& b, const znDocMeasureStart& start);
  std::shared_ptr<znItem> AddCircleRadius(const znItemHandle& circle,
                                          const znDocMeasureStart& start);
  // Direction 0 a slope, else a direction angle.
  std::shared_ptr<znItem> AddDirection(const znItemHandle& line, int direction,
                                       const znDocMeasureStart& start);
  std::shared_ptr<znItem> AddArcDistance(const znItemHandle& arc, const znDocMeasureStart& start);
  std::shared_ptr<znItem> AddCoefficient(const znItemHandle& vector,
                                         const znDocMeasureStart& start);

 private:
  znEditAddContext& context_;
};
