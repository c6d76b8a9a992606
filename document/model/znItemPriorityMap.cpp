// Every item of a figure in priority order.
#include "document/model/znItemPriorityMap.h"

#include "document/items/znAttachedItem.h"
#include "document/items/znItemCast.h"
#include "document/items/znItemSymbolicResult.h"
#include "document/items/znVelocityAccelerationMeasure.h"
#include "engine/core/QuirelleAssert.h"

namespace znItemPriorityMap_cpp {

// Shared by every map, so that no two states of any maps share a count.
std::uint64_t NextChange() {
  // One count serves the whole program and is raised before it is returned, so a map still at 0
  // has never changed.
  static std::uint64_t count = 0;
  return ++count;
}

}  // namespace znItemPriorityMap_cpp

znItemPriorityMap::~znItemPriorityMap() = default;

bool znItemPriorityMap::Insert(const std::shared_ptr<znItem>& item, std::uint64_t creation) {
  if (!item || keys_.count(item.get())) return false;
  // The class is read once: an item's key must not change while it is held.
  const Key key{static_cast<std::int32_t>(item->GetItemClass()), creation};
  // The creation number must be unique within an item class, since two equal keys cannot both
  // stand in the tree.
  const bool inserted = items_.emplace(key, Entry{item, item}).second;
  QUIRELLE_ASSERT(inserted);
  keys_.emplace(item.get(), key);
  if (inserted) visits_.Entered(*item, item);
  changes_ = znItemPriorityMap_cpp::NextChange();
  return inserted;
}

bool znItemPriorityMap::Erase(const znItem* item) {
  const auto found = keys_.find(item);
  if (found == keys_.end()) return false;
  // Extracting keeps the node, and with it the item and handle, alive for the visit counts below.
  auto node = items_.extract(found->second);
  keys_.erase(found);
  visits_.Left(*node.mapped().item, node.mapped().handle);
  changes_ = znItemPriorityMap_cpp::NextChange();
  // A running walk may still hold a reference into this entry; the outermost walk frees the list
  // when it ends. With no walk running, the node goes at return, and the map's share in the item
  // with it.
  if (walking_ > 0) erasedWhileWalking_.push_back(std::move(node));
  return true;
}

std::shared_ptr<znItem> znItemPriorityMap::Find(const znItem* item) const {
  const auto found = keys_.find(item);
  return found == keys_.end() ? nullptr : items_.at(found->second).item;
}

bool znItemPriorityMap::Precedes(const znItem* a, const znItem* b) const {
  const auto first = keys_.find(a), second = keys_.find(b);
  // Class 5 with creation 9 precedes class 3 with creation 1; within class 5, creation 2 precedes
  // creation 9.
  return first != keys_.end() && second != keys_.end() && first->second < second->second;
}

void znItemPriorityMap::Clear() {
  // The nodes are moved out rather than destroyed, because the call that clears the map may be
  // running on one of them.
  if (walking_ > 0)
    while (!items_.empty()) erasedWhileWalking_.push_back(items_.extract(items_.begin()));
  items_.clear();
  keys_.clear();
  visits_.Clear();
  changes_ = znItemPriorityMap_cpp::NextChange();
}

void znItemPriorityMap::TakeOrder() {
  order_.clear();
  order_.reserve(items_.size());
  // Map nodes do not move, so these pointers hold until their entry is erased, and an erase moves
  // the count away from orderAt_.
  for (const auto& entry : items_) order_.push_back(&entry);
  orderAt_ = changes_;
}

void znItemPriorityMap::TakeResults() {
  // Read before the scan, so that a parent link set after this point makes the next ForEachResult
  // scan again.
  parentsAt_ = znParentLinkSerial::Current();
  results_.clear();
  orphanFree_ = true;
  for (const auto& entry : items_) {
    znItem* item = entry.second.item.get();
    if (item->IsOrphaned()) orphanFree_ = false;
    if (const auto* attached = AsPtr<const znAttachedItem>(item))
      for (int i = 0; i < attached->GetParentCount(); ++i) {
        const auto parent = attached->GetParent(i).lock();
        // A parent that has expired and one alive but not held here count alike: this map keeps
        // neither alive.
        if (!parent || !Contains(parent.get())) orphanFree_ = false;
      }
    if (Is<znItemSymbolicResult>(item) || Is<znVelocityAccelerationMeasure>(item))
      results_.push_back(&entry);
  }
  resultsAt_ = changes_;
}

znItemVisitCounts znItemPriorityMap::CountVisits() const {
  znItemVisitCounts counts;
  for (const auto& [key, entry] : items_) counts.Entered(*entry.item, entry.handle);
  return counts;
}
