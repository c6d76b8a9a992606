// The pin reaction measures of a figure filed under their parents' objects, so that looking for
// an equal measure costs the measures on those objects rather than a walk of the figure.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>

#include "document/znItem.h"
#include "document/znParentSerial.h"

class znItemPriorityMap;

class znDocPinReactionIndex {
 public:
  // Files the item when it is a pin reaction measure; again when it already is.
  void Entered(const std::shared_ptr<znItem>& item);
  void Removed(const znItem* item);
  void Clear();
  // What a walk in priority order finds: the first held measure, not orphaned, on a and b in
  // either order.
  znItemHandle Find(const gobject_ptr& a, const gobject_ptr& b, const znItemPriorityMap& order);
  std::size_t Size() const { return filed_.size(); }

 private:
  struct Filing {
    znItemHandle item;
    const gobject* first = nullptr;
    const gobject* second = nullptr;
  };
  void File(const znItem* key, Filing& filing);
  void Unfile(const znItem* key, const Filing& filing);
  void RefileIfStale();

  std::unordered_map<const znItem*, Filing> filed_;
  std::unordered_multimap<const gobject*, const znItem*> byObject_;
  std::uint64_t filedAt_ = znParentSerial::Current();
};
