// One step of an envelope's drawing.
#include "view/znDrawEnvelopeVisitor.h"

#include "document/items/znItem.h"
#include "render/renderers/znItemImage.h"
#include "view/znDrawView.h"

// Draws each visited item that still exists and passes the shown test, with one variable held at
// one value; the geometry is read from the view once, here, so a visitor made without a view or
// geometry draws nothing.
znDrawEnvelopeVisitor::znDrawEnvelopeVisitor(znDrawView* drawView, tqDC* dc,
                                             const znItemLookup* lookup, const SymScalar& variable,
                                             ZQReal value)
    : znImageVisitor(drawView), dc_(dc), lookup_(lookup), variable_(variable), value_(value) {
  if (drawView) geometry_ = drawView->GetGeometry();
}

void znDrawEnvelopeVisitor::VisitImage(const znItemHandle& handle, znItemImage& renderer) {
  const auto item = handle.lock();
  if (!dc_ || !geometry_ || !item || !item->IsShown(lookup_, true)) return;
  renderer.DrawAtValue(dc_, geometry_, handle, lookup_, variable_, value_);
}
