// Every item of a figure in priority order.
#include "document/znItemPriorityMap.h"

#include "engine/core/QuirelleAssert.h"

znItemPriorityMap::~znItemPriorityMap() = default;

bool znItemPriorityMap::Insert(const std::shared_ptr<znItem>& item, std::uint64_t creation) {
  if (!item || keys_.count(item.get())) return false;
  // The class is read once: an item's key must not change while it is held.
  const Key key{static_cast<std::int32_t>(item->GetItemClass()), creation};
  const bool inserted = items_.emplace(key, item).second;
  QUIRELLE_ASSERT(inserted);
  keys_.emplace(item.get(), key);
  return inserted;
}

bool znItemPriorityMap::Erase(const znItem* item) {
  const auto found = keys_.find(item);
  if (found == keys_.end()) return false;
  items_.erase(found->second);
  keys_.erase(found);
  return true;
}

std::shared_ptr<znItem> znItemPriorityMap::Find(const znItem* item) const {
  const auto found = keys_.find(item);
  return found == keys_.end() ? nullptr : items_.at(found->second);
}

void znItemPriorityMap::Clear() {
  items_.clear();
  keys_.clear();
}

void znItemPriorityMap::ForEach(
    const std::function<void(const std::shared_ptr<znItem>&)>& call) const {
  for (const auto& [key, item] : items_) call(item);
}
