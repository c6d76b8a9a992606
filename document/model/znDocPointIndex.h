// The point items of a figure, held apart so that a search among points walks the points alone
// rather than every item.
#pragma once

#include <memory>
#include <unordered_map>

#include "document/items/znItem.h"

class znDocPointIndex {
 public:
  // Holds the item when a walk would visit it as a point.
  void Entered(const std::shared_ptr<znItem>& item);
  void Removed(const znItem* item) { points_.erase(item); }
  void Clear() { points_.clear(); }
  // In no particular order; removed items are dropped as they go, so an entry may have expired.
  const std::unordered_map<const znItem*, znItemHandle>& Points() const { return points_; }

 private:
  std::unordered_map<const znItem*, znItemHandle> points_;
};
