// A distance annotation: a typed formula shown as the label between two items; it neither
// drives nor measures the figure.
#pragma once

#include "document/items/znDistance.h"
#include "document/items/znQuantityAnnotation.h"

class znDistanceAnnotation : public znQuantityAnnotation<znDistance> {
 public:
  using znQuantityAnnotation::znQuantityAnnotation;

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
};
