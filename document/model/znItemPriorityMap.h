// Every item of a figure in priority order: the higher item class first, ties in the order the
// items were added (a per-document creation number, so the order is the same on every run).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "document/items/znItem.h"
#include "document/items/znItemVisitCounts.h"
#include "document/items/znParentSerial.h"

class znItemPriorityMap {
 public:
  virtual ~znItemPriorityMap();

  // False when the item is already held; the creation number orders ties.
  bool Insert(const std::shared_ptr<znItem>& item, std::uint64_t creation);
  bool Erase(const znItem* item);
  std::shared_ptr<znItem> Find(const znItem* item) const;
  bool Contains(const znItem* item) const { return keys_.count(item) != 0; }
  // Whether a, held, visits before b, held; false when either is not held.
  bool Precedes(const znItem* a, const znItem* b) const;
  void Clear();
  std::size_t Size() const { return items_.size(); }
  // Moves on every insert, erase and clear to a value no map had before (never 0 once an item
  // came in), so that a cache of who is held, keyed on it, knows when to look again.
  std::uint64_t GetChanges() const { return changes_; }
  // How many held items reach each visit, in step with every insert, erase and clear.
  const znItemVisitCounts& VisitCounts() const { return visits_; }
  // The same counted by a walk over every held item, for checks.
  znItemVisitCounts CountVisits() const;

  // In priority order, each item with its handle. The call may add and remove items: an item
  // removed during the walk is not visited, one added is visited only when it sorts later.
  template <class Call>
  void ForEach(Call&& call);
  // Off, every walk steps through the tree (the plain road, for checks).
  static inline bool walksByArray = true;

  // In priority order, only the result-bearing items (symbolic results, velocity and
  // acceleration measures), when the map surely holds no orphan: no held item is orphaned and
  // every parent of every held item is held, so none can expire while the map stays. Otherwise
  // false, with nothing visited. A call that changes the map hands the rest of the walk to every
  // item after its place, as ForEach would.
  template <class Call>
  bool ForEachResult(Call&& call);
  // Off, ForEachResult always declines (the plain road, for checks).
  static inline bool walksResultsOnly = true;

 private:
  struct Key {
    std::int32_t itemClass;
    std::uint64_t creation;
    bool operator<(const Key& other) const {
      if (itemClass != other.itemClass) return itemClass > other.itemClass;
      return creation < other.creation;
    }
  };
  struct Entry {
    std::shared_ptr<znItem> item;
    znItemHandle handle;
  };
  using Map = std::map<Key, Entry>;
  Map items_;
  std::unordered_map<const znItem*, Key> keys_;
  // While a walk runs, erased entries wait here so that the walk's place stays valid.
  int walking_ = 0;
  std::uint64_t changes_ = 0;
  znItemVisitCounts visits_;
  std::vector<Map::node_type> erasedWhileWalking_;
  // The entries in order as of orderAt_: a walk reads them from one array, not node by node
  // through the tree, until the map changes under it.
  std::vector<const Map::value_type*> order_;
  std::uint64_t orderAt_ = 0;
  void TakeOrder();
  // The result-bearing entries and whether the map is free of orphans, as of resultsAt_ and the
  // parent link serial's parentsAt_ (a parent handle set anywhere looks again).
  std::vector<const Map::value_type*> results_;
  std::uint64_t resultsAt_ = ~std::uint64_t{0};
  std::uint64_t parentsAt_ = 0;
  bool orphanFree_ = false;
  void TakeResults();
  // The rest of a walk from after `key`, through the tree.
  template <class Call>
  void WalkTreeFrom(typename Map::iterator it, Call& call);
};

template <class Call>
void znItemPriorityMap::WalkTreeFrom(typename Map::iterator it, Call& call) {
  while (it != items_.end()) {
    const Key key = it->first;
    const std::uint64_t changes = changes_;
    // The entry is held by its node, which an erase during the call keeps alive.
    const Entry& entry = it->second;
    call(entry.item, entry.handle);
    it = changes == changes_ ? std::next(it) : items_.upper_bound(key);
  }
}

template <class Call>
bool znItemPriorityMap::ForEachResult(Call&& call) {
  if (!walksResultsOnly) return false;
  if (resultsAt_ != changes_ || parentsAt_ != znParentLinkSerial::Current()) TakeResults();
  if (!orphanFree_) return false;
  ++walking_;
  const std::uint64_t start = changes_;
  for (std::size_t i = 0; i < results_.size(); ++i) {
    const Key key = results_[i]->first;
    const Entry& entry = results_[i]->second;
    call(entry.item, entry.handle);
    if (changes_ != start) {
      WalkTreeFrom(items_.upper_bound(key), call);
      break;
    }
  }
  if (--walking_ == 0) erasedWhileWalking_.clear();
  return true;
}

template <class Call>
void znItemPriorityMap::ForEach(Call&& call) {
  ++walking_;
  auto it = items_.begin();
  if (walksByArray && !items_.empty()) {
    if (orderAt_ != changes_) TakeOrder();
    // Each change moves the count to one never seen again, so the array stands for the map
    // exactly while it stays; a call that changed the map leaves the rest to the tree.
    const std::uint64_t start = changes_;
    for (std::size_t i = 0; changes_ == start && i < order_.size(); ++i) {
      const Key key = order_[i]->first;
      const Entry& entry = order_[i]->second;
      call(entry.item, entry.handle);
      if (changes_ != start) it = items_.upper_bound(key);
    }
    if (changes_ == start) it = items_.end();
  }
  WalkTreeFrom(it, call);
  if (--walking_ == 0) erasedWhileWalking_.clear();
}
