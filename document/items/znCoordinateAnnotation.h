// A coordinate annotation: a typed formula shown as the label of a point.
#pragma once

#include "document/items/znCoordinate.h"
#include "document/items/znQuantityAnnotation.h"

class znCoordinateAnnotation : public znQuantityAnnotation<znCoordinate> {
 public:
  znCoordinateAnnotation(const znItemHandle& point, const MUIObjectPtr& formula);

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
};
