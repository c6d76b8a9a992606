// The renderer of the radius measure: its named result as the label, the mark in the measures'
// pen, a click anywhere on it editing the output's name.
#include "render/renderers/znCircleRadiusMeasureImage.h"

#include "render/renderers/znOutputNameTarget.h"

void znCircleRadiusMeasureImage::CreateTarget(std::shared_ptr<znItemTarget>& target,
                                              const znItemHandle& item, const wxRect& bounds, int) {
  target = znOutputNameTarget::Make(item, bounds, -1);
}
