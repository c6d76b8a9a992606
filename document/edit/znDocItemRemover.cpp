// Takes items out of a figure together with everything that depends on them.
#include "document/edit/znDocItemRemover.h"

#include <vector>

#include <wx/intl.h>

#include "document/edit/znEditRemovalContext.h"
#include "geometry/symbolic/SymFigureEngine.h"

znDocItemRemover::znDocItemRemover(znEditRemovalContext* removal) : context(removal) {
  undo = std::make_shared<znDocUndo>(context->StepDocument(), wxGetTranslation("Remove Items"));
  lock = std::make_shared<znEditSolveLock>(context);
}

znDocItemRemover::~znDocItemRemover() {
  // A removed item may outlive its removal while a manager or a caller holds it; the items on
  // it leave here at the latest, before the step is stored, so the order keeps no place for them.
  if (context && changed) context->RemoveOrphanedItems();
  if (context && changed) {
    context->MarkModified();
    context->OnSelectionChanged();
    undo->discard = 0;
  }
  lock.reset();
  undo.reset();
}

void znDocItemRemover::RemoveItems() {
  if (!context) return;
  if (figure_engine* engine = context->FigureEngine()) {
    // Settle earlier removals: only objects that carry a removal mark, never the selection.
    engine->objects().cascade_removal();
    engine->remove_object(nullptr, engine->object_creation_handler(), false);
  }
  const std::list<znItemHandle> selection = context->Selection();
  for (const znItemHandle& handle : selection) {
    const auto item = handle.lock();
    if (!item) continue;
    if (item->GetItemClass() == znItemClass::label) {
      context->SetItemHidden(handle, true);
      changed = true;
    } else {
      RemoveItem(handle, true);
    }
  }
}

void znDocItemRemover::RemoveItem(const znItemHandle& handle, bool engineReports) {
  const auto item = handle.lock();
  if (!context || !item) return;
  figure_engine* engine = context->FigureEngine();
  if (!engine) return;
  const gobject_ptr object = item->GetGeometry();
  // A mechanics object is the model's, never the engine's.
  if (object && context->RemoveMechanicsObject(object)) {
    context->NotifyManagersItemRemoved(item);
    context->RemoveFromItemSet(item);
    context->MarkResultsDirty();
    changed = true;
    return;
  }
  if (object) engine->remove_object(object.Get(), engine->object_creation_handler(), false);
  if (!object || !engineReports) context->RemoveFromItemSet(item);
  changed = true;
}

void znDocItemRemover::OnObjectNotified(gobject& object) {
  if (!context) return;
  const auto item = context->FindOwnItem(&object).lock();
  if (!item) return;
  const auto label = context->FindLabelForPoint(item).lock();
  const auto trace = context->FindPointTrace(item).lock();
  context->MarkResultsDirty();
  context->NotifyManagersItemRemoved(item);
  context->RemoveFromItemSet(item);
  if (label) context->RemoveFromItemSet(label);
  // The trace goes with its point.
  if (trace) context->RemoveFromItemSet(trace);
  changed = true;
}
