// The renderer of the coordinate measure: its named result centred on its point, a click
// editing the output's name.
#include "render/renderers/znCoordinateMeasureImage.h"

#include "render/renderers/znOutputNameTarget.h"

void znCoordinateMeasureImage::Draw(tqDC* dc, const znViewGeometry* geometry,
                                    const znItemHandle& item) {
  if (!dc || !geometry) return;
  DrawResultLabel(dc, geometry, item, 4);
}

void znCoordinateMeasureImage::CreateTarget(std::shared_ptr<znItemTarget>& target,
                                            const znItemHandle& item, const wxRect& bounds, int) {
  target = znOutputNameTarget::Make(item, bounds, -1);
}
