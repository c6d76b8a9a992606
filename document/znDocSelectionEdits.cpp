// Edits of the selection as a whole: copying it, scaling it and moving items in the drawing
// order.
#include <vector>

#include <wx/intl.h>

#include "document/items/znAttachedItem.h"
#include "document/items/znAttachedItemBehavior.h"
#include "document/items/znItemCast.h"
#include "document/model/znDocUndo.h"
#include "document/znDoc.h"
#include "document/znItemManager.h"
#include "geometry/numeric/transform.h"

bool znDoc::CopySelection(std::list<znItemHandle>& out) {
  if (!selection) return false;
  std::list<znItemHandle> copy = GetSelection();
  if (copy.empty()) return false;
  out = std::move(copy);
  return true;
}

void znDoc::ScaleSelection(double factor) {
  const transform scaling = transform::scaling(ZQReal(factor), ZQReal(factor));
  for (const znItemHandle& handle : GetSelection()) {
    const std::shared_ptr<znItem> item = handle.lock();
    if (!item) continue;
    if (const gobject_ptr object = item->GetGeometry()) object->apply_transform(scaling);
    if (const auto* attached = AsPtr<const znAttachedItem>(item.get()))
      if (const auto behavior = attached->GetAttachment()) behavior->Scale(ZQReal(factor));
  }
}

void znDoc::ArrangeItem(const std::shared_ptr<znItem>& item, int mode, unsigned times) {
  if (!itemSet || !item) return;
  for (unsigned i = 0; i < times; ++i) itemSet->Arrange({item}, mode);
}

void znDoc::Arrange(int mode, unsigned count) {
  if (!itemSet) return;
  znDocUndo undo(this, wxGetTranslation("Arrange"));
  // Only a changed drawing order is a step: nothing selected, or already in place, is none.
  std::vector<const znItem*> before;
  for (const auto& entry : itemSet->drawOrder.Entries()) before.push_back(entry.get());
  for (unsigned i = 0; i < count; ++i) {
    const std::list<znItemHandle> selected = GetSelection();
    itemSet->Arrange(std::vector<znItemHandle>(selected.begin(), selected.end()), mode);
  }
  std::vector<const znItem*> after;
  for (const auto& entry : itemSet->drawOrder.Entries()) after.push_back(entry.get());
  if (after == before) return;
  Modify(true);
  UpdateAllViews();
  undo.discard = 0;
}

namespace znDocSelectionEditsFile {

// An item is orphaned once a parent has left the figure, not only once the parent is freed: a
// caller or a manager may still hold the removed parent while the removal ends.
bool HasParentOutside(const znItem& item, const znDocItemSet& items) {
  const auto* attached = AsPtr<const znAttachedItem>(&item);
  if (!attached) return false;
  for (int i = 0; i < attached->GetParentCount(); ++i) {
    const auto parent = attached->GetParent(i).lock();
    if (parent && !items.priorityMap.Contains(parent.get())) return true;
  }
  return false;
}

class OrphanCollector final : public znItemVisitor {
 public:
  explicit OrphanCollector(const znDocItemSet& items) : items_(items) {}
  void VisitItem(znItem& item, const znItemHandle& self) override {
    if (item.IsOrphaned() || HasParentOutside(item, items_)) orphans.push_back(self.lock());
  }
  std::vector<std::shared_ptr<znItem>> orphans;

 private:
  const znDocItemSet& items_;
};

}  // namespace znDocSelectionEditsFile

bool znDoc::RemoveOrphanedItems() {
  if (!itemSet) return false;
  bool any = false;
  for (;;) {
    // The priority map is walked directly: the set's own walk would drop orphans unreported.
    znDocSelectionEditsFile::OrphanCollector collector(*itemSet);
    itemSet->priorityMap.ForEach(
        [&](const std::shared_ptr<znItem>& item, const znItemHandle& self) {
          if (item) item->Accept(collector, self);
        });
    // A walk in priority order drops an orphan from that order only: its place in the drawing
    // order goes here, or every item above it would be written one place too high.
    for (const auto& entry : itemSet->drawOrder.Entries())
      if (entry && entry->IsOrphaned() && !itemSet->priorityMap.Contains(entry.get()))
        collector.orphans.push_back(entry);
    if (collector.orphans.empty()) return any;
    for (const std::shared_ptr<znItem>& orphan : collector.orphans) {
      if (!orphan) continue;
      for (znItemManager* manager : itemManagers) manager->OnItemRemoved(*this, orphan);
      itemSet->Remove(orphan);
      any = true;
    }
    MarkResultsDirty();
  }
}
