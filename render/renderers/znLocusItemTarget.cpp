// The target of a locus: a click opens the locus dialog and no in-place editor.
#include "render/renderers/znLocusItemTarget.h"

#include "render/renderers/znCurveDialogs.h"

void znLocusItemTarget::CreateEditRequest(std::shared_ptr<znEditRequest>& request,
                                          znDoc* document) {
  request.reset();
  znCurveDialogs* dialogs = znCurveDialogs::Get();
  if (dialogs && item.lock()) dialogs->EditLocus(document, item);
}
