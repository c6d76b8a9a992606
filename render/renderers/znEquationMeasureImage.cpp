// The renderer of the equation measure: its name and equation centred on the label position; a
// click edits the output's name, whichever part was hit.
#include "render/renderers/znEquationMeasureImage.h"

#include "document/items/znEquationMeasure.h"
#include "render/renderers/znOutputNameTarget.h"

void znEquationMeasureImage::CreateTarget(std::shared_ptr<znItemTarget>& target,
                                          const znItemHandle& item, const wxRect& bounds, int) {
  target.reset();
  if (LockAs<znEquationMeasure>(item)) target = znOutputNameTarget::Make(item, bounds, -1);
}
