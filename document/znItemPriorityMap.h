// Every item of a figure in priority order: the higher item class first, ties in the order the
// items were added (a per-document creation number, so the order is the same on every run).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>

#include "document/znItem.h"

class znItemPriorityMap {
 public:
  virtual ~znItemPriorityMap();

  // False when the item is already held; the creation number orders ties.
  bool Insert(const std::shared_ptr<znItem>& item, std::uint64_t creation);
  bool Erase(const znItem* item);
  std::shared_ptr<znItem> Find(const znItem* item) const;
  bool Contains(const znItem* item) const { return keys_.count(item) != 0; }
  void Clear();
  std::size_t Size() const { return items_.size(); }

  // In priority order; the callback must not change the map.
  void ForEach(const std::function<void(const std::shared_ptr<znItem>&)>& call) const;

 private:
  struct Key {
    std::int32_t itemClass;
    std::uint64_t creation;
    bool operator<(const Key& other) const {
      if (itemClass != other.itemClass) return itemClass > other.itemClass;
      return creation < other.creation;
    }
  };
  std::map<Key, std::shared_ptr<znItem>> items_;
  std::unordered_map<const znItem*, Key> keys_;
};
