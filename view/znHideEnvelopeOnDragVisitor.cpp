// The envelopes hidden while the figure is dragged.
#include "view/znHideEnvelopeOnDragVisitor.h"

#include "document/items/znDisplayProperties.h"
#include "document/items/znEnvelope.h"
#include "view/znCanvas.h"

void znHideEnvelopeOnDragVisitor::VisitEnvelope(znEnvelope& item, const znItemHandle& self) {
  const znDisplayProperties* own = item.GetDisplayProperties();
  const znDisplayProperties defaults;
  const znDisplayProperties& properties = own ? *own : defaults;
  if (!properties.GetHideDuringDrag(item.GetDisplayCategory())) return;
  // A pass with dragFinished_ false hides the envelope; only a second pass with true shows it
  // again. Envelopes without the setting returned above, keeping both their state and their
  // buffer.
  item.shown = dragFinished_;
  if (!dragFinished_ && canvas_) canvas_->DiscardEnvelopeBuffer(self);
}
