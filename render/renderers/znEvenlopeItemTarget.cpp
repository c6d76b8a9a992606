// The target of an envelope: a click opens the envelope dialog and no in-place editor.
#include "render/renderers/znEvenlopeItemTarget.h"

#include "render/renderers/znCurveDialogs.h"

void znEvenlopeItemTarget::CreateEditRequest(std::shared_ptr<znEditRequest>& request,
                                             znDoc* document) {
  request.reset();
  znCurveDialogs* dialogs = znCurveDialogs::Get();
  if (dialogs && item.lock()) dialogs->EditEnvelope(document, item);
}
