// The single-target picker: exact hits beat hits within the highlight width, then the lowest
// rank wins, then the item met first, and within one item its highest hit key.
#include "view/znPickItemTargetVisitor.h"

#include "document/items/znItem.h"
#include "document/items/znSelectionMark.h"
#include "document/znDoc.h"
#include "engine/core/QuirelleAssert.h"
#include "render/drawing/tqShapeSet.h"
#include "view/znDrawView.h"
#include "view/znItemExtentStore.h"

znPickItemTargetVisitor::znPickItemTargetVisitor(znDrawView* drawView, int pickFlags,
                                                 const wxRect& pickBox)
    : znImageVisitor(drawView), flags(pickFlags), box(pickBox) {
  if (drawView && drawView->GetDoc()) lookup = drawView->GetDoc()->CreateItemLookup();
  reach = tqShapeSet::Grown(pickBox, znItemExtentStore::WidestHighlight());
}

void znPickItemTargetVisitor::VisitImage(const znItemHandle& handle, znItemImage& renderer) {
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
  bool taken = false;
  for (const auto& [key, filed] : shapes.GetFiled()) {
    wxRect inflated = box;
    int width = 0;
    if (!highlightless && renderer.GetHighlightColour(handle, key, &width, nullptr))
      inflated = tqShapeSet::Grown(box, width);
    if (!shapes.HitKey(inflated, key)) continue;
    if (!isShown()) return;
    const bool needsInflation = !shapes.HitKey(box, key);
    const int priority = renderer.PickRank(item.get(), view->GetGeometry(), inflated);
    QUIRELLE_ASSERT(priority >= kLowestRank && priority >= entry->rankFloor);
    if (needsInflation != bestNeedsInflation) {
      if (needsInflation) continue;
    } else {
      if (!(priority < bestPriority || bestPriority == -1 || taken)) continue;
      if (priority == bestPriority && !(key > picked.key || picked.key == -1)) {
        taken = true;
        continue;
      }
    }
    taken = true;
    std::shared_ptr<znItemTarget> made;
    renderer.CreateTarget(made, handle, shapes.GetKeyBounds(key), key);
    if (!made) continue;
    target = made;
    picked = {handle, key};
    bestPriority = priority;
    bestNeedsInflation = needsInflation;
  }
  // A later item must rank strictly lower to take over an exact hit; within this one a later key
  // still could, so the answer settles only here.
  settled = target && !bestNeedsInflation && bestPriority <= kLowestRank;
  rankBar = target && !bestNeedsInflation ? bestPriority : kNoBar;
}
