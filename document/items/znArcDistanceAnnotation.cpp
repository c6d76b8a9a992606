// An arc-distance annotation: a typed formula shown as the label of an arc's length.
#include "document/items/znArcDistanceAnnotation.h"

znArcDistanceAnnotation::znArcDistanceAnnotation(const znItemHandle& startPoint,
                                                 const znItemHandle& endPoint,
                                                 const znItemHandle& arcItem,
                                                 const MUIObjectPtr& formula)
    : znQuantityAnnotation(formula, startPoint, endPoint, arcItem) {}

void znArcDistanceAnnotation::GetPropertyMasks(znDisplayPropertyMask& extra,
                                               znDisplayPropertyMask& allowed) const {
  QuantityPropertyMasks(znQuantityRole::measure, extra, allowed);
}
