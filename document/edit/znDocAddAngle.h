// The angle adds: an angle constraint on one quadrant of two lines, the angle bisector
// constraint, and the bisector line with its constraint.
#pragma once

#include <memory>

#include "document/items/znItem.h"
#include "document/results/znValueObject.h"

class tqAngleQuadrant;
class znEditAddContext;

class znDocAddAngle {
 public:
  explicit znDocAddAngle(znEditAddContext& context) : context_(context) {}

  // Each answers the equal constraint already there (shown) or the new one; null when the
  // items are not two lines or the engine refuses the relation.
  std::shared_ptr<znItem> AddConstraint(const znValuePtr& value, const znItemHandle& a,
                                        const znItemHandle& b, const tqAngleQuadrant& quadrant);
  std::shared_ptr<znItem> AddBisectorConstraint(const znItemHandle& a, const znItemHandle& b,
                                                const znItemHandle& bisector,
                                                const tqAngleQuadrant& quadrant);
  // A new infinite line held on the bisector of the quadrant; the line stays when its
  // constraint is refused.
  std::shared_ptr<znItem> AddBisector(const znItemHandle& a, const znItemHandle& b,
                                      const tqAngleQuadrant& quadrant);

 private:
  znEditAddContext& context_;
};
