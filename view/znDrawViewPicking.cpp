// The view's pickers, extent and rectangle selection over the shapes its last paint recorded,
// and the start of in-place edits.
#include <algorithm>

#include "document/items/znItem.h"
#include "document/items/znSelectionMark.h"
#include "document/znDoc.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/znItemImage.h"
#include "render/renderers/znItemTarget.h"
#include "view/znDrawView.h"
#include "view/znExtentVisitor.h"
#include "view/znItemExtentStore.h"
#include "view/znPickClosestItemsTargetVisitor.h"
#include "view/znPickItemTargetVisitor.h"

namespace znDrawViewPicking_cpp {

// Notes on the entry whether any of its keys draws a highlight now, by the item's renderer.
void AskHighlight(const znItemExtentStore::Entry& entry, znItemImage* renderer,
                  std::uint64_t marks) {
  bool highlightless = renderer != nullptr;
  for (const auto& [key, shapes] : entry.shapes.GetFiled()) {
    if (!highlightless) break;
    int width = 0;
    highlightless = !renderer->GetHighlightColour(entry.item, key, &width, nullptr);
  }
  entry.highlightless = highlightless;
  entry.highlightAskedAt = marks;
}

}  // namespace znDrawViewPicking_cpp

void znDrawView::VisitRecordedNear(znItemVisitor& visitor, const wxRect& reach, bool topFirst,
                                   const znItemExtentStore::Entry** visiting, const wxRect* box,
                                   bool outlines, const bool* settled, const int* rankBar,
                                   const int* classBar) {
  znDoc* document = GetDoc();
  if (!document || !document->itemSet) return;
  // Only what the last paint recorded near the box can be hit: an item none of whose shapes
  // meets the reach has no hit for any picker. The paint files the items bottom first, so this
  // is the document's drawing order restricted to them.
  const znItemPriorityMap& held = document->itemSet->priorityMap;
  for (const znItemExtentStore::NearEntry& near :
       itemExtents.EntriesNear(reach, box, topFirst, outlines)) {
    const znItemExtentStore::Entry* entry = near.entry;
    if (rankBar && entry->rankFloor >= *rankBar) continue;
    if (classBar && entry->itemClass > *classBar) continue;
    // Without a highlight the visit of an item whose shapes miss the box would test the box
    // alone and find nothing, which the entry answers without reaching the item.
    const std::uint64_t marks = znSelectionSerial::Current();
    const std::uint64_t changes = held.GetChanges();
    if (box && !near.hitsBox && entry->highlightAskedAt == marks && entry->highlightless) continue;
    const std::shared_ptr<znItem> item = entry->item.lock();
    if (!item) continue;
    if (entry->heldAt != changes) {
      if (!held.Contains(item.get())) continue;
      entry->heldAt = changes;
    }
    if (entry->highlightAskedAt != marks)
      znDrawViewPicking_cpp::AskHighlight(*entry, images.GetFor(*item), marks);
    if (visiting) *visiting = entry;
    item->Accept(visitor, entry->item);
    if (settled && *settled) break;
  }
  if (visiting) *visiting = nullptr;
}

std::shared_ptr<znItemTarget> znDrawView::PickTarget(const wxPoint& at, int half, int flags) {
  znDoc* document = GetDoc();
  if (!document) return nullptr;
  znPickItemTargetVisitor visitor(this, flags,
                                  wxRect(at.x - half, at.y - half, 2 * half, 2 * half));
  VisitRecordedNear(visitor, visitor.reach, true, &visitor.visiting, &visitor.box, false,
                    &visitor.settled, &visitor.rankBar);
  return visitor.target;
}

std::list<std::shared_ptr<znItemTarget>> znDrawView::PickClosestTargets(const wxPoint& at, int size,
                                                                        int flags) {
  znDoc* document = GetDoc();
  if (!document) return {};
  znPickClosestItemsTargetVisitor visitor(this, flags,
                                          wxRect(at.x - size / 2, at.y - size / 2, size, size));
  VisitRecordedNear(visitor, visitor.reach, false, &visitor.visiting, &visitor.box, true, nullptr,
                    nullptr, &visitor.classBar);
  return visitor.result;
}

wxRect2DDouble znDrawView::GetFigurePageExtent() {
  znViewGeometry* geometry = GetGeometry();
  if (!GetDoc() || !geometry) return {};
  znExtentVisitor visitor(this, GetDoc(), false, false);
  visitor.Run();
  const wxRect& e = visitor.extent;
  if (e.width == 0 && e.height == 0) return {};
  const s_point a = geometry->DeviceToPage(e.GetTopLeft());
  const s_point b = geometry->DeviceToPage(e.GetBottomRight());
  const double ax = a.get_x().value, ay = a.get_y().value, bx = b.get_x().value,
               by = b.get_y().value;
  const double x = std::min(ax, bx), y = std::min(ay, by);
  return wxRect2DDouble(x, y, std::max(ax, bx) - x, std::max(ay, by) - y);
}

void znDrawView::SelectInRect(const wxRect& r, int mode) {
  znViewGeometry* geometry = GetGeometry();
  bool hasCentre = false;
  s_point centre(0, 0);
  if (geometry) {
    centre =
        geometry->DeviceToModel(wxPoint((2 * r.x + r.width - 1) / 2, (2 * r.y + r.height - 1) / 2));
    hasCentre = true;
  }
  for (const znPickedItem& picked : itemExtents.FindItems(r, mode)) {
    const std::shared_ptr<znItem> item = picked.item.lock();
    if (!item) continue;
    // An item with several parts lies inside only when all of them do.
    if (mode == 1) {
      const znItemExtentStore::Entry* entry = itemExtents.Find(picked.item);
      if (!entry || !r.Contains(entry->bounds)) continue;
    }
    item->SetSelected(true);
    if (hasCentre) item->SetClickPosition(centre);
  }
}
