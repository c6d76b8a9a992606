// The renderer of the direction measure: its named result as the label, a click on the label
// editing the output's name and one on the mark selecting the mark.
#include "render/renderers/znDirectionMeasureImage.h"

#include "render/renderers/znOutputNameTarget.h"

void znDirectionMeasureImage::CreateTarget(std::shared_ptr<znItemTarget>& target,
                                           const znItemHandle& item, const wxRect& bounds,
                                           int index) {
  if (index == 2)
    target = znOutputNameTarget::Make(item, bounds, index);
  else
    znDirectionImage::CreateTarget(target, item, bounds, index);
}
