// The quantity items (distances, angles, coordinates, radii and the like) filed under their
// parents' objects, so that looking for an equal one costs the items on one object rather than a
// walk of the figure.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "document/items/znItem.h"
#include "document/items/znParentSerial.h"

class znItemPriorityMap;

class znDocQuantityIndex {
 public:
  // Files the item when it is a quantity item; again when it already is.
  void Entered(const std::shared_ptr<znItem>& item);
  void Removed(const znItem* item);
  void Clear();
  // The held quantity items, not orphaned, one of whose parents has the object, in priority
  // order: the items a walk in priority order would meet with that parent object.
  std::vector<std::shared_ptr<znItem>> On(const gobject* object, const znItemPriorityMap& order);
  std::size_t Size() const { return filed_.size(); }

 private:
  struct Filing {
    znItemHandle item;
    std::vector<const gobject*> objects;
  };
  void File(const znItem* key, Filing& filing);
  void RefileIfStale();

  std::unordered_map<const znItem*, Filing> filed_;
  std::unordered_multimap<const gobject*, const znItem*> byObject_;
  std::uint64_t filedAt_ = znParentSerial::Current();
};
