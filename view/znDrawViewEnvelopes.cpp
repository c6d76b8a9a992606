// The view's envelopes during a drag.
#include "document/znDoc.h"
#include "view/znDrawView.h"
#include "view/znHideEnvelopeOnDragVisitor.h"

// Notes whether a drag still runs, then walks the document, if there is one, with a visitor told
// the same.
void znDrawView::HideEnvelopesForDrag(bool dragFinished) {
  envelopesHiddenForDrag = !dragFinished;
  znDoc* document = GetDoc();
  if (!document) return;
  znHideEnvelopeOnDragVisitor visitor(canvas, dragFinished);
  document->Accept(visitor, false);
}
