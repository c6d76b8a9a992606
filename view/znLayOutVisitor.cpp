// The layout walk before a paint.
#include "view/znLayOutVisitor.h"

#include "document/items/znItem.h"
#include "document/znDoc.h"
#include "render/renderers/znItemImage.h"
#include "view/znDrawView.h"

// Collects what a layout walk needs once, in the constructor, then filters each visited item
// before handing it to its renderer; a null view, document, geometry or context turns every visit
// into a no-op.
znLayOutVisitor::znLayOutVisitor(znDrawView* drawView, tqDC* paintDC, bool ghostsHidden)
    : znImageVisitor(drawView), dc(paintDC), ghostHidden(ghostsHidden) {
  if (!drawView) return;
  geometry = drawView->GetGeometry();
  if (drawView->GetDoc()) lookup = drawView->GetDoc()->CreateItemLookup();
  showHidden = drawView->showHidden;
}

void znLayOutVisitor::VisitImage(const znItemHandle& handle, znItemImage& renderer) {
  if (!view || !lookup || !geometry || !dc) return;
  // The handle does not keep its item alive; the locked pointer does, for this visit.
  const std::shared_ptr<znItem> item = handle.lock();
  if (!item) return;
  // The items the paint passes over keep the layout they have.
  if (!view->renderedAlone.empty() && !view->renderedAlone.count(item.get())) return;
  if (!item->IsShown(lookup.get(), showHidden) && !ghostHidden) return;
  renderer.LayOut(dc, geometry, handle);
}
