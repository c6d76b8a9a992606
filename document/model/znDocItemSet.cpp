// A figure's items in their three containers.
#include "document/model/znDocItemSet.h"

#include "document/model/znDocLabelIndex.h"

namespace {

// Hands the old and new objects to the items that refer to objects other than their own; none
// of those item classes exists yet, so every visit falls back to the catch-all.
class OnChangedObjectVisitor : public znItemVisitor {
 public:
  OnChangedObjectVisitor(gobject_ptr newObject, gobject_ptr oldObject)
      : newObject_(std::move(newObject)), oldObject_(std::move(oldObject)) {}

 private:
  gobject_ptr newObject_;
  gobject_ptr oldObject_;
};

}  // namespace

znDocItemSet::~znDocItemSet() = default;

bool znDocItemSet::Enter(const std::shared_ptr<znItem>& item) {
  // An item that comes in selected or highlighted must be cleared by the next clear.
  if (item->highlight != -1 || item->IsSelected()) znSelectionSerial::Bump();
  priorityMap.Insert(item, nextCreation_++);
  if (labelIndex) labelIndex->Entered(item);
  measures.Entered(item);
  points.Entered(item);
  byParentObject.Entered(item);
  const gobject_ptr object = item->GetGeometry();
  return object && lookupMap.Register(object.Get(), item);
}

bool znDocItemSet::Add(const std::shared_ptr<znItem>& item, const std::shared_ptr<znItem>& anchor) {
  if (!item) return false;
  if (anchor)
    drawOrder.InsertBefore(item, anchor.get());
  else
    drawOrder.Append(item);
  return Enter(item);
}

bool znDocItemSet::AddBeforeAny(const std::shared_ptr<znItem>& item,
                                const std::vector<const znItem*>& anchors) {
  if (!item) return false;
  drawOrder.InsertBeforeAny(item, anchors);
  return Enter(item);
}

bool znDocItemSet::Remove(const std::shared_ptr<znItem>& item) {
  if (!item) return false;
  if (const gobject_ptr object = item->GetGeometry()) {
    // Only the item's own entry: another item for the same object keeps its.
    const auto bound = lookupMap.Find(object.Get()).lock();
    if (!bound || bound == item) lookupMap.Erase(object.Get());
  }
  priorityMap.Erase(item.get());
  drawOrder.Remove(item.get());
  measures.Removed(item.get());
  points.Removed(item.get());
  byParentObject.Removed(item.get());
  return true;
}

bool znDocItemSet::ReplaceGeometry(const std::shared_ptr<znItem>& item, const gobject_ptr& object) {
  if (!item) return false;
  // Measures on the item are filed under its old object.
  znParentSerial::Bump();
  const gobject_ptr old = item->GetGeometry();
  OnChangedObjectVisitor visitor(object, old);
  Accept(visitor, 0);
  if (!item->ReplaceGeometry(object)) return false;
  if (old && lookupMap.Find(old.Get()).lock() == item) lookupMap.Erase(old.Get());
  if (object) lookupMap.Register(object.Get(), item);
  return true;
}

void znDocItemSet::Renew(const std::shared_ptr<znItem>& item) {
  if (!item || !priorityMap.Contains(item.get())) return;
  priorityMap.Erase(item.get());
  priorityMap.Insert(item, nextCreation_++);
}

void znDocItemSet::Clear() {
  if (labelIndex) labelIndex->Clear();
  lookupMap.Clear();
  priorityMap.Clear();
  drawOrder.Clear();
  measures.Clear();
  points.Clear();
  byParentObject.Clear();
}

void znDocItemSet::AcceptResults(znItemVisitor& visitor) {
  // Orphans a change during the walk brought are dropped as the whole walk drops them.
  std::vector<std::shared_ptr<znItem>> orphans;
  const bool alone = priorityMap.ForEachResult(
      [&](const std::shared_ptr<znItem>& item, const znItemHandle& handle) {
        if (item->IsOrphaned())
          orphans.push_back(item);
        else
          item->Accept(visitor, handle);
      });
  if (!alone) return Accept(visitor, 0);
  for (const auto& orphan : orphans) priorityMap.Erase(orphan.get());
}

void znDocItemSet::Accept(znItemVisitor& visitor, int order) {
  std::vector<std::shared_ptr<znItem>> orphans;
  const auto visit = [&](const std::shared_ptr<znItem>& item) {
    if (!item) return;
    if (item->IsOrphaned())
      orphans.push_back(item);
    else
      item->Accept(visitor, item);
  };
  if (order == 0) {
    priorityMap.ForEach([&](const std::shared_ptr<znItem>& item, const znItemHandle& handle) {
      if (item->IsOrphaned())
        orphans.push_back(item);
      else
        item->Accept(visitor, handle);
    });
    for (const auto& orphan : orphans) priorityMap.Erase(orphan.get());
  } else if (order == 1 || order == 2) {
    // The order as the walk began, without a copy of every item's reference per walk.
    const auto items = drawOrder.Snapshot();
    if (order == 1)
      for (const auto& item : *items) visit(item);
    else
      for (auto it = items->rbegin(); it != items->rend(); ++it) visit(*it);
    for (const auto& orphan : orphans) drawOrder.Remove(orphan.get());
  }
}
