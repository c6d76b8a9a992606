// The layout walk before a paint.
#include "view/znLayOutVisitor.h"

#include "document/znDoc.h"
#include "document/znItem.h"
#include "render/renderers/znItemImage.h"
#include "view/znDrawView.h"

znLayOutVisitor::znLayOutVisitor(znDrawView* view, tqDC* dc, bool ghostHidden)
    : znImageVisitor(view), dc(dc), ghostHidden(ghostHidden) {
  if (!view) return;
  geometry = view->GetGeometry();
  if (view->GetDoc()) lookup = view->GetDoc()->CreateItemLookup();
  showHidden = view->showHidden;
}

void znLayOutVisitor::VisitImage(const znItemHandle& handle, znItemImage& renderer) {
  if (!view || !lookup || !geometry || !dc) return;
  const std::shared_ptr<znItem> item = handle.lock();
  if (!item) return;
  // The items the paint passes over keep the layout they have.
  if (!view->renderedAlone.empty() && !view->renderedAlone.count(item.get())) return;
  if (!item->IsShown(lookup.get(), showHidden) && !ghostHidden) return;
  renderer.LayOut(dc, geometry, handle);
}
