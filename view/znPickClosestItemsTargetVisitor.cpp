// The closest-targets picker: outline hits only, each kept hit of no higher class pushed to the
// front.
#include "view/znPickClosestItemsTargetVisitor.h"

#include "document/items/znItem.h"
#include "document/items/znSelectionMark.h"
#include "document/znDoc.h"
#include "engine/core/QuirelleAssert.h"
#include "render/drawing/tqShapeSet.h"
#include "view/znDrawView.h"
#include "view/znItemExtentStore.h"

znPickClosestItemsTargetVisitor::znPickClosestItemsTargetVisitor(znDrawView* drawView,
                                                                 int pickFlags,
                                                                 const wxRect& pickBox)
    : znImageVisitor(drawView), flags(pickFlags), box(pickBox) {
  if (drawView && drawView->GetDoc()) lookup = drawView->GetDoc()->CreateItemLookup();
  reach = tqShapeSet::Grown(pickBox, znItemExtentStore::WidestHighlight());
}

void znPickClosestItemsTargetVisitor::VisitImage(const znItemHandle& handle,
                                                 znItemImage& renderer) {
  if (!view || !lookup) return;
  const std::shared_ptr<znItem> item = handle.lock();
  if (!item) return;
  const znItemExtentStore::Entry* entry = view->itemExtents.Find(handle, visiting);
  if (!entry || !znItemExtentStore::MayMeet(*entry, reach)) return;
  const tqExtentRecorder& shapes = entry->shapes;
  // A draw of no highlight noted at this selection serial still holds: no key needs asking.
  const bool highlightless =
      entry->highlightless && entry->highlightAskedAt == znSelectionSerial::Current();
  // Whether the item is shown costs more than its shapes' test: it is asked at the first hit.
  int shown = (flags & 2) != 0 ? 1 : -1;
  const auto isShown = [&] {
    if (shown == -1) shown = item->IsShown(lookup.get(), view->showHidden) ? 1 : 0;
    return shown == 1;
  };
  for (const auto& [key, filed] : shapes.GetFiled()) {
    wxRect inflated = box;
    int width = 0;
    if (!highlightless && renderer.GetHighlightColour(handle, key, &width, nullptr))
      inflated = tqShapeSet::Grown(box, width);
    if (!shapes.HitKeyOutline(inflated, key)) continue;
    if (!isShown()) return;
    const int cls = static_cast<int>(item->GetItemClass());
    QUIRELLE_ASSERT(cls == entry->itemClass);
    if (!((flags & 2) != 0 || bestClass == -1 || cls <= bestClass)) continue;
    std::shared_ptr<znItemTarget> made;
    renderer.CreateTarget(made, handle, shapes.GetKeyBounds(key), key);
    if (!made) continue;
    result.push_front(made);
    bestClass = cls;
    if ((flags & 2) == 0) classBar = bestClass;
  }
}
