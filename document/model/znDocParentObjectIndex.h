// The attached items (quantities, traces, labels and the like) filed under their parents'
// objects, the loci under the objects they trace and the circles under their centres, so that
// looking for an equal one, or for a point's trace, costs the items on one object rather than a
// walk of the figure.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "document/items/znItem.h"
#include "document/items/znParentSerial.h"

class znItemPriorityMap;

class znDocParentObjectIndex {
 public:
  // Files the item when it is an attached item, a locus or a circle; again when it already is.
  void Entered(const std::shared_ptr<znItem>& item);
  void Removed(const znItem* item);
  void Clear();
  // The held items, not orphaned, filed under the object, in priority order: the items a walk in
  // priority order would meet hanging on that object.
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
