// The renderer of the angle measure: its named result as the label, a click on the label
// editing the output's name and one on the arc selecting the arc.
#include "render/renderers/znAngleMeasureImage.h"

#include "render/renderers/znOutputNameTarget.h"

void znAngleMeasureImage::CreateTarget(std::shared_ptr<znItemTarget>& target,
                                       const znItemHandle& item, const wxRect& bounds, int index) {
  if (index == 2)
    target = znOutputNameTarget::Make(item, bounds, index);
  else
    znAngleImage::CreateTarget(target, item, bounds, index);
}
