// The renderer of the distance measure: its named result as the label, the heads in the
// measures' colours, a click anywhere on it editing the output's name.
#include "render/renderers/znDistanceMeasureImage.h"

#include "render/renderers/znOutputNameTarget.h"

void znDistanceMeasureImage::CreateTarget(std::shared_ptr<znItemTarget>& target,
                                          const znItemHandle& item, const wxRect& bounds,
                                          int index) {
  target = znOutputNameTarget::Make(item, bounds, index);
}
