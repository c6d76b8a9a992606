// A coordinate annotation: a typed formula shown as the label of a point.
#pragma once

#include "document/items/znCoordinate.h"
#include "document/items/znQuantityAnnotation.h"

class znCoordinateAnnotation : public znQuantityAnnotation<znCoordinate> {
 public:
  using znQuantityAnnotation::znQuantityAnnotation;

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
};
