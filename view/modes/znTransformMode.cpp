// The transformation tools' shared part.
#include "view/modes/znTransformMode.h"

#include <wx/event.h>

#include "document/items/znItemCast.h"
#include "document/items/znTransform.h"
#include "document/model/znDocUndo.h"
#include "document/znDoc.h"
#include "geometry/numeric/s_region.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/znItemTarget.h"
#include "view/modes/znModeHost.h"

// Copies the selection when a tool starts and keeps one undo object alive until the tool goes, so
// that all the tool adds falls in a single step. A derived tool calls TrackPointer to highlight
// what lies under the pointer and PickDefiningItem on a press, which hands an accepted item to the
// derived UseDefiningItem or applies a transform already in the document. Without a view or
// document the constructor leaves items empty and undo null, which the other methods check for.
znTransformMode::znTransformMode(znModeHost* owner, const wxString& stepName)
    : znDrawViewMode(owner) {
  znDoc* document = view ? view->GetDoc() : nullptr;
  if (!document) return;
  std::list<znItemHandle> selected;
  document->CopySelection(selected);
  items.assign(selected.begin(), selected.end());
  itemCountAtStart = document->itemSet ? document->itemSet->Size() : 0;
  undo = std::make_shared<znDocUndo>(document, stepName);
}

znTransformMode::~znTransformMode() {
  znDoc* document = view ? view->GetDoc() : nullptr;
  // Only the counts are compared: 12 items at the start and 13 now keep the step, while 12 and 12
  // leave discard as it was.
  if (undo && document && document->itemSet && document->itemSet->Size() != itemCountAtStart)
    undo->discard = 0;
  undo.reset();
}

void znTransformMode::Abandon() {
  // Asked for before the pop, while this mode still holds the step.
  if (undo) undo->RequestRollBack();
  if (!view) return;
  view->PopMode();
  if (znDoc* document = view->GetDoc()) document->ClearSelection();
  view->OnUpdate(nullptr, nullptr);
}

void znTransformMode::OnUndo(wxCommandEvent&) {
  // Consumed: the document's own undo does not run.
  Abandon();
}

s_point znTransformMode::TrackPointer(wxMouseEvent& event, int mask) {
  znViewGeometry* geometry = view ? view->GetGeometry() : nullptr;
  if (!geometry || !view->GetDoc()) return s_point(0, 0);
  const s_point at = geometry->DeviceToModel(event.GetPosition());
  const s_region region = geometry->GetPickRegion(at, 10);
  const wxPoint device = geometry->ModelToDevice(at);
  view->HighlightSnapTargets(view->PickClosestTargets(device, 10, 0), region, mask);
  return at;
}

znItemHandle znTransformMode::PickDefiningItem(wxMouseEvent& event) {
  znDoc* document = view ? view->GetDoc() : nullptr;
  if (!document) return znItemHandle();
  const std::shared_ptr<znItemTarget> target = view->PickTarget(event.GetPosition(), 2, 0);
  if (!target) return znItemHandle();
  const auto item = target->item.lock();
  if (!item) return znItemHandle();
  // The derived tool is asked first, so a transform that it accepts is used as a defining item and
  // not applied.
  if (AcceptsDefiningItem(item)) {
    item->SetSelected(true);
    document->OnSelectionChanged();
    UseDefiningItem(item);
    return item;
  }
  if (Is<znTransform>(item)) {
    item->SetSelected(true);
    document->OnSelectionChanged();
    document->ApplyTransformToItems(item, items);
    view->PopMode();
    view->EndCurrentMode();
    return item;
  }
  return znItemHandle();
}
