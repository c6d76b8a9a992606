// The valued constraint adds on one item: a circle's radius and a line's slope or direction
// angle, each along the road of the distance constraint.
#pragma once

#include <memory>

#include "document/items/znItem.h"
#include "document/results/znValueObject.h"

class znEditAddContext;

class znDocAddValuedConstraint {
 public:
  explicit znDocAddValuedConstraint(znEditAddContext& context) : context_(context) {}

  std::shared_ptr<znItem> AddCircleRadius(const znItemHandle& circle, const znValuePtr& value);
  // Mode 0 the slope, 1 the direction angle (its value's exact form in radians).
  std::shared_ptr<znItem> AddDirection(const znItemHandle& line, int mode, const znValuePtr& value);

 private:
  znEditAddContext& context_;
};
