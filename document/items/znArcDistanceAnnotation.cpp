// An arc-distance annotation: a typed formula shown as the label of an arc's length.
#include "document/items/znArcDistanceAnnotation.h"

void znArcDistanceAnnotation::GetPropertyMasks(znDisplayPropertyMask& extra,
                                               znDisplayPropertyMask& allowed) const {
  QuantityPropertyMasks(znQuantityRole::measure, extra, allowed);
}
