// An arc-distance annotation: a typed formula shown as the label of an arc's length.
#pragma once

#include "document/items/znArcDistance.h"
#include "document/items/znQuantityAnnotation.h"

class znArcDistanceAnnotation : public znQuantityAnnotation<znArcDistance> {
 public:
  using znQuantityAnnotation::znQuantityAnnotation;
  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  // The distance family's masks, keeping decimal digits and precision type.
  void GetPropertyMasks(znDisplayPropertyMask& extra,
                        znDisplayPropertyMask& allowed) const override;
};
