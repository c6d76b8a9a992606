// The renderer of function graphs (Cartesian and polar): the cached curve, and a target whose
// click opens the function dialog instead of an in-place editor.
#include "render/renderers/znFunctionImage.h"

#include "document/items/znFunction.h"
#include "render/renderers/znCurveDialogTarget.h"

void znFunctionImage::CreateTarget(std::shared_ptr<znItemTarget>& target, const znItemHandle& item,
                                   const wxRect&, int) {
  target.reset();
  if (LockAs<znFunction>(item)) target = std::make_shared<znFunctionItemTarget>(item);
}
