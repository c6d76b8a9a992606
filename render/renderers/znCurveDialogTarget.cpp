// The targets of the curves edited in a dialog: each runs its dialog on the live item.
#include "render/renderers/znCurveDialogTarget.h"

#include "document/znDoc.h"
#include "render/renderers/znCurveDialogs.h"

// A click on a curve ends here: the dialog is picked at compile time by the template argument, and
// the request is emptied up front so that it is empty on every path.
template <znCurveDialog kDialog>
void znCurveDialogTarget<kDialog>::CreateEditRequest(std::shared_ptr<znEditRequest>& request,
                                                     znDoc* document) {
  request.reset();
  znCurveDialogs* dialogs = znCurveDialogs::Get();
  if (!dialogs || !item.lock()) return;
  if constexpr (kDialog == znCurveDialog::function) {
    bool changed = false;
    dialogs->EditFunction(document, item, changed);
    if (changed && document) document->InvalidateEnvelopes(false);
  } else if constexpr (kDialog == znCurveDialog::locus) {
    dialogs->EditLocus(document, item);
  } else {
    dialogs->EditEnvelope(document, item);
  }
}

// The template's body is visible only in this file and the header declares these instantiations
// extern, so another dialog kind needs its own line in both places.
template class znCurveDialogTarget<znCurveDialog::function>;
template class znCurveDialogTarget<znCurveDialog::locus>;
template class znCurveDialogTarget<znCurveDialog::envelope>;
