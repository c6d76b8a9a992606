// A distance constraint: drives the figure through the engine's distance relation between the
// graph objects of its two parents.
#pragma once

#include "document/items/znDistance.h"
#include "document/items/znQuantityConstraint.h"

class znDistanceConstraint : public znQuantityConstraint<znDistance, gdistance> {
 public:
  using znQuantityConstraint::znQuantityConstraint;

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  // Not between two lines: a measure between them would have no end points to measure.
  bool CanConvertToMeasurement() const override;
};
