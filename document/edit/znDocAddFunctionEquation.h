// The function-equation constraint add: a function graph, polar graph or parametric curve held
// to the formula the user typed, on the add-constraint road.
#pragma once

#include <memory>

#include "document/items/znItem.h"
#include "document/results/znValueObject.h"

class znEditAddContext;

class znDocAddFunctionEquation {
 public:
  explicit znDocAddFunctionEquation(znEditAddContext& context) : context_(context) {}

  // Form 0 y = value, 1 r = value (a scalar), 2 (x, y) = value (a vector or point). On success
  // the caller's value is replaced by the stored one, in the graph's own X or T.
  std::shared_ptr<znItem> Add(const znItemHandle& function, znValuePtr& value, int form);

 private:
  znEditAddContext& context_;
};
