// The manager that keeps permanent items.
#include "document/znPermanentItemManager.h"

#include "document/znDoc.h"

// Deselects the permanent items before a removal and selects them again after it. Each
// BeforeRemoveItems pushes one list of handles and AfterRemoveItems pops the last, so the two
// calls must come in pairs.
void znPermanentItemManager::BeforeRemoveItems(znDoc& document,
                                               const std::list<znItemHandle>& selection,
                                               const std::shared_ptr<znDocUndo>&) {
  // Pushed even if it stays empty; otherwise the matching AfterRemoveItems would pop the list of
  // an outer removal.
  std::vector<znItemHandle>& kept = held.emplace_back();
  for (const znItemHandle& handle : selection) {
    const auto item = handle.lock();
    if (!item || !item->GetDisplayProperties()->GetPermanent(item->GetDisplayCategory())) continue;
    item->SetSelected(false);
    kept.push_back(handle);
  }
  if (!kept.empty()) document.OnSelectionChanged();
}

void znPermanentItemManager::AfterRemoveItems(znDoc& document) {
  if (held.empty()) return;
  bool any = false;
  for (const znItemHandle& handle : held.back())
    if (const auto item = handle.lock()) {
      item->SetSelected(true);
      any = true;
    }
  held.pop_back();
  if (any) document.OnSelectionChanged();
}
