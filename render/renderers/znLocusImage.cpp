// The renderer of loci: drawn as parametric curves are; a click opens the locus dialog.
#include "render/renderers/znLocusImage.h"

#include "document/items/znLocus.h"
#include "render/renderers/znCurveDialogTarget.h"

void znLocusImage::CreateTarget(std::shared_ptr<znItemTarget>& target, const znItemHandle& item,
                                const wxRect&, int) {
  target.reset();
  if (LockAs<znLocus>(item)) target = std::make_shared<znLocusItemTarget>(item);
}
