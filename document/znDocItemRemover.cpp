// Takes items out of a figure together with everything that depends on them.
#include "document/znDocItemRemover.h"

#include <vector>

#include <wx/intl.h>

#include "document/znDoc.h"
#include "document/znItemManager.h"

znDocItemRemover::znDocItemRemover(znDoc* doc) : document(doc) {
  undo = std::make_shared<znDocUndo>(document, wxGetTranslation("Remove Items"));
  lock = std::make_shared<znDocResolveConstraints>(document);
}

znDocItemRemover::~znDocItemRemover() {
  // A removed item may outlive its removal while a manager or a caller holds it; the items on
  // it leave here at the latest, before the step is stored, so the order keeps no place for them.
  if (document && changed) document->RemoveOrphanedItems();
  if (document && changed) {
    document->Modify(true);
    document->OnSelectionChanged();
    undo->discard = 0;
  }
  lock.reset();
  undo.reset();
}

void znDocItemRemover::RemoveItems() {
  if (!document) return;
  if (figure_engine* engine = document->GetEngine()) {
    // Settle earlier removals: only objects that carry a removal mark, never the selection.
    engine->objects().cascade_removal();
    engine->remove_object(nullptr, engine->object_creation_handler(), false);
  }
  const std::list<znItemHandle> selection = document->GetSelection();
  for (const znItemHandle& handle : selection) {
    const auto item = handle.lock();
    if (!item) continue;
    if (item->GetItemClass() == znItemClass::label) {
      document->SetItemHidden(handle, true);
      changed = true;
    } else {
      RemoveItem(handle, true);
    }
  }
}

void znDocItemRemover::RemoveItem(const znItemHandle& handle, bool engineReports) {
  const auto item = handle.lock();
  if (!document || !item) return;
  figure_engine* engine = document->GetEngine();
  if (!engine) return;
  const gobject_ptr object = item->GetGeometry();
  // A mechanics object is the model's, never the engine's.
  if (object && document->RemoveMechanicsObject(object)) {
    for (znItemManager* manager : document->itemManagers) manager->OnItemRemoved(*document, item);
    document->itemSet->Remove(item);
    document->MarkResultsDirty();
    changed = true;
    return;
  }
  if (object) engine->remove_object(object.Get(), engine->object_creation_handler(), false);
  if (!object || !engineReports) document->itemSet->Remove(item);
  changed = true;
}

void znDocItemRemover::OnObjectNotified(gobject& object) {
  if (!document || !document->itemSet) return;
  const auto item = document->FindItem(&object, false).lock();
  if (!item) return;
  const auto label = document->FindLabelForPoint(item).lock();
  const auto trace = document->FindPointTrace(item).lock();
  document->MarkResultsDirty();
  for (znItemManager* manager : document->itemManagers) manager->OnItemRemoved(*document, item);
  document->itemSet->Remove(item);
  if (label) document->itemSet->Remove(label);
  // The trace goes with its point.
  if (trace) document->itemSet->Remove(trace);
  changed = true;
}
