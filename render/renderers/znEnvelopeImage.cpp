// The renderer of the envelope: the view draws and caches the envelope's picture itself, so this
// draws nothing; a click on it opens the envelope's dialog instead of an in-place editor.
#include "render/renderers/znEnvelopeImage.h"

#include "document/items/znEnvelope.h"
#include "render/renderers/znCurveDialogTarget.h"

void znEnvelopeImage::Draw(tqDC*, const znViewGeometry*, const znItemHandle&) {}

void znEnvelopeImage::CreateTarget(std::shared_ptr<znItemTarget>& target, const znItemHandle& item,
                                   const wxRect&, int) {
  target.reset();
  if (LockAs<znEnvelope>(item)) target = std::make_shared<znEvenlopeItemTarget>(item);
}
