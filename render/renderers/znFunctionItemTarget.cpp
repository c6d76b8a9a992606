// The target of a function graph: a click opens the function dialog and no in-place editor.
#include "render/renderers/znFunctionItemTarget.h"

#include "document/znDoc.h"
#include "render/renderers/znCurveDialogs.h"

void znFunctionItemTarget::CreateEditRequest(std::shared_ptr<znEditRequest>& request,
                                             znDoc* document) {
  request.reset();
  znCurveDialogs* dialogs = znCurveDialogs::Get();
  if (!dialogs || !item.lock()) return;
  bool changed = false;
  dialogs->EditFunction(document, item, changed);
  if (changed && document) document->InvalidateEnvelopes(false);
}
