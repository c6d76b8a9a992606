// Small members other operations call in the middle of their work: the conflict marks released,
// hidden items counted, and attached items re-parented and put back after an item was replaced.
#include "document/items/znAttachedItem.h"
#include "document/items/znItemCast.h"
#include "document/model/znDocLabelIndex.h"
#include "document/znDoc.h"
#include "document/znHiddenItemsVisitor.h"

void znDoc::UnmarkConflictObject(const znItemHandle& item) {
  TrialRestore(item);
}

void znDoc::UnmarkAllConflictObjects() {
  RestoreAllTrialRelaxed();
}

int znDoc::CountHiddenItems() {
  znHiddenItemsVisitor visitor(false);
  Accept(visitor, false);
  return visitor.count;
}

void znDoc::ReplaceParentInItems(std::list<znItemHandle> items, const znItemHandle& from,
                                 const znItemHandle& to) {
  const std::shared_ptr<znItem> old = from.lock();
  if (!old) return;
  for (const znItemHandle& handle : items) {
    const auto attached = AsPtr<znAttachedItem>(handle.lock());
    if (!attached) continue;
    for (int i = 0; i < attached->GetParentCount(); ++i)
      if (attached->GetParent(i).lock() == old) attached->SetParent(to, i);
    // A label moved to the new point is that point's label now.
    if (znDocLabelIndex* index = GetLabelIndex();
        index && attached->GetParent(0).lock() == to.lock())
      index->Added(to.lock().get(), handle);
  }
}

void znDoc::ReAddItems(std::list<znItemHandle> items) {
  if (!itemSet) return;
  for (const znItemHandle& handle : items)
    if (const std::shared_ptr<znItem> item = handle.lock())
      if (!itemSet->FindShared(item.get())) itemSet->Add(item);
}
