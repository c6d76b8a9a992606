// The document-wide run that tells the envelopes' listeners their pictures are stale, sparing
// the visible envelopes when asked.
#include "document/EnvelopeInvalidatorVisitor.h"

#include "document/items/znEnvelope.h"

void EnvelopeInvalidatorVisitor::VisitEnvelope(znEnvelope& item, const znItemHandle& self) {
  if (spareVisible_ && item.displayProperties.GetVisible(item.GetDisplayCategory())) return;
  item.NotifyListeners(self);
}
