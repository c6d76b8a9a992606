// The constraint adds between items: a distance between two and a point's coordinates, the road
// of a valued relation from the checks through the equal-item search to the add scope that
// solves and reports.
#pragma once

#include <memory>

#include "document/items/znItem.h"
#include "document/results/znValueObject.h"

class znEditAddContext;

class znDocAddConstraint {
 public:
  explicit znDocAddConstraint(znEditAddContext& context) : context_(context) {}

  // Null for a value that is not a scalar or items that are not a distance's.
  std::shared_ptr<znItem> AddDistance(const znItemHandle& a, const znItemHandle& b,
                                      const znValuePtr& value);
  // Null for a value that is not a vector or point, or an item that is not a point.
  std::shared_ptr<znItem> AddCoordinate(const znItemHandle& point, const znValuePtr& value);

 private:
  znEditAddContext& context_;
};
