// The tangent add: a free line near the tangent of a circle, conic or curve at a point, held by
// a tangency (and, for circles and conics, an incidence of the point).
#pragma once

#include <memory>

#include "document/items/znItem.h"

class znEditAddContext;

class znDocAddTangentToCurve {
 public:
  explicit znDocAddTangentToCurve(znEditAddContext& context) : context_(context) {}

  // The new line; without a point item given, one is placed on the curve and handed back.
  std::shared_ptr<znItem> Add(const znItemHandle& curve, std::shared_ptr<znItem>& point);

 private:
  znEditAddContext& context_;
};
