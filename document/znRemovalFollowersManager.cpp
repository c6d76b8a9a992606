// The managers that make a removal take or release what belongs to the removed items, and the
// plots and tables that drop the removed results.
#include "document/znRemovalFollowersManager.h"

#include "document/items/znFunctionEquationConstraint.h"
#include "document/items/znItemCast.h"
#include "document/items/znItemSymbolicResult.h"
#include "document/items/znPlotBox.h"
#include "document/items/znPlotData.h"
#include "document/items/znPointTrace.h"
#include "document/items/znResultantAcceleration.h"
#include "document/items/znTableBox.h"
#include "document/model/znDocUndo.h"
#include "document/znDoc.h"

void znFunctionEquationConstraintManager::BeforeRemoveItems(
    znDoc&, const std::list<znItemHandle>& selection, const std::shared_ptr<znDocUndo>&) {
  for (const znItemHandle& handle : selection) {
    const auto equation = AsPtr<znFunctionEquationConstraint>(handle.lock());
    if (!equation) continue;
    if (const auto curve = equation->GetParent(0).lock()) curve->SetSelected(true);
  }
}

void znPointTraceManager::BeforeRemoveItems(znDoc&, const std::list<znItemHandle>& selection,
                                            const std::shared_ptr<znDocUndo>&) {
  for (const znItemHandle& handle : selection) {
    const auto trace = AsPtr<znPointTrace>(handle.lock());
    if (!trace) continue;
    const auto point = trace->GetParent(0).lock();
    if (!point) continue;
    znDisplayProperties properties = *point->GetDisplayProperties();
    properties.SetPointTrace(false);
    point->SetDisplayProperties(properties);
  }
}

void znResultantAccelerationManager::BeforeRemoveItems(znDoc& document,
                                                       const std::list<znItemHandle>& selection,
                                                       const std::shared_ptr<znDocUndo>& undo) {
  std::list<znItemHandle> kept;
  for (const znItemHandle& handle : selection) {
    const auto acceleration = AsPtr<znResultantAcceleration>(handle.lock());
    if (!acceleration) continue;
    if (acceleration->visible && !document.finalRemoval) {
      acceleration->visible = false;
      kept.push_back(handle);
    } else {
      acceleration->ClearParentFreed();
    }
  }
  if (kept.empty()) return;
  document.SetItemsSelected(kept, false, false);
  document.OnSelectionChanged();
  document.Modify(true);
  if (undo) undo->discard = 0;
}

void znResultantAccelerationManager::OnItemRemoved(znDoc&, const std::shared_ptr<znItem>& item) {
  if (const auto acceleration = AsPtr<znResultantAcceleration>(item))
    acceleration->ClearParentFreed();
}

void znVisualOutputManager::BeforeRemoveItems(znDoc& document,
                                              const std::list<znItemHandle>& selection,
                                              const std::shared_ptr<znDocUndo>&) {
  std::list<znResult> removed;
  for (const znItemHandle& handle : selection) {
    const auto item = handle.lock();
    if (auto* results = dynamic_cast<znItemSymbolicResult*>(item.get()))
      removed.push_back(results->GetValue());
  }
  znVisualOutputRemoverVisitor visitor(removed);
  document.Accept(visitor, false);
  bool selected = false;
  for (const znItemHandle& handle : visitor.emptiedBoxes) {
    const auto box = handle.lock();
    if (!box) continue;
    box->SetSelected(true);
    selected = true;
  }
  if (selected) document.OnSelectionChanged();
}

void znVisualOutputRemoverVisitor::VisitPlotBox(znPlotBox& box, const znItemHandle& self) {
  const std::shared_ptr<znPlotData> data = box.GetPlotData();
  if (!data) return;
  for (const znResult& result : removedResults) data->RemoveResult(result);
  if (data->entries.empty()) emptiedBoxes.push_back(self);
}

void znVisualOutputRemoverVisitor::VisitTableBox(znTableBox& box, const znItemHandle& self) {
  const std::shared_ptr<znPlotData> data = box.GetTableData();
  if (!data) return;
  for (const znResult& result : removedResults) data->RemoveResult(result);
  if (data->entries.empty()) emptiedBoxes.push_back(self);
}
