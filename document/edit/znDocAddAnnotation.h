// The annotation adds: marks that show a quantity without fixing it, each after the search for
// an equal item and inside the add scope; the arc distance's inside its own step only.
#pragma once

#include <memory>

#include "document/items/znItem.h"

class MUIObjectPtr;
class tqAngleQuadrant;
class znEditAddContext;

class znDocAddAnnotation {
 public:
  explicit znDocAddAnnotation(znEditAddContext& context) : context_(context) {}

  // Each answers the equal item already there (shown) or the new annotation; null for items
  // the annotation is not made from.
  std::shared_ptr<znItem> AddDistance(const znItemHandle& a, const znItemHandle& b,
                                      const MUIObjectPtr& formula);
  std::shared_ptr<znItem> AddCircleRadius(const znItemHandle& circle, const MUIObjectPtr& formula);
  std::shared_ptr<znItem> AddCoordinate(const znItemHandle& point, const MUIObjectPtr& formula);
  // Mode 0 a slope, else a direction angle.
  std::shared_ptr<znItem> AddDirection(const znItemHandle& line, int mode,
                                       const MUIObjectPtr& formula);
  std::shared_ptr<znItem> AddAngle(const tqAngleQuadrant& quadrant, const znItemHandle& a,
                                   const znItemHandle& b, const MUIObjectPtr& formula);
  // Any angle item of the quadrant already there is reused.
  std::shared_ptr<znItem> AddAngleCongruence(const tqAngleQuadrant& quadrant, const znItemHandle& a,
                                             const znItemHandle& b, const MUIObjectPtr& formula);
  // A step of its own that neither solves nor reports.
  std::shared_ptr<znItem> AddArcDistance(const znItemHandle& arc, const MUIObjectPtr& formula);
  std::shared_ptr<znItem> AddCoefficient(const znItemHandle& vector, const MUIObjectPtr& formula);
  // A congruence or parallel group that holds the item already marks it.
  std::shared_ptr<znItem> AddCongruence(const znItemHandle& segment);
  std::shared_ptr<znItem> AddParallel(const znItemHandle& line);

 private:
  znEditAddContext& context_;
};
