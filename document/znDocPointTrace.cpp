// The point-trace operations of the document: a trace item made for a point, replacing the one
// it had, and kept in line with the point's trace property. They run inside the caller's step.
#include "document/edit/znDocItemRemover.h"
#include "document/edit/znSelectionTypeTests.h"
#include "document/items/znItemCast.h"
#include "document/items/znPoint.h"
#include "document/items/znPointTrace.h"
#include "document/model/znFindSelectionTypeVisitor.h"
#include "document/znDoc.h"
#include "document/znDocFindPointTraceVisitor.h"
#include "document/znDocUpdateObjectTraceVisitor.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gpoint.h"

znItemHandle znDoc::FindPointTrace(const znItemHandle& point) {
  const std::shared_ptr<znItem> item = point.lock();
  if (!item) return {};
  znDocFindPointTraceVisitor visitor(point);
  const gobject_ptr object = item->GetGeometry();
  if (!object || !itemSet) {
    Accept(visitor, 0);
    return visitor.found;
  }
  // A trace of the point hangs on it, so it is filed under the point's object.
  for (const auto& candidate : itemSet->byParentObject.On(object.Get(), itemSet->priorityMap)) {
    candidate->Accept(visitor, candidate);
    if (visitor.foundAny) break;
  }
  return visitor.found;
}

std::shared_ptr<znItem> znDoc::AddPointTrace(const znItemHandle& point) {
  znSelectionType type;
  ClassifyItems(type, point);
  if (!IsPointSelection(type) || !itemSet) return nullptr;
  // A point has one trace: a new one starts empty.
  if (const znItemHandle old = FindPointTrace(point); old.lock())
    GetItemRemover()->RemoveItem(old, true);
  const std::shared_ptr<znItem> item = point.lock();
  if (!item || !Is<gpoint>(item->GetGeometry().Get()) || !GetEngine()) return nullptr;
  const gobject_ptr placeholder = engine->add_null_object();
  if (!placeholder) return nullptr;
  auto trace = std::make_shared<znPointTrace>(placeholder);
  trace->SetParent(item, 0);
  itemSet->Add(trace);
  ClearSelection();
  Modify(true);
  return trace;
}

void znDoc::UpdatePointTrace(const znItemHandle& point) {
  const auto item = AsPtr<znPoint>(point.lock());
  if (!item || !item->GetGeometry()) return;
  const znDisplayProperties* own = item->GetDisplayProperties();
  const bool traced =
      (own ? *own : znDisplayProperties()).GetPointTrace(item->GetDisplayCategory());
  const znItemHandle trace = FindPointTrace(point);
  if (traced && !trace.lock())
    AddPointTrace(point);
  else if (!traced && trace.lock())
    GetItemRemover()->RemoveItem(trace, true);
}

void znDoc::UpdateObjectTraces() {
  UpdateObjectTraceVisitor visitor(this);
  Accept(visitor, false);
}
