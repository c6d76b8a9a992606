// The renderer of the arc-distance measure: its named result as the label, a click on any part
// editing the output's name.
#include "render/renderers/znArcDistanceMeasureImage.h"

#include "render/renderers/znOutputNameTarget.h"

void znArcDistanceMeasureImage::Draw(tqDC* dc, const znViewGeometry* geometry,
                                     const znItemHandle& item) {
  if (!dc || !geometry) return;
  DrawWithCategory(dc, geometry, item, 4);
}

void znArcDistanceMeasureImage::CreateTarget(std::shared_ptr<znItemTarget>& target,
                                             const znItemHandle& item, const wxRect& bounds,
                                             int index) {
  target = znOutputNameTarget::Make(item, bounds, index);
}
